#include "engine/evaluate/evaluate.hpp"

#include "engine/render/render.hpp"

namespace tanikon {

namespace {

bool UsesLibrary(bool valueOnly, const FormulaLibrary* library) {
    return !valueOnly && library && library->HasEval();
}

}  // namespace

// A plain number is read as one even with the library in use: it keeps the
// locale's decimal comma (the library takes "," for something else) and
// converts alike whether or not a library is loaded.
double EvaluateText(std::string_view text, bool valueOnly, const FormulaLibrary* library) {
    Extended number;
    if (UsesLibrary(valueOnly, library) && !TryParseNumber(text, number)) return library->Eval(text);
    return ParseNumber(text).ToDouble();
}

Extended EvaluateInput(std::string_view text, bool valueOnly, const FormulaLibrary* library) {
    Extended number;
    if (UsesLibrary(valueOnly, library) && !TryParseNumber(text, number))
        return Extended::FromDouble(library->Eval(text));
    const Extended value = ParseNumber(text);
    static_cast<void>(value.ToDouble());  // beyond the double range is still an overflow
    return value;
}

}  // namespace tanikon
