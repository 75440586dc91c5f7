#include "ui/main_window/main_menu.hpp"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <array>

#include "ui/common/designer_names.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/texts.hpp"
#include "ui/main_window/commands.hpp"
#include "ui/main_window/main_window.hpp"

namespace tanikon::ui {

namespace {

enum class Menu { File, View, Help };

struct MenuBarEntry {
    Menu menu;
    std::string_view caption;
    std::string_view designerName;
};

// The design's accelerators are part of the captions.
constexpr std::array<MenuBarEntry, 3> kMenuBar = {{
    {Menu::File, "ファイル(&F)", "File1"},
    {Menu::View, "表示(&S)", "N1"},
    {Menu::Help, "ヘルプ(&H)", "N2"},
}};

// The two items whose captions the window toggles take theirs from the
// window's texts.
struct Command {
    Menu menu;
    std::string_view caption;  // empty: a separator
    QKeyCombination keys;
    std::string_view designerName;
    void (*handler)(MainWindow&);
};

constexpr QKeyCombination kNoKeys = QKeyCombination::fromCombined(0);

// Every item of the menu bar, in menu order.
const Command kCommands[] = {
    {Menu::File, "終了(&X)", Qt::CTRL | Qt::Key_X, "Exit1", [](MainWindow& w) { w.close(); }},

    {Menu::View, texts::kShowMessages, Qt::CTRL | Qt::Key_W, "W1", [](MainWindow& w) { w.toggleMessagePanel(); }},
    {Menu::View, texts::kShowHistory, Qt::CTRL | Qt::Key_A, "N8", [](MainWindow& w) { w.toggleHistoryWindow(); }},
    {Menu::View, "", kNoKeys, "N4", nullptr},
    {Menu::View, "オプション(&O)", kNoKeys, "N3", [](MainWindow& w) { w.openOptions(); }},
    {Menu::View, "", kNoKeys, "", nullptr},
    {Menu::View, "単位を検索(&F)", Qt::CTRL | Qt::Key_F, "unitSearchAction", [](MainWindow& w) { w.openUnitSearch(); }},
    {Menu::View, "換算表(&T)", Qt::CTRL | Qt::Key_T, "conversionTableAction",
     [](MainWindow& w) { w.openConversionTable(); }},
    {Menu::View, "", kNoKeys, "", nullptr},
    {Menu::View, "ユーザー単位(&U)…", kNoKeys, "userUnitsAction", OpenUserUnits},
    {Menu::View, "ユーザー単位を再読み込み(&R)", kNoKeys, "reloadUserUnitsAction",
     [](MainWindow& w) { w.reloadUserUnits(); }},

    {Menu::Help, "使い方(&U)", QKeyCombination(Qt::Key_F1), "Help1", OpenUserGuide},
    {Menu::Help, "Formulon.dllに関して(&S)", kNoKeys, "Formulondll1", OpenLibraryGuide},
    {Menu::Help, "", kNoKeys, "N6", nullptr},
    {Menu::Help, "バージョン情報(&V)", kNoKeys, "N5", ShowAbout},
    {Menu::Help, "Formulonのバージョン情報(&B)", kNoKeys, "FormulonB1", ShowLibraryVersion},
};

}  // namespace

MainMenu MainMenu::Build(MainWindow& window) {
    MainMenu m;
    QMenuBar* bar = window.menuBar();
    SetDesignerName(bar, "MainMenu1");
    std::array<QMenu*, kMenuBar.size()> menus{};
    for (const MenuBarEntry& entry : kMenuBar) {
        QMenu* menu = bar->addMenu(ToQString(entry.caption));
        SetDesignerName(menu, entry.designerName);
        menus[static_cast<size_t>(entry.menu)] = menu;
    }
    m.fileMenu = menus[static_cast<size_t>(Menu::File)];
    m.viewMenu = menus[static_cast<size_t>(Menu::View)];
    m.helpMenu = menus[static_cast<size_t>(Menu::Help)];

    for (const Command& command : kCommands) {
        QMenu* menu = menus[static_cast<size_t>(command.menu)];
        QAction* action = command.caption.empty() ? menu->addSeparator() : menu->addAction(ToQString(command.caption));
        if (command.keys.toCombined() != 0) action->setShortcut(QKeySequence(command.keys));
        SetDesignerName(action, command.designerName);
        if (command.handler)
            QObject::connect(action, &QAction::triggered, &window, [&window, handler = command.handler] {
                window.guarded([&window, handler] { handler(window); });
            });
        m.items.emplace_back(command.designerName, action);
    }
    // The library's items show only when there is a library file to speak of.
    QObject::connect(m.helpMenu, &QMenu::aboutToShow, &window,
                     [&window] { window.guarded([&window] { UpdateHelpMenu(window); }); });
    return m;
}

QAction* MainMenu::item(std::string_view designerName) const {
    for (const auto& [name, action] : items)
        if (name == designerName) return action;
    return nullptr;
}

bool MainMenu::hasShortcut(const QKeySequence& keys) const {
    for (const auto& [name, action] : items)
        if (!action->shortcut().isEmpty() && action->shortcut() == keys) return true;
    return false;
}

}  // namespace tanikon::ui
