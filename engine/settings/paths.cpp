/*
 * Decides where the settings file, log, load marker and state live, from the executable's
 * directory, the XDG variables, HOME or the user's passwd entry. Each "For" function takes its
 * inputs as arguments, and its no-argument form fills them from the process. ChooseSettingsPlace
 * weighs a portable copy's own directory against the configuration directory and checks each with
 * UntrustedPlaceReason. UntrustedFileReason follows a file's chain of links and checks each entry
 * and its directory. The path builders return an empty path for an empty directory, so a run
 * without a place writes nothing.
 */
#include "engine/settings/paths.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/messages/messages.hpp"
#include "engine/settings/file_io.hpp"

namespace tanikon {

namespace fs = std::filesystem;

namespace {

// The name was asked for with room for 255 characters; a longer one
// counts as none.
constexpr size_t kMaxBaseName = 255;

// Null when the effective user id has no passwd entry; callers then fall back.
const struct passwd* CurrentUser() {
    return ::getpwuid(::geteuid());
}

bool IsSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

// mkdir -p; the configuration directories are private to their user from
// the moment they exist, which fs::create_directories cannot promise.
void MakeDirectories(const std::string& path) {
    // Builds each prefix in turn, e.g. /a/b gives /, /a, /a/b. mkdir errors such as EEXIST are
    // ignored, and a directory that already exists keeps its own mode.
    fs::path made;
    for (const fs::path& part : fs::path(path)) {
        made /= part;
        ::mkdir(made.c_str(), 0700);
    }
}

}  // namespace

std::string ExecutableDirectory() {
    std::error_code error;
    // When /proc/self/exe cannot be read, or its target has no parent, the result is ".".
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error || !executable.has_parent_path()) return ".";
    return executable.parent_path().string();
}

std::string SettingsBaseNameFor(const char* loginName) {
    // strlen counts bytes, so a name of 256 or more bytes, like a null or empty one, gives
    // kFallbackBaseName.
    if (!IsSet(loginName) || std::strlen(loginName) > kMaxBaseName)
        return std::string(kFallbackBaseName);
    return loginName;
}

std::string SettingsBaseName() {
    const struct passwd* user = CurrentUser();
    return SettingsBaseNameFor(user ? user->pw_name : nullptr);
}

// A relative XDG value falls through to HOME, e.g. ("x/y", "/home/u") gives
// "/home/u/.config/tanikon".
std::string ConfigDirectoryFor(const char* xdgConfigHome, const char* home) {
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    if (IsSet(xdgConfigHome) && xdgConfigHome[0] == '/')
        return std::string(xdgConfigHome) + "/tanikon";
    // A relative home is as good as none.
    if (!IsSet(home) || home[0] != '/') return {};
    return std::string(home) + "/.config/tanikon";
}

std::string ConfigDirectory() {
    const char* home = std::getenv("HOME");
    // HOME wins over the passwd entry, which is consulted only when HOME is unset or empty; a
    // relative value from either is still rejected afterwards.
    if (!IsSet(home)) {
        const struct passwd* user = CurrentUser();
        if (user) home = user->pw_dir;
    }
    return ConfigDirectoryFor(std::getenv("XDG_CONFIG_HOME"), home);
}

// The same rule as ConfigDirectoryFor, with .local/state in place of .config.
std::string StateDirectoryFor(const char* xdgStateHome, const char* home) {
    if (IsSet(xdgStateHome) && xdgStateHome[0] == '/') return std::string(xdgStateHome) + "/tanikon";
    if (!IsSet(home) || home[0] != '/') return {};
    return std::string(home) + "/.local/state/tanikon";
}

std::string StateDirectory() {
    const char* home = std::getenv("HOME");
    if (!IsSet(home)) {
        const struct passwd* user = CurrentUser();
        if (user) home = user->pw_dir;
    }
    return StateDirectoryFor(std::getenv("XDG_STATE_HOME"), home);
}

std::string ChooseSettingsDirectory(const std::string& executableDirectory,
                                    const std::string& configDirectory) {
    // A writable executable directory is returned without making the configuration directory.
    if (::access(executableDirectory.c_str(), W_OK) == 0) return executableDirectory;
    // If this fails, the first write reports the file it cannot write.
    if (!configDirectory.empty()) MakeDirectories(configDirectory);
    return configDirectory;
}

bool IsPortableCopy(const std::string& executableDirectory) {
    std::error_code error;
    // False for a missing marker, a marker that is not a regular file, or an error reaching it.
    return fs::is_regular_file(fs::path(executableDirectory) / kPortableMarker, error);
}

std::string FormulaLibraryDirectory(const std::string& executableDirectory) {
    if (IsPortableCopy(executableDirectory)) return executableDirectory;
    return (fs::path(executableDirectory) / TANIKON_LIBRARY_DIR_FROM_BIN).lexically_normal().string();
}

std::vector<std::string> FormerFormulaLibraryDirectories(const std::string& executableDirectory) {
    if (IsPortableCopy(executableDirectory)) return {};
    std::vector<std::string> directories;
    for (const char* fromBin : {TANIKON_FORMER_LIBRARY_DIR_FROM_BIN, "../lib"}) {
        // e.g. /opt/t/bin with "../lib" normalises to /opt/t/lib; the find drops the second entry
        // when both relative paths lead to the same directory.
        std::string directory = (fs::path(executableDirectory) / fromBin).lexically_normal().string();
        if (std::find(directories.begin(), directories.end(), directory) == directories.end())
            directories.push_back(std::move(directory));
    }
    return directories;
}

