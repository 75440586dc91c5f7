/*
 * Checks five quantity lists of tab 1 (power, moment of inertia, torque, density and mass flow) by
 * the formatted result and the recorded notes. Two tests set gravity to 9.8 to show which factors
 * follow gravity and which stay fixed while only the note changes. One test shows that torque and
 * energy share two unit labels with identical notes, and the last checks that a target past the
 * mass-flow list gives NaN.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "catalogue_test_support.hpp"
#include "conversion_cases.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::ExpectConversions;

namespace {
namespace power_density {  // built in one unit with its neighbours

constexpr int kTab = 1;  // 重さ・力学
const int kPower = tanikon::test::QuantityItem(kTab, "power");
const int kMomentOfInertia = tanikon::test::QuantityItem(kTab, "moment_of_inertia");
const int kTorque = tanikon::test::QuantityItem(kTab, "torque");
const int kDensity = tanikon::test::QuantityItem(kTab, "density");
const int kMassFlow = tanikon::test::QuantityItem(kTab, "mass_flow");

const UnitRef W{kTab, kPower, " W (=J/s=N・m/s)"};
const UnitRef kcalPerH{kTab, kPower, " kcal/h"};
const UnitRef PS{kTab, kPower, " PS(仏)"};
const UnitRef HP{kTab, kPower, " HP(英)"};
const UnitRef BtuPerS{kTab, kPower, " Btu/s"};

const UnitRef kgM2{kTab, kMomentOfInertia, " kg・m2"};
const UnitRef lbFt2{kTab, kMomentOfInertia, "lb・ft2"};
const UnitRef ozIn2{kTab, kMomentOfInertia, "oz・in2"};
const UnitRef kgfCmS2{kTab, kMomentOfInertia, " kgf・cm・s2"};

const UnitRef Nm{kTab, kTorque, " N・m (=Ws)"};
const UnitRef kgfM{kTab, kTorque, " kgf・m"};
const UnitRef kgfCm{kTab, kTorque, " kgf・cm"};
const UnitRef gfCm{kTab, kTorque, " gf・cm"};
const UnitRef lbfFt{kTab, kTorque, " lbf・ft"};
const UnitRef ozIn{kTab, kTorque, " oz・in"};

const UnitRef kgPerM3{kTab, kDensity, " kg/m3"};
const UnitRef lbPerFt3{kTab, kDensity, " lb/ft3"};
const UnitRef longTonPerYd3{kTab, kDensity, " t/yd3（英）"};
const UnitRef lbPerGalUS{kTab, kDensity, " lb/gal（米）"};

const UnitRef kgPerS{kTab, kMassFlow, " kg/s"};
const UnitRef kgPerH{kTab, kMassFlow, " kg/h"};

TEST(MechanicalPower, EdgeCases) {
    ExpectConversions(kTab, {
        {kPower, kcalPerH, W, 1, "1.163", {"1cal=4.1868JでSI単位にしています"}},
        {kPower, W, kcalPerH, 1, "0.859845227858985", {"1J=1/4186.8kcalで計算しています"}},
        {kPower, PS, W, 1, "735.49875", {"1PS=75kgf・m/s=75x9.80665N・m/sでSI単位にしています"}},
        {kPower, HP, PS, 1, "1.013869665424",
         {"1HS=550lbf・ft/s=745.69987158227WでSI単位にしています", "1W=1/735.49875PSで計算しています"}},
        {kPower, BtuPerS, W, 1, "1055.05585262", {"1Btu/s=1055.05585262WでSI単位にしています"}},
        {kPower, W, HP, 745.69987158227L, "1", {"1W=1/745.69987158227HSで計算しています"}},
    });
}

// With gravity at 9.8, the PS note prints 75x9.8, but the result stays 735.49875, so the factor
// does not read the constant.
TEST(MechanicalPower, MetricHorsepowerKeepsItsFactorWhenGravityChanges) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Gravity = Extended(9.8L);
    ExpectConversions(kTab, {
        {kPower, PS, W, 1, "735.49875", {"1PS=75kgf・m/s=75x9.8N・m/sでSI単位にしています"}},
    }, k);
}

// One lb・ft2 is 0.45359237·0.09290304, about 0.04214 kg・m2, and one kgf・cm・s2 is 9.80665·0.01 =
// 0.0980665 kg・m2. One kg・m2 is 1/(0.028349523125·0.0254²), about 54674.75 oz・in2.
TEST(MomentOfInertia, EdgeCases) {
    ExpectConversions(kTab, {
        {kMomentOfInertia, lbFt2, kgM2, 1, "0.0421401100938048",
         {"1lb=0.45359237kg、1ft=0.3048mでSI単位にしています"}},
        {kMomentOfInertia, kgfCmS2, kgM2, 1, "0.0980665", {"1kgf=9.80665NでSI単位にしています"}},
        {kMomentOfInertia, kgM2, ozIn2, 1, "54674.7503713504",
         {"1oz=1/0.028349523125kg、1in=1/0.0254mで計算しています"}},
    });
}

// An ounce-force is 0.028349523125·9.80665, about 0.278 N, and times 0.0254 m that gives about
// 0.00706 N・m.
TEST(Torque, EdgeCases) {
    ExpectConversions(kTab, {
        {kTorque, gfCm, Nm, 1, "9.80665E-5", {"1kgf=9.80665NでSI単位系にしてます"}},
        {kTorque, ozIn, Nm, 1, "0.00706155181422604",
         {"1oz=0.278013850953781N、1ft=12in=0.3048mでSI単位系にしてます"}},
        {kTorque, Nm, kgfCm, 0.0980665L, "1", {"1N=1/9.80665kgfで計算してます"}},
    });
}

// At gravity 9.8, kgf・cm gives 9.8·0.01 = 0.098 N・m. gf・cm keeps 9.80665E-5, although its note
// prints the new gravity.
TEST(Torque, GravityChangesTheKilogramForceButNotTheGramForceCentimetre) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Gravity = Extended(9.8L);
    ExpectConversions(kTab, {
        {kTorque, gfCm, Nm, 1, "9.80665E-5", {"1kgf=9.8NでSI単位系にしてます"}},
        {kTorque, kgfCm, Nm, 1, "0.098", {"1kgf=9.8NでSI単位系にしてます"}},
    }, k);
}

TEST(Torque, SharesTwoUnitsWithEnergy) {
    // The same label on both lists, converting with the same notes.
    for (std::string_view label : {" kgf・m", " lbf・ft"}) {
        // Converting a unit to itself yields both of its notes, and these must match between the
        // torque item and energy item 2.
        const int t = tanikon::test::UnitIndex(kTab, kTorque, label);
        const int e = tanikon::test::UnitIndex(kTab, 2, label);
        auto viaTorque = tanikon::test::Convert(kTab, kTorque, t, t, 1);
        auto viaEnergy = tanikon::test::Convert(kTab, 2, e, e, 1);
        EXPECT_EQ(viaTorque.notes, viaEnergy.notes) << label;
    }
}

// A long ton per cubic yard is 1016.0469088/0.9144³, about 1328.94 kg/m3. An input of
// 0.003785411784 lb/gal comes to exactly 0.45359237 kg/m3.
TEST(Density, EdgeCases) {
    ExpectConversions(kTab, {
        {kDensity, lbPerFt3, kgPerM3, 1, "16.0184633739601",
         {"1lb=0.45359237kg、1ft=0.3048mでSI単位系にしてます"}},
        {kDensity, longTonPerYd3, kgPerM3, 1, "1328.93918361743",
         {"1t（英）=1016.0469088kg、1yd=3ft=0.9144mでSI単位系にしてます"}},
        {kDensity, kgPerM3, longTonPerYd3, 1, "0.0007524798819446",
         {"1kg=1/1016.0469088t（英）、1m=1/0.9144ydで計算してます"}},
        {kDensity, lbPerGalUS, kgPerM3, 0.003785411784L, "0.45359237",
         {"1lb=0.45359237kg、1gal（米）=0.003785411784m3でSI単位系にしてます"}},
    });
}

TEST(MassFlow, EdgeCases) {
    ExpectConversions(kTab, {
        {kMassFlow, kgPerH, kgPerS, 1, "0.000277777777777778", {}},
        {kMassFlow, kgPerS, kgPerH, 1, "3600", {}},
    });
    // A target one past the mass-flow list yields NaN.
    EXPECT_TRUE(tanikon::test::Convert(kTab, kMassFlow, kgPerS, tanikon::test::PastTheList(kTab, kMassFlow), 1).value.IsNaN());
}

}  // namespace power_density
}  // namespace
