#pragma once
// The batch mode over plain streams, for the subcommand and the fuzzer.
#include <iosfwd>

#include "cli/environment.hpp"

namespace tanikon::cli {

// Answers each request line with one JSON line, in order. Stops at the
// first answer the output refuses: 1.
int RunBatch(const Environment& env, std::istream& in, std::ostream& out);

}  // namespace tanikon::cli
