/*
 * Defines the one table of the eleven constants. Each entry ties a field name to its
 * PhysicalConstants member, its settings key, its default texts, picker entry, unit label and
 * built-in value. The table's order, not the struct's declaration order, sets the order of reading
 * and of the picker: Gravity comes second here but fourth in the struct. The two default texts may
 * differ in form, as RoentgenToGray's "0.0087" at start-up and "8.7E-3" in the dialog.
 */
#include "engine/constants/physical_constants.hpp"

namespace tanikon {

// clang-format off
const std::array<ConstantInfo, 11> kConstantTable = {{
    {"LightSpeed",     &PhysicalConstants::LightSpeed,     "Light Speed",   "2.99792458E+8",            "2.99792458E+8",            "光速 =",          "m/s",  299792458.0L},
    {"Gravity",        &PhysicalConstants::Gravity,        "Gravity",       "9.80665",                  "9.80665",                  "重力加速度　=",   "m/s2", 9.80665L},
    {"Pound",          &PhysicalConstants::Pound,          "Pound",         "0.45359237",               "0.45359237",               "1 lb =",          "kg",   0.45359237L},
    {"Feet",           &PhysicalConstants::Feet,           "Feet",          "0.30480",                  "0.30480",                  "1 ft =",          "m",    0.3048L},
    {"Atm",            &PhysicalConstants::Atm,            "Atm",           "101325",                   "101325",                   "1 atm =",         "Pa",   101325.0L},
    {"MmHg",           &PhysicalConstants::MmHg,           "mmHG",          "133.32236842105263157894", "133.32236842105263157894", "1 mmHg =",        "Pa",   133.32236842105263157894L},
    {"Calorie",        &PhysicalConstants::Calorie,        "Calorie",       "4.1868",                   "4.1868",                   "1 calorie　=",    "J",    4.1868L},
    {"Syaku",          &PhysicalConstants::Syaku,          "Syaku",         "0.303030303030303030303",  "0.3030303030303030303030", "1　尺 =",         "m",    0.303030303030303030303L},
    {"Roentgen",       &PhysicalConstants::Roentgen,       "Roentgen",      "2.58E-4",                  "2.58E-4",                  "1 R =",           "C/kg", 2.58E-4L},
    {"RoentgenToGray", &PhysicalConstants::RoentgenToGray, "RoentgeToGray", "0.0087",                   "8.7E-3",                   "1 R =",           "Gy",   0.0087L},
    {"RemOfYear",      &PhysicalConstants::RemOfYear,      "REMofYear",     "0.001",                    "0.001",                    "年間被爆量 =",    "Gy",   0.001L},
}};
// clang-format on

PhysicalConstants PhysicalConstants::BuiltIn() {
    // The table has one entry for each of the eleven members, so the loop assigns every one of
    // them.
    PhysicalConstants c;
    // Built from the long double column rather than by parsing a default text, so MmHg keeps
    // 133.32236842105263157894 to full extended precision.
    for (const ConstantInfo& info : kConstantTable) c.*info.member = Extended(info.builtIn);
    return c;
}

const ConstantInfo* FindConstant(std::string_view field) {
    // An exact, case-sensitive match on the field name, not the settings key: "RoentgenToGray" is
    // found, "RoentgeToGray" is not.
    for (const ConstantInfo& info : kConstantTable)
        if (info.field == field) return &info;
    // Any unknown name gives nullptr, an empty one included; a found pointer stays valid for the
    // program's life.
    return nullptr;
}

}  // namespace tanikon
