/*
 * Checks five heat-flow lists of page 2: thermal conductivity, heat transfer coefficient, heat
 * generation, heat flux and linear expansion. The case table compares the rendered value and the
 * ordered notes. Later tests show that the foot and the calorie are taken from the passed
 * constants at each call, demand bit-exact results for a written order of factors, and check that
 * indexes past each list give NaN while the way-in note stays. Each UnitRef picks its row by exact
 * label text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::Convert;
using tanikon::test::PastTheList;

namespace {
namespace heat_transfer {  // built in one unit with its neighbours

constexpr int kHeat = 2;

const int kConductivity = tanikon::test::QuantityItem(kHeat, "thermal_conductivity");
const int kTransfer = tanikon::test::QuantityItem(kHeat, "heat_transfer");
const int kGeneration = tanikon::test::QuantityItem(kHeat, "heat_generation");
const int kFlux = tanikon::test::QuantityItem(kHeat, "heat_flux");
const int kExpansion = tanikon::test::QuantityItem(kHeat, "linear_expansion");
// Conductivity.
const UnitRef wMK{kHeat, kConductivity, " W/(m・K)　(=J/(s・m・K))"};
const UnitRef kcalMH{kHeat, kConductivity, " kcal/(m・h・℃)"};
const UnitRef calCmS{kHeat, kConductivity, " cal/(cm・s・℃)"};
const UnitRef btuFtH{kHeat, kConductivity, " Btu/(ft･h・゜F)"};
const UnitRef btuInS{kHeat, kConductivity, " Btu/(in･s・゜F)"};
// Heat transfer.
const UnitRef wM2K{kHeat, kTransfer, " W/(m2･K)　(=J/(s・m2・K))"};
const UnitRef kcalM2H{kHeat, kTransfer, " kcal/(m2･h・℃)"};
const UnitRef btuFt2H{kHeat, kTransfer, " Btu/(ft2・h・゜F)"};
const UnitRef btuIn2Min{kHeat, kTransfer, " Btu/(in2・min・゜F)"};
// Heat generation.
const UnitRef wM3{kHeat, kGeneration, " W/m3　(=J/(s・m3))"};
const UnitRef kcalM3H{kHeat, kGeneration, " kcal/(m3･h)"};
const UnitRef btuFt3H{kHeat, kGeneration, " Btu/(ft3・h)"};
const UnitRef btuFt3S{kHeat, kGeneration, " Btu/(ft3・s)"};
const UnitRef btuIn3H{kHeat, kGeneration, " Btu/(in3・h)"};
const UnitRef btuIn3Min{kHeat, kGeneration, " Btu/(in3・min)"};
// Heat flux.
const UnitRef wM2{kHeat, kFlux, " W/m2 (=J/(s・m2))"};
const UnitRef kcalM2S{kHeat, kFlux, " kcal/(m2・s)"};
const UnitRef kcalM2Min{kHeat, kFlux, " kcal/(m2・min)"};
const UnitRef kcalM2Hr{kHeat, kFlux, " kcal/(m2・h)"};
const UnitRef btuFt2Hr{kHeat, kFlux, " Btu/(ft2･h"};
const UnitRef btuIn2S{kHeat, kFlux, " Btu/(in2･s)"};
const UnitRef btuIn2Hr{kHeat, kFlux, " Btu/(in2･h)"};
// Linear expansion.
const UnitRef perK{kHeat, kExpansion, " 1/K (=1/℃)"};
const UnitRef ppmK{kHeat, kExpansion, " ppm/K　(=1E-6/K)"};
const UnitRef perF{kHeat, kExpansion, " 1/゜F (=1/゜R)"};

// Shared note texts: the "In" strings are the way into SI units and the "Out" strings the way out,
// matching where they sit in the cases.
const std::string kCalorieIn = "1cal=4.1868JでSI単位にしています";
const std::string kKilocalorieOut = "1J=1/4186.8kcalで計算しています";
const std::string kFootKelvinIn = "1Btu=1055.05585262J、1ft=0.3048m、K=5/9RでSI単位にしています";
const std::string kFootKelvinOut = "1J=1/1055.05585262Btu、1m=1/0.3048ft、R=9/5Kで計算しています";
const std::string kInchKelvinIn = "1Btu=1055.05585262J、1in=0.0254m、K=5/9RでSI単位にしています";
const std::string kFootIn = "1Btu=1055.05585262J、1ft=0.3048mでSI単位にしています";
const std::string kInchIn = "1Btu=1055.05585262J、1in=0.0254mでSI単位にしています";
const std::string kInchOut = "1J=1/1055.05585262Btu、1m=1/0.0254inで計算しています";

TEST(HeatFlow, Conversions) {
    struct Case {
        int item, from, to;
        long double value;
        const char* shown;
        std::vector<std::string> notes;
    };
    // Worked rows: 1 kcal/(m・h・℃) is 4186.8/3600 = 1.163 W/(m・K). 1 Btu/(in・s・゜F) is 12×3600 =
    // 43200 Btu/(ft・h・゜F). 1 Btu/(in3・min) is 60 per hour, and 3600 Btu/(in2・h) is 1 per second. A
    // same-unit row such as ppm/K to ppm/K gives 1 with no note.
    const Case cases[] = {
        {kConductivity, kcalMH, wMK, 1, "1.163", {kCalorieIn}},
        {kConductivity, btuFtH, wMK, 1, "1.73073466637139", {kFootKelvinIn}},
        // cal/(cm・s・℃) writes its way-in line on the way out too.
        {kConductivity, wMK, calCmS, 1, "0.00238845896627496", {kCalorieIn}},
        {kConductivity, wMK, kcalMH, 1.163L, "1", {kKilocalorieOut}},
        {kConductivity, btuInS, btuFtH, 1, "43200", {kInchKelvinIn, kFootKelvinOut}},
        {kTransfer, kcalM2H, btuFt2H, 1, "0.204816143622522", {kCalorieIn, kFootKelvinOut}},
        {kTransfer, btuIn2Min, wM2K, 1, "49060.1952672205", {kInchKelvinIn}},
        {kGeneration, kcalM3H, wM3, 1, "1.163", {kCalorieIn}},
        {kGeneration, btuFt3S, wM3, 1, "37258.9458078313", {kFootIn}},
        {kGeneration, wM3, btuFt3H, 37258.9458078313L, "3600",
         {"1J=1/1055.05585262Btu、1m=1/0.3048ftで計算しています"}},
        // The per-minute and per-second inch rows name a degree they do not have.
        {kGeneration, btuIn3Min, btuIn3H, 1, "60", {kInchKelvinIn, kInchOut}},
        {kFlux, kcalM2S, wM2, 1, "4186.8", {kCalorieIn}},
        {kFlux, kcalM2Hr, wM2, 1, "1.163", {kCalorieIn}},
        {kFlux, kcalM2Min, kcalM2Hr, 1, "60", {kCalorieIn, kKilocalorieOut}},
        {kFlux, btuFt2Hr, wM2, 1, "3.15459074506305", {kFootIn}},
        {kFlux, btuIn2Hr, btuIn2S, 3600, "1", {kInchKelvinIn, kInchOut}},
        {kFlux, btuIn2S, wM2, 1, "1635339.84224068", {kInchIn}},
        {kExpansion, perK, ppmK, 1, "1000000", {}},
        {kExpansion, ppmK, ppmK, 1, "1", {}},
        {kExpansion, perF, perK, 1, "1.8", {"K=5/9RでSI単位にしています"}},
        {kExpansion, perK, perF, 1.8L, "1", {"R=9/5KでSI単位にしています"}},
    };
    for (const Case& c : cases) {
        // Each case runs once; any failure names the item and both indexes.
        auto r = Convert(kHeat, c.item, c.from, c.to, c.value);
        EXPECT_EQ(NoteNumber(r.value), c.shown) << c.item << ": " << c.from << "->" << c.to;
        EXPECT_EQ(r.notes, c.notes) << c.item << ": " << c.from << "->" << c.to;
    }
}

TEST(HeatFlow, ConstantsAreReadAtEachConversion) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    // With Feet at 0.3, 1 Btu/(ft3・s) is 1055.05585262/0.027 = 39076.1426896296 W/m3, and the note
    // shows the new foot.
    k.Feet = Extended(0.3L);
    auto r = Convert(kHeat, kGeneration, btuFt3S, wM3, 1, k);
    EXPECT_EQ(NoteNumber(r.value), "39076.1426896296");
    EXPECT_EQ(r.notes, std::vector<std::string>{"1Btu=1055.05585262J、1ft=0.3mでSI単位にしています"});

    k.Calorie = Extended(4.184L);
    // The same copy still holds the changed foot, but this row uses only the calorie: 3600
    // kcal/(m2・h・℃) at 4.184 J/cal is 3600×4184/3600 = 4184.
    auto cal = Convert(kHeat, kTransfer, kcalM2H, wM2K, 3600, k);
    EXPECT_EQ(NoteNumber(cal.value), "4184");
    EXPECT_EQ(cal.notes, std::vector<std::string>{"1cal=4.184JでSI単位にしています"});
}

// The written order of each way decides the last bits.
TEST(HeatFlow, SpelledOutWaysKeepTheirOrder) {
    // These are the literal built-in foot and calorie; the expected values below are built from
    // them in the same order the converters use.
    constexpr long double ft = 0.3048L, cal = 4.1868L;
    struct Bits {
        int item, from, to;
        long double value, want;
    };
    // EXPECT_EQ needs bit equality, so 5×cal×1000/3600 and 5×(cal×1000/3600) count as different
    // answers here. Regrouping a converter's factors fails even where the rounded text matches.
    const Bits cases[] = {
        {kConductivity, kcalMH, wMK, 5, 5.0L * cal * 1000 / 3600},
        {kConductivity, wMK, kcalMH, 1, 1.0L * 3600 / (cal * 1000)},
        {kConductivity, btuFtH, wMK, 7, 7.0L * 1055.05585262L * 9 / (ft * 3600 * 5)},
        {kConductivity, wMK, btuFtH, 7, 7.0L * ft * 3600 * 5 / (1055.05585262L * 9)},
        {kTransfer, btuFt2H, wM2K, 7, 7.0L * 1055.05585262L * 9 / (ft * ft * 3600 * 5)},
        {kGeneration, btuFt3H, wM3, 7, 7.0L * 1055.05585262L / (ft * ft * ft * 3600)},
        {kGeneration, wM3, btuFt3H, 7, 7.0L * (ft * ft * ft) * 3600 / 1055.05585262L},
        {kExpansion, perK, ppmK, 7, 7.0L * 1E+6L},
        {kExpansion, perF, perK, 3, 3.0L * 9 / 5},
        {kExpansion, perK, perF, 3, 3.0L * 5 / 9},
    };
    for (const Bits& c : cases) {
        EXPECT_EQ(Convert(kHeat, c.item, c.from, c.to, c.value).value.value(), c.want)
            << c.item << ": " << c.from << "->" << c.to;
    }
}

TEST(HeatFlow, IndexesOutsideTheLists) {
    struct Past {
        int item, size, from;
        std::string note;
    };
    const Past cases[] = {
        {kConductivity, 11, btuFtH, kFootKelvinIn},
        {kTransfer, 10, kcalM2H, kCalorieIn},
        {kGeneration, 10, btuIn3H, kInchIn},
        {kFlux, 10, btuIn2S, kInchIn},
        {kExpansion, 3, perF, "K=5/9RでSI単位にしています"},
    };
    for (const Past& c : cases) {
        // The size check makes c.size exactly one past the end of each list.
        EXPECT_EQ(catalogue::UnitLabels(kHeat, c.item).size(), static_cast<size_t>(c.size));
        auto r = Convert(kHeat, c.item, c.from, c.size, 1);
        EXPECT_TRUE(r.value.IsNaN()) << c.item;
        // The from row's way-in note is still written before the target fails.
        EXPECT_EQ(r.notes, std::vector<std::string>{c.note}) << c.item;
    }
    // Starting from the SI row, which adds no way-in step, still yields NaN.
    EXPECT_TRUE(Convert(kHeat, kConductivity, wMK, PastTheList(kHeat, kConductivity), 1).value.IsNaN());
}

}  // namespace heat_transfer
}  // namespace
