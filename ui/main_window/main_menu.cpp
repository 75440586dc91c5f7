/*
 * Builds the menu bar from two tables. kMenuBar makes the three menus. kCommands then adds each
 * item, in order, to its menu as an action or a separator, with an optional shortcut and a
 * designer name. Each handler runs under the window's general error handler. Every created item is
 * recorded in items, so it can later be found by designer name and checked for shortcut clashes.
 * The help menu's items are refreshed each time it is about to open.
 */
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

// The enum values double as indexes into the menus array, so they must stay 0, 1 and 2, matching
// kMenuBar's three entries.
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
// What a command works with: the window for its own state, the session
// and the window as the owner of boxes for the others.
struct CommandTarget {
    MainWindow& window;
    const Session& session;
};

struct Command {
    Menu menu;
    std::string_view caption;  // empty: a separator
    QKeyCombination keys;
    std::string_view designerName;
    void (*handler)(const CommandTarget&);
};

// A command of the session, its boxes owned by the window.
template <void (*command)(const Session&, QWidget*)>
void WithSession(const CommandTarget& t) {
    // The window is passed as the owner of any box the command shows.
    command(t.session, &t.window);
}

// A combined value of 0 means no shortcut. Build checks for exactly this value before setting one.
constexpr QKeyCombination kNoKeys = QKeyCombination::fromCombined(0);

// Every item of the menu bar, in menu order.
const Command kCommands[] = {
    {Menu::File, "終了(&X)", Qt::CTRL | Qt::Key_X, "Exit1", [](const CommandTarget& t) { t.window.close(); }},

    {Menu::View, texts::kShowMessages, Qt::CTRL | Qt::Key_W, "W1",
     [](const CommandTarget& t) { t.window.toggleMessagePanel(); }},
    {Menu::View, texts::kShowHistory, Qt::CTRL | Qt::Key_A, "N8",
     [](const CommandTarget& t) { t.window.toggleHistoryWindow(); }},
    {Menu::View, "", kNoKeys, "N4", nullptr},
    {Menu::View, "オプション(&O)", kNoKeys, "N3", [](const CommandTarget& t) { t.window.openOptions(); }},
    {Menu::View, "", kNoKeys, "", nullptr},
    {Menu::View, "単位を検索(&F)", Qt::CTRL | Qt::Key_F, "unitSearchAction",
     [](const CommandTarget& t) { t.window.openUnitSearch(); }},
    {Menu::View, "換算表(&T)", Qt::CTRL | Qt::Key_T, "conversionTableAction",
     [](const CommandTarget& t) { t.window.openConversionTable(); }},
    {Menu::View, "", kNoKeys, "", nullptr},
    {Menu::View, "ユーザー単位(&U)…", kNoKeys, "userUnitsAction", WithSession<OpenUserUnits>},
    {Menu::View, "ユーザー単位を再読み込み(&R)", kNoKeys, "reloadUserUnitsAction",
     [](const CommandTarget& t) { t.window.reloadUserUnits(); }},

    {Menu::Help, "使い方(&U)", QKeyCombination(Qt::Key_F1), "Help1", WithSession<OpenUserGuide>},
    {Menu::Help, "Formulon.dllに関して(&S)", kNoKeys, "Formulondll1", WithSession<OpenLibraryGuide>},
    {Menu::Help, "", kNoKeys, "N6", nullptr},
    {Menu::Help, "バージョン情報(&V)", kNoKeys, "N5", WithSession<ShowAbout>},
    {Menu::Help, "Formulonのバージョン情報(&B)", kNoKeys, "FormulonB1", WithSession<ShowLibraryVersion>},
};

}  // namespace

MainMenu MainMenu::Build(MainWindow& window, const Session& session) {
    MainMenu m;
    QMenuBar* bar = window.menuBar();
    SetDesignerName(bar, "MainMenu1");
    // Indexed by each entry's own menu value rather than its position, so kMenuBar's order does
    // not decide which pointer goes where.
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
        // Separators also get their designer name and an entry in items. Two separators share an
        // empty name, so item("") finds only the first.
        QAction* action = command.caption.empty() ? menu->addSeparator() : menu->addAction(ToQString(command.caption));
        if (command.keys.toCombined() != 0) action->setShortcut(QKeySequence(command.keys));
        SetDesignerName(action, command.designerName);
        if (command.handler)
            QObject::connect(action, &QAction::triggered, &window, [&window, &session, handler = command.handler] {
                window.guarded([&] { handler(CommandTarget{window, session}); });
            });
        m.items.emplace_back(command.designerName, action);
    }
    // The library's items show only when there is a library file to speak of.
    QObject::connect(m.helpMenu, &QMenu::aboutToShow, &window, [&window, &session, help = m.helpMenu] {
        // Runs on every opening, so the library items reflect the session at that moment.
        window.guarded([&] { UpdateHelpMenu(session, help); });
    });
    return m;
}

// A linear search that returns the first item with a matching name, or null when none matches.
QAction* MainMenu::item(std::string_view designerName) const {
    for (const auto& [name, action] : items)
        if (name == designerName) return action;
    return nullptr;
}

// Items without a shortcut, including every separator, are skipped, so an empty key sequence never
// counts as a match.
bool MainMenu::hasShortcut(const QKeySequence& keys) const {
    for (const auto& [name, action] : items)
        if (!action->shortcut().isEmpty() && action->shortcut() == keys) return true;
    return false;
}

}  // namespace tanikon::ui
