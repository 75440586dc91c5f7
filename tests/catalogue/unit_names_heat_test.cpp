/*
 * Runs the shared name checks on page 2 with no exemptions.
 */
#include <gtest/gtest.h>

#include "unit_names_checks.hpp"

TEST(UnitNames, HeatNamesAreSound) {
    tanikon::test::ExpectNamesOnTab({2});
}
