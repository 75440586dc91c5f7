/*
 * Checks the magnetic lists of the electromagnetism page by label text rather than by index. Each
 * case names an item, its from and to labels, the rendered result and the ordered notes, and
 * ExpectCases runs them, optionally with changed constants. Rows in esu carry the speed of light,
 * so their results change with LightSpeed. A target index past a list still gives NaN after the
 * emu row's way-in step.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"
#include "electromagnetism_cases.hpp"

using namespace tanikon;
using tanikon::test::Convert;
using tanikon::test::ExpectCases;
using tanikon::test::kElectromagnetismPage;
using tanikon::test::UnitIndex;

namespace {
namespace magnetic {  // built in one unit with its neighbours

const int flux = tanikon::test::QuantityItem(kElectromagnetismPage, "magnetic_flux");
const int fluxDensity = tanikon::test::QuantityItem(kElectromagnetismPage, "magnetic_flux_density");
const int field = tanikon::test::QuantityItem(kElectromagnetismPage, "magnetic_field");
const int permeability = tanikon::test::QuantityItem(kElectromagnetismPage, "permeability");
const int reluctance = tanikon::test::QuantityItem(kElectromagnetismPage, "reluctance");
const int magnetomotive = tanikon::test::QuantityItem(kElectromagnetismPage, "magnetomotive_force");
const int pole = tanikon::test::QuantityItem(kElectromagnetismPage, "magnetic_pole");
const int magnetization = tanikon::test::QuantityItem(kElectromagnetismPage, "magnetization");

TEST(MagneticUnits, EdgeCases) {
    // Worked rows: 1 esu of flux is c×1E-6 = 299.792458 Wb, and 1 Mx is 1E-8 Wb, or 0.01 μWb. 1
    // A/m is 4π×1E-3 = 0.0125663706143592 Oe, and 1 emu of magnetization is 1E+3 A/m. Rows leaving
    // an SI unit write only the way-out note; rows entering one write only the way-in note.
    ExpectCases({
        {flux, " esu", " Wb （ウェーバー）(=V・s)", "299.792458",
         {"1 esu = c*1E-6 WbでSI単位にしています"}},
        {flux, " Mx （マクスウェル）(=1E-8 Wb)", " μWb", "0.01",
         {"1 Mx(= emu) = 1E-8 WbでSI単位にしています"}},
        {flux, " fWb", " MWb", "1E-21", {}},
        {fluxDensity, " T （テスラ）(=Wb/m2)", " G （ガウス）(=1E-4 T)", "10000",
         {"1T = 1E+4 Gで計算しています"}},
        {fluxDensity, " T （テスラ）(=Wb/m2)", " emu", "10000", {"1T = 1E+4 emuで計算しています"}},
        {fluxDensity, " γ （ガンマ）(=1E-9 T)", " nT", "1", {"1 γ = 1E-9 TでSI単位にしています"}},
        {fluxDensity, " esu", " emu", "29979245800",
         {"1 esu = c*1E-6(Wb)/1E-4(m2)=c*1E-2 TでSI単位にしています", "1T = 1E+4 emuで計算しています"}},
        {field, " Oe （エルステッド）", " A/m", "79.5774715459477",
         {"1 Oe(= emu) = 1E+3/(4π) A/mでSI単位にしています"}},
        {field, " esu", " A/m", "2.65441872943807E-9", {"1 esu = 10/(4πc) A/mでSI単位にしています"}},
        {field, " A/m", " Oe （エルステッド）", "0.0125663706143592",
         {"1A/m = 4π*E-3 Oeで計算しています"}},
        {permeability, " emu", " μH/m", "1.25663706143592",
         {"1 emu=4π*1E-7 H/mでSI単位にしています"}},
        {permeability, " H/m", " esu", "8.85418781762039E-16",
         {"1H/m= 1E+3/(4πc2) esuで計算しています"}},
        {reluctance, " esu", " 1/H (=A/Wb)", "8.85418781762039E-14",
         {"1 esu=起磁力/磁束=(1/(4πc*10))(A)/(c*1E-6)(Wb)=1E+5/(4πc2) 1/HでSI単位にしています"}},
        {reluctance, " emu", " esu", "8.98755178736818E20",
         {"1 emu=起磁力/磁束=10/(4π)(A)/1E-8(Wb)=1E+9/(4π) 1/HでSI単位にしています",
          "1(1/H)=c*1E-6/(1/(4πc*10))=4πc2*1E-5 esuで計算しています"}},
        {magnetomotive, " A （アンペア）", " Gi （ギルバート）", "1.25663706143592",
         {"1A=4π/10 Giで計算しています"}},
        {magnetomotive, " A （アンペア）", " esu", "37673031346.1771", {"1A=4πc*10 esuで計算しています"}},
        {magnetomotive, " emu", " Gi （ギルバート）", "1",
         {"1 emu=10/(4π) AでSI単位にしています", "1A=4π/10 Giで計算しています"}},
        {magnetomotive, " esu", " A （アンペア）", "2.65441872943807E-11",
         {"1 esu=1/(4πc*10) AでSI単位にしています"}},
        {pole, " esu", " Wb （ウェーバー）(=V・s)", "3767.30313461771",
         {"1 esu=4πc*1E-6 WbでSI単位にしています"}},
        {pole, " Wb （ウェーバー）(=V・s)", " esu", "0.000265441872943807",
         {"1Wb=1E+6/(4πc) esuで計算しています"}},
        {pole, " Wb （ウェーバー）(=V・s)", " emu", "7957747.15459477",
         {"1Wb=1E+8/(4π) emuで計算しています"}},
        {magnetization, " emu", " A/m", "1000", {"1 emu = 1E+3 A/mでSI単位にしています"}},
        {magnetization, " esu", " A/m", "3.33564095198152E-8", {"1 esu = 10/c A/mでSI単位にしています"}},
    });
}

TEST(MagneticUnits, LightSpeedIsReadAtEachConversion) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.LightSpeed = Extended(3E8L);
    // With c at 3E8, 1 esu of flux is exactly 300 Wb, and 1 (1/H) is 4π×(3E8)²×1E-5 =
    // 11309733552923.3 esu, while the note texts stay the same.
    ExpectCases({
        {flux, " esu", " Wb （ウェーバー）(=V・s)", "300",
         {"1 esu = c*1E-6 WbでSI単位にしています"}},
        {magnetization, " A/m", " esu", "30000000", {"1A/m = c*E-1 esuで計算しています"}},
        {reluctance, " 1/H (=A/Wb)", " esu", "11309733552923.3",
         {"1(1/H)=c*1E-6/(1/(4πc*10))=4πc2*1E-5 esuで計算しています"}},
    }, k);
}

TEST(MagneticUnits, TargetPastTheListIsNaN) {
    // Each item is entered from its emu row, so each of these lists must have one, and all three
    // use index 3 as the target.
    for (int item : {reluctance, pole, magnetization}) {
        auto r = Convert(kElectromagnetismPage, item, UnitIndex(item, " emu"), 3, 1);
        EXPECT_TRUE(r.value.IsNaN()) << "item " << item;
        EXPECT_EQ(r.notes.size(), 1u) << "item " << item;  // the emu's way in stays
    }
}

}  // namespace magnetic
}  // namespace
