#include "engine/quantity_input/unit_chain.hpp"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <new>

#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"
#include "engine/quantity_input/quantity_input.hpp"
#include "engine/quantity_input/unit_steps.hpp"
#include "engine/render/render.hpp"
#include "engine/render/result_format.hpp"

namespace tanikon {

namespace {

// A converted value has this many true significant digits: the input is a
// double, and each conversion step rounds a little below that.
constexpr int kTrueDigits = 15;
// Decimals for a zero, which any rounding keeps zero.
constexpr int kManyDecimals = 18;

// A multiple-precision number that frees itself.
class Big {
public:
    explicit Big(mpfr_prec_t precision) { mpfr_init2(x_, precision); mpfr_set_zero(x_, 1); }
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;
    ~Big() { mpfr_clear(x_); }
    mpfr_ptr get() { return x_; }
    mpfr_srcptr get() const { return x_; }

private:
    mpfr_t x_;
};

// How many of the smaller unit make one of the larger; a whole number when
// it is one to within the last bits (12 in to the ft, whatever Feet is).
long double Ratio(const UnitConverter& converter, int larger, int smaller, const PhysicalConstants& constants) {
    const std::optional<Extended> r = ConvertBetween(converter, 1, larger, smaller, constants);
    if (!r) return 0;
    const long double whole = std::round(r->value());
    return std::fabs(r->value() - whole) <= 1e-12L * whole ? whole : r->value();
}

// The decimals that leave a number with this many significant digits.
int DecimalsBefore(long double x, int digits) {
    if (x == 0) return kManyDecimals;
    return digits - (static_cast<int>(std::floor(std::log10(std::fabs(x)))) + 1);
}

// The decimals a last part keeps: those its display form shows (its
// decimals in the fixed form, else what its significant digits leave after
// its whole part), but no more than `limit`, the whole value's last true
// digit. Digits beyond an 80-bit value's are the forms' defaults, as the
// result box has them.
int KeptDecimals(long double last, int limit, DisplayForm form) {
    constexpr int kValueDigits = 18;
    const bool beyond = form.digits > kValueDigits;
    const int shown = form.format == ResultFormat::Fixed
                          ? (beyond ? 2 : std::max(form.digits, 0))
                          : DecimalsBefore(last, beyond ? 15 : std::clamp(form.digits, 2, kValueDigits));
    return std::min(shown, limit);
}

// 10^e, exactly while the precision holds it.
void PowerOfTen(mpfr_ptr out, long e) {
    mpfr_ui_pow_ui(out, 10, static_cast<unsigned long>(std::labs(e)), MPFR_RNDN);
    if (e < 0) mpfr_ui_div(out, 1, out, MPFR_RNDN);
}

// x × 10^e, dividing for a negative e so that a whole result stays exact.
void ScaleByTen(mpfr_ptr out, mpfr_srcptr x, long e, mpfr_prec_t precision) {
    Big power(precision);
    mpfr_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(std::labs(e)), MPFR_RNDN);
    if (e >= 0) mpfr_mul(out, x, power.get(), MPFR_RNDN);
    else mpfr_div(out, x, power.get(), MPFR_RNDN);
}

std::string WholeText(mpfr_srcptr whole) {
    char* text = nullptr;
    if (mpfr_asprintf(&text, "%.0Rf", whole) < 0 || !text) throw std::bad_alloc();
    std::string s(text);
    mpfr_free_str(text);
    return s;
}

std::string LastPart(Extended value, DisplayForm form) {
    std::string text;
    if (!FormatResult(value, form, text)) text = NoteNumber(value);
    return text;
}

}  // namespace

std::vector<std::string> SplitChain(std::string_view text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(';', start);
        std::string_view name = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        names.emplace_back(name);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return names;
}

