#pragma once
// Random extended values that put the rendering to the test: any exponent,
// denormals, values at and just below powers of ten, exact ties at every
// rounding position, short decimals whose nearest value sits next to a
// tie, and the magnitudes conversions give (about 1E-13 to 1E50), where
// the digits are computed in integers. The same seed gives the same values.
#include <cstdint>
#include <random>

namespace tanikon::reference {

class ExtendedValues {
public:
    explicit ExtendedValues(std::uint64_t seed) : random_(seed) {}
    long double Next();

    // Kinds of value, taken in turn.
    enum Kind {
        AnyBits,
        Denormal,
        NearPowerOfTen,
        DyadicTie,
        IntegerTie,
        ShortDecimal,
        EverydayBits,
        EverydayDecimal,
        kKinds
    };

    long double Next(Kind kind);

private:
    std::uint64_t Bits(int count);  // count random low bits, 1 to 64
    long double WithRandomSign(long double v);

    std::mt19937_64 random_;
    unsigned turn_ = 0;
};

// The 80-bit value with these fields.
long double ExtendedFromFields(bool negative, unsigned biasedExponent, std::uint64_t significand);

}  // namespace tanikon::reference
