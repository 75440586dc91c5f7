/*
 * Maps a unit's list index to a lasting identity and back. A unit is known by its key when the
 * converter gives one. Without a key it is known by its index, if that index falls within the base
 * converter's rows, and otherwise by -1.
 */
#include "ui/main_window/unit_identity.hpp"

#include "catalogue/catalogue.hpp"

namespace tanikon::ui {

namespace {

int CatalogueUnitCount(int page, int item) {
    const UnitConverter* own = catalogue::BaseConverter(page, item);
    // A missing base converter counts as zero rows, so every index fails the check.
    return own ? static_cast<int>(own->labels().size()) : 0;
}

}  // namespace

UnitIdentity IdentityOfUnit(int page, int item, int unit) {
    const UnitConverter* converter = catalogue::FindConverter(page, item);
    if (!converter || unit < 0 || unit >= static_cast<int>(converter->labels().size())) return {};
    std::string key(converter->unitKey(unit));
    if (!key.empty()) return {std::move(key), -1};
    return {{}, unit < CatalogueUnitCount(page, item) ? unit : -1};
}

int UnitWithIdentity(int page, int item, const UnitIdentity& identity) {
    if (!identity.key.empty()) return catalogue::UnitWithKey({page, item}, identity.key);
    return identity.headingIndex < CatalogueUnitCount(page, item) ? identity.headingIndex : -1;
}

}  // namespace tanikon::ui
