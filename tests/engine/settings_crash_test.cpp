// Writers killed at random moments: every file is afterwards either its old
// or its new content, and the next write clears what the dead left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "engine/settings/file_io.hpp"
#include "engine/settings/profile_file.hpp"
#include "settings_temp_dir.hpp"

namespace tanikon {
namespace {
namespace settings_crash {  // built in one unit with its neighbours

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Big enough that a write takes a while to kill it in.
const std::string kPadding(128 * 1024, 'x');

std::string SettingsText(int round) {
    return "[Crash]\r\nPadding=" + kPadding + "\r\nRound=" + std::to_string(round) + "\r\n";
}

std::string LogText(int round) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += " line " + std::to_string(round) + ":" + std::to_string(i) + "\r\n";
    return text;
}

// Runs write in a child killed after a random pause up to about as long as
// a whole write takes (or finished before).
void KillDuring(std::mt19937& random, std::chrono::microseconds writeTime,
                void (*write)(const std::string&, int), const std::string& path, int round) {
    pid_t child = fork();
    if (child == 0) {
        try {
            write(path, round);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    const auto longest = static_cast<useconds_t>(writeTime.count() * 3 / 2);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, longest)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status)) {
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the write failed";
    }
}

// How long one write takes here, from fork to exit.
std::chrono::microseconds TimeOfAWrite(void (*write)(const std::string&, int),
                                       const std::string& path, int round) {
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        write(path, round);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

void WriteSettingsRound(const std::string& path, int round) {
    ProfileFile(path).WriteInteger("Crash", "Round", round);
}

void WriteLogRound(const std::string& path, int round) {
    WriteFileAtomically(path, LogText(round));
}

size_t TemporaryFiles(const std::string& directory) {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.path().extension() == ".tmp") ++n;
    return n;
}

TEST(CrashSafety, AKilledWriterLeavesTheOldOrTheNewFile) {
    struct Case {
        const char* name;
        std::string (*text)(int);
        void (*write)(const std::string&, int);
    };
    const Case cases[] = {
        {"settings", SettingsText, WriteSettingsRound},
        {"log", LogText, WriteLogRound},
    };
    std::mt19937 random(15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("taro.file");
        const auto writeTime = TimeOfAWrite(c.write, path, 1);
        WriteBytes(path, c.text(0));
        int round = 0;
        int killed = 0;
        for (int i = 0; i < 100; ++i) {
            KillDuring(random, writeTime, c.write, path, round + 1);
            std::string now = ReadBytes(path);
            if (now == c.text(round + 1)) {
                ++round;
            } else {
                ++killed;
                ASSERT_EQ(now, c.text(round)) << "torn after " << i << " writes";
            }
        }
        // Both outcomes happened, or the test proved nothing.
        EXPECT_GT(round, 0);
        EXPECT_GT(killed, 0);
        c.write(path, round + 1);
        EXPECT_EQ(ReadBytes(path), c.text(round + 1));
        EXPECT_EQ(TemporaryFiles(dir.path()), 0u);
    }
}

}  // namespace settings_crash
}  // namespace
}  // namespace tanikon
