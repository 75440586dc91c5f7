#pragma once
// The units last used in each quantity, most recent first, as the unit
// lists show them above the whole list. Kept in a section of their own, one
// key per quantity ("0:2=3,0,12"), so no older key changes meaning.
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings/profile_file.hpp"

namespace tanikon {

inline constexpr std::size_t kRecentUnitsKept = 5;

// The stored text read leniently: indexes from 0 below unitCount, each
// once, at most kRecentUnitsKept; anything else is dropped.
std::vector<int> ParseRecentUnits(std::string_view text, int unitCount);
std::string FormatRecentUnits(const std::vector<int>& units);

// The list with unit moved to its front, no longer than kRecentUnitsKept.
std::vector<int> WithRecentUnit(std::vector<int> units, int unit);

std::string RecentUnitsKey(int page, int item);
std::vector<int> ReadRecentUnits(const ProfileReader& profile, int page, int item, int unitCount);
// Throws as the file's writes do.
void WriteRecentUnits(const ProfileFile& profile, int page, int item, const std::vector<int>& units);

}  // namespace tanikon
