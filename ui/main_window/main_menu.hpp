#pragma once
// The main window's menu bar: its menus and items, built in menu order.
// The window connects the items to its commands.
#include <string_view>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;

namespace tanikon::ui {

struct MainMenu {
    static MainMenu Build(QMenuBar* bar);

    // Whether any item has these keys as its shortcut.
    bool hasShortcut(const QKeySequence& keys) const;

    QMenu* fileMenu = nullptr;
    QAction* exitAction = nullptr;

    QMenu* viewMenu = nullptr;
    QAction* messagePanelAction = nullptr;
    QAction* historyAction = nullptr;
    QAction* viewSeparator = nullptr;
    QAction* optionsAction = nullptr;
    QAction* unitToolsSeparator = nullptr;
    QAction* unitSearchAction = nullptr;
    QAction* conversionTableAction = nullptr;
    QAction* userUnitsSeparator = nullptr;
    QAction* userUnitsAction = nullptr;
    QAction* reloadUserUnitsAction = nullptr;

    QMenu* helpMenu = nullptr;
    QAction* userGuideAction = nullptr;
    QAction* libraryGuideAction = nullptr;
    QAction* helpSeparator = nullptr;
    QAction* aboutAction = nullptr;
    QAction* libraryVersionAction = nullptr;
};

}  // namespace tanikon::ui
