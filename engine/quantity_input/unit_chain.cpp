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

// How many of the smaller unit make one of the larger; a whole number when
// it is one to within the last bits (12 in to the ft, whatever Feet is).
long double Ratio(const UnitConverter& converter, int larger, int smaller, const PhysicalConstants& constants) {
    const std::optional<Extended> r = ConvertBetween(converter, 1, larger, smaller, constants);
    if (!r) return 0;
    const long double whole = std::round(r->value());
    return std::fabs(r->value() - whole) <= 1e-12L * whole ? whole : r->value();
}

// The decimals of the last unit a display form keeps of a total in it: its
// decimals in the fixed form, else what its significant digits leave after
// the whole part (negative for a total beyond them). Digits beyond an 80-bit
// value's are the forms' defaults, as the result box has them.
int KeptDecimals(long double total, DisplayForm form) {
    constexpr int kValueDigits = 18;
    const bool beyond = form.digits > kValueDigits;
    if (form.format == ResultFormat::Fixed) return beyond ? 2 : std::max(form.digits, 0);
    const int digits = beyond ? 15 : std::clamp(form.digits, 2, kValueDigits);
    if (total == 0) return digits;
    return digits - (static_cast<int>(std::floor(std::log10(std::fabs(total)))) + 1);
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
            refusal = std::string(messages::kChainNotLinear) + "「" + UnitSymbol(converter, unit) + "」";
            return false;
        }
    const size_t n = chain.size();
    const bool negative = value < Extended(0);
    if (negative) value = -value;

    // The whole value in the last unit, rounded once to what the display
    // form shows of it; every part is cut from that one number, so the
    // parts add up to it and none can show the noise of the arithmetic.
    const std::optional<Extended> total = ConvertBetween(converter, value, from, chain[n - 1], constants);
    if (!total) return false;
    const int decimals = KeptDecimals(total->value(), form);
    long double rest = RoundTo(total->value(), decimals);
    // Last units in one of each unit of the chain.
    std::vector<long double> size(n, 1);
    for (size_t k = n - 1; k > 0; --k) size[k - 1] = size[k] * Ratio(converter, chain[k - 1], chain[k], constants);
    std::vector<long double> wholes(n, 0);
    for (size_t k = 0; k + 1 < n; ++k) {
        if (!(size[k] > 0)) return false;
        wholes[k] = std::floor(rest / size[k]);
        rest -= wholes[k] * size[k];
    }
    // A division that fell just short of a whole unit leaves all of it in
    // the last part: it carries, and so on up.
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
