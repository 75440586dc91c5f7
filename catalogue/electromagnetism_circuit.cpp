// 電磁気, the circuit quantities: resistance, capacitance, inductance,
// conductance and permittivity. A quotient factor goes in as a
// multiplication by its numerator and a division by its denominator.
#include "catalogue/electromagnetism_parts.hpp"

namespace tanikon::catalogue::electromagnetism {

// Resistance, in Ω.
const UnitTable& Resistance() {
    // The prefixed ohms are written out instead of using a Ladder. The esu is the potential's esu
    // over the current's: c × 1E-6 / (0.1/c) = c² × 1E-5 Ω. The emu is 1E-8 / 10 = 1E-9 Ω.
    static const UnitTable table({
        Unit(" Ω （オーム）(=V/A)", 1).Names({"ohm"}),
        ScaledUnit(" μΩ", 1E-6L, 1000000).Names({"uohm", "microohm", "マイクロオーム"}),
        ScaledUnit(" mΩ", 0.001L, 1000).Names({"mohm", "milliohm", "ミリオーム"}),
        ScaledUnit(" kΩ", 1000, 0.001L).Names({"kohm", "kiloohm", "kilohm", "キロオーム"}),
        ScaledUnit(" MΩ", 1000000, 1E-6L).Names({"Mohm", "megaohm", "megohm", "メガオーム"}),
        ScaledUnit(" GΩ", 1000000000, 1E-9L).Names({"Gohm", "gigaohm", "ギガオーム"}),
        ScaledUnit(" esu", LightSpeedSquared() * 1E-5L, 100000 / LightSpeedSquared(),
                   note("1 esu=c*1E-6(V)/(0.1/c(A))=c2*E-5 ΩでSI単位にしています"),
                   note("1Ω=1E+5/c2 esuで計算しています"))
            .Names(Esu({"statohm"})),
        ScaledUnit(" emu", 1E-9L, 1000000000,
                   note("1 emu=1E-8(V)/10(A)=1E-9 ΩでSI単位にしています"),
                   note("1Ω=10/1E-8=1E+9 emuで計算しています"))
            .Names(Emu({"abohm"})),
    });
    return table;
}

// Capacitance, in F.
const UnitTable& Capacitance() {
    // The esu is the charge's esu over the potential's: (1/(10c)) / (c × 1E-6) = 1E+5/c² F. It
    // goes in by ×1E+5 then ÷c², and comes out by one multiplication by 1E-5 × c². The product of
    // the two directions is 1.
    static const UnitTable table({
        Unit(" F （ファラド）(=C/V)", 1).Names({"F", "farad"}),
        Ladder({"F", "farad", "ファラド"}, {Pico, Nano, Micro, Milli, Kilo}),
        Unit(" esu",
             steps(mul(100000), div(LightSpeedSquared())),
             mul(1E-5L * LightSpeedSquared()),
             note("1 esu=(1/(10*Self.LightSpeed))(C)/(c/1E+6(V))=1E+5/c2 FでSI単位にしています"),
             note("1F=10*c/(1E+6/c)=c2*1E-5 esuで計算しています"))
            .Names(Esu({"statfarad", "statF"})),
        ScaledUnit(" emu", 1000000000, 1E-9L,
                   note("1 emu=10(C)/1E-8(A)=1E+9 FでSI単位にしています"),
                   note("1F=0.1/1E+8=1E-9 emuで計算しています"))
            .Names(Emu({"abfarad", "abF"})),
    });
    // Built once, on the first call, like every table here.
    return table;
}

// Inductance, in H.
const UnitTable& Inductance() {
    // The factors match the resistance's, c² × 1E-5 and 1E-9, because the notes derive them as
    // flux over current from the same CGS potentials.
    static const UnitTable table({
        Unit(" H （ヘンリー）(=Wb/A)", 1).Names({"H", "henry"}),
        Ladder({"H", "henry", "ヘンリー"}, {Pico, Nano, Micro, Milli, Kilo}),
        ScaledUnit(" esu", LightSpeedSquared() * 1E-5L, 100000 / LightSpeedSquared(),
                   note("1 esu=磁束/電流=c*1E-6(Wb)/(1/(10*c)(A))=c2*1E-5 HでSI単位にしています"),
                   note("1H=1E+5/c2 esuで計算しています"))
            .Names(Esu({"stathenry", "statH"})),
        ScaledUnit(" emu", 1E-9L, 1000000000,
                   note("1 emu=磁束/電流=1E-8(Wb)/10(A)=1E-9 HでSI単位にしています"),
                   note("1H=10/1E-8=1E+9 emuで計算しています"))
            .Names(Emu({"abhenry", "abH"})),
    });
    return table;
}

// Conductance, in S; the prefixes run from nano to mega.
const UnitTable& Conductance() {
    // Both CGS factors are the reciprocals of the resistance's: (1E+5/c²) × (c² × 1E-5) = 1 and
    // 1E+9 × 1E-9 = 1. They are the same pairs as the capacitance's.
    static const UnitTable table({
        Unit(" S （ジーメンス）(=A/V)", 1).Names({"S", "siemens", "mho", "シーメンス"}),
        Ladder({"S", "siemens", "ジーメンス"}, {Nano, Micro, Milli, Kilo, Mega}),
        Unit(" esu",
             steps(mul(100000), div(LightSpeedSquared())),
             mul(1E-5L * LightSpeedSquared()),
             note("1 esu=(0.1/c)(A)/(c*1E-6)(V)=1E+5/c2 SでSI単位にしています"),
             note("1S=c2*1E-5 esuで計算しています"))
            .Names(Esu({"statsiemens", "statmho"})),
        ScaledUnit(" emu", 1000000000, 1E-9L,
                   note("1 emu=10(A)/1E-8(V)=1E+9 SでSI単位にしています"),
                   note("1S=1E-8/10=1E-9 emuで計算しています"))
            .Names(Emu({"absiemens", "abmho"})),
    });
    // The reference stays valid because the table is a function static.
    return table;
}

// Permittivity, in F/m.
const UnitTable& Permittivity() {
    // The esu is 1E+7/(4πc²) F/m and the emu is 1E+11/(4π) ≈ 7.96E+9 F/m. Each goes in as a
    // multiplication and then a division. Esu() and Emu() are given no extra names.
    static const UnitTable table({
        Unit(" F/m", 1).Names({"F/m", "farad per metre", "farad per meter", "ファラド毎メートル"}),
        Ladder({"F/m", "farad per metre", "ファラド毎メートル"}, {Pico, Nano, Micro, Milli, Kilo}),
        Unit(" esu",
             steps(mul(10000000), div(kFourPi * LightSpeedSquared())),
             mul(kFourPi * LightSpeedSquared() * 1E-7L),
             note("1 esu=1E+7/(4πc2) FでSI単位にしています"),
             note("1F=4πc2E-7 esuで計算しています"))
            .Names(Esu()),
        Unit(" emu", steps(mul(1E+11L), div(kFourPi)), mul(kFourPi * 1E-11L),
             note("1 emu=1E+11/(4*π) FでSI単位にしています"),
             note("1F=4πE-11 emuで計算しています"))
            .Names(Emu()),
    });
    // The table is built once and then shared by every lookup.
    return table;
}

}  // namespace tanikon::catalogue::electromagnetism
