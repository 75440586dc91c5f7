/*
 * Runs the shared name checks on page 4 with nothing shared.
 */
#include <gtest/gtest.h>

#include "unit_names_checks.hpp"

TEST(UnitNames, OtherNamesAreSound) {
    tanikon::test::ExpectNamesOnTab({4});
}
