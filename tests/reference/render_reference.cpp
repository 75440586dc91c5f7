#include "render_reference.hpp"

#include <mpfr.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace tanikon::reference {

// The integer nearest to |x| * 10^(18 - E), ties to even, as 18 digits.
DigitString EighteenDigits(long double x) {
    DigitString d;
    // Zero and the denormals (biased exponent 0) have no digits.
    if (x == 0 || std::fabs(x) < LDBL_MIN) return d;
    mpfr_t value;
    mpfr_init2(value, 64);  // holds every extended value exactly
    mpfr_set_ld(value, x, MPFR_RNDN);
    char buffer[32];
    mpfr_exp_t exponent = 0;
    // MPFR_RNDN rounds ties to even; a carry into a 19th digit comes back
    // as "1000..." with the exponent raised, which is the rule's own fix-up.
    mpfr_get_str(buffer, &exponent, 10, 18, value, MPFR_RNDN);
    mpfr_clear(value);
    d.digits = buffer;
    if (d.digits.front() == '-') {
        d.negative = true;
        d.digits.erase(0, 1);
    }
    d.exponent = exponent;
    return d;
}

namespace {

// Rounds half away from zero so that at most n digits stay.
void RoundTo(DigitString& d, long n, bool fixedStyle) {
    if (n >= static_cast<long>(d.digits.size())) return;
    const bool up = d.digits[static_cast<size_t>(n)] >= '5';
    d.digits.resize(static_cast<size_t>(n));
    if (up) {
        // Add one at the last kept place; carries run to the left.
        long i = n - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.assign(1, '1');
            d.exponent += 1;
        } else {
            d.digits[static_cast<size_t>(i)] += 1;
        }
    }
    if (d.digits.empty()) {
        d.negative = false;
        if (!fixedStyle) d.exponent = 0;
    }
}

std::string ExponentDigits(long e, int minimum) {
    std::string magnitude = std::to_string(e < 0 ? -e : e);
    size_t width = minimum <= 4 && minimum > 0 ? static_cast<size_t>(minimum) : 1;
    if (magnitude.size() < width) magnitude.insert(0, width - magnitude.size(), '0');
    return magnitude;
}

// The digit at place i (0-based), "0" beyond the string.
char DigitAt(const std::string& digits, long i) {
    return i >= 0 && i < static_cast<long>(digits.size()) ? digits[static_cast<size_t>(i)] : '0';
}

std::string General(const DigitString& d, int p, int digitsOfExponent, char separator) {
    std::string out = d.negative ? "-" : "";
    const long e = d.exponent;
    const long count = static_cast<long>(d.digits.size());
    if (e >= -3 && e <= p) {
        if (e <= 0) {
            out += '0';
            if (count > 0) out += separator + std::string(static_cast<size_t>(-e), '0') + d.digits;
        } else {
            for (long i = 0; i < e; ++i) out += DigitAt(d.digits, i);
            if (count > e) out += separator + d.digits.substr(static_cast<size_t>(e));
        }
        return out;
    }
    out += d.digits.substr(0, 1);
    if (count > 1) out += separator + d.digits.substr(1);
    out += 'E';
    if (e - 1 < 0) out += '-';
    return out + ExponentDigits(e - 1, digitsOfExponent);
}

std::string Exponent(const DigitString& d, int p, int digitsOfExponent, char separator) {
    std::string out = d.negative ? "-" : "";
    out += d.digits.empty() ? '0' : d.digits[0];
    out += separator;
    for (long i = 1; i < p; ++i) out += DigitAt(d.digits, i);
    const long e = d.digits.empty() ? 0 : d.exponent - 1;
    out += 'E';
    out += e < 0 ? '-' : '+';
    return out + ExponentDigits(e, digitsOfExponent);
}

std::string Fixed(const DigitString& d, int decimals, char separator) {
    std::string out = d.negative ? "-" : "";
    const long e = d.exponent;
    if (e <= 0) {
        out += '0';
    } else {
        for (long i = 0; i < e; ++i) out += DigitAt(d.digits, i);
    }
    if (decimals <= 0) return out;
    const long places = std::min(decimals, 18);
    out += separator;
    const long zeros = e < 0 ? std::min(-e, places) : 0;
    out += std::string(static_cast<size_t>(zeros), '0');
    // Then the digits after those of the integer part, filled with zeros.
    const long written = std::max(e, 0L);
    for (long i = 0; zeros + i < places; ++i) out += DigitAt(d.digits, written + i);
    return out;
}

// Whole digits for the exponent's multiple of three: one to three of them.
std::string Engineering(const DigitString& d, int digitsOfExponent, char separator) {
    std::string out = d.negative ? "-" : "";
    if (d.digits.empty()) return out + "0";
    const long scientific = d.exponent - 1;
    const long e = scientific - ((scientific % 3) + 3) % 3;
    const long whole = scientific - e + 1;
    for (long i = 0; i < whole; ++i) out += DigitAt(d.digits, i);
    if (static_cast<long>(d.digits.size()) > whole) out += separator + d.digits.substr(static_cast<size_t>(whole));
    if (e == 0) return out;
    out += 'E';
    if (e < 0) out += '-';
    return out + ExponentDigits(e, digitsOfExponent);
}

}  // namespace

std::string RenderNumber(long double x, NumberStyle style, int precision, int digits,
                         char separator) {
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    if (std::isnan(x)) return "NAN";
    return RenderDigits(EighteenDigits(x), style, precision, digits, separator);
}

std::string RenderDigits(DigitString d, NumberStyle style, int precision, int digits,
                         char separator) {
    const int p = std::clamp(precision, 2, 18);
    const bool fixedStyle = style == NumberStyle::Fixed;
    const long n = fixedStyle ? d.exponent + digits : p;
    if (n < 0) {
        d = DigitString{};
    } else {
        RoundTo(d, n, fixedStyle);
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();

    if (style == NumberStyle::Exponent) return Exponent(d, p, digits, separator);
    if (style == NumberStyle::Engineering) return Engineering(d, digits, separator);
    if (style == NumberStyle::General || d.exponent > p) return General(d, p, digits, separator);
    return Fixed(d, digits, separator);
}

}  // namespace tanikon::reference
