#include "catalogue/catalogue.hpp"

#include "catalogue/registry.hpp"
#include "catalogue/user_units_table.hpp"

namespace tanikon::catalogue {

namespace {

// The tabs in page order.
const std::array<const Tab*, 5>& Tabs() {
    static const std::array<const Tab*, 5> tabs = {
        &LengthTimeTab(), &MassMechanicsTab(), &HeatTab(), &ElectromagnetismTab(), &OtherTab(),
    };
    return tabs;
}

const Quantity* FindQuantity(int page, int item) {
    if (page < 0 || static_cast<size_t>(page) >= Tabs().size()) return nullptr;
    const auto& quantities = Tabs()[page]->quantities;
    if (item < 0 || static_cast<size_t>(item) >= quantities.size()) return nullptr;
    return &quantities[item];
}

}  // namespace

const std::array<Page, 5>& Pages() {
    static const std::array<Page, 5> pages = [] {
        std::array<Page, 5> out;
        for (int index = 0; index < static_cast<int>(out.size()); ++index) {
            const Tab& tab = *Tabs()[index];
            Page& page = out[index];
            page = Page{index, tab.caption, tab.groupCaption, tab.columns, {}};
            for (const Quantity& quantity : tab.quantities) page.items.push_back(quantity.caption);
        }
        return out;
    }();
    return pages;
}

std::string_view QuantityCaption(int page, int item) {
    const Quantity* quantity = FindQuantity(page, item);
    return quantity ? quantity->caption : std::string_view{};
}

const UnitConverter* FindConverter(int page, int item) {
    if (const UnitConverter* user = UserConverter(page, item)) return user;
    return BaseConverter(page, item);
}

const UnitConverter* BaseConverter(int page, int item) {
    const Quantity* quantity = FindQuantity(page, item);
    return quantity ? &quantity->table() : nullptr;
}

const std::vector<std::string_view>& UnitLabels(int page, int item) {
    static const std::vector<std::string_view> kNone;
    const UnitConverter* converter = FindConverter(page, item);
    return converter ? converter->labels() : kNone;
}

}  // namespace tanikon::catalogue
