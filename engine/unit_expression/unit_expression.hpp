#pragma once
// Units and values as engineers write them, combined: products ("N·m",
// "N*m", "N・m", "N m"), quotients ("kN/mm2"), powers ("m^3", "m³", "m3"),
// parentheses, and over numbers the four operations ("100 V * 15 A",
// "3/8 in"). Each name is resolved by the caller into a factor in base
// units and a dimension; only such linear units take part. A sum needs one
// dimension on both sides.
//
// Precedence, tightest first: a fraction of two numbers written without
// blanks ("3/8"); a power; a product by "·", "・", "×" or a blank (so
// "W/m·K" and "100 km / 2 h" divide by the whole product); "*" and "/";
// "+" and "-". Reading is linear in the text and nesting is bounded.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/number/extended.hpp"
#include "engine/unit_expression/dimension.hpp"

namespace tanikon {

// A value in base units and what kind of quantity it is.
struct Measure {
    Extended value;
    Dimension dimension;
};

// What a name resolves to: a measure, or nothing with the reason (empty
// when the name is simply unknown).
struct ResolvedName {
    std::optional<Measure> measure;
    std::string refusal;
    // A unit with an offset (℃): measure is the size of one degree, which
    // a compound unit takes as a difference (kcal/(kg·℃), 1/℃); a value of
    // its own kind is a reading, refused with refusal.
    bool difference = false;
};
using UnitNameResolver = std::function<ResolvedName(std::string_view name)>;

// The deepest nesting of parentheses and signs read.
inline constexpr int kMaxExpressionDepth = 200;
// The largest exponent of a base unit a result may have.
inline constexpr int kMaxDimensionExponent = 64;

// What kind of refusal, for callers that tell it in their own words.
enum class ExpressionFault { None, UnknownName, UnlikeSum, Other };

// A refusal's kind and parts.
struct ExpressionFaultParts {
    ExpressionFault kind = ExpressionFault::None;
    std::string name;  // UnknownName: the name
    // UnlikeSum: the two sides as written (a long one cut short) and their kinds.
    std::string left, right;
    Dimension leftKind, rightKind;
};

struct ExpressionValue {
    std::optional<Measure> measure;  // none: refused, error says why
    std::string error;
    bool namesUnits = false;  // some name was read, not only numbers
    std::vector<std::string> names;  // the names read as units, in order, each once
    ExpressionFaultParts fault;
};

// A piece of the text for a message: a long one is cut on a character
// boundary, so that a refusal of a megabyte stays one line.
std::string ExpressionExcerpt(std::string_view text);

// Whether the text writes an operator of arithmetic ("*", "/", "^", "×",
// parentheses), beyond the sums and blanks of a value with units.
bool WritesOperators(std::string_view text);

// The whole text as one expression. Arithmetic errors of the values
// (a division by zero, an overflow) are refusals too.
ExpressionValue EvaluateUnitExpression(std::string_view text, const UnitNameResolver& resolve);

}  // namespace tanikon
