#pragma once
// The options convert and table share: the display form, and where the
// constants and the formula library come from. Declared here once.
#include <optional>
#include <string>
#include <vector>

#include "cli/environment.hpp"

namespace CLI {
class App;
}

namespace tanikon::cli {

// Where a command's constants, display form and formula library come from.
struct SettingsChoice {
    bool defaults = false;     // the built-in ones, not the settings file's
    std::string library;       // this formula library, whatever the settings say
    bool noLibrary = false;    // no formula library at all
    std::string settingsPath;  // this settings file instead of the user's
    bool windowFormat = false; // the window's stored display form, not the command line's
};

struct ConversionOptions {
    std::string format;  // empty: the settings' form
    int digits = -1;     // -1: the settings' digits
    std::vector<std::string> constants;  // NAME=TEXT
    SettingsChoice settings;
};

// --format, --digits and --window-format.
void AddDisplayOptions(CLI::App& command, ConversionOptions& options);
// --const, --library, --no-library, --defaults and --settings.
void AddConstantOptions(CLI::App& command, ConversionOptions& options);

// Makes the environment a choice asks for, with warnings on standard
// error. A formula library that cannot be loaded is a usage error: its exit
// code comes back, and nothing when the environment is ready.
std::optional<int> MakeEnvironment(const SettingsChoice& choice, Environment& env);

// Applies the display form and the constants given; a usage error's exit
// code, or nothing.
std::optional<int> ApplyConversionOptions(const ConversionOptions& options, Environment& env);

}  // namespace tanikon::cli
