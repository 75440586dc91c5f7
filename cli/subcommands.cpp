/*
 * Registers every subcommand through one list of adder functions and provides the shared exits.
 * Usage prints a prefixed message and returns 2. FinishOutput flushes both std::cout and C's
 * stdout, and turns any lost write into exit code 1.
 */
#include "cli/subcommands.hpp"

#include <cstdio>
#include <iostream>

#include "cli/texts.hpp"

namespace tanikon::cli {

// Each defined in its own source, cli/NAME.cpp.
using AddSubcommand = void(CLI::App& app, int& status);
AddSubcommand AddList, AddConvert, AddSearch, AddTable, AddDump, AddBatch, AddUnits;

void AddSubcommands(CLI::App& app, int& status) {
    for (AddSubcommand* add : {AddList, AddConvert, AddSearch, AddTable, AddDump, AddBatch, AddUnits})
        add(app, status);
}

int Usage(const std::string& message) {
    std::cerr << texts::kProgramPrefix << message << "\n";
    return 2;
}

int FinishOutput(int status) {
    const bool streamWritten = static_cast<bool>(std::cout.flush());
    // ferror also catches an earlier failed write on stdout that this flush alone would not
    // report.
    const bool fileWritten = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (streamWritten && fileWritten) return status;
    std::cerr << texts::kProgramPrefix << texts::kCannotWriteOutput << "\n";
    return 1;
}

}  // namespace tanikon::cli
