#pragma once
// The eleven constants as the user writes them: texts that become values
// through the input evaluation, at start-up and after the options.
#include <array>
#include <string>
#include <tuple>

#include "engine/constants/physical_constants.hpp"
#include "engine/formula_library/formula_library.hpp"

namespace tanikon {

// In list order, unevaluated.
using ConstantTexts = std::array<std::string, std::tuple_size_v<decltype(kConstantTable)>>;

// Evaluates the texts in list order into constants. The first text that
// does not evaluate throws its error; the constants before it keep their
// new values and the rest their old ones.
void EvaluateConstantTexts(const ConstantTexts& texts, bool valueOnly, const FormulaLibrary* library,
                           PhysicalConstants& constants);

}  // namespace tanikon
