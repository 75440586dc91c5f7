#pragma once
// The vocabulary the unit tables are written in. A quantity is a list of
// rows, one per unit, read top to bottom like a printed table:
//
//   Unit(" in （インチ）", Feet / 12,
//        note("1in=", Feet / 12, "mでSI単位にしています"),
//        note("1m=1/", Feet / 12, "inで計算しています"))
//       .Names({"in", "inch", "inches"}),
//
// Unit() multiplies by the factor on the way in and divides by it on the
// way out. Where a table fixes another order of operations the row spells
// its steps out: steps(mul(5.5L), mul(3), mul(Feet)). Factors are long
// double literals (a plain double literal does not compile) or named
// constants, read at each conversion.
//
// Each row is also plain data: its factor into the base unit (the steps'
// product, as declared), an offset where it reads a scale that starts
// elsewhere (℃, kPa(G)), or no factor where it follows a formula. Measures,
// unit expressions and comparisons read the data; conversions follow the
// ways, whose order of operations gives the digits.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/converter/converter.hpp"
#include "engine/render/render.hpp"

namespace tanikon::catalogue {

// A named adjustable constant, read at the moment of conversion.
struct ConstRef {
    Extended PhysicalConstants::*member;
};

inline constexpr ConstRef LightSpeed{&PhysicalConstants::LightSpeed};
inline constexpr ConstRef Pound{&PhysicalConstants::Pound};
inline constexpr ConstRef Calorie{&PhysicalConstants::Calorie};
inline constexpr ConstRef Gravity{&PhysicalConstants::Gravity};
inline constexpr ConstRef Feet{&PhysicalConstants::Feet};
inline constexpr ConstRef Atm{&PhysicalConstants::Atm};
inline constexpr ConstRef MmHg{&PhysicalConstants::MmHg};
inline constexpr ConstRef Syaku{&PhysicalConstants::Syaku};
inline constexpr ConstRef Roentgen{&PhysicalConstants::Roentgen};
inline constexpr ConstRef RoentgenToGray{&PhysicalConstants::RoentgenToGray};
inline constexpr ConstRef RemOfYear{&PhysicalConstants::RemOfYear};

// Fixed values that rows on more than one tab are built from: the
// International Table Btu in J (fixed, unlike the calorie) and the
// elementary charge in C, exact since 2019, which is also the electronvolt
// in J. Notes quote them as they are rendered here, digit for digit.
inline constexpr long double kBtu = 1055.05585262L;
inline constexpr long double kElementaryCharge = 1.602176634E-19L;
// The fluid ounces are exact by definition (the US one is 1/128 of the
// 231 in3 gallon, the imperial one 1/160 of the 4.54609 l gallon), and so
// is every measure counted in them.
inline constexpr long double kUsFluidOunce = 2.95735295625E-5L;
inline constexpr long double kUkFluidOunce = 2.84130625E-5L;
inline constexpr long double kUsGallon = 128 * kUsFluidOunce;
inline constexpr long double kUkGallon = 160 * kUkFluidOunce;

// An expression in literals and constants, evaluated left to right as
// written, each operation a checked extended one. A literal, a constant and
// an operation on literals alone (folded when the row is built, by the same
// operations in the same order) are read without a call.
class Expr {
public:
    Expr(long double v) : literal_(v) {}
    Expr(int v) : Expr(static_cast<long double>(v)) {}
    Expr(double) = delete;  // write 0.3048L: a double loses the extended digits
    Expr(ConstRef c) : member_(c.member) {}
    explicit Expr(std::function<Extended(const PhysicalConstants&)> f) : f_(std::move(f)) {}

