#pragma once
// A formula library that does not answer ends the run with a message
// after a time limit, rather than holding a script for good.
#include <chrono>

#include "engine/formula_library/call_watch.hpp"

namespace tanikon::cli {

inline constexpr std::chrono::seconds kLibraryTimeLimit{10};

// The watch for the whole run; it lives until the process ends.
LibraryCallWatch* LibraryTimeLimit();

}  // namespace tanikon::cli
