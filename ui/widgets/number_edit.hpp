#pragma once
// An edit box for numbers. Full-width numbers typed by an input method,
// pasted or dropped enter in their ASCII forms, ahead of the box's rule for
// typed characters; its context menu and editing shortcuts are those of the
// edit menu it is attached to.
#include <QClipboard>
#include <QLineEdit>

#include "ui/widgets/typed_keys.hpp"

namespace tanikon::ui {

class EditMenu;
class GeneralErrorHandler;

class NumberEdit : public QLineEdit {
public:
    // errors: what an error in the box's own handling goes to.
    NumberEdit(TypedCharRule accepts, GeneralErrorHandler& errors, QWidget* parent = nullptr);

    // Pastes from the clipboard or the selection with full-width numbers
    // made ASCII; each paste is an undo step of its own.
    void pasteAscii(QClipboard::Mode mode);

    // Shows a text from its first character: a long result keeps its sign
    // and leading digits in sight.
    void setTextFromStart(const QString& text);
    // Whether the whole text fits the box; if not, its tooltip holds it.
    bool textFits() const;

protected:
    bool event(QEvent* event) override;
    // Reached by Tab, the box selects its whole text with the cursor at the
    // start, so a long number keeps its sign in sight.
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class EditMenu;  // attaches itself

    bool asciiInputEvent(QEvent* event);

    TypedCharRule accepts_;
    GeneralErrorHandler& errors_;
    EditMenu* editMenu_ = nullptr;
};

}  // namespace tanikon::ui
