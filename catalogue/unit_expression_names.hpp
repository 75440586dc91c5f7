#pragma once
// Unit expressions over the catalogue: each name is a unit of some
// quantity found through the name service, and gets its factor in base
// units from its quantity's dimension row. A name that is no row may be an
// SI prefix on a unit that takes one ("kN", "mCi", "uSv"); the prefix is
// read in the case it is written.
#include <optional>
#include <string>
#include <string_view>

#include "engine/constants/physical_constants.hpp"
#include "engine/converter/converter.hpp"
#include "engine/unit_expression/unit_expression.hpp"

namespace tanikon::catalogue {

// One row of a quantity as a measure of 1 of it, or why it takes no part.
ResolvedName UnitMeasure(QuantityPlace quantity, int unit, const PhysicalConstants& constants);

// One name: a linear unit as a measure of 1 of it, or why it takes no part.
// withUsers false: the catalogue's own units alone.
// within: the quantity whose row the name is first looked for in.
ResolvedName ResolveUnitName(std::string_view name, const PhysicalConstants& constants, bool withUsers = true,
                             const std::optional<QuantityPlace>& within = std::nullopt);

// The symbol of the row that is 1 in base units ("Pa"); empty where the
// quantity has none.
std::string CoherentUnitSymbol(QuantityPlace quantity);

// The whole text as a unit expression, each name looked up once.
ExpressionValue EvaluateCatalogueExpression(std::string_view text, const PhysicalConstants& constants,
                                            bool withUsers = true);

// The text as a value of the quantity in its unit `unit`: arithmetic with
// units of the quantity's kind, or of numbers alone. The refusal, in the
// window's words, where the text is plainly arithmetic with units: a sum of
// unlike kinds naming both sides, a name that is no unit among names that
// are, a value of another kind written with operators.
ExpressionReading ReadExpressionIn(QuantityPlace quantity, int unit, std::string_view text,
                                   const PhysicalConstants& constants, bool withUsers = true);

}  // namespace tanikon::catalogue
