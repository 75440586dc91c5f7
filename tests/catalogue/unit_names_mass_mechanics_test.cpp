#include <gtest/gtest.h>

#include "unit_names_checks.hpp"

TEST(UnitNames, MassMechanicsNamesEveryUnitOnce) {
    // lb/gal is written for the US and the imperial gallon alike.
    tanikon::test::ExpectNamesCoverTab({1, tanikon::catalogue::MassMechanicsNames(), {}, {}, {"lb/gal"}});
}
