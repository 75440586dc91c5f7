#include <gtest/gtest.h>

#include "unit_names_checks.hpp"

TEST(UnitNames, LengthTimeNamesAreSound) {
    // Names that honestly fit several units: the 畳 of each region, US and
    // imperial measures, the two knots.
    tanikon::test::ExpectNamesOnTab(
        {0, {},
         {"畳", "じょう", "たたみ", "fl oz", "fluid ounce", "gi", "gill", "pt", "pint", "qt",
          "quart", "gal", "gallon", "gal/min", "kt"}});
}
