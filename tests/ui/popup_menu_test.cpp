// The edit menu of the input and result boxes: items, the target box, the editing commands
// and their shortcuts, the constants submenu and the evaluation of a selection.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <dlfcn.h>

#include <cstdint>

#include "engine/messages/messages.hpp"
#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace popup_menu {  // built in one unit with its neighbours

// PopupMenu drives the window's edit menu through events as a user would, then reads its actions
// back by object name or caption. Each test calls Create or Open before it touches form.
class PopupMenu : public WindowTest {
protected:
    // The user right-clicks the box; the menu opens and stays open.
    void RightClick(QLineEdit* box) {
        const QPoint at(4, 4);
        // A mouse context-menu event at a point inside the box. Its global position comes from the
        // same point, so the menu is placed over the box.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        // The boxes use CustomContextMenu, so the event must reach the window's own handler. A
        // visible menu shows it was opened for this box.
        EXPECT_TRUE(form->editMenu()->isVisible());
    }
    // Opening sets the box as target and refreshes the item states. Hiding the menu then lets the
    // test trigger actions directly with no popup left showing.
    void OpenPopup(QLineEdit* box) {
        RightClick(box);
        form->editMenu()->hide();
    }

    // Keeps only visible actions, in menu order. Items hidden without a library drop out; named
    // separators such as N11 stay.
    std::vector<std::string> VisibleItems() const {
        std::vector<std::string> names;
        for (const QAction* a : form->editMenu()->actions())
            if (a->isVisible()) names.push_back(a->objectName().toStdString());
        return names;
    }
    // Each entry of the constants submenu as the user reads it.
    std::vector<std::string> Constants() const {
        std::vector<std::string> captions;
        for (const QAction* a : form->editMenu()->constantsMenu()->actions())
            captions.push_back(a->text().replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString());
        return captions;
    }
    QAction* Constant(int index) const { return form->editMenu()->constantsMenu()->actions().at(index); }

    void Activate() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    static void SetClipboard(const char* text) { QGuiApplication::clipboard()->setText(QString::fromUtf8(text)); }
    static std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

    // The seven items still visible with no library. N9, I1 and S1 are the ones hidden.
    const std::vector<std::string> kEditingItems{"Undo1", "N11", "Cut1", "Copy1", "Paste1", "Del1", "SelectAll1"};
};