    Extended operator()(const PhysicalConstants& c) const {
        if (member_) return c.*member_;
        if (f_) return f_(c);
        return Extended(literal_);
    }
    // Whether it reads no constant: the same value at every conversion.
    bool fixed() const { return !member_ && !f_; }

private:
    long double literal_ = 0;
    Extended PhysicalConstants::*member_ = nullptr;
    std::function<Extended(const PhysicalConstants&)> f_;
};

// Namespace-level so that they also apply to a bare constant: Feet / 12.
Expr operator*(Expr a, Expr b);
Expr operator/(Expr a, Expr b);
Expr operator+(Expr a, Expr b);
Expr operator-(Expr a, Expr b);

// A value carried straight into a unit's base: value * factor + offset.
// No offset is the common case and is kept apart, so that a plain factor
// stays the expression it was declared as.
struct Line {
    Expr factor = 1;
    std::optional<Expr> offset;
};

// One way through a unit: from the unit into the base unit, or back. Any
// function of the value and the constants; the four operations by a factor,
// and steps of them, are applied without a call through a function and are
// known as a straight line.
class Way {
public:
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Way> &&
                 std::is_invocable_r_v<Extended, const F&, Extended, const PhysicalConstants&>)
    Way(F f) : f_(std::move(f)) {}  // NOLINT: implicit, so a lambda is a way

    Extended operator()(Extended v, const PhysicalConstants& c) const {
        switch (op_) {
            case Op::Mul: return v * factor_(c);
            case Op::Div: return v / factor_(c);
            case Op::Add: return v + factor_(c);
            case Op::Sub: return v - factor_(c);
            case Op::Steps:
                for (const Way& w : *steps_) v = w(v, c);
                return v;
            case Op::Call: break;
        }
        return f_(v, c);
    }

    // The way as a straight line, built from its steps in their order;
    // nothing for a function of its own.
    std::optional<Line> AsLine() const;

    friend Way mul(Expr e);  // value * e
    friend Way div(Expr e);  // value / e
    friend Way add(Expr e);  // value + e
    friend Way sub(Expr e);  // value - e
    friend Way steps(std::initializer_list<Way> ways);

private:
    enum class Op : char { Mul, Div, Add, Sub, Steps, Call };
    Way(Op op, Expr factor) : op_(op), factor_(std::move(factor)) {}

    Op op_ = Op::Call;
    Expr factor_ = 0;
    std::shared_ptr<const std::vector<Way>> steps_;
    std::function<Extended(Extended, const PhysicalConstants&)> f_;
};

Way mul(Expr e);
Way div(Expr e);
Way add(Expr e);
Way sub(Expr e);
Way steps(std::initializer_list<Way> ways);  // each in turn
Way identity();

template <typename... W>
Way steps(W... ways) {
    return steps({Way(std::move(ways))...});
}

// One note line: literal pieces and numbers rendered as notes render them.
class NoteLine {
public:
    using Piece = std::variant<std::string_view, Expr>;
    explicit NoteLine(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}
    std::string Render(const PhysicalConstants& c) const;

private:
    std::vector<Piece> pieces_;
};

// The note of a unit on one way: no line, one line, or several in order.
struct Note {
    std::vector<NoteLine> lines;
    bool empty() const { return lines.empty(); }
    // "+" between two notes: both lines, in that order.
    friend Note operator+(Note a, Note b);
};

template <typename... P>
Note note(P... pieces) {
    return Note{{NoteLine({NoteLine::Piece(std::move(pieces))...})}};
}

inline Note none() { return {}; }

// The least value a unit's rows reach in the base unit (0 K for a
// temperature): a source below it is refused with the message.
struct RowFloor {
    long double base;
    std::string_view message;
};

enum class RowKind {
    Linear,     // a multiple of the base unit: its factor
    Offset,     // a reading on a scale that starts elsewhere (℃, kPa(G)): its factor and offset
    Formula,    // a law of its own (a size number, a reciprocal): no factor
    Separator,  // a heading in the list that names no unit
};

