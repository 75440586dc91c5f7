/*
 * Applies a per-character rule to key presses and input-method commits. A key press is either
 * passed whole or dropped. A commit is trimmed to its accepted characters and is never dropped.
 */
#include "ui/widgets/typed_keys.hpp"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace tanikon::ui {

namespace {

bool IsTypedCharacter(const QKeyEvent& key) {
    if (key.text().isEmpty()) return false;
    // A chord with Ctrl, Alt or Meta counts as a shortcut even when it carries text, so it passes.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            return true;
    }
}

}  // namespace

bool FilterTypedText(QEvent* event, std::string currentText, const TypedCharRule& accepts) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!IsTypedCharacter(key)) return false;
        // One refused character drops the whole press, even a press that carries several
        // characters.
        for (char32_t typed : key.text().toUcs4())
            if (!accepts(typed, currentText)) return true;
        return false;
    }
    if (event->type() != QEvent::InputMethod) return false;
    auto& input = static_cast<QInputMethodEvent&>(*event);
    if (input.commitString().isEmpty()) return false;
    QString kept;
    for (char32_t typed : input.commitString().toUcs4()) {
        if (!accepts(typed, currentText)) continue;
        const QString character = QString::fromUcs4(&typed, 1);
        kept += character;
        // The local copy grows, so each character is judged against the text it would follow.
        // Committing "ee" into "2": the second 'e' sees "2e", and the input box's rule refuses it.
        currentText += character.toStdString();
    }
    // Only a changed commit is rewritten, and its replacement range is kept.
    if (kept != input.commitString())
        input.setCommitString(kept, input.replacementStart(), input.replacementLength());
    return false;
}

}  // namespace tanikon::ui