bool RenderChain(Extended value, int from, const std::vector<int>& chain, const UnitConverter& converter,
                 const PhysicalConstants& constants, DisplayForm form, std::string& out, std::string& refusal) {
    if (chain.empty() || !std::isfinite(value.value())) return false;
    for (int unit : chain)
        if (converter.isHeading(unit) || !Linear(converter, from, unit, constants, true)) {
            refusal = std::string(messages::kChainNotLinear) + messages::Quoted(UnitSymbol(converter, unit));
            return false;
        }
    const size_t n = chain.size();
    const bool negative = value < Extended(0);
    if (negative) value = -value;

    // How many of each unit make one of the unit before it; the value's
    // own unit leads.
    const long double lead = from == chain[0] ? 1.0L : Ratio(converter, from, chain[0], constants);
    std::vector<long double> step(n, 1);
    for (size_t k = 0; k + 1 < n; ++k) step[k] = Ratio(converter, chain[k], chain[k + 1], constants);
    if (!(lead > 0) || !std::isfinite(lead)) return false;
    for (long double s : step)
        if (!(s > 0) || !std::isfinite(s)) return false;

    // Everything below is exact: each factor has 64 bits, the powers of ten
    // are whole, and the precision is chosen to hold every product and
    // every whole part, however large or small the value.
    long double bits = std::fabs(std::log2(lead));
    for (long double s : step) bits += std::fabs(std::log2(s));
    const long double valueBits = value == Extended(0) ? 0 : std::fabs(std::log2(value.value()));
    const mpfr_prec_t precision =
        static_cast<mpfr_prec_t>(256 + 64 * (n + 2) + 5 * (bits + valueBits));

    // The total in the last unit, rounded once to its true digits, so the
    // arithmetic's noise never shows in any part: 1E30 m is 1E39 nm, whose
    // light years and metres are then worked out exactly.
    Big total(precision);
    mpfr_set_ld(total.get(), value.value(), MPFR_RNDN);
    Big factor(precision);
    mpfr_set_ld(factor.get(), lead, MPFR_RNDN);
    mpfr_mul(total.get(), total.get(), factor.get(), MPFR_RNDN);
    for (long double s : step) {
        mpfr_set_ld(factor.get(), s, MPFR_RNDN);
        mpfr_mul(total.get(), total.get(), factor.get(), MPFR_RNDN);
    }
    // The total is a whole number of 10^exponent last units.
    long exponent = -kManyDecimals;
    Big scaled(precision);
    if (!mpfr_zero_p(total.get())) {
        Big magnitude(64);
        mpfr_log10(magnitude.get(), total.get(), MPFR_RNDD);
        exponent = mpfr_get_si(magnitude.get(), MPFR_RNDD) - (kTrueDigits - 1);
        ScaleByTen(scaled.get(), total.get(), -exponent, precision);
        mpfr_round(scaled.get(), scaled.get());
        Big limit(precision);
        PowerOfTen(limit.get(), kTrueDigits);
        if (mpfr_cmp(scaled.get(), limit.get()) >= 0) {  // the logarithm fell just short
            ++exponent;
            ScaleByTen(scaled.get(), total.get(), -exponent, precision);
            mpfr_round(scaled.get(), scaled.get());
        }
    }
    // Counted from here on in 10^unitExponent last units, all whole.
    const long unitExponent = std::min(exponent, 0L);
    Big rest(precision);
    ScaleByTen(rest.get(), scaled.get(), exponent - unitExponent, precision);
    std::deque<Big> size;
    for (size_t k = 0; k < n; ++k) size.emplace_back(precision);
    PowerOfTen(size[n - 1].get(), -unitExponent);
    for (size_t k = n - 1; k > 0; --k) {
        mpfr_set_ld(factor.get(), step[k - 1], MPFR_RNDN);
        mpfr_mul(size[k - 1].get(), size[k].get(), factor.get(), MPFR_RNDN);
    }
    std::deque<Big> wholes;
    for (size_t k = 0; k < n; ++k) wholes.emplace_back(precision);
    Big cut(precision);
    for (size_t k = 0; k + 1 < n; ++k) {
        // Towards zero, so a quotient just below a whole number stays below it.
        mpfr_div(wholes[k].get(), rest.get(), size[k].get(), MPFR_RNDZ);
        mpfr_floor(wholes[k].get(), wholes[k].get());
        mpfr_mul(cut.get(), wholes[k].get(), size[k].get(), MPFR_RNDN);
        mpfr_sub(rest.get(), rest.get(), cut.get(), MPFR_RNDN);
    }

    // The last part is rounded once, to the digits it is shown with but
    // never below the whole value's last true digit. What rounds up to a
    // whole unit before it carries, and so on up.
    Big last(precision);
    ScaleByTen(last.get(), rest.get(), unitExponent, precision);
    const long double unrounded = mpfr_get_ld(last.get(), MPFR_RNDN);
    if (!std::isfinite(unrounded)) ThrowOverflow();  // a chain of one unit, too large for a value
    const int decimals = KeptDecimals(unrounded, static_cast<int>(-exponent), form);
    const auto roundLast = [&] {
        ScaleByTen(last.get(), rest.get(), unitExponent + decimals, precision);
        mpfr_round(last.get(), last.get());
        ScaleByTen(last.get(), last.get(), -decimals, precision);
    };
    roundLast();
    if (n > 1) {
        Big ratio(precision);
        mpfr_set_ld(ratio.get(), step[n - 2], MPFR_RNDN);
        if (mpfr_cmp(last.get(), ratio.get()) >= 0) {
            PowerOfTen(cut.get(), -unitExponent);
            mpfr_mul(cut.get(), cut.get(), ratio.get(), MPFR_RNDN);
            mpfr_sub(rest.get(), rest.get(), cut.get(), MPFR_RNDN);
            roundLast();
            if (mpfr_sgn(last.get()) < 0) mpfr_set_zero(last.get(), 1);
            mpfr_add_ui(wholes[n - 2].get(), wholes[n - 2].get(), 1, MPFR_RNDN);
        }
        for (size_t k = n - 2; k > 0; --k) {
            mpfr_set_ld(ratio.get(), step[k - 1], MPFR_RNDN);
            if (mpfr_cmp(wholes[k].get(), ratio.get()) >= 0) {
                mpfr_sub(wholes[k].get(), wholes[k].get(), ratio.get(), MPFR_RNDN);
                mpfr_add_ui(wholes[k - 1].get(), wholes[k - 1].get(), 1, MPFR_RNDN);
            }
        }
    }
    const long double lastValue = mpfr_get_ld(last.get(), MPFR_RNDN);
    const std::string lastText = LastPart(Extended(lastValue), form);

    // Japanese units follow their numbers closely, others after a blank.
    bool tight = true;
    for (int unit : chain) {
        const std::string symbol = UnitSymbol(converter, unit);
        if (symbol.empty() || static_cast<unsigned char>(symbol.front()) < 0x80) tight = false;
    }
    // A chain starts at its first part that is not zero, as people write it:
    // 4尺9.5寸, not 0間4尺9.5寸.
    size_t first = 0;
    while (first + 1 < n && mpfr_zero_p(wholes[first].get())) ++first;
    Extended shownLast;
    const bool zero = first + 1 == n && TryParseNumber(lastText, shownLast) && shownLast == Extended(0);
    out.clear();
    if (negative && !zero) out += '-';
    for (size_t k = first; k < n; ++k) {
        if (k > first && !tight) out += ' ';
        out += k + 1 < n ? WholeText(wholes[k].get()) : lastText;
        if (!tight) out += ' ';
        out += UnitSymbol(converter, chain[k]);
    }
    return true;
}

}  // namespace tanikon
