#pragma once
// Quantities that answer alike. 長さ and 波長 show one table, and 動力 and
// 電力 take W to kW alike: where the units name several quantities that
// all give the same answer, asking which one is a question without a
// difference. Decided from the rows' data alone: the dimension, and each
// unit's factor and offset in it.
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"

namespace tanikon::catalogue {

// True when a value in one unit is the same value in the other: the same
// row, or rows of quantities of one dimension with the same factor and
// offset in it whatever the constants are set to. A unit that follows a
// formula, or a heading, is alike only to itself.
bool UnitsAlike(UnitPlace a, UnitPlace b);

// True when the two quantities convert between the named units alike: the
// same table, or every name one unit of each and those units alike. One
// name alone needs the same table, since every unit of it is read then.
bool GiveTheSameAnswer(QuantityPlace a, QuantityPlace b, const std::vector<std::string_view>& names);

// The same, where a name that is a row of neither quantity is passed over
// (it was read as a prefixed unit or a compound): each other name one unit
// of both, and those alike.
bool NamedUnitsAlike(QuantityPlace a, QuantityPlace b, const std::vector<std::string_view>& names);

// The quantities, less each that gives the same answer as one before it.
std::vector<QuantityPlace> WithoutSameAnswers(const std::vector<QuantityPlace>& quantities,
                                              const std::vector<std::string_view>& names);

}  // namespace tanikon::catalogue
