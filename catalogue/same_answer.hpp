#pragma once
// Quantities that answer alike. 長さ and 波長 show one table, and 動力 and
// 電力 take W to kW alike: where the units name several quantities that
// all give the same answer, asking which one is a question without a
// difference.
#include <string_view>
#include <vector>

#include "engine/converter/converter.hpp"

namespace tanikon::catalogue {

// True when the two quantities convert between the named units alike: the
// same table, or the first name into each of the others giving the same
// numbers. One name alone needs the same table, since every unit of it is
// read then.
bool GiveTheSameAnswer(QuantityPlace a, QuantityPlace b, const std::vector<std::string_view>& names);

// The quantities, less each that gives the same answer as one before it.
std::vector<QuantityPlace> WithoutSameAnswers(const std::vector<QuantityPlace>& quantities,
                                              const std::vector<std::string_view>& names);

}  // namespace tanikon::catalogue
