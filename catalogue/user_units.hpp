#pragma once
// Units of the user's own, from a text file beside the settings file
// (taro.ini -> taro.units), one per line:
//
//   面積: 畳（団地・実測） = 1.445 m2
//
// the quantity as names.hpp finds it (its caption or a part of it), the unit's label, and its
// size as a value with units of that quantity. They follow the catalogue's
// units of the quantity, so the catalogue's indexes keep their meaning,
// and their labels carry kUserUnitMark. Blank lines and lines that begin
// with "#" say nothing. A label names something new: one that is a number,
// a name of the quantity's own units or a unit's name in a quantity of
// another kind is skipped, as it would make those read otherwise.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/constants/physical_constants.hpp"

namespace tanikon::catalogue {

inline constexpr std::string_view kUserUnitMark = "［ユーザー］";

// A units file is read whole at every start of the programs: beyond these
// it is refused at once. A quantity takes this many units of the user's,
// which keeps its list one to choose from. Of the skipped lines the first
// few are told one by one, the rest counted.
inline constexpr std::size_t kMaxUserUnitsBytes = 64u << 20;
inline constexpr std::size_t kMaxUserUnitsLines = 2'000'000;
inline constexpr int kMaxUserUnitsPerQuantity = 1'000;
inline constexpr std::size_t kMaxToldProblems = 100;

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
    int skipped = 0;  // lines
    // Why the file was not read, or each line skipped, in order: the
    // first kMaxToldProblems, then one that counts the rest.
    std::vector<UserUnitProblem> problems;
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

}  // namespace tanikon::catalogue
