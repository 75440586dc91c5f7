#pragma once
#include <string>
#include <vector>

#include "cli/commands.hpp"

namespace tanikon::cli {

// Takes the user's constants and display form from the settings file, as
// the window does at start-up. Problems become warnings.
void ApplySettings(Environment& env, std::vector<std::string>& warnings);

}  // namespace tanikon::cli
