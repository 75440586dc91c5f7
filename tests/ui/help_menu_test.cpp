// The help menu: which items it shows, the help files it finds, and the
// version and about boxes.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMenu>
#include <QTimer>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/messages/messages.hpp"
#include "ui/common/dialogs.hpp"
#include "ui/common/help_files.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace help_menu {  // built in one unit with its neighbours

class HelpMenu : public WindowTest {
protected:
    // The user opens the help menu.
    void OpenHelpMenu() {
        // QMenu::popup emits aboutToShow, so whatever the window connects there runs before the
        // test reads the items. The position is irrelevant.
        form->ui().mainMenu.helpMenu->popup(QPoint());
        // Hiding the menu right away means no popup stays open to catch the key and mouse events
        // of later checks.
        form->ui().mainMenu.helpMenu->hide();
    }
    // Any content would do; "x" just makes the file non-empty.
    void Touch(std::string_view name) { WriteBytes(dir.File(name), "x"); }
};

// Builds on the window fixture with two helpers. OpenHelpMenu pops the help menu up and hides it
// again. Touch creates a one-byte file in the test directory, because the help lookups only ask
// whether a file exists.
TEST_F(HelpMenu, LibraryItemsOnlyWithALibraryFile) {
    const std::string path = dir.File("libFormulon.so");
    WriteLibrarySettings(path);
    Open();
    OpenHelpMenu();
    EXPECT_FALSE(form->ui().mainMenu.item("Formulondll1")->isVisible());
    EXPECT_FALSE(form->ui().mainMenu.item("FormulonB1")->isVisible());
    EXPECT_TRUE(form->ui().mainMenu.item("Help1")->isVisible());
    EXPECT_TRUE(form->ui().mainMenu.item("N5")->isVisible());

    // A file that is no library still counts: the items speak of the file.
    Touch("libFormulon.so");
    // The menu is opened again after each change, so the items are read as a user opening the menu
    // would see them.
    OpenHelpMenu();
    for (QAction* item : {form->ui().mainMenu.item("Formulondll1"), form->ui().mainMenu.item("FormulonB1")}) {
        EXPECT_TRUE(item->isVisible());
        EXPECT_TRUE(item->isEnabled());
    }
    // A directory of that name is no file.
    form->session().reloadFormulaLibrary(dir.path());
    OpenHelpMenu();
    EXPECT_FALSE(form->ui().mainMenu.item("Formulondll1")->isVisible());
}

// With neither help file present, the one error box names the guide path that was searched and
// nothing opens. The guide then opens once it exists, and the .chm wins once both exist. The box
// count staying at 1 shows that the later triggers raised no box.
TEST_F(HelpMenu, ProgramHelpIsTheChmElseOurGuide) {
    Open();
    form->ui().mainMenu.item("Help1")->trigger();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const MessageBoxSpec& box = dialogs.boxes[0].box;
    EXPECT_EQ(box.caption, messages::kErrorCaption);
    // The box says where the guide was looked for.
    EXPECT_TRUE(box.text.starts_with("\r\nヘルプファイル(tanikon.chm)が見つかりません\r\n\r\n")) << box.text;
    EXPECT_NE(box.text.find(dir.File("tanikon.html")), std::string::npos) << box.text;
    EXPECT_EQ(box.icon, BoxIcon::Error);
    EXPECT_EQ(box.buttons, BoxButtons::Ok);
    EXPECT_TRUE(dialogs.helpOpened.empty());

    Touch("tanikon.html");
    form->ui().mainMenu.item("Help1")->trigger();
    Touch("tanikon.chm");
    form->ui().mainMenu.item("Help1")->trigger();
    // Each opened entry pairs a path with a number, and the number is 0 for both plain help
    // openings.
    EXPECT_EQ(dialogs.helpOpened, (std::vector<std::pair<std::string, int>>{{dir.File("tanikon.html"), 0},
                                                                           {dir.File("tanikon.chm"), 0}}));
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(HelpMenu, F1OpensTheUserGuide) {
    Touch("tanikon.html");
    Open();
    // setFocus only takes effect in an active window, so the test waits for activation before
    // sending F1 to each widget.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (QWidget* focus : {static_cast<QWidget*>(form->ui().inputEdit), static_cast<QWidget*>(form->ui().sourceUnitCombo)}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
    }
    EXPECT_EQ(dialogs.helpOpened, (std::vector<std::pair<std::string, int>>{{dir.File("tanikon.html"), 0},
                                                                           {dir.File("tanikon.html"), 0}}));
}

