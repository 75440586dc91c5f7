#include "engine/evaluate/evaluate.hpp"

#include "engine/render/render.hpp"

namespace tanikon {

bool LibraryEvaluates(bool valueOnly, const FormulaLibrary* library) {
    return !valueOnly && library && library->HasEval();
}

double EvaluateText(std::string_view text, bool valueOnly, const FormulaLibrary* library) {
    if (LibraryEvaluates(valueOnly, library)) return library->Eval(text);
    return ParseNumber(text).ToDouble();
}

Extended EvaluateInput(std::string_view text, bool valueOnly, const FormulaLibrary* library) {
    if (LibraryEvaluates(valueOnly, library)) return Extended::FromDouble(library->Eval(text));
    return PlainInputValue(ParseNumber(text));
}

Extended PlainInputValue(Extended parsed) {
    static_cast<void>(parsed.ToDouble());  // beyond the double range is still an overflow
    return parsed;
}

}  // namespace tanikon
