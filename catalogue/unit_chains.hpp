#pragma once
// The chains of units people tell a value in ("5尺3寸2分", "6 ft 2 in",
// "1 h 30 min"), per quantity, largest unit first.
#include <vector>

#include "engine/converter/converter.hpp"

namespace tanikon::catalogue {

// The chains of a quantity, in the order the conversion table lists them;
// none for most quantities.
const std::vector<UnitChain>& ChainsOf(int page, int item);

}  // namespace tanikon::catalogue
