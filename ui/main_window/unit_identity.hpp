#pragma once
// What a chosen unit is, beyond its place in the list: the user's units are
// read anew while the window runs, and a line added to or taken from the
// file moves the units after it. A unit is known by its key within its
// quantity; a heading row, which has none, by its place in the catalogue's
// own rows, which never move.
#include <string>

namespace tanikon::ui {

struct UnitIdentity {
    std::string key;
    int headingIndex = -1;
    bool operator==(const UnitIdentity&) const = default;
};

UnitIdentity IdentityOfUnit(int page, int item, int unit);

// The unit's index now; -1 when it is gone.
int UnitWithIdentity(int page, int item, const UnitIdentity& identity);

}  // namespace tanikon::ui
