#include <gtest/gtest.h>

#include "unit_names_checks.hpp"

TEST(UnitNames, MassMechanicsNamesAreSound) {
    // lb/gal is written for the US and the imperial gallon alike; the
    // refrigeration tons and the gauge pressures share their common names.
    tanikon::test::ExpectNamesOnTab({1,
                                     {{"動力", "RT"},
                                      {"動力", "冷凍トン"},
                                      {"動力", "れいとうとん"},
                                      {"応力/圧力/弾性率", "ゲージ圧"},
                                      {"応力/圧力/弾性率", "げーじあつ"}},
                                     {"lb/gal"}});
}
