// Numbers typed in full width by an input method, pasted or dropped, enter
// the edit boxes in their ASCII forms, ahead of the key filters. Each way in
// keeps its own editing step, so undo takes back what the user did.
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

#include "ui/key_filters.hpp"
#include "ui/main_window.hpp"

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

void MainWindow::pasteAscii(QLineEdit* box, QClipboard::Mode mode) {
    const QString text = QGuiApplication::clipboard()->text(mode);
    const QString ascii = AsciiNumbers(text);
    if (mode == QClipboard::Clipboard && ascii == text) {
        box->paste();
        return;
    }
    if (mode == QClipboard::Selection) box->deselect();
    if (ascii.isEmpty() && !box->hasSelectedText()) return;
    EndUndoStep(box);
    box->insert(ascii);
    EndUndoStep(box);
}

bool MainWindow::asciiInputEvent(QObject* watched, QEvent* event) {
    if (watched != inputEdit_ && watched != resultEdit_) return false;
    auto* box = static_cast<QLineEdit*>(watched);
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto& key = static_cast<QKeyEvent&>(*event);
            if (key.matches(QKeySequence::Paste)) {
                pasteAscii(box, QClipboard::Clipboard);
                return true;
            }
            // The same key with the ASCII text: the box takes it as typed,
            // after the key filters have seen it.
            const QString ascii = AsciiNumbers(key.text());
            if (ascii == key.text()) return false;
            QKeyEvent asciiKey(key.type(), key.key(), key.modifiers(), ascii, key.isAutoRepeat(),
                               static_cast<quint16>(key.count()));
            QCoreApplication::sendEvent(box, &asciiKey);
            return true;
        }
        case QEvent::InputMethod: {
            auto& input = static_cast<QInputMethodEvent&>(*event);
            const QString ascii = AsciiNumbers(input.commitString());
            if (ascii != input.commitString())
                input.setCommitString(ascii, input.replacementStart(), input.replacementLength());
            return false;  // the key filters come next
        }
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection where there is one.
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            if (mouse.button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
                return false;
            const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
            if (AsciiNumbers(text) == text) return false;
            pasteAscii(box, QClipboard::Selection);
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
            QCoreApplication::sendEvent(box, &asciiDrop);
            drop.setDropAction(asciiDrop.dropAction());
            drop.setAccepted(asciiDrop.isAccepted());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tanikon::ui
