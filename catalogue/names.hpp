#pragma once
// What names resolve through: a quantity answers to its key ("length"), its
// caption, each part of it ("圧力" of "応力/圧力/弾性率") and any text within
// it; a unit to its symbol, the names written on its row, the readings in
// its label's brackets, the romaji of its kana readings and its whole label,
// and a unit of the user's own to its label. Every name is compared as
// written first, then in another width and product sign ("N·m", "N*m",
// "N m" are "N・m"), then in another case unless that case changes a prefix
// ("mPa" is never "MPa"). The command line, the units file, the chains and
// the request all ask here; unit_search.hpp ranks the same names for search.
#include <string_view>
#include <vector>

#include "engine/converter/converter.hpp"

namespace tanikon::catalogue {

// The quantities a name names: the one with that key, else those with it
// as caption or part of one, else every quantity whose caption contains it.
std::vector<QuantityPlace> QuantitiesNamed(std::string_view name);

struct UnitNameLookup {
    std::vector<int> units;    // more than one: the name is ambiguous
    std::vector<int> refused;  // when units is empty: the units the name would
                               // name in another case of a prefix letter
    // How closely the name matched, closest 0: a whole label or the name as
    // written, then in another width or sign, then in another case; a
    // reading in a label's brackets after each of those.
    int closeness = 0;
};

// The units of a quantity that the name names, the user's included: a
// whole label (with or without its blanks, a user's with or without its
// mark) first, then the rule above, in which a unit's own names win over the
// readings in another label's brackets ("Bq" is Bq, not "dps (=Bq)").
// withUsers false: the catalogue's own units alone, which the user's are
// defined in.
UnitNameLookup LookUpUnitName(QuantityPlace quantity, std::string_view name, bool withUsers = true);

// The units LookUpUnitName finds; exactly one means the name names a unit.
std::vector<int> UnitsNamed(QuantityPlace quantity, std::string_view name);

// The same among the catalogue's own units of the quantity, which the
// user's units are defined in.
std::vector<int> CatalogueUnitsNamed(QuantityPlace quantity, std::string_view name);

// The most pieces (NamePieces) of any name or label LookUpUnitName, or with
// withUsers false CatalogueUnitsNamed, answers to in the quantity: no longer
// stretch of typed text need be looked up.
int UnitNamePieces(QuantityPlace quantity, bool withUsers = true);

// The quantities in which each of the names names a unit (or is refused
// as a flipped prefix), in tab and list order.
std::vector<QuantityPlace> QuantitiesNamingUnits(const std::vector<std::string_view>& names, bool withUsers = true);

}  // namespace tanikon::catalogue
