#include "engine/quantity_input/typed_value.hpp"

#include "engine/unit_expression/unit_expression.hpp"

namespace tanikon {

TypedValue ReadTypedValue(std::string_view text, std::string_view caption, const UnitConverter& converter, int into,
                          const PhysicalConstants& constants, const UnitNames& names,
                          const ExpressionReader& expression, bool withNote) {
    TypedValue out;
    const QuantityReading terms = ReadQuantityInput(text, caption, converter, into, constants, names, withNote);
    if (terms.value) {
        out.kind = terms.unitsNamed ? TypedValue::Kind::WithUnits : TypedValue::Kind::NumbersAlone;
        out.value = *terms.value;
        out.note = terms.note;
        return out;
    }
    // A refusal of what has no sure reading ("5 3寸", "--5") stands; a name
    // that is no unit of the quantity may still be a prefixed unit ("10
    // mCi"), and operators write arithmetic with units.
    if (terms.refusal && !terms.unknownUnit && !WritesOperators(text)) {
        out.kind = TypedValue::Kind::Refused;
        out.refusal = *terms.refusal;
        return out;
    }
    const ExpressionReading arithmetic = expression ? expression(text) : ExpressionReading{};
    if (arithmetic.value) {
        out.kind = arithmetic.namesUnits ? TypedValue::Kind::WithUnits : TypedValue::Kind::NumbersAlone;
        out.value = *arithmetic.value;
        if (withNote) out.note = ReadAsNote(text, out.value, converter, into);
        return out;
    }
    const std::string& refusal = !arithmetic.refusal.empty() ? arithmetic.refusal : terms.refusal.value_or("");
    if (!refusal.empty()) {
        out.kind = TypedValue::Kind::Refused;
        out.refusal = refusal;
    }
    return out;
}

}  // namespace tanikon
