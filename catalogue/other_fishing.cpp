// その他: fishing sinker sizes by their weight in grams, and the line's
// size number by its diameter in millimetres.
#include <utility>

#include "catalogue/other_parts.hpp"

namespace tanikon::catalogue::other {

namespace {

// A 号 sinker weighs its number in 匁 of 3.75 g: in by the 匁 and then by
// the number, out by the weight written as one constant.
UnitRow Gou(std::string_view label, long double number, long double grams, Note noteIn,
            Note noteOut = {}) {
    // Converts n sinkers to grams by multiplying by 3.75 and then by the number, and converts back
    // by dividing by grams. The caller must give grams as 3.75*number, since nothing checks it;
    // each row below does. For 0.3号, two sinkers are 2*3.75*0.3 = 2.25 g, and 2.25/1.125 gives 2
    // again. The notes are moved into the row, and an omitted out-note stays empty.
    return Unit(label, steps(mul(3.75L), mul(number)), div(grams), std::move(noteIn),
                std::move(noteOut));
}

// base^exponent as exp(exponent * ln base); a zero base gives 0 and a
// negative one has no real power (EInvalidOp).
Extended RealPower(Extended base, Extended exponent) {
    // Tested first because ln has no finite value at 0. The comparison is exact, so a tiny nonzero
    // base still goes through Ln.
    if (base == Extended(0)) return Extended(0);
    // For example, base 4 with exponent 0.5 gives exp(0.5*ln 4) = exp(ln 2) = 2.
    return Exp(exponent * Ln(base));
}

// The power law size = coefficient * number^exponent, and its inverse with
// the reciprocal exponent held as its own constant so that a size goes
// there and back to itself.
Way PowerLaw(long double coefficient, long double exponent) {
    // The lambda captures both constants by value and ignores the physical constants it is handed.
    // Number 1 gives the coefficient itself, about 0.1656 mm, and number 2 gives 0.1656 times
    // 2^0.4998, about 0.234 mm.
    return [=](Extended v, const PhysicalConstants&) {
        return Extended(coefficient) * RealPower(v, exponent);
    };
}
Way InversePowerLaw(long double coefficient, long double reciprocalExponent) {
    return [=](Extended v, const PhysicalConstants&) {
        return RealPower(v / coefficient, reciprocalExponent);
    };
}

}  // namespace

// Fishing sinker, in g. A count of one size converts by its weight.
const UnitTable& FishingSinker() {
    // Each row's number is the grams in one sinker of that size, so a count converts linearly: 3
    // of 2B is 3*0.75 = 2.25 g, and 2.25 g converts back to 3 of 2B. The G sizes run from the
    // heaviest, G1, down to G8. The 1号 row is written as a plain Unit of 3.75 rather than through
    // Gou. OtherTab pairs this gram table with a scale of 0.001 against kilograms.
    static const UnitTable table({
        Unit(" g", 1).Names({"g", "gram", "グラム"}),
        Unit(" B", 0.55L, note("1B=0.55gでSI単位にしています"), note("1g=1/0.55 BでSI単位にしています"))
            .Names({"B", "ガン玉B", "がんだまB"}),
        Unit(" 2B", 0.75L, note("2B=0.75gでSI単位にしています"), note("1g=1/0.75 2BでSI単位にしています"))
            .Names({"2B", "ガン玉2B", "がんだま2B"}),
        Unit(" 3B", 0.95L, note("3B=0.95gでSI単位にしています"), note("1g=1/0.95 3BでSI単位にしています"))
            .Names({"3B", "ガン玉3B", "がんだま3B"}),
        Unit(" 4B", 1.2L, note("4B=1.20gでSI単位にしています"), note("1g=1/1.20 4BでSI単位にしています"))
            .Names({"4B", "ガン玉4B", "がんだま4B"}),
        Unit(" 5B", 1.85L, note("5B=1.85gでSI単位にしています"), note("1g=1/1.85 5BでSI単位にしています"))
            .Names({"5B", "ガン玉5B", "がんだま5B"}),
        Unit(" 6B", 2.65L, note("6B=2.65gでSI単位にしています"), note("1g=1/2.65 6BでSI単位にしています"))
            .Names({"6B", "ガン玉6B", "がんだま6B"}),
        Unit(" G1", 0.4L, note("G1=0.4gでSI単位にしています"), note("1g=1/0.4 G1でSI単位にしています"))
            .Names({"G1", "ガン玉G1", "がんだまG1"}),
        Unit(" G2", 0.31L, note("G2=0.31gでSI単位にしています"), note("1g=1/0.31 G2でSI単位にしています"))
            .Names({"G2", "ガン玉G2", "がんだまG2"}),
        Unit(" G3", 0.25L, note("G3=0.25gでSI単位にしています"), note("1g=1/0.25 G3でSI単位にしています"))
            .Names({"G3", "ガン玉G3", "がんだまG3"}),
        Unit(" G4", 0.2L, note("G4=0.20gでSI単位にしています"), note("1g=1/0.20 G4でSI単位にしています"))
            .Names({"G4", "ガン玉G4", "がんだまG4"}),
        Unit(" G5", 0.16L, note("G5=0.16gでSI単位にしています"), note("1g=1/0.16 G5でSI単位にしています"))
            .Names({"G5", "ガン玉G5", "がんだまG5"}),
        Unit(" G6", 0.12L, note("G6=0.12gでSI単位にしています"), note("1g=1/0.12 G6でSI単位にしています"))
            .Names({"G6", "ガン玉G6", "がんだまG6"}),
        Unit(" G7", 0.09L, note("G7=0.09gでSI単位にしています"), note("1g=1/0.09 G7でSI単位にしています"))
            .Names({"G7", "ガン玉G7", "がんだまG7"}),
        Unit(" G8", 0.07L, note("G8=0.07gでSI単位にしています"), note("1g=1/0.07 G8でSI単位にしています"))
            .Names({"G8", "ガン玉G8", "がんだまG8"}),
        Unit(" 特大", 2.35L, note("特大=2.35gでSI単位にしています"), note("1g=1/2.35 特大でSI単位にしています"))
            .Names({"特大", "とくだい", "割ビシ特大", "わりびしとくだい"}),
        Unit(" 大々", 1.35L, note("大々=1.35gでSI単位にしています"), note("1g=1/1.35 大々でSI単位にしています"))
            .Names({"大々", "大大", "だいだい", "割ビシ大々", "わりびしだいだい"}),
        Unit(" 大", 1, note("大=1.00gでSI単位にしています"), note("1g=1 大でSI単位にしています"))
            .Names({"大", "だい", "割ビシ大", "わりびしだい"}),
        Unit(" 中", 0.8L, note("中=0.8gでSI単位にしています"),
             note("1g=1/0.8 中でSI単位にしています"))
            .Names({"中", "ちゅう", "割ビシ中", "わりびしちゅう"}),
        Unit(" 小", 0.35L, note("小=0.35gでSI単位にしています"),
             note("1g=1/0.35 小でSI単位にしています"))
            .Names({"小", "しょう", "割ビシ小", "わりびししょう"}),
        Unit(" 小々", 0.25L, note("小々=0.25gでSI単位にしています"), note("1g=1/0.25 小々でSI単位にしています"))
            .Names({"小々", "小小", "しょうしょう", "割ビシ小々", "わりびししょうしょう"}),
        Unit(" 極小", 0.2L, note("極小=0.20gでSI単位にしています"),
             note("1g=1/0.2 極小でSI単位にしています"))
            .Names({"極小", "ごくしょう", "割ビシ極小", "わりびしごくしょう"}),
        Gou(" 0.3号", 0.3L, 1.125L,
            note("0.3号=3.75*0.3gでSI単位にしています"),
            note("1g=1/(3.75*0.3) 0.3号でSI単位にしています"))
            .Names({"0.3号", "れいてんさんごう"}),
        Gou(" 0.5号", 0.5L, 1.875L,
            note("0.5号=3.75*0.5gでSI単位にしています"),
            note("1g=1/(3.75*0.5) 0.5号でSI単位にしています"))
            .Names({"0.5号", "れいてんごごう"}),
        Gou(" 0.8号", 0.8L, 3,
            note("0.8号=3.75*0.8gでSI単位にしています"),
            note("1g=1/(3.75*0.8) 0.8号でSI単位にしています"))
            .Names({"0.8号", "れいてんはちごう"}),
        Unit(" 1号 (=1匁)", 3.75L,
             note("1号=3.75gでSI単位にしています"),
             note("1g=1/3.75 1号でSI単位にしています"))
            .Names({"1号", "いちごう"}),
        Gou(" 1.5号", 1.5L, 5.625L,
            note("1.5号=3.75*1,5gでSI単位にしています"),
            note("1g=1/(3.75*1.5) 1.5号でSI単位にしています"))
            .Names({"1.5号", "いってんごごう"}),
        Gou(" 2号", 2, 7.5L,
            note("2号=3.75*2gでSI単位にしています"),
            note("1g=1/(3.75*2) 2号でSI単位にしています"))
            .Names({"2号", "にごう"}),
        Gou(" 2.5号", 2.5L, 9.375L,
            note("2.5号=3.75*2,5gでSI単位にしています"),
            note("1g=1/(3.75*2.5) 2.5号でSI単位にしています"))
            .Names({"2.5号", "にてんごごう"}),
        Gou(" 3号", 3, 11.25L,
            note("3号=3.75*3gでSI単位にしています"),
            note("1g=1/(3.75*3) 3号でSI単位にしています"))
            .Names({"3号", "さんごう"}),
        Gou(" 4号", 4, 15,
            note("4号=3.75*4gでSI単位にしています"),
            note("1g=1/(3.75*4) 4号でSI単位にしています"))
            .Names({"4号", "よんごう"}),
        Gou(" 5号", 5, 18.75L,
            note("5号=3.75*5gでSI単位にしています"),
            note("1g=1/(3.75*5) 5号でSI単位にしています"))
            .Names({"5号", "ごごう"}),
        Gou(" 6号", 6, 22.5L,
            note("6号=3.75*6gでSI単位にしています"),
            note("1g=1/(3.75*6) 6号でSI単位にしています"))
            .Names({"6号", "ろくごう"}),
        Gou(" 7号", 7, 26.25L,
            note("7号=3.75*7gでSI単位にしています"),
            note("1g=1/(3.75*7) 7号でSI単位にしています"))
            .Names({"7号", "ななごう"}),
        Gou(" 8号", 8, 30,
            note("8号=3.75*8gでSI単位にしています"),
            note("1g=1/(3.75*8) 8号でSI単位にしています"))
            .Names({"8号", "はちごう"}),
        Gou(" 10号", 10, 37.5L,
            note("10号=3.75*10gでSI単位にしています"),
            note("1g=1/(3.75*10) 10号でSI単位にしています"))
            .Names({"10号", "じゅうごう"}),
    });
    // Built once and returned by reference.
    return table;
}

// Fishing line, in mm; the 号 number follows a power law of the diameter.
const UnitTable& FishingLine() {
    // The 号 row uses the two power-law ways instead of a factor, so the number is not proportional
    // to the diameter. Going from 1号 to 2号 multiplies the diameter by about 1.414, not 2, and zero
    // converts to zero in both directions.
    static const UnitTable table({
        Unit(" mm", 1).Names({"mm", "millimetre", "millimeter", "ミリメートル", "ミリ"}),
        FormulaUnit(" 号", PowerLaw(0.165586045159531L, 0.499767856141735L),
                    InversePowerLaw(0.165586045159531L, 2.00092900675948700325L))
            .Names({"号", "ごう", "号数", "ごうすう"}),
    });
    // The same static table is returned on every call.
    return table;
}

}  // namespace tanikon::catalogue::other
