#pragma once
// The tabs, their quantities and each quantity's converter, as the window
// and the command line see them. The tab sources declare them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/converter/converter.hpp"
#include "engine/unit_expression/dimension.hpp"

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

// A quantity's dimension; nullptr outside the table.
const Dimension* DimensionOf(QuantityPlace quantity);

// A unit as its row's data, in the coherent unit of its quantity's
// dimension: a value v in it is v * factor + offset there. The user's units
// are their size in a unit of the catalogue.
struct UnitSize {
    enum Kind { Linear, Offset, Formula, Heading };
    Kind kind = Heading;
    Extended factor = 0;  // linear and offset units
    Extended offset = 0;  // offset units
};
// None outside the table. The constants' arithmetic errors propagate.
std::optional<UnitSize> SizeOfUnit(QuantityPlace quantity, int unit, const PhysicalConstants& constants);

// The row that is the coherent unit of the quantity's dimension ("Pa"),
// -1 where none is; and the unit the quantity's sizes are told in: that row,
// or the table's own base unit where there is none (fishing sinkers in g).
int CoherentUnit(QuantityPlace quantity);
int ReferenceUnit(QuantityPlace quantity);

// The same lookups for the conversion request, which sits below the catalogue.
const QuantityDirectory& Directory();

}  // namespace tanikon::catalogue
