/*
 * Pins the results of defined units across tabs 0 and 1 by label: the US and imperial fluid
 * measures, tons, horsepower, the newer power, energy and area units, and gauge pressure taken
 * from the Atm constant. Some cases run under a changed pound or atmosphere to show which results
 * follow the constants. The last test checks that unit search ranks each new unit first for its
 * short name.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/unit_search.hpp"
#include "catalogue_test_support.hpp"

using namespace tanikon;
using tanikon::test::Convert;
using tanikon::test::UnitIndex;

namespace {
namespace exact_definitions {  // built in one unit with its neighbours

// value in one unit, shown in another, as a note renders it (15 digits).
struct Case {
    // A quantity is named by its raw page and item numbers here, not by key.
    int page, item;
    std::string_view from;
    std::string_view to;
    long double value;
    const char* shown;
};

// A label that is not found stops the remaining cases of this call through ASSERT. Each conversion
// is also expected to carry no refusal.
void ExpectCases(const std::vector<Case>& cases, const PhysicalConstants& k = PhysicalConstants::BuiltIn()) {
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << ":" << c.item << " " << double(c.value) << " \"" << c.from
                                        << "\" -> \"" << c.to << "\"");
        const int from = UnitIndex(c.page, c.item, c.from);
        const int to = UnitIndex(c.page, c.item, c.to);
        ASSERT_GE(from, 0);
        ASSERT_GE(to, 0);
        const auto r = Convert(c.page, c.item, from, to, Extended(c.value), k);
        EXPECT_FALSE(r.refusal);
        EXPECT_EQ(NoteNumber(r.value), c.shown);
    }
}

// Gives the built-in constants with the pound halved, to show which results are ratios of pounds.
PhysicalConstants OtherPound() {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Pound = Extended(0.5L);
    return k;
}

// The fluid units and everything counted in them are their defined values:
// the US fluid ounce 29.5735295625 mL, the imperial 28.4130625 mL.
TEST(ExactDefinitions, FluidUnitsAreTheirDefinedValues) {
    // A US gallon is 128 × 29.5735295625 mL = 3.785411784 L, and a barrel is 42 of these,
    // 158.987294928 L. One lb/gal (US) is 0.45359237 / 0.003785411784 = 119.826427316897 kg/m³.
    ExpectCases({
        {0, 2, " gal（米）（米ガロン）", " l （リットル）", 1, "3.785411784"},
        {0, 2, " gal（英）（英ガロン）", " l （リットル）", 1, "4.54609"},
        {0, 2, " fluid oz.（米）（米液量オンス）", " cm3", 1, "29.5735295625"},
        {0, 2, " fluid oz.（英）（英液量オンス）", " cm3", 1, "28.4130625"},
        {0, 2, " gi.（米）（米ジル）", " cm3", 1, "118.29411825"},
        {0, 2, " gi.（英）（英ジル）", " cm3", 1, "142.0653125"},
        {0, 2, " qt.（英）（英クォート）", " l （リットル）", 1, "1.1365225"},
        {0, 2, " bbl （バレル）", " gal（米）（米ガロン）", 1, "42"},
        {0, 2, " bbl （バレル）", " l （リットル）", 1, "158.987294928"},
        {0, 2, " bal（米）（米ブッシェル）:石油", " bbl （バレル）", 1, "1"},
        {0, 2, " l （リットル）", " gal（米）（米ガロン）", 3.785411784L, "1"},
        {0, 2, " gal（米）（米ガロン）", " pt.（米）（米パイント）", 1, "8"},
        {0, 11, " gal（米）/min", " l/min", 1, "3.785411784"},
        {0, 11, " gal（英）/min", " l/min", 1, "4.54609"},
        {1, 10, " lb/gal（米）", " kg/m3", 1, "119.826427316897"},
    });
}

// The tons and the horsepower are counted in pounds, feet and gravity, so
// 2240 lb is one long ton whatever the pound, and with the built-in pound
// the horsepower is 550 ft·lbf/s = 745.69987158227 W.
TEST(ExactDefinitions, TonsAndHorsepowerFollowTheConstants) {
    // The same ratios give 1 under both pounds, since source and target scale together.
    for (const PhysicalConstants& k : {PhysicalConstants::BuiltIn(), OtherPound()}) {
        ExpectCases({
                        {1, 4, " lb （ポンド）", " t (=long t(英トン))", 2240, "1"},
                        {1, 4, " lb （ポンド）", " t (=short t(米トン))", 2000, "1"},
                        {1, 7, " lbf・ft/s", " HP(英)", 550, "1"},
                        {1, 2, " lbf・ft", " HP・h （英馬力）", 550 * 3600, "1"},
                        {1, 1, " lbf", " kip （=1000lbf）", 1000, "1"},
                    },
                    k);
    }
    // These run with the built-in pound only. A long ton is 2240 × 0.45359237 = 1016.0469088 kg. A
    // horsepower is 550 × 0.3048 × 4.4482216152605 = 745.69987158227 W.
    ExpectCases({
                    {1, 4, " t (=long t(英トン))", " kg", 1, "1016.0469088"},
                    {1, 4, " t (=short t(米トン))", " kg", 1, "907.18474"},
                    {1, 7, " HP(英)", " W (=J/s=N・m/s)", 1, "745.69987158227"},
                    {1, 2, " HP・h （英馬力）", " J (=W・s=N・m)", 1, "2684519.53769617"},
                    {1, 10, " t/yd3（英）", " kg/m3", 1, "1328.93918361743"},
                });
    // The way-in note of one horsepower, converted to index 0.
    const auto hp = Convert(1, 7, UnitIndex(1, 7, " HP(英)"), 0, Extended(1));
    EXPECT_EQ(hp.notes, std::vector<std::string>{"1HS=550lbf・ft/s=745.69987158227WでSI単位にしています"});
}

// A Btu/h is 1055.05585262 / 3600 = 0.293071070172222 W. The Japanese refrigeration ton is 3320
// kcal/h × 4.1868 / 3.6 = 3861.16 W. A standard to a normal cubic metre is 273.15 / 288.15 =
// 0.947943779281624.
TEST(ExactDefinitions, NewUnitsAreTheirDefinedValues) {
    ExpectCases({
        {1, 7, " Btu/h", " Btu/s", 3600, "1"},
        {1, 7, " Btu/h", " W (=J/s=N・m/s)", 1, "0.293071070172222"},
        {1, 7, " 冷凍トン(日本)", " kcal/h", 1, "3320"},
        {1, 7, " 冷凍トン(日本)", " W (=J/s=N・m/s)", 1, "3861.16"},
        {1, 7, " 冷凍トン(米)", " Btu/h", 1, "12000"},
        {1, 7, " 冷凍トン(米)", " W (=J/s=N・m/s)", 1, "3516.85284206667"},
        {1, 2, " MJ", " J (=W・s=N・m)", 1, "1000000"},
        {1, 2, " GJ", " kW・h", 1, "277.777777777778"},
        {1, 2, " kW・h", " MJ", 1, "3.6"},
        {0, 1, " 畳（中京間）", " m2", 1, "1.6562"},
        {0, 1, " 畳（不動産表示）", " m2", 1, "1.62"},
        {0, 1, " m2", " 畳（不動産表示）", 16.2L, "10"},
        {0, 9, " rad/s", " r.p.m （round per minute）", 1, "9.54929658551372"},
        {0, 9, " 1/s（=c/s）", " rad/s", 1, "6.28318530717959"},
        {1, 1, " tf （重量トン）", " kgf", 1, "1000"},
        {1, 1, " kip （=1000lbf）", " N   (=kg・m/s2)", 1, "4448.2216152605"},
        {1, 4, " ozt （トロイオンス）", " gr （グレイン）", 1, "480"},
        {1, 2, " thm （サーム）", " Btu （英熱量単位）", 1, "100000"},
        {1, 2, " thm(US) （米サーム）", " J (=W・s=N・m)", 1, "105480400"},
        {0, 8, " mrad", " rad", 1000, "1"},
        {0, 8, " μrad", " mrad", 1000, "1"},
        // Reference conditions differ by their temperatures alone.
        {0, 12, " Sm3 （15℃・1atm）", " Nm3 （0℃・1atm）", 1, "0.947943779281624"},
        {0, 12, " kmol", " Nm3 （0℃・1atm）", 1, "22.4139695450141"},
        {0, 13, " Nm3/h", " SCFM （60゜F・1atm）", 1000, "622.096557147273"},
        {0, 13, " Nm3/h", " NL/min", 0.06L, "1"},
    });
}

// Gauge pressure is the absolute pressure less one atmosphere, read from the
// Atm constant at each conversion.
TEST(ExactDefinitions, GaugePressureIsAbsoluteLessOneAtmosphere) {
    // The gauge value plus one atmosphere gives the absolute value. 3.5 kgf/cm²(G) is 3.5 + 101325
    // / 98066.5 = 4.53322745279989 at, and a gauge zero is 101325 Pa.
    ExpectCases({
        {1, 0, " kgf/cm2(G)", " Pa  (=N/m2)", 0, "101325"},
        {1, 0, " kgf/cm2(G)", " at  (=kgf/cm2)", 3.5L, "4.53322745279989"},
        {1, 0, " at  (=kgf/cm2)", " kgf/cm2(G)", 4.53322745279989L, "3.5"},
        {1, 0, " atm", " kPa(G)", 1, "0"},
        {1, 0, " kPa(G)", " MPa(G)", 1000, "1"},
        {1, 0, " bar(G)", " bar (=Mdyn/cm2)", 0, "1.01325"},
        {1, 0, " psig", " psi  (=lbf/in2)", 0, "14.6959487755134"},
        {1, 0, " kgf/cm2(G)", " MPa(G)", 3.5L, "0.34323275"},
    });
    // With Atm at 100000 Pa, 3.5 + 100000 / 98066.5 = 4.51971621297793 at, and 1 MPa absolute is
    // 0.9 MPa(G).
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Atm = Extended(100000);
    ExpectCases({
                    {1, 0, " kgf/cm2(G)", " kPa", 0, "100"},
                    {1, 0, " kgf/cm2(G)", " at  (=kgf/cm2)", 3.5L, "4.51971621297793"},
                    {1, 0, " kPa", " kPa(G)", 100, "0"},
                    {1, 0, " MPa (=N/mm2)", " MPa(G)", 1, "0.9"},
                },
                k);
    // Said once, whichever side the gauge unit is on.
    const auto r = Convert(1, 0, UnitIndex(1, 0, " kPa(G)"), UnitIndex(1, 0, " bar(G)"), Extended(1), k);
    // kPa(G) to bar(G) passes through the base on both sides, yet the atmosphere line appears only
    // once.
    EXPECT_EQ(r.notes, std::vector<std::string>{"ゲージ圧：絶対圧から大気圧1atm=100000Paを引いた値です"});
}

// Each query must put the expected label first, ranked Exact or better.
TEST(ExactDefinitions, SearchFindsTheNewUnits) {
    const struct {
        std::string_view query;
        std::string_view label;
    } cases[] = {
        {"JRT", " 冷凍トン(日本)"}, {"USRT", " 冷凍トン(米)"},  {"psig", " psig"},
        {"kPaG", " kPa(G)"},        {"MJ", " MJ"},             {"中京間", " 畳（中京間）"},
        {"Btu/h", " Btu/h"},        {"tf", " tf （重量トン）"},  {"ozt", " ozt （トロイオンス）"},
        {"Nm3/h", " Nm3/h"},        {"SCFM", " SCFM （60゜F・1atm）"}, {"deltaC", " Δ℃ （摂氏温度差）"},
        {"合", " 合 （ごう）"},
    };
    for (const auto& c : cases) {
        const auto hits = catalogue::SearchUnits(c.query);
        ASSERT_FALSE(hits.empty()) << c.query;
        EXPECT_EQ(hits.front().label, c.label) << c.query;
        EXPECT_LE(hits.front().rank, catalogue::MatchRank::Exact) << c.query;  // in this case or another
    }
    // Counts the hits for the query ranked Exact or better; five are expected.
    int gauges = 0;
    for (const auto& hit : catalogue::SearchUnits("ゲージ圧"))
        if (hit.rank <= catalogue::MatchRank::Exact) ++gauges;
    EXPECT_EQ(gauges, 5);
}

}  // namespace exact_definitions
}  // namespace
