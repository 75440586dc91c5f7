#pragma once
// Finding units and quantities by what people call them: a unit answers to
// its symbol, the names written on its row, the readings in its label's
// brackets, the romaji of its kana readings and its whole label; a quantity
// to its caption, each part of it ("圧力" of "応力/圧力/弾性率") and any text
// within it. Symbols keep their case where it tells two prefixes apart
// ("mBq" is never "MBq"); words ignore it. The index is built once, at
// first use.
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

struct UnitNameLookup {
    std::vector<int> units;    // more than one: the name is ambiguous
    std::vector<int> refused;  // when units is empty: the units the name would
                               // name in another case of a prefix letter
};

// The units of a quantity that the name names: by a name as written, else
// in another width or product sign ("N·m", "N*m", "N m" are "N・m"), else in
// another case, unless that case changes a prefix ("mPa" is not "MPa": those
// units are refused). A unit's own names win over the readings in another
// label's brackets ("Bq" is Bq, not "dps (=Bq)"). The user's units answer
// by their labels.
UnitNameLookup LookUpUnitName(int page, int item, std::string_view name);

// The units LookUpUnitName finds; exactly one means the name names a unit.
std::vector<int> UnitsNamed(int page, int item, std::string_view name);

// The most pieces (NamePieces) of any name a unit of the quantity answers to.
int UnitNamePieces(int page, int item);

struct QuantityId {
    int page = 0;
    int item = 0;
    friend bool operator==(QuantityId, QuantityId) = default;
};

// The quantities the name names, by caption or a part of one on the same
// terms as UnitsNamed, else every quantity whose caption contains it.
std::vector<QuantityId> QuantitiesNamed(std::string_view name);

// The quantities in which each of the names names a unit (or is refused
// as a flipped prefix), in tab and list order.
std::vector<QuantityId> QuantitiesNamingUnits(const std::vector<std::string_view>& names);

// Builds the index now rather than at the first search.
void PrepareUnitSearch();

}  // namespace tanikon::catalogue
