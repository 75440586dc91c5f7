#include "engine/evaluate/evaluate.hpp"

#include "engine/render/render.hpp"

namespace tanikon {

double EvaluateText(std::string_view text, bool valueOnly, const FormulaLibrary* library) {
    if (!valueOnly && library && library->HasEval()) return library->Eval(text);
    return ParseNumber(text).ToDouble();
}

}  // namespace tanikon
