#pragma once
// Menu items carry their designer names, so tests and readers find them.
#include <string_view>

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "ui/qt_text.hpp"

namespace tanikon::ui {

inline QAction* AddItem(QMenu* menu, std::string_view caption, const char* name, QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(ToQString(caption));
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

inline QAction* AddSeparator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(QLatin1String(name));
    return action;
}

}  // namespace tanikon::ui
