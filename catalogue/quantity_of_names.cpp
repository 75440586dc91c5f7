/*
 * Chooses the quantity that a set of unit names stands in. QuantitiesOfNames starts from the
 * quantities that name every unit, drops each that gives the same answer as an earlier one, then
 * keeps those whose worst-matched name matches most closely; QuantityChoice::chosen makes the
 * final pick. QuantitiesOfKind does the same job for expressions: among the quantities of one
 * dimension it keeps those naming the most names, then drops look-alikes. Input order is kept
 * throughout, so an earlier quantity wins every tie.
 */
#include "catalogue/quantity_of_names.hpp"

#include <algorithm>
#include <limits>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "catalogue/same_answer.hpp"
#include "catalogue/unit_expression_names.hpp"

namespace tanikon::catalogue {

namespace {

// The names' worst match in the quantity: a name refused as a flipped
// prefix is worst of all.
int Closeness(QuantityPlace quantity, const std::vector<std::string_view>& names, bool withUsers) {
    // Ranks a name that finds no unit behind every real closeness, as long as real closenesses
    // stay below 2^20.
    constexpr int kRefusedOnly = 1 << 20;
    int worst = 0;
    for (std::string_view name : names) {
        const UnitNameLookup found = LookUpUnitName(quantity, name, withUsers);
        // Lower is closer; taking the maximum lets one poorly matched name decide the quantity's
        // rank.
        worst = std::max(worst, found.units.empty() ? kRefusedOnly : found.closeness);
    }
    return worst;
}

// Expects a non-empty list, since it reads front(); the caller reaches it only when there are
// several quantities. A quantity with no dimension makes the result false.
bool AllOfOneKind(const std::vector<QuantityPlace>& quantities) {
    const Dimension* first = DimensionOf(quantities.front());
    if (!first) return false;
    for (const QuantityPlace& q : quantities) {
        const Dimension* kind = DimensionOf(q);
        if (!kind || !(*kind == *first)) return false;
    }
    return true;
}

}  // namespace

std::vector<QuantityPlace> QuantitiesOfKind(const Dimension& kind, const std::vector<std::string_view>& names) {
    std::vector<QuantityPlace> most;
    size_t best = 0;
    for (const QuantityPlace& q : AllQuantities()) {
        const Dimension* own = DimensionOf(q);
        if (!own || !(*own == kind)) continue;
        size_t count = 0;
        for (std::string_view name : names)
            if (!LookUpUnitName(q, name).units.empty()) ++count;
        // A strictly higher count clears the earlier ties and an equal count joins them; counts of
        // 1, 2, 2 keep the second and third. If no name is found anywhere, every quantity of the
        // kind ties at 0 and all are kept.
        if (count > best) most.clear();
        if (count >= best) most.push_back(q);
        best = std::max(best, count);
    }
    std::vector<QuantityPlace> distinct;
    for (const QuantityPlace& q : most) {
        bool alike = false;
        // Each candidate is compared with every quantity kept so far, so the first of any group of
        // look-alikes is the one that stays.
        for (const QuantityPlace& kept : distinct) alike = alike || NamedUnitsAlike(kept, q, names);
        if (!alike) distinct.push_back(q);
    }
    return distinct;
}

QuantityChoice QuantitiesOfNames(const std::vector<std::string_view>& names, bool withUsers) {
    QuantityChoice choice;
    // An empty list gives an empty choice, and chosen() then returns none.
    if (names.empty()) return choice;
    // Quantities that convert these units alike are one choice (長さ and 波長).
    std::vector<QuantityPlace> quantities = WithoutSameAnswers(QuantitiesNamingUnits(names, withUsers), names);
    if (quantities.size() > 1) {
        int best = std::numeric_limits<int>::max();
        std::vector<QuantityPlace> closest;
        for (const QuantityPlace& q : quantities) {
            const int closeness = Closeness(q, names, withUsers);
            // The same tie scheme as in QuantitiesOfKind, but here the lowest worst closeness
            // wins.
            if (closeness < best) closest.clear();
            if (closeness <= best) closest.push_back(q);
            best = std::min(best, closeness);
        }
        quantities = std::move(closest);
    }
    // Only meaningful with several quantities left; a single quantity is chosen whatever this flag
    // says.
    choice.firstStands = quantities.size() > 1 && AllOfOneKind(quantities);
    choice.quantities = std::move(quantities);
    return choice;
}

std::optional<QuantityPlace> QuantityOfNames(const std::vector<std::string_view>& names, bool withUsers) {
    return QuantitiesOfNames(names, withUsers).chosen();
}

std::optional<UnitPlace> UnitOfValue(const std::vector<std::string_view>& valueNames,
                                     const std::vector<std::string_view>& targets,
                                     const std::optional<QuantityPlace>& given) {
    if (valueNames.empty()) return std::nullopt;
    std::optional<QuantityPlace> quantity = given;
    // The targets join the value's names, so they can narrow the quantity: "ft" written alongside
    // a length target picks 長さ.
    if (!quantity) {
        std::vector<std::string_view> names(valueNames);
        names.insert(names.end(), targets.begin(), targets.end());
        quantity = QuantityOfNames(names);
    }
    if (!quantity) return std::nullopt;
    // Only the first value name fixes the unit. A name that matches several rows of the quantity,
    // or none, gives no unit.
    const std::vector<int> units = LookUpUnitName(*quantity, valueNames.front()).units;
    if (units.size() != 1) return std::nullopt;
    return UnitPlace{*quantity, units.front()};
}

}  // namespace tanikon::catalogue
