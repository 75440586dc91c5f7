#pragma once
// The one text-to-number rule of the input box, the constants and a
// selection: the formula library when it is in use, else a plain number.
#include <string_view>

#include "engine/formula_library/formula_library.hpp"

namespace tanikon {

// Returns a double or throws one of our error kinds. A value beyond the
// double range is EOverflow.
double EvaluateText(std::string_view text, bool valueOnly, const FormulaLibrary* library);

}  // namespace tanikon