SettingsPlace ChooseSettingsPlace(const std::string& executableDirectory, const std::string& configDirectory,
                                  bool portable) {
    SettingsPlace place;
    // A trusted, writable executable directory wins. An untrusted one sets a notice and falls
    // through; one that is trusted but not writable falls through without a notice.
    if (portable) {
        const std::string reason = UntrustedPlaceReason(executableDirectory);
        if (reason.empty() && DirectoryWritable(executableDirectory)) return {executableDirectory, {}};
        if (!reason.empty()) place.notice = messages::PlaceNotUsed(executableDirectory, reason, configDirectory);
    }
    // No configuration directory: the directory is empty and any notice from the portable check
    // stands.
    if (configDirectory.empty()) return place;
    // A directory made here belongs to the user and has no write bit for others, so it passes the
    // check below; an untrusted one yields an empty directory, and its notice replaces the earlier
    // one.
    MakeDirectories(configDirectory);
    if (const std::string reason = UntrustedPlaceReason(configDirectory); !reason.empty()) {
        place.notice = messages::PlaceNotUsed(configDirectory, reason, {});
        return place;
    }
    place.directory = configDirectory;
    return place;
}

SettingsPlace ChooseSettingsPlace() {
    const std::string executableDirectory = ExecutableDirectory();
    return ChooseSettingsPlace(executableDirectory, ConfigDirectory(), IsPortableCopy(executableDirectory));
}

std::string SettingsDirectory() { return ChooseSettingsPlace().directory; }

// e.g. ("/home/u/.config/tanikon", "u") gives "/home/u/.config/tanikon/u.ini".
std::string SettingsFilePath(std::string_view directory, std::string_view baseName) {
    if (directory.empty()) return {};
    return std::string(directory) + "/" + std::string(baseName) + ".ini";
}

std::string LogFilePath(std::string_view directory, std::string_view baseName) {
    if (directory.empty()) return {};
    return std::string(directory) + "/" + std::string(baseName) + ".log";
}

std::string LibraryLoadMarkerPath(std::string_view directory, std::string_view baseName) {
    if (directory.empty()) return {};
    return std::string(directory) + "/" + std::string(baseName) + ".loading";
}

bool DirectoryWritable(const std::string& directory) {
    // X_OK as well, since creating and renaming entries needs search permission on the directory
    // besides write.
    return !directory.empty() && ::access(directory.c_str(), W_OK | X_OK) == 0;
}

std::string UntrustedSettingsReason(const std::string& settingsPath) {
    // Every reason for the file collapses into the one settings message.
    if (settingsPath.empty() || UntrustedFileReason(settingsPath).empty()) return {};
    return std::string(messages::kUntrustedSettings);
}

std::string UntrustedPlaceReason(const std::string& directory) {
    struct stat place;
    // A directory that is missing or cannot be stat'ed gives an empty reason. Unlike a file's
    // directory, the sticky bit is not consulted here.
    if (directory.empty() || ::stat(directory.c_str(), &place) != 0) return {};
    if (!OwnedByUserOrRoot(place.st_uid)) return std::string(messages::kPlaceOfAnotherUser);
    if ((place.st_mode & S_IWOTH) != 0) return std::string(messages::kPlaceOthersCanWrite);
    return {};
}

std::string UntrustedFileReason(const std::string& path) {
    // As many links as the system itself follows.
    constexpr int kMaxLinks = 40;
    fs::path current(path);
    // At most kMaxLinks + 1 entries are checked; a longer chain ends with an empty reason.
    for (int i = 0; i <= kMaxLinks; ++i) {
        struct stat entry;
        // lstat looks at the entry itself, so a link is judged before its target; a missing entry
        // gives an empty reason.
        if (::lstat(current.c_str(), &entry) != 0) return {};
        // A bare file name lives in the working directory.
        const fs::path directory = current.has_parent_path() ? current.parent_path() : fs::path(".");
        struct stat place;
        if (::stat(directory.c_str(), &place) != 0) return {};
        const bool link = S_ISLNK(entry.st_mode);
        if (!OwnedByUserOrRoot(entry.st_uid))
            return std::string(link ? messages::kLinkOfAnotherUser : messages::kFileOfAnotherUser);
        // Only a link's owner is checked, not its mode bits.
        if (!link && (entry.st_mode & S_IWOTH) != 0) return std::string(messages::kFileOthersCanWrite);
        if (!OwnedByUserOrRoot(place.st_uid)) return std::string(messages::kPlaceOfAnotherUser);
        // Others may not rename or remove an entry of the user's in a
        // sticky directory.
        if ((place.st_mode & S_IWOTH) != 0 && (place.st_mode & S_ISVTX) == 0)
            return std::string(messages::kPlaceOthersCanWrite);
        if (!link) return {};
        std::error_code error;
        const fs::path target = fs::read_symlink(current, error);
        if (error) return {};
        // A relative target is resolved against the link's directory, e.g. /a/l pointing to ../b
        // gives /a/../b, which the next round checks.
        current = target.is_absolute() ? target : directory / target;
    }
    return {};
}

std::string SettingsFilePath() {
    return SettingsFilePath(SettingsDirectory(), SettingsBaseName());
}

std::string LogFilePath() {
    return LogFilePath(SettingsDirectory(), SettingsBaseName());
}

}  // namespace tanikon
