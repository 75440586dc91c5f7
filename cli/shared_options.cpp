/*
 * Registers the display and constant options that convert and table share on a CLI11 command, then
 * turns the parsed choices into an Environment. MakeEnvironment runs first: it loads a library
 * named on the command line, checks the settings file, reads the settings and the user's units,
 * falls back on the built-in library, and prints the warnings it collected. ApplyConversionOptions
 * runs afterwards and lays the command line's format, digits and --const values over what the
 * settings gave.
 */
#include "cli/shared_options.hpp"

#include <sys/stat.h>

#include <CLI/CLI.hpp>

#include <iostream>
#include <utility>

#include "catalogue/user_units.hpp"
#include "cli/settings_env.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"
#include "engine/settings/paths.hpp"

namespace tanikon::cli {

namespace {

// Both the --format check and ApplyConversionOptions read this one table, so a name added here is
// both accepted and applied.
constexpr std::pair<const char*, ResultFormat> kFormatNames[] = {
    {"general", ResultFormat::General},
    {"fixed", ResultFormat::Fixed},
    {"exponent", ResultFormat::Exponent},
    {"engineering", ResultFormat::Engineering},
};

}  // namespace

void AddDisplayOptions(CLI::App& command, ConversionOptions& options) {
    std::vector<std::string> formatNames;
    for (const auto& [name, format] : kFormatNames) formatNames.emplace_back(name);
    // An empty format means the option was not given; IsMember rejects any other name that is not
    // in kFormatNames.
    command.add_option("--format", options.format, texts::kFormatHelp)->check(CLI::IsMember(formatNames));
    command.add_option("--digits", options.digits, texts::kDigitsHelp)
        ->check(CLI::Range(0, kMaxCommandLineDigits));
    command.add_flag("--window-format", options.settings.windowFormat, texts::kWindowFormatHelp);
}

void AddConstantOptions(CLI::App& command, ConversionOptions& options) {
    command.add_option("--const", options.constants, texts::kConstHelp);
    CLI::Option* library = command.add_option("--library", options.settings.library, texts::kLibraryHelp);
    // Giving both --no-library and --library is a parse error.
    command.add_flag("--no-library", options.settings.noLibrary, texts::kNoLibraryHelp)->excludes(library);
    command.add_flag("--defaults", options.settings.defaults, texts::kDefaultsHelp);
    command.add_option("--settings", options.settings.settingsPath, texts::kSettingsHelp);
}

std::optional<int> MakeEnvironment(const SettingsChoice& choice, Environment& env) {
    // numbersOnly is set first, because ApplySettings and the built-in fallback both test it
    // before loading any library.
    env.numbersOnly = choice.noLibrary;
    if (!choice.library.empty()) {
        env.libraryPath = choice.library;
        LibraryLoad load = FormulaLibrary::Open(choice.library);
        env.library = std::move(load.library);
        // An explicitly named library that fails to open ends the command with exit code 2 before
        // any settings are read.
        if (!env.library) return Usage(texts::CannotLoadLibrary(choice.library, load.reason));
        env.libraryFailure = std::move(load.unusable);
    }
    // Without a settings file the window would show its built-in form.
    if (choice.windowFormat) env.display = DisplayForm{};
    std::vector<std::string> warnings;
    if (!choice.settingsPath.empty()) {
        // Read as it stands, a FIFO would block and a directory would
        // quietly give the defaults.
        struct stat status;
        // A failed stat (a missing file, for example) passes this check, so only an existing path
        // that is not a regular file is refused.
        if (::stat(choice.settingsPath.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return Usage(texts::SettingsNotRegularFile(choice.settingsPath));
    }
    bool settingsRead = false;
    // With --defaults neither the settings file nor the user's units are read, and the built-in
    // library is loaded below.
    if (!choice.defaults) {
        std::string settingsPath = choice.settingsPath;
        std::string placeNotice;
        if (settingsPath.empty()) {
            SettingsPlace place = ChooseSettingsPlace();
            settingsPath = SettingsFilePath(place.directory, SettingsBaseName());
            placeNotice = std::move(place.notice);
            // When a notice was pushed, it also stands in for kNoSettingsPlace below, so an empty
            // path gives exactly one warning.
            if (!placeNotice.empty()) warnings.push_back(placeNotice);
        }
        if (settingsPath.empty()) {
            if (placeNotice.empty()) warnings.emplace_back(texts::kNoSettingsPlace);
        } else {
            settingsRead = true;
            ApplySettings(env, settingsPath, choice.windowFormat, warnings);
            // Before any unit is looked up by name, so the user's are found.
            const catalogue::UserUnitsReport units =
                catalogue::LoadUserUnits(catalogue::UserUnitsPath(settingsPath), env.constants);
            // User units are read with env.constants after ApplySettings, so they see the user's
            // constants rather than the built-in ones.
            for (const catalogue::UserUnitProblem& p : units.problems) warnings.push_back(ProblemText(units, p));
        }
    }
    // The built-in settings name the library shipped with the program.
    if (!settingsRead && !env.library && !env.numbersOnly) LoadBuiltInLibrary(env);
    // Warnings are printed only after every step above has run; the early usage returns happen
    // before any warning is collected.
    for (const std::string& w : warnings) std::cerr << texts::kProgramPrefix << w << "\n";
    return std::nullopt;
}

std::optional<int> ApplyConversionOptions(const ConversionOptions& options, Environment& env) {
    for (const auto& [name, format] : kFormatNames)
        if (options.format == name) env.display.format = format;
    if (options.digits >= 0) env.display.digits = options.digits;
    std::string error;
    for (const std::string& c : options.constants) {
        // The text is split at the first '=', so "g=9.8=x" gives the name "g" and the text
        // "9.8=x".
        const size_t eq = c.find('=');
        if (eq == std::string::npos) return Usage(texts::ConstNeedsNameAndText(c));
        // Constants are applied in order against the loaded library; the first failure stops the
        // loop, and the constants before it stay set.
        if (!SetConstant(env.constants, env.library.get(), c.substr(0, eq), c.substr(eq + 1), error))
            return Usage(std::string(texts::kConstPrefix) + error);
    }
    return std::nullopt;
}

}  // namespace tanikon::cli
