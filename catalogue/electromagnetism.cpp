// 電磁気: the twenty electric and magnetic quantities, between SI units,
// prefixed ones and the esu and emu of the two CGS systems. The electric
// quantities live here with the tab's switch; the circuit and magnetic ones
// have sources of their own.
#include "catalogue/electromagnetism_parts.hpp"
#include "catalogue/tabs.hpp"

namespace tanikon::catalogue {

namespace electromagnetism {
namespace {

// Charge and electric flux, in C.
const UnitTable& Charge() {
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
        Unit(" e （単位電荷）", 1.60217733E-19L,
             note("1e = 1.60217733E-19CでSI単位にしています"),
             note("1C = 1/1.60217733E-19 eでSI単位にしています")),
    });
    return table;
}

// Current, in A.
const UnitTable& Current() {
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
const UnitTable& Potential() {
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
const UnitTable& ElectricField() {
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
const UnitTable& ElectricFluxDensity() {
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
const UnitTable& Polarization() {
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
const UnitTable& ElectricPower() {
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

const UnitConverter* ElectromagnetismConverter(int item) {
    using namespace electromagnetism;
    switch (item) {
        case 0: return &Charge();
        case 1: return &Current();
        case 2: return &Potential();
        case 3: return &ElectricField();
        case 4: return &ElectricFluxDensity();
        case 5: return &Polarization();
        case 6: return &ElectricPower();
        case 7: return &Resistance();
        case 8: return &Capacitance();
        case 9: return &Inductance();
        case 10: return &Conductance();
        case 11: return &Permittivity();
        case 12: return &MagneticFlux();
        case 13: return &MagneticFluxDensity();
        case 14: return &MagneticField();
        case 15: return &Permeability();
        case 16: return &Reluctance();
        case 17: return &Magnetomotive();
        case 18: return &MagneticPole();
        case 19: return &Magnetization();
    }
    return nullptr;
}

}  // namespace tanikon::catalogue
