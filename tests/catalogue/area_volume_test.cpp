/*
 * Checks tab 0's area and volume conversions, most of them Japanese traditional, imperial and US
 * units, by label, against rendered results and note lines. A changed shaku is shown to move the
 * tsubo area. The cubic tsubo's value stays at the built-in figure while its note is rebuilt from
 * the new shaku. A target past the list gives NaN, and a tsubo source keeps its way-in note.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"
#include "conversion_cases.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::Convert;

namespace {
namespace area_volume {  // built in one unit with its neighbours

const int area = tanikon::test::QuantityItem(0, "area");
const int volume = tanikon::test::QuantityItem(0, "volume");

const UnitRef m2{0, area, " m2"};
const UnitRef km2{0, area, " km2"};
const UnitRef yd2{0, area, " yd2"};
const UnitRef acre{0, area, " acre （エーカー）"};
const UnitRef mile2{0, area, " mile2"};
const UnitRef sun2{0, area, " 平方寸"};
const UnitRef tsubo{0, area, " 坪（=歩,平方間）"};
const UnitRef cho{0, area, " 町"};
const UnitRef kyoma{0, area, " 畳（京間）"};
const UnitRef edoma{0, area, " 畳（江戸間）"};
const UnitRef m3{0, volume, " m3"};
const UnitRef litre{0, volume, " l （リットル）"};
const UnitRef yd3{0, volume, " yd3"};
const UnitRef sho{0, volume, " 升 （しょう）"};
const UnitRef tsubo3{0, volume, " 坪 （=6尺の立方体）"};
const UnitRef qtUs{0, volume, " qt.（米）（米クォート）"};
const UnitRef balUs{0, volume, " bal（米）（米ブッシェル）:石油"};
const UnitRef galUk{0, volume, " gal（英）（英ガロン）"};

using Cases = std::vector<tanikon::test::ConversionCase>;

// Runs the cases on tab 0, with the built-in constants unless a caller passes others.
void ExpectCases(const Cases& cases, const PhysicalConstants& k = PhysicalConstants::BuiltIn()) {
    tanikon::test::ExpectConversions(0, cases, k);
}

// The figures imply a shaku of 10/33 m. Six shaku is 1.8181… m, and squared that is
// 3.30578512396694 m² per tsubo. One sun is a tenth of a shaku, 0.0303… m, so 1 m² is 33² = 1089
// square sun. A cho is 3000 tsubo = 9917.355… m², so 1 m² is 0.000100833… cho. One kyoma mat is
// 1.82405 / 1.5488 = 1.17771823347107 edoma mats.
TEST(AreaVolume, EdgeCases) {
    ExpectCases({
        {area, tsubo, m2, 1, "3.30578512396694", {"1坪（=歩）=6尺x6尺=3.30578512396694m2でSI単位にしています"}},
        {area, cho, tsubo, 1, "3000",
         {"1町=3000坪=9917.35537190083m2でSI単位にしています", "1m2=1/3.30578512396694坪で計算しています"}},
        {area, m2, cho, 1, "0.000100833333333333", {"1m2=1/9917.35537190083町で計算しています"}},
        {area, sun2, m2, 1, "0.000918273645546373", {"1平方寸=0.0303030303030303mを２乗してSI単位にしています"}},
        {area, m2, sun2, 1, "1089", {"1m=1/0.0303030303030303寸を２乗して計算しています"}},
        {area, mile2, km2, 1, "2.589988110336", {"1mi=1609.344mを２乗してSI単位にしています"}},
        {area, acre, m2, 1, "4046.8564224", {"1acre=10ch2=4840yd2=4046.8564224m2でSI単位にしています"}},
        {area, kyoma, edoma, 1, "1.17771823347107",
         {"1畳（京間）=1.91mx0.955m=1.82405m2でSI単位にしています", "1m2=1/1.5488畳（江戸間）で計算しています"}},
        {area, m2, yd2, 1, "1.19599004630108", {"1m=/0.9144ydを２乗して計算しています"}},
        {volume, sho, litre, 1, "1.80390683696469", {"1升=2401/1331 l=2401/1331000m3でSI単位にしています"}},
        {volume, yd3, m3, 1, "0.764554857984", {"1yd=3ft=0.9144mを３乗してSI単位にしています"}},
        {volume, m3, yd3, 1, "1.30795061931439", {"1m=1/0.9144ydを３乗して計算しています"}},
        {volume, tsubo3, m3, 1, "6.01051840721262", {"1坪=6尺の３乗=6.01051840721262m3でSI単位にしています"}},
        {volume, balUs, m3, 1, "0.158987294928", {"1bal.（米）（石油）=5376fluid oz.（米）=5376*0.0295735295625E-3m3でSI単位にしています"}},
        {volume, galUk, litre, 1, "4.54609", {"1gal.（英）=160fluid oz.（英）=160*0.0284130625E-3m3でSI単位にしています"}},
        {volume, qtUs, m3, 1, "0.000946352946",
         {"1qt.（米）=32fluid oz.（米）=32*0.0295735295625E-3m3でSI単位にしています"}},
    });
}

// With Syaku at 0.3, the tsubo area is 1.8² = 3.24 m². The cubic tsubo's value stays
// 6.01051840721262, but its note line prints 1.8³ = 5.832.
TEST(AreaVolume, ShakuMovesTheAreasButNotTheCubicTsubo) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Syaku = Extended(0.3L);
    ExpectCases({
        {area, tsubo, m2, 1, "3.24", {"1坪（=歩）=6尺x6尺=3.24m2でSI単位にしています"}},
        {volume, tsubo3, m3, 1, "6.01051840721262", {"1坪=6尺の３乗=5.832m3でSI単位にしています"}},
    }, k);
}

// The size of UnitLabels is the first index with no case. The tsubo source writes its way-in note
// first; m³ is the base and writes none.
TEST(AreaVolume, TargetPastTheListIsNaNWithTheWayInNoteKept) {
    auto a = Convert(0, area, tsubo, static_cast<int>(catalogue::UnitLabels(0, area).size()), 1);
    EXPECT_TRUE(a.value.IsNaN());
    EXPECT_EQ(a.notes, std::vector<std::string>{"1坪（=歩）=6尺x6尺=3.30578512396694m2でSI単位にしています"});

    auto v = Convert(0, volume, m3, static_cast<int>(catalogue::UnitLabels(0, volume).size()), 1);
    EXPECT_TRUE(v.value.IsNaN());
    EXPECT_TRUE(v.notes.empty());
}

}  // namespace area_volume
}  // namespace
