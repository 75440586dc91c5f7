/*
 * Finds which help file to open by building candidate paths from a help target, the executable's
 * path or the formula library's path, and taking the first absolute one that names an existing
 * regular file. ProgramHelpPlaces and LibraryHelpPlaces build the candidate lists that the
 * searches use and that WithPlacesLookedIn can list in a box when nothing is found. FindHelpPage
 * tries ResolveHelpFile first, then FindProgramHelp, and adds an HTML topic fragment to whichever
 * file it finds.
 */
#include "ui/common/help_files.hpp"

#include <sys/stat.h>

#include <filesystem>

#include "engine/settings/paths.hpp"
#include "engine/text/file_names.hpp"
#include "ui/common/texts.hpp"

namespace tanikon::ui {

namespace {

constexpr std::string_view kHtmlHelpExt = ".chm";
constexpr std::string_view kGuideExt = ".html";
constexpr std::string_view kLibraryWinHelp = "formulon.hlp";
constexpr std::string_view kLibraryHtmlHelp = "formulon.chm";
constexpr std::string_view kLibraryGuide = "formulon.html";

// Joins the two parts with exactly one slash. An empty directory gives the bare name, which is
// relative, so FirstExisting then rejects it.
std::string InDirectory(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

// A relative name would be found in whatever directory the program was
// started from: it names no help of ours.
std::optional<std::string> FirstExisting(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates)
        if (candidate.starts_with('/') && FileExists(candidate)) return candidate;
    return std::nullopt;
}

// Example: the text "a/guide.html" with the end ".html" is true. A text shorter than the end is
// false rather than being read out of range.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat info {};
    // An empty path is refused before stat is called. A directory or any other non-regular file
    // counts as absent.
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string InstalledGuideDirectory(std::string_view executablePath) {
    return InDirectory(ExtractFileDir(executablePath), TANIKON_GUIDE_DIR_FROM_BIN);
}

std::vector<std::string> ProgramHelpPlaces(std::string_view executablePath) {
    // The order is the executable's path with .chm, then with .html, then that .html file's name
    // alone inside the installed guide directory.
    const std::string guide = ChangeFileExt(executablePath, kGuideExt);
    return {ChangeFileExt(executablePath, kHtmlHelpExt), guide,
            InDirectory(InstalledGuideDirectory(executablePath), std::filesystem::path(guide).filename().string())};
}

std::optional<std::string> FindProgramHelp(std::string_view executablePath) {
    return FirstExisting(ProgramHelpPlaces(executablePath));
}

std::vector<std::string> LibraryHelpPlaces(std::string_view libraryPath) {
    const std::string directory = ExtractFileDir(libraryPath);
    return {InDirectory(directory, kLibraryHtmlHelp), InDirectory(directory, kLibraryGuide)};
}

std::string WithPlacesLookedIn(std::string_view text, const std::vector<std::string>& places) {
    std::string out(text);
    out += texts::kPlacesLookedIn;
    for (const std::string& place : places) out += "\r\n" + place;
    return out;
}

LibraryHelp FindLibraryHelp(std::string_view libraryPath) {
    const std::string directory = ExtractFileDir(libraryPath);
    const std::optional<std::string> html = FirstExisting(LibraryHelpPlaces(libraryPath));
    // A .chm or .html file beside the library wins over every other choice.
    if (html) return {LibraryHelp::Found, *html};
    // An installed library's guide lives with the program's guides.
    if (!directory.empty() && directory != ExecutableDirectory()) {
        // A slash is appended so that the directory is passed where InstalledGuideDirectory
        // expects an executable's path.
        const std::string installed = InDirectory(InstalledGuideDirectory(ExecutableDirectory() + "/"), kLibraryGuide);
        if (FileExists(installed) && !FileExists(InDirectory(directory, kLibraryWinHelp)))
            return {LibraryHelp::Found, installed};
    }
    // Our guide counts as the HTML version: the advice to install one is
    // only for a directory that has the WinHelp file alone.
    if (FirstExisting({InDirectory(directory, kLibraryWinHelp)})) return {LibraryHelp::OldHelpOnly, {}};
    // The kind defaults to Missing, with an empty path.
    return {};
}

std::optional<std::string> ResolveHelpFile(const HelpTarget& help) {
    const std::string& path = help.file;
    if (path.empty()) return std::nullopt;
    // Tries the target's own file first, then its .chm and .html versions. A relative target path
    // matches none of them.
    if (auto found = FirstExisting({path, ChangeFileExt(path, kHtmlHelpExt), ChangeFileExt(path, kGuideExt)}))
        return found;
    // Only targets opened in the library's help window fall back to the library's HTML help in the
    // same directory.
    if (help.window == kLibraryHelpWindow) {
        const std::string directory = ExtractFileDir(path);
        return FirstExisting({InDirectory(directory, kLibraryHtmlHelp), InDirectory(directory, kLibraryGuide)});
    }
    return std::nullopt;
}

std::optional<HelpPage> FindHelpPage(const HelpTarget& help, std::string_view executablePath) {
    std::optional<std::string> found = ResolveHelpFile(help);
    if (!found) found = FindProgramHelp(executablePath);
    if (!found) return std::nullopt;
    // The fragment is computed from the file actually found, so a program guide found as a
    // fallback still opens at the target's topic.
    return HelpPage{*found, HelpTopicFragment(*found, help.topic)};
}

std::string HelpTopicFragment(std::string_view resolvedPath, int topic) {
    // Example: topic 2 with a resolved .html path gives "topic2". Topic 0, a negative topic or a
    // .chm path gives an empty fragment.
    if (topic <= 0 || !EndsWith(resolvedPath, kGuideExt)) return {};
    return "topic" + std::to_string(topic);
}

}  // namespace tanikon::ui
