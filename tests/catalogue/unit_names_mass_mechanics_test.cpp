#include <gtest/gtest.h>

#include "unit_names_checks.hpp"

TEST(UnitNames, MassMechanicsNamesAreSound) {
    // lb/gal is written for the US and the imperial gallon alike.
    tanikon::test::ExpectNamesOnTab({1, {}, {"lb/gal"}});
}
