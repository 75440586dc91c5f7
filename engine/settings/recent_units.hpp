#pragma once
// The units last used in each quantity, most recent first, as the unit
// lists show them above the whole list. Kept in a section of their own, one
// key per quantity, by the units' keys ("length=in,ft,m"), so that rows
// added to a quantity never change what the list means. Files written
// before keep positions under the quantity's place ("0:2=3,0,12"); those
// are read while the quantity has no list of keys.
#include <string>
#include <string_view>
#include <vector>

#include "engine/converter/converter.hpp"
#include "engine/settings/profile_file.hpp"

namespace tanikon {

inline constexpr std::size_t kRecentUnitsKept = 5;

// The stored text read leniently: units the converter has, each once, at
// most kRecentUnitsKept, headings never; anything else is dropped.
// Positions for the older form, keys for the present one.
std::vector<int> ParseRecentUnits(std::string_view text, int unitCount);
std::vector<int> ParseRecentUnitKeys(std::string_view text, const UnitConverter& units);
// Units without a key that a list can hold are left out.
std::string FormatRecentUnitKeys(const std::vector<int>& list, const UnitConverter& units);

// The list with unit moved to its front, no longer than kRecentUnitsKept.
std::vector<int> WithRecentUnit(std::vector<int> units, int unit);
std::vector<std::string> WithRecentUnit(std::vector<std::string> keys, std::string key);

// The units' keys, and the units the keys name now; keys of units that are
// gone (a user's unit taken out of the file) are left out.
std::vector<std::string> RecentUnitKeys(const std::vector<int>& list, const UnitConverter& units);
std::vector<int> UnitsWithKeys(const std::vector<std::string>& keys, const UnitConverter& units);

// A quantity as its stored list is found: by key, else by its place.
struct RecentUnitsOf {
    std::string_view quantityKey;
    QuantityPlace place;
    const UnitConverter& units;
};

// The older form's key: "0:2".
std::string RecentUnitsKey(QuantityPlace place);
std::vector<int> ReadRecentUnits(const ProfileReader& profile, const RecentUnitsOf& quantity);
// Throws as the file's writes do.
void WriteRecentUnits(const ProfileFile& profile, const RecentUnitsOf& quantity, const std::vector<int>& list);

}  // namespace tanikon
