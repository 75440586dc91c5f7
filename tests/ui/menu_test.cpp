// The main menu: its items, and the two commands that work so far.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <set>

#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace menu {  // built in one unit with its neighbours

using Menu = WindowTest;

// What holds of every command: a caption with an access key of its own in
// its menu, a designer name, and a shortcut no other command has; the
// design's own items keep their captions and shortcuts.
TEST_F(Menu, EveryCommandHasACaptionAnAccessKeyAndItsOwnShortcut) {
    // Create() is enough here, since the test only reads the menu bar's actions and never triggers
    // a command.
    Create();
    const QList<QAction*> bar = form->menuBar()->actions();
    // The bar must hold exactly three menus. The checks at the end pin their order and captions,
    // so a fourth menu or a reordering fails here first.
    ASSERT_EQ(bar.size(), 3);
    std::set<QString> shortcuts;
    std::set<QString> menuKeys;
    for (const QAction* menuAction : bar) {
        // mnemonic() takes the Alt key from the letter marked with & in the caption. insert()
        // returns false in .second on a repeat, so two top-level menus that share an access key
        // fail this check.
        EXPECT_TRUE(menuKeys.insert(QKeySequence::mnemonic(menuAction->text()).toString()).second)
            << menuAction->text().toStdString();
        // Access keys only have to differ inside one menu, so this set starts empty for each menu.
        // The shortcuts set is shared by the whole bar.
        std::set<QString> accessKeys;
        for (const QAction* a : menuAction->menu()->actions()) {
            // Separators carry no caption, so they would fail the mnemonic check; they are
            // skipped.
            if (a->isSeparator()) continue;
            SCOPED_TRACE(a->text().toStdString());
            EXPECT_FALSE(a->objectName().isEmpty());
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            EXPECT_FALSE(key.isEmpty());
            EXPECT_TRUE(accessKeys.insert(key.toString()).second);
            // Items without a shortcut are not counted, so any number of commands may have none.
            if (!a->shortcut().isEmpty()) {
                EXPECT_TRUE(shortcuts.insert(a->shortcut().toString()).second);
            }
            // The lookup by designer name must return this same QAction, because the other tests
            // trigger commands through that lookup.
            EXPECT_EQ(form->ui().mainMenu.item(a->objectName().toStdString()), a);
        }
    }
    // "" in the shortcut column means no shortcut: the toString() of an empty QKeySequence
    // compares equal to it.
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
    } design[] = {
        {"Exit1", "終了(&X)", "Ctrl+X"},      {"W1", "メッセージを表示(&W)", "Ctrl+W"},
        {"N8", "変換履歴を表示(&A)", "Ctrl+A"}, {"N3", "オプション(&O)", ""},
        {"Help1", "使い方(&U)", "F1"},         {"Formulondll1", "Formulon.dllに関して(&S)", ""},
        {"N5", "バージョン情報(&V)", ""},      {"FormulonB1", "Formulonのバージョン情報(&B)", ""},
    };
    for (const auto& item : design) {
        const QAction* a = form->ui().mainMenu.item(item.name);
        // ASSERT rather than EXPECT, so that a missing name stops the test before the null action
        // is dereferenced.
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text().toStdString(), item.caption);
        EXPECT_EQ(a->shortcut().toString().toStdString(), item.shortcut) << item.name;
    }
    EXPECT_EQ(bar[0]->text(), "ファイル(&F)");
    EXPECT_EQ(bar[1]->text(), "表示(&S)");
    EXPECT_EQ(bar[2]->text(), "ヘルプ(&H)");
}

TEST_F(Menu, ExitClosesLikeTheCloseBox) {
    Open();
    // Exit must go the same way as the close box: the window hides, and the size is saved. The -1
    // default tells a key that was never written apart from a stored width.
    form->ui().mainMenu.item("Exit1")->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Settings().ReadInteger("Form Size", "Width", -1), 480);
}

TEST_F(Menu, TheMessagePanelRemembersItsState) {
    Open();
    // Triggering W1 once switches the panel on. Closing stores that as Show/Window=1, and the
    // second Open reads it back and shows the panel.
    form->ui().mainMenu.item("W1")->trigger();
    form->close();
    EXPECT_EQ(Settings().ReadInteger("Show", "Window", -1), 1);
    Open();
    EXPECT_TRUE(form->messagePanelVisible());
}

TEST_F(Menu, ToggledItemsKeepTheirAccessKeys) {
    Open();
    QAction* panel = form->ui().mainMenu.item("W1");
    QAction* history = form->ui().mainMenu.item("N8");
    const QKeySequence altW(Qt::ALT | Qt::Key_W);
    const QKeySequence altA(Qt::ALT | Qt::Key_A);
    // Each round triggers both items once, so the first round switches them and the second
    // switches them back. After every trigger the caption's marked key must still be Alt+W or
    // Alt+A, and after the even count the captions are the design's again.
    for (int round = 0; round < 2; ++round) {
        panel->trigger();
        history->trigger();
        EXPECT_EQ(QKeySequence::mnemonic(panel->text()), altW) << panel->text().toStdString();
        EXPECT_EQ(QKeySequence::mnemonic(history->text()), altA) << history->text().toStdString();
    }
    EXPECT_EQ(panel->text().toStdString(), "メッセージを表示(&W)");
    EXPECT_EQ(history->text().toStdString(), "変換履歴を表示(&A)");
}

}  // namespace menu
}  // namespace
}  // namespace tanikon::test
