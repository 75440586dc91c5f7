#pragma once
// The tabs, their quantities and each quantity's converter, as the window
// and the command line see them. The tab sources declare them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/converter/converter.hpp"

namespace tanikon::catalogue {

struct Page {
    int index;
    std::string_view caption;       // tab caption
    std::string_view groupCaption;  // caption above the quantities
    int columns;
    std::vector<std::string_view> items;  // quantity captions in order
};

// The five tabs in page order.
const std::array<Page, 5>& Pages();

// The caption of a quantity, or empty when page or item is outside the table.
std::string_view QuantityCaption(int page, int item);

// The converter of a quantity, with the user's units after the
// catalogue's; nullptr when page or item is outside the table.
const UnitConverter* FindConverter(int page, int item);

// The catalogue's own table of a quantity, without the user's units.
const UnitConverter* BaseConverter(int page, int item);

// The unit labels of a quantity; empty when it has no converter.
const std::vector<std::string_view>& UnitLabels(int page, int item);

// Every quantity in tab and list order.
std::vector<QuantityPlace> AllQuantities();

// A quantity's key ("length"), empty outside the table, and the quantity
// with a key.
std::string_view QuantityKey(QuantityPlace quantity);
std::optional<QuantityPlace> QuantityWithKey(std::string_view key);

// A unit as ids name it: its quantity's key, ".", and its own key
// ("length.ft", "pressure.kgf/cm2"). Empty for a heading or outside the table.
std::string UnitId(QuantityPlace quantity, int unit);

struct UnitPlace {
    QuantityPlace quantity;
    int unit = -1;
    friend bool operator==(const UnitPlace&, const UnitPlace&) = default;
};
// The unit an id names, the user's included; none when nothing has it.
std::optional<UnitPlace> UnitWithId(std::string_view id);
// The unit of a quantity with the key; -1 when none has it.
int UnitWithKey(QuantityPlace quantity, std::string_view key);

// The same lookups for the conversion request, which sits below the catalogue.
const QuantityDirectory& Directory();

}  // namespace tanikon::catalogue
