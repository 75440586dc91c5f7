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
        EXPECT_EQ(zero.err, "tanikon-cli: '1/0 in': division by zero\n") << library;
    }
}

// A value that names its units reads alike with --from and without: the
// units written together choose the quantity, and the source is the first.
TEST(CliTypedUnits, ValuesReadAlikeWithAndWithoutFrom) {
    tanikon::test::ExpectConversions({
        {"--to cm --digits 6 '5尺3寸'", "160.606\n"},
        {"--to min 1h30min", "90\n"},
        {"--to min '1時間30分'", "90\n"},
        {"--to s '1 時間 30 分'", "5400\n"},
        {"--to kg '1貫500匁'", "5.625\n"},
        {"--to a --digits 6 '1町3反'", "128.926\n"},
        {"--to in \"6'2\\\"\"", "74\n"},
        {"--to ° --digits 8 '35°41′22″'", "35.689444\n"},
        {"--to ° --digits 8 \"35°41'22\\\"\"", "35.689444\n"},
        {"--to ° --digits 8 '35° 41′ 22″'", "35.689444\n"},
        {"--from ° --to ° --digits 8 \"35°41'22\\\"\"", "35.689444\n"},
        {"--from in --to mm '1 1/2'", "38.1\n"},
        {"--to mm '1 1/2 in'", "38.1\n"},
        {"--to K '−5 ℃'", "268.15\n"},
        {"--to K '－5 ℃'", "268.15\n"},
        {"--to K '20 ℃'", "293.15\n"},
        {"--to 'ft;in' --digits 3 '1.9 m'", "6 ft 2.8 in\n"},
        {"--from 'US gal' --to L 5", "18.92705892\n"},
        {"--to L '5 US gal'", "18.92705892\n"},
        {"--to L '1 UK gal'", "4.54609\n"},
        {"--to L '1 imperial gallon'", "4.54609\n"},
        {"--to mL '1 US fl oz'", "29.5735295625\n"},
    });
}

// table reads a value the way convert does.
TEST(CliTypedUnits, TableReadsValuesInTheirFirstUnit) {
    const tanikon::test::CliRun reading = Cli("table --defaults --tsv '−5 ℃'");
    EXPECT_EQ(reading.status, 0) << reading.err;
    EXPECT_NE(reading.out.find("\t268.15\n"), std::string::npos) << reading.out;
    const tanikon::test::CliRun time = Cli("table --defaults --tsv '1 時間 30 分'");
    EXPECT_EQ(time.status, 0) << time.err;
    EXPECT_NE(time.out.find("\t5400\n"), std::string::npos) << time.out;
}

// A word that only qualifies a label ("US" of "mpg(US)") is no unit, and a
// word before a name picks a unit only where one carries it.
TEST(CliTypedUnits, QualifyingWordsAreNoUnits) {
    struct Case {
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"--from 'US gal' --to m 1", "different kinds of quantity"},
        {"--from US --to m2 1", "'US'"},
        {"--to m '1 US survey ft'", "'US'"},
    };
    for (const Case& c : cases) {
        const tanikon::test::CliRun r = Cli(std::string("convert --defaults ") + c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_TRUE(r.out.empty()) << c.args << ": " << r.out;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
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
