#pragma once
// Unit expressions over the catalogue: each name is a unit of some
// quantity found through the name service, and gets its factor in base
// units from its quantity's dimension row. A name that is no row may be an
// SI prefix on a unit that takes one ("kN", "mCi", "uSv"); the prefix is
// read in the case it is written.
#include <string_view>

#include "engine/constants/physical_constants.hpp"
#include "engine/converter/converter.hpp"
#include "engine/unit_expression/unit_expression.hpp"

namespace tanikon::catalogue {

// One row of a quantity as a measure of 1 of it, or why it takes no part.
ResolvedName UnitMeasure(QuantityPlace quantity, int unit, const PhysicalConstants& constants);

// One name: a linear unit as a measure of 1 of it, or why it takes no part.
ResolvedName ResolveUnitName(std::string_view name, const PhysicalConstants& constants);

// The whole text as a unit expression, each name looked up once.
ExpressionValue EvaluateCatalogueExpression(std::string_view text, const PhysicalConstants& constants);

}  // namespace tanikon::catalogue