TEST_F(PopupMenu, ItemsCaptionsAndShortcutsOnBothBoxes) {
    Create();
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // One row per action, in menu order. An empty caption marks a separator, which has no shortcut
    // either.
    const Item items[] = {
        {"Undo1", "元に戻す(&U)", "Ctrl+Z"}, {"N11", "", ""},
        {"Cut1", "切り取り(&T)", "Ctrl+X"},  {"Copy1", "コピー(&C)", "Ctrl+C"},
        {"Paste1", "貼り付け(&P)", "Ctrl+V"}, {"Del1", "削除(&D)", ""},
        {"SelectAll1", "全て選択(&A)", ""},   {"N9", "", ""},                       {"I1", "定数入力(&I)", ""},
        {"S1", "選択した数式を計算(&S)", ""},
    };
    const QList<QAction*> actions = form->editMenu()->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(items)));
    for (size_t i = 0; i < std::size(items); ++i) {
        const QAction* a = actions[static_cast<qsizetype>(i)];
        EXPECT_EQ(a->objectName().toStdString(), items[i].name);
        EXPECT_EQ(a->isSeparator(), *items[i].caption == '\0') << items[i].name;
        EXPECT_EQ(a->text().toStdString(), items[i].caption);
        // QKeySequence::toString defaults to portable text, so "Ctrl+Z" compares the same on every
        // platform.
        EXPECT_EQ(a->shortcut().toString().toStdString(), items[i].shortcut) << items[i].name;
    }
    // Index 8 is I1, which must open the constants submenu.
    EXPECT_EQ(actions[8]->menu(), form->editMenu()->constantsMenu());
    // With CustomContextMenu, Qt emits customContextMenuRequested instead of showing QLineEdit's
    // built-in menu.
    for (QLineEdit* box : {form->inputEdit(), form->resultEdit()})
        EXPECT_EQ(box->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(PopupMenu, WithoutALibraryOnlyTheEditingItems) {
    // Numbers only, and a library path that loads nothing: both mean no library.
    for (const std::string& settings :
         {"[DLL]\r\nValue Only=1\r\n[Formulon]\r\nPath=" + FormulonLibrary() + "\r\n",
          "[Formulon]\r\nPath=" + dir.File("missing.so") + "\r\n"}) {
        WriteSettings(settings);
        Open();
        RightClick(form->inputEdit());
        EXPECT_EQ(VisibleItems(), kEditingItems);
        form->editMenu()->hide();
        // The submenu stays empty because it is filled at an opening only when a library is
        // present.
        EXPECT_TRUE(form->editMenu()->constantsMenu()->actions().isEmpty());
    }
}

TEST_F(PopupMenu, CutCopyAndDeleteFollowTheTargetsSelection) {
    Open();
    form->resultEdit()->setText("0.001");
    form->inputEdit()->setText("12");
    form->inputEdit()->selectAll();

    // Only the result box's own selection decides the three selection items for this opening.
    form->resultEdit()->selectAll();
    OpenPopup(form->resultEdit());
    for (QAction* a :
         {form->editMenu()->undoAction(), form->editMenu()->cutAction(), form->editMenu()->copyAction(), form->editMenu()->pasteAction(), form->editMenu()->deleteAction()})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

    form->resultEdit()->deselect();
    OpenPopup(form->resultEdit());  // the input box's selection does not count
    for (QAction* a : {form->editMenu()->cutAction(), form->editMenu()->copyAction(), form->editMenu()->deleteAction()})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // Undo and paste stay enabled with no selection; only cut, copy and delete follow it.
    EXPECT_TRUE(form->editMenu()->undoAction()->isEnabled());
    EXPECT_TRUE(form->editMenu()->pasteAction()->isEnabled());
}

TEST_F(PopupMenu, SelectAllSelectsTheTargetsWholeText) {
    Open();
    form->inputEdit()->setText("12.5");
    form->resultEdit()->setText("");
    OpenPopup(form->resultEdit());
    EXPECT_FALSE(form->editMenu()->selectAllAction()->isEnabled());  // nothing to select
    OpenPopup(form->inputEdit());
    // The input box has text, so Select All is enabled. Triggering it selects all of "12.5".
    ASSERT_TRUE(form->editMenu()->selectAllAction()->isEnabled());
    form->editMenu()->selectAllAction()->trigger();
    EXPECT_EQ(form->inputEdit()->selectedText().toStdString(), "12.5");
}

TEST_F(PopupMenu, CommandsActOnTheBoxLastOpenedOnOrEntered) {
    Open();
    form->inputEdit()->setText("333");
    form->resultEdit()->setText("444");
    form->inputEdit()->selectAll();
    form->resultEdit()->selectAll();
    OpenPopup(form->resultEdit());
    // Opening the menu on a box makes that box the target.
    EXPECT_EQ(form->editMenu()->target(), form->resultEdit());
    form->editMenu()->deleteAction()->trigger();
    EXPECT_EQ(Text(form->resultEdit()), "");
    EXPECT_EQ(Text(form->inputEdit()), "333");

    // Focus-in events reach a widget only in the active window, so setFocus below needs activation
    // to change the target.
    Activate();
    form->inputEdit()->setFocus();  // entering makes it the target
    EXPECT_EQ(form->editMenu()->target(), form->inputEdit());
    form->inputEdit()->selectAll();
    form->editMenu()->deleteAction()->trigger();
    EXPECT_EQ(Text(form->inputEdit()), "");
}

TEST_F(PopupMenu, EditingCommandsAreNotFilteredByTheKeyFilters) {
    // Numbers only: typing "a" into the input box or anything into the
    // result box is refused.
    WriteSettings("[DLL]\r\nValue Only=1\r\n");
    Open();
    for (QLineEdit* box : {form->inputEdit(), form->resultEdit()}) {
        box->setText("12345");
        // setSelection(1, 3) selects "234" in "12345". Cutting leaves "15" and puts "234" on the
        // clipboard.
        box->setSelection(1, 3);
        OpenPopup(box);
        form->editMenu()->cutAction()->trigger();
        EXPECT_EQ(Text(box), "15");
        EXPECT_EQ(Clipboard(), "234");
        // Undo through the menu restores the whole text.
        form->editMenu()->undoAction()->trigger();
        EXPECT_EQ(Text(box), "12345");

        SetClipboard("abc");
        // Selecting "12" and pasting "abc" gives "abc345". The letters get in even though typing
        // them is refused.
        box->setSelection(0, 2);
        OpenPopup(box);
        form->editMenu()->pasteAction()->trigger();
        EXPECT_EQ(Text(box), "abc345");

        // Selects the "3" of "abc345". Copy puts it on the clipboard and delete removes it, giving
        // "abc45".
        box->setSelection(3, 1);
        OpenPopup(box);
        form->editMenu()->copyAction()->trigger();
        EXPECT_EQ(Clipboard(), "3");
        form->editMenu()->deleteAction()->trigger();
        EXPECT_EQ(Text(box), "abc45");
        box->deselect();
        // Delete is still enabled because item states were set when the menu last opened with a
        // selection.
        ASSERT_TRUE(form->editMenu()->deleteAction()->isEnabled());
        form->editMenu()->deleteAction()->trigger();  // nothing selected: nothing deleted
        EXPECT_EQ(Text(box), "abc45");
    }
}

TEST_F(PopupMenu, TheBoxesShortcutsWinOverTheMainMenus) {
    Open();
    Activate();
    // The menu last opened with nothing selected: Ctrl+X cuts all the same.
    OpenPopup(form->inputEdit());
    // The text is set after the menu opened on an empty box. Ctrl+X still cuts, so the shortcut
    // follows the box, not the menu's item states.
    form->inputEdit()->setFocus();
    form->inputEdit()->setText("1234");
    form->inputEdit()->setSelection(0, 2);
    QTest::keyClick(form->inputEdit(), Qt::Key_X, Qt::ControlModifier);
    // The window stays open, so the main menu's Ctrl+X, which ends the program, did not fire.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Text(form->inputEdit()), "34");
    EXPECT_EQ(Clipboard(), "12");
    QTest::keyClick(form->inputEdit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(form->inputEdit()), "1234");

    // The popup has no Ctrl+A: the main menu's history item keeps it.
    QSignalSpy history(form->mainMenu().historyAction, &QAction::triggered);
    form->inputEdit()->setSelection(0, 1);
    QTest::keyClick(form->inputEdit(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(history.count(), 1);
    // The selection is still just "1", so the box did not select all.
    EXPECT_EQ(form->inputEdit()->selectedText().toStdString(), "1");

    // On a radio group Ctrl+X ends the program.
    QAbstractButton* radio = form->unitChooser().quantityButtons(0)->button(0);
    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    // The saved width shows the close went through the path that stores the form size.
    EXPECT_EQ(Settings().ReadInteger("Form Size", "Width", -1), 480);  // closed the regular way
}

TEST_F(PopupMenu, ConstantsAreListedOnceAndKeptAcrossReloads) {
    WriteLibrarySettings(FixtureLibrary("formulon_three_constants"));
    Open();
    EXPECT_TRUE(form->editMenu()->constantsMenu()->actions().isEmpty());  // built at the first opening
    RightClick(form->inputEdit());
    // With a library, the separator N9, the constants item I1 and the evaluate item S1 appear
    // after the editing items.
    EXPECT_EQ(VisibleItems(), (std::vector<std::string>{"Undo1", "N11", "Cut1", "Copy1", "Paste1", "Del1",
                                                        "SelectAll1", "N9", "I1", "S1"}));
    form->editMenu()->hide();
    const std::vector<std::string> three{"A", "B&C", "定数"};
    EXPECT_EQ(Constants(), three);
    // Each entry's data is its index in the library's list: 2 for the third.
    EXPECT_EQ(Constant(2)->data().toInt(), 2);

    form->reloadFormulaLibrary(FormulonLibrary());  // twenty constants of its own
    ASSERT_NE(form->session().library.get(), nullptr);
    OpenPopup(form->inputEdit());
    // Still the first library's three, because the submenu is built once and not rebuilt on
    // reload.
    EXPECT_EQ(Constants(), three);

    form->reloadFormulaLibrary(dir.File("missing.so"));  // none: hidden, not removed
    OpenPopup(form->inputEdit());
    EXPECT_EQ(VisibleItems(), kEditingItems);
    EXPECT_EQ(Constants(), three);
}

TEST_F(PopupMenu, ALibraryThatCannotListItsConstants) {
    // One counts but cannot name; the other can do neither.
    for (const char* fixture : {"formulon_no_names", "formulon_no_eval"}) {
        WriteLibrarySettings(FixtureLibrary(fixture));
        Open();
        OpenPopup(form->inputEdit());
        // A single disabled entry with the version message replaces the list.
        ASSERT_EQ(form->editMenu()->constantsMenu()->actions().size(), 1) << fixture;
        EXPECT_EQ(Constant(0)->text().toStdString(), "Formulonが対応していないバージョンです");
        EXPECT_FALSE(Constant(0)->isEnabled());
        OpenPopup(form->inputEdit());
        // A second opening adds nothing.
        EXPECT_EQ(form->editMenu()->constantsMenu()->actions().size(), 1) << "built once";
    }
}

// A library may claim more constants than anyone reads in a menu: the
// list stops at the cap and says so, and no name past it is asked for.
TEST_F(PopupMenu, ALongListOfConstantsIsCut) {
    const std::string library = FixtureLibrary("formulon_many_constants");
    // The window loads the same library; this handle sets its count.
    void* handle = dlopen(library.c_str(), RTLD_NOW);
    ASSERT_NE(handle, nullptr) << dlerror();
    // Fixture hooks: one sets the count the library reports, the other reports how many names were
    // requested.
    const auto setCount = reinterpret_cast<void (*)(int32_t)>(dlsym(handle, "SetConstNum"));
    const auto namesAsked = reinterpret_cast<int32_t (*)()>(dlsym(handle, "NamesAsked"));
    ASSERT_TRUE(setCount && namesAsked);

    constexpr int kMost = ui::kMostLibraryConstantsShown;
    struct Case {
        int32_t claimed;
        int listed;
        bool cut;
    };
    // kMost+1 and above list kMost entries plus one disabled marker. INT32_MAX checks the count at
    // the top of the range. -1 lists nothing and adds no marker.
    for (const Case& c : {Case{3, 3, false}, Case{kMost, kMost, false}, Case{kMost + 1, kMost, true},
                          Case{20'000'000, kMost, true}, Case{INT32_MAX, kMost, true}, Case{-1, 0, false}}) {
        SCOPED_TRACE(c.claimed);
        setCount(c.claimed);
        WriteLibrarySettings(library);
        Open();
        OpenPopup(form->inputEdit());
        // The names asked must match the entries listed, so no name past the cap is requested.
        EXPECT_EQ(namesAsked(), c.listed);
        const QList<QAction*> entries = form->editMenu()->constantsMenu()->actions();
        ASSERT_EQ(entries.size(), c.listed + (c.cut ? 1 : 0));
        if (c.listed > 0) {
            // Entries are named c0, c1 and so on. With three claimed, the last listed is c2 and
            // must be enabled.
            EXPECT_EQ(entries.at(c.listed - 1)->text(), QStringLiteral("c%1").arg(c.listed - 1));
            EXPECT_TRUE(entries.at(c.listed - 1)->isEnabled());
        }
        if (c.cut) {
            // The cut marker comes last and cannot be chosen.
            EXPECT_EQ(entries.back()->text().toStdString(), "…（以下省略）");
            EXPECT_FALSE(entries.back()->isEnabled());
        }
        // Destroying the form makes the next case open a fresh window with a fresh submenu.
        form.reset();
    }
    // Releases this test's handle after the last window is gone.
    dlclose(handle);
}

TEST_F(PopupMenu, AConstantReplacesTheSelectionOrGoesToTheCaret) {
    WriteLibrarySettings(FixtureLibrary("formulon_three_constants"));
    Open();
    form->inputEdit()->setText("2*x");
    // Selects the "x" of "2*x". Constant 1 replaces it in parentheses, giving "2*(2)".
    form->inputEdit()->setSelection(2, 1);
    OpenPopup(form->inputEdit());
    Constant(1)->trigger();
    EXPECT_EQ(Text(form->inputEdit()), "2*(2)");

    form->resultEdit()->setText("7");
    // Caret at 0 with nothing selected, so constant 2 is inserted as "(3)" before "7".
    form->resultEdit()->setCursorPosition(0);
    OpenPopup(form->resultEdit());  // the result box takes constants too, unfiltered
    Constant(2)->trigger();
    EXPECT_EQ(Text(form->resultEdit()), "(3)7");

    // A later library with fewer constants: the stale entry changes nothing.
    form->reloadFormulaLibrary(FixtureLibrary("formulon_no_version"));
    form->resultEdit()->selectAll();
    Constant(2)->trigger();
    EXPECT_EQ(Text(form->resultEdit()), "(3)7");
    // No library at all: nothing either.
    form->reloadFormulaLibrary("");
    Constant(0)->trigger();
    EXPECT_EQ(Text(form->resultEdit()), "(3)7");
    // Neither the stale entry nor the missing library raises an error box.
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(PopupMenu, EvaluateSelectionReplacesItByItsValue) {
    struct Case {
        std::string settings;
        const char* text;
        int start, length;
        const char* expected;
    };
    // Only the selected "1+2" at offsets 2 to 4 is replaced, leaving "x " and " y". In the last
    // two cases no library is loaded, so the selection must read as a plain number: "1.50" becomes
    // "1.5" and " 1e3 " becomes "1000".
    const Case cases[] = {
        {"[Formulon]\r\nPath=" + FixtureLibrary("formulon_three_constants") + "\r\n", "x 1+2 y", 2, 3, "x 3 y"},
        {"[Formulon]\r\nPath=" + FormulonLibrary() + "\r\n", "2*(3+4)", 0, 7, "14"},
        {"[DLL]\r\nValue Only=1\r\n", "1.50", 0, 4, "1.5"},
        {"", " 1e3 ", 0, 5, "1000"},
    };
    for (const Case& c : cases) {
        WriteSettings(c.settings);
        Open();
        form->inputEdit()->setText(c.text);
        form->inputEdit()->setSelection(c.start, c.length);
        OpenPopup(form->inputEdit());
        form->editMenu()->evaluateSelectionAction()->trigger();
        EXPECT_EQ(Text(form->inputEdit()), c.expected) << c.text;
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(PopupMenu, EvaluateSelectionErrorsLeaveTheBoxAlone) {
    struct Case {
        std::string library;
        const char* text;
        int start, length;
        const char* message;
    };
    // The first case selects nothing, so the empty text is what the message reports.
    const Case cases[] = {
        {"", "12", 0, 0, "'' は浮動小数点数ではありません."},
        {"", "1+2", 0, 3, "'1+2' は浮動小数点数ではありません."},
        {FormulonLibrary(), "1/0", 0, 3, "0 による浮動小数点数除算."},
        // A library that answers NaN has given no number to put there.
        {FixtureLibrary("formulon_eval_only"), "abc", 0, 3, "数値または数式に誤りがあります."},
    };
    for (const Case& c : cases) {
        // Cleared per case so that each case must raise exactly one box.
        dialogs.boxes.clear();
        WriteLibrarySettings(c.library);
        Open();
        form->resultEdit()->setText(c.text);
        form->resultEdit()->setSelection(c.start, c.length);
        OpenPopup(form->resultEdit());
        form->editMenu()->evaluateSelectionAction()->trigger();
        // On any error the result box text is left as it was.
        EXPECT_EQ(Text(form->resultEdit()), c.text);
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.text;
        EXPECT_EQ(dialogs.boxes[0].box.caption, messages::kApplicationTitle);
        EXPECT_EQ(dialogs.boxes[0].box.icon, BoxIcon::Error);
        EXPECT_EQ(dialogs.boxes[0].box.text, c.message);
    }
}

TEST_F(PopupMenu, AReloadSaysSoInTheMessagePanel) {
    // An empty path starts the window with no library.
    WriteSettings("[Formulon]\r\nPath=\r\n");
    Open();
    form->reloadFormulaLibrary(dir.File("missing.so"));
    EXPECT_EQ(form->session().libraryPath, dir.File("missing.so"));
    // A failed reload records the path but writes nothing to the panel.
    EXPECT_TRUE(form->messagePanel()->toPlainText().isEmpty());
    form->reloadFormulaLibrary(FormulonLibrary());
    // A successful reload reports in the panel.
    EXPECT_EQ(form->messagePanel()->toPlainText().toStdString(), "Formulon.dllの読み込みに成功しました");
}

}  // namespace popup_menu
}  // namespace
}  // namespace tanikon::test
