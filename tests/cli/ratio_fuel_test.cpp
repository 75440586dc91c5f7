// convert: ratios and fuel economy, found from their units like any quantity.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_run.hpp"

using namespace tanikon::test;

namespace {
namespace ratio_fuel_test {

TEST(CliRatioFuel, ConvertsByTheirNames) {
    ExpectConversions({
        {"--from ppm --to % 100", "0.01\n"},
        {"--from ppb --to ppm,ppt 1500", "1.5\n1500000\n"},
        {"--from % --to ‰ 2.5", "25\n"},
        // 割・分・厘 of a ratio, not of 尺 or 坪, once a ratio unit is named.
        {"--from 厘 --to % 5", "0.5\n"},
        {"--quantity ratio --from % --to 割 3割2分5厘", "3.25\n"},
        {"--quantity 比率 --from 分 --to 比 1", "0.01\n"},
        // Reciprocals, exact from the mile and the gallons.
        {"--from km/l --to mpg 10", "23.5214583333333\n"},
        {"--from km/L --to mpgimp 10", "28.2480936331822\n"},
        {"--from mpg --to L/100km 30", "7.84048611111111\n"},
        {"--from L/100km --to km/L 4", "25\n"},
        {"--from 'L/100 km' --to km/L 5", "20\n"},
        {"--from L/100km --to 'mpg(imp)' 100", "2.82480936331822\n"},
    });
}

TEST(CliRatioFuel, NoReciprocalOfZero) {
    CliRun r = Cli("convert --defaults --from L/100km --to km/L 0");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find("division by zero"), std::string::npos) << r.err;
}

TEST(CliRatioFuel, SearchFindsBothGallons) {
    CliRun r = Cli("search mpg");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("燃費 › mpg(US)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("燃費 › mpg(imp)"), std::string::npos) << r.out;
}

}  // namespace ratio_fuel_test
}  // namespace
