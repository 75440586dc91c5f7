#pragma once
// Each tab's source hands out its converters by item number; a tab
// answers nullptr for an item it does not (yet) convert. Converters that
// several tabs show are reached through the tab that declares them.
#include "engine/converter/converter.hpp"

namespace tanikon::catalogue {

const UnitConverter* LengthTimeConverter(int item);        // 長さ・時間
const UnitConverter* MassMechanicsConverter(int item);     // 重さ・力学
const UnitConverter* HeatConverter(int item);              // 熱
const UnitConverter* ElectromagnetismConverter(int item);  // 電磁気
const UnitConverter* OtherConverter(int item);             // その他

}  // namespace tanikon::catalogue
