#include "engine/evaluate/evaluate.hpp"

#include "engine/render/render.hpp"

namespace tanikon {

bool LibraryEvaluates(bool valueOnly, const FormulaLibrary* library) {
    return !valueOnly && library && library->HasEval();
}

// A plain number is read as one even with the library in use: it keeps the
// locale's decimal comma (the library takes "," for something else) and
// converts alike whether or not a library is loaded.
double EvaluateText(std::string_view text, bool valueOnly, const FormulaLibrary* library) {
    Extended number;
    if (LibraryEvaluates(valueOnly, library) && !TryParseNumber(text, number)) return library->Eval(text);
    return ParseNumber(text).ToDouble();
}

Extended PlainInputValue(Extended parsed) {
    static_cast<void>(parsed.ToDouble());  // beyond the double range is still an overflow
    return parsed;
}

}  // namespace tanikon
