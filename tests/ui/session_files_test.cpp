// What the window does when its files or its formula library let it down:
// the log written whatever became of the settings, a library that could
// not be loaded explained, a start that hung in the library got past.
#include <sys/stat.h>

#include <QPlainTextEdit>

#include <filesystem>

#include "engine/formula_library/formula_library.hpp"
#include "engine/messages/messages.hpp"
#include "engine/render/render.hpp"
#include "engine/settings/file_io.hpp"
#include "engine/text/cp932.hpp"
#include "ui/common/texts.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace session_files {  // built in one unit with its neighbours

namespace fs = std::filesystem;

class SessionFiles : public WindowTest {
protected:
    std::string Marker() const { return LibraryLoadMarkerPath(dir.path(), SettingsBaseName()); }
    const std::string kLine = Utf8ToCp932(" 長さ：  1  m  =>  1  m\r\n");
};

// A user who froze the settings on purpose keeps the history, and is told
// which file could not be saved and why.
TEST_F(SessionFiles, AReadOnlySettingsFileStillLetsTheLogBeWritten) {
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    ::chmod(SettingsPath().c_str(), 0444);
    Open();
    Choose(0, 0);
    ConvertInput("1");
    form->close();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.text, "設定を保存できませんでした: " + SettingsPath() + " に書き込めません（" +
                                             SystemReason(EACCES) + "）.");
    EXPECT_EQ(ReadBytes(LogPath()), kLine);
    EXPECT_EQ(ReadBytes(SettingsPath()), "[LOG]\r\nSelection=1\r\n");
}

// A crash or a lost display after a conversion loses nothing: the line is
// in the log within a second, and the close does not write it again.
TEST_F(SessionFiles, AConversionsLineReachesTheLogWithinASecond) {
    WriteBytes(LogPath(), "old\r\n");
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    Choose(0, 0);
    ConvertInput("1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadBytes(LogPath()) == "old\r\n" + kLine; }, 1000));
    form->close();
    EXPECT_EQ(ReadBytes(LogPath()), "old\r\n" + kLine);
}

// The library named in the settings did not load: the start stays quiet,
// but a formula is answered with the reason instead of blaming the input.
TEST_F(SessionFiles, AFormulaWhileTheLibraryIsMissingSaysWhy) {
    const std::string missing = dir.File("libMissing.so");
    WriteLibrarySettings(missing);
    Open();
    EXPECT_TRUE(dialogs.boxes.empty());
    Choose(0, 0);
    ConvertInput("2*3");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.text, CannotLoadLibraryMessage(missing, messages::kLibraryMissing) +
                                             std::string(messages::kFormulaWithoutLibrary));
}

// A relative path with a directory part is the settings file's, and a
// settings file others can write chooses no library.
TEST_F(SessionFiles, WhereTheSettingsLibraryComesFrom) {
    fs::create_directories(dir.File("lib"));
    fs::copy_file(FormulonLibrary(), dir.File("lib/libFormulon.so"));
    WriteLibrarySettings("./lib/libFormulon.so");
    Create();
    EXPECT_NE(form->session().library, nullptr);

    ::chmod(SettingsPath().c_str(), 0666);
    Create();
    EXPECT_EQ(form->session().library, nullptr);
    EXPECT_EQ(form->session().libraryFailure,
              CannotLoadLibraryMessage("./lib/libFormulon.so", messages::kUntrustedSettings));
}

// A start that never got past the library (it hung, or killed the
// program) leaves its mark; the next start offers to go without it.
TEST_F(SessionFiles, AStartCutShortInTheLibraryOffersToStartWithoutIt) {
    struct Case {
        ui::BoxAnswer answer;
        bool loaded;
    };
    for (const Case c : {Case{ui::BoxAnswer::Ok, false}, Case{ui::BoxAnswer::Cancel, true}}) {
        SCOPED_TRACE(c.loaded);
        WriteLibrarySettings(FormulonLibrary());
        WriteBytes(Marker(), "");
        dialogs.boxes.clear();
        dialogs.answers = {c.answer};
        Create();
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].box.text, ui::texts::LibraryLoadCutShort(FormulonLibrary()));
        EXPECT_EQ(dialogs.boxes[0].box.buttons, BoxButtons::OkCancel);
        EXPECT_EQ(form->session().library != nullptr, c.loaded);
        // A start that got past the library clears the mark.
        EXPECT_EQ(fs::exists(Marker()), !c.loaded);
    }
    // Started with --no-library: no question, no library.
    dialogs.boxes.clear();
    form = std::make_unique<ui::MainWindow>(ui::WindowEnvironment{dir.path(), dir.File("tanikon"), true}, dialogs);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form->session().library, nullptr);
}

// No home and no user entry: the built-in settings, nothing written, and
// the message panel says so.
TEST_F(SessionFiles, WithoutAPlaceNothingIsWritten) {
    form = std::make_unique<ui::MainWindow>(ui::WindowEnvironment{"", dir.File("tanikon")}, dialogs);
    form->show();
    // After what the shipped formula library says of its loading.
    EXPECT_TRUE(form->ui().messagePanel->toPlainText().toStdString().ends_with(ui::texts::kNoFilePlace))
        << form->ui().messagePanel->toPlainText().toStdString();
    Choose(0, 0);
    ConvertInput("1");
    form->close();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A place the run cannot write is said at the start, not only when the
// close fails.
TEST_F(SessionFiles, AnUnwritablePlaceIsSaidAtTheStart) {
    const std::string nowhere = dir.File("gone");
    form = std::make_unique<ui::MainWindow>(ui::WindowEnvironment{nowhere, dir.File("tanikon")}, dialogs);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].box.text, ui::texts::FilePlaceReadOnly(nowhere, SystemReason(ENOENT)));
}

// A comma-decimal locale: the built-in constants still read, a number
// typed with either mark converts, and the log keeps ".".
TEST_F(SessionFiles, ACommaLocaleStartsCleanAndLogsAPoint) {
    SetDecimalSeparator(',');
    WriteSettings("[LOG]\r\nSelection=1\r\n");
    Open();
    EXPECT_TRUE(dialogs.boxes.empty());
    Choose(0, 0);
    ConvertInput("2,5");
    ConvertInput("2.5");
    form->close();
    SetDecimalSeparator('.');
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(ReadBytes(LogPath()), Utf8ToCp932(" 長さ：  2,5  m  =>  2.5  m\r\n 長さ：  2.5  m  =>  2.5  m\r\n"));
}

}  // namespace session_files
}  // namespace
}  // namespace tanikon::test
