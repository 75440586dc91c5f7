// Start-up from the settings file and the writes at close.
#include <QAction>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <chrono>
#include <filesystem>

#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"
#include "engine/settings/file_io.hpp"
#include "engine/settings/paths.hpp"
#include "engine/text/cp932.hpp"
#include "ui/common/texts.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace startup {  // built in one unit with its neighbours

using StartUp = WindowTest;

// With no settings file in the temporary directory, the window falls back to built-in values:
// position (300, 300), size 480x360, the first tab, no quantity chosen on any page (-1), an empty
// source list, General format with 3 digits, a history limit of -1 and a hidden message panel.
TEST_F(StartUp, WithoutASettingsFile) {
    Open();
    EXPECT_EQ(form->pos(), QPoint(300, 300));
    EXPECT_EQ(form->size(), QSize(480, 360));
    EXPECT_EQ(form->windowTitle(), "Tanikon");
    EXPECT_EQ(form->ui().unitChooser->tabs()->currentIndex(), 0);
    // Each of the five pages is checked on its own; the streamed page index names the one that
    // fails.
    for (int page = 0; page < 5; ++page) EXPECT_EQ(form->ui().unitChooser->selectedItem(page), -1) << page;
    EXPECT_EQ(form->ui().sourceUnitCombo->count(), 0);
    EXPECT_EQ(form->session().options.display().format, ResultFormat::General);
    EXPECT_EQ(form->session().options.display().digits, 3);
    EXPECT_EQ(form->session().history.limit(), -1);
    EXPECT_EQ(form->session().options.resizeLocked, 0);
    EXPECT_FALSE(form->messagePanelVisible());
    // While the panel is hidden, the menu item offers to show it; ShowsTheMessagePanel checks the
    // text for the opposite state.
    EXPECT_EQ(form->ui().mainMenu.item("W1")->text(), "メッセージを表示(&W)");
    // Without "EditBox Focus=1" the input edit does not take the focus;
    // RestoresThePlaceAndTheOptions checks the case where it does.
    EXPECT_NE(form->focusWidget(), form->ui().inputEdit);
    // The formula library built with the program, without being named.
    EXPECT_EQ(form->session().options.libraryPath, "libFormulon.so");
    // The library is loaded even though no [Formulon] Path is given.
    EXPECT_NE(form->session().library.get(), nullptr);
    EXPECT_EQ(form->session().helpFile, HelpTarget{});
    EXPECT_FALSE(form->historyWindow()->isVisible());
    EXPECT_TRUE(dialogs.boxes.empty());
    // Start-up only reads; the settings file appears only when the window closes, as the Close
    // tests show.
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));  // reading writes nothing
}

TEST_F(StartUp, RestoresThePlaceAndTheOptions) {
    // Left=40 and Top=120 become the point (40, 120), x before y. Format=2 selects Exponent.
    // Float=0x0A is read as hexadecimal and gives 10 digits. Selection=2 with Number=5 gives a
    // limit of 5.
    WriteSettings(
        "[Form Position]\r\nTop=120\r\nLeft=40\r\n[Form Size]\r\nWidth=600\r\nHeight=420\r\n"
        "[LOG]\r\nSelection=2\r\nNumber=5\r\n[EditBox]\r\nFormat=2\r\nFloat=0x0A\r\n"
        "[StartUp]\r\nEditBox Focus=1\r\n");
    Open();
    EXPECT_EQ(form->pos(), QPoint(40, 120));
    EXPECT_EQ(form->size(), QSize(600, 420));
    EXPECT_EQ(form->session().history.limit(), 5);
    EXPECT_EQ(form->session().options.display().format, ResultFormat::Exponent);
    EXPECT_EQ(form->session().options.display().digits, 10);
    EXPECT_EQ(form->focusWidget(), form->ui().inputEdit);
}

// Each case is traced through one window. An empty [LOG] gives -1. Selection=1 gives 0 whatever
// Number says. Selection=2 without Number gives 100, and with Number=0 gives -1. Number=$10 is
// read as hexadecimal, so the limit is 16.
TEST_F(StartUp, HistoryChoice) {
    struct Case {
        const char* log;
        int limit;
    };
    const Case cases[] = {{"", -1},
                          {"Selection=1\r\nNumber=7\r\n", 0},
                          {"Selection=2\r\n", 100},
                          {"Selection=2\r\nNumber=0\r\n", -1},
                          {"Selection=3\r\nNumber=$10\r\n", 16}};
    for (const Case& c : cases) {
        WriteSettings(std::string("[LOG]\r\n") + c.log);
        // Create, not Open, is enough here, because the settings are read while the window is
        // built; each pass replaces the previous window.
        Create();
        EXPECT_EQ(form->session().history.limit(), c.limit) << c.log;
    }
}

