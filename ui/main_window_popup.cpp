// PopupMenu1 of the two edit boxes: the editing commands, the formula
// library's constants and the evaluation of a selected formula.
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include <cmath>

#include "engine/evaluate/evaluate.hpp"
#include "engine/number/errors.hpp"
#include "engine/render/render.hpp"
#include "engine/request/messages.hpp"
#include "ui/main_window.hpp"
#include "ui/menu_items.hpp"
#include "ui/menu_texts.hpp"
#include "ui/qt_text.hpp"

namespace tanikon::ui {

namespace {

// The commands that have a shortcut act on the box with the focus.
struct EditCommand {
    QAction* TForm1::*item;
    void (TForm1::*click)();
};
constexpr EditCommand kEditCommands[] = {
    {&TForm1::Undo1, &TForm1::Undo1Click},
    {&TForm1::Cut1, &TForm1::Cut1Click},
    {&TForm1::Copy1, &TForm1::Copy1Click},
    {&TForm1::Paste1, &TForm1::Paste1Click},
    {&TForm1::Del1, &TForm1::Del1Click},
};

// A constant's caption as the library gives it: "&" is no accelerator here.
QString LiteralCaption(const std::string& caption) {
    return ToQString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

void TForm1::BuildPopupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Undo1 = AddItem(PopupMenu1, texts::kUndoItem, "Undo1", QKeySequence(Qt::CTRL | Qt::Key_Z));
    N11 = AddSeparator(PopupMenu1, "N11");
    Cut1 = AddItem(PopupMenu1, texts::kCutItem, "Cut1", QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy1 = AddItem(PopupMenu1, texts::kCopyItem, "Copy1", QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = AddItem(PopupMenu1, texts::kPasteItem, "Paste1", QKeySequence(Qt::CTRL | Qt::Key_V));
    Del1 = AddItem(PopupMenu1, texts::kDeleteItem, "Del1");
    N9 = AddSeparator(PopupMenu1, "N9");
    I1 = PopupMenu1->addMenu(ToQString(texts::kConstantsItem));
    I1->setObjectName(QStringLiteral("I1"));
    I1->menuAction()->setObjectName(QStringLiteral("I1"));
    S1 = AddItem(PopupMenu1, texts::kEvaluateSelectionItem, "S1");

    connect(PopupMenu1, &QMenu::aboutToShow, this, Slot(&TForm1::PopupMenu1Popup));
    for (const EditCommand& command : kEditCommands)
        connect(this->*command.item, &QAction::triggered, this, Slot(command.click));
    connect(S1, &QAction::triggered, this, Slot(&TForm1::S1Click));

    for (QLineEdit* box : {Edit3, Edit4}) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box](const QPoint& position) { OpenPopupMenu(box, position); });
    }
}

void TForm1::OpenPopupMenu(QLineEdit* box, const QPoint& position) {
    popupTarget_ = box;
    PopupMenu1->popup(box->mapToGlobal(position));
}

QLineEdit* TForm1::PopupTarget() const { return popupTarget_ == Edit3 ? Edit3 : Edit4; }

void TForm1::Edit3Enter() { popupTarget_ = Edit3; }
void TForm1::Edit4Enter() { popupTarget_ = Edit4; }

bool TForm1::PopupEvent(QObject* watched, QEvent* event) {
    if (watched != Edit3 && watched != Edit4) return false;
    if (event->type() == QEvent::FocusIn) {
        Guarded([this, watched] { watched == Edit3 ? Edit3Enter() : Edit4Enter(); });
        return false;
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;

    // The popup menu's shortcuts win over the main menu's while a box has
    // the focus. They run the command itself: whether the item was enabled
    // when the menu last opened says nothing about the selection now.
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const EditCommand& command : kEditCommands) {
        if ((this->*command.item)->shortcut().isEmpty() || (this->*command.item)->shortcut() != pressed) continue;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
        } else {
            popupTarget_ = static_cast<QLineEdit*>(watched);
            Guarded([this, click = command.click] { (this->*click)(); });
        }
        return true;
    }
    // Any other shortcut of the main menu is the main menu's, even where
    // the box has a meaning of its own for the keys (Ctrl+A).
    if (event->type() == QEvent::ShortcutOverride && MainMenuHasShortcut(pressed)) {
        event->ignore();
        return true;
    }
    return false;
}

void TForm1::PopupMenu1Popup() {
    const bool library = library_ != nullptr;
    N9->setVisible(library);
    I1->menuAction()->setVisible(library);
    S1->setVisible(library);
    if (library && I1->actions().isEmpty()) BuildConstantItems();

    const bool selection = PopupTarget()->hasSelectedText();
    for (QAction* item : {Cut1, Del1, Copy1}) item->setEnabled(selection);
}

void TForm1::BuildConstantItems() {
    if (!library_->HasConstantList()) {
        I1->addAction(ToQString(texts::kConstantsUnsupported))->setEnabled(false);
        return;
    }
    const int count = library_->ConstNum().value_or(0);
    for (int i = 0; i < count; ++i) {
        QAction* entry = I1->addAction(LiteralCaption(library_->ConstName(i).value_or(std::string())));
        entry->setData(i);
        connect(entry, &QAction::triggered, this, [this, i] { Guarded([this, i] { ConstantItemClick(i); }); });
    }
}

void TForm1::ConstantItemClick(int index) {
    if (!library_) return;
    // The entries stay from the first library of the run; one that a later
    // library does not know inserts nothing rather than wiping the selection.
    if (const std::optional<int> count = library_->ConstNum(); count && index >= *count) return;
    if (const std::optional<std::string> text = library_->ConstVal(index)) PopupTarget()->insert(ToQString(*text));
}

void TForm1::S1Click() {
    QLineEdit* box = PopupTarget();
    const double value = EvaluateText(box->selectedText().toStdString(), valueOnly_, library_.get());
    // A library may answer a malformed formula with NaN: that is no number
    // to put in place of the formula.
    if (std::isnan(value)) throw Exception(std::string(messages::kNaNInput));
    box->insert(ToQString(NoteNumber(Extended::FromDouble(value))));
}

void TForm1::Undo1Click() { PopupTarget()->undo(); }
void TForm1::Cut1Click() { PopupTarget()->cut(); }
void TForm1::Copy1Click() { PopupTarget()->copy(); }
void TForm1::Paste1Click() { PopupTarget()->paste(); }

void TForm1::Del1Click() {
    QLineEdit* box = PopupTarget();
    if (box->hasSelectedText()) box->del();
}

}  // namespace tanikon::ui
