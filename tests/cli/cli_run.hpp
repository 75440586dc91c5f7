#pragma once
// Runs the real tanikon-cli binary for the command-line tests.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "catalogue/catalogue.hpp"

namespace tanikon::test {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Runs tanikon-cli with the given arguments (shell-quoted by the caller)
// and standard input.
inline CliRun Cli(const std::string& args, const std::string& input = "") {
    static int n = 0;
    // The pid too: CTest runs each test in a process of its own, side by side.
    std::string base = ::testing::TempDir() + "tanikon_cli_" + std::to_string(getpid()) + "_" +
                       std::to_string(n++);
    std::string inPath = base + ".in", errPath = base + ".err";
    std::ofstream(inPath) << input;
    // Its messages in English, whatever the developer's locale.
    std::string cmd = "LC_ALL=C.UTF-8 " + std::string(TANIKON_BUILD_DIR) + "/tanikon-cli " + args + " <" + inPath +
                      " 2>" + errPath;
    CliRun run{};
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    size_t got;
    while ((got = fread(buf.data(), 1, buf.size(), p)) > 0) run.out.append(buf.data(), got);
    int status = pclose(p);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errPath);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

// A unit's number in its list, as #INDEX, the batch protocol and the
// messages count it, found by its id so that a row added above it moves it
// along.
inline std::string UnitNumber(std::string_view id) {
    return std::to_string(tanikon::catalogue::UnitWithId(id)->unit);
}

// `convert --defaults ARGS` succeeds and prints OUT, for each case.
struct ConvertCase {
    const char* args;
    const char* out;
};
inline void ExpectConversions(const std::vector<ConvertCase>& cases) {
    for (const ConvertCase& c : cases) {
        CliRun r = Cli(std::string("convert --defaults ") + c.args);
        EXPECT_EQ(r.status, 0) << c.args << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.args;
    }
}

}  // namespace tanikon::test
