// The history log's format, and the history list of the hidden window.
#include <QPlainTextEdit>

#include "engine/text/cp932.hpp"
#include "ui/history_log.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {

using namespace tanikon::ui;

// Empty input encodes to nothing. Every line, empty ones included, gets its own CR LF, so the two
// lines here end in two terminators. A character outside code page 932 is replaced by "?" on its
// own, and the rest of the line and its ending are kept.
TEST(HistoryLog, OneLinePerLineInCodePage932) {
    EXPECT_EQ(EncodeLog({}), "");
    EXPECT_EQ(EncodeLog({" 長さ：  1  m", ""}), Utf8ToCp932(" 長さ：  1  m") + "\r\n\r\n");
    // What code page 932 cannot hold becomes "?", and the line stays.
    EXPECT_EQ(EncodeLog({"a😀b①"}), "a?b" + Utf8ToCp932("①") + "\r\n");
}

// Decoding accepts LF and CR LF alike and needs no terminator on the last line, so "a\nb\r\nc"
// gives three lines. A byte that is not code page 932 becomes U+FFFD in place, and the characters
// around it stay.
TEST(HistoryLog, ReadsWhatItWritesAndWhatOthersWrote) {
    const std::vector<std::string> lines = {" 温度：  1  K  =>  -272.15  ℃", "", "x"};
    EXPECT_EQ(DecodeLog(EncodeLog(lines)), lines);
    EXPECT_EQ(DecodeLog("a\nb\r\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(DecodeLog("a\xFF" "b\r\n"), std::vector<std::string>{"a\uFFFDb"});
    EXPECT_TRUE(DecodeLog("").empty());
}

// A directory at the log path is expected to be reported as Unreadable, which is distinct from
// Missing. Writing replaces the whole file, so an empty list leaves an empty file rather than the
// old lines. A path inside a directory that does not exist throws.
TEST(HistoryLog, FilesMissingUnreadableAndReplaced) {
    TempDir dir;
    EXPECT_EQ(ReadLogFile(dir.File("none.log")).state, StoredLog::Missing);
    EXPECT_EQ(ReadLogFile(dir.path()).state, StoredLog::Unreadable);

    const std::string path = dir.File("h.log");
    WriteLogFile(path, {"one", "two"});
    EXPECT_EQ(ReadBytes(path), "one\r\ntwo\r\n");
    WriteLogFile(path, {});
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_THROW(WriteLogFile(dir.File("no/such/dir.log"), {"x"}), Exception);
}

using HistoryList = WindowTest;

// The second argument is the limit. With 2, appending a, b and c keeps b and c. The test expects
// -1 to add nothing at all, and 0 to add without trimming, which gives three lines.
TEST_F(HistoryList, AppendsAndTrims) {
    Create();
    ui::HistoryWindow& history = *form->historyWindow();
    history.appendHistoryLine("a", -1);
    EXPECT_TRUE(history.historyLines().empty());
    for (const char* line : {"a", "b", "c"}) history.appendHistoryLine(line, 2);
    EXPECT_EQ(history.historyLines(), (std::vector<std::string>{"b", "c"}));
    history.appendHistoryLine("d", 0);
    EXPECT_EQ(history.historyLines().size(), 3u);
    EXPECT_EQ(history.windowTitle(), "変換履歴");
    EXPECT_TRUE(history.historyList()->isReadOnly());
}

TEST_F(HistoryList, TheStoredLogIsMergedOnce) {
    WriteBytes(LogPath(), "old\r\n");
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    form->historyWindow()->appendHistoryLine("new", 0);
    // The stored line goes in front of the line appended before the merge. setMerged then marks
    // the merge as done, so closing writes the list as it stands instead of reading the file
    // again, and "old" appears once.
    ASSERT_TRUE(form->historyWindow()->mergeStoredLog(LogPath()));
    form->historyWindow()->setMerged();
    EXPECT_EQ(History(), (std::vector<std::string>{"old", "new"}));
    form->close();  // merged already: not again
    EXPECT_EQ(ReadBytes(LogPath()), "old\r\nnew\r\n");
}

}  // namespace
}  // namespace tanikon::test
