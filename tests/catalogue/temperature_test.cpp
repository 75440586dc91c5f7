/*
 * Checks the heat page's temperature conversions through the test helper Convert. Each case names
 * a source and a target unit by exact label, gives a reading, and expects the number as NoteNumber
 * renders it plus the explanatory notes in order. Because absolute temperatures are offset scales,
 * the tests also pin the exact formula order, absolute zero in all four scales, and the refusal of
 * readings below it. They also cover what a unit index beyond the list yields. A last test shows
 * that temperature differences scale with no offset and are never refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"
#include "engine/messages/messages.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::Convert;
using tanikon::test::PastTheList;

namespace {
namespace temperature {  // built in one unit with its neighbours

// Page index of the heat quantities. QuantityItem looks up a quantity's item index on that page by
// name, and every Convert call below passes that page and item back together.
constexpr int kHeat = 2;
const int kTemperature = tanikon::test::QuantityItem(kHeat, "temperature");

// Each UnitRef names a unit by its exact catalogue label. It is used wherever an int unit index is
// expected, as in the Case fields below, so it converts to that index.
const UnitRef K{kHeat, kTemperature, " K （ケルビン）"};
const UnitRef C{kHeat, kTemperature, " ℃ （摂氏）"};
const UnitRef F{kHeat, kTemperature, " ゜F （華氏）"};
const UnitRef R{kHeat, kTemperature, " ゜R （ランキン温度）"};

// The 'In' text is reported when a non-kelvin source is brought to kelvin, and the 'Out' text when
// kelvin is taken to a non-kelvin target. A conversion between two non-kelvin units carries both,
// in that order.
const std::string kCelsiusIn = "K=C+273.15でSI単位にしています";
const std::string kCelsiusOut = "C=K-273.15で計算しています";
const std::string kFahrenheitIn = "K= 5*(F-32)/9+273.15でSI単位にしています";
const std::string kFahrenheitOut = "F=9*(K-273.15)/5 + 32で計算しています";

TEST(HeatTemperature, Readings) {
    struct Case {
        int from, to;
        long double value;
        const char* shown;
        std::vector<std::string> notes;
    };
    // Worked case: 212 ゜F becomes (212-32)*5/9+273.15 = 373.15 K, then 373.15-273.15 = 100 ℃, with
    // the Fahrenheit note before the Celsius one. -40 reads the same in ℃ and ゜F.
    const Case cases[] = {
        {C, K, 0, "273.15", {kCelsiusIn}},
        {F, C, 212, "100", {kFahrenheitIn, kCelsiusOut}},
        {C, F, -40, "-40", {kCelsiusIn, kFahrenheitOut}},
        {K, R, 100, "180", {"R=9/5Kで計算しています"}},
        {R, K, 180, "100", {"K=5/9RでSI単位にしています"}},
        {K, C, 0, "-273.15", {kCelsiusOut}},
        {F, K, 32, "273.15", {kFahrenheitIn}},
    };
    for (const Case& c : cases) {
        auto r = Convert(kHeat, kTemperature, c.from, c.to, c.value);
        // The streamed from, to and value only label a failure; the check itself compares the
        // rendered number text.
        EXPECT_EQ(NoteNumber(r.value), c.shown) << c.from << "->" << c.to << " " << double(c.value);
        EXPECT_EQ(r.notes, c.notes) << c.from << "->" << c.to;
        EXPECT_FALSE(r.refusal);
    }
}

// EXPECT_EQ here is exact long double equality, so each expected value repeats the same operations
// in the same order. A reordered formula that rounds differently fails.
TEST(HeatTemperature, FormulasRunInTheirWrittenOrder) {
    // Subtract 32, times 5, per 9, plus 273.15, and the mirror image back.
    EXPECT_EQ(Convert(kHeat, kTemperature, F, K, 100).value.value(),
              (100.0L - 32) * 5 / 9 + 273.15L);
    // 3 K gives (3-273.15)*9/5+32 = -454.27 ゜F, a negative Fahrenheit reading that still lies
    // above absolute zero.
    EXPECT_EQ(Convert(kHeat, kTemperature, K, F, 3).value.value(), (3.0L - 273.15L) * 9 / 5 + 32);
    EXPECT_EQ(Convert(kHeat, kTemperature, R, K, 3).value.value(), 3.0L * 5 / 9);
}

// Absolute zero read in any unit is exactly absolute zero in every unit,
// and a reading a step below it is refused, not converted.
TEST(HeatTemperature, AbsoluteZeroIsExactAndNothingIsBelowIt) {
    struct Scale {
        int unit;
        long double zero;
    };
    // Each scale's reading of absolute zero; -459.67 ゜F is -273.15*9/5+32. All sixteen pairs run,
    // including each scale to itself.
    const Scale scales[] = {{K, 0}, {C, -273.15L}, {F, -459.67L}, {R, 0}};
    for (const Scale& from : scales) {
        for (const Scale& to : scales) {
            SCOPED_TRACE(testing::Message() << from.unit << "->" << to.unit);
            auto r = Convert(kHeat, kTemperature, from.unit, to.unit, Extended(from.zero));
            EXPECT_FALSE(r.refusal);
            EXPECT_EQ(r.value.value(), to.zero);
            // 0.01 is a visible shortfall and 1E-9 a tiny one. Both must be refused, so the bound
            // allows no slack at that size.
            for (long double step : {0.01L, 1E-9L}) {
                auto below = Convert(kHeat, kTemperature, from.unit, to.unit, Extended(from.zero - step));
                ASSERT_TRUE(below.refusal);
                // The refusal carries the shared message text and sets its focus to
                // FocusTarget::Input.
                EXPECT_EQ(below.refusal->text, messages::kBelowAbsoluteZero);
                EXPECT_EQ(below.refusal->focus, FocusTarget::Input);
            }
        }
    }
    // A formula's result is a double: its nearest double to -459.67 (a
    // hair below the extended one) is absolute zero too.
    EXPECT_EQ(Convert(kHeat, kTemperature, F, K, Extended::FromDouble(-459.67)).value.value(), 0.0L);
}

TEST(HeatTemperature, IndexesOutsideTheList) {
    // From kelvin nothing is noted on the way in, so a target past the list leaves a NaN value and
    // an empty note list.
    auto none = Convert(kHeat, kTemperature, K, PastTheList(kHeat, kTemperature), 1);
    EXPECT_TRUE(none.value.IsNaN());
    EXPECT_TRUE(none.notes.empty());

    // From Celsius the way-in note is recorded even though the target is missing, so it stays
    // while the value is NaN.
    auto kept = Convert(kHeat, kTemperature, C, PastTheList(kHeat, kTemperature), 1);
    EXPECT_TRUE(kept.value.IsNaN());
    EXPECT_EQ(kept.notes, std::vector<std::string>{kCelsiusIn});

    // An unknown source passes the value through as kelvin.
    auto passed = Convert(kHeat, kTemperature, 4, C, 300);
    // 300 K less 273.15 gives 26.85 ℃, and the notes hold only the way-out text.
    EXPECT_EQ(NoteNumber(passed.value), "26.85");
    EXPECT_EQ(passed.notes, std::vector<std::string>{kCelsiusOut});
}

TEST(HeatTemperature, LabelsAreExact) {
    const std::vector<std::string_view> want = {
        " K （ケルビン）", " \u2103 （摂氏）", " \u309CF （華氏）", " \u309CR （ランキン温度）"};
    EXPECT_EQ(catalogue::UnitLabels(kHeat, kTemperature), want);
}

// A difference has no zero to meet: 10 degrees Celsius of rise are 18
// degrees Fahrenheit, and a fall below absolute zero's reading is no error.
TEST(HeatTemperature, DifferencesScaleWithoutOffset) {
    // Differences sit on a separate item of the same heat page, with four labels of their own.
    const int kDifference = tanikon::test::QuantityItem(kHeat, "temperature_difference");
    const UnitRef dK{kHeat, kDifference, " ΔK （ケルビン差）"};
    const UnitRef dC{kHeat, kDifference, " Δ℃ （摂氏温度差）"};
    const UnitRef dF{kHeat, kDifference, " Δ゜F （華氏温度差）"};
    const UnitRef dR{kHeat, kDifference, " Δ゜R （ランキン温度差）"};
    struct Case {
        int from, to;
        long double value;
        const char* shown;
    };
    // dF to dR keeps 7 because both degrees are 5/9 K. dR 9 is 9*5/9 = 5 dK. -500 dC gives -900
    // dF, far below any absolute-zero reading, yet no refusal is expected.
    const Case cases[] = {
        {dC, dF, 10, "18"}, {dF, dC, 18, "10"}, {dK, dC, 5, "5"},
        {dF, dR, 7, "7"},   {dC, dF, -500, "-900"}, {dR, dK, 9, "5"},
    };
    for (const Case& c : cases) {
        auto r = Convert(kHeat, kDifference, c.from, c.to, c.value);
        EXPECT_FALSE(r.refusal) << c.from << "->" << c.to;
        EXPECT_EQ(NoteNumber(r.value), c.shown) << c.from << "->" << c.to << " " << double(c.value);
    }
    // Even between Celsius and Fahrenheit degrees the route passes through ΔK, so the notes show
    // the way-in step and then the 9/5 way-out step.
    EXPECT_EQ(Convert(kHeat, kDifference, dC, dF, 10).notes,
              (std::vector<std::string>{"ΔK=ΔCでSI単位にしています", "ΔF=9/5ΔKで計算しています"}));
}

}  // namespace temperature
}  // namespace
