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
    // Arithmetic that fails on a value with units says what failed, with the
    // formula library or without it, not that the unit is no function.
    for (const char* library : {"", " --no-library"}) {
        const tanikon::test::CliRun zero =
            Cli(std::string("convert --defaults") + library + " --quantity 長さ --from m --to in '1/0 in'");
        EXPECT_EQ(zero.status, 1);
        EXPECT_EQ(zero.err, "tanikon-cli: '1/0 in': 0による除算が発生しました\n") << library;
    }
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

// A units file's names answer as they do in the window: a name that would
// read another unit otherwise is refused with its reason and the file's
// conversions stay true; list --names, which the shell completes from,
// lists the rest; nothing of the file reaches the terminal unescaped.
TEST(CliUnitsCheck, NewNamesOnlyAndNothingUnescaped) {
    const std::string dir = ::testing::TempDir() + "tanikon_units_names_" + std::to_string(getpid());
    ASSERT_EQ(system(("mkdir -p " + dir).c_str()), 0);
    std::ofstream(dir + "/taro.ini") << "";
    std::ofstream(dir + "/taro.units") << "面積: m = 1 m2\n長さ: 1 = 1 m\n長さ: \x1b]0;x\a\x1b[2J = 1 m\n長さ: 鯨尺 = 0.379 m\n";
    const std::string settings = " --settings " + dir + "/taro.ini";
    const tanikon::test::CliRun check = Cli("units check" + settings);
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out,
              "taro.units:1: 「m」はほかの種類の量（長さ）の単位名です\n"
              "taro.units:2: 「1」は数値なので単位名にできません\n"
              "taro.units:3: 制御文字があります：「長さ: \\e]0;x\\x07\\e[2J = 1 m」\n" +
                  dir + "/taro.units: 1 unit, 3 lines skipped\n");

    const tanikon::test::CliRun area = Cli("convert" + settings + " --from m --to m2 1");
    EXPECT_EQ(area.status, 2) << area.out;  // m is no area: no quantity has both
    const tanikon::test::CliRun feet = Cli("convert" + settings + " --from ft --to ft '2 1'");
    EXPECT_EQ(feet.status, 1) << feet.out;

    const tanikon::test::CliRun names = Cli("list --names --quantity 長さ" + settings);
    EXPECT_NE(names.out.find("\n鯨尺\n"), std::string::npos);
    const tanikon::test::CliRun search = Cli("search \"$(printf 'a\\033[2J')\"");
    EXPECT_EQ(search.status, 1);
    EXPECT_EQ(search.err.find('\x1b'), std::string::npos) << search.err;
    const tanikon::test::CliRun quantity = Cli("convert --defaults --quantity \"$(printf 'q\\033[2J')\" --from m --to ft 1");
    EXPECT_EQ(quantity.status, 2);
    EXPECT_EQ(quantity.err.find('\x1b'), std::string::npos) << quantity.err;
    EXPECT_NE(quantity.err.find("q\\e[2J"), std::string::npos) << quantity.err;
    const tanikon::test::CliRun value = Cli("convert --defaults --quantity 長さ --from m --to ft \"$(printf '1\\033[2J')\"");
    EXPECT_EQ(value.status, 1);
    EXPECT_EQ(value.err.find('\x1b'), std::string::npos) << value.err;
    EXPECT_TRUE(value.err.starts_with("tanikon-cli: '1\\e[2J': ")) << value.err;
    ASSERT_EQ(system(("rm -rf " + dir).c_str()), 0);
}

// A units file that cannot be read says why, and what it is.
TEST(CliUnitsCheck, SaysWhatAFileThatIsNotReadIs) {
    const tanikon::test::CliRun zero = Cli("units check /dev/zero");
    EXPECT_EQ(zero.status, 1);
    EXPECT_EQ(zero.out, "zero: 読めません：デバイスファイルで、通常のファイルではありません\n");
    const tanikon::test::CliRun folder = Cli("units check " + ::testing::TempDir());
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.out.find("読めません：フォルダーです"), std::string::npos) << folder.out;
}

}  // namespace typed_units
}  // namespace
