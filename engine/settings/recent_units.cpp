#include "engine/settings/recent_units.hpp"

#include <algorithm>
#include <charconv>

namespace tanikon {

std::vector<int> ParseRecentUnits(std::string_view text, int unitCount) {
    std::vector<int> units;
    while (!text.empty() && units.size() < kRecentUnitsKept) {
        const size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        int unit = -1;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), unit);
        if (error == std::errc() && end == part.data() + part.size() && unit >= 0 && unit < unitCount &&
            std::find(units.begin(), units.end(), unit) == units.end())
            units.push_back(unit);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return units;
}

std::string FormatRecentUnits(const std::vector<int>& units) {
    std::string text;
    for (int unit : units) {
        if (!text.empty()) text += ',';
        text += std::to_string(unit);
    }
    return text;
}

std::vector<int> WithRecentUnit(std::vector<int> units, int unit) {
    units.erase(std::remove(units.begin(), units.end(), unit), units.end());
    units.insert(units.begin(), unit);
    if (units.size() > kRecentUnitsKept) units.resize(kRecentUnitsKept);
    return units;
}

std::string RecentUnitsKey(int page, int item) { return std::to_string(page) + ':' + std::to_string(item); }

std::vector<int> ReadRecentUnits(const ProfileReader& profile, int page, int item, int unitCount) {
    return ParseRecentUnits(profile.ReadString(kRecentUnitsSection, RecentUnitsKey(page, item), ""), unitCount);
}

void WriteRecentUnits(const ProfileFile& profile, int page, int item, const std::vector<int>& units) {
    profile.WriteString(kRecentUnitsSection, RecentUnitsKey(page, item), FormatRecentUnits(units));
}

}  // namespace tanikon
