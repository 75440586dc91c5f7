#pragma once
// The subcommands of tanikon-cli, one source each, with what they share.
#include <string>

namespace CLI {
class App;
}

namespace tanikon::cli {

// Each subcommand's options and a callback that runs it once the command
// line is read and sets status to the program's exit code, in the order the
// help lists them (the list is in subcommands.cpp).
void AddSubcommands(CLI::App& app, int& status);

// A usage error on standard error; the exit code 2.
int Usage(const std::string& message);

// Flushes standard output, written through both std::cout and stdout. When
// anything written there was lost, says so on standard error and returns
// 1; else status.
int FinishOutput(int status);

}  // namespace tanikon::cli
