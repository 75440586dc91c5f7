/*
 * Checks the circuit quantities of the electromagnetism tab (resistance, capacitance, inductance,
 * conductance and permittivity) by unit label. Most results are derived from the speed of light c.
 * A second test swaps c to show it is read at each conversion while the note lines keep the letter
 * c. A third shows that the target index 8 gives NaN for each of these quantities, keeping the
 * emu's way-in line.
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
namespace circuit {  // built in one unit with its neighbours

// Items are looked up by key on page kElectromagnetismPage; a key not on that tab yields -1.
const int resistance = tanikon::test::QuantityItem(kElectromagnetismPage, "resistance");
const int capacitance = tanikon::test::QuantityItem(kElectromagnetismPage, "capacitance");
const int inductance = tanikon::test::QuantityItem(kElectromagnetismPage, "inductance");
const int conductance = tanikon::test::QuantityItem(kElectromagnetismPage, "conductance");
const int permittivity = tanikon::test::QuantityItem(kElectromagnetismPage, "permittivity");

// Each case converts one unit. With c = 299792458, c² = 8.98755178736818E16, so an esu of
// resistance is c² × 1E-5 = 898755178736.818 Ω, and 1 Ω is its reciprocal, 1.11265005605362E-12
// esu. A capacitance esu is 1E5/c² F = 1.11265… pF. An emu of permittivity is 1E11/(4π) =
// 7957747154.59 F/m.
TEST(CircuitUnits, EdgeCases) {
    ExpectCases({
        {resistance, " esu", " Ω （オーム）(=V/A)", "898755178736.818",
         {"1 esu=c*1E-6(V)/(0.1/c(A))=c2*E-5 ΩでSI単位にしています"}},
        {resistance, " emu", " Ω （オーム）(=V/A)", "1E-9",
         {"1 emu=1E-8(V)/10(A)=1E-9 ΩでSI単位にしています"}},
        {resistance, " kΩ", " MΩ", "0.001", {}},
        {resistance, " GΩ", " μΩ", "1E15", {}},
        {resistance, " Ω （オーム）(=V/A)", " esu", "1.11265005605362E-12", {"1Ω=1E+5/c2 esuで計算しています"}},
        {capacitance, " esu", " pF", "1.11265005605362",
         {"1 esu=(1/(10*Self.LightSpeed))(C)/(c/1E+6(V))=1E+5/c2 FでSI単位にしています"}},
        {capacitance, " F （ファラド）(=C/V)", " nF", "1000000000", {}},
        {capacitance, " nF", " nF", "1", {}},
        {capacitance, " emu", " esu", "8.98755178736818E20",
         {"1 emu=10(C)/1E-8(A)=1E+9 FでSI単位にしています",
          "1F=10*c/(1E+6/c)=c2*1E-5 esuで計算しています"}},
        {inductance, " emu", " H （ヘンリー）(=Wb/A)", "1E-9",
         {"1 emu=磁束/電流=1E-8(Wb)/10(A)=1E-9 HでSI単位にしています"}},
        {inductance, " H （ヘンリー）(=Wb/A)", " esu", "1.11265005605362E-12", {"1H=1E+5/c2 esuで計算しています"}},
        {inductance, " esu", " emu", "8.98755178736818E20",
         {"1 esu=磁束/電流=c*1E-6(Wb)/(1/(10*c)(A))=c2*1E-5 HでSI単位にしています",
          "1H=10/1E-8=1E+9 emuで計算しています"}},
        {conductance, " emu", " S （ジーメンス）(=A/V)", "1000000000",
         {"1 emu=10(A)/1E-8(V)=1E+9 SでSI単位にしています"}},
        {conductance, " S （ジーメンス）(=A/V)", " esu", "898755178736.818", {"1S=c2*1E-5 esuで計算しています"}},
        {conductance, " MS", " nS", "1E15", {}},
        {permittivity, " esu", " pF/m", "8.85418781762039",
         {"1 esu=1E+7/(4πc2) FでSI単位にしています"}},
        {permittivity, " emu", " F/m", "7957747154.59477",
         {"1 emu=1E+11/(4*π) FでSI単位にしています"}},
        {permittivity, " F/m", " esu", "112940906675.815", {"1F=4πc2E-7 esuで計算しています"}},
    });
}

// With c = 1E8, c² × 1E-5 = 1E11 Ω and 1E5/c² = 1E-11 S. The notes are unchanged.
TEST(CircuitUnits, LightSpeedIsReadAtEachConversion) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.LightSpeed = Extended(1E8L);
    ExpectCases({
        {resistance, " esu", " Ω （オーム）(=V/A)", "100000000000",
         {"1 esu=c*1E-6(V)/(0.1/c(A))=c2*E-5 ΩでSI単位にしています"}},
        {conductance, " esu", " S （ジーメンス）(=A/V)", "1E-11",
         {"1 esu=(0.1/c)(A)/(c*1E-6)(V)=1E+5/c2 SでSI単位にしています"}},
    }, k);
}

// The loop assumes the items from resistance to permittivity are consecutive and that each lists "
// emu". Otherwise UnitIndex fails the case. Index 8 is expected to have no case in any of them.
TEST(CircuitUnits, TargetPastTheListIsNaN) {
    for (int item = resistance; item <= permittivity; ++item) {
        auto r = Convert(kElectromagnetismPage, item, UnitIndex(item, " emu"), 8, 1);
        EXPECT_TRUE(r.value.IsNaN()) << "item " << item;
        EXPECT_EQ(r.notes.size(), 1u) << "item " << item;  // the emu's way in stays
    }
}

}  // namespace circuit
}  // namespace
