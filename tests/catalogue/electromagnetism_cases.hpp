#pragma once
// Cases of the 電磁気 tab written by unit label, as a user picks them: a
// label that is missing or misspelt fails the case instead of silently
// converting between the wrong units.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "catalogue_test_support.hpp"
#include "conversion_cases.hpp"

namespace tanikon::test {

inline constexpr int kElectromagnetismPage = 3;

inline int UnitIndex(int item, std::string_view label) {
    return UnitIndex(kElectromagnetismPage, item, label);
}

// One unit of `from` converted to `to`: the result as a note renders it and
// the lines written, in order.
struct UnitCase {
    int item;
    std::string_view from, to;
    const char* shown;
    std::vector<std::string> notes;
};

inline void ExpectCases(const std::vector<UnitCase>& cases,
                        const PhysicalConstants& k = PhysicalConstants::BuiltIn()) {
    std::vector<ConversionCase> byIndex;
    for (const UnitCase& c : cases)
        byIndex.push_back({c.item, UnitIndex(c.item, c.from), UnitIndex(c.item, c.to), 1,
                           c.shown, c.notes});
    ExpectConversions(kElectromagnetismPage, byIndex, k);
}

}  // namespace tanikon::test
