/*
 * Checks a constant's text by evaluating it and discarding the value, so only a thrown Exception
 * matters; that error becomes the options' error box.
 */
#include "engine/request/constant_check.hpp"

#include "engine/evaluate/evaluate.hpp"
#include "engine/request/error_boxes.hpp"

namespace tanikon {

MessageBoxSpec ConstantTextErrorBox(const Exception& e) {
    // The library is always reported as loaded, so the with-library texts apply.
    return EvaluationErrorBox(e, EvaluatedText::ConstantText, true);
}

std::optional<MessageBoxSpec> CheckConstantText(std::string_view text, bool valueOnly,
                                                const FormulaLibrary* library) {
    try {
        EvaluateText(text, valueOnly, library);
    } catch (const Exception& e) {
        return ConstantTextErrorBox(e);
    }
    return std::nullopt;
}

}  // namespace tanikon
