#pragma once
// How the tab sources declare their tabs: one entry per quantity, its
// key and caption beside its table, in the order the tab shows them. A table that
// another tab shows too is reached by its name below.
#include <string_view>
#include <vector>

#include "engine/converter/converter.hpp"

namespace tanikon::catalogue {

struct Quantity {
    std::string_view key;  // what stored lists and ids call it: "length"
    std::string_view caption;
    const UnitConverter& (*table)();
};

struct Tab {
    std::string_view caption;       // tab caption
    std::string_view groupCaption;  // caption above the quantities
    int columns;                    // the quantities are laid out in this many columns
    std::vector<Quantity> quantities;
};

inline constexpr std::string_view kChooseUnitCaption = "単位を選択してください";

// Defined at the end of each tab's source.
const Tab& LengthTimeTab();        // 長さ・時間
const Tab& MassMechanicsTab();     // 重さ・力学
const Tab& HeatTab();              // 熱
const Tab& ElectromagnetismTab();  // 電磁気
const Tab& OtherTab();             // その他

// Tables shown on more than one tab.
const UnitConverter& Energy();           // 重さ・力学; also 輻射熱 of 熱
const UnitConverter& MomentOfInertia();  // 重さ・力学; also 慣性能率 of その他
const UnitConverter& LatentHeat();       // 熱; also 低位発熱量 of その他

}  // namespace tanikon::catalogue
