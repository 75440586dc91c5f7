#include <gtest/gtest.h>

#include "unit_names_checks.hpp"

TEST(UnitNames, OtherNamesEveryUnitOnce) {
    tanikon::test::ExpectNamesCoverTab(
        {4, tanikon::catalogue::OtherNames(), {"慣性能率", "低位発熱量"}});
}
