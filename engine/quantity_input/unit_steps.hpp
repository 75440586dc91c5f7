#pragma once
// One value from one unit of a quantity into another, without notes, and
// whether that step is a straight scale.
#include <optional>

#include "engine/converter/converter.hpp"

namespace tanikon {

// x of unit `unit` in unit `into`; nothing when the converter refuses (a
// heading) or has no case. Throws the converter's arithmetic errors.
std::optional<Extended> ConvertBetween(const UnitConverter& converter, Extended x, int unit, int into,
                                       const PhysicalConstants& constants);

// True when equal steps in unit `unit` are equal steps in unit `into`
// (f(2) - f(1) = f(1) - f(0)), so its differences may be added; an offset
// (℃ into K) is allowed unless throughZero asks for f(0) = 0 as well.
bool Linear(const UnitConverter& converter, int unit, int into, const PhysicalConstants& constants,
            bool throughZero);

}  // namespace tanikon
