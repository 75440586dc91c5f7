// The browser's C library computes powl, expl, logl and log10l of its
// IEEE quad long double in double precision. These take their place with
// results good to well beyond the x87 format's 64 bits, so that a power
// law (fishing line sizes) shows the desktop's digits.
#include <cmath>

namespace {

constexpr long double kLn2 = 0.693147180559945309417232121458176568L;
constexpr long double kLn10 = 2.30258509299404568401799145468436421L;

long double Log(long double x) {
    int k = 0;
    long double m = std::frexp(x, &k);  // [0.5, 1)
    if (m < 0.70710678118654752440L) {
        m *= 2;
        --k;
    }
    // ln m = 2 atanh s, |s| < 0.172
    const long double s = (m - 1) / (m + 1), s2 = s * s;
    long double term = s, sum = 0;
    for (int n = 1; n < 80; n += 2) {
        const long double add = term / n;
        sum += add;
        if (std::fabs(add) < 1e-36L * std::fabs(sum)) break;
        term *= s2;
    }
    return 2 * sum + k * kLn2;
}

long double Exp(long double x) {
    if (x > 11357) return HUGE_VALL;
    if (x < -11400) return 0;
    const long double k = std::nearbyint(x / kLn2);
    // r within ±ln2/2, then halved eight times for a short series.
    const long double r = (x - k * kLn2) / 256;
    long double term = 1, sum = 1;
    for (int n = 1; n < 40; ++n) {
        term *= r / n;
        sum += term;
        if (std::fabs(term) < 1e-36L) break;
    }
    for (int i = 0; i < 8; ++i) sum *= sum;
    return std::ldexp(sum, static_cast<int>(k));
}

}  // namespace

extern "C" {

long double logl(long double x) {
    if (std::isnan(x) || x < 0) return NAN;
    if (x == 0) return -HUGE_VALL;
    if (std::isinf(x)) return x;
    return Log(x);
}

long double log10l(long double x) {
    const long double l = logl(x);
    return std::isfinite(l) ? l / kLn10 : l;
}

long double expl(long double x) {
    if (std::isnan(x)) return x;
    return Exp(x);
}

long double powl(long double b, long double e) {
    if (e == 0) return 1;
    if (std::isnan(b) || std::isnan(e)) return NAN;
    if (b == 1) return 1;
    // Whole exponents by squaring, exactly as far as the format allows.
    if (e == std::trunc(e) && std::fabs(e) <= 1024) {
        long long n = static_cast<long long>(std::fabs(e));
        long double result = 1, square = b;
        for (; n; n >>= 1, square *= square)
            if (n & 1) result *= square;
        return e < 0 ? 1 / result : result;
    }
    if (b == 0) return e > 0 ? 0 : HUGE_VALL;
    if (b < 0) return NAN;
    if (std::isinf(b)) return e > 0 ? HUGE_VALL : 0;
    return Exp(e * Log(b));
}

}  // extern "C"
