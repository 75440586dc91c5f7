// The history model: limits, trimming, the stored log merged in front, the
// log's format, and two running copies writing the same log.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/history/history.hpp"
#include "engine/history/history_log.hpp"
#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"
#include "engine/settings/file_io.hpp"
#include "engine/settings_temp_dir.hpp"
#include "engine/text/cp932.hpp"

namespace tanikon::test {
namespace {
namespace history {  // built in one unit with its neighbours

using Lines = std::vector<std::string>;

// What a display is told, one word per change.
class RecordingObserver : public HistoryObserver {
public:
    std::vector<std::string> events;
    void LineAppended(std::size_t trimmed) override { events.push_back("append-" + std::to_string(trimmed)); }
    void LinesTrimmed(std::size_t count) override { events.push_back("trim-" + std::to_string(count)); }
    void LineErased(std::size_t index) override { events.push_back("erase-" + std::to_string(index)); }
    void LinesReplaced() override { events.push_back("replace"); }
};

TEST(History, AppendsByTheLimit) {
    struct Case {
        int limit;
        Lines expected;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {kHistoryOff, {}, {}},
        {kHistoryUnlimited, {"a", "b", "c", "d"}, {"append-0", "append-0", "append-0", "append-0"}},
        {2, {"c", "d"}, {"append-0", "append-0", "append-1", "append-1"}},
        {1, {"d"}, {"append-0", "append-1", "append-1", "append-1"}},
        {5, {"a", "b", "c", "d"}, {"append-0", "append-0", "append-0", "append-0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        History history(c.limit);
        RecordingObserver observer;
        history.setObserver(&observer);
        for (const char* line : {"a", "b", "c", "d"}) EXPECT_EQ(history.Append(line), c.limit >= 0);
        EXPECT_EQ(history.Texts(), c.expected);
        EXPECT_EQ(observer.events, c.events);
    }
}

TEST(History, ALowerLimitTrimsFromTheTopWhenAsked) {
    History history(kHistoryUnlimited);
    for (const char* line : {"a", "b", "c", "d"}) history.Append(line);
    RecordingObserver observer;
    history.setObserver(&observer);
    history.setLimit(3);
    EXPECT_EQ(history.size(), 4u);  // not before the next append or trim
    EXPECT_EQ(history.Trim(), 1u);
    EXPECT_EQ(history.Trim(), 0u);
    EXPECT_EQ(history.Texts(), (Lines{"b", "c", "d"}));
    history.Erase(1);
    history.Erase(7);  // no such line: nothing
    EXPECT_EQ(history.Texts(), (Lines{"b", "d"}));
    EXPECT_EQ(observer.events, (std::vector<std::string>{"trim-1", "erase-1"}));
}

TEST(HistoryLog, LinesEndInCrLfOrLfOrCr) {
    struct Case {
        std::string_view bytes;
        std::vector<std::string_view> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},  // the last line without its end
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two ends
        {"\r\n", {""}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(SplitLogLines(c.bytes), c.lines);
    }
}

class HistoryFile : public ::testing::Test {
protected:
    TempDir dir;
    const std::string log = dir.File("user.log");
};

TEST_F(HistoryFile, StoredLinesComeFirstAndGoBackByteForByte) {
    const std::string utf8Line = "UTF-8 の行";
    const std::string notCp932 = "a\xFF\x80" "b";
    WriteBytes(log, Utf8ToCp932(" 古い行") + "\n" + utf8Line + "\r" + notCp932 + "\r\n");
    History history(kHistoryUnlimited);
    HistoryLog store(log);
    history.Append(" 長さ：  1  m  =>  1  m");
    history.Append("a😀b");
    ASSERT_TRUE(store.Merge(history));
    EXPECT_TRUE(store.merged());
    ASSERT_EQ(history.size(), 5u);
    EXPECT_EQ(history.Text(0), " 古い行");
    EXPECT_EQ(history.Text(2), "a\uFFFD\uFFFD" "b");  // shown with replacement characters
    EXPECT_EQ(history.Text(3), " 長さ：  1  m  =>  1  m");

    ASSERT_TRUE(store.Merge(history));  // merged already: not again
    EXPECT_EQ(history.size(), 5u);

    store.Write(history);
    // Each line ends in CR LF; stored bytes stay as they were, this run's
    // lines are code page 932 with "?" for what it cannot hold.
    EXPECT_EQ(ReadBytes(log), Utf8ToCp932(" 古い行") + "\r\n" + utf8Line + "\r\n" + notCp932 + "\r\n" +
                                  Utf8ToCp932(" 長さ：  1  m  =>  1  m") + "\r\na?b\r\n");
}

TEST_F(HistoryFile, WritingMergesALogItHasNotMerged) {
    WriteBytes(log, "old 1\r\nold 2\r\nold 3\r\n");
    struct Case {
        int limit;
        std::string_view written;
    };
    const Case cases[] = {
        {kHistoryOff, "old 1\r\nold 2\r\nold 3\r\n"},
        {kHistoryUnlimited, "old 1\r\nold 2\r\nold 3\r\nnew 1\r\nnew 2\r\n"},
        {3, "old 3\r\nnew 1\r\nnew 2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        const std::string before = ReadBytes(log);
        History history(c.limit);
        HistoryLog store(log);
        history.Append("new 1");
        history.Append("new 2");
        store.Write(history);
        EXPECT_EQ(ReadBytes(log), c.written);
        WriteBytes(log, before);
    }
}

TEST_F(HistoryFile, AMissingLogIsAnEmptyOne) {
    History history(kHistoryUnlimited);
    HistoryLog store(log);
    history.Append("x");
    ASSERT_TRUE(store.Merge(history));
    EXPECT_EQ(history.Texts(), Lines{"x"});
    store.Write(history);
    EXPECT_EQ(ReadBytes(log), "x\r\n");
}

TEST_F(HistoryFile, ALogThatCannotBeReadIsNeverReplaced) {
    std::filesystem::create_directory(log);
    History history(kHistoryUnlimited);
    HistoryLog store(log);
    history.Append("x");
    EXPECT_FALSE(store.Merge(history));
    EXPECT_FALSE(store.merged());
    EXPECT_EQ(history.Texts(), Lines{"x"});
    for (auto write : {&HistoryLog::Write, &HistoryLog::Clear}) {
        try {
            (store.*write)(history);
            ADD_FAILURE() << "written";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().starts_with(log + " に書き込めません（")) << e.message();
        }
        EXPECT_TRUE(std::filesystem::is_directory(log));
    }
}

TEST_F(HistoryFile, LocalChangesReachTheLogWhenNoOneElseWrote) {
    WriteBytes(log, "s1\r\ns2\r\ns3\r\n");
    History history(kHistoryUnlimited);
    HistoryLog store(log);
    ASSERT_TRUE(store.Merge(history));
    history.Append("r1");
    history.Erase(1);
    store.Write(history);
    EXPECT_EQ(ReadBytes(log), "s1\r\ns3\r\nr1\r\n");

    store.Clear(history);
    EXPECT_TRUE(history.empty());
    EXPECT_EQ(ReadBytes(log), "");
}

TEST_F(HistoryFile, TwoCopiesKeepEachOthersLines) {
    WriteBytes(log, "s\r\n");
    History first(kHistoryUnlimited), second(kHistoryUnlimited);
    HistoryLog firstLog(log), secondLog(log);
    RecordingObserver observer;
    second.setObserver(&observer);
    ASSERT_TRUE(firstLog.Merge(first));
    ASSERT_TRUE(secondLog.Merge(second));
    first.Append("a1");
    second.Append("b1");
    firstLog.Write(first);
    secondLog.Write(second);  // sees the first copy's write
    EXPECT_EQ(ReadBytes(log), "s\r\na1\r\nb1\r\n");
    EXPECT_EQ(second.Texts(), (Lines{"s", "a1", "b1"}));
    EXPECT_EQ(observer.events.back(), "replace");

    // Lines already written are not written twice.
    first.Append("a2");
    firstLog.Write(first);
    secondLog.Write(second);
    EXPECT_EQ(ReadBytes(log), "s\r\na1\r\nb1\r\na2\r\n");
}

// Each conversion's line is appended as it comes, so a crash loses none;
// the close then writes every line exactly once, whatever happened between.
TEST_F(HistoryFile, AppendedLinesAreNeverWrittenTwice) {
    struct Case {
        const char* name;
        bool merge;
        bool erase;       // the user erases the stored line before the close
        bool otherWrote;  // another copy writes between the append and the close
        std::string log;  // after the close
    };
    const Case cases[] = {
        {"not merged", false, false, false, "s\r\nr1\r\nr2\r\n"},
        {"merged", true, false, false, "s\r\nr1\r\nr2\r\n"},
        {"merged, erased", true, true, false, "r1\r\nr2\r\n"},
        {"not merged, other copy", false, false, true, "s\r\nr1\r\no\r\nr2\r\n"},
        {"merged, other copy", true, false, true, "s\r\nr1\r\no\r\nr2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(log, "s\r\n");
        History history(kHistoryUnlimited);
        HistoryLog store(log);
        if (c.merge) {
            ASSERT_TRUE(store.Merge(history));
        }
        history.Append("r1");
        EXPECT_TRUE(store.AppendUnwritten(history));
        EXPECT_FALSE(store.AppendUnwritten(history));  // nothing new
        EXPECT_EQ(ReadBytes(log), "s\r\nr1\r\n");
        if (c.erase) history.Erase(0);
        if (c.otherWrote) AppendToFile(log, "o\r\n");
        history.Append("r2");
        store.Write(history);
        EXPECT_EQ(ReadBytes(log), c.log);
        store.Write(history);
        EXPECT_EQ(ReadBytes(log), c.log);
    }
}

// Another copy holds the log's lock: this run's lines wait in the list and
// reach the log once it comes free; at the end of a run, lines that still
// cannot be written go to a file beside the log that the next run takes in.
TEST_F(HistoryFile, NoLineIsLostBehindAHeldLock) {
    WriteBytes(log, "s\r\n");
    History history(kHistoryUnlimited);
    HistoryLog store(log);
    history.Append("r1");
    {
        FileLock held(log);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(store.AppendUnwritten(history, std::chrono::milliseconds(0)), LockHeld);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));  // no freeze
        EXPECT_EQ(history.unwritten(), 1u);
        history.Append("r2");
        EXPECT_THROW(store.Write(history, std::chrono::milliseconds(50)), LockHeld);
        store.KeepUnwritten(history);
        EXPECT_EQ(ReadBytes(store.recoveryPath()), "r1\r\nr2\r\n");
        EXPECT_THROW(store.TakeInRecovered(std::chrono::milliseconds(0)), LockHeld);
    }
    EXPECT_EQ(ReadBytes(log), "s\r\n");

    // The next run.
    History next(kHistoryUnlimited);
    HistoryLog nextStore(log);
    next.Append("n1");
    EXPECT_TRUE(nextStore.TakeInRecovered(std::chrono::milliseconds(0)));
    EXPECT_FALSE(std::filesystem::exists(nextStore.recoveryPath()));
    EXPECT_FALSE(nextStore.TakeInRecovered(std::chrono::milliseconds(0)));
    nextStore.Write(next);
    EXPECT_EQ(ReadBytes(log), "s\r\nr1\r\nr2\r\nn1\r\n");

    // A lock that comes free lets the waiting lines through.
    next.Append("n2");
    {
        FileLock held(log);
        EXPECT_THROW(nextStore.AppendUnwritten(next, std::chrono::milliseconds(0)), LockHeld);
    }
    EXPECT_TRUE(nextStore.AppendUnwritten(next, std::chrono::milliseconds(0)));
    EXPECT_EQ(ReadBytes(log), "s\r\nr1\r\nr2\r\nn1\r\nn2\r\n");
}

// A log that is no regular file says what it is.
TEST_F(HistoryFile, ALogThatIsNoFileSaysWhatItIs) {
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    History history(kHistoryUnlimited);
    history.Append("r1");
    HistoryLog store(log);
    try {
        store.Write(history);
        ADD_FAILURE() << "written";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), CannotWriteMessage(log, messages::kIsFifo));
    }
}

TEST_F(HistoryFile, SaveCopyLeavesTheLogAlone) {
    WriteBytes(log, "kept\r\n");
    History history(kHistoryOff);
    HistoryLog::SaveCopy(history, dir.File("copy.txt"));
    EXPECT_EQ(ReadBytes(dir.File("copy.txt")), "");
    EXPECT_EQ(ReadBytes(log), "kept\r\n");
}

// Two running copies end again and again at the same moment, each adding
// its lines to the log. A close that replaced the log from a stale read
// would drop the other copy's lines.
TEST_F(HistoryFile, TwoProcessesClosingTogetherLoseNoLines) {
    constexpr int kRuns = 150;
    constexpr int kLinesPerRun = 3;
    WriteBytes(log, "stored\r\n");
    auto copy = [&](char name) {
        try {
            for (int run = 0; run < kRuns; ++run) {
                History history(kHistoryUnlimited);
                HistoryLog store(log);
                for (int i = 0; i < kLinesPerRun; ++i)
                    history.Append(std::string(1, name) + std::to_string(run * kLinesPerRun + i));
                store.Write(history);
            }
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    };
    pid_t first = fork();
    if (first == 0) copy('a');
    pid_t second = fork();
    if (second == 0) copy('b');
    for (pid_t pid : {first, second}) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const std::string bytes = ReadBytes(log);
    const std::vector<std::string_view> lines = SplitLogLines(bytes);
    ASSERT_EQ(lines.size(), 1u + 2 * kRuns * kLinesPerRun);
    EXPECT_EQ(lines[0], "stored");
    // Each copy's lines all there, in the order it made them.
    for (char name : {'a', 'b'}) {
        int next = 0;
        for (std::string_view line : lines) {
            if (line[0] != name) continue;
            EXPECT_EQ(line.substr(1), std::to_string(next++));
        }
        EXPECT_EQ(next, kRuns * kLinesPerRun) << name;
    }
}

}  // namespace history
}  // namespace
}  // namespace tanikon::test
