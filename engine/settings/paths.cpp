#include "engine/settings/paths.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace tanikon {

namespace {

// The name was asked for with room for 255 characters; a longer one
// counts as none.
constexpr size_t kMaxBaseName = 255;

const struct passwd* CurrentUser() {
    return ::getpwuid(::geteuid());
}

bool IsSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

// mkdir -p; the configuration directories are private to their user.
void MakeDirectories(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}

}  // namespace

std::string ExecutableDirectory() {
    std::string buf(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n <= 0 || static_cast<size_t>(n) >= buf.size()) return ".";
    buf.resize(static_cast<size_t>(n));
    size_t slash = buf.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return buf.substr(0, slash);
}

std::string SettingsBaseNameFor(const char* loginName) {
    if (!IsSet(loginName) || std::strlen(loginName) > kMaxBaseName)
        return std::string(kFallbackBaseName);
    return loginName;
}

std::string SettingsBaseName() {
    const struct passwd* user = CurrentUser();
    return SettingsBaseNameFor(user ? user->pw_name : nullptr);
}

std::string ConfigDirectoryFor(const char* xdgConfigHome, const char* home) {
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    if (IsSet(xdgConfigHome) && xdgConfigHome[0] == '/')
        return std::string(xdgConfigHome) + "/tanikon";
    std::string base = IsSet(home) ? home : ".";
    return base + "/.config/tanikon";
}

std::string ConfigDirectory() {
    const char* home = std::getenv("HOME");
    if (!IsSet(home)) {
        const struct passwd* user = CurrentUser();
        if (user) home = user->pw_dir;
    }
    return ConfigDirectoryFor(std::getenv("XDG_CONFIG_HOME"), home);
}

std::string ChooseSettingsDirectory(const std::string& executableDirectory,
                                    const std::string& configDirectory) {
    if (::access(executableDirectory.c_str(), W_OK) == 0) return executableDirectory;
    // If this fails, the first write reports the file it cannot write.
    MakeDirectories(configDirectory);
    return configDirectory;
}

bool IsPortableCopy(const std::string& executableDirectory) {
    struct stat info {};
    const std::string marker = executableDirectory + "/" + std::string(kPortableMarker);
    return ::stat(marker.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string SettingsDirectory() {
    const std::string executableDirectory = ExecutableDirectory();
    const std::string configDirectory = ConfigDirectory();
    if (IsPortableCopy(executableDirectory))
        return ChooseSettingsDirectory(executableDirectory, configDirectory);
    MakeDirectories(configDirectory);
    return configDirectory;
}

std::string SettingsFilePath(std::string_view directory, std::string_view baseName) {
    return std::string(directory) + "/" + std::string(baseName) + ".ini";
}

std::string LogFilePath(std::string_view directory, std::string_view baseName) {
    return std::string(directory) + "/" + std::string(baseName) + ".log";
}

std::string SettingsFilePath() {
    return SettingsFilePath(SettingsDirectory(), SettingsBaseName());
}

std::string LogFilePath() {
    return LogFilePath(SettingsDirectory(), SettingsBaseName());
}

}  // namespace tanikon