struct UnitRow {
    std::string_view label;
    Way in;
    Way out;
    Note noteIn;
    Note noteOut;
    RowKind kind = RowKind::Linear;
    // Said once in any conversion the unit takes part in: before the note
    // on the way in, and before the note on the way out unless the unit
    // was the source as well.
    Note remark = {};
    // What people type for the unit besides its label: symbols (ft, kgf/cm2),
    // the Japanese name and its kana reading, English names. Search also
    // reads the label's bracketed readings, so those need not be repeated.
    std::vector<std::string_view> names = {};
    std::optional<RowFloor> floor = {};
    // The unit's key where the one derived from its names will not do
    // (unit_keys.hpp).
    std::string_view key = {};
    // The unit in the base unit, value * factor + offset, for a linear or
    // offset row: what measures, unit expressions and comparisons read.
    // The ways convert, in the order of operations the digits come from.
    Line line = {};

    // The row with its names, written at the end of its declaration.
    UnitRow Names(std::vector<std::string_view> typed) && {
        names = std::move(typed);
        return std::move(*this);
    }
    UnitRow Key(std::string_view own) && {
        key = own;
        return std::move(*this);
    }
};

// A unit with one factor: multiplied in, divided out.
UnitRow Unit(std::string_view label, Expr factor, Note noteIn = {}, Note noteOut = {});
// A unit whose ways are spelled out in steps; its factor is what the steps
// of the way in multiply by, in their order.
UnitRow Unit(std::string_view label, Way in, Way out, Note noteIn = {}, Note noteOut = {});
// A unit that goes out by multiplying with its own written reciprocal
// (0.001 for kilo) rather than dividing by the factor; the two differ in
// the last bits.
UnitRow ScaledUnit(std::string_view label, Expr factor, Expr reciprocal, Note noteIn = {},
                   Note noteOut = {});
// An SI prefix: as a label writes it and as people type it (μ, u), its
// names, its factor and the written reciprocal its rows go out by.
struct Prefix {
    std::string_view label;
    std::string_view typed;
    std::string_view english;
    std::string_view kana;
    long double factor;
    long double reciprocal;
    std::string_view alsoTyped = {};  // the micro sign µ, which some keyboards give for μ

    // Every way it is written, the label first.
    std::array<std::string_view, 3> written() const { return {label, typed == label ? "" : typed, alsoTyped}; }
};

// Every SI prefix, largest first ("da" before "d", so a reader that takes
// the first match takes the longer one). The ladders, the names and the
// unit expressions all read this one table.
inline constexpr std::array<Prefix, 21> kSiPrefixes{{
    {"Y", "Y", "yotta", "ヨタ", 1E24L, 1E-24L},
    {"Z", "Z", "zetta", "ゼタ", 1E21L, 1E-21L},
    {"E", "E", "exa", "エクサ", 1E18L, 1E-18L},
    {"P", "P", "peta", "ペタ", 1E15L, 1E-15L},
    {"T", "T", "tera", "テラ", 1E12L, 1E-12L},
    {"G", "G", "giga", "ギガ", 1E9L, 1E-9L},
    {"M", "M", "mega", "メガ", 1E6L, 1E-6L},
    {"k", "k", "kilo", "キロ", 1000, 0.001L},
    {"h", "h", "hecto", "ヘクト", 100, 0.01L},
    {"da", "da", "deca", "デカ", 10, 0.1L},
    {"d", "d", "deci", "デシ", 0.1L, 10},
    {"c", "c", "centi", "センチ", 0.01L, 100},
    {"m", "m", "milli", "ミリ", 0.001L, 1000},
    {"μ", "u", "micro", "マイクロ", 1E-6L, 1E6L, "µ"},
    {"n", "n", "nano", "ナノ", 1E-9L, 1E9L},
    {"p", "p", "pico", "ピコ", 1E-12L, 1E12L},
    {"f", "f", "femto", "フェムト", 1E-15L, 1E15L},
    {"a", "a", "atto", "アト", 1E-18L, 1E18L},
    {"z", "z", "zepto", "ゼプト", 1E-21L, 1E21L},
    {"y", "y", "yocto", "ヨクト", 1E-24L, 1E24L},
    {"r", "r", "ronto", "ロント", 1E-27L, 1E27L},
}};
consteval const Prefix& SiPrefix(std::string_view label) {
    for (const Prefix& p : kSiPrefixes)
        if (p.label == label) return p;
    throw "no such prefix";
}

