/*
 * Builds one context menu that many number boxes share, and acts on whichever box it was last
 * given. A box's right-click goes through openFor, and its focus and key events go through
 * boxEvent; both set target_, and every command reads target_ through target(). Each time the menu
 * opens, update() shows the library items and enables the editing items for that box. The
 * constants submenu is filled only once, on the first opening that finds a library. Every command,
 * whether from a click or a shortcut, runs inside errors_.Run.
 */
#include "ui/widgets/edit_menu.hpp"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <cmath>

#include "engine/evaluate/evaluate.hpp"
#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"
#include "engine/render/render.hpp"
#include "ui/common/designer_names.hpp"
#include "ui/common/general_error_handler.hpp"
#include "ui/common/menu_items.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/session.hpp"
#include "ui/common/texts.hpp"
#include "ui/widgets/number_edit.hpp"

namespace tanikon::ui {

namespace {

// A constant's caption as the library gives it: "&" is no accelerator here.
QString LiteralCaption(const std::string& caption) {
    // Doubling each '&' makes QMenu draw a literal ampersand: a caption "R&D" shows as written
    // instead of underlining the D.
    return ToQString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

// Wraps a command member in a slot that runs it under errors_.Run, so an exception a command
// throws reaches the error handler and never escapes into Qt's signal dispatch.
auto EditMenu::slot(void (EditMenu::*command)()) {
    return [this, command] { errors_.Run([this, command] { (this->*command)(); }); };
}

// The items are created first, then named, then connected. aboutToShow runs update() before each
// opening, so the items' states match the box being acted on.
EditMenu::EditMenu(Session& session, GeneralErrorHandler& errors, WindowShortcut windowShortcut, QWidget* parent)
    : QMenu(parent), session_(session), errors_(errors), windowShortcut_(std::move(windowShortcut)) {
    undoAction_ = AddItem(this, texts::kUndoItem, QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoSeparator_ = addSeparator();
    cutAction_ = AddItem(this, texts::kCutItem, QKeySequence(Qt::CTRL | Qt::Key_X));
    copyAction_ = AddItem(this, texts::kCopyItem, QKeySequence(Qt::CTRL | Qt::Key_C));
    pasteAction_ = AddItem(this, texts::kPasteItem, QKeySequence(Qt::CTRL | Qt::Key_V));
    // Delete and Select All get no key sequence, so they are reachable only through the menu.
    deleteAction_ = AddItem(this, texts::kDeleteItem);
    selectAllAction_ = AddItem(this, texts::kSelectAllItem);
    constantsSeparator_ = addSeparator();
    constantsMenu_ = addMenu(ToQString(texts::kConstantsItem));
    evaluateSelectionAction_ = AddItem(this, texts::kEvaluateSelectionItem);
    nameItems();

    connect(this, &QMenu::aboutToShow, this, slot(&EditMenu::update));
    // These are the same five commands that boxEvent matches against shortcuts, so a click and a
    // key run the same member.
    for (const Command& command : commands()) connect(command.action, &QAction::triggered, this, slot(command.run));
    connect(evaluateSelectionAction_, &QAction::triggered, this, slot(&EditMenu::evaluateSelection));
    connect(selectAllAction_, &QAction::triggered, this, slot(&EditMenu::selectAllText));
}

void EditMenu::nameItems() {
    SetDesignerName(this, "PopupMenu1");
    SetDesignerName(undoAction_, "Undo1");
    SetDesignerName(undoSeparator_, "N11");
    SetDesignerName(cutAction_, "Cut1");
    SetDesignerName(copyAction_, "Copy1");
    SetDesignerName(pasteAction_, "Paste1");
    SetDesignerName(deleteAction_, "Del1");
    SetDesignerName(selectAllAction_, "SelectAll1");
    SetDesignerName(constantsSeparator_, "N9");
    SetDesignerName(constantsMenu_, "I1");
    SetDesignerName(constantsMenu_->menuAction(), "I1");
    SetDesignerName(evaluateSelectionAction_, "S1");
}

// The items that boxEvent checks for shortcuts. Delete is listed for its click connection, but its
// empty shortcut makes boxEvent skip it.
std::array<EditMenu::Command, 5> EditMenu::commands() const {
    return {{
        {undoAction_, &EditMenu::undoEdit},
        {cutAction_, &EditMenu::cutSelection},
        {copyAction_, &EditMenu::copySelection},
        {pasteAction_, &EditMenu::pasteClipboard},
        {deleteAction_, &EditMenu::deleteSelection},
    }};
}

// Setting the custom context menu policy makes Qt emit customContextMenuRequested instead of
// showing the box's own menu, and the lambda routes that signal to openFor.
void EditMenu::attach(NumberEdit* box) {
    boxes_.push_back(box);
    box->editMenu_ = this;
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint& position) { openFor(box, position); });
}

// Until a box gains focus or opens the menu, the last attached box is acted on. At least one box
// must be attached before any command runs.
NumberEdit* EditMenu::target() const { return target_ ? target_ : boxes_.back(); }

void EditMenu::openFor(NumberEdit* box, const QPoint& position) {
    // target_ is set before popup so that the update() run by aboutToShow looks at this box's
    // selection and text.
    target_ = box;
    popup(box->mapToGlobal(position));
}

bool EditMenu::boxEvent(NumberEdit* box, QEvent* event) {
    // Returning false lets the box still handle its own focus-in.
    if (event->type() == QEvent::FocusIn) {
        target_ = box;
        return false;
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;

    // The menu's shortcuts win over the window menu's while a box has the
    // focus. They run the command itself: whether the item was enabled
    // when the menu last opened says nothing about the selection now.
    auto* key = static_cast<QKeyEvent*>(event);
    // Only the key combination of this one event is matched, so only single-chord shortcuts are
    // recognised.
    const QKeySequence pressed(key->keyCombination());
    for (const Command& command : commands()) {
        // Without the isEmpty check, an item with no shortcut could match an empty sequence.
        if (command.action->shortcut().isEmpty() || command.action->shortcut() != pressed) continue;
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepting the override makes Qt deliver the key to the box as a KeyPress instead of
            // firing a window shortcut. The command itself then runs on that KeyPress.
            event->accept();
        } else {
            target_ = box;
            errors_.Run([this, run = command.run] { (this->*run)(); });
        }
        return true;
    }
    // Checked only after the menu's own shortcuts have failed to match, so Ctrl+C, X, V and Z stay
    // with the box even if the window binds them.
    if (event->type() == QEvent::ShortcutOverride && windowShortcut_ && windowShortcut_(pressed)) {
        // Ignoring the override lets the window's shortcut fire. Returning true keeps the box from
        // using the keys for its own purpose, such as Ctrl+A.
        event->ignore();
        return true;
    }
    return false;
}

void EditMenu::update() {
    const bool library = session_.library != nullptr;
    constantsSeparator_->setVisible(library);
    constantsMenu_->menuAction()->setVisible(library);
    evaluateSelectionAction_->setVisible(library);
    // Filled only when the submenu is still empty, so the entries built for the first library stay
    // for the whole run.
    if (library && constantsMenu_->actions().isEmpty()) fillConstantsMenu();

    const bool selection = target()->hasSelectedText();
    // Cut, Delete and Copy need a selection in the target box. Select All needs some text, and
    // Undo and Paste are left as they are.
    for (QAction* item : {cutAction_, deleteAction_, copyAction_}) item->setEnabled(selection);
    selectAllAction_->setEnabled(!target()->text().isEmpty());
}

void EditMenu::fillConstantsMenu() {
    const FormulaLibrary& library = *session_.library;
    if (!library.HasConstantList()) {
        constantsMenu_->addAction(ToQString(texts::kConstantsUnsupported))->setEnabled(false);
        return;
    }
    // A library that gives no count yields no entries. With 2500 constants, 1000 entries are
    // shown, followed by the disabled "more" item.
    const int count = library.ConstNum().value_or(0);
    const int shown = std::min(count, kMostLibraryConstantsShown);
    for (int i = 0; i < shown; ++i) {
        QAction* entry = constantsMenu_->addAction(LiteralCaption(library.ConstName(i).value_or(std::string())));
        // The entry keeps its constant's index as data. The click handler captures the same index
        // i.
        entry->setData(i);
        connect(entry, &QAction::triggered, this, [this, i] { errors_.Run([this, i] { insertConstant(i); }); });
    }
    if (count > shown) constantsMenu_->addAction(ToQString(texts::kMoreConstantsNotShown))->setEnabled(false);
}

void EditMenu::insertConstant(int index) {
    const FormulaLibrary* library = session_.library.get();
    // Without a library, a click does nothing.
    if (!library) return;
    // The entries stay from the first library of the run; one that a later
    // library does not know inserts nothing rather than wiping the selection.
    if (const std::optional<int> count = library->ConstNum(); count && index >= *count) return;
    // A constant whose value the library does not give inserts nothing.
    if (const std::optional<std::string> text = library->ConstVal(index)) target()->insert(ToQString(*text));
}

void EditMenu::evaluateSelection() {
    NumberEdit* box = target();
    // The options' valueOnly setting and the current library, which may be null, decide how the
    // selected text is evaluated.
    const double value = EvaluateText(box->selectedText().toStdString(), session_.options.valueOnly, session_.library.get());
    // A library may answer a malformed formula with NaN: that is no number
    // to put in place of the formula.
    if (std::isnan(value)) throw Exception(std::string(messages::kNaNInput));
    // insert replaces the selected formula with the number formatted by NoteNumber.
    box->insert(ToQString(NoteNumber(Extended::FromDouble(value))));
}

void EditMenu::undoEdit() { target()->undo(); }
void EditMenu::cutSelection() { target()->cut(); }
void EditMenu::copySelection() { target()->copy(); }
void EditMenu::pasteClipboard() { target()->pasteAscii(QClipboard::Clipboard); }

void EditMenu::selectAllText() { target()->selectAll(); }

void EditMenu::deleteSelection() {
    NumberEdit* box = target();
    // Only deletes when text is selected; with nothing selected the box is left unchanged.
    if (box->hasSelectedText()) box->del();
}

}  // namespace tanikon::ui
