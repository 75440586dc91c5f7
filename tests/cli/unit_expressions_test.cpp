#include <gtest/gtest.h>

#include "cli/cli_run.hpp"

namespace unit_expressions {

using tanikon::test::Cli;
using tanikon::test::CliRun;

TEST(CliUnitExpressions, ConvertsUnitsThatAreNoRow) {
    tanikon::test::ExpectConversions({
        {"--from kN/mm2 --to MPa 1", "1000\n"},
        {"--from mCi --to MBq 10", "370\n"},
        {"--from GWh --to TJ 1", "3.6\n"},
        {"--from 'ft*lbf' --to J 1", "1.3558179483314\n"},
        {"--quantity 圧力 --from kN/mm2 --to MPa,psi 1", "1000\n145037.737730209\n"},
        // The value carries its units: no --from.
        {"--to kW '100 V * 15 A'", "1.5\n"},
        {"--to mm '3/8 in'", "9.525\n"},
        {"--to kPa '10 m * 1000 kg/m3 * 9.80665 m/s2'", "98.0665\n"},
        {"--to 'km/h' '100 km / 2 h'", "50\n"},
    });
    const CliRun stream = Cli("convert --defaults --from kN/mm2 --to MPa -", "1\n2.5\nx\n");
    EXPECT_EQ(stream.out, "1000\n2500\n\n");
    EXPECT_EQ(stream.status, 1);
}

TEST(CliUnitExpressions, RefusalsNameWhatIsWrong) {
    struct Case {
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"--from m --to kg 1", "'kg' (kg) and 'm' (m) are different kinds of quantity"},
        {"--to m '1 m + 1 s'", "cannot add '1 s' (s) to '1 m' (m)"},
        {"--to kW 1500", "'1500' carries no unit"},
        {"--quantity 長さ --from kN/mm2 --to MPa 1", "not of the quantity 長さ"},
        {"--from ℃/m --to K/m 1", "'℃' is not a plain multiple"},
        {"--from xyz/s --to m/s 1", "unknown unit 'xyz'"},
        {"--from kN/mm2 --to 'ft;in' 1", "no quantity has the units"},
        {"--to kW -", "VALUE - needs --from"},
        {"--to 'ft;in' '1.9 m'", "not #INDEX or chains"},
    };
    for (const Case& c : cases) {
        const CliRun r = Cli(std::string("convert --defaults ") + c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_TRUE(r.out.empty()) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    }
}

}  // namespace unit_expressions
