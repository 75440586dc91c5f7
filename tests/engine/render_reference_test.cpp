// RenderNumber against an independent statement of its rule over MPFR
// (tests/reference). The full run over 10^7 values is bench/render_vs_mpfr.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <sstream>

#include "engine/render/decimal_digits.hpp"
#include "extended_values.hpp"
#include "render_reference.hpp"

namespace tanikon {
namespace {
namespace render_reference {  // built in one unit with its neighbours

std::string Describe(const reference::RenderingDifference& d) {
    std::ostringstream out;
    out.precision(21);
    out << std::hexfloat << d.value << std::defaultfloat << " (" << d.value << ") style "
        << static_cast<int>(d.style) << " precision " << d.precision << " digits " << d.digits
        << ": ours " << d.ours << ", reference " << d.expected;
    return out.str();
}

// The reference must itself say what the rule's own examples say, ties to
// even in the 18-digit string included, before it can judge anything.
TEST(RenderReference, AgreesWithTheRulesExamples) {
    struct Case {
        long double value;
        NumberStyle style;
        int precision, digits;
        const char* text;
    };
    const Case cases[] = {
        {1234.5L, NumberStyle::General, 3, 3, "1.23E003"},
        {999.5L, NumberStyle::General, 3, 3, "1E003"},
        {0.00001234L, NumberStyle::General, 3, 3, "1.23E-005"},
        {12.5L, NumberStyle::General, 0, 3, "13"},
        {0.5L, NumberStyle::Fixed, 18, 0, "1"},
        {2.5L, NumberStyle::Fixed, 18, 0, "3"},
        {-0.0004L, NumberStyle::Fixed, 18, 3, "0.000"},
        {-0.0006L, NumberStyle::Fixed, 18, 3, "-0.001"},
        {1E20L, NumberStyle::Fixed, 18, 3, "1E020"},
        {1E20L, NumberStyle::Fixed, 18, 10, "1E20"},
        {0.0L, NumberStyle::Exponent, 3, 3, "0.00E+000"},
        {123456.0L, NumberStyle::Exponent, 2, 3, "1.2E+005"},
        {-0.5L, NumberStyle::Exponent, 4, 3, "-5.000E-001"},
        {0.00001L, NumberStyle::General, 15, 0, "1E-5"},
        {1E15L, NumberStyle::General, 15, 0, "1E15"},
        {-0.0L, NumberStyle::General, 15, 0, "0"},
        {LDBL_TRUE_MIN, NumberStyle::Exponent, 3, 3, "0.00E+000"},  // a denormal is zero
        {-INFINITY, NumberStyle::Fixed, 18, 2, "-INF"},
        // 19 digits ending in 5: the 18-digit string rounds to even.
        {1000000000000000005.0L, NumberStyle::Exponent, 18, 1, "1.00000000000000000E+18"},
        {1000000000000000015.0L, NumberStyle::Exponent, 18, 1, "1.00000000000000002E+18"},
        {1000000000000000025.0L, NumberStyle::Exponent, 18, 1, "1.00000000000000002E+18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(reference::RenderNumber(c.value, c.style, c.precision, c.digits), c.text);
    }
}

// A sample of the full comparison: 1,600 values, each in 84 renderings,
// about 10^5 in all, from a fixed seed so that a difference can be replayed.
TEST(RenderReference, RenderNumberMatchesItOverASampleOfValues) {
    constexpr int kValues = 1600;
    const std::uint64_t seed = 20240611;
    reference::ExtendedValues values(seed);
    std::mt19937_64 random(seed);
    int differences = 0;
    for (int i = 0; i < kValues; ++i) {
        differences += reference::CompareRenderings(values.Next(), random, [&](const auto& d) {
            if (differences < 20) ADD_FAILURE() << Describe(d);
        });
    }
    EXPECT_EQ(differences, 0) << "seed " << seed;
}

// The digits computed in integers against MPFR's, on many values of the
// magnitudes conversions give, their exact ties and their edges; and they
// must really be taken there, or the comparison proves nothing.
TEST(RenderReference, IntegerDigitsAreMPFRsOverTheEverydayRange) {
    const std::uint64_t seed = 20261217;
    reference::ExtendedValues values(seed);
    using Kind = reference::ExtendedValues::Kind;
    const Kind kinds[] = {Kind::EverydayBits, Kind::EverydayDecimal, Kind::DyadicTie, Kind::IntegerTie};
    int taken = 0, differences = 0;
    for (int i = 0; i < 200000; ++i) {
        const long double v = values.Next(kinds[i % std::size(kinds)]);
        char digits[18];
        int exponent = 0;
        const bool exact = ExactEighteenDigits(v, digits, exponent);
        const bool everyday = std::fabs(v) >= 1E-9L && std::fabs(v) < 1E44L;
        if (everyday && !exact) ADD_FAILURE() << std::hexfloat << v << " not taken";
        if (!exact) continue;
        ++taken;
        const reference::DigitString expected = reference::EighteenDigits(v);
        if (std::string(digits, 18) != expected.digits || exponent != expected.exponent) {
            if (++differences <= 20)
                ADD_FAILURE() << std::hexfloat << v << ": " << std::string(digits, 18) << " E" << exponent
                              << ", MPFR " << expected.digits << " E" << expected.exponent;
        }
    }
    EXPECT_EQ(differences, 0) << "seed " << seed;
    EXPECT_GT(taken, 150000);

    char digits[18];
    int exponent = 0;
    for (long double v : {0.0L, -0.0L, LDBL_TRUE_MIN, LDBL_MAX, 1E-4000L, 1E50L, HUGE_VALL, -HUGE_VALL})
        EXPECT_FALSE(ExactEighteenDigits(v, digits, exponent)) << v;
}

}  // namespace render_reference
}  // namespace
}  // namespace tanikon
