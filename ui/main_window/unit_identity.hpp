#pragma once
// What a chosen unit is, beyond its place in the list: the user's units are
// read anew while the window runs, and a line added to or taken from the
// file moves the units after it. A unit of the catalogue keeps its place; a
// user's unit is known by its label, which no other unit of its quantity
// has.
#include <string>

namespace tanikon::ui {

struct UnitIdentity {
    int catalogueIndex = -1;  // a unit of the catalogue's own
    std::string userLabel;    // otherwise a user's unit; both empty: none
    bool operator==(const UnitIdentity&) const = default;
};

UnitIdentity IdentityOfUnit(int page, int item, int unit);

// The unit's index now; -1 when it is gone.
int UnitWithIdentity(int page, int item, const UnitIdentity& identity);

}  // namespace tanikon::ui
