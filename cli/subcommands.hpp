#pragma once
// The subcommands of tanikon-cli: each with its own options and a callback
// that runs it once the command line is read.
#include <string>

namespace CLI {
class App;
}

namespace tanikon::cli {

// Adds list, convert, dump and batch to app. The callback of the one given
// sets status to the program's exit code.
void AddSubcommands(CLI::App& app, int& status);

// A usage error on standard error; the exit code 2.
int Usage(const std::string& message);

// Flushes standard output, written through both std::cout and stdout. When
// anything written there was lost, says so on standard error and returns
// 1; else status.
int FinishOutput(int status);

}  // namespace tanikon::cli
