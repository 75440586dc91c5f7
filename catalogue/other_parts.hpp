#pragma once
// その他: one accessor per quantity, defined in the topic sources.
#include <string_view>

#include "catalogue/unit_table.hpp"

namespace tanikon::catalogue::other {

// π in full extended precision, as an expression term.
inline Expr Pi() { return Expr(kPi); }

const UnitConverter& LuminousFlux();
const UnitConverter& Illuminance();
const UnitConverter& LuminousExitance();
const UnitConverter& LuminousIntensity();
const UnitConverter& Luminance();
const UnitConverter& LightQuantity();

const UnitConverter& Radioactivity();
const UnitConverter& AbsorbedDose();
const UnitConverter& DoseEquivalent();
const UnitConverter& Exposure();
const UnitConverter& Resolution();

const UnitConverter& FishingSinker();
const UnitConverter& FishingLine();

const UnitConverter& RatioUnits();
const UnitConverter& FuelEconomy();

}  // namespace tanikon::catalogue::other
