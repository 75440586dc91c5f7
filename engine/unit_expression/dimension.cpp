/*
 * Formats a Dimension's exponents as text. It walks the bases in kOrder, writes each nonzero
 * exponent's symbol, and adds a superscript for any exponent other than 1.
 */
#include "engine/unit_expression/dimension.hpp"

#include <string_view>

namespace tanikon {

namespace {

// Mass first, as engineers write kg·m²·s⁻².
constexpr std::array<Dimension::Base, Dimension::kBases> kOrder{
    Dimension::Kilogram, Dimension::Metre,   Dimension::Second, Dimension::Ampere, Dimension::Kelvin,
    Dimension::Mole,     Dimension::Candela, Dimension::Radian, Dimension::Ratio};
// This array is indexed by Base, in the enum's order, not by kOrder.
constexpr std::array<std::string_view, Dimension::kBases> kSymbols{"m", "kg", "s", "A", "K", "mol", "cd", "rad", "ratio"};
constexpr std::array<std::string_view, 10> kSuperscripts{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

std::string Superscript(int n) {
    // For example, -2 gives "⁻" followed by "²", and 12 gives "¹²".
    std::string out = n < 0 ? "⁻" : "";
    const std::string digits = std::to_string(n < 0 ? -n : n);
    for (char c : digits) out += kSuperscripts[c - '0'];
    return out;
}

}  // namespace

std::string Dimension::Text() const {
    std::string out;
    for (Base base : kOrder) {
        const int e = exponents_[base];
        if (e == 0) continue;
        if (!out.empty()) out += "·";
        out += kSymbols[base];
        if (e != 1) out += Superscript(e);
    }
    // With mass 1, length 1 and time -2, the result is "kg·m·s⁻²". When every exponent is zero,
    // the result is "1".
    return out.empty() ? "1" : out;
}

}  // namespace tanikon
