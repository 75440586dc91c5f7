#include "engine/evaluate/evaluate.hpp"

#include "engine/render/render.hpp"

namespace tanikon {

double EvaluateText(std::string_view text, bool valueOnly, const FormulaLibrary* library) {
    if (!valueOnly && library && library->HasEval()) return library->Eval(text);
    return ParseNumber(text).ToDouble();
}

Extended EvaluateInput(std::string_view text, bool valueOnly, const FormulaLibrary* library) {
    if (!valueOnly && library && library->HasEval()) return Extended::FromDouble(library->Eval(text));
    const Extended value = ParseNumber(text);
    static_cast<void>(value.ToDouble());  // beyond the double range is still an overflow
    return value;
}

}  // namespace tanikon
