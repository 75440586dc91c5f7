#pragma once
// The edit menu of the number boxes: the editing commands, the formula
// library's constants and the evaluation of a selected formula. One menu
// serves every box attached to it and acts on the box last entered or that
// opened it. Its commands with a shortcut act on the box with the focus.
#include <array>
#include <functional>
#include <vector>

#include <QMenu>

class QAction;
class QEvent;
class QKeySequence;
class QPoint;

namespace tanikon::ui {

class GeneralErrorHandler;
class NumberEdit;
struct Session;

// The constants submenu lists at most this many of the library's constants:
// a library may claim millions, and no one reads a menu that long.
inline constexpr int kMostLibraryConstantsShown = 1000;

class EditMenu : public QMenu {
public:
    // Whether keys are a shortcut of the window's own menus; those win over
    // a box's own meaning for the keys (Ctrl+A).
    using WindowShortcut = std::function<bool(const QKeySequence& keys)>;

    EditMenu(Session& session, GeneralErrorHandler& errors, WindowShortcut windowShortcut, QWidget* parent);

    // The menu becomes the box's context menu; the box attached last is the
    // one acted on until another is entered.
    void attach(NumberEdit* box);

    QMenu* constantsMenu() const { return constantsMenu_; }
    QAction* undoAction() const { return undoAction_; }
    QAction* undoSeparator() const { return undoSeparator_; }
    QAction* cutAction() const { return cutAction_; }
    QAction* copyAction() const { return copyAction_; }
    QAction* pasteAction() const { return pasteAction_; }
    QAction* deleteAction() const { return deleteAction_; }
    // No shortcut: Ctrl+A belongs to the window's history item.
    QAction* selectAllAction() const { return selectAllAction_; }
    QAction* constantsSeparator() const { return constantsSeparator_; }
    QAction* evaluateSelectionAction() const { return evaluateSelectionAction_; }

    // The box the commands act on.
    NumberEdit* target() const;

private:
    friend class NumberEdit;  // hands its events over

    struct Command {
        QAction* action;
        void (EditMenu::*run)();
    };
    std::array<Command, 5> commands() const;
    // A box's focus and shortcut events; true when the menu took the event.
    bool boxEvent(NumberEdit* box, QEvent* event);
    void openFor(NumberEdit* box, const QPoint& position);
    void update();
    void fillConstantsMenu();
    // Gives the menu and its items their designer names as objectName.
    void nameItems();
    void insertConstant(int index);
    void evaluateSelection();
    void undoEdit();
    void cutSelection();
    void copySelection();
    void pasteClipboard();
    void deleteSelection();
    void selectAllText();
    auto slot(void (EditMenu::*command)());

    Session& session_;
    GeneralErrorHandler& errors_;
    WindowShortcut windowShortcut_;
    std::vector<NumberEdit*> boxes_;
    NumberEdit* target_ = nullptr;

    QMenu* constantsMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* undoSeparator_ = nullptr;
    QAction* cutAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* selectAllAction_ = nullptr;
    QAction* constantsSeparator_ = nullptr;
    QAction* evaluateSelectionAction_ = nullptr;
};

}  // namespace tanikon::ui
