#pragma once
// Adding menu items; each window names its own.
#include <string_view>

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "ui/common/qt_text.hpp"

namespace tanikon::ui {

inline QAction* AddItem(QMenu* menu, std::string_view caption, QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(ToQString(caption));
    action->setShortcut(shortcut);
    return action;
}

}  // namespace tanikon::ui
