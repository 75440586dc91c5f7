#pragma once
// Lets only the characters a rule accepts be typed into a box. Enter, Tab,
// the arrows and the shortcuts are no typed characters and always pass.
#include <functional>
#include <string>

class QEvent;

namespace tanikon::ui {

// Whether one typed character may go into a box holding currentText.
using TypedCharRule = std::function<bool(char32_t typed, const std::string& currentText)>;

// For a key press or an input-method event aimed at a box: true when the
// event must be dropped. Input-method text arrives in one piece; it keeps
// the characters the rule accepts, each checked against the text before it.
bool FilterTypedText(QEvent* event, std::string currentText, const TypedCharRule& accepts);

}  // namespace tanikon::ui
