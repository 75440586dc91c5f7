/*
 * Converts between extended-precision values and text. AppendRenderedNumber gets 18 correctly
 * rounded significant digits from EighteenDigits, rounds them to the precision (or to the fixed
 * decimals) with RoundAt, strips trailing zeros, and hands the Decimal to one of four writers,
 * which always write "." as the point. TryParseNumber gathers digits in a 64-bit integer, then in
 * a long double, and applies the decimal scale at the end; ParseNumber throws where it returns
 * false. The process-wide separator set through SetDecimalSeparator affects reading only: a comma
 * counts as the point just while it is ','.
 */
#include "engine/render/render.hpp"

#include <clocale>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/messages/messages.hpp"
#include "engine/number/x87_layout.hpp"
#include "engine/render/decimal_digits.hpp"

namespace tanikon {

namespace {

char g_separator = '.';

// The sign, the significant digits and the decimal exponent E with
// |x| = 0.d1d2d3... * 10^E. An empty digit string is zero.
struct Decimal {
    // Not NUL-terminated: at most 18 are used, and every writer appends them by count.
    char digits[20];
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

// The 15-bit biased exponent is zero for zero and for every denormal, so denormals render as zero.
bool IsZeroOrDenormal(long double v) { return (X87PartsOf(v).signAndExponent & 0x7fff) == 0; }

// The correctly rounded 18-significant-digit decimal of x: exactly in
// integers where the value allows, else by glibc (which rounds exactly,
// ties to even).
Decimal EighteenDigits(long double v) {
    v = RoundToX87(v);
    Decimal d;
    if (IsZeroOrDenormal(v)) return d;
    d.negative = std::signbit(v);
    d.count = 18;
    if (ExactEighteenDigits(v, d.digits, d.exponent)) return d;
    char buf[48];
    // "%.17Le" gives one digit before the point and 17 after: the 18 significant digits the
    // Decimal holds.
    int n = std::snprintf(buf, sizeof buf, "%.17Le", fabsl(v));
    // buf: "d<sep>ddddddddddddddddde<sign>XXXX"; the separator may follow the
    // C locale of the process, so it is skipped by position.
    d.digits[0] = buf[0];
    std::memcpy(d.digits + 1, buf + 2, 17);
    const char* e = static_cast<const char*>(std::memchr(buf, 'e', n));
    int exp10 = 0;
    bool expNeg = e[1] == '-';
    for (const char* p = e + 2; *p; ++p) exp10 = exp10 * 10 + (*p - '0');
    // The text is d.ddd·10^k, the Decimal 0.dddd·10^(k+1); 123 prints as "1.23…e+02" and becomes
    // digits "123…", exponent 3.
    d.exponent = (expNeg ? -exp10 : exp10) + 1;
    return d;
}

// Rounds the digit string half away from zero, keeping n digits.
void RoundAt(Decimal& d, int n) {
    // n may be zero (fixed style): digits "5" round up to "1" with the exponent one higher, while
    // a lower first digit leaves an empty string, which is zero.
    if (n >= d.count) return;
    if (d.digits[n] >= '5') {
        int i = n - 1;
        while (i >= 0 && d.digits[i] == '9') --i;
        if (i < 0) {
            d.digits[0] = '1';
            d.count = 1;
            d.exponent += 1;
            return;
        }
        d.digits[i] += 1;
        n = i + 1;
    }
    d.count = n;
}

void AppendExponent(std::string& out, int e, int minDigits) {
    // The sign is written by the caller; only the magnitude's digits are built here, lowest first.
    unsigned mag = static_cast<unsigned>(e < 0 ? -e : e);
    char buf[12];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + mag % 10);
        mag /= 10;
    } while (mag);
    // A minimum above 4 is treated as 1; with 3, an exponent of -5 writes "005".
    int width = minDigits <= 4 ? minDigits : 1;
    for (int i = n; i < width; ++i) out.push_back('0');
    while (n) out.push_back(buf[--n]);
}

void AppendGeneral(std::string& out, const Decimal& d, int p, int digits) {
    if (d.negative) out.push_back('-');
    const int e = d.exponent;
    // Plain from 0.000123 (exponent -3) up to p whole digits; 0.0000123 becomes "1.23E-005" with
    // three exponent digits. A positive exponent gets no "+".
    if (e >= -3 && e <= p) {
        if (e <= 0) {
            out.push_back('0');
            if (d.count > 0) {
                out.push_back('.');
                out.append(static_cast<size_t>(-e), '0');
                out.append(d.digits, d.count);
            }
        } else {
            // Digits "12" with exponent 5 write "12000".
            int whole = std::min(e, d.count);
            out.append(d.digits, whole);
            out.append(static_cast<size_t>(e - whole), '0');
            if (d.count > e) {
                out.push_back('.');
                out.append(d.digits + e, d.count - e);
            }
        }
        return;
    }
    out.push_back(d.digits[0]);
    if (d.count > 1) {
        out.push_back('.');
        out.append(d.digits + 1, d.count - 1);
    }
    out.push_back('E');
    if (e - 1 < 0) out.push_back('-');
    AppendExponent(out, e - 1, digits);
}

void AppendExponentStyle(std::string& out, const Decimal& d, int p, int digits) {
    if (d.negative) out.push_back('-');
    out.push_back(d.count > 0 ? d.digits[0] : '0');
    out.push_back('.');
    // Always p significant digits, padding the stripped zeros back: 1234 at p=5 writes
    // "1.2340E+003"; zero writes "0.0000E+000".
    for (int i = 1; i < p; ++i) out.push_back(i < d.count ? d.digits[i] : '0');
    out.push_back('E');
    int e = d.count > 0 ? d.exponent - 1 : 0;
    out.push_back(e < 0 ? '-' : '+');
    AppendExponent(out, e, digits);
}

// One to three digits before the point and an exponent that is a multiple
// of three, written as the general style writes one; none for 1 to 999.
void AppendEngineering(std::string& out, const Decimal& d, int digits) {
    if (d.negative) out.push_back('-');
    if (d.count == 0) {
        out.push_back('0');
        return;
    }
    const int scientific = d.exponent - 1;
    // Integer division truncates toward zero, so subtracting 2 first makes this a floor for
    // negative exponents: 0.025 (scientific -2) gives (-4)/3·3 = -3, whole = 2, "25E-3"; 12345
    // gives "12.345E3".
    const int e = (scientific >= 0 ? scientific : scientific - 2) / 3 * 3;
    const int whole = scientific - e + 1;
    const int written = std::min(whole, d.count);
    out.append(d.digits, written);
    out.append(static_cast<size_t>(whole - written), '0');
    if (d.count > whole) {
        out.push_back('.');
        out.append(d.digits + whole, d.count - whole);
    }
    if (e == 0) return;
    out.push_back('E');
    if (e < 0) out.push_back('-');
    AppendExponent(out, e, digits);
}

void AppendFixed(std::string& out, const Decimal& d, int decimals) {
    if (d.negative) out.push_back('-');
    const int e = d.exponent;
    int next = 0;  // index of the next unwritten digit
    if (e <= 0) {
        out.push_back('0');
    } else {
        // The digits were already rounded at exponent + decimals, so no rounding happens here.
        int whole = std::min(e, d.count);
        out.append(d.digits, whole);
        out.append(static_cast<size_t>(e - whole), '0');
        next = whole;
    }
    if (decimals <= 0) return;
    // Decimals above 18 are written as 18.
    decimals = std::min(decimals, 18);
    out.push_back('.');
    int written = 0;
    if (e < 0) {
        // 0.005 at 2 decimals arrives rounded to digits "1", exponent -1: one zero, then "1",
        // giving "0.01".
        int zeros = std::min(-e, decimals);
        out.append(static_cast<size_t>(zeros), '0');
        written = zeros;
    }
    for (; written < decimals; ++written) {
        out.push_back(next < d.count ? d.digits[next] : '0');
        if (next < d.count) ++next;
    }
}

}  // namespace

