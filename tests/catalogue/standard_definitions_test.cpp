#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "catalogue_test_support.hpp"
#include "order_cases.hpp"

using namespace tanikon;
using tanikon::test::Convert;
using tanikon::test::UnitIndex;

namespace {
namespace standard_definitions {  // built in one unit with its neighbours

// Units that follow the standard definitions (the US bushel of 2150.42 in3,
// the CGS esu and emu, the pound-force, the electronvolt as the elementary
// charge in J): 1 unit in the quantity's SI unit, the way back to 1, and the
// line each way writes.
struct StandardUnit {
    int page, item;
    std::string_view label;
    const char* inSi;  // 1 unit in the SI unit, as a note renders it
    std::vector<std::string> noteIn, noteOut;
};

void ExpectInSiAndBack(const StandardUnit& u, const PhysicalConstants& k) {
    SCOPED_TRACE(testing::Message() << u.page << ":" << u.item << " \"" << u.label << "\"");
    const int unit = UnitIndex(u.page, u.item, u.label);
    ASSERT_GE(unit, 0);
    auto in = Convert(u.page, u.item, unit, 0, 1, k);
    EXPECT_EQ(NoteNumber(in.value), u.inSi);
    EXPECT_EQ(in.notes, u.noteIn);
    auto back = Convert(u.page, u.item, 0, unit, in.value, k);
    EXPECT_EQ(NoteNumber(back.value), "1");
    EXPECT_EQ(back.notes, u.noteOut);
}

TEST(StandardDefinitions, OneUnitInTheSiUnitAndBack) {
    const StandardUnit units[] = {
        {0, 2, " bu（米）（米ブッシェル）", "0.03523907016688",
         {"1bu.（米）=2150.42in3=0.03523907016688m3でSI単位にしています"},
         {"1m3=1/0.03523907016688bu.（米）で計算しています"}},
        {1, 2, " eV", "1.602176634E-19", {"1eV=1.602176634E-19JでSI単位系にしてます"},
         {"1J=1/1.602176634E-19eVで計算してます"}},
        {2, 7, " eV", "1.602176634E-19", {"1eV=1.602176634E-19JでSI単位系にしてます"},
         {"1J=1/1.602176634E-19eVで計算してます"}},
        {1, 7, " Btu/s", "1055.05585262", {"1Btu/s=1055.05585262WでSI単位にしています"},
         {"1W=1/1055.05585262Btu/sで計算しています"}},
        {3, 7, " emu", "1E-9", {"1 emu=1E-8(V)/10(A)=1E-9 ΩでSI単位にしています"},
         {"1Ω=10/1E-8=1E+9 emuで計算しています"}},
        {3, 10, " emu", "1000000000", {"1 emu=10(A)/1E-8(V)=1E+9 SでSI単位にしています"},
         {"1S=1E-8/10=1E-9 emuで計算しています"}},
        {3, 14, " esu", "2.65441872943807E-9", {"1 esu = 10/(4πc) A/mでSI単位にしています"},
         {"1A/m = 4πc*E-1 esuで計算しています"}},
        {3, 14, " emu", "79.5774715459477", {"1 emu = 1E+3/(4π) A/mでSI単位にしています"},
         {"1A/m = 4π*E-3 emuで計算しています"}},
        {3, 14, " Oe （エルステッド）", "79.5774715459477",
         {"1 Oe(= emu) = 1E+3/(4π) A/mでSI単位にしています"}, {"1A/m = 4π*E-3 Oeで計算しています"}},
        {3, 19, " esu", "3.33564095198152E-8", {"1 esu = 10/c A/mでSI単位にしています"},
         {"1A/m = c*E-1 esuで計算しています"}},
        {3, 19, " emu", "1000", {"1 emu = 1E+3 A/mでSI単位にしています"},
         {"1A/m = 1E-3 emuで計算しています"}},
        {4, 1, " lbf・ft/rad", "1.3558179483314",
         {"1lbf=4.4482216152605N、1ft=0.3048mでSI単位にしています"},
         {"1N=1/4.4482216152605lbf、1m=1/0.3048ftで計算しています"}},
        {4, 1, " lbf・ft/deg", "77.6826462274756",
         {"1lbf=4.4482216152605N、1ft=0.3048m、1°=2*π/360radでSI単位にしています"},
         {"1N=1/4.4482216152605lbf、1m=1/0.3048ft、1rad=360/(2*π)°で計算しています"}},
        {4, 11, " rutherford (ラザフォード)(=1E6 Bq)", "1000000", {}, {}},
        {4, 11, " dpm (=1/60 Bq)", "0.0166666666666667", {}, {}},
    };
    for (const StandardUnit& u : units) ExpectInSiAndBack(u, PhysicalConstants::BuiltIn());
}

// The foot, the pound, gravity and the speed of light are read at each
// conversion, in the factor and in the notes alike.
TEST(StandardDefinitions, ConstantsAreReadAtEachConversion) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Feet = Extended(0.3L);
    k.Pound = Extended(0.5L);
    k.Gravity = Extended(9.8L);
    k.LightSpeed = Extended(3E8L);
    const StandardUnit units[] = {
        {0, 2, " bu（米）（米ブッシェル）", "0.0336003125",
         {"1bu.（米）=2150.42in3=0.0336003125m3でSI単位にしています"},
         {"1m3=1/0.0336003125bu.（米）で計算しています"}},
        {3, 14, " esu", "2.65258238486492E-9", {"1 esu = 10/(4πc) A/mでSI単位にしています"},
         {"1A/m = 4πc*E-1 esuで計算しています"}},
        {3, 19, " esu", "3.33333333333333E-8", {"1 esu = 10/c A/mでSI単位にしています"},
         {"1A/m = c*E-1 esuで計算しています"}},
        {4, 1, " lbf・ft/rad", "1.47", {"1lbf=4.9N、1ft=0.3mでSI単位にしています"},
         {"1N=1/4.9lbf、1m=1/0.3ftで計算しています"}},
    };
    for (const StandardUnit& u : units) ExpectInSiAndBack(u, k);
}

// A quotient goes in by its numerator and then its denominator, and out by
// the reciprocal written as its own product, as the other rows of the tab.
constexpr long double kC = 299792458, kFourPi = 4 * kPi;

TEST(StandardDefinitions, QuotientsKeepTheTabsOrderOfOperations) {
    using V = long double;
    constexpr int kField = 14, kMagnetization = 19;
    const int fieldEsu = UnitIndex(3, kField, " esu");
    const int fieldEmu = UnitIndex(3, kField, " emu");
    const int oersted = UnitIndex(3, kField, " Oe （エルステッド）");
    const int magnetizationEsu = UnitIndex(3, kMagnetization, " esu");
    tanikon::test::ExpectOrder(3, {
        {kField, fieldEsu, 0, [](V v) { return v * 10 / (kFourPi * kC); },
         [](V v) { return v * (10 / (kFourPi * kC)); }},
        {kField, 0, fieldEsu, [](V v) { return v * (kFourPi * kC * 0.1L); },
         [](V v) { return v / (10 / (kFourPi * kC)); }},
        {kField, fieldEmu, 0, [](V v) { return v * 1000 / kFourPi; },
         [](V v) { return v * (1000 / kFourPi); }},
        {kField, 0, oersted, [](V v) { return v * (kFourPi * 0.001L); },
         [](V v) { return v / (1000 / kFourPi); }},
        {kMagnetization, magnetizationEsu, 0, [](V v) { return v * 10 / kC; },
         [](V v) { return v * (10 / kC); }},
        {kMagnetization, 0, magnetizationEsu, [](V v) { return v * (kC * 0.1L); },
         [](V v) { return v / (10 / kC); }},
    });
}

}  // namespace standard_definitions
}  // namespace
