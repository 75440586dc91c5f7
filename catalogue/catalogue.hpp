#pragma once
// The tabs, their quantities and each quantity's converter, as the window
// and the command line see them. The tab sources declare them.
#include <array>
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

// The same lookups for the conversion request, which sits below the catalogue.
const QuantityDirectory& Directory();

}  // namespace tanikon::catalogue