TEST_F(StartUp, ShowsTheMessagePanel) {
    // The text of the W1 menu item must follow the panel's state. The height is only checked to be
    // no less than the default 360.
    WriteSettings("[Show]\r\nWindow=1\r\n");
    Open();
    EXPECT_TRUE(form->messagePanelVisible());
    EXPECT_EQ(form->ui().mainMenu.item("W1")->text(), "メッセージを隠す(&W)");
    EXPECT_GE(form->height(), 360);
}

TEST_F(StartUp, ReopensTheLastTabWithItsChoice) {
    // Tab=0 makes the start-up reopen the stored tab. "Acrive Tab" is the key exactly as the
    // window reads and writes it.
    WriteSettings("[StartUp]\r\nTab=0\r\nAcrive Tab=2\r\nRadioGroup=2\r\nUnit1=2\r\nUnit2=5\r\n");
    Open();
    EXPECT_EQ(form->ui().unitChooser->tabs()->currentIndex(), 2);
    EXPECT_EQ(form->ui().unitChooser->selectedItem(2), 2);
    // Restoring the quantity fills the source list with that quantity's labels before the stored
    // unit indices 2 and 5 are applied.
    EXPECT_EQ(form->ui().sourceUnitCombo->count(), static_cast<int>(catalogue::UnitLabels(2, 2).size()));
    EXPECT_EQ(form->ui().sourceUnitCombo->currentIndex(), 2);
    EXPECT_EQ(form->ui().targetUnitCombo->currentIndex(), 5);
    // History() also checks that the history list view is in step with the stored lines.
    EXPECT_TRUE(History().empty());  // restoring converts nothing
}

TEST_F(StartUp, AStartUpTabOpensWithNothingChosen) {
    // A nonzero Tab overrides the stored tab: Tab=4 opens page 3 here, and the stored quantity on
    // page 2 is not chosen again.
    WriteSettings("[StartUp]\r\nTab=4\r\nAcrive Tab=2\r\nRadioGroup=2\r\n");
    Open();
    EXPECT_EQ(form->ui().unitChooser->tabs()->currentIndex(), 3);
    for (int page = 0; page < 5; ++page) EXPECT_EQ(form->ui().unitChooser->selectedItem(page), -1);
}

TEST_F(StartUp, OutOfRangeChoicesSelectWhatExists) {
    // A hand-edited file: the item is clamped to the last one, a unit
    // beyond the list selects nothing, a page beyond the tabs opens the first.
    WriteSettings("[StartUp]\r\nTab=0\r\nAcrive Tab=1\r\nRadioGroup=99\r\nUnit1=999\r\nUnit2=1\r\n");
    Open();
    EXPECT_EQ(form->ui().unitChooser->selectedItem(1), 11);
    EXPECT_EQ(form->ui().sourceUnitCombo->currentIndex(), -1);
    EXPECT_EQ(form->ui().targetUnitCombo->currentIndex(), 1);

    // Tab=9 names no page, so the first one opens.
    WriteSettings("[StartUp]\r\nTab=9\r\n");
    Open();
    EXPECT_EQ(form->ui().unitChooser->tabs()->currentIndex(), 0);
}

