/*
 * Checks the electric quantities of the electromagnetism tab (charge, current, potential, field,
 * flux density, polarization and power) by label. It derives esu and emu results from c, and shows
 * that a new c moves the results but not the note text. It also covers indexes outside a list on
 * either side. A zero or unsquarable c must throw rather than give an infinity. The last test
 * checks that items 0 to 19 of the tab each have a distinct converter.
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
namespace electric {  // built in one unit with its neighbours

// Looked up by key on page kElectromagnetismPage; a missing key yields -1.
const int charge = tanikon::test::QuantityItem(kElectromagnetismPage, "charge");
const int current = tanikon::test::QuantityItem(kElectromagnetismPage, "current");
const int potential = tanikon::test::QuantityItem(kElectromagnetismPage, "potential");
const int field = tanikon::test::QuantityItem(kElectromagnetismPage, "electric_field");
const int fluxDensity = tanikon::test::QuantityItem(kElectromagnetismPage, "electric_flux_density");
const int polarization = tanikon::test::QuantityItem(kElectromagnetismPage, "polarization");
const int power = tanikon::test::QuantityItem(kElectromagnetismPage, "electric_power");

// With c = 299792458, one esu of charge is 1/(10c) = 1/2997924580 = 3.33564095198152E-10 C. An esu
// of potential is c × 1E-6 = 299.792458 V, and of field c × 1E-4 = 29979.2458 V/m. An esu of
// current is 1/(10c) A, and × 0.1 that gives 3.33564095198152E-11 emu.
TEST(ElectricUnits, EdgeCases) {
    ExpectCases({
        {charge, " esu", " C （クーロン）", "3.33564095198152E-10",
         {"1 esu = 1/(10*c)CでSI単位にしています"}},
        {charge, " C （クーロン）", " esu", "2997924580", {"1C= 10*c esuで計算しています"}},
        {charge, " e （単位電荷）", " C （クーロン）", "1.602176634E-19",
         {"1e = 1.602176634E-19CでSI単位にしています"}},
        {charge, " kC", " emu", "100", {"1C = 0.1 emuで計算しています"}},
        {current, " μA", " mA", "0.001", {}},
        {current, " esu", " emu", "3.33564095198152E-11",
         {"1 esu = 1/(10*c) AでSI単位にしています", "1A = 0.1 emuで計算しています"}},
        {potential, " esu", " V （ボルト）", "299.792458",
         {"1 esu = c*1E-6 VでSI単位にしています"}},
        {potential, " MV", " μV", "1000000000000", {}},
        {field, " esu", " V/m", "29979.2458", {"1 esu = c*1E-4 V/mでSI単位にしています"}},
        {fluxDensity, " emu", " C/m2", "7957.74715459477",
         {"1 emu = 1E+5/(4π) C/m2でSI単位にしています"}},
        {fluxDensity, " esu", " C/m2", "2.65441872943807E-7",
         {"1 esu = 1E+3/(4πc) C/m2でSI単位にしています"}},
        {polarization, " emu", " C/m2", "100000", {"1 emu = 1E+5 C/m2でSI単位にしています"}},
        {polarization, " esu", " C/m2", "3.33564095198152E-6",
         {"1 esu = 1E+3/c C/m2でSI単位にしています"}},
        {power, " W （ワット）(=VA)", " esu", "10000000",
         {"1W=10*c(A)*1E+6/c(V)=1E+7 esuで計算しています"}},
        {power, " esu", " emu", "1",
         {"1 esu=0.1/c(A)*c*1E-6(V)=1E-7 WでSI単位にしています",
          "1W=0.1(A)*1E+8(V)=1E+7 emuで計算しています"}},
        {power, " kW", " W （ワット）(=VA)", "1000", {}},
    });
}

// The notes of this tab carry the letter c, not its value: a changed speed
// of light moves the results and leaves the lines as they are.
TEST(ElectricUnits, LightSpeedIsReadAtEachConversion) {
    // With c = 3E8: c × 1E-6 = 300 V, 10c = 3E9 esu, and 4πc × 1E-3 = 4π × 3E5 = 3769911.18430775
    // esu.
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.LightSpeed = Extended(3E8L);
    ExpectCases({
        {potential, " esu", " V （ボルト）", "300", {"1 esu = c*1E-6 VでSI単位にしています"}},
        {charge, " C （クーロン）", " esu", "3000000000", {"1C= 10*c esuで計算しています"}},
        {fluxDensity, " C/m2", " esu", "3769911.18430775",
         {"1C/m2 = 4πc*1E-3 esuで計算しています"}},
    }, k);
}

// As a target, index 5 of power is expected to have no case, giving NaN after the esu way-in note.
// As a source of charge, index 5 is expected to write no note and leave 2.5 as it is. The way out
// × 0.1 then gives 0.25.
TEST(ElectromagnetismTab, IndexesOutsideTheList) {
    auto r = Convert(kElectromagnetismPage, power, UnitIndex(power, " esu"), 5, 1);
    EXPECT_TRUE(r.value.IsNaN());
    EXPECT_EQ(r.notes,
              std::vector<std::string>{"1 esu=0.1/c(A)*c*1E-6(V)=1E-7 WでSI単位にしています"});

    auto passed = Convert(kElectromagnetismPage, charge, 5, UnitIndex(charge, " emu"), 2.5L);
    EXPECT_EQ(NoteNumber(passed.value), "0.25");
    EXPECT_EQ(passed.notes, std::vector<std::string>{"1C = 0.1 emuで計算しています"});
}

// A speed of light of zero or one too large to square is an arithmetic
// error of the conversion, not an infinite result.
TEST(ElectromagnetismTab, DegenerateLightSpeedRaises) {
    // A zero c must raise EZeroDivide, since one esu of charge is 1/(10c).
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.LightSpeed = Extended(0);
    EXPECT_THROW(Convert(kElectromagnetismPage, charge, UnitIndex(charge, " esu"), 0, 1, k),
                 EZeroDivide);
    // 1E3000L squared passes the long double range, so the conversion of item 7 to its esu must
    // raise EOverflow.
    k.LightSpeed = Extended(1E3000L);
    EXPECT_THROW(Convert(kElectromagnetismPage, 7, 0, UnitIndex(7, " esu"), 1, k), EOverflow);
}

// Every quantity of the tab has a converter of its own.
TEST(ElectromagnetismTab, ListsAndConverters) {
    // The pointers are compared pairwise over items 0 to 19. Two items sharing one converter fail,
    // as do two that both have none.
    for (int item = 0; item < 20; ++item) {
        for (int other = 0; other < item; ++other)
            EXPECT_NE(catalogue::FindConverter(kElectromagnetismPage, item),
                      catalogue::FindConverter(kElectromagnetismPage, other));
    }
}

}  // namespace electric
}  // namespace
