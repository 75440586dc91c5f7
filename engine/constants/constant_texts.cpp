#include "engine/constants/constant_texts.hpp"

#include "engine/evaluate/evaluate.hpp"

namespace tanikon {

void EvaluateConstantTexts(const ConstantTexts& texts, bool valueOnly, const FormulaLibrary* library,
                           PhysicalConstants& constants) {
    for (size_t i = 0; i < kConstantTable.size(); ++i)
        constants.*kConstantTable[i].member = Extended::FromDouble(EvaluateText(texts[i], valueOnly, library));
}

}  // namespace tanikon
