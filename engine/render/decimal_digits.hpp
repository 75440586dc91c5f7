#pragma once
// The correctly rounded 18-significant-digit decimal of an extended value,
// computed exactly in 128-bit integers for the magnitudes conversions
// give. The C library's long-double printing does the same for any value
// but at several times the cost.
namespace tanikon {

// |v| rounded to the integer nearest to |v| * 10^(18 - exponent), ties to
// even, with 10^(exponent - 1) <= |v| < 10^exponent; a rounding that
// reaches 10^18 gives 10^17 and one more in the exponent. digits gets the
// 18 decimal digits. False, with nothing written, for zero, denormals,
// infinities, NaN and the magnitudes beyond the exact range (below about
// 1E-10, from about 1E45 on).
bool ExactEighteenDigits(long double v, char digits[18], int& exponent);

}  // namespace tanikon
