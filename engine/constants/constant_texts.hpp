#pragma once
// The eleven constants as the user writes them: texts that become values
// through the input evaluation, read alike at start-up, after the options
// and by the command line.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/constants/physical_constants.hpp"
#include "engine/formula_library/formula_library.hpp"

namespace tanikon {

// In list order, unevaluated.
using ConstantTexts = std::array<std::string, std::tuple_size_v<decltype(kConstantTable)>>;

// One constant's text, read as the input box reads a value. Throws like
// EvaluateText.
Extended EvaluateConstantText(std::string_view text, bool valueOnly, const FormulaLibrary* library);

// Evaluates the texts in list order into constants. The first text that
// does not evaluate throws its error, its index first put in failedIndex
// when one is given; the constants before it keep their new values and the
// rest their old ones.
void EvaluateConstantTexts(const ConstantTexts& texts, bool valueOnly, const FormulaLibrary* library,
                           PhysicalConstants& constants, std::size_t* failedIndex = nullptr);

}  // namespace tanikon
