#pragma once
// The convert command's entry point, for whatever asks the same
// conversions in other words (a question, a session).
#include <cstdio>
#include <string>

#include "cli/environment.hpp"
#include "cli/shared_options.hpp"

namespace tanikon::cli {

struct ConvertOptions {
    std::string quantity, from, to, value;  // value "-" streams standard input
    bool notes = false;
    bool dual = false;
    bool json = false;
    ConversionOptions conversion;
};

// Runs convert as its options ask, in env (made by MakeEnvironment from
// options.conversion.settings), writing answers to out and refusals to
// err; usage errors go to std::cerr as everywhere. The exit code.
int ConvertIn(const ConvertOptions& options, Environment& env, std::FILE* out, std::FILE* err);

}  // namespace tanikon::cli
