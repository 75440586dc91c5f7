#include "ui/main_window/main_menu.hpp"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/common/menu_items.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/texts.hpp"

namespace tanikon::ui {

namespace {

QMenu* Menu(QMenuBar* bar, std::string_view caption) { return bar->addMenu(ToQString(caption)); }

}  // namespace

MainMenu MainMenu::Build(QMenuBar* bar) {
    MainMenu m;
    m.fileMenu = Menu(bar, texts::kFileMenu);
    m.exitAction = AddItem(m.fileMenu, texts::kExitItem, QKeySequence(Qt::CTRL | Qt::Key_X));

    m.viewMenu = Menu(bar, texts::kViewMenu);
    m.messagePanelAction = AddItem(m.viewMenu, texts::kShowMessagesItem, QKeySequence(Qt::CTRL | Qt::Key_W));
    m.historyAction = AddItem(m.viewMenu, texts::kShowHistoryItem, QKeySequence(Qt::CTRL | Qt::Key_A));
    m.viewSeparator = m.viewMenu->addSeparator();
    m.optionsAction = AddItem(m.viewMenu, texts::kOptionsItem);

    m.helpMenu = Menu(bar, texts::kHelpMenu);
    m.userGuideAction = AddItem(m.helpMenu, texts::kProgramHelpItem, QKeySequence(Qt::Key_F1));
    m.libraryGuideAction = AddItem(m.helpMenu, texts::kLibraryHelpItem);
    m.helpSeparator = m.helpMenu->addSeparator();
    m.aboutAction = AddItem(m.helpMenu, texts::kAboutItem);
    m.libraryVersionAction = AddItem(m.helpMenu, texts::kLibraryVersionItem);

    // Unit search and the conversion table, below the view menu's own items.
    m.unitToolsSeparator = m.viewMenu->addSeparator();
    m.unitSearchAction = AddItem(m.viewMenu, texts::kUnitSearchItem, QKeySequence(Qt::CTRL | Qt::Key_F));
    m.conversionTableAction =
        AddItem(m.viewMenu, texts::kConversionTableItem, QKeySequence(Qt::CTRL | Qt::Key_T));
    m.userUnitsSeparator = m.viewMenu->addSeparator();
    m.userUnitsAction = AddItem(m.viewMenu, texts::kUserUnitsItem);
    m.reloadUserUnitsAction = AddItem(m.viewMenu, texts::kReloadUserUnitsItem);
    m.userUnitsAction->setObjectName("userUnitsAction");
    m.reloadUserUnitsAction->setObjectName("reloadUserUnitsAction");
    m.unitSearchAction->setObjectName("unitSearchAction");
    m.conversionTableAction->setObjectName("conversionTableAction");
    return m;
}

bool MainMenu::hasShortcut(const QKeySequence& keys) const {
    for (const QMenu* menu : {fileMenu, viewMenu, helpMenu})
        for (const QAction* action : menu->actions())
            if (!action->shortcut().isEmpty() && action->shortcut() == keys) return true;
    return false;
}

}  // namespace tanikon::ui
