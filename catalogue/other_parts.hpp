#pragma once
// その他: one accessor per quantity, defined in the topic sources.
#include <string_view>

#include "catalogue/unit_table.hpp"

namespace tanikon::catalogue::other {

// π in full extended precision, as an expression term.
inline Expr Pi() { return Expr(kPi); }

const UnitTable& LuminousFlux();
const UnitTable& Illuminance();
const UnitTable& LuminousExitance();
const UnitTable& LuminousIntensity();
const UnitTable& Luminance();
const UnitTable& LightQuantity();

const UnitTable& Radioactivity();
const UnitTable& AbsorbedDose();
const UnitTable& DoseEquivalent();
const UnitTable& Exposure();
const UnitTable& Resolution();

const UnitTable& FishingSinker();
const UnitTable& FishingLine();

const UnitTable& RatioUnits();
const UnitTable& FuelEconomy();

}  // namespace tanikon::catalogue::other
