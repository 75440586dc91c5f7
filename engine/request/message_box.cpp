/*
 * Builds the engine's message boxes: plain ones under the application title, errors under the
 * error caption, and the general handler's box for an escaped error.
 */
#include "engine/request/message_box.hpp"

#include "engine/messages/messages.hpp"

namespace tanikon {

MessageBoxSpec PlainMessage(std::string_view text) {
    return MessageBoxSpec{std::string(messages::kApplicationTitle), std::string(text)};
}

MessageBoxSpec ErrorBox(std::string_view text, BoxButtons buttons, int helpTopic) {
    return MessageBoxSpec{std::string(messages::kErrorCaption), std::string(text), BoxIcon::Error, buttons,
                          HelpTarget{.topic = helpTopic}};
}

std::string EscapedError::HandlerText() const {
    std::string text = message;
    // Bytes of 0x80 and above count as beyond "."; "Overflow" gains a period, "Done!" ends below
    // "." and stays, an empty message becomes ".".
    if (text.empty() || static_cast<unsigned char>(text.back()) > '.') text.push_back('.');
    return text;
}

MessageBoxSpec EscapedError::HandlerBox() const {
    return MessageBoxSpec{std::string(messages::kApplicationTitle), HandlerText(), BoxIcon::Error};
}

EscapedError Escaped(const Exception& e) { return EscapedError{e.kindName(), e.message()}; }

}  // namespace tanikon
