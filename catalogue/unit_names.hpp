#pragma once
// The texts a unit answers to, as the catalogue writes them.
#include <string>
#include <string_view>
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

// A quantity caption, then each part of it between "/" and "・":
// "応力/圧力/弾性率" -> {"応力/圧力/弾性率", "応力", "圧力", "弾性率"}.
std::vector<std::string_view> CaptionParts(std::string_view caption);

}  // namespace tanikon::catalogue
