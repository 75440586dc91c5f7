#pragma once
// What kind of quantity each quantity is, declared once by its key: its
// dimension and the row that is its coherent SI unit, through which every
// linear unit of it gets its factor in base units.
#include <span>
#include <string_view>

#include "engine/unit_expression/dimension.hpp"

namespace tanikon::catalogue {

struct QuantityDimension {
    std::string_view key;       // the quantity's key: "pressure"
    Dimension dimension;
    std::string_view baseUnit;  // the key of the row that is 1 in base units ("Pa")...
    long double baseScale = 1;  // ...or this much of them, where the table has no such row
};

std::span<const QuantityDimension> QuantityDimensions();

// The entry of a quantity key; nullptr when it has none.
const QuantityDimension* DimensionOfQuantity(std::string_view key);

}  // namespace tanikon::catalogue