TEST_F(StartUp, ReadsTheConstants) {
    // The empty Path loads no library, so "1/0" cannot be evaluated. Calorie comes after the bad
    // key and must still be read.
    WriteSettings("[Const]\r\nFeet=0.5\r\nmmHG=1/0\r\nCalorie=4.2\r\n[Formulon]\r\nPath=\r\n");
    Create();
    EXPECT_EQ(form->session().constants.Feet.value(), 0.5L);
    // Without a formula library "1/0" is no number: the box names the file
    // and the key, this constant keeps its built-in value, and the ones
    // after it are read all the same.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const MessageBoxSpec& box = dialogs.boxes[0].box;
    // The box takes the file, the key, the stored text, the built-in value as text and the reason,
    // in that order.
    EXPECT_EQ(box.text, ui::texts::StoredConstantNotUsed(SettingsPath(), "mmHG", "1/0", "133.32236842105263157894",
                                                         "'1/0' は浮動小数点数ではありません"));
    EXPECT_EQ(box.icon, BoxIcon::Warning);
    EXPECT_EQ(box.buttons, BoxButtons::Ok);
    const PhysicalConstants builtIn = PhysicalConstants::BuiltIn();
    EXPECT_EQ(form->session().constants.MmHg.value(), builtIn.MmHg.value());
    // The constants hold long double, so they are compared as double within a few ulps.
    EXPECT_DOUBLE_EQ(static_cast<double>(form->session().constants.Calorie.value()), 4.2);
}

// One bad constant cost the saved window: the start-up stopped before the
// last tab was chosen again, the close wrote -1 over the stored choice, and
// the marker of the library's load stayed behind.
TEST_F(StartUp, ABadConstantCostsNothingElse) {
    // The same text is written now and searched for after the close.
    const std::string stored = "[StartUp]\r\nTab=0\r\nAcrive Tab=2\r\nRadioGroup=2\r\nUnit1=2\r\nUnit2=5\r\n";
    // The library is named, so Pound=abc fails as a value and not for lack of a library. Format=1
    // sits before [Const], and [StartUp] sits between them.
    WriteLibrarySettings(FormulonLibrary(), "[EditBox]\r\nFormat=1\r\n" + stored + "[Const]\r\nPound=abc\r\n");
    Open();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const std::string& text = dialogs.boxes[0].box.text;
    // Only the start of the message is fixed; the rest names the built-in value and the reason.
    EXPECT_TRUE(text.starts_with("設定ファイル " + SettingsPath() + " の [Const] Pound=abc は使えません。組み込みの値 "))
        << text;
    // Format=1 gives Fixed, and the stored tab choice is still restored after the bad constant.
    EXPECT_EQ(form->session().options.display().format, ResultFormat::Fixed);
    EXPECT_EQ(form->ui().unitChooser->selectedItem(2), 2);
    EXPECT_EQ(form->ui().targetUnitCombo->currentIndex(), 5);
    // The marker file for the library's load must be gone once start-up ends.
    EXPECT_FALSE(std::filesystem::exists(LibraryLoadMarkerPath(dir.path(), SettingsBaseName())));
    form->close();
    const std::string after = ReadBytes(SettingsPath());
    // The close writes the stored choice back as it was, not as -1.
    EXPECT_NE(after.find("Acrive Tab=2\r\nRadioGroup=2\r\nUnit1=2\r\nUnit2=5\r\n"), std::string::npos) << after;
}

TEST_F(StartUp, LoadsTheFormulaLibrary) {
    const std::string library = std::string(TANIKON_BUILD_DIR) + "/libFormulon.so";
    // With the library loaded, a constant may be written as a formula: 12*0.0254.
    WriteSettings("[Formulon]\r\nPath=" + library + "\r\n[Const]\r\nFeet=12*0.0254\r\n");
    Create();
    ASSERT_NE(form->session().library.get(), nullptr);
    EXPECT_EQ(form->ui().messagePanel->toPlainText(),
              "Formulon.dllを読み込みました。\n数式、関数、物理定数の入力が可能です。");
    EXPECT_DOUBLE_EQ(static_cast<double>(form->session().constants.Feet.value()), 12 * 0.0254);

    // "Value Only=1" in [DLL] keeps the library unloaded even though Path names it, and nothing is
    // written to the message panel.
    WriteSettings("[Formulon]\r\nPath=" + library + "\r\n[DLL]\r\nValue Only=1\r\n");
    Create();
    EXPECT_EQ(form->session().library.get(), nullptr);
    EXPECT_TRUE(form->ui().messagePanel->toPlainText().isEmpty());
}

TEST_F(StartUp, ProgramHelpBesideTheProgram) {
    // An empty tanikon.hlp beside the program path given to the window is enough to become the
    // help file, with the topic "vexo".
    WriteBytes(dir.File("tanikon.hlp"), "");
    Create();
    EXPECT_EQ(form->session().helpFile, (HelpTarget{dir.File("tanikon.hlp"), "vexo"}));
}

using Close = WindowTest;

