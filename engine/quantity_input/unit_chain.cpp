#include "engine/quantity_input/unit_chain.hpp"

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

    // Whole parts from the largest unit down; the remainder goes on.
    std::vector<long double> wholes(n, 0);
    std::optional<Extended> x = ConvertBetween(converter, value, from, chain[0], constants);
    for (size_t k = 0; x && k + 1 < n; ++k) {
        wholes[k] = std::floor(x->value());
        x = ConvertBetween(converter, *x - Extended(wholes[k]), chain[k], chain[k + 1], constants);
    }
    if (!x) return false;

    // The last part as it will be shown; where that rounds up to a whole
    // unit above, it carries ("5 ft 12 in" is "6 ft 0 in"), and so on up.
    Extended last = *x;
    std::string lastText = LastPart(last, form);
    if (n > 1) {
        Extended shown;
        const long double ratio = Ratio(converter, chain[n - 2], chain[n - 1], constants);
        if (TryParseNumber(lastText, shown) && ratio > 0 && shown.value() >= ratio) {
            const long double rest = shown.value() - ratio;
            last = Extended(rest > 0 ? rest : 0.0L);
            lastText = LastPart(last, form);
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
