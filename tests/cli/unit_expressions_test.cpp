/*
 * Runs the command-line tool and checks conversions that use unit expressions, values that carry
 * their own units, the choice of quantity when the units fit several, the table command with such
 * sources, and the refusals. Each test builds an argument string and then checks the run's exit
 * status and its standard output and error text, either as exact strings or by searching for a
 * fragment. The status is 0 on success, 1 where a value fails, and 2 where the request itself is
 * refused.
 */
#include <gtest/gtest.h>

#include "cli/cli_run.hpp"

namespace unit_expressions {

using tanikon::test::Cli;
using tanikon::test::CliRun;

// Each pair holds the arguments and the whole output expected; a comma-separated --to such as
// MPa,psi prints one line per target.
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
        {"--from 'kcal/(kg・℃)' --to 'J/(kg・K)' 1", "4186.8\n"},
        // Into the inverse kind, the reciprocal.
        {"--to mpg '40 L / 500 km'", "29.4018229166667\n"},
        {"--from s --to Hz 0.02", "50\n"},
    });
    // With '-' the values come from standard input, one output line each; the unreadable 'x' gets
    // an empty line and makes the status 1.
    const CliRun stream = Cli("convert --defaults --from kN/mm2 --to MPa -", "1\n2.5\nx\n");
    EXPECT_EQ(stream.out, "1000\n2500\n\n");
    EXPECT_EQ(stream.status, 1);
}

// Of several quantities the units fit, the names decide, else the first,
// which the notes say.
TEST(CliUnitExpressions, TheUnitsChooseTheQuantityAndTheNotesSaySo) {
    const struct {
        const char* args;
        const char* result;
        // Only set when the units fit more than one quantity.
        const char* note;  // nullptr: no choice to tell
    } cases[] = {
        {"--from Hz --to Bq 5", "5", "read as 周波数 (the units fit 放射能 too"},
        {"--to Bq '5 /s'", "5", nullptr},                  // Bq makes it an activity
        {"--to kW '100 V * 15 A'", "1.5", nullptr},       // 動力 and 電力 alike
        {"--from N・m --to kgf・m 1", "0.101971621297793", nullptr},  // N・m is torque's own
        {"--from ft --to m 1", "0.3048", nullptr},        // fT of 磁束密度 only in another case
    };
    for (const auto& c : cases) {
        const CliRun r = Cli(std::string("convert --defaults --notes ") + c.args);
        EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
        // The result is the first line; any notes follow it.
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.result) << c.args;
        // The first 'read as' must begin exactly where the expected note does, or be absent when
        // note is nullptr, so a note printed where no choice was made also fails.
        EXPECT_EQ(r.out.find("read as"), c.note ? r.out.find(c.note) : std::string::npos) << c.args << ": " << r.out;
        if (c.note) {
            // Needed because, when both finds return npos, the check above passes even if the note
            // is missing.
            EXPECT_NE(r.out.find(c.note), std::string::npos) << r.out;
        }
    }
    // The note shows the value in base units: 3 kN over 1e-6 m2 is 3e9 Pa.
    EXPECT_NE(Cli("convert --defaults --notes --to MPa '3 kN/mm2'").out.find("3 kN/mm2 = 3000000000 Pa"),
              std::string::npos);
}

// table lists the quantity of a source written as an expression, or of a
// value that carries its units.
TEST(CliUnitExpressions, TableTakesExpressionsAndValuesWithUnits) {
    const CliRun pressure = Cli("table --defaults --from kN/mm2 --tsv 2");
    EXPECT_EQ(pressure.status, 0) << pressure.err;
    // With --tsv each row is the label, a tab, then the value; 2 kN/mm2 is 2000 MPa.
    EXPECT_NE(pressure.out.find("\nMPa (=N/mm2)\t2000\n"), std::string::npos) << pressure.out;
    const CliRun power = Cli("table --defaults --tsv '100 V * 15 A'");
    EXPECT_EQ(power.status, 0) << power.err;
    EXPECT_NE(power.out.find("\nkW\t1.5\n"), std::string::npos) << power.out;
    const CliRun unknown = Cli("table --defaults --from kN/xyz 1");
    // An unknown unit is a refusal with status 2, while a number too large to hold fails with
    // status 1.
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown unit 'xyz'"), std::string::npos) << unknown.err;
    const CliRun tooLarge = Cli("table --defaults --from kN/mm2 1e5000");
    EXPECT_EQ(tooLarge.status, 1);
    EXPECT_NE(tooLarge.err.find("too large"), std::string::npos) << tooLarge.err;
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
        {"--from xyz/s --to m/s 1", "--from: unknown unit 'xyz' in 'xyz/s'"},
        {"--from m --to xyz 1", "--to: unknown unit 'xyz'"},
        {"--from kN/mm2 --to 'ft;in' 1", "no quantity has the units"},
        {"--to kW -", "VALUE - needs --from"},
        {"--to 'ft;in' '1.9 kN/m2'", "not #INDEX or chains"},
    };
    // Every refusal exits with 2, writes nothing to standard output, and names the offending part
    // in the error text.
    for (const Case& c : cases) {
        const CliRun r = Cli(std::string("convert --defaults ") + c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_TRUE(r.out.empty()) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    }
}

}  // namespace unit_expressions