// The close writes every key back. Reading with -9 as the default shows a key that is missing.
TEST_F(Close, WritesTheWindowStateInOrder) {
    Open();
    form->move(50, 60);
    form->resize(500, 400);
    Choose(2, 2);
    PickSource(2);
    PickTarget(5);
    form->close();

    ProfileFile s = Settings();
    // move(50, 60) gives Left=50 and Top=60; resize(500, 400) gives Width=500 and Height=400.
    EXPECT_EQ(s.ReadInteger("Form Position", "Top", -9), 60);
    EXPECT_EQ(s.ReadInteger("Form Position", "Left", -9), 50);
    EXPECT_EQ(s.ReadInteger("Form Size", "Height", -9), 400);
    EXPECT_EQ(s.ReadInteger("Form Size", "Width", -9), 500);
    EXPECT_EQ(s.ReadInteger("Show", "Window", -9), 0);
    EXPECT_EQ(s.ReadInteger("StartUp", "Tab", -9), 0);
    EXPECT_EQ(s.ReadInteger("StartUp", "Acrive Tab", -9), 2);
    EXPECT_EQ(s.ReadInteger("StartUp", "RadioGroup", -9), 2);
    EXPECT_EQ(s.ReadInteger("StartUp", "Unit1", -9), 2);
    EXPECT_EQ(s.ReadInteger("StartUp", "Unit2", -9), 5);
    const std::string text = ReadBytes(SettingsPath());
    // The order in the file is fixed: [Form Position], [Form Size] with Height before Width,
    // [Show], then [StartUp].
    EXPECT_LT(text.find("[Form Position]"), text.find("[Form Size]"));
    EXPECT_LT(text.find("Height="), text.find("Width="));
    EXPECT_LT(text.find("[Form Size]"), text.find("[Show]"));
    EXPECT_LT(text.find("[Show]"), text.find("[StartUp]"));

    // The next start restores all of it.
    Open();
    // The second Open replaces the window and reads the file the close just wrote.
    EXPECT_EQ(form->pos(), QPoint(50, 60));
    EXPECT_EQ(form->size(), QSize(500, 400));
    EXPECT_EQ(form->ui().unitChooser->selectedItem(2), 2);
    EXPECT_EQ(form->ui().sourceUnitCombo->currentIndex(), 2);
    EXPECT_EQ(form->ui().targetUnitCombo->currentIndex(), 5);
}

// With a start-up tab set, the close keeps Tab=4 and writes neither the last tab nor its quantity,
// even after Choose(1, 3).
TEST_F(Close, AStartUpTabKeepsTheLastTabUnwritten) {
    WriteSettings("[StartUp]\r\nTab=4\r\n");
    Open();
    Choose(1, 3);
    form->close();
    EXPECT_EQ(Settings().ReadInteger("StartUp", "Tab", -9), 4);
    EXPECT_EQ(Settings().ReadString("StartUp", "Acrive Tab", "absent"), "absent");
    EXPECT_EQ(Settings().ReadString("StartUp", "RadioGroup", "absent"), "absent");
}

TEST_F(Close, WritesTheHistoryAfterTheStoredLog) {
    // The log is stored in CP932. The close appends the session's lines after the old ones, each
    // with a leading space and CRLF.
    WriteBytes(LogPath(), Utf8ToCp932(" 古い行\r\n 二行目\r\n"));
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    Choose(0, 0);
    ConvertInput("1");
    ConvertInput("2");
    form->close();
    EXPECT_EQ(ReadBytes(LogPath()),
              Utf8ToCp932(" 古い行\r\n 二行目\r\n 長さ：  1  m  =>  1  m\r\n 長さ：  2  m  =>  2  m\r\n"));
}

TEST_F(Close, KeepsOnlyTheLastLinesOfALimitedHistory) {
    WriteBytes(LogPath(), "a\r\nb\r\nc\r\n");
    // Number=2 keeps only the last two lines, so a, b and c from the old log are dropped along
    // with nothing new.
    WriteSettings("[LOG]\r\nSelection=2\r\nNumber=2\r\n");
    Open();
    Choose(0, 0);
    ConvertInput("1");
    ConvertInput("2");
    form->close();
    EXPECT_EQ(ReadBytes(LogPath()), Utf8ToCp932(" 長さ：  1  m  =>  1  m\r\n 長さ：  2  m  =>  2  m\r\n"));
}

