#pragma once
// How the tab sources declare their tabs: one entry per quantity, its
// key, caption and dimension beside its table, in the order the tab shows
// them. A table that another tab shows too is reached by its name below.
#include <string_view>
#include <vector>

#include "catalogue/unit_table.hpp"
#include "engine/unit_expression/dimension.hpp"

namespace tanikon::catalogue {

struct Quantity {
    std::string_view key;  // what stored lists and ids call it: "length"
    std::string_view caption;
    // Several quantities share a dimension (energy and torque); a
    // conversion by dimension cannot tell them apart.
    Dimension dimension;
    const UnitTable& (*table)();
    // The table's base unit (its rows' factors are into it) in the
    // coherent SI unit of the dimension, where it is not that unit: the
    // degree is π/180 rad.
    Expr baseUnit = 1;
};

// Dimensions that quantities on several tabs are declared in. The
// steradian counts as a pure number, as SI counts it (lm = cd·sr); pixels
// and dots are counted, not measured.
namespace dims {
using namespace tanikon::dim;
inline constexpr Dimension Force = Kg * M / (S * S);
inline constexpr Dimension Energy = Force * M;
inline constexpr Dimension Power = Energy / S;
inline constexpr Dimension Volt = Power / A;
inline constexpr Dimension Ohm = Volt / A;
inline constexpr Dimension Farad = A * S / Volt;
inline constexpr Dimension Henry = Volt * S / A;
inline constexpr Dimension Weber = Volt * S;
}  // namespace dims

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
const UnitTable& Energy();           // 重さ・力学; also 輻射熱 of 熱
const UnitTable& MomentOfInertia();  // 重さ・力学; also 慣性能率 of その他
const UnitTable& LatentHeat();       // 熱; also 低位発熱量 of その他

}  // namespace tanikon::catalogue
