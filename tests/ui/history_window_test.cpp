// The history window shows the history model and keeps in step with it a
// line at a time. History() checks the window's list against the model.
#include <QPlainTextEdit>

#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {

using Lines = std::vector<std::string>;
using HistoryList = WindowTest;

TEST_F(HistoryList, FollowsAppendsTrimsAndErasures) {
    Create();
    tanikon::History& history = form->history();
    EXPECT_EQ(history.limit(), kHistoryOff);  // by default
    history.Append("a");
    EXPECT_TRUE(History().empty());

    history.setLimit(3);
    for (const char* line : {"a", "b", "c", "d", "e"}) history.Append(line);
    EXPECT_EQ(History(), (Lines{"c", "d", "e"}));
    history.setLimit(kHistoryUnlimited);
    history.Append("f");
    history.Erase(1);  // inside
    EXPECT_EQ(History(), (Lines{"c", "e", "f"}));
    history.Erase(2);  // the last
    history.Erase(0);  // the first
    EXPECT_EQ(History(), Lines{"e"});
    history.Erase(0);
    EXPECT_EQ(History(), Lines{});
    history.Append("g");
    EXPECT_EQ(History(), Lines{"g"});

    EXPECT_EQ(form->historyWindow()->windowTitle(), "変換履歴");
    EXPECT_TRUE(form->historyWindow()->historyList()->isReadOnly());
}

TEST_F(HistoryList, ShowsTheStoredLogMergedInFrontOnce) {
    // An empty line and bytes that are not code page 932 among the stored lines.
    WriteBytes(LogPath(), "\r\nold\xFF\n");
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    form->history().Append("new");
    ASSERT_TRUE(form->history().MergeStoredLog(LogPath()));
    ASSERT_TRUE(form->history().MergeStoredLog(LogPath()));
    EXPECT_EQ(History(), (Lines{"", "old\uFFFD", "new"}));
    form->history().Append("newer");
    EXPECT_EQ(History(), (Lines{"", "old\uFFFD", "new", "newer"}));
    form->close();  // merged already: not again
    EXPECT_EQ(ReadBytes(LogPath()), "\r\nold\xFF\r\nnew\r\nnewer\r\n");
}

}  // namespace
}  // namespace tanikon::test
