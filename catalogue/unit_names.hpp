#pragma once
// The texts a unit answers to, as the catalogue writes them.
#include <string>
#include <vector>

#include "engine/converter/converter.hpp"

namespace tanikon::catalogue {

struct UnitNameText {
    std::string text;
    bool reading = false;  // from the label's brackets: another unit's name, maybe
};

// The label's symbol, the names on the unit's row, the label's readings and
// the whole label, in that order.
std::vector<UnitNameText> UnitNameTexts(const UnitConverter& converter, int unit);

}  // namespace tanikon::catalogue
