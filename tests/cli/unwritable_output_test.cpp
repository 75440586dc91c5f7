// Output that cannot be written is a failure of the run, never a success.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_run.hpp"
#include "cli/texts.hpp"

using namespace tanikon::test;

namespace {

// Each command writes to /dev/full, where writes fail; the run must end with status 1, and
// standard error must hold exactly the prefix and the cannot-write message.
TEST(CliOutput, EveryCommandFailsWhenStandardOutputIsFull) {
    struct Case {
        const char* args;
        std::string input;
    };
    // The numbers 0 to 99999 come to about 589 kB of input, so the test covers a long converted
    // stream as well as short outputs.
    const std::string manyValues = [] {
        std::string s;
        for (int i = 0; i < 100000; ++i) s += std::to_string(i) + "\n";
        return s;
    }();
    const Case cases[] = {
        {"list", ""},
        {"list --json", ""},
        {"dump", ""},
        {"search ft", ""},
        {"table --defaults --quantity 長さ --from m 1", ""},
        {"convert --defaults --quantity 長さ --from m --to ft 1", ""},
        {"convert --defaults --quantity 長さ --from m --to ft --notes 1", ""},
        {"convert --defaults --quantity 長さ --from m --to ft -", "1\n2\n"},
        {"convert --defaults --quantity 長さ --from m --to ft -", manyValues},
        {"batch --defaults", R"({"page":0,"item":0,"from":0,"to":3,"input":"1"})" "\n"},
        {"convert --help", ""},
    };
    const std::string message =
        std::string(tanikon::cli::texts::kProgramPrefix) + std::string(tanikon::cli::texts::kCannotWriteOutput) + "\n";
    for (const Case& c : cases) {
        CliRun r = Cli(std::string(c.args) + " >/dev/full", c.input);
        EXPECT_EQ(r.status, 1) << c.args;
        EXPECT_EQ(r.err, message) << c.args;
    }
}

}  // namespace
