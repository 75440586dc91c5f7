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
const UnitTable& Charge() {
    // Row 0 is the coulomb at factor 1, the unit the other rows are sized in. A ScaledUnit gives
    // the SI size first and its reciprocal for the way out: 2 kC goes in as 2 × 1000 = 2000 C and
    // comes back as 2000 × 0.001 = 2 kC. The e row instead takes a single factor.
    static const UnitTable table({
        Unit(" C （クーロン）", 1).Names({"C", "coulomb"}),
        ScaledUnit(" kC", 1000, 0.001L).Names({"kC", "kilocoulomb", "キロクーロン"}),
        // 1/(10c) C: in by a division by 10c, out by a multiplication.
        Unit(" esu", div(10 * LightSpeed), mul(10 * LightSpeed),
             note("1 esu = 1/(10*c)CでSI単位にしています"),
             note("1C= 10*c esuで計算しています"))
            .Names(Esu({"statcoulomb", "statC", "franklin", "Fr"})),
        ScaledUnit(" emu", 10, 0.1L,
                   note("1 emu = 10CでSI単位にしています"),
                   note("1C = 0.1 emuで計算しています"))
            .Names(Emu({"abcoulomb", "abC"})),
        // Out by a division by the charge itself.
        Unit(" e （単位電荷）", kElementaryCharge,
             note("1e = ", Expr(kElementaryCharge), "CでSI単位にしています"),
             note("1C = 1/", Expr(kElementaryCharge), " eでSI単位にしています"))
            .Names({"e", "elementary charge", "たんいでんか", "電気素量", "でんきそりょう", "素電荷", "そでんか"}),
    });
    // The table is a function static built on the first call, so the reference handed to the tab
    // stays valid.
    return table;
}

// Current, in A.
const UnitTable& Current() {
    // The esu divides by the same 10c as the charge's esu. Each prefix pair multiplies to 1 (0.001
    // × 1000 and 1E-6 × 1E+6), so a round trip returns the value within rounding.
    static const UnitTable table({
        Unit(" A （アンペア）", 1).Names({"A", "ampere", "amp"}),
        ScaledUnit(" mA", 0.001L, 1000).Names({"mA", "milliampere", "milliamp", "ミリアンペア"}),
        ScaledUnit(" μA", 1E-6L, 1000000).Names({"uA", "microampere", "microamp", "マイクロアンペア"}),
        Unit(" esu", div(10 * LightSpeed), mul(10 * LightSpeed),
             note("1 esu = 1/(10*c) AでSI単位にしています"),
             note("1A= 10*c esuで計算しています"))
            .Names(Esu({"statampere", "statA"})),
        ScaledUnit(" emu", 10, 0.1L,
                   note("1 emu = 10 AでSI単位にしています"),
                   note("1A = 0.1 emuで計算しています"))
            .Names(Emu({"abampere", "abA", "biot", "Bi"})),
    });
    return table;
}

// Electric potential and electromotive force, in V.
const UnitTable& Potential() {
    // The Ladder rows follow the volt, so the esu and emu row numbers depend on how many rows
    // Ladder makes from the four prefixes.
    static const UnitTable table({
        Unit(" V （ボルト）", 1).Names({"V", "volt"}),
        Ladder({"V", "volt", "ボルト"}, {Micro, Milli, Kilo, Mega}),
        ScaledUnit(" esu", LightSpeed * 1E-6L, 1000000 / LightSpeed,
                   note("1 esu = c*1E-6 VでSI単位にしています"),
                   note("1V = 1E+6/c esuで計算しています"))
            .Names(Esu({"statvolt", "statV"})),
        ScaledUnit(" emu", 1E-8L, 1E+8L,
                   note("1 emu = 1E-8 VでSI単位にしています"),
                   note("1V = 1E+8 emuで計算しています"))
            .Names(Emu({"abvolt", "abV"})),
    });
    return table;
}

// Electric field strength, in V/m.
const UnitTable& ElectricField() {
    // Each CGS factor is the potential's divided by a centimetre: c × 1E-6 V / 1E-2 m = c × 1E-4
    // V/m for the esu, and 1E-8 / 1E-2 = 1E-6 V/m for the emu.
    static const UnitTable table({
        Unit(" V/m", 1).Names({"V/m", "volt per metre", "volt per meter", "ボルト毎メートル"}),
        ScaledUnit(" esu", LightSpeed * 1E-4L, 10000 / LightSpeed,
                   note("1 esu = c*1E-4 V/mでSI単位にしています"),
                   note("1V = 1E+4/c esuで計算しています"))
            .Names(Esu({"statV/cm", "statvolt per centimetre"})),
        ScaledUnit(" emu", 1E-6L, 1E+6L,
                   note("1 emu = 1E-6 V/mでSI単位にしています"),
                   note("1V = 1E+6 emuで計算しています"))
            .Names(Emu({"abV/cm", "abvolt per centimetre"})),
    });
    return table;
}

// Electric flux density, in C/m2.
const UnitTable& ElectricFluxDensity() {
    // The emu comes to 1E+5 / 4π ≈ 7957.7 C/m2. Its out factor 4π × 1E-5 multiplies with the in
    // factor to 1.
    static const UnitTable table({
        Unit(" C/m2", 1)
            .Names({"C/m2", "coulomb per square metre", "coulomb per square meter", "クーロン毎平方メートル"}),
        // The quotients are computed whole, then applied in one multiplication.
        ScaledUnit(" esu", 1000 / (kFourPi * LightSpeed), kFourPi * LightSpeed * 0.001L,
                   note("1 esu = 1E+3/(4πc) C/m2でSI単位にしています"),
                   note("1C/m2 = 4πc*1E-3 esuで計算しています"))
            .Names(Esu({"statC/cm2", "statcoulomb per square centimetre"})),
        ScaledUnit(" emu", 100000 / kFourPi, kFourPi * 1E-5L,
                   note("1 emu = 1E+5/(4π) C/m2でSI単位にしています"),
                   note("1C/m2 = 4π*1E-5 emuで計算しています"))
            .Names(Emu({"abC/cm2", "abcoulomb per square centimetre"})),
    });
    return table;
}

