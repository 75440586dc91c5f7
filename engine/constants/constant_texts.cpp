/*
 * Reads constant texts through EvaluateText, widens its double to Extended, and writes each into
 * the member that kConstantTable names at the same index.
 */
#include "engine/constants/constant_texts.hpp"

#include "engine/evaluate/evaluate.hpp"

namespace tanikon {

Extended EvaluateConstantText(std::string_view text, bool valueOnly, const FormulaLibrary* library) {
    return Extended::FromDouble(EvaluateText(text, valueOnly, library));
}

void EvaluateConstantTexts(const ConstantTexts& texts, bool valueOnly, const FormulaLibrary* library,
                           PhysicalConstants& constants, std::size_t* failedIndex) {
    for (std::size_t i = 0; i < kConstantTable.size(); ++i) {
        // Set before each evaluation, so a throw leaves the failing text's index here.
        if (failedIndex) *failedIndex = i;
        constants.*kConstantTable[i].member = EvaluateConstantText(texts[i], valueOnly, library);
    }
}

}  // namespace tanikon
