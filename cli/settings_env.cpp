/*
 * Fills the formula library, display form and constants of an Environment. LoadBuiltInLibrary
 * opens the path that the built-in options name. ApplySettings reads a settings file and, unless a
 * library is already loaded or libraries are switched off, opens the library that file names. A
 * name that is not bare is opened only when UntrustedSettingsReason gives no reason. Failures are
 * stored in env.libraryFailure and returned as warnings rather than stopping the run.
 */
#include "cli/settings_env.hpp"

#include <filesystem>

#include "cli/texts.hpp"
#include "engine/constants/constant_texts.hpp"
#include "engine/settings/paths.hpp"
#include "engine/settings/window_settings.hpp"

namespace tanikon::cli {

namespace fs = std::filesystem;

void LoadBuiltInLibrary(Environment& env) {
    env.libraryPath = OptionEntryOf(&Options::libraryPath).textBuiltIn;
    LibraryLoad load = FormulaLibrary::Open(env.libraryPath);
    env.library = std::move(load.library);
    // A library that opens can still report parts it cannot use through load.unusable; only a
    // library that fails to open gets a message built from load.reason.
    env.libraryFailure = env.library ? std::move(load.unusable) : CannotLoadLibraryMessage(env.libraryPath, load.reason);
}

void ApplySettings(Environment& env, const std::string& settingsPath, bool windowFormat,
                   std::vector<std::string>& warnings) {
    ConversionSettings s;
    try {
        s = ReadConversionSettings(settingsPath);
    } catch (const Exception& e) {
        warnings.push_back(e.message());
        return;
    }
    if (windowFormat) env.display = s.display;
    // A library already loaded (from --library) takes precedence, and numbersOnly or the file's
    // own valueOnly keep any library off.
    if (!env.library && !env.numbersOnly && !s.valueOnly && !s.libraryPath.empty()) {
        env.libraryPath = s.libraryPath;
        // A bare library name skips the trust check; for any other path, a non-empty reason skips
        // the open and reports the failure below.
        std::string reason = IsBareLibraryName(s.libraryPath) ? std::string() : UntrustedSettingsReason(settingsPath);
        if (reason.empty()) {
            // A relative path is the settings file's, wherever the run is.
            const fs::path directory = fs::absolute(fs::path(settingsPath)).parent_path();
            LibraryLoad load = FormulaLibrary::Open(s.libraryPath, directory.string());
            env.library = std::move(load.library);
            reason = std::move(load.reason);
            env.libraryFailure = std::move(load.unusable);
        }
        if (!env.library) {
            env.libraryFailure = CannotLoadLibraryMessage(s.libraryPath, reason);
            warnings.push_back(texts::SettingsLibraryNotLoaded(settingsPath, s.libraryPath, reason));
        }
    }
    // Constants are evaluated after the library is settled, so their texts can use its formulas;
    // each failure is reported under its settings key, found through f.index.
    for (const ConstantFailure& f :
         EvaluateStoredConstants(s.constantTexts, s.valueOnly, env.library.get(), env.constants))
        warnings.push_back(texts::SettingsConstantFailed(settingsPath, kConstantTable[f.index].settingsKey, f.message));
}

}  // namespace tanikon::cli
