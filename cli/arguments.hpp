#pragma once
// The command line as the parser is to read it.
#include <vector>

namespace tanikon::cli {

// A word that starts with "-." is a number ("-.5", "-.5e-2"), but the
// parser takes it for a short option; "-5" it already reads as a value.
// Such words move behind a "--", after which only values stand, in their
// order. The pointers are argv's, and the "--" a static one.
std::vector<const char*> NumbersAsValues(int argc, const char* const* argv);

}  // namespace tanikon::cli
