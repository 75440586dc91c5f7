/*
 * Converts one value between two units of a quantity through the converter with its notes
 * discarded, and tests whether that conversion is a straight scale by sampling it at 0, 1 and 2;
 * Linear relies on ConvertBetween and turns a refusal or a thrown Exception into false.
 */
#include "engine/quantity_input/unit_steps.hpp"

#include "engine/number/errors.hpp"

namespace tanikon {

std::optional<Extended> ConvertBetween(const UnitConverter& converter, Extended x, int unit, int into,
                                       const PhysicalConstants& constants) {
    if (unit == into) return x;
    NoteSink none(false);
    ConversionContext ctx{unit, into, constants, none, std::nullopt};
    const Extended r = converter.Convert(x, ctx);
    if (ctx.refusal || r.IsNaN()) return std::nullopt;
    return r;
}

bool Linear(const UnitConverter& converter, int unit, int into, const PhysicalConstants& constants,
            bool throughZero) {
    if (unit == into) return true;
    try {
        const auto f0 = ConvertBetween(converter, 0, unit, into, constants);
        const auto f1 = ConvertBetween(converter, 1, unit, into, constants);
        const auto f2 = ConvertBetween(converter, 2, unit, into, constants);
        if (!f0 || !f1 || !f2) return false;
        const long double step = f1->value() - f0->value();
        const long double bend = f2->value() - 2 * f1->value() + f0->value();
        const long double size = step < 0 ? -step : step;
        // Second difference against the step: ℃ into K gives 273.15, 274.15 and 275.15, so step 1
        // and bend 0 pass, but throughZero then fails on f0.
        if (step == 0 || (bend < 0 ? -bend : bend) > 1e-12L * size) return false;
        return !throughZero || (f0->value() < 0 ? -f0->value() : f0->value()) <= 1e-15L * size;
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace tanikon
