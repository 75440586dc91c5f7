#pragma once
// The message boxes the engine asks the window to show, and the general
// error handler's view of an error that escapes.
#include <string>
#include <string_view>

#include "engine/number/errors.hpp"

namespace tanikon {

enum class BoxIcon { None, Error, Information, Warning, Question };
enum class BoxButtons { Ok, OkHelp, OkCancel, YesNoCancel };

// Where a help button leads: a help file, the help window it opens in,
// and a topic in it.
struct HelpTarget {
    std::string file = {};    // empty: the program's current help file
    std::string window = {};  // empty: the file's own
    int topic = 0;            // 0: the contents
    bool operator==(const HelpTarget&) const = default;
};

// The windows of the program's help and of the formula library's help.
inline constexpr std::string_view kProgramHelpWindow = "vexo";
inline constexpr std::string_view kLibraryHelpWindow = "default";

// A message box to show.
struct MessageBoxSpec {
    std::string caption;
    std::string text;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    HelpTarget help = {};
};

MessageBoxSpec PlainMessage(std::string_view text);
MessageBoxSpec ErrorBox(std::string_view text, BoxButtons buttons = BoxButtons::Ok, int helpTopic = 0);

// An error that escapes to the application's general error handler.
struct EscapedError {
    std::string kind;
    std::string message;
    // What the general error handler shows: the message, with "." added
    // unless it already ends in a character at or below ".".
    std::string HandlerText() const;
    MessageBoxSpec HandlerBox() const;
};

EscapedError Escaped(const Exception& e);

}  // namespace tanikon
