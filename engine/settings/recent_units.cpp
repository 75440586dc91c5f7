/*
 * Reads and writes each quantity's list of recently used units in the settings file, newest first.
 * ParseList walks the comma-separated parts through a per-form lambda and keeps each valid unit
 * once, up to kRecentUnitsKept. Parts can be numeric positions or unit keys; keys are matched by a
 * linear search of the converter. ReadRecentUnits prefers the key entry and falls back to the
 * positional one, then drops headings. WriteRecentUnits writes only the key form, so from then on
 * the list is read by key.
 */
#include "engine/settings/recent_units.hpp"

#include <algorithm>
#include <charconv>

#include "engine/text/cp932.hpp"

namespace tanikon {

namespace {

// Each comma-separated part in turn, until the list is full.
template <typename F>
std::vector<int> ParseList(std::string_view text, F unitOf) {
    std::vector<int> units;
    while (!text.empty() && units.size() < kRecentUnitsKept) {
        const size_t comma = text.find(',');
        // With no comma, substr(0, npos) takes the rest of the text as the last part.
        const int unit = unitOf(text.substr(0, comma));
        // A negative result means the part was rejected. Rejected parts and repeats use no slot,
        // so "3,3,x,0" keeps {3, 0}.
        if (unit >= 0 && std::find(units.begin(), units.end(), unit) == units.end()) units.push_back(unit);
        if (comma == std::string_view::npos) break;
        // A trailing comma leaves empty text, which ends the loop without producing an empty part.
        text.remove_prefix(comma + 1);
    }
    return units;
}

int UnitOfKey(std::string_view key, const UnitConverter& units) {
    // Units without a key report an empty key, so an empty key must not be allowed to match them.
    if (key.empty()) return -1;
    for (size_t unit = 0; unit < units.labels().size(); ++unit)
        if (units.unitKey(static_cast<int>(unit)) == key) return static_cast<int>(unit);
    return -1;
}

// No stored text is a line break, so this tells a missing key from an empty one.
constexpr std::string_view kMissing = "\n";

}  // namespace

std::vector<int> ParseRecentUnits(std::string_view text, int unitCount) {
    return ParseList(text, [unitCount](std::string_view part) {
        int unit = -1;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), unit);
        // from_chars skips no spaces and must consume the whole part, so " 3" and "3x" are
        // rejected. A negative number passes this test, but ParseList drops it.
        return error == std::errc() && end == part.data() + part.size() && unit < unitCount ? unit : -1;
    });
}

std::vector<int> ParseRecentUnitKeys(std::string_view text, const UnitConverter& units) {
    return ParseList(text, [&units](std::string_view key) { return UnitOfKey(key, units); });
}

std::string FormatRecentUnitKeys(const std::vector<int>& list, const UnitConverter& units) {
    std::string text, encoded;
    for (int unit : list) {
        const std::string_view key = units.unitKey(unit);
        // A user's unit may be named with a comma or a character the file
        // cannot hold; it is not kept rather than the file not written.
        if (key.empty() || key.find(',') != std::string_view::npos || !TryUtf8ToCp932(key, encoded)) continue;
        if (!text.empty()) text += ',';
        text += key;
    }
    return text;
}

std::vector<int> WithRecentUnit(std::vector<int> units, int unit) {
    // Removing the unit first keeps each entry unique: {3,0,12} with 0 becomes {0,3,12}.
    units.erase(std::remove(units.begin(), units.end(), unit), units.end());
    units.insert(units.begin(), unit);
    // The oldest entries at the back are the ones cut.
    if (units.size() > kRecentUnitsKept) units.resize(kRecentUnitsKept);
    return units;
}

std::vector<std::string> WithRecentUnit(std::vector<std::string> keys, std::string key) {
    std::erase(keys, key);
    keys.insert(keys.begin(), std::move(key));
    if (keys.size() > kRecentUnitsKept) keys.resize(kRecentUnitsKept);
    return keys;
}

std::vector<std::string> RecentUnitKeys(const std::vector<int>& list, const UnitConverter& units) {
    std::vector<std::string> keys;
    for (int unit : list)
        if (const std::string_view key = units.unitKey(unit); !key.empty()) keys.emplace_back(key);
    return keys;
}

// Neither deduplicates nor caps; it keeps the order and length of `keys`, minus any keys that no
// longer name a unit.
std::vector<int> UnitsWithKeys(const std::vector<std::string>& keys, const UnitConverter& units) {
    std::vector<int> list;
    for (const std::string& key : keys)
        if (const int unit = UnitOfKey(key, units); unit >= 0) list.push_back(unit);
    return list;
}

std::string RecentUnitsKey(QuantityPlace place) {
    return std::to_string(place.page) + ':' + std::to_string(place.item);
}

std::vector<int> ReadRecentUnits(const ProfileReader& profile, const RecentUnitsOf& quantity) {
    std::vector<int> list;
    // A stored empty key list reads as "" rather than kMissing, so it yields no recent units and
    // never falls back to positions.
    const std::string keys = profile.ReadString(kRecentUnitsSection, quantity.quantityKey, kMissing);
    if (keys != kMissing)
        list = ParseRecentUnitKeys(keys, quantity.units);
    else
        list = ParseRecentUnits(profile.ReadString(kRecentUnitsSection, RecentUnitsKey(quantity.place), ""),
                                static_cast<int>(quantity.units.labels().size()));
    // Applied to both forms, because a position or key may name a row that is a heading.
    std::erase_if(list, [&quantity](int unit) { return quantity.units.isHeading(unit); });
    return list;
}

// The positional entry stays in the file but is ignored once this key exists.
void WriteRecentUnits(const ProfileFile& profile, const RecentUnitsOf& quantity, const std::vector<int>& list) {
    profile.WriteString(kRecentUnitsSection, quantity.quantityKey, FormatRecentUnitKeys(list, quantity.units));
}

}  // namespace tanikon
