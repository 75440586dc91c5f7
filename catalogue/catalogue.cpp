/*
 * Resolves every catalogue lookup from a (page, item) place. The five tabs are fixed in page
 * order, and FindQuantity turns a place into a quantity or nullptr. Each public function maps that
 * nullptr to an empty view, nullptr, -1 or no value. Converters come in two layers: FindConverter
 * tries the user's converter first and falls back to the catalogue's own table, while
 * BaseConverter and CoherentUnit see only the catalogue's. Unit ids are a quantity key and a unit
 * key joined by a dot, and they are resolved back by linear searches over every quantity and unit.
 */
#include "catalogue/catalogue.hpp"

#include <cmath>
#include <limits>

#include "catalogue/registry.hpp"
#include "catalogue/user_units_table.hpp"
#include "engine/number/errors.hpp"

namespace tanikon::catalogue {

namespace {

// The tabs in page order.
const std::array<const Tab*, 5>& Tabs() {
    // A page index is its position in this array. FindQuantity, Pages and AllQuantities all count
    // from here, so reordering the array renumbers every place.
    static const std::array<const Tab*, 5> tabs = {
        &LengthTimeTab(), &MassMechanicsTab(), &HeatTab(), &ElectromagnetismTab(), &OtherTab(),
    };
    return tabs;
}

const Quantity* FindQuantity(int page, int item) {
    // A negative or too-large page or item gives nullptr instead of indexing out of range, and
    // every lookup below relies on that.
    if (page < 0 || static_cast<size_t>(page) >= Tabs().size()) return nullptr;
    const auto& quantities = Tabs()[page]->quantities;
    if (item < 0 || static_cast<size_t>(item) >= quantities.size()) return nullptr;
    return &quantities[item];
}

}  // namespace

const std::array<Page, 5>& Pages() {
    // Built once, on the first call. Each Page copies its tab's index, captions and column count
    // and lists the quantity captions in order, so items[i] is the caption of place (index, i).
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
    // A user converter for the place, when there is one, takes precedence over the catalogue's
    // table.
    if (const UnitConverter* user = UserConverter(page, item)) return user;
    return BaseConverter(page, item);
}

const UnitConverter* BaseConverter(int page, int item) {
    const Quantity* quantity = FindQuantity(page, item);
    return quantity ? &quantity->table() : nullptr;
}

const Dimension* DimensionOf(QuantityPlace place) {
    const Quantity* quantity = FindQuantity(place.page, place.item);
    return quantity ? &quantity->dimension : nullptr;
}

std::optional<UnitSize> SizeOfUnit(QuantityPlace place, int unit, const PhysicalConstants& constants) {
    const Quantity* quantity = FindQuantity(place.page, place.item);
    if (!quantity) return std::nullopt;
    // A user unit is resolved to the catalogue row it is sized in, and its own size becomes an
    // extra scale. For example, a user unit of size 12 on a row of factor 0.0254, with a base of
    // 1, gets a factor of 12 × 0.0254 = 0.3048.
    Extended scale = 1;
    if (const UserUnitsTable* users = UserTable(place.page, place.item)) {
        if (const UserUnit* own = users->userUnit(unit)) {
            unit = own->reference;
            scale = own->size;
        }
    }
    const UnitRow* row = quantity->table().row(unit);
    // An index past the catalogue table, user unit or not, gives no value.
    if (!row) return std::nullopt;
    // Headings and formula rows carry no factor, so they return with factor and offset left at 0.
    switch (row->kind) {
        case RowKind::Separator: return UnitSize{UnitSize::Heading};
        case RowKind::Formula: return UnitSize{UnitSize::Formula};
        case RowKind::Linear:
        case RowKind::Offset: break;
    }
    // The row's factor and offset are both multiplied by the quantity's baseUnit value. Arithmetic
    // errors from the constants propagate out of here.
    const Extended base = quantity->baseUnit(constants);
    UnitSize size{row->kind == RowKind::Offset ? UnitSize::Offset : UnitSize::Linear};
    size.factor = scale * row->line.factor(constants) * base;
    if (row->line.offset) size.offset = (*row->line.offset)(constants) * base;
    return size;
}

int CoherentUnit(QuantityPlace quantity) {
    // A ratio and its inverse (180/π and π/180) meet at 1 within rounding.
    constexpr long double kRounding = 8 * std::numeric_limits<long double>::epsilon();
    // The built-in constants are used so that the answer does not change with the user's
    // constants.
    const PhysicalConstants constants = PhysicalConstants::BuiltIn();
    const UnitConverter* table = BaseConverter(quantity.page, quantity.item);
    if (!table) return -1;
    // Only the catalogue's rows are searched. The first row whose linear factor rounds to 1 wins,
    // so of two such rows the earlier is returned.
    for (int unit = 0; unit < static_cast<int>(table->labels().size()); ++unit) {
        // A row whose size throws is skipped, so one failing constant cannot hide a later coherent
        // row.
        try {
            const std::optional<UnitSize> size = SizeOfUnit(quantity, unit, constants);
            if (size && size->kind == UnitSize::Linear && std::fabs(size->factor.value() - 1) <= kRounding)
                return unit;
        } catch (const Exception&) {
        }
    }
    return -1;
}

int ReferenceUnit(QuantityPlace quantity) {
    const int coherent = CoherentUnit(quantity);
    // A coherent row is returned as found. The -1 also passes through when the place has no table;
    // otherwise row 0 is the reference.
    if (coherent >= 0 || !BaseConverter(quantity.page, quantity.item)) return coherent;
    return 0;
}

std::vector<QuantityPlace> AllQuantities() {
    std::vector<QuantityPlace> out;
    for (int page = 0; page < static_cast<int>(Tabs().size()); ++page)
        for (size_t item = 0; item < Tabs()[page]->quantities.size(); ++item)
            out.push_back({page, static_cast<int>(item)});
    return out;
}

std::string_view QuantityKey(QuantityPlace place) {
    const Quantity* quantity = FindQuantity(place.page, place.item);
    return quantity ? quantity->key : std::string_view{};
}

std::optional<QuantityPlace> QuantityWithKey(std::string_view key) {
    // A linear scan in tab and list order that returns the first quantity with the key.
    for (QuantityPlace place : AllQuantities())
        if (QuantityKey(place) == key) return place;
    return std::nullopt;
}

std::string UnitId(QuantityPlace quantity, int unit) {
    // FindConverter is used, so user units get ids as well as catalogue rows.
    const UnitConverter* converter = FindConverter(quantity.page, quantity.item);
    const std::string_view key = converter ? converter->unitKey(unit) : std::string_view{};
    // A row with no key gets no id, rather than one ending in a dot.
    if (key.empty()) return {};
    return std::string(QuantityKey(quantity)) + "." + std::string(key);
}

int UnitWithKey(QuantityPlace quantity, std::string_view key) {
    const UnitConverter* converter = FindConverter(quantity.page, quantity.item);
    // User units can be found by key too, and an empty key matches nothing.
    if (!converter || key.empty()) return -1;
    for (size_t unit = 0; unit < converter->labels().size(); ++unit)
        if (converter->unitKey(static_cast<int>(unit)) == key) return static_cast<int>(unit);
    return -1;
}

std::optional<UnitPlace> UnitWithId(std::string_view id) {
    // Quantity keys have no dot; unit keys may ("fur.").
    const size_t dot = id.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::optional<QuantityPlace> quantity = QuantityWithKey(id.substr(0, dot));
    if (!quantity) return std::nullopt;
    const int unit = UnitWithKey(*quantity, id.substr(dot + 1));
    if (unit < 0) return std::nullopt;
    return UnitPlace{*quantity, unit};
}

const std::vector<std::string_view>& UnitLabels(int page, int item) {
    // A function static, so that a reference can still be returned when the place has no
    // converter.
    static const std::vector<std::string_view> kNone;
    const UnitConverter* converter = FindConverter(page, item);
    return converter ? converter->labels() : kNone;
}

}  // namespace tanikon::catalogue
