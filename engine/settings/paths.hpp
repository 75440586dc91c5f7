#pragma once
// Where the settings file and the history log live: beside the executable,
// named after the user, or in the user's configuration directory when the
// executable's directory cannot be written (an installed copy).
#include <string>
#include <string_view>

namespace tanikon {

inline constexpr std::string_view kFallbackBaseName = "tanikon";

// The directory of the running executable, without a trailing "/".
std::string ExecutableDirectory();

// The login name of the process, or "tanikon" when there is none.
std::string SettingsBaseName();
// The same rule for a given login name (nullptr: none).
std::string SettingsBaseNameFor(const char* loginName);

// $XDG_CONFIG_HOME/tanikon, else $HOME/.config/tanikon.
std::string ConfigDirectory();
// The same rule for given variables (nullptr: unset).
std::string ConfigDirectoryFor(const char* xdgConfigHome, const char* home);

// The file beside a copy that runs from its build tree (the build writes
// it). Such a copy keeps its settings and log beside itself; an installed
// copy has none and never writes into its own directory.
inline constexpr std::string_view kPortableMarker = "tanikon.portable";
bool IsPortableCopy(const std::string& executableDirectory);

// Where a bare library name is looked for: beside a copy from its build
// tree, in the installed library directory for an installed copy.
std::string FormulaLibraryDirectory(const std::string& executableDirectory);

// A copy from its build tree: its own directory when this user can write
// it, else the configuration directory. An installed copy: always the
// configuration directory, created when missing.
std::string SettingsDirectory();
std::string ChooseSettingsDirectory(const std::string& executableDirectory,
                                    const std::string& configDirectory);

std::string SettingsFilePath(std::string_view directory, std::string_view baseName);
std::string LogFilePath(std::string_view directory, std::string_view baseName);

// In SettingsDirectory(), named by SettingsBaseName().
std::string SettingsFilePath();
std::string LogFilePath();

}  // namespace tanikon
