#pragma once
#include <string>
#include <vector>

#include "cli/environment.hpp"

namespace tanikon::cli {

// Takes the user's constants and formula library from the settings file,
// and the display form when windowFormat, as the window does at start-up:
// the constants in list order, each through the input evaluation; one that
// fails keeps its built-in value and the others still take theirs.
// Problems become warnings.
void ApplySettings(Environment& env, const std::string& settingsPath, bool windowFormat,
                   std::vector<std::string>& warnings);

// The formula library shipped with the program, as the built-in settings
// name it; when it cannot be loaded, a formula is answered with the reason.
void LoadBuiltInLibrary(Environment& env);

}  // namespace tanikon::cli
