#include <gtest/gtest.h>

#include "unit_names_checks.hpp"

TEST(UnitNames, HeatNamesEveryUnitOnce) {
    tanikon::test::ExpectNamesCoverTab({2, tanikon::catalogue::HeatNames(), {"輻射熱"}});
}
