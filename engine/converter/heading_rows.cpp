#include "engine/converter/heading_rows.hpp"

#include "engine/number/errors.hpp"

namespace tanikon {

bool IsHeadingRow(const UnitConverter& converter, int unit) {
    if (unit < 0 || static_cast<size_t>(unit) >= converter.labels().size()) return false;
    // Asked through the contract, so a list that shows another table's rows
    // answers for them too: with no source the value passes straight to the
    // target, and a heading refuses it.
    static const PhysicalConstants kConstants = PhysicalConstants::BuiltIn();
    NoteSink notes(false);
    ConversionContext ctx{-1, unit, kConstants, notes, std::nullopt};
    try {
        converter.Convert(Extended(1), ctx);
    } catch (const Exception&) {
        return false;
    }
    return ctx.refusal.has_value();
}

}  // namespace tanikon
