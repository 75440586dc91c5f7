/*
 * Checks conversions on the pressure and force quantities of tab 1. Each case gives a quantity, a
 * source unit, a target unit, an input value, the result as a note renders it, and the note lines
 * in the order they are written. The EdgeCases tests run with the built-in constants. The
 * ConstantsAreReadAtEachConversion tests pass a changed copy of them, so a factor or note line
 * that kept a built-in number would fail there.
 */
#include <gtest/gtest.h>

#include "catalogue_test_support.hpp"
#include "conversion_cases.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::ExpectConversions;

namespace {
namespace pressure_force {  // built in one unit with its neighbours

constexpr int kTab = 1;  // 重さ・力学
// Item numbers come from the quantities' keys, so the cases follow a quantity wherever it sits in
// the tab's list.
const int kPressure = tanikon::test::QuantityItem(kTab, "pressure");
const int kForce = tanikon::test::QuantityItem(kTab, "force");

// Each unit is named by its label exactly as the list shows it, with the leading space and any
// parenthesised equality.
const UnitRef Pa{kTab, kPressure, " Pa  (=N/m2)"};
const UnitRef at{kTab, kPressure, " at  (=kgf/cm2)"};
const UnitRef atm{kTab, kPressure, " atm"};
const UnitRef bar{kTab, kPressure, " bar (=Mdyn/cm2)"};
const UnitRef mmHg{kTab, kPressure, " mmHg (=Torr)"};
const UnitRef inHg{kTab, kPressure, " inHg"};
const UnitRef mmAq{kTab, kPressure, " mmAq (=mmH2O)"};
const UnitRef inH2O{kTab, kPressure, " inH2O"};
const UnitRef dynPerCm2{kTab, kPressure, " dyn/cm2"};
const UnitRef psi{kTab, kPressure, " psi  (=lbf/in2)"};
const UnitRef kpsi{kTab, kPressure, " kpsi  (=klbf/in2)"};

const UnitRef N{kTab, kForce, " N   (=kg・m/s2)"};
const UnitRef gf{kTab, kForce, " gf"};
const UnitRef kgf{kTab, kForce, " kgf"};
const UnitRef dyn{kTab, kForce, " dyn （ダイン）"};
const UnitRef pdl{kTab, kForce, " pdl (=lb・ft/s2)"};
const UnitRef lbf{kTab, kForce, " lbf"};
const UnitRef auOfForce{kTab, kForce, " au of force"};

TEST(Pressure, EdgeCases) {
    // For example, 1 at = 9.80665 N / 0.0001 m2 = 98066.5 Pa. The dyn/cm2 and bar cases expect no
    // note lines at all.
    ExpectConversions(kTab, {
        {kPressure, at, Pa, 1, "98066.5", {"1kgf=9.80665NでSI単位系にしてます"}},
        {kPressure, atm, mmHg, 1, "760",
         {"1atm=101325PaでSI単位系にしてます", "1Pa=1/133.322368421053mmHgとしています"}},
        {kPressure, inHg, mmHg, 1, "25.4",
         {"1mmHg=133.322368421053Pa、1in=0.0254mでSI単位系にしてます",
          "1Pa=1/133.322368421053mmHgとしています"}},
        {kPressure, psi, Pa, 1, "6894.75729316836",
         {"1lbf=4.4482216152605N、1in=0.0254mでSI単位系にしてますす"}},
        {kPressure, kpsi, psi, 1, "1000",
         {"1lbf=4.4482216152605N、1in=0.0254mでSI単位系にしてますす",
          "1N=1/4.4482216152605lbf、1m=1/0.0254inで計算しています"}},
        {kPressure, dynPerCm2, Pa, 1, "0.1", {}},
        {kPressure, bar, dynPerCm2, 1, "1000000", {}},
        // Water columns: only the inch unit writes a line.
        {kPressure, inH2O, mmAq, 1, "25.4",
         {"1in=0.0254mでSI単位系にしてます"}},
        {kPressure, mmAq, inH2O, 25.4L, "1", {"1m=1/0.0254inで計算しています"}},
    });
}

// With Gravity 9.8, Pound 0.45 and Feet 0.3, the psi note reads 1 lbf = 4.41 N (0.45 × 9.8) and 1
// in = 0.025 m (0.3 / 12), so 1 psi = 4.41 / 0.025² = 7056 Pa. With MmHg at 133, 133 Pa comes out
// as exactly 1 mmHg.
TEST(Pressure, ConstantsAreReadAtEachConversion) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Gravity = Extended(9.8L);
    k.Atm = Extended(100000);
    k.MmHg = Extended(133);
    k.Pound = Extended(0.45L);
    k.Feet = Extended(0.3L);
    ExpectConversions(kTab, {
        {kPressure, at, Pa, 1, "98000", {"1kgf=9.8NでSI単位系にしてます"}},
        {kPressure, atm, Pa, 1, "100000", {"1atm=100000PaでSI単位系にしてます"}},
        {kPressure, Pa, mmHg, 133, "1", {"1Pa=1/133mmHgとしています"}},
        {kPressure, psi, Pa, 1, "7056", {"1lbf=4.41N、1in=0.025mでSI単位系にしてますす"}},
    }, k);
}

TEST(Force, EdgeCases) {
    // 4.4482216152605 N per lbf over 0.138254954376 N per pdl gives 32.1740485564304, and 980.665
    // dyn is 9.80665E-3 N, which is one gram-force.
    ExpectConversions(kTab, {
        {kForce, lbf, pdl, 1, "32.1740485564304",
         {"1lbf=4.4482216152605NでSI単位系にしてます", "1N=1/0.138254954376pdlで計算しています"}},
        {kForce, N, dyn, 1, "100000", {"1N=10^5dynです"}},
        {kForce, dyn, gf, 980.665L, "1", {"1dyn=10μNです", "1N=1/9.80665kgfで計算しています"}},
        {kForce, auOfForce, N, 1, "8.2387235038E-8", {"1au of force=8.2387235038E-8NでSI単位系にしてます"}},
    });
}

TEST(Force, ConstantsAreReadAtEachConversion) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Gravity = Extended(9.8L);
    // The kgf row takes its size from Gravity, so both the result and the note show 9.8.
    ExpectConversions(kTab, {{kForce, kgf, N, 1, "9.8", {"1kgf=9.8NでSI単位系にしてます"}}}, k);
}

}  // namespace pressure_force
}  // namespace
