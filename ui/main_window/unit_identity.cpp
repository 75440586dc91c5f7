#include "ui/main_window/unit_identity.hpp"

#include <algorithm>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/user_units.hpp"

namespace tanikon::ui {

UnitIdentity IdentityOfUnit(int page, int item, int unit) {
    const std::vector<std::string_view>& labels = catalogue::UnitLabels(page, item);
    if (unit < 0 || unit >= static_cast<int>(labels.size())) return {};
    if (unit < catalogue::CatalogueUnitCount(page, item)) return {unit, {}};
    return {-1, std::string(labels[static_cast<size_t>(unit)])};
}

int UnitWithIdentity(int page, int item, const UnitIdentity& identity) {
    const std::vector<std::string_view>& labels = catalogue::UnitLabels(page, item);
    if (identity.catalogueIndex >= 0)
        return identity.catalogueIndex < static_cast<int>(labels.size()) ? identity.catalogueIndex : -1;
    if (identity.userLabel.empty()) return -1;
    const int first = std::min(catalogue::CatalogueUnitCount(page, item), static_cast<int>(labels.size()));
    const auto found = std::find(labels.begin() + first, labels.end(), identity.userLabel);
    return found == labels.end() ? -1 : static_cast<int>(found - labels.begin());
}

}  // namespace tanikon::ui
