// The edit menu of the input and result boxes: the editing commands, the formula
// library's constants and the evaluation of a selected formula.
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <cmath>

#include "engine/evaluate/evaluate.hpp"
#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"
#include "engine/render/render.hpp"
#include "ui/main_window.hpp"
#include "ui/menu_items.hpp"
#include "ui/qt_text.hpp"
#include "ui/texts.hpp"

namespace tanikon::ui {

namespace {

// A constant's caption as the library gives it: "&" is no accelerator here.
QString LiteralCaption(const std::string& caption) {
    return ToQString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

std::array<MainWindow::EditCommand, 5> MainWindow::editCommands() const {
    return {{
        {undoAction_, &MainWindow::undoEdit},
        {cutAction_, &MainWindow::cutSelection},
        {copyAction_, &MainWindow::copySelection},
        {pasteAction_, &MainWindow::pasteClipboard},
        {deleteAction_, &MainWindow::deleteSelection},
    }};
}

void MainWindow::buildEditMenu() {
    editMenu_ = new QMenu(this);
    undoAction_ = AddItem(editMenu_, texts::kUndoItem, QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoSeparator_ = editMenu_->addSeparator();
    cutAction_ = AddItem(editMenu_, texts::kCutItem, QKeySequence(Qt::CTRL | Qt::Key_X));
    copyAction_ = AddItem(editMenu_, texts::kCopyItem, QKeySequence(Qt::CTRL | Qt::Key_C));
    pasteAction_ = AddItem(editMenu_, texts::kPasteItem, QKeySequence(Qt::CTRL | Qt::Key_V));
    deleteAction_ = AddItem(editMenu_, texts::kDeleteItem);
    constantsSeparator_ = editMenu_->addSeparator();
    constantsMenu_ = editMenu_->addMenu(ToQString(texts::kConstantsItem));
    evaluateSelectionAction_ = AddItem(editMenu_, texts::kEvaluateSelectionItem);

    connect(editMenu_, &QMenu::aboutToShow, this, slot(&MainWindow::updateEditMenu));
    for (const EditCommand& command : editCommands())
        connect(command.action, &QAction::triggered, this, slot(command.run));
    connect(evaluateSelectionAction_, &QAction::triggered, this, slot(&MainWindow::evaluateSelection));

    for (QLineEdit* box : {inputEdit_, resultEdit_}) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box](const QPoint& position) { openEditMenu(box, position); });
    }
}

void MainWindow::openEditMenu(QLineEdit* box, const QPoint& position) {
    editTarget_ = box;
    editMenu_->popup(box->mapToGlobal(position));
}

QLineEdit* MainWindow::editTarget() const { return editTarget_ == inputEdit_ ? inputEdit_ : resultEdit_; }

void MainWindow::rememberEditTarget(QLineEdit* box) { editTarget_ = box; }

bool MainWindow::editBoxEvent(QObject* watched, QEvent* event) {
    if (watched != inputEdit_ && watched != resultEdit_) return false;
    if (event->type() == QEvent::FocusIn) {
        guarded([this, watched] { rememberEditTarget(static_cast<QLineEdit*>(watched)); });
        return false;
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;

    // The popup menu's shortcuts win over the main menu's while a box has
    // the focus. They run the command itself: whether the item was enabled
    // when the menu last opened says nothing about the selection now.
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const EditCommand& command : editCommands()) {
        if (command.action->shortcut().isEmpty() || command.action->shortcut() != pressed) continue;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
        } else {
            editTarget_ = static_cast<QLineEdit*>(watched);
            guarded([this, run = command.run] { (this->*run)(); });
        }
        return true;
    }
    // Any other shortcut of the main menu is the main menu's, even where
    // the box has a meaning of its own for the keys (Ctrl+A).
    if (event->type() == QEvent::ShortcutOverride && mainMenuHasShortcut(pressed)) {
        event->ignore();
        return true;
    }
    return false;
}

void MainWindow::updateEditMenu() {
    const bool library = library_ != nullptr;
    constantsSeparator_->setVisible(library);
    constantsMenu_->menuAction()->setVisible(library);
    evaluateSelectionAction_->setVisible(library);
    if (library && constantsMenu_->actions().isEmpty()) fillConstantsMenu();

    const bool selection = editTarget()->hasSelectedText();
    for (QAction* item : {cutAction_, deleteAction_, copyAction_}) item->setEnabled(selection);
}

void MainWindow::fillConstantsMenu() {
    if (!library_->HasConstantList()) {
        constantsMenu_->addAction(ToQString(texts::kConstantsUnsupported))->setEnabled(false);
        return;
    }
    const int count = library_->ConstNum().value_or(0);
    const int shown = std::min(count, kMostLibraryConstantsShown);
    for (int i = 0; i < shown; ++i) {
        QAction* entry = constantsMenu_->addAction(LiteralCaption(library_->ConstName(i).value_or(std::string())));
        entry->setData(i);
        connect(entry, &QAction::triggered, this, [this, i] { guarded([this, i] { insertConstant(i); }); });
    }
    if (count > shown) constantsMenu_->addAction(ToQString(texts::kMoreConstantsNotShown))->setEnabled(false);
}

void MainWindow::insertConstant(int index) {
    if (!library_) return;
    // The entries stay from the first library of the run; one that a later
    // library does not know inserts nothing rather than wiping the selection.
    if (const std::optional<int> count = library_->ConstNum(); count && index >= *count) return;
    if (const std::optional<std::string> text = library_->ConstVal(index)) editTarget()->insert(ToQString(*text));
}

void MainWindow::evaluateSelection() {
    QLineEdit* box = editTarget();
    const double value = EvaluateText(box->selectedText().toStdString(), valueOnly_, library_.get());
    // A library may answer a malformed formula with NaN: that is no number
    // to put in place of the formula.
    if (std::isnan(value)) throw Exception(std::string(messages::kNaNInput));
    box->insert(ToQString(NoteNumber(Extended::FromDouble(value))));
}

void MainWindow::undoEdit() { editTarget()->undo(); }
void MainWindow::cutSelection() { editTarget()->cut(); }
void MainWindow::copySelection() { editTarget()->copy(); }
void MainWindow::pasteClipboard() { pasteAscii(editTarget(), QClipboard::Clipboard); }

void MainWindow::deleteSelection() {
    QLineEdit* box = editTarget();
    if (box->hasSelectedText()) box->del();
}

}  // namespace tanikon::ui
