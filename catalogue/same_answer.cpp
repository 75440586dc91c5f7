#include "catalogue/same_answer.hpp"

#include <cmath>
#include <optional>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"

namespace tanikon::catalogue {

namespace {

// What one conversion gives: its number, or that it was refused or failed.
struct Answer {
    std::optional<long double> value;
    bool operator==(const Answer& other) const {
        if (!value || !other.value) return !value && !other.value;
        if (std::isnan(*value) || std::isnan(*other.value)) return std::isnan(*value) && std::isnan(*other.value);
        return *value == *other.value;
    }
};

Answer ConvertProbe(const UnitConverter& converter, int from, int to, long double value,
                    const PhysicalConstants& constants) {
    NoteSink notes(false);
    ConversionContext ctx{from, to, constants, notes, {}};
    try {
        const Extended result = converter.Convert(Extended(value), ctx);
        if (ctx.refusal) return {};
        return {result.value()};
    } catch (...) {
        return {};
    }
}

std::optional<int> OneUnitNamed(QuantityPlace quantity, std::string_view name) {
    const std::vector<int> units = UnitsNamed(quantity, name);
    if (units.size() != 1) return std::nullopt;
    return units[0];
}

}  // namespace

bool GiveTheSameAnswer(QuantityPlace a, QuantityPlace b, const std::vector<std::string_view>& names) {
    const UnitConverter* ca = FindConverter(a.page, a.item);
    const UnitConverter* cb = FindConverter(b.page, b.item);
    if (!ca || !cb) return false;
    if (ca == cb) return true;
    if (names.size() < 2) return false;
    std::vector<int> unitsA, unitsB;
    for (std::string_view name : names) {
        const std::optional<int> ua = OneUnitNamed(a, name);
        const std::optional<int> ub = OneUnitNamed(b, name);
        if (!ua || !ub) return false;
        unitsA.push_back(*ua);
        unitsB.push_back(*ub);
    }
    // Several values of either sign: one alone could agree by chance (0
    // agrees everywhere), and a unit with an offset agrees at one value.
    static constexpr long double kProbes[] = {1, 7.25L, -3.5L, 1234.5L};
    const PhysicalConstants constants = PhysicalConstants::BuiltIn();
    for (size_t i = 1; i < names.size(); ++i)
        for (long double probe : kProbes)
            if (!(ConvertProbe(*ca, unitsA[0], unitsA[i], probe, constants) ==
                  ConvertProbe(*cb, unitsB[0], unitsB[i], probe, constants)))
                return false;
    return true;
}

std::vector<QuantityPlace> WithoutSameAnswers(const std::vector<QuantityPlace>& quantities,
                                              const std::vector<std::string_view>& names) {
    std::vector<QuantityPlace> kept;
    for (const QuantityPlace& q : quantities) {
        bool same = false;
        for (const QuantityPlace& k : kept)
            if ((same = GiveTheSameAnswer(k, q, names))) break;
        if (!same) kept.push_back(q);
    }
    return kept;
}

}  // namespace tanikon::catalogue
