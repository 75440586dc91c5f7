/*
 * Checks three quantity lists of tab 4 (angular momentum, torsional rigidity and impact value) and
 * how tab 4 reuses converters of other tabs. Edge-case rows compare the formatted result and the
 * recorded notes. One test sets the pound to 0.5 kg to show that the pound-force is derived from
 * it at each conversion. Order tests pin the exact floating-point steps for power-of-ten units,
 * and an index test shows what happens past the end of a list.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"
#include "conversion_cases.hpp"
#include "order_cases.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::Convert;
using tanikon::test::PastTheList;

namespace {
namespace mechanics_other {  // built in one unit with its neighbours

constexpr int kOther = 4;
const int angularMomentum = tanikon::test::QuantityItem(kOther, "angular_momentum");
const int torsion = tanikon::test::QuantityItem(kOther, "torsional_rigidity");
const int impact = tanikon::test::QuantityItem(kOther, "impact_value");
const UnitRef gCm2PerS{kOther, angularMomentum, " g・cm2/s"};
const UnitRef gMm2PerS{kOther, angularMomentum, " g・mm2/s"};
const UnitRef lbFt2PerS{kOther, angularMomentum, "lb・ft2/s"};
const UnitRef kgfMS{kOther, angularMomentum, " kgf・m・s"};
const UnitRef kgM2DegPerS{kOther, angularMomentum, " kg・m2・deg/s"};
const UnitRef lbfFtPerRad{kOther, torsion, " lbf・ft/rad"};
const UnitRef lbfFtPerDeg{kOther, torsion, " lbf・ft/deg"};
const UnitRef kJPerM2{kOther, impact, " kJ/m2"};
const UnitRef JPerCm2{kOther, impact, " J/cm2"};
const UnitRef lbfFtPerFt2{kOther, impact, " lbf・ft/ft2"};
const UnitRef lbfFtPerIn2{kOther, impact, " lbf・ft/in2"};


// 180 kg・m2・deg/s is 180 times 2π/360, so π in SI. The lbf・ft/in2 factor is
// 4.4482216152605·0.3048/0.0254², about 2101.52. Feeding 9.80665·0.45359237/0.3048 in SI gives
// exactly one lbf・ft/ft2.
TEST(OtherTabMechanics, EdgeCases) {
    tanikon::test::ExpectConversions(kOther, {
        {angularMomentum, kgM2DegPerS, 0, 180, "3.14159265358979", {"1°=2*π/360radでSI単位にしています"}},
        {angularMomentum, kgfMS, kgfMS, 1, "1",
         {"1kgf=" "9.80665" "NでSI単位にしています", "1N=1/" "9.80665" "kgfで計算しています"}},
        {angularMomentum, gCm2PerS, gMm2PerS, 1, "100", {}},
        {torsion, lbfFtPerRad, 0, 1, "1.3558179483314",
         {"1lbf=" "4.4482216152605" "N、1ft=" "0.3048" "mでSI単位にしています"}},
        {impact, lbfFtPerFt2, 0, 1, "14.5939029372064",
         {"1lbf=" "4.4482216152605" "N、1ft=" "0.3048" "mでSI単位にしています"}},
        {impact, lbfFtPerIn2, 0, 1, "2101.52202295772",
         {"1lbf=" "4.4482216152605" "N、1ft=" "0.3048" "m、1in=" "0.0254" "mでSI単位にしています"}},
        {impact, 0, lbfFtPerFt2, 9.80665L * 0.45359237L / 0.3048L, "1",
         {"1N=1/" "4.4482216152605" "lbf、1m=1/" "0.3048" "ftで計算しています"}},
        {torsion, lbfFtPerDeg, lbfFtPerDeg, 1, "1",
         {"1lbf=" "4.4482216152605" "N、1ft=" "0.3048" "m、1°=2*π/360radでSI単位にしています",
          "1N=1/" "4.4482216152605" "lbf、1m=1/" "0.3048" "ft、1rad=360/(2*π)°で計算しています"}},
    });
}

// With the pound at 0.5 kg, the pound-force becomes 0.5·9.80665 = 4.903325 N. So lbf・ft is
// 4.903325·0.3048 = 1.49453346, and lb・ft2/s is 0.5·0.09290304 = 0.04645152.
TEST(OtherTabMechanics, PoundIsReadAtEachConversion) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Pound = Extended(0.5L);
    tanikon::test::ExpectConversions(kOther, {
        {angularMomentum, lbFt2PerS, 0, 1, "0.04645152", {"1lb=" "0.5" "kg、1ft=" "0.3048" "mでSI単位にしています"}},
        {torsion, lbfFtPerRad, 0, 1, "1.49453346",
         {"1lbf=" "4.903325" "N、1ft=" "0.3048" "mでSI単位にしています"}},
        {impact, lbfFtPerFt2, 0, 1, "16.0870242782152",
         {"1lbf=" "4.903325" "N、1ft=" "0.3048" "mでSI単位にしています"}},
    }, k);
}

// Powers of ten go out by the reciprocal power.
TEST(OtherTabMechanics, OrderOfOperations) {
    using V = long double;
    tanikon::test::ExpectOrder(kOther, {
        {angularMomentum, 0, gCm2PerS, [](V v) { return v * 1E7L; }, [](V v) { return v / 1E-7L; }},
        {angularMomentum, 0, gMm2PerS, [](V v) { return v * 1E9L; }, [](V v) { return v / 1E-9L; }},
        {impact, 0, kJPerM2, [](V v) { return v * 0.001L; }, [](V v) { return v / 1000; }},
        {impact, 0, JPerCm2, [](V v) { return v * 1E-4L; }, [](V v) { return v / 10000; }},
    });
}

// Item 2 of tab 4 must be the very converter of tab 1 item 8, and item 4 the one of tab 2 item 3;
// the check compares pointers, not results. Every other item from 0 to 17 must have a converter.
TEST(OtherTabMechanics, ReusedItemsAreTheOtherTabsConverters) {
    EXPECT_EQ(catalogue::FindConverter(kOther, 2), catalogue::FindConverter(1, 8));
    EXPECT_EQ(catalogue::FindConverter(kOther, 4), catalogue::FindConverter(2, 3));
    for (int item = 0; item < 18; ++item) {
        if (item == 2 || item == 4) continue;
        EXPECT_NE(catalogue::FindConverter(kOther, item), nullptr) << item;
    }
}

// A target one past the list yields NaN, yet the source's way-in note is still recorded. Source
// index 10 instead returns the input 2.5 unchanged, with no notes.
TEST(OtherTabMechanics, IndexesOutsideTheList) {
    auto r = Convert(kOther, angularMomentum, kgfMS, PastTheList(kOther, angularMomentum), 1);
    EXPECT_TRUE(r.value.IsNaN());
    EXPECT_EQ(r.notes, std::vector<std::string>{"1kgf=" "9.80665" "NでSI単位にしています"});

    auto passed = Convert(kOther, angularMomentum, 10, 0, 2.5L);
    EXPECT_EQ(passed.value.value(), 2.5L);
    EXPECT_TRUE(passed.notes.empty());
}

}  // namespace mechanics_other
}  // namespace
