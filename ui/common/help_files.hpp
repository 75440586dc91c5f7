#pragma once
// Where help lives on this system. Help files keep their Windows names (a
// ".hlp" or ".chm" path) and help windows. There is no WinHelp or HTML Help
// viewer here, so a file is shown by the first of its stand-ins that
// exists: the file itself, its ".chm" and our HTML guide with ".html". Only
// absolute paths count: a file is never looked for in the working
// directory. No Qt here: tests ask without a display.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/request/request.hpp"

namespace tanikon::ui {

// Whether a regular file exists at path (a directory of that name is none).
bool FileExists(const std::string& path);

// Where an installed copy's guides are, from the executable's path.
std::string InstalledGuideDirectory(std::string_view executablePath);

// The program's help (the "使い方" item): the executable's path with ".chm",
// else with ".html", else the installed guide. Nothing when none exists.
std::optional<std::string> FindProgramHelp(std::string_view executablePath);
// Where it is looked for, in that order: what a box names when none is there.
std::vector<std::string> ProgramHelpPlaces(std::string_view executablePath);

// The formula library's help (the "Formulon.dllに関して" item), looked for
// in the directory of the library's path.
struct LibraryHelp {
    enum Kind {
        OldHelpOnly,  // only the WinHelp file: the user is asked to install the HTML one
        Found,        // path names the file to open
        Missing,
    } kind = Missing;
    std::string path;
};
LibraryHelp FindLibraryHelp(std::string_view libraryPath);
// Where the library's HTML help is looked for beside it.
std::vector<std::string> LibraryHelpPlaces(std::string_view libraryPath);

// A box text for help that is not there: the text, then the places looked in.
std::string WithPlacesLookedIn(std::string_view text, const std::vector<std::string>& places);

// The file a "ヘルプ(&H)" button opens for a help target: the first of its
// file's stand-ins that exists. The formula library's help (its window)
// also falls back to the library's guide beside it. Nothing for an empty
// file or when none exists.
std::optional<std::string> ResolveHelpFile(const HelpTarget& help);

// What a "ヘルプ(&H)" button opens: the stand-in of the help target's file
// at its topic, else, when there is none, the program's own guide at the
// same topic. Nothing when neither exists.
struct HelpPage {
    std::string path;
    std::string fragment;  // see HelpTopicFragment
    bool operator==(const HelpPage&) const = default;
};
std::optional<HelpPage> FindHelpPage(const HelpTarget& help, std::string_view executablePath);

// The fragment that leads to a topic inside one of our HTML guides
// ("topic2"); empty for the table of contents (topic 0) or another kind
// of file, which cannot be opened at a topic here.
std::string HelpTopicFragment(std::string_view resolvedPath, int topic);

}  // namespace tanikon::ui
