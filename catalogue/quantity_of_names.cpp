#include "catalogue/quantity_of_names.hpp"

#include <algorithm>
#include <limits>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "catalogue/quantity_dimensions.hpp"
#include "catalogue/same_answer.hpp"

namespace tanikon::catalogue {

namespace {

// The names' worst match in the quantity: a name refused as a flipped
// prefix is worst of all.
int Closeness(QuantityPlace quantity, const std::vector<std::string_view>& names, bool withUsers) {
    constexpr int kRefusedOnly = 1 << 20;
    int worst = 0;
    for (std::string_view name : names) {
        const UnitNameLookup found = LookUpUnitName(quantity, name, withUsers);
        worst = std::max(worst, found.units.empty() ? kRefusedOnly : found.closeness);
    }
    return worst;
}

bool AllOfOneKind(const std::vector<QuantityPlace>& quantities) {
    const QuantityDimension* first = DimensionOfQuantity(QuantityKey(quantities.front()));
    if (!first) return false;
    for (const QuantityPlace& q : quantities) {
        const QuantityDimension* kind = DimensionOfQuantity(QuantityKey(q));
        if (!kind || !(kind->dimension == first->dimension)) return false;
    }
    return true;
}

}  // namespace

QuantityChoice QuantitiesOfNames(const std::vector<std::string_view>& names, bool withUsers) {
    QuantityChoice choice;
    if (names.empty()) return choice;
    // Quantities that convert these units alike are one choice (長さ and 波長).
    std::vector<QuantityPlace> quantities = WithoutSameAnswers(QuantitiesNamingUnits(names, withUsers), names);
    if (quantities.size() > 1) {
        int best = std::numeric_limits<int>::max();
        std::vector<QuantityPlace> closest;
        for (const QuantityPlace& q : quantities) {
            const int closeness = Closeness(q, names, withUsers);
            if (closeness < best) closest.clear();
            if (closeness <= best) closest.push_back(q);
            best = std::min(best, closeness);
        }
        quantities = std::move(closest);
    }
    choice.firstStands = quantities.size() > 1 && AllOfOneKind(quantities);
    choice.quantities = std::move(quantities);
    return choice;
}

std::optional<QuantityPlace> QuantityOfNames(const std::vector<std::string_view>& names, bool withUsers) {
    return QuantitiesOfNames(names, withUsers).chosen();
}

}  // namespace tanikon::catalogue
