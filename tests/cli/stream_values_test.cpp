#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/cli_run.hpp"

using tanikon::test::Cli;

namespace {
namespace stream_values {  // built in one unit with its neighbours

// The text as one word of the shell.
std::string ShellWord(const std::string& text) {
    std::string word = "'";
    for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// A stream keeps what it learns of the quantity for the run (names, whether
// a unit adds, and the conversions of 0, 1 and 2 that reading terms repeats):
// each line still prints what the same value converted alone prints, offsets,
// signed zeros and units that do not add included.
TEST(CliStream, EachLinePrintsWhatTheValueAlonePrints) {
    struct Case {
        const char* units;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"--quantity 長さ --from m --to ft",
         {"5 ft 3 in", "1 m", "5 FT 3 IN", "0", "-0", "2", "1 ft 1 ft", "6'2\"", "2 yd 1 ft", "5 ft 3 in", "1 Ft"}},
        {"--quantity 温度 --from degC --to K",
         {"0", "1", "2", "-0", "20 degC + 5 K", "0 degF", "2 degF + 1 K", "1 K", "0 K + 2 degC", "1 degF"}},
        {"--quantity 温度 --from K --to degF", {"1", "0", "2 K + 1 degC", "2", "1 degC"}},
        // Sizes do not add, line after line.
        {"--quantity 釣りのライン径 --from mm --to mm", {"1号", "1号 + 2号", "0.5 mm + 1 mm", "2号 + 1 mm", "1号 + 2号"}},
    };
    for (const Case& c : cases) {
        std::string input, expected;
        for (const std::string& line : c.lines) {
            input += line + "\n";
            const tanikon::test::CliRun alone =
                Cli(std::string("convert --defaults ") + c.units + " -- " + ShellWord(line));
            expected += alone.out.empty() ? "\n" : alone.out;
        }
        const tanikon::test::CliRun stream = Cli(std::string("convert --defaults ") + c.units + " -", input);
        EXPECT_EQ(stream.out, expected) << c.units;
    }
}

// The user's units answer in a stream too, though no name of the catalogue's
// has their characters.
TEST(CliStream, ReadsUnitsOfYourOwn) {
    const std::string dir = ::testing::TempDir() + "tanikon_stream_units_" + std::to_string(getpid());
    ASSERT_EQ(system(("mkdir -p " + dir).c_str()), 0);
    std::ofstream(dir + "/taro.ini") << "";
    std::ofstream(dir + "/taro.units") << "長さ: step_2 = 0.75 m\n";
    const tanikon::test::CliRun stream =
        Cli("convert --settings " + dir + "/taro.ini --quantity 長さ --from m --to m -", "2 step_2\n4 STEP_2 1 m\n");
    EXPECT_EQ(stream.out, "1.5\n4\n") << stream.err;
    ASSERT_EQ(system(("rm -rf " + dir).c_str()), 0);
}

}  // namespace stream_values
}  // namespace