// The files placed beside the library decide the outcome. With none, an error box appears. With
// only the .hlp, an information box asks for the HTML Help version. A .chm wins over both .hlp and
// .html. With .hlp plus .html, the guide opens.
TEST_F(HelpMenu, LibraryHelpHasThreeOutcomes) {
    struct Case {
        std::vector<const char*> files;
        // When this is null, the remaining fields describe the box that must appear instead.
        // Otherwise they are left empty.
        const char* opened;  // nullptr: a box instead
        const char* caption = nullptr;
        const char* text = nullptr;
        BoxIcon icon = BoxIcon::None;
    };
    const Case cases[] = {
        {{}, nullptr, "エラー", "\r\nヘルプファイル(formulon.chm)が見つかりません", BoxIcon::Error},
        {{"formulon.hlp"}, nullptr, "情報",
         "HTML HelpバージョンのFormulon（ver 0.0.0.8）をインストールしてください", BoxIcon::Information},
        {{"formulon.hlp", "formulon.chm"}, "formulon.chm", {}, {}, {}},
        {{"formulon.chm", "formulon.html"}, "formulon.chm", {}, {}, {}},
        // Our guide counts as the HTML version.
        {{"formulon.hlp", "formulon.html"}, "formulon.html", {}, {}, {}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh directory and a fresh window, so files and state from the
        // previous case cannot decide this one.
        TempDir libraryDir;
        for (const char* file : c.files) WriteBytes(libraryDir.File(file), "x");
        // The recorders are shared across iterations, so they are cleared here for the counts
        // below to cover one case only.
        dialogs.boxes.clear();
        dialogs.helpOpened.clear();
        // The library file itself is never written; only the help files next to it vary.
        WriteLibrarySettings(libraryDir.File("libFormulon.so"));
        Open();
        form->ui().mainMenu.item("Formulondll1")->trigger();
        if (c.opened) {
            EXPECT_TRUE(dialogs.boxes.empty());
            EXPECT_EQ(dialogs.helpOpened, (std::vector<std::pair<std::string, int>>{{libraryDir.File(c.opened), 0}}));
            continue;
        }
        EXPECT_TRUE(dialogs.helpOpened.empty());
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].box.caption, c.caption);
        // Only the start is compared, because an error text goes on to name the searched path,
        // which is checked just below.
        EXPECT_TRUE(dialogs.boxes[0].box.text.starts_with(c.text)) << dialogs.boxes[0].box.text;
        if (c.icon == BoxIcon::Error) {  // a missing file: where it was looked for
            EXPECT_NE(dialogs.boxes[0].box.text.find(libraryDir.File("formulon.chm")), std::string::npos);
        }
        EXPECT_EQ(dialogs.boxes[0].box.icon, c.icon);
        EXPECT_EQ(dialogs.boxes[0].box.buttons, BoxButtons::Ok);
    }
}

TEST_F(HelpMenu, LibraryVersionBox) {
    WriteLibrarySettings(FormulonLibrary());
    Open();
    form->ui().mainMenu.item("FormulonB1")->trigger();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const MessageBoxSpec& box = dialogs.boxes[0].box;
    EXPECT_EQ(box.caption, messages::kApplicationTitle);
    EXPECT_EQ(box.icon, BoxIcon::None);
    EXPECT_EQ(box.buttons, BoxButtons::Ok);
    // The box must quote whatever version the loaded library reports, so the expected number is
    // read from the library rather than written into the test.
    const std::string version = *form->session().library->Version();
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(box.text, "Formulon.dll Version " + version + "\r\n\r\n   　　　　作成　Tanikon 開発チーム");
}

