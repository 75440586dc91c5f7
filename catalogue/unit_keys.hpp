#pragma once
// The key a unit keeps within its quantity while rows come and go: the
// row's own key where it gives one, else the first of its names that no
// other row of the table has ("kn" for the knot, "US gill"), else its
// symbol, else its label. tests/golden/unit_ids.txt holds every key, so a
// change shows as a diff; a row whose derived key would change gives the old
// one with .Key().
#include <string>
#include <string_view>
#include <vector>

#include "engine/converter/converter.hpp"

namespace tanikon::catalogue {

// One key per row of the converter, empty for a heading. given[unit], where
// not empty, is taken as it stands.
std::vector<std::string> DeriveUnitKeys(const UnitConverter& converter, const std::vector<std::string_view>& given = {});

// The mark that begins the key of a unit of the user's own: "~半間".
inline constexpr std::string_view kUserUnitKeyMark = "~";

}  // namespace tanikon::catalogue
