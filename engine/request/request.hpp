#pragma once
// The conversion request: what pressing "変換" does, as a function from the
// window's state to what the window must show. No display needed.
#include <optional>
#include <string>
#include <vector>

#include "engine/constants/physical_constants.hpp"
#include "engine/converter/converter.hpp"
#include "engine/formula_library/formula_library.hpp"
#include "engine/render/display_form.hpp"
#include "engine/request/message_box.hpp"

namespace tanikon {

// The longest input the window converts, in bytes. The window reads it
// between two of its events: the slowest input this long to read still
// takes a small fraction of a second.
inline constexpr size_t kWindowInputLimit = 64 * 1024;

struct ConversionRequest {
    const QuantityDirectory* quantities = nullptr;  // where page and item are looked up
    int page = 0;
    int item = -1;  // selected quantity of the active tab, -1 for none
    std::string input;
    int from = -1;  // source unit index
    int to = -1;    // target unit index
    DisplayForm display;
    int historyLimit = -1;
    bool valueOnly = false;
    const FormulaLibrary* library = nullptr;
    std::string libraryPath;
    // Why the library chosen in the options is not loaded
    // (CannotLoadLibraryMessage); empty when it is, or when none is chosen.
    std::string libraryFailure;
    PhysicalConstants constants = PhysicalConstants::BuiltIn();
    std::string previousResult;  // the result box before the request
    bool collectNotes = true;
    bool collectHistoryLine = true;  // a stream of values keeps no history
    size_t inputLimit = 0;  // the longest input read, in bytes; 0: any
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

// RunConversion in two halves, so that one input read once is converted
// into many units: the input as a value in the source unit, or the outcome
// that ends the request before any conversion.
struct EvaluatedInput {
    std::optional<ConversionOutcome> failed;
    Extended value;
    std::string note;  // how a value with units was read
    bool unitsNamed = false;  // the input names its own units
};
EvaluatedInput EvaluateRequestInput(const ConversionRequest& request);
ConversionOutcome ConvertEvaluated(const ConversionRequest& request, EvaluatedInput evaluated);

}  // namespace tanikon
