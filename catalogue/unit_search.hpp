#pragma once
// Finding units and quantities by what people call them: a unit answers to
// its symbol, the names written on its row, the readings in its label's
// brackets, the romaji of its kana readings and its whole label; a quantity
// to its caption and each part of it ("圧力" of "応力/圧力/弾性率"). Matching
// folds width, case and kana (see FoldForSearch). The index is built once,
// at first use.
#include <string>
#include <string_view>
#include <vector>

namespace tanikon::catalogue {

enum class MatchRank { Exact, Prefix, Contains };

struct UnitHit {
    int page = 0;
    int item = 0;
    int unit = 0;
    std::string_view quantity;  // the quantity's caption
    std::string_view label;     // the unit's label as the list shows it
    std::string_view matched;   // the name that matched, as written
    MatchRank rank = MatchRank::Contains;
};

// Every unit one of whose names equals the query, then those with a name
// that begins with it, then those with a name that contains it; within a
// rank in tab, quantity and list order. Headings are not units and never
// hit. An empty query finds nothing.
std::vector<UnitHit> SearchUnits(std::string_view query);

// Where a hit is, as the search lists it: "長さ・時間 › 面積 › 坪（=歩,平方間）".
std::string HitPath(const UnitHit& hit);

// The units of a quantity that the name names exactly: those with a name
// written just so, or else those with a name that folds to the same form.
// More than one means the name is ambiguous in that quantity.
std::vector<int> UnitsNamed(int page, int item, std::string_view name);

struct QuantityId {
    int page = 0;
    int item = 0;
    friend bool operator==(QuantityId, QuantityId) = default;
};

// The quantities the name names exactly, by caption or a part of one, on
// the same terms as UnitsNamed.
std::vector<QuantityId> QuantitiesNamed(std::string_view name);

// Builds the index now rather than at the first search.
void PrepareUnitSearch();

}  // namespace tanikon::catalogue
