/*
 * Tests EvaluateUnitExpression against a fixed table of units that Resolve hands it. The cases
 * cover the value and dimension of products, quotients, powers, sums and mixed numbers, and the
 * message for each kind of refusal. They also check that very long or deeply nested inputs are
 * answered or refused without running away, and how dimensions are written in base units. Resolve
 * gives a Measure for a known name, a reason and no measure for ℃, and an empty result for
 * anything else.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/unit_expression/unit_expression.hpp"

namespace unit_expression {

using tanikon::Dimension;
using tanikon::EvaluateUnitExpression;
using tanikon::ExpressionValue;
using tanikon::Measure;
using tanikon::ResolvedName;
using namespace tanikon::dim;

// A handful of units, enough to show how the pieces bind.
ResolvedName Resolve(std::string_view name) {
    // std::less<> lets find take the string_view directly; names with a dash, an inner digit or a
    // bracket check that the reader takes each of them as one name.
    static const std::map<std::string, Measure, std::less<>> kUnits{
        {"m", {1.0L, M}},          {"km", {1000.0L, M}},          {"cm", {0.01L, M}},
        {"in", {0.0254L, M}},      {"s", {1.0L, S}},              {"h", {3600.0L, S}},
        {"kg", {1.0L, Kg}},        {"K", {1.0L, K}},              {"A", {1.0L, A}},
        {"W", {1.0L, Kg * M * M / (S * S * S)}}, {"V", {1.0L, Kg * M * M / (S * S * S * A)}},
        {"ft-lb", {1.3558179483314004L, Kg * M * M / (S * S)}},  // a name with a digit-free dash
        {"H2", {2.0L, One}},                                     // a name with an inner digit
        {"gal(US)", {0.003785411784L, M * M * M}},               // a qualifier written close
        {"US", {1.0L, A}},
    };
    // No measure but a reason: the refusal test expects this reason to come through in the error.
    if (name == "℃") return {std::nullopt, "no offsets"};
    const auto it = kUnits.find(name);
    // Neither a measure nor a reason, which the evaluator reports as "unknown unit".
    if (it == kUnits.end()) return {};
    return {it->second, {}};
}

ExpressionValue Eval(std::string_view text) { return EvaluateUnitExpression(text, Resolve); }

TEST(UnitExpression, ReadsProductsQuotientsPowersAndArithmetic) {
    const Dimension watt = Kg * M * M / (S * S * S);
    struct Case {
        const char* text;
        long double value;
        Dimension dimension;
    };
    // Worked case: "100 km / 2 h" is 100000 m over 7200 s, or 50000/3600 m/s; with "W/m·K" the dot
    // keeps K in the divisor, while "*" ends the divisor so K multiplies.
    const Case cases[] = {
        {"3/8 in", 0.009525L, M},                    // a close fraction is one number
        {"100 V * 15 A", 1500, watt},
        {"100 km / 2 h", 50000.0L / 3600, M / S},    // the divisor is the whole product
        {"W/m·K", 1, watt / (M * K)},
        {"W/m・K", 1, watt / (M * K)},
        {"W/m*K", 1, watt * K / M},                  // "*" closes the product
        {"m3", 1, M * M * M},
        {"cm^3", 1E-6L, M * M * M},
        {"cm³", 1E-6L, M * M * M},
        {"s⁻¹", 1, One / S},
        {"m^-2", 1, One / (M * M)},
        {"kg(m/s)", 1, Kg * M / S},
        {"(1 + 2) * 3", 9, One},
        {"-2^2", -4, One},
        {"2^0.5", std::sqrt(2.0L), One},
        {"1 m - 20 cm + 5 cm", 0.85L, M},
        {"1 m 20 cm", 1.2L, M},                      // side by side after a unit: a sum
        {"2 m² 50 cm^2", 2.005L, M * M},
        {"1.5e3 m", 1500, M},
        {"2 gal(US)/h", 0.007570823568L / 3600, M * M * M / S},  // one name, not gal × US
        {"1 1/2 m", 1.5L, M},                         // a whole number and a fraction
        {"-2 3/8 m", -2.375L, M},
        {"H2", 2, One},
        {"2 × 3 m", 6, M},
        {"10 m * 1000 kg/m3 * 9.80665 m/s2", 98066.5L, Kg / (M * S * S)},
    };
    for (const Case& c : cases) {
        const ExpressionValue v = Eval(c.text);
        ASSERT_TRUE(v.measure) << c.text << ": " << v.error;
        // The tolerance is relative, 1e-13 of the expected value, compared in double.
        EXPECT_NEAR(static_cast<double>(v.measure->value.value()), static_cast<double>(c.value),
                    1e-13 * std::fabs(static_cast<double>(c.value)))
            << c.text;
        EXPECT_EQ(v.measure->dimension, c.dimension) << c.text << ": " << v.measure->dimension.Text();
    }
    // namesUnits tells whether any unit name was read; a bare fraction names none.
    EXPECT_FALSE(Eval("3/8").namesUnits);
    EXPECT_TRUE(Eval("3/8 in").namesUnits);
}

TEST(UnitExpression, RefusesWithTheReason) {
    struct Case {
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"1 m + 1 s", "cannot add '1 s' (s) to '1 m' (m)"},
        {"2 kg - 1 K", "cannot subtract '1 K' (K) from '2 kg' (kg)"},
        {"5 xyz", "unknown unit 'xyz'"},
        {"2 ℃", "no offsets"},
        {"1,5", "1.5"},
        {"1 000", "side by side"},
        {"1 3/2 m", "side by side"},  // no proper fraction
        {"1.5 1/2 m", "side by side"},
        {"2 m 3", "cannot add '3' (1) to '2 m' (m)"},
        {"", "no unit or value"},
        {"(1 + 2", "'(' without its ')'"},
        {"1 + 2)", "')' without its '('"},
        {"m *", "ends where"},
        {"m^x", "'^' takes a number"},
        {"m^0.5", "whole power"},
        {"m^1000", "whole power of at most 64"},
        {"m⁹⁹", "beyond 64"},
        {"1e5000", "too large"},
        {"1/0", "0"},
        {std::string(100000, '(') + "1" + std::string(100000, ')'), "nested more than 200"},
        {std::string(100000, '-') + "1", "nested more than 200"},
    };
    // Each refusal must give no measure and an error containing the case's fragment; inputs are
    // cut to 40 characters in messages because two of them are 100000 characters long.
    for (const Case& c : cases) {
        const ExpressionValue v = Eval(c.text);
        EXPECT_FALSE(v.measure) << c.text.substr(0, 40);
        EXPECT_NE(v.error.find(c.says), std::string::npos) << c.text.substr(0, 40) << ": " << v.error;
    }
}

// Long inputs are read in one pass: a sum of 10^5 terms, a megabyte of
// alternating factors, and a product whose powers would run away.
TEST(UnitExpression, LongInputsAreAnsweredInOnePass) {
    // 10^5 ones added in turn must come to exactly 100000.
    std::string sum = "1";
    for (int i = 1; i < 100000; ++i) sum += "+1";
    const ExpressionValue total = Eval(sum);
    ASSERT_TRUE(total.measure) << total.error;
    EXPECT_EQ(total.measure->value.value(), 100000);

    // Each "/m*m" divides by m and then multiplies it back, so after about a megabyte of them the
    // dimension is still plain metres.
    std::string ratio = "m";
    while (ratio.size() < (1 << 20)) ratio += "/m*m";
    const ExpressionValue same = Eval(ratio);
    ASSERT_TRUE(same.measure) << same.error;
    EXPECT_EQ(same.measure->dimension, M);

    // 100001 factors of m would raise the power far past the limit of 64, so the evaluator must
    // refuse rather than answer.
    std::string growing = "m";
    for (int i = 0; i < 100000; ++i) growing += "*m";
    EXPECT_NE(Eval(growing).error.find("grow past"), std::string::npos);
}

TEST(UnitExpression, DimensionsAreWrittenInBaseUnits) {
    EXPECT_EQ((Kg * M * M / (S * S)).Text(), "kg·m²·s⁻²");
    EXPECT_EQ(One.Text(), "1");
    EXPECT_EQ((Rad / S).Text(), "s⁻¹·rad");
    // Radians and Ratio count as dimensions of their own, so neither equals the dimensionless One.
    EXPECT_FALSE(Rad / S == One / S);  // an angular speed is no frequency
    EXPECT_FALSE(Ratio == One);
}

}  // namespace unit_expression
