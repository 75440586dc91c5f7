#pragma once
// The main window's menu bar, built from one table of commands: each entry
// holds its menu, caption, shortcut, designer name and handler.
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QKeySequence;
class QMenu;

namespace tanikon::ui {

class MainWindow;
struct Session;

struct MainMenu {
    // Builds the menus into the window's menu bar, each item connected to
    // its handler under the window's error handler.
    static MainMenu Build(MainWindow& window, const Session& session);

    // An item by its designer name; null when there is none.
    QAction* item(std::string_view designerName) const;
    // Whether any item has these keys as its shortcut.
    bool hasShortcut(const QKeySequence& keys) const;

    QMenu* fileMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* helpMenu = nullptr;
    std::vector<std::pair<std::string_view, QAction*>> items;  // in menu order, separators included
};

}  // namespace tanikon::ui
