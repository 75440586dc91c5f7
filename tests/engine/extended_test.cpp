/*
 * Checks that Extended arithmetic throws a typed exception at once for invalid operations,
 * division by zero and overflow. Underflow goes to zero without a throw, and NaN passes through
 * quietly. It also checks that the 64-bit significand is kept. ExpectKind runs a callable and
 * requires an exception of the given type whose kind name and message both match.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/number/extended.hpp"

using namespace tanikon;

namespace {
namespace extended {  // built in one unit with its neighbours

// An exception of any other type leaves this function, and gtest counts it as a failure of the
// test.
template <typename E>
void ExpectKind(std::function<void()> f, const char* kind, const char* message) {
    try {
        f();
        ADD_FAILURE() << "no error, expected " << kind;
    } catch (const E& e) {
        EXPECT_STREQ(e.kindName(), kind);
        EXPECT_EQ(e.message(), message);
    }
}

TEST(Extended, ArithmeticFailuresThrowAtOnce) {
    // 1E4930 lies near the top of the extended range, so big * big overflows.
    Extended zero(0), one(1), big(1E4930L);
    ExpectKind<EInvalidOp>([&] { (void)(zero / zero); }, "EInvalidOp", "不正な浮動小数点数演算命令");
    ExpectKind<EZeroDivide>([&] { (void)(one / zero); }, "EZeroDivide", "0 による浮動小数点数除算");
    ExpectKind<EOverflow>([&] { (void)(big * big); }, "EOverflow", "浮動小数点数のオーバーフロー");
    // big * 1000 is 1E4933, already past the largest extended value, so the throw comes from the
    // product before the subtraction.
    ExpectKind<EOverflow>([&] { (void)(-big - big * Extended(1000)); }, "EOverflow",
                          "浮動小数点数のオーバーフロー");
    ExpectKind<EInvalidOp>([&] { (void)Sqrt(Extended(-1)); }, "EInvalidOp", "不正な浮動小数点数演算命令");
    ExpectKind<EInvalidOp>([&] { (void)Ln(Extended(-1)); }, "EInvalidOp", "不正な浮動小数点数演算命令");
    // 1E400 fits in the extended range but not in a double, so narrowing it throws.
    ExpectKind<EOverflow>([&] { (void)Extended(1E400L).ToDouble(); }, "EOverflow",
                          "浮動小数点数のオーバーフロー");
}

TEST(Extended, UnderflowIsSilentAndNaNPassesQuietly) {
    // 1E-4900 squared is 1E-9800, below the smallest subnormal, so it becomes 0.
    Extended tiny(1E-4900L);
    EXPECT_EQ((tiny * tiny).value(), 0.0L);
    EXPECT_TRUE((Extended::NaN() * Extended(2)).IsNaN());
    EXPECT_TRUE((Extended::NaN() / Extended(0)).IsNaN());
    // Infinity is not NaN.
    EXPECT_FALSE(Extended(HUGE_VALL).IsNaN());
    // 1E-310 is a subnormal double and narrows without error.
    EXPECT_EQ(Extended(1E-310L).ToDouble(), 1E-310);
}

TEST(Extended, KeepsEightyBits) {
    // 1 + 2^-63 is exact in the 64-bit significand, lost in a double.
    Extended x = Extended(1) + Extended(0x1p-63L);
    EXPECT_NE(x.value(), 1.0L);
}

}  // namespace extended
}  // namespace
