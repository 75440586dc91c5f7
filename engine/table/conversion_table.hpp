#pragma once
// One value in every unit of its quantity: the window's conversion request
// run once per row, so each row says exactly what converting into that unit
// would put in the result box.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/number/extended.hpp"
#include "engine/request/request.hpp"

namespace tanikon {

// Why a row has no value.
struct RowError {
    std::string kind;     // the error kind ("EOverflow"), or "message" for a message box
    std::string message;  // the error's own message, or the box's text
    std::string text;     // what to show in the row
};

struct TableRow {
    int unit = 0;
    std::string_view label;
    std::vector<std::string_view> names;  // what the unit answers to besides its label
    bool heading = false;               // a heading names no unit and has no value
    bool chain = false;                 // a chain of units ("ft・in") below the units; unit is its row
    std::optional<std::string> result;  // as the result box would show it
    std::optional<Extended> value;
    std::optional<RowError> error;
    std::vector<std::string> notes;  // the notes the conversion writes
};

// The request's input converted from its source unit into each unit of its
// quantity in list order; the request's target and history play no part.
// Below the units, the quantity's usual chains of units, each told from
// the row of its first unit.
// Empty when the request's directory knows no converter for the quantity.
std::vector<TableRow> BuildConversionTable(const ConversionRequest& request);
// The same for an input already read, in the request's source unit.
std::vector<TableRow> BuildConversionTable(const ConversionRequest& request, const EvaluatedInput& input);

}  // namespace tanikon
