#pragma once
// Rows of a unit list that head a group of units ("↓輝度単位への変換") and
// name no unit themselves.
#include "engine/converter/converter.hpp"

namespace tanikon {

// True when the row is a heading: the converter refuses a conversion into it.
bool IsHeadingRow(const UnitConverter& converter, int unit);

}  // namespace tanikon
