// Each way in keeps its own editing step, so undo takes back what the user
// did.
#include "ui/widgets/number_edit.hpp"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <limits>

#include "ui/common/general_error_handler.hpp"
#include "ui/widgets/edit_menu.hpp"
#include "ui/widgets/key_filters.hpp"

namespace tanikon::ui {

namespace {

QString AsciiNumbers(const QString& text) { return QString::fromStdU32String(AsciiNumberText(text.toStdU32String())); }

// Ends the box's current undo step, as its own paste does, so that undo
// takes back a paste alone. Moving the cursor ends a step; a selection was
// made by moving it.
void EndUndoStep(QLineEdit* box) {
    if (box->hasSelectedText() || box->text().isEmpty()) return;
    const int at = box->cursorPosition();
    box->setCursorPosition(at > 0 ? at - 1 : 1);
    box->setCursorPosition(at);
}

}  // namespace

NumberEdit::NumberEdit(TypedCharRule accepts, GeneralErrorHandler& errors, QWidget* parent)
    : QLineEdit(parent), accepts_(std::move(accepts)), errors_(errors) {
    // A line edit cuts what it is given at 32767 characters without a word,
    // and a cut number is another number or none: take the whole text, as
    // the command line does.
    setMaxLength(std::numeric_limits<int>::max());
}

// The edit menu's shortcuts first, then the ASCII forms, then the rule.
bool NumberEdit::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (textFits())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text(), this);
        return true;
    }
    if (editMenu_ && editMenu_->boxEvent(this, event)) return true;
    bool handled = false;
    errors_.Run([&] { handled = asciiInputEvent(event); });
    if (handled) return true;
    bool drop = false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
        errors_.Run([&] { drop = FilterTypedText(event, text().toStdString(), accepts_); });
    return drop || QLineEdit::event(event);
}

void NumberEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Selecting all put the cursor, and the view, at the end.
    const int length = static_cast<int>(text().size());
    if (selectedText().size() == length && length > 0 && cursorPosition() == length) setSelection(length, -length);
}

void NumberEdit::setTextFromStart(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

bool NumberEdit::textFits() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    room = room.marginsRemoved(textMargins());
    // The box keeps a small margin of its own on either side of the text.
    constexpr int kInnerMargins = 2 * 2;
    return fontMetrics().horizontalAdvance(text()) <= room.width() - kInnerMargins;
}

void NumberEdit::pasteAscii(QClipboard::Mode mode) {
    const QString text = QGuiApplication::clipboard()->text(mode);
    const QString ascii = AsciiNumbers(text);
    if (mode == QClipboard::Clipboard && ascii == text) {
        paste();
        return;
    }
    if (mode == QClipboard::Selection) deselect();
    if (ascii.isEmpty() && !hasSelectedText()) return;
    EndUndoStep(this);
    insert(ascii);
    EndUndoStep(this);
}

bool NumberEdit::asciiInputEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto& key = static_cast<QKeyEvent&>(*event);
            if (key.matches(QKeySequence::Paste)) {
                pasteAscii(QClipboard::Clipboard);
                return true;
            }
            // The same key with the ASCII text: the box takes it as typed,
            // after the rule has seen it.
            const QString ascii = AsciiNumbers(key.text());
            if (ascii == key.text()) return false;
            QKeyEvent asciiKey(key.type(), key.key(), key.modifiers(), ascii, key.isAutoRepeat(),
                               static_cast<quint16>(key.count()));
            QCoreApplication::sendEvent(this, &asciiKey);
            return true;
        }
        case QEvent::InputMethod: {
            auto& input = static_cast<QInputMethodEvent&>(*event);
            const QString ascii = AsciiNumbers(input.commitString());
            if (ascii != input.commitString())
                input.setCommitString(ascii, input.replacementStart(), input.replacementLength());
            return false;  // the rule comes next
        }
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection where there is one.
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            if (mouse.button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
                return false;
            const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
            if (AsciiNumbers(text) == text) return false;
            pasteAscii(QClipboard::Selection);
            return true;
        }
        case QEvent::Drop: {
            auto& drop = static_cast<QDropEvent&>(*event);
            const QString text = drop.mimeData()->text();
            const QString ascii = AsciiNumbers(text);
            if (ascii == text) return false;
            QMimeData asciiData;
            asciiData.setText(ascii);
            QDropEvent asciiDrop(drop.position(), drop.possibleActions(), &asciiData, drop.buttons(),
                                 drop.modifiers());
            asciiDrop.setDropAction(drop.dropAction());
            QCoreApplication::sendEvent(this, &asciiDrop);
            drop.setDropAction(asciiDrop.dropAction());
            drop.setAccepted(asciiDrop.isAccepted());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tanikon::ui
