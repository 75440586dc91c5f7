// 電磁気: the twenty electric and magnetic quantities, between SI units,
// prefixed ones and the esu and emu of the two CGS systems. The electric
// quantities and the tab itself live here; the circuit and magnetic ones
// have sources of their own.
#include "catalogue/electromagnetism_parts.hpp"
#include "catalogue/registry.hpp"

namespace tanikon::catalogue {

namespace electromagnetism {
namespace {

// Charge and electric flux, in C.
const UnitConverter& Charge() {
    static const UnitTable table({
        Unit(" C （クーロン）", 1),
        ScaledUnit(" kC", 1000, 0.001L),
        // 1/(10c) C: in by a division by 10c, out by a multiplication.
        Unit(" esu", div(10 * LightSpeed), mul(10 * LightSpeed),
             note("1 esu = 1/(10*c)CでSI単位にしています"),
             note("1C= 10*c esuで計算しています")),
        ScaledUnit(" emu", 10, 0.1L,
                   note("1 emu = 10CでSI単位にしています"),
                   note("1C = 0.1 emuで計算しています")),
        // Out by a division by the charge itself.
        Unit(" e （単位電荷）", kElementaryCharge,
             note("1e = 1.60217733E-19CでSI単位にしています"),
             note("1C = 1/1.60217733E-19 eでSI単位にしています")),
    });
    return table;
}

// Current, in A.
const UnitConverter& Current() {
    static const UnitTable table({
        Unit(" A （アンペア）", 1),
        ScaledUnit(" mA", 0.001L, 1000),
        ScaledUnit(" μA", 1E-6L, 1000000),
        Unit(" esu", div(10 * LightSpeed), mul(10 * LightSpeed),
             note("1 esu = 1/(10*c) AでSI単位にしています"),
             note("1A= 10*c esuで計算しています")),
        ScaledUnit(" emu", 10, 0.1L,
                   note("1 emu = 10 AでSI単位にしています"),
                   note("1A = 0.1 emuで計算しています")),
    });
    return table;
}

// Electric potential and electromotive force, in V.
const UnitConverter& Potential() {
    static const UnitTable table({
        Unit(" V （ボルト）", 1),
        ScaledUnit(" μV", 1E-6L, 1000000),
        ScaledUnit(" mV", 0.001L, 1000),
        ScaledUnit(" kV", 1000, 0.001L),
        ScaledUnit(" MV", 1000000, 1E-6L),
        ScaledUnit(" esu", LightSpeed * 1E-6L, 1000000 / LightSpeed,
                   note("1 esu = c*1E-6 VでSI単位にしています"),
                   note("1V = 1E+6/c esuで計算しています")),
        ScaledUnit(" emu", 1E-8L, 1E+8L,
                   note("1 emu = 1E-8 VでSI単位にしています"),
                   note("1V = 1E+8 emuで計算しています")),
    });
    return table;
}

// Electric field strength, in V/m.
const UnitConverter& ElectricField() {
    static const UnitTable table({
        Unit(" V/m", 1),
        ScaledUnit(" esu", LightSpeed * 1E-4L, 10000 / LightSpeed,
                   note("1 esu = c*1E-4 V/mでSI単位にしています"),
                   note("1V = 1E+4/c esuで計算しています")),
        ScaledUnit(" emu", 1E-6L, 1E+6L,
                   note("1 emu = 1E-6 V/mでSI単位にしています"),
                   note("1V = 1E+6 emuで計算しています")),
    });
    return table;
}

// Electric flux density, in C/m2.
const UnitConverter& ElectricFluxDensity() {
    static const UnitTable table({
        Unit(" C/m2", 1),
        // The quotients are computed whole, then applied in one multiplication.
        ScaledUnit(" esu", 1000 / (kFourPi * LightSpeed), kFourPi * LightSpeed * 0.001L,
                   note("1 esu = 1E+3/(4πc) C/m2でSI単位にしています"),
                   note("1C/m2 = 4πc*1E-3 esuで計算しています")),
        ScaledUnit(" emu", 100000 / kFourPi, kFourPi * 1E-5L,
                   note("1 emu = 1E+5/(4π) C/m2でSI単位にしています"),
                   note("1C/m2 = 4π*1E-5 emuで計算しています")),
    });
    return table;
}

// Polarization, in C/m2: the flux density's units without 4π.
const UnitConverter& Polarization() {
    static const UnitTable table({
        Unit(" C/m2", 1),
        ScaledUnit(" esu", 1000 / LightSpeed, LightSpeed * 0.001L,
                   note("1 esu = 1E+3/c C/m2でSI単位にしています"),
                   note("1C/m2 = c*1E-3 esuで計算しています")),
        ScaledUnit(" emu", 100000, 1E-5L,
                   note("1 emu = 1E+5 C/m2でSI単位にしています"),
                   note("1C/m2 = 1E-5 emuで計算しています")),
    });
    return table;
}

// Power, in W; the kilowatt comes last.
const UnitConverter& ElectricPower() {
    static const UnitTable table({
        Unit(" W （ワット）(=VA)", 1),
        // Both CGS units go out by a division by 1E-7.
        Unit(" esu", 1E-7L,
             note("1 esu=0.1/c(A)*c*1E-6(V)=1E-7 WでSI単位にしています"),
             note("1W=10*c(A)*1E+6/c(V)=1E+7 esuで計算しています")),
        Unit(" emu", 1E-7L,
             note("1 emu=10(A)*1E-8(V)=1E-7 WでSI単位にしています"),
             note("1W=0.1(A)*1E+8(V)=1E+7 emuで計算しています")),
        ScaledUnit(" kW", 1000, 0.001L),
    });
    return table;
}

}  // namespace
}  // namespace electromagnetism

const Tab& ElectromagnetismTab() {
    using namespace electromagnetism;
    static const Tab tab{"電磁気", "単位を選択してください（メッセージ中の c = 光速）", 4, {
        {"電荷/電束", Charge},
        {"電流", Current},
        {"電位/起電力", Potential},
        {"電界の強さ", ElectricField},
        {"電束密度", ElectricFluxDensity},
        {"分極", Polarization},
        {"電力", ElectricPower},
        {"電気抵抗", Resistance},
        {"キャパシタンス", Capacitance},
        {"インダクタンス", Inductance},
        {"コンダクタンス", Conductance},
        {"誘電率", Permittivity},
        {"磁束", MagneticFlux},
        {"磁束密度", MagneticFluxDensity},
        {"磁界の強さ", MagneticField},
        {"透磁率", Permeability},
        {"磁気抵抗", Reluctance},
        {"起磁力/磁位", Magnetomotive},
        {"磁極", MagneticPole},
        {"磁化", Magnetization},
    }};
    return tab;
}

}  // namespace tanikon::catalogue