// Polarization, in C/m2: the flux density's units without 4π.
const UnitTable& Polarization() {
    // Polarization shares the flux density's dimension but keeps its own table, because its CGS
    // rows differ by 4π. One emu here is 1E+5 C/m2, about 12.57 times the flux density's emu.
    static const UnitTable table({
        Unit(" C/m2", 1)
            .Names({"C/m2", "coulomb per square metre", "coulomb per square meter", "クーロン毎平方メートル"}),
        ScaledUnit(" esu", 1000 / LightSpeed, LightSpeed * 0.001L,
                   note("1 esu = 1E+3/c C/m2でSI単位にしています"),
                   note("1C/m2 = c*1E-3 esuで計算しています"))
            .Names(Esu({"statC/cm2", "statcoulomb per square centimetre"})),
        ScaledUnit(" emu", 100000, 1E-5L,
                   note("1 emu = 1E+5 C/m2でSI単位にしています"),
                   note("1C/m2 = 1E-5 emuで計算しています"))
            .Names(Emu({"abC/cm2", "abcoulomb per square centimetre"})),
    });
    return table;
}

// Power, in W; the kilowatt comes last.
const UnitTable& ElectricPower() {
    // The notes derive both CGS units as current times potential: (0.1/c) A × c × 1E-6 V = 1E-7 W,
    // and 10 A × 1E-8 V = 1E-7 W. Both rows therefore hold the same factor and both answer to
    // "erg/s", so a name lookup, which returns a list of units, can match both. The kilowatt ends
    // up as row 3.
    static const UnitTable table({
        Unit(" W （ワット）(=VA)", 1).Names({"W", "watt"}),
        // Both CGS units go out by a division by 1E-7.
        Unit(" esu", 1E-7L,
             note("1 esu=0.1/c(A)*c*1E-6(V)=1E-7 WでSI単位にしています"),
             note("1W=10*c(A)*1E+6/c(V)=1E+7 esuで計算しています"))
            .Names(Esu({"erg/s"})),
        Unit(" emu", 1E-7L,
             note("1 emu=10(A)*1E-8(V)=1E-7 WでSI単位にしています"),
             note("1W=0.1(A)*1E+8(V)=1E+7 emuで計算しています"))
            .Names(Emu({"erg/s"})),
        ScaledUnit(" kW", 1000, 0.001L).Names({"kW", "kilowatt", "キロワット"}),
    });
    return table;
}

}  // namespace
}  // namespace electromagnetism

// The table functions themselves are listed, not their results, so each table is built only when a
// quantity's table is first asked for.
const Tab& ElectromagnetismTab() {
    using namespace electromagnetism;
    // The tab has its caption, its group caption, 4 columns and twenty quantities, each with a
    // key, a caption, a dimension and a table function. List position sets the item number that
    // every (page, item) lookup uses, while ids go by the key. Each table's row 0 is the SI unit
    // with factor 1. Several quantities share a dimension: current and magnetomotive_force, the
    // two C/m2 quantities, magnetic_flux and magnetic_pole, and magnetic_field and magnetization.
    static const Tab tab{"電磁気", "単位を選択してください（メッセージ中の c = 光速）", 4, {
        {"charge", "電荷/電束", dim::A * dim::S, Charge},
        {"current", "電流", dim::A, Current},
        {"potential", "電位/起電力", dims::Volt, Potential},
        {"electric_field", "電界の強さ", dims::Volt / dim::M, ElectricField},
        {"electric_flux_density", "電束密度", dim::A * dim::S / (dim::M * dim::M), ElectricFluxDensity},
        {"polarization", "分極", dim::A * dim::S / (dim::M * dim::M), Polarization},
        {"electric_power", "電力", dims::Power, ElectricPower},
        {"resistance", "電気抵抗", dims::Ohm, Resistance},
        {"capacitance", "キャパシタンス", dims::Farad, Capacitance},
        {"inductance", "インダクタンス", dims::Henry, Inductance},
        {"conductance", "コンダクタンス", dim::One / dims::Ohm, Conductance},
        {"permittivity", "誘電率", dims::Farad / dim::M, Permittivity},
        {"magnetic_flux", "磁束", dims::Weber, MagneticFlux},
        {"magnetic_flux_density", "磁束密度", dims::Weber / (dim::M * dim::M), MagneticFluxDensity},
        {"magnetic_field", "磁界の強さ", dim::A / dim::M, MagneticField},
        {"permeability", "透磁率", dims::Henry / dim::M, Permeability},
        {"reluctance", "磁気抵抗", dim::One / dims::Henry, Reluctance},
        {"magnetomotive_force", "起磁力/磁位", dim::A, Magnetomotive},
        {"magnetic_pole", "磁極", dims::Weber, MagneticPole},
        {"magnetization", "磁化", dim::A / dim::M, Magnetization},
    }};
    // A function static whose address Tabs keeps for the life of the program.
    return tab;
}

}  // namespace tanikon::catalogue
