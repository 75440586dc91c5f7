#pragma once
// Units of the user's own, from a text file beside the settings file
// (taro.ini -> taro.units), one per line:
//
//   面積: 畳（団地・実測） = 1.445 m2
//
// the quantity by its caption or a part of it, the unit's label, and its
// size as a value with units of that quantity. They follow the catalogue's
// units of the quantity, so the catalogue's indexes keep their meaning,
// and their labels carry kUserUnitMark. Blank lines and lines that begin
// with "#" say nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/constants/physical_constants.hpp"

namespace tanikon::catalogue {

inline constexpr std::string_view kUserUnitMark = "［ユーザー］";

// The units file that belongs to a settings file.
std::string UserUnitsPath(std::string_view settingsPath);

struct UserUnitProblem {
    int line = 0;  // from 1
    std::string reason;
};

struct UserUnitsReport {
    std::string path;
    bool found = false;  // the file exists and could be read
    std::string readError;  // why an existing file could not be read
    int loaded = 0;
    std::vector<UserUnitProblem> problems;  // each line skipped, in order
};

// "taro.units:3: reason": the file's name, the line and the reason.
std::string ProblemText(const UserUnitsReport& report, const UserUnitProblem& problem);

// Reads the file at path and puts its units in place of those read
// before; a missing file leaves none. Sizes are computed with the
// constants given.
UserUnitsReport LoadUserUnits(const std::string& path, const PhysicalConstants& constants);

// Reads text as a units file without putting its units in place.
UserUnitsReport CheckUserUnits(std::string_view text, const PhysicalConstants& constants);

// Takes the user's units away again.
void ClearUserUnits();

// The units of a quantity a name names among the user's: their labels,
// exactly as written, with or without the mark.
std::vector<int> UserUnitsNamed(int page, int item, std::string_view name);

// The most pieces (NamePieces) of those names; 0 without user units.
int UserUnitNamePieces(int page, int item);

// How many units the catalogue itself has in the quantity.
int CatalogueUnitCount(int page, int item);

}  // namespace tanikon::catalogue
