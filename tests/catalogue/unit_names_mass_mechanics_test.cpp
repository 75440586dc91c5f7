#include <gtest/gtest.h>

#include "unit_names_checks.hpp"

namespace {

TEST(UnitNames, MassMechanicsRowsMatchTheTab) {
    // lb/gal is written for the US and the imperial gallon alike.
    tanikon::test::ExpectNamesMatchTab(1, tanikon::catalogue::MassMechanicsNames(), {"lb/gal"});
}

}  // namespace
