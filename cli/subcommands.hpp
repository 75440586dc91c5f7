#pragma once
// The subcommands of tanikon-cli, one source each: every Add… declares its
// options and a callback that runs it once the command line is read and
// sets status to the program's exit code.
#include <string>

namespace CLI {
class App;
}

namespace tanikon::cli {

void AddList(CLI::App& app, int& status);
void AddConvert(CLI::App& app, int& status);
void AddSearch(CLI::App& app, int& status);
void AddTable(CLI::App& app, int& status);
void AddDump(CLI::App& app, int& status);
void AddBatch(CLI::App& app, int& status);
void AddUnits(CLI::App& app, int& status);

// All of them, in the order the help lists them.
void AddSubcommands(CLI::App& app, int& status);

// A usage error on standard error; the exit code 2.
int Usage(const std::string& message);

// Flushes standard output, written through both std::cout and stdout. When
// anything written there was lost, says so on standard error and returns
// 1; else status.
int FinishOutput(int status);

}  // namespace tanikon::cli
