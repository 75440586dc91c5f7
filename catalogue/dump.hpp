#pragma once
// The whole catalogue as text, for reading against the unit tables and for
// the golden file that shows any change to a unit, factor or note as a diff.
#include <iosfwd>

#include "engine/constants/physical_constants.hpp"

namespace tanikon::catalogue {

// Every unit of every quantity with 1 unit in the quantity's first unit, the
// names it answers to and the notes it writes on the way in and out.
void WriteDump(const PhysicalConstants& constants, std::ostream& out);

// Every quantity's key and every unit's id beside its label: the golden
// file that shows a changed id as a diff.
void WriteIds(std::ostream& out);

}  // namespace tanikon::catalogue