TEST_F(Close, HistoryOffLeavesTheLogAlone) {
    // Without settings the history is off, so no line is kept and the log stays byte for byte as
    // it was.
    WriteBytes(LogPath(), "kept\r\n");
    Open();
    Choose(0, 0);
    ConvertInput("1");
    EXPECT_TRUE(History().empty());
    form->close();
    EXPECT_EQ(ReadBytes(LogPath()), "kept\r\n");
}

// The settings cannot be written: the history is written all the same,
// and the box says which file failed and why.
TEST_F(Close, AFailedSettingsWriteIsShownAndTheLogStillWritten) {
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    Choose(0, 0);
    ConvertInput("1");
    // A directory where the settings' lock file goes: no write can succeed.
    std::filesystem::create_directory(SettingsPath() + ".lock");
    form->close();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.text,
              "設定を保存できませんでした: " + SettingsPath() + " に書き込めません（" + SystemReason(EISDIR) + "）.");
    EXPECT_EQ(ReadBytes(LogPath()), Utf8ToCp932(" 長さ：  1  m  =>  1  m\r\n"));
    EXPECT_FALSE(form->isVisible());  // the program ends all the same
}

// Another copy holds the log's lock: conversions neither freeze nor lose
// their lines. They go when the lock comes free; at the close a bounded wait,
// then a file beside the log that the next start takes in.
TEST_F(Close, NoHistoryLineIsLostBehindAHeldLock) {
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    // The window is built by hand here so that the history lock wait can be set to 200 ms instead
    // of the default.
    ui::WindowEnvironment environment{dir.path(), dir.File("tanikon")};
    environment.historyLockWait = std::chrono::milliseconds(200);
    form = std::make_unique<ui::MainWindow>(environment, dialogs);
    form->show();
    Choose(0, 0);
    const std::string line = " 長さ：  1  m  =>  1  m\r\n";
    {
        FileLock held(LogPath());
        const auto start = std::chrono::steady_clock::now();
        // Three conversions with 600 ms pauses while the lock is held must all finish within 4 s,
        // and the log must not be created meanwhile.
        for (int i = 0; i < 3; ++i) {
            ConvertInput("1");
            QTest::qWait(600);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
        EXPECT_FALSE(std::filesystem::exists(LogPath()));
    }
    QTest::qWait(1500);  // the next try after the lock came free
    // After the lock is freed, the three held lines arrive together in order.
    EXPECT_EQ(ReadBytes(LogPath()), Utf8ToCp932(line + line + line));

    ConvertInput("1");
    {
        FileLock held(LogPath());
        // The lock is held during the close, so after the bounded wait the fourth line goes to the
        // .unsaved file and the box names that file.
        form->close();
    }
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const std::string recovery = LogPath() + ".unsaved";
    EXPECT_NE(dialogs.boxes[0].box.text.find(ui::texts::HistoryKeptIn(recovery)), std::string::npos)
        << dialogs.boxes[0].box.text;
    EXPECT_EQ(ReadBytes(recovery), Utf8ToCp932(line));

    // The next start takes in the .unsaved file: it is removed, and its line becomes the fourth in
    // the log.
    Create();
    EXPECT_FALSE(std::filesystem::exists(recovery));
    EXPECT_EQ(ReadBytes(LogPath()), Utf8ToCp932(line + line + line + line));
}

TEST_F(Close, AnUnreadableLogIsNotReplaced) {
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    // The log path is a directory. The close must leave it as it is, report kIsDirectory and put
    // the line in the .unsaved file.
    std::filesystem::create_directory(LogPath());
    Open();
    Choose(0, 0);
    ConvertInput("1");
    form->close();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // The box says what the log is, and where the line waits instead.
    EXPECT_EQ(dialogs.boxes[0].box.text, "変換履歴を保存できませんでした: " + LogPath() + " に書き込めません（" +
                                             std::string(messages::kIsDirectory) + "）" +
                                             ui::texts::HistoryKeptIn(LogPath() + ".unsaved") + ".");
    EXPECT_TRUE(std::filesystem::is_directory(LogPath()));
    EXPECT_EQ(ReadBytes(LogPath() + ".unsaved"), Utf8ToCp932(" 長さ：  1  m  =>  1  m\r\n"));
}

}  // namespace startup
}  // namespace
}  // namespace tanikon::test