inline constexpr const Prefix& Pico = SiPrefix("p");
inline constexpr const Prefix& Nano = SiPrefix("n");
inline constexpr const Prefix& Micro = SiPrefix("μ");
inline constexpr const Prefix& Milli = SiPrefix("m");
inline constexpr const Prefix& Kilo = SiPrefix("k");
inline constexpr const Prefix& Mega = SiPrefix("M");
inline constexpr const Prefix& Giga = SiPrefix("G");
inline constexpr const Prefix& Tera = SiPrefix("T");

// The unit a prefix ladder is built on: "V", "volt", "ボルト".
struct PrefixedUnit {
    std::string_view symbol;
    std::string_view english;
    std::string_view kana;
};

// One ScaledUnit row per prefix, in the order given: " kV" in by 1000 and out
// by 0.001, answering to "kV", "kilovolt" and "キロボルト".
std::vector<UnitRow> Ladder(PrefixedUnit unit, std::initializer_list<Prefix> prefixes);

// Powers, as repeated multiplication.
Expr Squared(Expr e);
Expr Cubed(Expr e);
// A heading row; choosing it refuses the conversion with this message.
UnitRow Separator(std::string_view label);
// A unit that follows a law of its own both ways: no factor.
UnitRow FormulaUnit(std::string_view label, Way in, Way out, Note noteIn = {}, Note noteOut = {});
// A reading on a scale that meets the base unit at an offset, in by
// value * factor + offset: ways that spell the order out, and the line
// they follow.
UnitRow OffsetUnit(std::string_view label, Line line, Way in, Way out, Note noteIn = {}, Note noteOut = {});
// The row with a remark added.
UnitRow WithRemark(Note remark, UnitRow row);

inline constexpr std::string_view kChooseUnitMessage = "単位を選択してください";

// One row of a table, or a run of rows a helper builds (a prefix ladder).
struct Rows {
    Rows(UnitRow row) { rows.push_back(std::move(row)); }
    Rows(std::vector<UnitRow> run) : rows(std::move(run)) {}
    std::vector<UnitRow> rows;
};

// A quantity declared as its table of rows.
class UnitTable final : public UnitConverter {
public:
    explicit UnitTable(std::vector<Rows> rows);
    // A label of a relabelled list and the names people type for it.
    struct Relabel {
        std::string_view label;
        std::vector<std::string_view> names;
    };
    // Another table's rows, one for one, under labels and names of their
    // own: one conversion that two quantities show.
    UnitTable(const UnitTable& rowsOf, std::vector<Relabel> labels);
    const std::vector<std::string_view>& labels() const override { return labels_; }
    bool isHeading(int unit) const override;
    const std::vector<std::string_view>& names(int unit) const override;
    std::string_view unitKey(int unit) const override;
    Extended Convert(Extended value, ConversionContext& ctx) const override;
    const std::vector<UnitRow>& rows() const { return rows_; }
    // The row of a unit; nullptr outside the list.
    const UnitRow* row(int unit) const;

private:
    void Index();

    std::vector<UnitRow> rows_;
    std::vector<std::string_view> labels_;
    std::vector<std::string> keys_;
};

// The labels and names a prefix ladder gives, for another quantity's
// ladder shown under them (candelas over lumens).
std::vector<UnitTable::Relabel> LadderLabels(PrefixedUnit unit, std::initializer_list<Prefix> prefixes);

}  // namespace tanikon::catalogue
