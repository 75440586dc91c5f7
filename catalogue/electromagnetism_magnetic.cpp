// 電磁気, the magnetic quantities: flux, flux density, field strength,
// permeability, reluctance, magnetomotive force, pole strength and
// magnetization.
#include "catalogue/electromagnetism_parts.hpp"

namespace tanikon::catalogue::electromagnetism {

namespace {
// The esu of magnetomotive force divides by 40π·c with 40π as one constant.
constexpr long double k40Pi = 40 * kPi;
}  // namespace

// Magnetic flux, in Wb.
const UnitTable& MagneticFlux() {
    // The femtoweber is its own row ahead of the Ladder rows, because femto is not in the Ladder's
    // prefix list. The emu and Mx rows both hold 1E-8 Wb and convert alike. The esu, c × 1E-6 Wb,
    // matches the potential's esu times a second.
    static const UnitTable table({
        Unit(" Wb （ウェーバー）(=V・s)", 1).Names({"Wb", "weber", "ウェーバ"}),
        ScaledUnit(" fWb", 1E-15L, 1E+15L).Names({"fWb", "femtoweber", "フェムトウェーバー"}),
        Ladder({"Wb", "weber", "ウェーバー"}, {Pico, Nano, Micro, Milli, Kilo, Mega}),
        ScaledUnit(" esu", LightSpeed * 1E-6L, 1000000 / LightSpeed,
                   note("1 esu = c*1E-6 WbでSI単位にしています"),
                   note("1Wb = 1E+6/c esuで計算しています"))
            .Names(Esu({"statweber", "statWb"})),
        ScaledUnit(" emu", 1E-8L, 1E+8L,
                   note("1 emu = 1E-8 WbでSI単位にしています"),
                   note("1Wb = 1E+8 emuで計算しています"))
            .Names(Emu({"abweber", "abWb"})),
        ScaledUnit(" Mx （マクスウェル）(=1E-8 Wb)", 1E-8L, 1E+8L,
                   note("1 Mx(= emu) = 1E-8 WbでSI単位にしています"),
                   note("1Wb = 1E+8 Mxで計算しています"))
            .Names({"Mx", "maxwell"}),
    });
    // The table is built once, on the first call.
    return table;
}

// Magnetic flux density, in T.
const UnitTable& MagneticFluxDensity() {
    // The esu is the flux's esu per square centimetre: c × 1E-6 / 1E-4 = c × 1E-2 T. The emu and
    // the gauss both hold 1E-4 T, and 1 γ = 1E-9 T = 1E-5 G.
    static const UnitTable table({
        Unit(" T （テスラ）(=Wb/m2)", 1).Names({"T", "tesla"}),
        ScaledUnit(" fT", 1E-15L, 1E+15L).Names({"fT", "femtotesla", "フェムトテスラ"}),
        Ladder({"T", "tesla", "テスラ"}, {Pico, Nano, Micro, Milli, Kilo, Mega}),
        ScaledUnit(" esu", LightSpeed * 0.01L, 100 / LightSpeed,
                   note("1 esu = c*1E-6(Wb)/1E-4(m2)=c*1E-2 TでSI単位にしています"),
                   note("1T = 1E-4(m2)/(c*1E-6)(Wb)=1E+2/c esuで計算しています"))
            .Names(Esu({"stattesla", "statT"})),
        ScaledUnit(" emu", 1E-4L, 10000,
                   note("1 emu = 1E-8(Wb)/1E-4(m2)=1E-4 TでSI単位にしています"),
                   note("1T = 1E+4 emuで計算しています"))
            .Names(Emu({"abtesla"})),
        ScaledUnit(" G （ガウス）(=1E-4 T)", 1E-4L, 10000,
                   note("1 G(= emu) = 1E-4 TでSI単位にしています"),
                   note("1T = 1E+4 Gで計算しています"))
            .Names({"G", "gauss", "Gs"}),
        ScaledUnit(" γ （ガンマ）(=1E-9 T)", 1E-9L, 1000000000,
                   note("1 γ = 1E-9 TでSI単位にしています"),
                   note("1T = 1E+9 γで計算しています"))
            .Names({"gamma"}),
    });
    return table;
}

// Magnetic field strength, in A/m.
const UnitTable& MagneticField() {
    // The oersted repeats the emu's steps: 1 Oe goes in as ×1000 then ÷4π ≈ 79.58 A/m, and 1 A/m
    // goes out as 4π × 1E-3 ≈ 0.01257 Oe. The esu divides by 4πc after multiplying by 10.
    static const UnitTable table({
        Unit(" A/m", 1).Names({"A/m", "ampere per metre", "ampere per meter", "アンペア毎メートル"}),
        Ladder({"A/m", "ampere per metre", "アンペア毎メートル"}, {Pico, Nano, Micro, Milli, Kilo}),
        Unit(" esu", steps(mul(10), div(kFourPi * LightSpeed)), mul(kFourPi * LightSpeed * 0.1L),
             note("1 esu = 10/(4πc) A/mでSI単位にしています"),
             note("1A/m = 4πc*E-1 esuで計算しています"))
            .Names(Esu()),
        Unit(" emu", steps(mul(1000), div(kFourPi)), mul(kFourPi * 0.001L),
             note("1 emu = 1E+3/(4π) A/mでSI単位にしています"),
             note("1A/m = 4π*E-3 emuで計算しています"))
            .Names(Emu()),
        // An oersted is the emu of field strength.
        Unit(" Oe （エルステッド）", steps(mul(1000), div(kFourPi)), mul(kFourPi * 0.001L),
             note("1 Oe(= emu) = 1E+3/(4π) A/mでSI単位にしています"),
             note("1A/m = 4π*E-3 Oeで計算しています"))
            .Names({"Oe", "oersted"}),
    });
    // The reference outlives the call because the table is static.
    return table;
}

// Permeability, in H/m.
const UnitTable& Permeability() {
    // Both CGS rows give reciprocal pairs computed whole, so each direction is a single
    // multiplication. The emu is 4π × 1E-7 ≈ 1.2566E-6 H/m.
    static const UnitTable table({
        Unit(" H/m", 1).Names({"H/m", "henry per metre", "henry per meter", "ヘンリー毎メートル"}),
        Ladder({"H/m", "henry per metre", "ヘンリー毎メートル"}, {Pico, Nano, Micro, Milli, Kilo}),
        ScaledUnit(" esu",
                   kFourPi * LightSpeedSquared() * 0.001L,
                   1000 / (kFourPi * LightSpeedSquared()),
                   note("1 esu=4πc2*1E-3 H/mでSI単位にしています"),
                   note("1H/m= 1E+3/(4πc2) esuで計算しています"))
            .Names(Esu()),
        ScaledUnit(" emu", kFourPi * 1E-7L, 10000000 / kFourPi,
                   note("1 emu=4π*1E-7 H/mでSI単位にしています"),
                   note("1H/m= 1E+7/(4π) emuで計算しています"))
            .Names(Emu()),
    });
    return table;
}

// Reluctance, in 1/H.
const UnitTable& Reluctance() {
    // The emu goes in as ×1E+9 then ÷4π, so 1 emu ≈ 7.96E+7 1/H, which is a gilbert over a
    // maxwell, (10/4π) / 1E-8. The way out undoes it as ×4π then ×1E-9.
    static const UnitTable table({
        Unit(" 1/H (=A/Wb)", 1)
            .Names({"1/H", "per henry", "毎ヘンリー", "At/Wb", "ampere-turn per weber"}),
        // A magnetomotive force per flux, each in its system's unit: the esu
        // is 1/(40πc) A per c*1E-6 Wb, the emu a gilbert (10/(4π) A) per
        // maxwell (1E-8 Wb). In by 100000, per 4π, then per c².
        Unit(" esu",
             steps(mul(100000), div(kFourPi), div(LightSpeedSquared())),
             steps(mul(kFourPi), mul(LightSpeedSquared() * 1E-5L)),
             note("1 esu=起磁力/磁束=(1/(4πc*10))(A)/(c*1E-6)(Wb)=1E+5/(4πc2) 1/HでSI単位にしています"),
             note("1(1/H)=c*1E-6/(1/(4πc*10))=4πc2*1E-5 esuで計算しています"))
            .Names(Esu()),
        Unit(" emu", steps(mul(1000000000), div(kFourPi)), steps(mul(kFourPi), mul(1E-9L)),
             note("1 emu=起磁力/磁束=10/(4π)(A)/1E-8(Wb)=1E+9/(4π) 1/HでSI単位にしています"),
             note("1(1/H)=1E-8/(10/(4π))=4π*1E-9 emuで計算しています"))
            .Names(Emu()),
    });
    // The table is a function static, built on the first call.
    return table;
}

// Magnetomotive force and magnetic potential, in A.
const UnitTable& Magnetomotive() {
    // The esu is divided in one step by k40Pi × c, so 1 esu = 1/(40πc) A, whereas the current
    // table's esu is 1/(10c) A. The emu and the gilbert share their steps: 1 Gi ≈ 0.7958 A, and 1
    // A ≈ 1.2566 Gi.
    static const UnitTable table({
        Unit(" A （アンペア）", 1).Names({"A", "ampere", "At", "ampere-turn", "アンペアターン"}),
        Unit(" esu", div(k40Pi * LightSpeed), mul(k40Pi * LightSpeed),
             note("1 esu=1/(4πc*10) AでSI単位にしています"),
             note("1A=4πc*10 esuで計算しています"))
            .Names(Esu()),
        // 10/(4π) A, with 10 and 4π applied one after the other both ways.
        Unit(" emu", steps(mul(10), div(kFourPi)), steps(mul(kFourPi), div(10)),
             note("1 emu=10/(4π) AでSI単位にしています"),
             note("1A=4π/10 emuで計算しています"))
            .Names(Emu()),
        Unit(" Gi （ギルバート）", steps(mul(10), div(kFourPi)), steps(mul(kFourPi), div(10)),
             note("1 Gi (=emu)=10/(4π) AでSI単位にしています"),
             note("1A=4π/10 Giで計算しています"))
            .Names({"Gi", "gilbert", "Gb"}),
    });
    // Built once, and then shared by every later call.
    return table;
}

// Magnetic pole strength, in Wb.
const UnitTable& MagneticPole() {
    // The esu goes in by a single multiplication by 4πc × 1E-6 and comes out by ×1E+6 then ÷4πc.
    // It is 4π times the flux table's esu, although both quantities are in Wb. The emu is 4π ×
    // 1E-8 ≈ 1.2566E-7 Wb.
    static const UnitTable table({
        Unit(" Wb （ウェーバー）(=V・s)", 1).Names({"Wb", "weber", "ウェーバ"}),
        Unit(" esu",
             mul(kFourPi * LightSpeed * 1E-6L),
             steps(mul(1000000), div(kFourPi * LightSpeed)),
             note("1 esu=4πc*1E-6 WbでSI単位にしています"),
             note("1Wb=1E+6/(4πc) esuで計算しています"))
            .Names(Esu()),
        ScaledUnit(" emu", kFourPi * 1E-8L, 1E+8L / kFourPi,
                   note("1 emu=4π*1E-8 WbでSI単位にしています"),
                   note("1Wb=1E+8/(4π) emuで計算しています"))
            .Names(Emu()),
    });
    return table;
}

// Magnetization, in A/m.
const UnitTable& Magnetization() {
    // The emu is 1000 A/m with no 4π, against the field strength's 1000/(4π) ≈ 79.58 A/m. The esu
    // goes in as ×10 then ÷c and comes out as ×0.1c.
    static const UnitTable table({
        Unit(" A/m", 1).Names({"A/m", "ampere per metre", "ampere per meter", "アンペア毎メートル"}),
        Unit(" esu", steps(mul(10), div(LightSpeed)), mul(LightSpeed * 0.1L),
             note("1 esu = 10/c A/mでSI単位にしています"),
             note("1A/m = c*E-1 esuで計算しています"))
            .Names(Esu()),
        ScaledUnit(" emu", 1000, 0.001L,
                   note("1 emu = 1E+3 A/mでSI単位にしています"),
                   note("1A/m = 1E-3 emuで計算しています"))
            .Names(Emu()),
    });
    // The table is static, so the reference stays valid after the call.
    return table;
}

}  // namespace tanikon::catalogue::electromagnetism
