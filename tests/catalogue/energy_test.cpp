/*
 * Checks energy and surface-tension conversions on tab 1 by unit label, against rendered results
 * and note lines. A same-unit case still writes both the way-in and the way-out note. A changed
 * gravity alters the metric horsepower-hour's note but not its value.
 */
#include <gtest/gtest.h>

#include "catalogue_test_support.hpp"
#include "conversion_cases.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::ExpectConversions;

namespace {
namespace energy {  // built in one unit with its neighbours

// Tab 1 holds both quantities; each is looked up by key and yields -1 if it is missing.
constexpr int kTab = 1;  // 重さ・力学
const int kEnergy = tanikon::test::QuantityItem(kTab, "energy");
const int kSurfaceTension = tanikon::test::QuantityItem(kTab, "surface_tension");

// Each reference becomes an index only where a case uses it. Spacing such as the two spaces in "
// N/m  (=J/m2)" must match the label exactly.
const UnitRef J{kTab, kEnergy, " J (=W・s=N・m)"};
const UnitRef cal{kTab, kEnergy, " cal"};
const UnitRef kcal{kTab, kEnergy, " kcal"};
const UnitRef erg{kTab, kEnergy, " erg (=dyn・cm)"};
const UnitRef lbfFt{kTab, kEnergy, " lbf・ft"};
const UnitRef kWh{kTab, kEnergy, " kW・h"};
const UnitRef PSh{kTab, kEnergy, " PS・h （メートル馬力）"};
const UnitRef HPh{kTab, kEnergy, " HP・h （英馬力）"};
const UnitRef Btu{kTab, kEnergy, " Btu （英熱量単位）"};
const UnitRef eV{kTab, kEnergy, " eV"};

const UnitRef NPerM{kTab, kSurfaceTension, " N/m  (=J/m2)"};
const UnitRef mNPerM{kTab, kSurfaceTension, " mN/m"};
const UnitRef NPerMm{kTab, kSurfaceTension, " N/mm"};
const UnitRef lbfPerFt{kTab, kSurfaceTension, " lbf/ft"};
const UnitRef lbfPerIn{kTab, kSurfaceTension, " lbf/in"};
const UnitRef dynPerCm{kTab, kSurfaceTension, " dyn/cm (=erg/cm2)"};

// 1 PS·h is 75 × 9.80665 × 3600 = 2647794.5 J, which is 0.73549875 kW·h. 1 Btu is 1055.05585262 /
// 4186.8 = 0.251995761111111 kcal. 1 lbf·ft is 4.4482216152605 × 0.3048 = 1.3558179483314 J.
TEST(Energy, EdgeCases) {
    ExpectConversions(kTab, {
        {kEnergy, kcal, J, 1, "4186.8", {"1cal=4.1868JでSI単位系にしています"}},
        {kEnergy, PSh, kWh, 1, "0.73549875",
         {"1PS・h=(75kgf・m/s)・3600s=75x9.80665x3600N・mでSI単位系にしてます",
          "1W・s=1/3600J(=W・h)です"}},
        {kEnergy, Btu, kcal, 1, "0.251995761111111",
         {"1Btu=1055.05585262JでSI単位系にしてます", "1J=1/4.1868calで計算しています"}},
        {kEnergy, lbfFt, J, 1, "1.3558179483314",
         {"1lbf=4.4482216152605N、1ft=0.3048mでSI単位系にしてます"}},
        {kEnergy, erg, erg, 1, "1", {"1erg=1E-7JでSI単位系にしています", "1J=1E+7ergでSI単位系にしています"}},
        {kEnergy, cal, cal, 1, "1", {"1cal=4.1868JでSI単位系にしています", "1J=1/4.1868calで計算しています"}},
        {kEnergy, HPh, J, 1, "2684519.53769617", {"1HS・h=(550lbf・ft/s)・3600s=2684519.53769617JでSI単位系にしてます"}},
        {kEnergy, J, eV, 1.602176634E-19L, "1", {"1J=1/1.602176634E-19eVで計算してます"}},
    });
}

// The note prints 9.8, yet the result stays at 0.73549875, the value from the built-in 9.80665.
TEST(Energy, MetricHorsepowerHourKeepsItsFactorWhenGravityChanges) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Gravity = Extended(9.8L);
    ExpectConversions(kTab, {
        {kEnergy, PSh, kWh, 1, "0.73549875",
         {"1PS・h=(75kgf・m/s)・3600s=75x9.8x3600N・mでSI単位系にしてます",
          "1W・s=1/3600J(=W・h)です"}},
    }, k);
}

// 1 lbf/in is 4.4482216152605 / 0.0254 = 175.126835246476 N/m, and 1 lbf/ft is that over 0.3048,
// 14.5939029372064. A dyn/cm equals a mN/m.
TEST(SurfaceTension, EdgeCases) {
    ExpectConversions(kTab, {
        {kSurfaceTension, lbfPerIn, NPerM, 1, "175.126835246476",
         {"1lbf=4.4482216152605N、1in=ft/12=0.0254mでSI単位系にしてます"}},
        {kSurfaceTension, dynPerCm, mNPerM, 1, "1", {}},
        // Its way-in line has no "N" after the pound-force.
        {kSurfaceTension, lbfPerFt, NPerM, 1, "14.5939029372064",
         {"1lbf=4.4482216152605、1ft=0.3048mでSI単位系にしてます"}},
        {kSurfaceTension, NPerMm, mNPerM, 1, "1000000", {}},
    });
}

}  // namespace energy
}  // namespace
