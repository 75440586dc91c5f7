#pragma once
// Where the settings file and the history log live: beside the executable,
// named after the user, or in the user's configuration directory when the
// executable's directory cannot be written (an installed copy).
#include <string>
#include <string_view>
#include <vector>

namespace tanikon {

inline constexpr std::string_view kFallbackBaseName = "tanikon";


// The directory of the running executable, without a trailing "/".
std::string ExecutableDirectory();

// The login name of the process, or "tanikon" when there is none.
std::string SettingsBaseName();
// The same rule for a given login name (nullptr: none).
std::string SettingsBaseNameFor(const char* loginName);

// $XDG_CONFIG_HOME/tanikon, else $HOME/.config/tanikon; empty when there
// is neither a home nor a user entry with one. Never a place under the
// working directory: anyone may have planted a settings file there.
std::string ConfigDirectory();
// The same rule for given variables (nullptr: unset).
std::string ConfigDirectoryFor(const char* xdgConfigHome, const char* home);

// $XDG_STATE_HOME/tanikon, else $HOME/.local/state/tanikon: what a run
// keeps for the next, such as the command line's history; empty as above.
std::string StateDirectory();
std::string StateDirectoryFor(const char* xdgStateHome, const char* home);

// The file beside a copy that runs from its build tree (the build writes
// it). Such a copy keeps its settings and log beside itself; an installed
// copy has none and never writes into its own directory.
inline constexpr std::string_view kPortableMarker = "tanikon.portable";
bool IsPortableCopy(const std::string& executableDirectory);

// Where a bare library name is looked for: beside a copy from its build
// tree, in the program's private library directory (<libdir>/tanikon) for
// an installed copy.
std::string FormulaLibraryDirectory(const std::string& executableDirectory);
// Where earlier installed copies put the library: <libdir> itself, and lib/
// beside bin/ (an install for another library directory); none for a copy
// from its build tree. Settings may still name a file there.
std::vector<std::string> FormerFormulaLibraryDirectories(const std::string& executableDirectory);

// A copy from its build tree: its own directory when this user can write
// it, else the configuration directory. An installed copy: always the
// configuration directory, created when missing. Empty when there is no
// place: the run keeps the built-in settings and writes nothing.
std::string SettingsDirectory();
std::string ChooseSettingsDirectory(const std::string& executableDirectory,
                                    const std::string& configDirectory);

// The same with what the run should say once: why a place was passed over
// (another user could plant or replace files there).
struct SettingsPlace {
    std::string directory;
    std::string notice;  // empty when nothing was passed over
};
SettingsPlace ChooseSettingsPlace();
SettingsPlace ChooseSettingsPlace(const std::string& executableDirectory, const std::string& configDirectory,
                                  bool portable);

// Why files in directory could be another user's doing: the directory
// belongs to someone other than this user or root, or others may write in
// it (the sticky bit does not help: they could still add a file we would
// read). Empty when it is the user's own, or missing.
std::string UntrustedPlaceReason(const std::string& directory);

// Why the file at path (its links followed) could be another user's doing:
// a link, the file or a directory holding one of them belongs to someone
// other than this user or root, or others may write it. A directory others
// may write holds a file safely only with the sticky bit and a file of the
// user's own. Empty when it is trusted, or missing.
std::string UntrustedFileReason(const std::string& path);

// Both empty when directory is.
std::string SettingsFilePath(std::string_view directory, std::string_view baseName);
std::string LogFilePath(std::string_view directory, std::string_view baseName);

// Why a settings file may not choose a library to load: the file or its
// directory belongs to another user or can be written by others, who
// could then run their code in this user's programs. Empty when it may (a
// missing file names no library anyway).
std::string UntrustedSettingsReason(const std::string& settingsPath);

// Whether this user can create and replace files in directory.
bool DirectoryWritable(const std::string& directory);

// A file that exists while a start-up loads the formula library; left
// behind, it says the last start never got past the load.
std::string LibraryLoadMarkerPath(std::string_view directory, std::string_view baseName);

// In SettingsDirectory(), named by SettingsBaseName().
std::string SettingsFilePath();
std::string LogFilePath();

}  // namespace tanikon
