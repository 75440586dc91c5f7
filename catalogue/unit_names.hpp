#pragma once
// The names people type for a unit, kept beside the tab sources: symbols
// (ft, psi, kgf/cm2), the Japanese name with its kana reading (坪, つぼ),
// English names (foot, horsepower). Search reads them together with the
// readings written in the labels' brackets, so a name already written in a
// label need not be repeated here. Rows are keyed by the unit's label,
// exactly as the list shows it; a test holds every row to a real label.
#include <string_view>
#include <vector>

namespace tanikon::catalogue {

struct UnitNames {
    std::string_view label;
    std::vector<std::string_view> names;
};

struct QuantityNames {
    std::string_view quantity;  // the quantity's caption on its tab
    std::vector<UnitNames> units;
};

// One list per tab, in tab order. A quantity that shows another tab's table
// (輻射熱, 慣性能率, 低位発熱量) takes that table's names and has no entry.
const std::vector<QuantityNames>& LengthTimeNames();        // 長さ・時間
const std::vector<QuantityNames>& MassMechanicsNames();     // 重さ・力学
const std::vector<QuantityNames>& HeatNames();              // 熱
const std::vector<QuantityNames>& ElectromagnetismNames();  // 電磁気
const std::vector<QuantityNames>& OtherNames();             // その他

}  // namespace tanikon::catalogue