TEST_F(HelpMenu, LibraryVersionBoxOfALibraryWithoutVersion) {
    WriteBytes(dir.File("tanikon.hlp"), "");  // the program's help file, for the help button
    WriteLibrarySettings(FixtureLibrary("formulon_no_version"));
    Open();
    form->ui().mainMenu.item("FormulonB1")->trigger();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const RecordedBox& shown = dialogs.boxes[0];
    EXPECT_EQ(shown.box.caption, messages::kErrorCaption);
    EXPECT_EQ(shown.box.text,
              "\r\nお使いのFormulon.dllは Version 0.0.0.5以下です\r\n\r\nVersion 0.0.0.5以下は、"
              "詳細なバージョン情報表示に対応してません");
    EXPECT_EQ(shown.box.icon, BoxIcon::Error);
    // The box gets a help button, and that button targets the program's own .hlp at topic 3.
    EXPECT_EQ(shown.box.buttons, BoxButtons::OkHelp);
    EXPECT_EQ(shown.help, (HelpTarget{dir.File("tanikon.hlp"), "vexo", 3}));
}

TEST_F(HelpMenu, NoLibraryVersionWithoutALoadedLibrary) {
    // The file is there but only numbers are accepted, so nothing is loaded.
    WriteLibrarySettings(FormulonLibrary(), "[DLL]\r\nValue Only=1\r\n");
    Open();
    OpenHelpMenu();
    // The item stays visible because the file exists. Yet with nothing loaded, triggering it shows
    // no box at all.
    EXPECT_TRUE(form->ui().mainMenu.item("FormulonB1")->isVisible());
    form->ui().mainMenu.item("FormulonB1")->trigger();
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(HelpMenu, AboutBoxWithItsOddLineBreaks) {
    Open();
    form->ui().mainMenu.item("N5")->trigger();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const MessageBoxSpec& box = dialogs.boxes[0].box;
    EXPECT_EQ(box.caption, messages::kApplicationTitle);
    EXPECT_EQ(box.icon, BoxIcon::None);
    EXPECT_EQ(box.buttons, BoxButtons::Ok);
    // The title ends in reversed "\n\r" pairs, and the rest of the text keeps the same order.
    const std::string title = "   各種単位変換ソフト　Tanikon 0.1.0.2\n\r\n\r";
    ASSERT_EQ(box.text.substr(0, title.size()), title);
    const std::string rest = box.text.substr(title.size());
    // The first "\n\r" after the title splits the text into the invitation and the line after it.
    const size_t lineBreak = rest.find("\n\r");
    ASSERT_NE(lineBreak, std::string::npos);
    EXPECT_GT(lineBreak, 0u);                                    // the invitation
    // The search starts after the two break characters, so any further \r or \n would mean a third
    // line.
    EXPECT_EQ(rest.find_first_of("\r\n", lineBreak + 2), std::string::npos);  // then one more line
    const std::string address = rest.substr(lineBreak + 2);
    EXPECT_EQ(address.front(), ' ');
    // The address line is indented by blanks, which are skipped before comparing.
    EXPECT_EQ(address.substr(address.find_first_not_of(' ')), "tanikon@example.org");
}

// The files the help buttons open for the help files of the program.
TEST(HelpFiles, HelpButtonsFindTheStandInOfTheCurrentHelpFile) {
    // Each case fills an empty directory and asks which file a help target resolves to. A .chm
    // comes before the guide, and a library's own .html before the shared formulon guide. A target
    // with no file, or with no matching file present, gives nullopt.
    TempDir dir;
    const HelpTarget program{dir.File("tanikon.hlp"), "vexo"};
    const HelpTarget library{dir.File("libFormulon.hlp"), "default"};
    struct Case {
        std::vector<const char*> files;
        HelpTarget help;
        const char* expected;  // nullptr: none
    };
    const Case cases[] = {
        {{"tanikon.hlp"}, program, "tanikon.hlp"},
        {{"tanikon.chm", "tanikon.html"}, program, "tanikon.chm"},
        {{"tanikon.html"}, program, "tanikon.html"},
        {{"tanikon.html"}, {dir.File("tanikon.hlp")}, "tanikon.html"},
        {{"libFormulon.html", "formulon.html"}, library, "libFormulon.html"},
        {{"formulon.chm", "formulon.html"}, library, "formulon.chm"},
        {{"formulon.html"}, library, "formulon.html"},
        // The library's guide is no stand-in for the program's help.
        {{"formulon.html"}, program, nullptr},
        {{"tanikon.html"}, {}, nullptr},
        {{}, program, nullptr},
    };
    for (const Case& c : cases) {
        // Several cases share a file and window, so the trace makes it clear which one failed.
        SCOPED_TRACE(c.help.file + " " + c.help.window);
        // The directory is emptied first, so files from earlier cases cannot satisfy this one.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(entry);
        for (const char* file : c.files) WriteBytes(dir.File(file), "x");
        const std::optional<std::string> found = ui::ResolveHelpFile(c.help);
        if (c.expected) {
            EXPECT_EQ(found, dir.File(c.expected));
        } else {
            EXPECT_EQ(found, std::nullopt);
        }
    }
}

// Runs a test from another working directory, and comes back.
class WorkingDirectory {
public:
    // The constructor saves the current directory and switches to the given path. The destructor
    // switches back, so later tests run where they started. std::filesystem::current_path throws
    // if either change fails.
    explicit WorkingDirectory(const std::string& path) : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~WorkingDirectory() { std::filesystem::current_path(before_); }

private:
    std::filesystem::path before_;
};

// Help files named without a directory (no formula library gives ".hlp")
// are never looked for where the program happened to start.
TEST(HelpFiles, RelativeNamesAreNotLookedForInTheWorkingDirectory) {
    // Every name a relative lookup could hit is created in the working directory. All five lookups
    // returning nothing shows that none of them searched there.
    TempDir dir;
    for (const char* decoy : {".hlp", ".chm", ".html", "formulon.hlp", "formulon.chm", "formulon.html", "tanikon.chm",
                              "tanikon.html"})
        WriteBytes(dir.File(decoy), "x");
    WorkingDirectory here(dir.path());
    const HelpTarget noLibrary{".hlp", "default", 2};
    EXPECT_EQ(ui::ResolveHelpFile(noLibrary), std::nullopt);
    EXPECT_EQ(ui::ResolveHelpFile({"formulon.hlp"}), std::nullopt);
    EXPECT_EQ(ui::FindProgramHelp("tanikon"), std::nullopt);
    // Library lookup reports its outcome as a kind, and Missing is the case where no help file was
    // found.
    EXPECT_EQ(ui::FindLibraryHelp("libFormulon.so").kind, ui::LibraryHelp::Missing);
    EXPECT_EQ(ui::FindHelpPage(noLibrary, "tanikon"), std::nullopt);
}

// A help button whose file is not there opens our guide at the same topic.
TEST(HelpFiles, OurGuideStandsInForAMissingHelpFile) {
    // The program path has no extension, and its guide is looked for beside it. For an .html
    // result, topic n becomes the fragment "topicn". For a .chm the fragment is empty. A library's
    // own guide next to its named file comes before the program's guide.
    TempDir dir;
    std::filesystem::create_directory(dir.File("lib"));
    const std::string program = dir.File("tanikon");
    const std::string mine = dir.File("lib/libMine.hlp");
    struct Case {
        std::vector<const char*> files;
        HelpTarget help;
        std::optional<ui::HelpPage> page;
    };
    const Case cases[] = {
        {{"tanikon.html"}, {".hlp", "default", 2}, ui::HelpPage{dir.File("tanikon.html"), "topic2"}},
        {{"tanikon.html"}, {mine, "default", 1}, ui::HelpPage{dir.File("tanikon.html"), "topic1"}},
        {{"tanikon.html"}, {"", "", 3}, ui::HelpPage{dir.File("tanikon.html"), "topic3"}},
        {{"tanikon.chm", "tanikon.html"}, {".hlp", "default", 2}, ui::HelpPage{dir.File("tanikon.chm"), ""}},
        // The named file, or its stand-in, comes first.
        {{"tanikon.html", "lib/formulon.html"}, {mine, "default", 2},
         ui::HelpPage{dir.File("lib/formulon.html"), "topic2"}},
        {{}, {".hlp", "default", 2}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.help.file + " " + std::to_string(c.help.topic));
        // Removing a file that is absent just returns false, so each case starts from the same
        // empty set.
        std::filesystem::remove(dir.File("tanikon.html"));
        std::filesystem::remove(dir.File("tanikon.chm"));
        std::filesystem::remove(dir.File("lib/formulon.html"));
        for (const char* file : c.files) WriteBytes(dir.File(file), "x");
        EXPECT_EQ(ui::FindHelpPage(c.help, program), c.page);
    }
}

// The input error without a formula library: its help button finds our
// guide at the topic about typing numbers.
TEST_F(HelpMenu, TheInputErrorsHelpIsOurGuide) {
    // The guide sits in the test directory, and a .hlp is planted in the working directory. The
    // empty Formulon path leaves no library. So the error box's help target must still resolve to
    // the guide at topic 2.
    Touch("tanikon.html");
    WorkingDirectory here(dir.path());
    Touch(".hlp");  // a decoy where the program started
    WriteSettings("[Formulon]\r\nPath=\r\n");
    Open();
    Choose(0, 0);
    ConvertInput("abc");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const RecordedBox& shown = dialogs.boxes[0];
    ASSERT_EQ(shown.box.buttons, BoxButtons::OkHelp);
    EXPECT_EQ(ui::FindHelpPage(shown.help, dir.File("tanikon")),
              (ui::HelpPage{dir.File("tanikon.html"), "topic2"}));
}

// With no help anywhere the help button says so, in a box with a caption.
TEST(Dialogs, NoHelpAnywhereIsSaidUnderACaption) {
    // App() makes sure an application object exists. OpenHelp blocks in the modal box, so a 10 ms
    // timer reads and closes whatever box is active.
    App();
    TempDir dir;
    WriteBytes(dir.File(".hlp"), "x");
    WorkingDirectory here(dir.path());
    // This preset title fails the caption check if no box ever appeared.
    QString caption = QStringLiteral("(no box)");
    QString text;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            caption = box->windowTitle();
            text = box->text();
            box->done(0);
        }
    });
    closer.start(10);
    ui::QtDialogs().OpenHelp(nullptr, {".hlp", "default", 2});
    EXPECT_EQ(caption.toStdString(), messages::kErrorCaption);
    // With the places looked in: beside the program.
    EXPECT_TRUE(text.startsWith(QStringLiteral("ヘルプファイルがありません\n"))) << text.toStdString();
    // The program's directory is among the places the text lists.
    EXPECT_TRUE(text.contains(QCoreApplication::applicationDirPath())) << text.toStdString();
}

