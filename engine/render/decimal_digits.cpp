#include "engine/render/decimal_digits.hpp"

#include <cstdint>
#include <cstring>

#include "engine/number/x87_layout.hpp"

namespace tanikon {

namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t kTen17 = 100000000000000000ull;
constexpr std::uint64_t kTen18 = 1000000000000000000ull;

// 5^n in 64 bits: up to 5^27.
constexpr int kMaxPowerOfFive = 27;
constexpr auto kPowersOfFive = [] {
    struct Table {
        std::uint64_t at[kMaxPowerOfFive + 1];
    } t{};
    std::uint64_t p = 1;
    for (int i = 0; i <= kMaxPowerOfFive; ++i, p *= 5) t.at[i] = p;
    return t;
}();

// floor(m * 2^q * 10^s) and where the rest lies against one half.
struct Scaled {
    std::uint64_t whole = 0;
    int rest = -1;  // -1 below a half, 0 exactly a half, 1 above
};

// Where rest / whole-unit lies against one half, for a unit of den.
int AgainstHalf(u128 rest, u128 den) {
    const u128 other = den - rest;  // rest < den, so 2 * rest never overflows this way
    return rest < other ? -1 : rest == other ? 0 : 1;
}

// False when the exact value does not fit the 128-bit steps; every result
// that can hold 18 digits does within the range ExactEighteenDigits takes.
bool Scale(std::uint64_t m, int q, int s, Scaled& out) {
    if (s >= 0) {
        // m * 5^s * 2^(q + s)
        if (s > kMaxPowerOfFive) return false;
        const u128 product = static_cast<u128>(m) * kPowersOfFive.at[s];
        const int k = q + s;
        if (k >= 0) {
            if (k >= 64 || (product >> (64 - k)) != 0) return false;
            out.whole = static_cast<std::uint64_t>(product << k);
            out.rest = -1;
            return true;
        }
        const int shift = -k;
        if (shift >= 128) return false;
        const u128 whole = product >> shift;
        if (whole >> 64) return false;
        out.whole = static_cast<std::uint64_t>(whole);
        out.rest = AgainstHalf(product - (whole << shift), static_cast<u128>(1) << shift);
        return true;
    }
    // m * 2^q / (5^t * 2^t)
    const int t = -s;
    if (t > kMaxPowerOfFive) return false;
    const int k = q - t;
    u128 num, den;
    if (k >= 0) {
        if (k > 63) return false;
        num = static_cast<u128>(m) << k;
        den = kPowersOfFive.at[t];
    } else {
        if (-k > 64) return false;
        num = m;
        den = static_cast<u128>(kPowersOfFive.at[t]) << -k;
    }
    const u128 whole = num / den;
    if (whole >> 64) return false;
    out.whole = static_cast<std::uint64_t>(whole);
    out.rest = AgainstHalf(num - whole * den, den);
    return true;
}

}  // namespace

bool ExactEighteenDigits(long double v, char digits[18], int& exponent) {
    const X87Parts parts = X87PartsOf(v);
    const std::uint64_t m = parts.significand;
    const std::uint16_t signAndExponent = parts.signAndExponent;
    const int biased = signAndExponent & 0x7fff;
    // Zero and the denormals (biased 0), infinities and NaN (all ones), and
    // the unnormal encodings the hardware no longer makes.
    if (biased == 0 || biased == 0x7fff || !(m >> 63)) return false;
    const int b = biased - 16383;  // 2^b <= |v| < 2^(b + 1)
    if (b < -40 || b > 160) return false;
    const int q = b - 63;          // |v| = m * 2^q
    // floor(b * log10 2) + 1: the exponent or one below it.
    int e = ((b * 78913) >> 18) + 1;
    Scaled r;
    if (!Scale(m, q, 18 - e, r)) return false;
    if (r.whole >= kTen18) {
        ++e;
        if (!Scale(m, q, 18 - e, r)) return false;
    }
    // The estimate is proven one off at most; anything else is refused
    // rather than trusted.
    if (r.whole < kTen17 || r.whole >= kTen18) return false;
    std::uint64_t n = r.whole;
    if (r.rest > 0 || (r.rest == 0 && (n & 1))) ++n;
    if (n == kTen18) {
        n = kTen17;
        ++e;
    }
    for (int i = 17; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    exponent = e;
    return true;
}

}  // namespace tanikon
