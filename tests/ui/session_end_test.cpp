// The run's end from outside: a logout, a closed terminal or Ctrl+C close
// the window as its own close does, and kill -9 after a conversion leaves
// the conversion's line in the log. Each case runs the window in a child
// process: this suite's own executable, running SessionEndChild.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "engine/settings/keys.hpp"
#include "engine/text/cp932.hpp"
#include "ui/common/end_of_session.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace session_end {  // built in one unit with its neighbours

constexpr const char* kChildVariable = "TANIKON_TEST_SESSION_CHILD";
constexpr const char* kFormulaVariable = "TANIKON_TEST_SESSION_FORMULA";

// The child: the window in the given directory, one conversion, then the
// message loop until a signal ends it.
TEST(SessionEndChild, ConvertsAndWaits) {
    const char* directory = std::getenv(kChildVariable);
    if (directory == nullptr) GTEST_SKIP() << "the child of SessionEnd's tests";
    App();
    RecordingDialogs dialogs;
    ui::MainWindow window(ui::WindowEnvironment{directory, std::string(directory) + "/tanikon"}, dialogs);
    ui::EndOfSession end(
        [&window] {
            window.close();
            QCoreApplication::quit();
        },
        [&window] { window.saveHistoryInHaste(); });
    window.show();
    window.ui().unitChooser->tabs()->setCurrentIndex(0);
    window.ui().unitChooser->quantityButtons(0)->button(0)->click();
    window.ui().inputEdit->setText("1");
    window.ui().convertButton->click();
    std::printf("\nready\n");
    std::fflush(stdout);
    // A formula next, for a library that never answers it.
    if (std::getenv(kFormulaVariable) != nullptr) {
        QTimer::singleShot(200, &window, [&window] {
            window.ui().inputEdit->setText(std::getenv(kFormulaVariable));
            window.ui().convertButton->click();
        });
    }
    QCoreApplication::exec();
}

class SessionEnd : public ::testing::Test {
protected:
    TempDir dir;
    const std::string settings = SettingsFilePath(dir.path(), SettingsBaseName());
    const std::string log = LogFilePath(dir.path(), SettingsBaseName());
    const std::string line = Utf8ToCp932(" 長さ：  1  m  =>  1  m\r\n");

    int childOutput = -1;

    // Starts the child and waits until it has converted.
    pid_t StartChild(std::string_view ini = "[LOG]\r\nSelection=1\r\n", bool waitUntilReady = true,
                     const char* formula = nullptr) {
        WriteBytes(settings, ini);
        int out[2];
        EXPECT_EQ(::pipe(out), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::setenv(kChildVariable, dir.path().c_str(), 1);
            if (formula != nullptr) ::setenv(kFormulaVariable, formula, 1);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::execl("/proc/self/exe", "ui_tests", "--gtest_filter=SessionEndChild.*", nullptr);
            std::_Exit(127);
        }
        ::close(out[1]);
        childOutput = out[0];
        if (!waitUntilReady) return pid;
        std::string seen;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (seen.find("\nready\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            seen.append(buffer, static_cast<size_t>(n));
        }
        EXPECT_NE(seen.find("\nready\n"), std::string::npos) << seen;
        return pid;
    }

    // Reads the child's output to its end (it writes until it exits) and
    // waits for it.
    int WaitFor(pid_t pid) {
        char buffer[4096];
        while (::read(childOutput, buffer, sizeof buffer) > 0) {
        }
        ::close(childOutput);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }
};

TEST_F(SessionEnd, ASignalRunsTheNormalClose) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove(log);
        const pid_t pid = StartChild();
        ::kill(pid, signal);
        const int status = WaitFor(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(ReadBytes(log), line);
        const ProfileFile written(settings);
        EXPECT_GT(written.ReadInteger(kFormWidthKey, -1), 0);
        EXPECT_NE(written.ReadInteger(kFormTopKey, -99999), -99999);
    }
}

TEST_F(SessionEnd, KillNineAfterAConversionKeepsItsLine) {
    const pid_t pid = StartChild();
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    ::kill(pid, SIGKILL);
    WaitFor(pid);
    EXPECT_EQ(ReadBytes(log), line);
}

// A formula the library never answers held the window against SIGTERM and
// SIGINT: it ends all the same, with the history kept.
TEST_F(SessionEnd, ASignalEndsTheWindowWhileALibraryCallHangs) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove(log);
        // The formula hangs before the conversion's line has reached the log.
        const pid_t pid = StartChild("[LOG]\r\nSelection=1\r\n[Formulon]\r\nPath=" +
                                         FixtureLibrary("formulon_hangs") + "\r\n",
                                     true, "2*3");
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));  // inside the call by now
        ::kill(pid, signal);
        int status = -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (::waitpid(pid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "still running";
        }
        ::close(childOutput);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(ReadBytes(log), line);
    }
}

// A library whose loading never ends kept the window from ever appearing,
// at every start. The start after such a one offers to leave it out.
TEST_F(SessionEnd, ALibraryThatHangsIsLeftOutAtTheNextStart) {
    const std::string library = FixtureLibrary("formulon_sleeps");
    const pid_t pid = StartChild("[Formulon]\r\nPath=" + library + "\r\n", false);
    const std::string marker = LibraryLoadMarkerPath(dir.path(), SettingsBaseName());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // inside the load by now
    ::kill(pid, SIGKILL);
    WaitFor(pid);

    App();
    RecordingDialogs dialogs;  // answers OK: start without it
    ui::MainWindow window(ui::WindowEnvironment{dir.path(), dir.File("tanikon")}, dialogs);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.icon, BoxIcon::Question);
    EXPECT_EQ(window.session().library, nullptr);
}

}  // namespace session_end
}  // namespace
}  // namespace tanikon::test
