#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "cli/cli_run.hpp"

using tanikon::test::Cli;

namespace {
namespace typed_units {  // built in one unit with its neighbours

TEST(CliTypedUnits, ValuesWithUnitsAndChainsOfUnits) {
    tanikon::test::ExpectConversions({
        {"--quantity 長さ --from m --to 'ft;in' --digits 3 1.9", "6 ft 2.8 in\n"},
        {"--quantity 長さ --from m --to '尺;寸;分' '5尺3寸2分'", "5尺3寸2分\n"},
        {"--quantity 時間 --from s --to 'h;min;s' 1h30min", "1 h 30 min 0 s\n"},
        {"--quantity 圧力 --from Pa --to MPa --digits 8 '3.5 kgf/cm2 + 1 atm'", "0.44455775\n"},
    });
    const tanikon::test::CliRun refused = Cli("convert --defaults --quantity 長さ --from m --to m '1 ft 6'");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("give every number its unit: '6'"), std::string::npos) << refused.err;
    const tanikon::test::CliRun temperature = Cli("convert --defaults --quantity 温度 --from K --to 'degC;K' 300");
    EXPECT_EQ(temperature.status, 1);
}

TEST(CliUnitsCheck, ReportsEachSkippedLineAndTheUnitsLoad) {
    const std::string dir = ::testing::TempDir() + "tanikon_units_" + std::to_string(getpid());
    ASSERT_EQ(system(("mkdir -p " + dir).c_str()), 0);
    std::ofstream(dir + "/taro.ini") << "";
    std::ofstream(dir + "/taro.units") << "面積: 畳（団地・実測） = 1.445 m2\n謎: x = 1 m\n";
    const tanikon::test::CliRun check = Cli("units check --settings " + dir + "/taro.ini");
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, "taro.units:2: 「謎」という量はありません\n" + dir + "/taro.units: 1 unit, 1 line skipped\n");

    // convert reads the same file, says what it skips, and knows the unit.
    const tanikon::test::CliRun convert =
        Cli("convert --settings " + dir + "/taro.ini --quantity 面積 --from '畳（団地・実測）' --to m2 --digits 5 2");
    EXPECT_EQ(convert.status, 0) << convert.err;
    EXPECT_EQ(convert.out, "2.89\n");
    EXPECT_EQ(convert.err, "tanikon-cli: taro.units:2: 「謎」という量はありません\n");

    EXPECT_EQ(Cli("units check " + dir + "/none.units").status, 1);
    ASSERT_EQ(system(("rm -rf " + dir).c_str()), 0);
}

}  // namespace typed_units
}  // namespace
