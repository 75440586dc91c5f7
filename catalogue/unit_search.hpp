#pragma once
// Searching units by what people call them, ranked: the names the name
// service (names.hpp) resolves, met whole, in another case, as a whole word,
// as a prefix or anywhere.
#include <string>
#include <string_view>
#include <vector>

namespace tanikon::catalogue {

enum class MatchRank {
    ExactCase,  // the name as written, in any width and product sign
    Exact,      // the name in another case
    Word,       // a whole word of the name: "ton" of "short ton"
    Prefix,
    Contains,
};

struct UnitHit {
    int page = 0;
    int item = 0;
    int unit = 0;
    std::string_view quantity;  // the quantity's caption
    std::string_view label;     // the unit's label as the list shows it
    std::string_view matched;   // the name that matched, as written
    MatchRank rank = MatchRank::Contains;
};

// Every unit with a name that matches the query, by rank; within a rank the
// units' own names before the readings in their labels' brackets, then tab,
// quantity and list order. Headings are not units and never hit. An empty
// query finds nothing.
std::vector<UnitHit> SearchUnits(std::string_view query);

// Where a hit is, as the search lists it: "長さ・時間 › 面積 › 坪（=歩,平方間）".
std::string HitPath(const UnitHit& hit);

// Builds the index now rather than at the first search.
void PrepareUnitSearch();

}  // namespace tanikon::catalogue
