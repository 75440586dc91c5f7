#include "catalogue/catalogue.hpp"
#include "catalogue/unit_chains.hpp"
#include "catalogue/unit_search.hpp"
#include "catalogue/user_units.hpp"

// The catalogue as the engine asks for it. Apart from the tables, because
// it answers names through the search index the build makes from them.
namespace tanikon::catalogue {

const QuantityDirectory& Directory() {
    class Catalogue final : public QuantityDirectory {
    public:
        QuantityView Find(int page, int item) const override {
            return {QuantityCaption(page, item), FindConverter(page, item)};
        }
        std::vector<int> UnitsNamed(int page, int item, std::string_view name) const override {
            // The search index may have been built before the user's
            // units were last read: it answers for the catalogue's units,
            // the user's table for its own.
            std::vector<int> units = catalogue::UnitsNamed(page, item, name);
            const int first = CatalogueUnitCount(page, item);
            std::erase_if(units, [first](int unit) { return unit >= first; });
            for (int unit : UserUnitsNamed(page, item, name)) units.push_back(unit);
            return units;
        }
        const std::vector<UnitChain>& Chains(int page, int item) const override { return ChainsOf(page, item); }
    };
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace tanikon::catalogue
