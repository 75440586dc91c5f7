#pragma once
// The conversion request: what pressing "変換" does, as a function from the
// window's state to what the window must show. No display needed.
#include <optional>
#include <string>
#include <vector>

#include "engine/constants/physical_constants.hpp"
#include "engine/converter/converter.hpp"
#include "engine/formula_library/formula_library.hpp"
#include "engine/render/result_format.hpp"

namespace tanikon {

enum class BoxIcon { None, Error, Information, Warning, Question };
enum class BoxButtons { Ok, OkHelp, OkCancel };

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

struct ConversionRequest {
    const QuantityDirectory* quantities = nullptr;  // where page and item are looked up
    int page = 0;
    int item = -1;  // selected quantity of the active tab, -1 for none
    std::string input;
    int from = -1;  // source unit index
    int to = -1;    // target unit index
    ResultFormat resultFormat = ResultFormat::General;
    int resultDigits = 3;
    int historyLimit = -1;
    bool valueOnly = false;
    const FormulaLibrary* library = nullptr;
    std::string libraryPath;
    PhysicalConstants constants = PhysicalConstants::BuiltIn();
    std::string previousResult;  // the result box before the request
    bool collectNotes = true;
};

struct ConversionOutcome {
    std::optional<MessageBoxSpec> message;
    FocusTarget focus = FocusTarget::None;
    bool notesChanged = false;             // the converter ran: notes replace the panel
    std::vector<std::string> notes;
    std::optional<std::string> resultText;  // the result box, when the request set it
    std::optional<Extended> value;          // the converted value
    std::optional<std::string> historyLine; // the line made for the history list
    bool appendHistory = false;             // whether it goes into the list
    std::optional<EscapedError> error;      // for the general error handler
};

ConversionOutcome RunConversion(const ConversionRequest& request);

}  // namespace tanikon
