// The main menu: its items, and the two commands that work so far.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui_test_support.hpp"

namespace tanikon::test {
namespace {
namespace menu {  // built in one unit with its neighbours

using Menu = WindowTest;

TEST_F(Menu, ItemsCaptionsAndShortcuts) {
    Create();
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    const std::vector<std::pair<QMenu*, std::vector<Item>>> menus = {
        {form->ui().mainMenu.fileMenu, {{"Exit1", "終了(&X)", "Ctrl+X"}}},
        {form->ui().mainMenu.viewMenu,
         {{"W1", "メッセージを表示(&W)", "Ctrl+W"},
          {"N8", "変換履歴を表示(&A)", "Ctrl+A"},
          {"N4", "", ""},
          {"N3", "オプション(&O)", ""},
          {"", "", ""},
          {"unitSearchAction", "単位を検索(&F)", "Ctrl+F"},
          {"conversionTableAction", "換算表(&T)", "Ctrl+T"},
          {"", "", ""},
          {"userUnitsAction", "ユーザー単位(&U)…", ""},
          {"reloadUserUnitsAction", "ユーザー単位を再読み込み(&R)", ""}}},
        {form->ui().mainMenu.helpMenu,
         {{"Help1", "使い方(&U)", "F1"},
          {"Formulondll1", "Formulon.dllに関して(&S)", ""},
          {"N6", "", ""},
          {"N5", "バージョン情報(&V)", ""},
          {"FormulonB1", "Formulonのバージョン情報(&B)", ""}}},
    };
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), "ファイル(&F)");
    EXPECT_EQ(bar[1]->text(), "表示(&S)");
    EXPECT_EQ(bar[2]->text(), "ヘルプ(&H)");
    for (const auto& [menu, items] : menus) {
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) {
            const QAction* a = actions[static_cast<qsizetype>(i)];
            EXPECT_EQ(a->objectName().toStdString(), items[i].name);
            EXPECT_EQ(a->isSeparator(), *items[i].caption == '\0') << items[i].name;
            EXPECT_EQ(a->text().toStdString(), items[i].caption);
            EXPECT_EQ(a->shortcut().toString().toStdString(), items[i].shortcut) << items[i].name;
        }
    }
}

TEST_F(Menu, ExitClosesLikeTheCloseBox) {
    Open();
    form->ui().mainMenu.item("Exit1")->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Settings().ReadInteger("Form Size", "Width", -1), 480);
}

TEST_F(Menu, TheMessagePanelRemembersItsState) {
    Open();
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
