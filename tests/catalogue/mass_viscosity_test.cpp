/*
 * Checks conversions on three quantity lists of tab 1 (mass, dynamic viscosity and kinematic
 * viscosity) by the formatted result and the notes each conversion records. Quantity items are
 * found by name, and units by their exact label text, so each row names units rather than raw
 * indexes. Every row gives the item, source, target, input, expected result text and notes. The
 * notes run in order: the way into SI first, then the way out. One test passes altered physical
 * constants to show which notes and factors follow the pound.
 */
#include <gtest/gtest.h>

#include "catalogue_test_support.hpp"
#include "conversion_cases.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::ExpectConversions;

namespace {
namespace mass_viscosity {  // built in one unit with its neighbours

constexpr int kTab = 1;  // 重さ・力学
const int kMass = tanikon::test::QuantityItem(kTab, "mass");
const int kViscosity = tanikon::test::QuantityItem(kTab, "viscosity");
const int kKinematicViscosity = tanikon::test::QuantityItem(kTab, "kinematic_viscosity");

// Each label must match the list entry exactly, including the leading blank and the full-width
// brackets; u carries two blanks before its bracket.
const UnitRef kg{kTab, kMass, " kg"};
const UnitRef g{kTab, kMass, " g"};
const UnitRef shortTon{kTab, kMass, " t (=short t(米トン))"};
const UnitRef longTon{kTab, kMass, " t (=long t(英トン))"};
const UnitRef lb{kTab, kMass, " lb （ポンド）"};
const UnitRef oz{kTab, kMass, " oz （オンス）"};
const UnitRef dr{kTab, kMass, " dr （ドラム）"};
const UnitRef gr{kTab, kMass, " gr （グレイン）"};
const UnitRef kan{kTab, kMass, " 貫 （かん）"};
const UnitRef monme{kTab, kMass, " 匁 （もんめ）"};
const UnitRef u{kTab, kMass, " u  （原子質量単位）"};
const UnitRef ct{kTab, kMass, " ct （カラット）"};

const UnitRef PaS{kTab, kViscosity, " Pa・s  (=N・s/m2=kg･s/m)"};
const UnitRef P{kTab, kViscosity, " P  (=g・s/cm)"};
const UnitRef cP{kTab, kViscosity, " cP  (=mPa・s)"};
const UnitRef lbfSPerIn2{kTab, kViscosity, " lbf・s/in2"};
const UnitRef slugPerFtS{kTab, kViscosity, " slug/(ft・s)"};
const UnitRef lbmPerFtS{kTab, kViscosity, " lbm/(ft・s)"};

const UnitRef m2PerS{kTab, kKinematicViscosity, " m2/s"};
const UnitRef St{kTab, kKinematicViscosity, " St  (=cm2/s)"};
const UnitRef mm2PerS{kTab, kKinematicViscosity, " mm2/s"};
const UnitRef cSt{kTab, kKinematicViscosity, " cSt"};
const UnitRef m2PerH{kTab, kKinematicViscosity, " m2/h"};
const UnitRef ft2PerS{kTab, kKinematicViscosity, " ft2/s"};
const UnitRef ft2PerH{kTab, kKinematicViscosity, " ft2/h"};

// One oz is 0.45359237/16 kg, which is 0.028349523125 kg or 28.349523125 g. In the other
// direction, 5080234.544 ct times 0.0002 kg is 1016.0469088 kg, exactly one long ton. Same-unit
// rows such as gr to gr still record both the way-in note and the way-out note.
TEST(Mass, EdgeCases) {
    ExpectConversions(kTab, {
        {kMass, oz, g, 1, "28.349523125", {"1oz=1/16lb=0.45359237/16kgでSI単位系にしてます"}},
        {kMass, gr, gr, 1, "1",
         {"1gr=1/7000lb=6.479891E-5kgでSI単位系にしてます",
          "1kg=1/6.479891E-5grで計算してます"}},
        {kMass, kg, gr, 1, "15432.3583529414", {"1kg=1/6.479891E-5grで計算してます"}},
        {kMass, shortTon, lb, 1, "2000",
         {"1t（米トン）=2000lb=907.18474kgでSI単位系にしてます", "1kg=1/0.45359237lbで計算してます"}},
        {kMass, kan, monme, 1, "1000", {"1貫=3.750kgでSI単位系にしてます", "1kg=1/0.00375匁で計算してます"}},
        {kMass, kg, u, 1, "6.02214075366737E26", {"1kg=1/1.66053906892*1E-27u（原子質量単位）で計算してます"}},
        {kMass, u, u, 1, "1",
         {"1u（原子質量単位）=1.66053906892*1E-27kgでSI単位系にしてます",
          "1kg=1/1.66053906892*1E-27u（原子質量単位）で計算してます"}},
        {kMass, kg, dr, 1, "564.383391193287", {"1kg=1/(0.45359237/256)drでSI単位系にしてます"}},
        // The long ton writes nothing on the way out.
        {kMass, ct, longTon, 5080234.544L, "1",
         {"1ct=0.0002kgでSI単位系にしてます", "1kg=1/1016.0469088t（英トン）で計算してます"}},
    });
}

// With the pound set to 0.448 kg, the ounce becomes 0.448/16 = 0.028 kg and the grain 0.448/7000 =
// 6.4E-5 kg, and both notes print the altered figure. The kan keeps its fixed 3.750 kg and the
// same note.
TEST(Mass, PoundNotesFollowTheConstant) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Pound = Extended(0.448L);
    ExpectConversions(kTab, {
        {kMass, oz, kg, 1, "0.028", {"1oz=1/16lb=0.448/16kgでSI単位系にしてます"}},
        {kMass, gr, kg, 7000, "0.448", {"1gr=1/7000lb=6.4E-5kgでSI単位系にしてます"}},
        {kMass, kan, kg, 1, "3.75", {"1貫=3.750kgでSI単位系にしてます"}},
    }, k);
}

// A slug per foot-second is 14.5939029372064/0.3048 Pa・s, and a pound-mass per foot-second is
// 0.45359237/0.3048 Pa・s. An input of 6894.75729316836 Pa・s converts to exactly one lbf・s/in2, and
// that way out writes one note naming both factors.
TEST(Viscosity, EdgeCases) {
    ExpectConversions(kTab, {
        {kViscosity, P, cP, 1, "100", {"1P=0.1Pa・sです", "1Pa・s=1000cPです"}},
        {kViscosity, slugPerFtS, PaS, 1, "47.8802589803358",
         {"slug=lbf・s^2/ftで、質量の単位です",
          "1slug=14.5939029372064kg、1ft= 0.3048mでSI単位系にしてます"}},
        {kViscosity, lbmPerFtS, PaS, 1, "1.48816394356955",
         {"lbm=lbで常用ポンドと言われてます", "1lbm=0.45359237kg、1ft= 0.3048mでSI単位系にしてます"}},
        {kViscosity, lbmPerFtS, lbmPerFtS, 1, "1",
         {"lbm=lbで常用ポンドと言われてます", "1lbm=0.45359237kg、1ft= 0.3048mでSI単位系にしてます",
          "1kg=1/0.45359237lbm、1m= 1/0.3048ftで計算してます"}},
        {kViscosity, PaS, lbfSPerIn2, 6894.75729316836L, "1",
         {"1N=1/4.4482216152605lbf、1m=1/(0.0254)inで計算してます"}},
    });
}

// Metric-only rows record no notes. A square foot is 0.3048 squared, 0.09290304 m2, so 3600 ft2/h
// is one ft2/s.
TEST(KinematicViscosity, EdgeCases) {
    ExpectConversions(kTab, {
        {kKinematicViscosity, St, cSt, 1, "100", {}},
        {kKinematicViscosity, cSt, mm2PerS, 1, "1", {}},
        {kKinematicViscosity, ft2PerS, m2PerS, 1, "0.09290304", {"1ft=0.3048mでSI単位系にしてます"}},
        {kKinematicViscosity, ft2PerH, ft2PerS, 3600, "1",
         {"1ft=0.3048mでSI単位系にしてます", "1m=1/0.3048ftで計算してます"}},
        {kKinematicViscosity, m2PerH, m2PerS, 3600, "1", {}},
    });
}

}  // namespace mass_viscosity
}  // namespace
