#pragma once
// A value told in a chain of units of its quantity, largest first, as
// people say it: "6 ft 2.8 in", "5尺3寸2分", "1 h 30 min 0 s". Every part
// but the last is whole; the last is in the display form.
#include <string>
#include <vector>

#include "engine/converter/converter.hpp"
#include "engine/render/display_form.hpp"

namespace tanikon {

// Splits the chain text written on the command line ("ft;in") into its
// unit names; one name means no chain.
std::vector<std::string> SplitChain(std::string_view text);

// The value, in unit from, told in the chain's units. False with a reason
// when a unit of the chain has an offset or a scale that is not linear
// (a temperature, a line size), or when the chain is empty. Throws the
// converter's arithmetic errors.
bool RenderChain(Extended value, int from, const std::vector<int>& chain, const UnitConverter& converter,
                 const PhysicalConstants& constants, DisplayForm form, std::string& out, std::string& refusal);

}  // namespace tanikon