char DecimalSeparator() { return g_separator; }
void SetDecimalSeparator(char separator) { g_separator = separator; }

char LocaleDecimalSeparator() {
    // Asked through setlocale and put back at once: newlocale leaks when
    // LOCPATH is set. Called once, at the start.
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because the string setlocale returns may be overwritten by the next setlocale call.
    const std::string saved = current ? current : "C";
    char separator = '.';
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::lconv* conventions = std::localeconv();
        // Only a separator that is exactly "," counts; any other locale, or a failed setlocale,
        // gives '.'.
        if (conventions && conventions->decimal_point[0] == ',' && conventions->decimal_point[1] == '\0')
            separator = ',';
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    return separator;
}

void AppendRenderedNumber(std::string& out, Extended x, NumberStyle style, int precision,
                          int digits) {
    // Precision is clamped to 2..18: 18 is all EighteenDigits yields.
    const int p = std::clamp(precision, 2, 18);
    const long double v = x.value();
    if (std::isinf(v)) {
        out.append(v < 0 ? "-INF" : "INF");
        return;
    }
    if (std::isnan(v)) {
        out.append("NAN");
        return;
    }
    Decimal d = EighteenDigits(v);
    // Fixed rounds at whole digits plus decimals: 3.14159 with 2 decimals keeps 1 + 2 = 3 digits,
    // "3.14".
    const int n = style == NumberStyle::Fixed ? d.exponent + digits : p;
    if (n < 0) {
        // A negative position means the value is below half the last decimal place (0.0004 at 2
        // decimals gives -1), so it becomes zero, its sign dropped.
        d = Decimal{};
    } else {
        RoundAt(d, n);
        if (d.count == 0) {
            d.negative = false;
            // Fixed keeps the exponent so AppendFixed still writes the right count of zeros.
            if (style != NumberStyle::Fixed) d.exponent = 0;
        }
    }
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;

    if (style == NumberStyle::Exponent) {
        AppendExponentStyle(out, d, p, digits);
    } else if (style == NumberStyle::Engineering) {
        AppendEngineering(out, d, digits);
    } else if (style == NumberStyle::General || d.exponent > p) {
        AppendGeneral(out, d, p, digits);
    } else {
        AppendFixed(out, d, digits);
    }
}

