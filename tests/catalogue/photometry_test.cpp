/*
 * Checks the photometric lists of tab 4: luminous flux, illuminance, exitance, intensity,
 * luminance and light quantity. Edge-case rows compare the result text and the notes. Heading rows
 * in the exitance and luminance lists must refuse with a prompt and a zero value, moving focus to
 * a list. Intensity must convert exactly as flux does, and order cases pin the floating-point
 * steps for π, square-foot and power-of-ten factors, some of them written as precomputed literals.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"
#include "conversion_cases.hpp"
#include "order_cases.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::Convert;

namespace {
namespace photometry {  // built in one unit with its neighbours

constexpr int kOther = 4;
const int flux = tanikon::test::QuantityItem(kOther, "luminous_flux");
const int illuminance = tanikon::test::QuantityItem(kOther, "illuminance");
const int exitance = tanikon::test::QuantityItem(kOther, "luminous_exitance");
const int intensity = tanikon::test::QuantityItem(kOther, "luminous_intensity");
const int luminance = tanikon::test::QuantityItem(kOther, "luminance");
const int quantity = tanikon::test::QuantityItem(kOther, "light_quantity");
// Heading entries sit inside the unit lists and are addressed by label like any unit.
const UnitRef kExitanceHeading{kOther, exitance, "↓輝度単位への変換"};
const UnitRef kLuminanceHeading{kOther, luminance, "↓光束発散度への変換(完全拡散面)"};
const UnitRef klm{kOther, flux, " klm"};
const UnitRef Mlm{kOther, flux, " Mlm"};
const UnitRef ulx{kOther, illuminance, " μlx"};
const UnitRef mlx{kOther, illuminance, " mlx"};
const UnitRef ph{kOther, illuminance, " ph (フォト) (=lm/cm2)"};
const UnitRef ftCd{kOther, illuminance, " ft-cd (フート・カンデラ) (=lm/ft2)"};
const UnitRef lambert{kOther, exitance, " L (ランベルト)(=lm/cm2)"};
const UnitRef ftLambert{kOther, exitance, " ft-L (フート・ランベルト) (=lm/ft2)"};
const UnitRef cdPerM2{kOther, exitance, " cd/m2 (=π lm/m2)"};
const UnitRef stilb{kOther, exitance, " sb (=π lm/cm2)"};
const UnitRef cdPerFt2{kOther, exitance, " cd/ft2 (=π lm/ft2)"};
const UnitRef kcd{kOther, intensity, " kcd"};
const UnitRef Mcd{kOther, intensity, " Mcd"};
const UnitRef sb{kOther, luminance, " sb (スチルブ) (=cd/cm2)"};
const UnitRef luminanceCdPerFt2{kOther, luminance, " cd/ft2"};
const UnitRef lmPerM2{kOther, luminance, " lm/m2 (=1/π cd/m2)"};
const UnitRef luminanceLambert{kOther, luminance, " L (=1/π cd/cm2)"};
const UnitRef luminanceFtLambert{kOther, luminance, " ft-L (=1/π cd/ft2)"};
const UnitRef lmMin{kOther, quantity, " lm・min"};
const UnitRef lmH{kOther, quantity, " lm・h"};


// One ph is 10000 lx, one ft-cd is 1/0.09290304 (about 10.7639 lx), and 1 cd/m2 of exitance is π
// lm/m2. Luminance runs the other way: 1 lm/m2 is 1/π cd/m2, and one lambert is 10000/π, about
// 3183.1 cd/m2.
TEST(OtherTabPhotometry, EdgeCases) {
    tanikon::test::ExpectConversions(kOther, {
        {flux, klm, Mlm, 5, "0.005", {}},
        {intensity, kcd, Mcd, 5, "0.005", {}},
        {illuminance, ph, 0, 1, "10000", {}},
        {illuminance, ulx, mlx, 1, "0.001", {}},
        {illuminance, ftCd, 0, 1, "10.7639104167097", {"1ft=" "0.3048" "mでSI単位にしています"}},
        {exitance, cdPerM2, 0, 1, "3.14159265358979", {}},
        {luminance, lmPerM2, 0, 1, "0.318309886183791", {}},
        {luminance, luminanceLambert, 0, 1, "3183.09886183791", {}},
        {exitance, stilb, 0, 1, "31415.9265358979", {}},
        {quantity, lmH, lmMin, 2, "120", {}},
        // ft-L writes the same note both ways on exitance, and "SI単位" out
        // on luminance.
        {exitance, ftLambert, ftLambert, 1, "1", {"1ft=" "0.3048" "mでSI単位にしています", "1ft=" "0.3048" "mで計算しています"}},
        {luminance, 0, luminanceFtLambert, 1, "0.291863507960159",
         {"1m=1/" "0.3048" "ftでSI単位にしています"}},
    });
    // There and back through the luminance of one lambert.
    Extended cdPerM2 = Convert(kOther, luminance, luminanceLambert, 0, 1).value;
    // The comparison goes through NoteNumber's formatting, so only the displayed digits must come
    // back to 1.
    EXPECT_EQ(NoteNumber(Convert(kOther, luminance, 0, luminanceLambert, cdPerM2).value), "1");
}

// When the source is a heading, focus goes to the source list, even if the target is also a
// heading or index 99. Only when the source is a real unit does focus go to the target list, and
// by then the source's way-in note has already been recorded.
TEST(OtherTabPhotometry, HeadingRowsRefuse) {
    struct Case {
        int item, from, to;
        FocusTarget focus;
        std::vector<std::string> notes;  // the way in still happens before a heading target
    };
    const Case cases[] = {
        {exitance, kExitanceHeading, 0, FocusTarget::SourceList, {}},
        {exitance, kExitanceHeading, 99, FocusTarget::SourceList, {}},
        {exitance, kExitanceHeading, kExitanceHeading, FocusTarget::SourceList, {}},
        {exitance, cdPerFt2, kExitanceHeading, FocusTarget::TargetList, {"1ft=" "0.3048" "mでSI単位にしています"}},
        {exitance, 0, kExitanceHeading, FocusTarget::TargetList, {}},
        {luminance, kLuminanceHeading, luminanceCdPerFt2, FocusTarget::SourceList, {}},
        {luminance, luminanceCdPerFt2, kLuminanceHeading, FocusTarget::TargetList,
         {"1ft=" "0.3048" "mでSI単位にしています"}},
    };
    for (const Case& c : cases) {
        auto r = Convert(kOther, c.item, c.from, c.to, 5);
        SCOPED_TRACE(testing::Message() << c.item << ": " << c.from << " -> " << c.to);
        EXPECT_EQ(r.value.value(), 0);
        ASSERT_TRUE(r.refusal.has_value());
        EXPECT_EQ(r.refusal->text, "単位を選択してください");
        EXPECT_EQ(r.refusal->focus, c.focus);
        EXPECT_EQ(r.notes, c.notes);
    }
    // An ordinary target in the same list raises no refusal, so the refusals above come from the
    // heading rows alone.
    EXPECT_FALSE(Convert(kOther, exitance, 0, cdPerM2, 1).refusal.has_value());
}

// Intensity converts through the very ladder of flux, under its own labels.
TEST(OtherTabPhotometry, IntensitySharesTheFluxConversion) {
    // All 81 index pairs of the first nine units must give identical extended values for intensity
    // and flux, while the two label lists are distinct objects.
    for (int from = 0; from < 9; ++from)
        for (int to = 0; to < 9; ++to)
            EXPECT_EQ(Convert(kOther, intensity, from, to, 3).value,
                      Convert(kOther, flux, from, to, 3).value);
    EXPECT_NE(&catalogue::UnitLabels(kOther, flux), &catalogue::UnitLabels(kOther, intensity));
}

// Where a row's steps differ from one multiplication in and one division
// out, the last bits show the order. Each case also names the order not
// taken, and some value of the sweep must tell the two apart.
constexpr long double kFt2 = 0.3048L * 0.3048L;
// The order cases below compute with kPi, so it must equal the tables' π to the last digit, or the
// bit comparisons would fail for the wrong reason.
static_assert(kPi == 3.1415926535897932385L);  // the tables' π

TEST(OtherTabPhotometry, OrderOfOperations) {
    using V = long double;
    // The stilb and lambert ways out divide by fixed literals rather than working through π at run
    // time. Each is paired with a step-by-step π form that the sweep must tell apart from it.
    tanikon::test::ExpectOrder(kOther, {
        {illuminance, 0, ulx, [](V v) { return v * 1E6L; }, [](V v) { return v / 1E-6L; }},
        {illuminance, ftCd, 0, [](V v) { return v / kFt2; }, [](V v) { return v * (1 / kFt2); }},
        {illuminance, 0, ftCd, [](V v) { return v * kFt2; }, [](V v) { return v / (1 / kFt2); }},
        {exitance, 0, lambert, [](V v) { return v * 1E-4L; }, [](V v) { return v / 10000; }},
        {exitance, stilb, 0,
         [](V v) { return v * (kPi * 10000); },
         [](V v) { return v * kPi * 10000; }},
        {exitance, 0, stilb,
         [](V v) { return v / 31415.926535897932386L; },
         [](V v) { return v / kPi / 10000; }},
        {exitance, cdPerFt2, 0, [](V v) { return v * kPi / kFt2; }, [](V v) { return v * (kPi / kFt2); }},
        {exitance, 0, cdPerFt2, [](V v) { return v / (kPi / kFt2); }, [](V v) { return v / kPi * kFt2; }},
        {luminance, luminanceLambert, 0,
         [](V v) { return v * 10000 / kPi; },
         [](V v) { return v * (10000 / kPi); }},
        {luminance, 0, luminanceLambert,
         [](V v) { return v / 3183.0988618379067154L; },
         [](V v) { return v * kPi / 10000; }},
        {luminance, 0, sb, [](V v) { return v / 10000; }, [](V v) { return v * 1E-4L; }},
        {luminance, lmPerM2, 0, [](V v) { return v / kPi; }, [](V v) { return v * (1 / kPi); }},
        {luminance, 0, lmPerM2, [](V v) { return v * kPi; }, [](V v) { return v / (1 / kPi); }},
    });
}

}  // namespace photometry
}  // namespace
