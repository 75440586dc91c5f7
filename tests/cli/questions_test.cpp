// Questions: in one argument, a line each from standard input, and a
// session at a terminal (through a pseudo-terminal).
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_run.hpp"

using tanikon::test::Cli;

namespace {
namespace questions {  // built in one unit with its neighbours

TEST(CliQuestion, OneArgumentIsAnsweredWithConvertsDigits) {
    struct Case {
        const char* question;
        const char* out;
    };
    const Case cases[] = {
        {"'1 atm -> psi'", "14.6959487755134\n"},
        {"'100 V * 15 A → kW'", "1.5\n"},
        {"'5尺をcmに'", "151.515151515152\n"},
        {"'1 ftは何cm？'", "30.48\n"},
        // Unquoted words are one question; a leading minus is its value.
        {"1 m to ft, in", "3.28083989501312\n39.3700787401575\n"},
        {"-5 m to ft", "-16.4041994750656\n"},
        // convert's options stand before the question.
        {"--digits 3 '1 m to ft'", "3.28\n"},
    };
    for (const Case& c : cases) {
        const tanikon::test::CliRun r = Cli(std::string("--defaults ") + c.question);
        EXPECT_EQ(r.status, 0) << c.question << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.question;
    }
    // And each command keeps its name.
    const tanikon::test::CliRun list = Cli("list --names");
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("ft\n"), std::string::npos);
}

TEST(CliQuestion, ARefusalExitsNonZeroWithItsReason) {
    struct Case {
        const char* question;
        const char* said;
    };
    const Case cases[] = {
        {"'2 m to xyz'", "'xyz'"},
        {"'1 m to kg'", ""},
        {"'to ft'", "no value"},
        // A mistyped command is neither a command nor a question.
        {"conver", "'conver' is neither a command nor a question"},
    };
    for (const Case& c : cases) {
        const tanikon::test::CliRun r = Cli(std::string("--defaults ") + c.question);
        EXPECT_NE(r.status, 0) << c.question;
        EXPECT_EQ(r.out, "") << c.question;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.question << "\n" << r.err;
    }
}

TEST(CliQuestion, LinesFromStandardInputAreAnsweredOneALine) {
    const tanikon::test::CliRun r = Cli("--defaults",
                                        "1 m to ft\n"
                                        "\n"
                                        "to in\r\n"
                                        "not a question\n"
                                        "2 m to xyz\n"
                                        "_ to mm\n"
                                        "1 m to ft, in\n"
                                        "5尺は何cm");
    EXPECT_EQ(r.status, 1);
    // The last answer is taken further with all its digits: 1 m comes back.
    EXPECT_EQ(r.out,
              "3.28083989501312\n"
              "\n"
              "39.3700787401575\n"
              "\n"
              "\n"
              "1000\n"
              "3.28083989501312\t39.3700787401575\n"
              "151.515151515152\n");
    EXPECT_NE(r.err.find("tanikon-cli: line 4: 'not a question' is not a question"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("tanikon-cli: line 5: "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("line 6"), std::string::npos) << r.err;

    EXPECT_EQ(Cli("--defaults", "1 m to ft\n").status, 0);
    EXPECT_NE(Cli("--defaults", "to ft\n").err.find("no answer yet"), std::string::npos);
}

// tanikon-cli at a terminal of its own, with its state in a directory of
// the test's.
class Terminal {
public:
    explicit Terminal(const std::string& stateHome) {
        struct winsize size{};
        size.ws_row = 24;
        size.ws_col = 100;
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            setenv("XDG_STATE_HOME", stateHome.c_str(), 1);
            setenv("TERM", "xterm", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            const std::string program = std::string(TANIKON_BUILD_DIR) + "/tanikon-cli";
            execl(program.c_str(), program.c_str(), "--defaults", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Terminal() {
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }

    bool started() const { return pid_ > 0; }
    void Type(const std::string& keys) { ASSERT_EQ(write(master_, keys.data(), keys.size()), ssize_t(keys.size())); }

    // Reads until text has been shown (true), or 30 s passed or the
    // program ended (false). Everything shown stays in screen().
    bool WaitFor(const std::string& text) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (screen_.find(text, seen_) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{master_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            char buf[4096];
            const ssize_t got = read(master_, buf, sizeof buf);
            if (got <= 0) return false;
            screen_.append(buf, static_cast<size_t>(got));
        }
        seen_ = screen_.find(text, seen_) + text.size();
        return true;
    }
    const std::string& screen() const { return screen_; }

    // True once the line editor has the terminal (no longer line by line):
    // a Ctrl+D typed before that would be the terminal's, not the editor's.
    bool WaitForEditor() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            termios mode{};
            if (tcgetattr(master_, &mode) == 0 && !(mode.c_lflag & ICANON)) return true;
            usleep(10000);
        }
        return false;
    }

    // The exit code once the program has ended; -1 when it has not ended
    // within a minute.
    int Status() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                waited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            // Whatever it still shows is read, or it may wait to show it.
            pollfd p{master_, POLLIN, 0};
            char buf[4096];
            const ssize_t got = poll(&p, 1, 10) > 0 ? read(master_, buf, sizeof buf) : 0;
            if (got > 0) screen_.append(buf, static_cast<size_t>(got));
            else usleep(10000);
        }
        return -1;
    }

private:
    int master_ = -1;
    pid_t pid_ = -1;
    bool waited_ = false;
    std::string screen_;
    size_t seen_ = 0;
};

TEST(CliSession, AnswersWithHowItWasReadAndKeepsItsHistory) {
    const std::string state = ::testing::TempDir() + "tanikon_session_" + std::to_string(getpid());
    std::filesystem::remove_all(state);
    {
        Terminal t(state);
        ASSERT_TRUE(t.started());
        ASSERT_TRUE(t.WaitFor("> ")) << t.screen();
        t.Type("1 m to ft\r");
        EXPECT_TRUE(t.WaitFor("1 m = 3.28083989501312 ft")) << t.screen();
        // The last answer: a question beginning with "to", and "_".
        t.Type("to in\r");
        EXPECT_TRUE(t.WaitFor("3.28083989501312 ft = 39.3700787401575 in")) << t.screen();
        t.Type("_ to mm\r");
        EXPECT_TRUE(t.WaitFor("39.3700787401575 in = 1000 mm")) << t.screen();
        t.Type("2 m to xyz\r");
        EXPECT_TRUE(t.WaitFor("'xyz'")) << t.screen();
        // A unit's name completes.
        t.Type("2 m to fee\t\r");
        EXPECT_TRUE(t.WaitFor("2 m = 6.56167979002625 feet")) << t.screen();
        t.Type("5尺をcmに\r");
        EXPECT_TRUE(t.WaitFor("5尺 = 151.515151515152 cm")) << t.screen();
        ASSERT_TRUE(t.WaitFor("> ")) << t.screen();
        t.Type("quit\r");
        EXPECT_EQ(t.Status(), 0);
    }
    const std::string history = state + "/tanikon/history";
    ASSERT_TRUE(std::filesystem::exists(history));
    {
        // The next run recalls the last question with the up arrow; Ctrl+D ends it.
        Terminal t(state);
        ASSERT_TRUE(t.WaitFor("> ")) << t.screen();
        t.Type("\x1b[A\r");
        EXPECT_TRUE(t.WaitFor("5尺 = 151.515151515152 cm")) << t.screen();
        // Typed at the prompt: before it, the terminal is not yet the editor's.
        ASSERT_TRUE(t.WaitFor("> ")) << t.screen();
        ASSERT_TRUE(t.WaitForEditor());
        t.Type("\x04");
        EXPECT_EQ(t.Status(), 0) << t.screen();
    }
    std::filesystem::remove_all(state);
}

}  // namespace questions
}  // namespace
