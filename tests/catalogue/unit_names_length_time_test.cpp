#include <gtest/gtest.h>

#include "unit_names_checks.hpp"

namespace {

TEST(UnitNames, LengthTimeRowsMatchTheTab) {
    // Names that honestly fit several units: the 畳 of each region, US and
    // imperial measures, the two knots.
    tanikon::test::ExpectNamesMatchTab(
        0, tanikon::catalogue::LengthTimeNames(),
        {"畳", "じょう", "たたみ", "fl oz", "fluid ounce", "gi", "gill", "pt", "pint", "qt",
         "quart", "gal", "gallon", "gal/min", "kt"});
}

}  // namespace
