// The history window shows the history model and keeps in step with it a
// line at a time. History() checks the window's list against the model.
#include <QAction>
#include <QMenu>

#include <filesystem>

#include "engine/settings/file_io.hpp"
#include "engine/text/cp932.hpp"
#include "ui/common/texts.hpp"
#include "engine/messages/messages.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace history_window {  // built in one unit with its neighbours

using Lines = std::vector<std::string>;
using HistoryList = WindowTest;

// The model starts with history off, so an append shows nothing. With a limit of 3, five appends
// leave the last three. The window must follow each trim and erasure a line at a time, at the
// start, the middle and the end of the list.
TEST_F(HistoryList, FollowsAppendsTrimsAndErasures) {
    Create();
    tanikon::History& history = form->session().history;
    EXPECT_EQ(history.limit(), kHistoryOff);  // by default
    history.Append("a");
    EXPECT_TRUE(History().empty());

    history.setLimit(3);
    for (const char* line : {"a", "b", "c", "d", "e"}) history.Append(line);
    EXPECT_EQ(History(), (Lines{"c", "d", "e"}));
    history.setLimit(kHistoryUnlimited);
    // Lifting the limit keeps c, d and e and adds f, giving four lines, so erasing index 1 removes
    // d.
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
}

// The second Merge must change nothing, so the stored lines appear only once. The empty stored
// line survives as an empty entry. The stray byte shows as U+FFFD, yet the log written at close
// keeps the original byte and gains CR LF endings.
TEST_F(HistoryList, ShowsTheStoredLogMergedInFrontOnce) {
    // An empty line and bytes that are not code page 932 among the stored lines.
    WriteBytes(LogPath(), "\r\nold\xFF\n");
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    form->session().history.Append("new");
    ASSERT_TRUE(form->session().historyLog.Merge(form->session().history));
    ASSERT_TRUE(form->session().historyLog.Merge(form->session().history));
    EXPECT_EQ(History(), (Lines{"", "old\uFFFD", "new"}));
    // A line appended after the merge lands behind both the stored lines and the line added before
    // the merge.
    form->session().history.Append("newer");
    EXPECT_EQ(History(), (Lines{"", "old\uFFFD", "new", "newer"}));
    form->close();  // merged already: not again
    EXPECT_EQ(ReadBytes(LogPath()), "\r\nold\xFF\r\nnew\r\nnewer\r\n");
}

// The window as the user meets it: shown and closed from the main menu, its
// commands from its context menu.
class HistoryWindowTest : public WindowTest {
protected:
    ui::HistoryWindow* Window() const { return form->historyWindow(); }
    ui::HistoryListView* List() const { return Window()->historyList(); }
    // The tests expect this caption to switch between the show wording and the close wording as
    // the window opens and closes.
    std::string MenuCaption() const { return form->ui().mainMenu.item("N8")->text().toStdString(); }

    // The main menu's item, once to show the window and once to close it.
    void ToggleFromMainMenu() { form->ui().mainMenu.item("N8")->trigger(); }
    // Activation is asked of the platform, and Qt may report it later. Waiting until QApplication
    // agrees lets the Ctrl shortcuts that the tests press on the list fire in this window.
    void Activate() {
        Window()->activateWindow();
        // The platform may call the window active before the application does.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Window(); }));
        List()->setFocus();
    }

    // Converts 1 and 2 metres to metres.
    void ConvertTwice() {
        // With history on, each conversion adds one line: kLine1 for 1, then kLine2 for 2.
        Choose(0, 0);
        ConvertInput("1");
        ConvertInput("2");
    }