TEST(HelpFiles, TopicsLeadIntoOurGuidesOnly) {
    // Only an .html guide gets a fragment, and topic 0 gives none either.
    EXPECT_EQ(ui::HelpTopicFragment("/x/formulon.html", 2), "topic2");
    EXPECT_EQ(ui::HelpTopicFragment("/x/formulon.html", 0), "");
    EXPECT_EQ(ui::HelpTopicFragment("/x/formulon.chm", 2), "");
}

// Each topic a help button can open exists in the guide that stands in.
TEST(HelpFiles, TheGuidesHaveTheTopicsTheBoxesName) {
    // Both guides are read from the source tree and searched as plain text. This only shows that
    // each id attribute appears somewhere in the file.
    const std::string library = ReadBytes(std::string(TANIKON_SOURCE_DIR) + "/docs/formulon.html");
    for (const char* topic : {"id=\"topic1\"", "id=\"topic2\"", "id=\"topic3\""})
        EXPECT_NE(library.find(topic), std::string::npos) << topic;
    // Our guide stands in for any of them.
    const std::string program = ReadBytes(std::string(TANIKON_SOURCE_DIR) + "/docs/tanikon.html");
    for (const char* topic : {"id=\"topic1\"", "id=\"topic2\"", "id=\"topic3\""})
        EXPECT_NE(program.find(topic), std::string::npos) << topic;
}

}  // namespace help_menu
}  // namespace
}  // namespace tanikon::test