std::string RenderNumber(Extended x, NumberStyle style, int precision, int digits) {
    std::string out;
    AppendRenderedNumber(out, x, style, precision, digits);
    return out;
}

// Minimum exponent digits 0 means no padding.
std::string NoteNumber(Extended x) { return RenderNumber(x, NumberStyle::General, 15, 0); }

namespace {

// Each 10^n here is 2^n·5^n with 5^n below 2^64, so it is exact in an 80-bit mantissa; 5^28 is
// not.
constexpr long double kExactPowers[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

long double PowerOfTen(int n) {
    if (n < static_cast<int>(std::size(kExactPowers))) return kExactPowers[n];
    // Beyond the table powl gives the power, which need not be exact.
    return powl(10.0L, static_cast<long double>(n));
}

}  // namespace

// More decimal digits than an 80-bit mantissa holds, with room to round.
constexpr int kDigitsTaken = 40;

bool TryParseNumber(std::string_view text, Extended& value) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && *p == ' ') ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';

    std::uint64_t mantissa = 0;
    long double wide = 0;  // used once the digits no longer fit mantissa
    int significant = 0;
    int scale = 0;         // power of ten to apply
    bool consumed = false;
    auto addDigit = [&](int digit) {
        // 19 decimal digits always fit in 64 bits; leading zeros keep mantissa at 0 and do not
        // count as significant.
        if (significant < 19) {
            mantissa = mantissa * 10 + static_cast<unsigned>(digit);
            if (mantissa != 0) ++significant;
        } else {
            if (significant == 19) wide = static_cast<long double>(mantissa);
            wide = wide * 10 + digit;
            ++significant;
        }
    };
    while (p < end && *p >= '0' && *p <= '9') {
        addDigit(*p++ - '0');
        consumed = true;
    }
    // "1,5" is read as 1.5 only while the separator is ','; otherwise the comma ends the number
    // and the text fails.
    if (p < end && (*p == '.' || (*p == ',' && g_separator == ','))) {
        ++p;
        consumed = true;
        // Zeros past the mantissa's digits wait until a digit shows they
        // matter: a long run of them would overflow it, and trailing ones
        // change nothing. Digits far beyond the precision change nothing.
        int zeros = 0;
        bool full = false;
        while (p < end && *p >= '0' && *p <= '9') {
            const int digit = *p++ - '0';
            if (full) continue;
            if (digit == 0 && significant >= 19) {
                ++zeros;
                continue;
            }
            // Fraction digits from the 40th significant one on are dropped, not rounded; integer
            // digits are never dropped.
            if (significant + zeros >= kDigitsTaken) {
                full = true;
                continue;
            }
            for (; zeros > 0; --zeros) {
                addDigit(0);
                --scale;
            }
            addDigit(digit);
            --scale;
        }
    }
    if (!consumed) return false;

    if (p < end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool expNegative = false;
        if (p < end && (*p == '+' || *p == '-')) expNegative = *p++ == '-';
        int exponent = 0;
        // Reading stops once the exponent reaches 500, so a longer one leaves digits behind and
        // the text fails: "1e5000" is refused, "1e500" accepted.
        while (p < end && *p >= '0' && *p <= '9' && exponent < 500)
            exponent = exponent * 10 + (*p++ - '0');
        scale += expNegative ? -exponent : exponent;
    }
    while (p < end && *p == ' ') ++p;
    // Trailing spaces are allowed; anything else after the number refuses the whole text.
    if (p != end) return false;

    long double m = significant > 19 ? wide : static_cast<long double>(mantissa);
    long double v = m;
    if (m != 0 && scale != 0) {
        if (scale > 0) {
            v = m * PowerOfTen(scale);
        } else {
            int down = -scale;
            // 10^down itself may overflow where the quotient does not.
            while (down > 4000) {
                v /= PowerOfTen(4000);
                down -= 4000;
            }
            v /= PowerOfTen(down);
        }
    }
    // Overflow refuses the text; underflow to zero is accepted.
    if (!std::isfinite(v)) return false;
    // The sign is applied last, so "-0" gives a negative zero.
    value = Extended(negative ? -v : v);
    return true;
}

std::string NotANumberMessage(std::string_view text) {
    // The text is put after a leading apostrophe and followed by the message constant.
    std::string message = "'";
    message.append(text);
    message.append(messages::kNotANumberAfterText);
    return message;
}

Extended ParseNumber(std::string_view text) {
    Extended value;
    if (!TryParseNumber(text, value)) throw EConvertError(NotANumberMessage(text));
    return value;
}

}  // namespace tanikon