    // Selects the first occurrence of text in the list.
    void Select(const char* text) {
        // The search runs over the model's lines, not over the widget's text. Columns are counted
        // in UTF-16 units, as QString::indexOf and size count them.
        const QString wanted = QString::fromUtf8(text);
        const std::vector<std::string> lines = form->session().history.Texts();
        for (size_t line = 0; line < lines.size(); ++line) {
            const int from = static_cast<int>(QString::fromStdString(lines[line]).indexOf(wanted));
            // indexOf returns -1 when the text is not in this line, so the loop moves on to the
            // next row.
            if (from < 0) continue;
            const int row = static_cast<int>(line);
            // Both ends lie on the same row and span exactly the matched text.
            List()->select({row, from}, {row, from + static_cast<int>(wanted.size())});
            return;
        }
        // Reached only when no line holds the text, which marks the test as failed.
        FAIL() << text;
    }

    std::string LogWindowKeys() const {
        // This returns everything from the "[LOG Window]" header to the end of the file, or an
        // empty string when there is no such header. The exact comparisons made with it therefore
        // assume that this section is the last one in the file.
        const std::string ini = ReadBytes(SettingsPath());
        const size_t section = ini.find("[LOG Window]");
        return section == std::string::npos ? std::string() : ini.substr(section);
    }
};

// These are the lines the tests expect ConvertTwice to add for 1 m and 2 m converted to metres.
const std::string kLine1 = " 長さ：  1  m  =>  1  m";
const std::string kLine2 = " 長さ：  2  m  =>  2  m";

