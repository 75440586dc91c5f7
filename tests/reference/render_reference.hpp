#pragma once
// A second, independent statement of the number-to-text rule, for checking
// RenderNumber against it: the 18-digit decimal comes from MPFR, and the
// rounding and writing follow the rule step by step on plain strings.
#include <cmath>
#include <string>

#include "engine/render/render.hpp"

namespace tanikon::reference {

// |x| = 0.d1d2...d18 * 10^exponent, the digits correctly rounded (ties to
// even); no digits for zero and the denormals.
struct DigitString {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};
DigitString EighteenDigits(long double x);

// The text of a finite value from its 18 digits.
std::string RenderDigits(DigitString d, NumberStyle style, int precision, int digits,
                         char separator = '.');

std::string RenderNumber(long double x, NumberStyle style, int precision, int digits,
                         char separator = '.');

}  // namespace tanikon::reference

namespace tanikon::reference {

struct RenderingDifference {
    long double value;
    NumberStyle style;
    int precision;
    int digits;
    std::string ours;
    std::string expected;
};

// Renders value in the four styles for each digits count 0 to 20, as the
// result box does (general, exponent and engineering take it as the
// precision, fixed as the decimals), with the other parameter drawn from random: exponent
// digits 0 to 6, and mostly 18 but sometimes 0 to 20 as the fixed style's
// precision. Returns how many renderings differ from the reference; each
// goes to onDifference when one is given.
template <class Random, class OnDifference>
int CompareRenderings(long double value, Random& random, OnDifference onDifference) {
    const int exponentDigits = static_cast<int>(random() % 7);
    const int fixedPrecision = random() % 4 == 0 ? static_cast<int>(random() % 21) : 18;
    const bool finite = std::isfinite(value);
    const DigitString exact = finite ? EighteenDigits(value) : DigitString{};
    int differences = 0;
    for (int digits = 0; digits <= 20; ++digits) {
        const RenderingDifference cases[] = {
            {value, NumberStyle::General, digits, exponentDigits, {}, {}},
            {value, NumberStyle::Exponent, digits, exponentDigits, {}, {}},
            {value, NumberStyle::Fixed, fixedPrecision, digits, {}, {}},
            {value, NumberStyle::Engineering, digits, exponentDigits, {}, {}},
        };
        for (RenderingDifference c : cases) {
            c.ours = tanikon::RenderNumber(Extended(value), c.style, c.precision, c.digits);
            c.expected = finite ? RenderDigits(exact, c.style, c.precision, c.digits)
                                : RenderNumber(value, c.style, c.precision, c.digits);
            if (c.ours != c.expected) {
                ++differences;
                onDifference(c);
            }
        }
    }
    return differences;
}

}  // namespace tanikon::reference
