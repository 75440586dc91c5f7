/*
 * Checks the stored-heat lists of page 2 (heat capacity, specific heat and latent heat), plus
 * items on page 2 and page 4 that reuse those converters. Fixed cases compare the rendered value
 * and the exact, ordered list of notes. Other tests pin the converter objects that items share and
 * show that the calorie and pound are taken from the passed constants at each call. They also
 * demand bit-exact results in a set order of arithmetic, and check that a target index past a list
 * gives NaN while the way-in note is kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::Convert;

namespace {
namespace heat {  // built in one unit with its neighbours

constexpr int kHeat = 2;
constexpr int kOther = 4;

const int kCapacity = tanikon::test::QuantityItem(kHeat, "heat_capacity");
const int kSpecific = tanikon::test::QuantityItem(kHeat, "specific_heat");
const int kLatent = tanikon::test::QuantityItem(kHeat, "latent_heat");
const int kEnthalpy = tanikon::test::QuantityItem(kHeat, "enthalpy");
const int kRadiant = tanikon::test::QuantityItem(kHeat, "radiant_heat");
const int kGas = tanikon::test::QuantityItem(kHeat, "gas_constant");
const UnitRef jK{kHeat, kCapacity, " J/K"};
const UnitRef kjK{kHeat, kCapacity, " kJ/K"};
const UnitRef calK{kHeat, kCapacity, " cal/K"};
const UnitRef kcalK{kHeat, kCapacity, " kcal/K"};
const UnitRef calC{kHeat, kCapacity, " cal/℃"};
const UnitRef kcalC{kHeat, kCapacity, " kcal/℃"};
const UnitRef btuR{kHeat, kCapacity, " Btu/゜R"};
const UnitRef jKgK{kHeat, kSpecific, " J/(kg・K)"};
const UnitRef kjKgK{kHeat, kSpecific, " kJ/(kg・K)"};
const UnitRef jGK{kHeat, kSpecific, " J/(g・K)"};
const UnitRef kcalKgK{kHeat, kSpecific, " kcal/(kg・K)"};
const UnitRef btuKgR{kHeat, kSpecific, " Btu/(kg・゜R)"};
const UnitRef btuGR{kHeat, kSpecific, " Btu/(g・゜R)"};
const UnitRef btuLbR{kHeat, kSpecific, " Btu/(lb・゜R)"};
const UnitRef jKg{kHeat, kLatent, " J/kg"};
const UnitRef kjKg{kHeat, kLatent, " kJ/kg"};
const UnitRef jG{kHeat, kLatent, " J/g"};
const UnitRef calKg{kHeat, kLatent, " cal/kg"};
const UnitRef kcalKg{kHeat, kLatent, " kcal/kg"};
const UnitRef btuKg{kHeat, kLatent, " Btu/kg"};
const UnitRef btuG{kHeat, kLatent, " Btu/g"};
const UnitRef btuOz{kHeat, kLatent, " Btu/oz"};
const UnitRef btuLb{kHeat, kLatent, " Btu/lb"};

// These note texts are shared by several cases and must match character for character, since the
// notes are compared as whole strings.
const std::string kCalorieIn = "1cal=4.1868JでSI単位にしています";
const std::string kKilocalorieOut = "1J=1/4186.8kcalで計算しています";
const std::string kBtuRankineIn = "1Btu=1055.05585262J、K=5/9RでSI単位にしています";

// One conversion, checked on every item in items; those items must all show the same list so that
// the row indexes mean the same units.
struct Case {
    std::vector<int> items;  // the items that show this list
    int from, to;
    long double value;
    const char* shown;
    std::vector<std::string> notes;
};

void Check(int page, const Case& c) {
    for (int item : c.items) {
        auto r = Convert(page, item, c.from, c.to, c.value);
        // The trace names the page, item and both indexes in any failure below it.
        SCOPED_TRACE(testing::Message() << page << ":" << item << " " << c.from << "->" << c.to);
        EXPECT_EQ(NoteNumber(r.value), c.shown);
        // Notes are compared as a whole vector, so their order and count matter: a way-in note
        // comes before a way-out note.
        EXPECT_EQ(r.notes, c.notes);
    }
}

TEST(HeatStored, Conversions) {
    // Worked rows: 1 J/K over 4.1868 is 0.238845896627496 cal/K. kcal/℃ to kcal/K gives 1 yet
    // still writes both notes. 1 Btu/oz is 1055.05585262/0.028349523125 ≈ 37216 J/kg. 1 kcal/kg is
    // 4186.8×0.45359237/1055.05585262 = 1.8 Btu/lb. J/g to kJ/kg gives 1 with no note.
    const Case cases[] = {
        {{kCapacity}, jK, calK, 1, "0.238845896627496", {kKilocalorieOut}},
        {{kCapacity}, calK, jK, 1, "4.1868", {kCalorieIn}},
        {{kCapacity}, kcalC, kcalK, 1, "1", {kCalorieIn, kKilocalorieOut}},
        {{kCapacity}, btuR, kjK, 1, "1.899100534716", {kBtuRankineIn}},
        {{kCapacity}, kjK, btuR, 1.899100534716L, "1", {"1J=1/1055.05585262Btu、R=9/5Kで計算しています"}},
        {{kSpecific, kGas}, btuLbR, kjKgK, 1, "4.1868",
         {"1Btu=1055.05585262J、1lb=0.45359237kg、K=5/9RでSI単位にしています"}},
        {{kSpecific, kGas}, kjKgK, btuLbR, 1, "0.238845896627496",
         {"1J=1/1055.05585262Btu、1kg=1/0.45359237lb、R=9/5Kで計算しています"}},
        {{kSpecific, kGas}, btuGR, btuKgR, 1, "1000",
         {kBtuRankineIn, "1J=1/1055.05585262Btu、R=9/5Kで計算しています"}},
        {{kSpecific, kGas}, kcalKgK, jGK, 1, "4.1868", {kCalorieIn}},
        {{kLatent, kEnthalpy}, kcalKg, btuLb, 1, "1.8",
         {kCalorieIn, "1J=1/1055.05585262Btu、1kg=1/0.45359237lbで計算しています"}},
        {{kLatent, kEnthalpy}, btuG, btuKg, 1, "1000",
         {"1Btu=1055.05585262JでSI単位にしています", "1J=1/1055.05585262Btuで計算しています"}},
        {{kLatent, kEnthalpy}, btuOz, jKg, 1, "37216",
         {"1Btu=1055.05585262J、1oz=1/16lb=0.028349523125kgでSI単位にしています"}},
        {{kLatent, kEnthalpy}, jKg, btuOz, 1055.05585262L, "0.028349523125",
         {"1J=1/1055.05585262Btu、1kg=1/0.028349523125ozで計算しています"}},
        {{kLatent, kEnthalpy}, jG, kjKg, 1, "1", {}},
        {{kLatent, kEnthalpy}, calKg, jKg, 1, "4.1868", {kCalorieIn}},
    };
    for (const Case& c : cases) Check(kHeat, c);
}

TEST(HeatStored, LowerHeatingValueIsTheLatentHeatList) {
    // Pointer equality: item 4 of page 4 is the latent-heat converter object itself, not an equal
    // copy, so the case below repeats a latent-heat row there.
    EXPECT_EQ(catalogue::FindConverter(kOther, 4), catalogue::FindConverter(kHeat, kLatent));
    Check(kOther, {{4}, kcalKg, btuLb, 1, "1.8",
                   {kCalorieIn, "1J=1/1055.05585262Btu、1kg=1/0.45359237lbで計算しています"}});
}

TEST(HeatStored, ItemsThatShareAListShareItsConverter) {
    using catalogue::FindConverter;
    // These asserts come first so the comparisons below cannot pass just because both sides are
    // null.
    ASSERT_NE(FindConverter(kHeat, kSpecific), nullptr);
    ASSERT_NE(FindConverter(kHeat, kLatent), nullptr);
    EXPECT_EQ(FindConverter(kHeat, kGas), FindConverter(kHeat, kSpecific));
    EXPECT_EQ(FindConverter(kHeat, kEnthalpy), FindConverter(kHeat, kLatent));
    // Radiant heat reuses the converter of page 1, item 2.
    EXPECT_EQ(FindConverter(kHeat, kRadiant), FindConverter(1, 2));  // energy
}

TEST(HeatStored, CalorieIsReadAtEachConversion) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    // Only the local copy changes, yet the result and the note follow it, so neither is fixed when
    // the list is built.
    k.Calorie = Extended(4.184L);
    auto r = Convert(kHeat, kCapacity, calK, jK, 1, k);
    EXPECT_EQ(NoteNumber(r.value), "4.184");
    EXPECT_EQ(r.notes, std::vector<std::string>{"1cal=4.184JでSI単位にしています"});

    k.Pound = Extended(0.5L);
    // With Pound at 0.5, 1055.05585262 J/kg times 0.5 over 1055.05585262 gives exactly 0.5 Btu/lb,
    // and the note shows the new kg-to-lb factor.
    auto lb = Convert(kHeat, kLatent, jKg, btuLb, 1055.05585262L, k);
    EXPECT_EQ(NoteNumber(lb.value), "0.5");
    EXPECT_EQ(lb.notes, std::vector<std::string>{"1J=1/1055.05585262Btu、1kg=1/0.5lbで計算しています"});
}

// Rows whose ways are not one multiplication and one division: the written
// order decides the last bits.
TEST(HeatStored, SpelledOutWaysKeepTheirOrder) {
    struct Bits {
        int item, from, to;
        long double value, want;
    };
    // Each expected value is computed here in a set order. EXPECT_EQ on long double demands bit
    // equality, so regrouping the factors inside a converter can fail these cases even when the
    // rounded text agrees.
    const Bits cases[] = {
        {kSpecific, jKgK, btuGR, 7, 7.0L / (1055.05585262L * 1800)},
        {kSpecific, btuLbR, jKgK, 7, 7.0L * 1055.05585262L * 9 / (0.45359237L * 5)},
        {kSpecific, jKgK, btuLbR, 7, 7.0L * 5 * 0.45359237L / (1055.05585262L * 9)},
        {kLatent, jKg, kjKg, 7, 7.0L * 0.001L},
        {kLatent, btuOz, jKg, 7, 7.0L * (1055.05585262L / (0.45359237L / 16))},
        {kLatent, jKg, btuOz, 7, 7.0L * 0.45359237L / (1055.05585262L * 16)},
        {kLatent, jKg, btuLb, 1, 1.0L * 0.45359237L / 1055.05585262L},
    };
    for (const Bits& c : cases) {
        EXPECT_EQ(Convert(kHeat, c.item, c.from, c.to, c.value).value.value(), c.want)
            << c.item << ": " << c.from << "->" << c.to;
    }
}

TEST(HeatStored, IndexesOutsideTheLists) {
    struct Past {
        int item, size, from;
        std::string note;
    };
    const Past cases[] = {
        {kCapacity, 7, calK, kCalorieIn},
        {kSpecific, 9, btuKgR, kBtuRankineIn},
        {kLatent, 10, btuKg, "1Btu=1055.05585262JでSI単位にしています"},
    };
    for (const Past& c : cases) {
        // The size check pins the list length, so the index c.size is exactly one past the end.
        EXPECT_EQ(catalogue::UnitLabels(kHeat, c.item).size(), static_cast<size_t>(c.size));
        auto r = Convert(kHeat, c.item, c.from, c.size, 1);
        // The target past the list gives NaN, yet the from row's way-in note is still written.
        EXPECT_TRUE(r.value.IsNaN()) << c.item;
        EXPECT_EQ(r.notes, std::vector<std::string>{c.note}) << c.item;
    }
}

}  // namespace heat
}  // namespace