TEST_F(HistoryWindowTest, ContextMenuItemsCaptionsShortcutsAndSeparators) {
    Create();
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    };
    // An empty name marks a separator. The order of the entries is checked as well as their
    // content.
    const std::vector<Item> expected = {
        {"N1", "閉じる", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"", "", {}},
        {"Tanikon1", "数値のみをTanikonに送る", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"", "", {}},
        {"N7", "フォントを大きくする", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"N8", "フォントを小さくする", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"", "", {}},
        {"N4", "履歴を全てクリアする", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"N9", "カーソルのある行を消去", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"", "", {}},
        {"N6", "履歴に名前を付けて保存", QKeySequence(Qt::CTRL | Qt::Key_S)},
    };
    const QList<QAction*> actions = Window()->contextMenu()->actions();
    // The count is asserted first, so the index loop never reads past the menu's actions.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const QAction* action = actions[static_cast<qsizetype>(i)];
        SCOPED_TRACE(i);
        // Separators are recognised by their empty names, and their name, caption and shortcut are
        // not checked.
        EXPECT_EQ(action->isSeparator(), std::string(expected[i].name).empty());
        if (action->isSeparator()) continue;
        EXPECT_EQ(action->objectName().toStdString(), expected[i].name);
        EXPECT_EQ(action->text().toStdString(), expected[i].caption);
        EXPECT_EQ(action->shortcut(), expected[i].shortcut);
    }
    // The object names are checked as they stand: Form3 for the window and Memo1 for the list.
    EXPECT_EQ(Window()->objectName(), "Form3");
    EXPECT_EQ(List()->objectName(), "Memo1");
    EXPECT_EQ(List()->font().family(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(List()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(List()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(HistoryWindowTest, ShowingBesideTheMainWindowWithCaptionByLimit) {
    struct Case {
        const char* log;
        const char* caption;
    };
    // The caption reports the [LOG] setting: Selection 0 for off, 1 for unlimited, and 2 with
    // Number for a count, here 25.
    for (const Case& c : {Case{"Selection=0", "変換履歴　～記録しない設定になってます"},
                          Case{"Selection=1", "変換履歴　～無限に記録(ディスク容量に注意！)"},
                          Case{"Selection=2\r\nNumber=25", "変換履歴　～25個まで記録"}}) {
        WriteSettings("[LOG]\r\n" + std::string(c.log) + "\r\n");
        Open();
        ToggleFromMainMenu();
        EXPECT_TRUE(Window()->isVisible());
        EXPECT_EQ(Window()->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(MenuCaption(), "変換履歴を閉じる(&A)");
        // Level with it, on a side that has room, wholly on the screen.
        // Frames side by side: a little narrower rather than over the main
        // window's buttons.
        const QRect main = form->frameGeometry();
        const QRect placed = Window()->frameGeometry();
        EXPECT_EQ(placed.top(), main.top()) << c.log;
        // QRect::right is left + width - 1, so frames that touch differ by one. The window may sit
        // on either side of the main window.
        EXPECT_TRUE(placed.left() == main.right() + 1 || placed.right() + 1 == main.left()) << c.log;
        EXPECT_TRUE(Window()->screen()->availableGeometry().contains(placed)) << c.log;
        // With no stored place, the window is 200 high, between 150 and 300 wide, and uses
        // 10-point text.
        EXPECT_EQ(Window()->height(), 200);
        EXPECT_GE(Window()->width(), 150);
        EXPECT_LE(Window()->width(), 300);
        EXPECT_EQ(Window()->fontPoints(), 10);
        // Destroying the form makes the next Open start from the next case's settings alone.
        form.reset();
    }
}

TEST_F(HistoryWindowTest, ShowingTakesTheStoredPlaceAndFontSize) {
    // Every [LOG Window] key is taken over as it stands. Left 50 and Top 40 give the position (50,
    // 40).
    WriteSettings("[LOG Window]\r\nTop=40\r\nLeft=50\r\nHeight=260\r\nWidth=330\r\nFont Size=14\r\n");
    Open();
    ToggleFromMainMenu();
    EXPECT_EQ(Window()->geometry().size(), QSize(330, 260));
    EXPECT_EQ(Window()->pos(), QPoint(50, 40));
    EXPECT_EQ(Window()->fontPoints(), 14);
}

TEST_F(HistoryWindowTest, HistoryOffAddsNoLinesWritesNoLogButClearAllEmptiesIt) {
    WriteBytes(LogPath(), "kept\n");  // a write would end it with CR LF
    // No [LOG] section is written, and the default is off, as the first test shows. The
    // conversions add no lines, and showing and closing the window leave the LF-ended file
    // untouched.
    Open();
    ConvertTwice();
    ToggleFromMainMenu();
    EXPECT_EQ(History(), Lines{"kept"});  // the stored log is shown all the same
    ToggleFromMainMenu();
    EXPECT_EQ(ReadBytes(LogPath()), "kept\n");

    ToggleFromMainMenu();
    // Clear All still empties the file even with history off. The file is truncated rather than
    // removed.
    Window()->clearAllAction()->trigger();
    EXPECT_EQ(History(), Lines{});
    EXPECT_TRUE(std::filesystem::exists(LogPath()));
    EXPECT_EQ(ReadBytes(LogPath()), "");
}

// Ctrl+D is undone by Ctrl+Z, log and all, until the window closes; lines
// added since stay after the restored ones.
TEST_F(HistoryWindowTest, ClearAllIsUndoneUntilTheWindowCloses) {
    // Each selection runs the same sequence: off, unlimited, and a limit of 3. A limit of 3 still
    // holds a, b and kLine1 after the undo.
    for (const char* selection : {"0", "1", "2\r\nNumber=3"}) {
        SCOPED_TRACE(selection);
        WriteBytes(LogPath(), "a\r\nb\r\n");
        WriteSettings(std::string("[LOG]\r\nSelection=") + selection + "\r\n");
        Open();
        ToggleFromMainMenu();
        Activate();
        QTest::keyClick(List(), Qt::Key_D, Qt::ControlModifier);
        EXPECT_EQ(History(), Lines{});
        EXPECT_EQ(ReadBytes(LogPath()), "");
        // With history off, a conversion would add no line, so one is made only when history is
        // on.
        const bool on = std::string(selection) != "0";
        if (on) {
            Choose(0, 0);
            ConvertInput("1");
        }
        Activate();
        QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);
        // The undo puts the cleared lines back in front of any line added after the clear, and it
        // rewrites the log as well.
        const Lines restored = on ? Lines{"a", "b", kLine1} : Lines{"a", "b"};
        EXPECT_EQ(History(), restored);
        EXPECT_EQ(ReadBytes(LogPath()), Utf8ToCp932(on ? "a\r\nb\r\n" + kLine1 + "\r\n" : "a\r\nb\r\n"));
        QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);  // once only
        EXPECT_EQ(History(), restored);

        // Clearing again and then closing and reopening the window drops what could be undone, so
        // this Ctrl+Z leaves the list empty.
        QTest::keyClick(List(), Qt::Key_D, Qt::ControlModifier);
        ToggleFromMainMenu();
        ToggleFromMainMenu();
        Activate();
        QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(History(), Lines{});
        form.reset();
    }
}

// Five stored lines plus two new lines make seven. The limit keeps the last three: s5, kLine1 and
// kLine2.
TEST_F(HistoryWindowTest, LimitOfThreeKeepsTheLastOfStoredAndNewLines) {
    WriteBytes(LogPath(), "s1\r\ns2\r\ns3\r\ns4\r\ns5\r\n");
    WriteSettings("[LOG]\r\nSelection=2\r\nNumber=3\r\n");
    Open();
    ConvertTwice();
    // Before the window is first shown, the list holds only the lines converted in this session.
    EXPECT_EQ(History(), (Lines{kLine1, kLine2}));  // not merged yet
    ToggleFromMainMenu();
    EXPECT_EQ(History(), (Lines{"s5", kLine1, kLine2}));
    // The trimmed list replaces the log as soon as the merge happens.
    EXPECT_EQ(ReadBytes(LogPath()), Utf8ToCp932("s5\r\n" + kLine1 + "\r\n" + kLine2 + "\r\n"));
}

TEST_F(HistoryWindowTest, ASecondShowingNeitherReloadsNorDuplicates) {
    WriteBytes(LogPath(), "stored\r\n");
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    ConvertTwice();
    // Show, close and show again: the stored line is merged only once, so neither the list nor the
    // log gains a second "stored".
    ToggleFromMainMenu();
    ToggleFromMainMenu();
    ToggleFromMainMenu();
    EXPECT_EQ(History(), (Lines{"stored", kLine1, kLine2}));
    EXPECT_EQ(ReadBytes(LogPath()), Utf8ToCp932("stored\r\n" + kLine1 + "\r\n" + kLine2 + "\r\n"));
}

// Stored lines keep their bytes, whatever ended them.
TEST_F(HistoryWindowTest, StoredLinesOfAnyEndingAndAnyBytes) {
    struct Case {
        std::string stored;
        Lines shown;
        std::string written;
    };
    for (const Case& c : {
             // The first case ends lines with a lone CR and leaves the last line unterminated. The
             // second uses LF. In the third, bytes that are not code page 932 show as U+FFFD yet
             // are written back exactly as they were, now followed by CR LF.
             Case{"a\rb\rc", {"a", "b", "c"}, "a\r\nb\r\nc\r\n"},
             Case{"a\nb\n", {"a", "b"}, "a\r\nb\r\n"},
             Case{"\x82\xA0\x81\r\n\x80x\r\n", {"あ\uFFFD", "\uFFFDx"}, "\x82\xA0\x81\r\n\x80x\r\n"},
         }) {
        WriteBytes(LogPath(), c.stored);
        WriteSettings("[LOG]\r\nSelection=2\r\nNumber=10\r\n");
        Open();
        ToggleFromMainMenu();  // a limited history writes at once
        EXPECT_EQ(History(), c.shown) << c.stored;
        EXPECT_EQ(ReadBytes(LogPath()), c.written) << c.stored;
        form.reset();
    }
}

TEST_F(HistoryWindowTest, AnUnreadableLogIsNeitherShownNorReplaced) {
    // A directory at the log path can be neither read nor replaced.
    std::filesystem::create_directory(LogPath());
    WriteSettings("[LOG]\r\nSelection=2\r\nNumber=5\r\n");
    Open();
    ConvertTwice();
    ToggleFromMainMenu();
    // The window still opens, showing only the two lines from this session.
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(History(), (Lines{kLine1, kLine2}));
    // Exactly one message box reports the failed write. It names the path and gives the reason
    // kIsDirectory, and the directory is left in place.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.text, LogPath() + " に書き込めません（" + std::string(messages::kIsDirectory) + "）.");
    EXPECT_TRUE(std::filesystem::is_directory(LogPath()));
}

TEST_F(HistoryWindowTest, SendsTheSelectedNumberAsSelected) {
    WriteBytes(LogPath(), " 長さ： 12.5 m  =>  0.0125  km\r\n 長さ： -5.76E+9 m  =>  -1.88976377952756E+010  ft\r\n");
    Open();
    ToggleFromMainMenu();
    Activate();

    // Sending with nothing highlighted shows a box that asks the user to highlight a number, with
    // the application's caption.
    Window()->sendNumberAction()->trigger();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.text, "Tanikonに送りたい数値をマウスでハイライトしてください");
    EXPECT_EQ(dialogs.boxes[0].box.caption, "各種単位変換ソフト");

    // "km" is not a number. The test expects a second box with no icon and an input field that
    // stays empty.
    Select("km");
    QTest::keyClick(List(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].box.text, "数値を選択してください");
    EXPECT_EQ(dialogs.boxes[1].box.icon, BoxIcon::None);
    EXPECT_EQ(Text(form->ui().inputEdit), "");

    // A number goes into the input field with the spaces it was selected with. No conversion runs,
    // no new box appears, and focus stays on the list.
    Select(" 12.5 ");
    QTest::keyClick(List(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(Text(form->ui().inputEdit), " 12.5 ");
    EXPECT_EQ(Text(form->ui().resultEdit), "");  // nothing converted
    EXPECT_EQ(QApplication::focusWidget(), List());

    // A number cut by the selection goes whole, never as another number.
    Select("0.012");
    QTest::keyClick(List(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(form->ui().inputEdit), "0.0125");

    // A long number arrives shown from its sign.
    form->ui().inputEdit->setFixedWidth(60);
    Select("-1.88976377952756E+010");
    QTest::keyClick(List(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(form->ui().inputEdit), "-1.88976377952756E+010");
    EXPECT_EQ(form->ui().inputEdit->cursorPosition(), 0);
}

TEST_F(HistoryWindowTest, FontSizeStepsAndStopsAtSixPoints) {
    WriteSettings("[LOG Window]\r\nFont Size=8\r\n");
    Open();
    ToggleFromMainMenu();
    Activate();
    const int rowHeight = List()->rowHeight();
    // Starting from 8 points, one Ctrl+B gives 9, and three more give 12 with taller rows than at
    // 8.
    QTest::keyClick(List(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Window()->fontPoints(), 9);
    for (int i = 0; i < 3; ++i) QTest::keyClick(List(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_GT(List()->rowHeight(), rowHeight);  // the rows grow with the font
    // Eight Ctrl+L presses from 12 would reach 4, but the size stops at 6, and the rows are then
    // lower than at 8. The font family stays the same throughout.
    for (int i = 0; i < 8; ++i) QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Window()->fontPoints(), 6);
    EXPECT_LT(List()->rowHeight(), rowHeight);
    EXPECT_EQ(List()->font().family(), "ＭＳ Ｐゴシック");
    // Ctrl+Q closes the window and stores the size it had when closed.
    QTest::keyClick(List(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(Settings().ReadInteger("LOG Window", "Font Size", -1), 6);
}

TEST_F(HistoryWindowTest, EscapeClosesItLikeItsCloseItem) {
    Open();
    ToggleFromMainMenu();
    Activate();
    ASSERT_EQ(MenuCaption(), "変換履歴を閉じる(&A)");
    // Escape hides the window the same way the close item does. The menu caption goes back to the
    // show wording, and the default size of 10 is stored.
    QTest::keyClick(List(), Qt::Key_Escape);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(MenuCaption(), "変換履歴を表示(&A)");
    EXPECT_EQ(Settings().ReadInteger("LOG Window", "Font Size", -1), 10);
}

TEST_F(HistoryWindowTest, StoredFontSizeIsBroughtWithinBounds) {
    const struct {
        const char* stored;
        int shown;
    } cases[] = {{"2147483647", 200}, {"201", 200}, {"200", 200}, {"-2147483648", 6}, {"0", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteSettings(std::string("[LOG Window]\r\nFont Size=") + c.stored + "\r\n");
        Open();
        ToggleFromMainMenu();
        Activate();
        EXPECT_EQ(Window()->fontPoints(), c.shown);
        QTest::keyClick(List(), Qt::Key_B, Qt::ControlModifier);  // no step past the largest
        // Ctrl+B adds one point but never goes past 200, so the case stored as 200 stays at 200.
        EXPECT_EQ(Window()->fontPoints(), std::min(c.shown + 1, 200));
        // The window is closed before the next case's Open.
        QTest::keyClick(List(), Qt::Key_Q, Qt::ControlModifier);
    }
}

TEST_F(HistoryWindowTest, DeletesTheCaretsLineWithoutWritingTheLog) {
    WriteBytes(LogPath(), "a\r\nb\r\nc\r\nd\r\n");
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    ToggleFromMainMenu();
    Activate();
    // The selection runs backward from row 2 to row 1. The test expects row 1, where the selection
    // begins in reading order, to go, not the anchor's row.
    List()->select({2, 1}, {1, 0});  // a selection deletes the line it starts on
    QTest::keyClick(List(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(form->isVisible());  // the main menu's Ctrl+X is not ours
    EXPECT_EQ(History(), (Lines{"a", "c", "d"}));
    // Deleting a line changes the list only. The log file keeps all four lines.
    EXPECT_EQ(ReadBytes(LogPath()), "a\r\nb\r\nc\r\nd\r\n");

    // On the last line, again and again: the caret stays on the last line.
    QTest::keyClick(List(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(List(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(History(), (Lines{"a", "c"}));
    QTest::keyClick(List(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(History(), Lines{"a"});

    Window()->clearAllAction()->trigger();
    EXPECT_EQ(ReadBytes(LogPath()), "");
    // A file written behind the window's back checks that deleting from an empty list neither
    // writes the log nor shows a box.
    WriteBytes(LogPath(), "elsewhere\r\n");
    Window()->deleteLineAction()->trigger();  // an empty list
    EXPECT_EQ(History(), Lines{});
    EXPECT_EQ(ReadBytes(LogPath()), "elsewhere\r\n");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(HistoryWindowTest, SaveAsAddsTheExtensionToAFileNameWithoutOne) {
    WriteBytes(LogPath(), "stored\xFF\r\n");
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    ConvertTwice();
    ToggleFromMainMenu();
    const std::string logBefore = ReadBytes(LogPath());
    std::filesystem::create_directory(dir.File("my.dir"));
    struct Case {
        std::string chosen;
        std::string written;
    };
    // A name without an extension gets ".log". A dot in a directory name does not count as an
    // extension, and a name that only starts with a dot, like ".hist", becomes ".hist.log".
    // "copy.txt" keeps its own extension.
    for (const Case& c : {Case{dir.File("history"), dir.File("history.log")},
                          Case{dir.File("my.dir/history"), dir.File("my.dir/history.log")},
                          Case{dir.File("my.dir/.hist"), dir.File("my.dir/.hist.log")},
                          Case{dir.File("copy.txt"), dir.File("copy.txt")}}) {
        dialogs.fileNames.push_back(c.chosen);
        Window()->saveAsAction()->trigger();
        // The saved copy keeps the stored line's raw byte and appends the lines from this session.
        EXPECT_EQ(ReadBytes(c.written), "stored\xFF\r\n" + Utf8ToCp932(kLine1 + "\r\n" + kLine2 + "\r\n"))
            << c.chosen;
    }
    // Nothing is written under the bare name that was chosen.
    EXPECT_FALSE(std::filesystem::exists(dir.File("my.dir/history")));
    ASSERT_FALSE(dialogs.saveFilters.empty());
    const std::vector<ui::FileFilter>& filters = dialogs.saveFilters[0];
    ASSERT_EQ(filters.size(), 3u);
    // The three filters are checked in order, each as its description joined to its pattern.
    EXPECT_EQ(filters[0].description + "|" + filters[0].pattern, "Log File *.log|*.log");
    EXPECT_EQ(filters[1].description + "|" + filters[1].pattern, "Text File *.txt|*.txt");
    EXPECT_EQ(filters[2].description + "|" + filters[2].pattern, "All File *.*|*.*");

    // A cancelled dialog saves nothing, shows no box and leaves the log as it was.
    dialogs.fileNames.push_back(std::nullopt);  // cancelled
    Window()->saveAsAction()->trigger();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(ReadBytes(LogPath()), logBefore);
}

TEST_F(HistoryWindowTest, OverwritingAsksFirst) {
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    ConvertTwice();
    const std::string target = dir.File("saved.log");
    // The target already exists, so saving over it must ask first.
    WriteBytes(target, "old");

    dialogs.fileNames.push_back(target);
    dialogs.answers.push_back(ui::BoxAnswer::Cancel);
    ToggleFromMainMenu();
    // The dialog's answer is Cancel, so the file keeps "old".
    Window()->saveAsAction()->trigger();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const MessageBoxSpec& question = dialogs.boxes[0].box;
    EXPECT_EQ(question.text, "ファイルが存在します\r\n\r\n　　上書きしますか？");
    EXPECT_EQ(question.icon, BoxIcon::Warning);
    EXPECT_EQ(question.buttons, BoxButtons::OkCancel);
    EXPECT_EQ(ReadBytes(target), "old");

    dialogs.fileNames.push_back(target);
    dialogs.answers.push_back(ui::BoxAnswer::Ok);
    // This time the answer is Ok, and the file is replaced with this session's two lines. There is
    // no stored log in this test.
    Window()->saveAsAction()->trigger();
    EXPECT_EQ(ReadBytes(target), Utf8ToCp932(kLine1 + "\r\n" + kLine2 + "\r\n"));
}

TEST_F(HistoryWindowTest, ClosingByTheCloseBoxWritesHistoryCaptionAndPlace) {
    WriteBytes(LogPath(), "s\r\n");
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    ToggleFromMainMenu();
    ConvertTwice();
    // move takes x then y, so the section is expected to read Top=80 and Left=70.
    Window()->move(70, 80);
    Window()->resize(310, 210);
    // Closing by the close box hides the window, writes the merged log and stores the place, size
    // and font size.
    Window()->close();  // the close box
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(MenuCaption(), "変換履歴を表示(&A)");
    EXPECT_EQ(ReadBytes(LogPath()), Utf8ToCp932("s\r\n" + kLine1 + "\r\n" + kLine2 + "\r\n"));
    EXPECT_EQ(LogWindowKeys(),
              "[LOG Window]\r\nTop=80\r\nLeft=70\r\nHeight=210\r\nWidth=310\r\nFont Size=10\r\n");

    // Showing the window again puts it back at (70, 80). Toggling it once more hides it and
    // restores the show caption.
    ToggleFromMainMenu();  // shows again, at the place it was left
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->pos(), QPoint(70, 80));
    EXPECT_EQ(MenuCaption(), "変換履歴を閉じる(&A)");
    ToggleFromMainMenu();
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(MenuCaption(), "変換履歴を表示(&A)");
}

TEST_F(HistoryWindowTest, ProgramEndWritesTheLogButNotTheWindowsPlace) {
    WriteBytes(LogPath(), "s\r\n");
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    ToggleFromMainMenu();
    ConvertTwice();
    // Closing the main window writes the log but writes no [LOG Window] section, even though the
    // history window was open.
    form->close();
    EXPECT_EQ(LogWindowKeys(), "");
    EXPECT_EQ(ReadBytes(LogPath()), Utf8ToCp932("s\r\n" + kLine1 + "\r\n" + kLine2 + "\r\n"));
}

}  // namespace history_window
}  // namespace
}  // namespace tanikon::test
