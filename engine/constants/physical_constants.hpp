#pragma once
// The eleven adjustable physical constants and the one table that the
// start-up, the options dialog and the command line all read.
#include <array>
#include <string_view>

#include "engine/number/extended.hpp"

namespace tanikon {

struct PhysicalConstants {
    Extended LightSpeed;
    Extended Pound;
    Extended Calorie;
    Extended Gravity;
    Extended Feet;
    Extended Atm;
    Extended MmHg;
    Extended Syaku;
    Extended Roentgen;
    Extended RoentgenToGray;
    Extended RemOfYear;

    // The built-in values, in full extended precision.
    static PhysicalConstants BuiltIn();
};

struct ConstantInfo {
    std::string_view field;        // the field's name ("LightSpeed")
    Extended PhysicalConstants::*member;
    std::string_view settingsKey;  // key in section "Const"
    std::string_view defaultText;  // start-up default
    std::string_view dialogDefaultText;  // the options dialog's default
    std::string_view pickerEntry;  // entry of the options dialog's picker
    std::string_view unitLabel;    // unit shown beside the picker
    long double builtIn;
};

inline constexpr std::string_view kConstSection = "Const";

// In list position order: the order of reading at start-up and of the picker.
extern const std::array<ConstantInfo, 11> kConstantTable;

// The entry for a field name, or nullptr.
const ConstantInfo* FindConstant(std::string_view field);

}  // namespace tanikon
