#include "engine/quantity_input/unit_chain.hpp"

#include <algorithm>
#include <cmath>

#include "engine/messages/messages.hpp"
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
// its whole part), but no more than the whole value, in the same unit, has
// true digits after its own whole part. Digits beyond an 80-bit value's are
// the forms' defaults, as the result box has them.
int KeptDecimals(long double last, long double total, DisplayForm form) {
    constexpr int kValueDigits = 18;
    const bool beyond = form.digits > kValueDigits;
    const int shown = form.format == ResultFormat::Fixed
                          ? (beyond ? 2 : std::max(form.digits, 0))
                          : DecimalsBefore(last, beyond ? 15 : std::clamp(form.digits, 2, kValueDigits));
    return std::min(shown, DecimalsBefore(total, kTrueDigits));
}

long double RoundTo(long double x, int decimals) {
    if (decimals >= 0) {
        const long double scale = std::pow(10.0L, decimals);
        return std::round(x * scale) / scale;
    }
    const long double scale = std::pow(10.0L, -decimals);
    return std::round(x / scale) * scale;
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
    if (chain.empty()) return false;
    for (int unit : chain)
        if (converter.isHeading(unit) || !Linear(converter, from, unit, constants, true)) {
            refusal = std::string(messages::kChainNotLinear) + messages::Quoted(UnitSymbol(converter, unit));
            return false;
        }
    const size_t n = chain.size();
    const bool negative = value < Extended(0);
    if (negative) value = -value;

    // Whole parts cut from the value in the last unit, largest first.
    const std::optional<Extended> total = ConvertBetween(converter, value, from, chain[n - 1], constants);
    if (!total) return false;
    // Last units in one of each unit of the chain.
    std::vector<long double> size(n, 1);
    for (size_t k = n - 1; k > 0; --k) size[k - 1] = size[k] * Ratio(converter, chain[k - 1], chain[k], constants);
    long double rest = total->value();
    std::vector<long double> wholes(n, 0);
    for (size_t k = 0; k + 1 < n; ++k) {
        if (!(size[k] > 0)) return false;
        wholes[k] = std::floor(rest / size[k]);
        rest -= wholes[k] * size[k];
    }
    // The last part is rounded once, to the digits it is shown with but never
    // below the whole value's last true digit, so the arithmetic's noise
    // never shows. A division that fell just short of a whole unit leaves all
    // of it in the last part, which then rounds up to it: it carries, and so
    // on up.
    const int decimals = KeptDecimals(rest, total->value(), form);
    Extended last(std::max(RoundTo(rest, decimals), 0.0L));
    if (n > 1) {
        const long double ratio = Ratio(converter, chain[n - 2], chain[n - 1], constants);
        if (ratio > 0 && last.value() >= ratio) {
            last = Extended(std::max(RoundTo(last.value() - ratio, decimals), 0.0L));
            wholes[n - 2] += 1;
        }
        for (size_t k = n - 2; k > 0; --k) {
            const long double up = Ratio(converter, chain[k - 1], chain[k], constants);
            if (up > 0 && wholes[k] >= up) {
                wholes[k] -= up;
                wholes[k - 1] += 1;
            }
        }
    }
    const std::string lastText = LastPart(last, form);

    // Japanese units follow their numbers closely, others after a blank.
    bool tight = true;
    for (int unit : chain) {
        const std::string symbol = UnitSymbol(converter, unit);
        if (symbol.empty() || static_cast<unsigned char>(symbol.front()) < 0x80) tight = false;
    }
    Extended shownLast;
    bool zero = TryParseNumber(lastText, shownLast) && shownLast == Extended(0);
    for (size_t k = 0; k + 1 < n; ++k) zero = zero && wholes[k] == 0;
    out.clear();
    if (negative && !zero) out += '-';
    for (size_t k = 0; k < n; ++k) {
        if (k > 0 && !tight) out += ' ';
        out += k + 1 < n ? RenderNumber(Extended(wholes[k]), NumberStyle::Fixed, 18, 0) : lastText;
        if (!tight) out += ' ';
        out += UnitSymbol(converter, chain[k]);
    }
    return true;
}

}  // namespace tanikon
