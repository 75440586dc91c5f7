#pragma once
// A long double as the x87 80-bit format holds it: a 64-bit significand with
// its leading bit, then the sign and the biased exponent. On x86 that is the
// value's own bytes. Where long double is wider (IEEE quad in WebAssembly)
// the value is first rounded to 64 significant bits, nearest-even, as the
// x87 unit would have stored it, so the digits shown are the desktop's.
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tanikon {

struct X87Parts {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
};

#if __LDBL_MANT_DIG__ == 64

inline long double RoundToX87(long double v) { return v; }

inline X87Parts X87PartsOf(long double v) {
    X87Parts p;
    std::memcpy(&p.significand, &v, 8);
    std::memcpy(&p.signAndExponent, reinterpret_cast<const char*>(&v) + 8, 2);
    return p;
}

#else

inline long double RoundToX87(long double v) {
    if (!std::isfinite(v) || v == 0) return v;
    int exponent = 0;
    const long double fraction = std::frexp(v, &exponent);  // [0.5, 1)
    // The wider significand holds 64 bits and a fraction exactly; rint
    // rounds half to even in the default mode.
    return std::ldexp(std::rint(std::ldexp(fraction, 64)), exponent - 64);
}

inline X87Parts X87PartsOf(long double v) {
    X87Parts p;
    const std::uint16_t sign = std::signbit(v) ? 0x8000 : 0;
    if (std::isnan(v)) {
        p.significand = 0xC000000000000000ull;
        p.signAndExponent = sign | 0x7fff;
    } else if (std::isinf(v)) {
        p.significand = 0x8000000000000000ull;
        p.signAndExponent = sign | 0x7fff;
    } else if (v != 0) {
        int exponent = 0;
        const long double fraction = std::frexp(std::fabs(RoundToX87(v)), &exponent);
        const int biased = exponent - 1 + 16383;
        if (biased <= 0) {
            // Below the normal range the x87 format is denormal: biased 0.
            p.significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64 + biased - 1));
            p.signAndExponent = sign;
        } else {
            p.significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
            p.signAndExponent = sign | static_cast<std::uint16_t>(biased);
        }
    } else {
        p.signAndExponent = sign;
    }
    return p;
}

#endif

}  // namespace tanikon
