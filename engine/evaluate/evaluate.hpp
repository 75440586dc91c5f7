#pragma once
// The one text-to-number rule of the input box, the constants and a
// selection: a plain number, else the formula library's value when it is in
// use.
#include <string_view>

#include "engine/formula_library/formula_library.hpp"
#include "engine/number/extended.hpp"

namespace tanikon {

// Whether the formula library evaluates a text that is not a plain number.
bool LibraryEvaluates(bool valueOnly, const FormulaLibrary* library);

// Returns a double or throws one of our error kinds. A value beyond the
// double range is EOverflow.
double EvaluateText(std::string_view text, bool valueOnly, const FormulaLibrary* library);

// A plain number already read as a value to convert takes it: all its
// extended digits (-273.15 stays -273.15, not its nearest double), and
// EOverflow beyond the double range.
Extended PlainInputValue(Extended parsed);

}  // namespace tanikon
