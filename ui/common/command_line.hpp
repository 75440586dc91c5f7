#pragma once
// The window's own command-line options, with their help. The program's
// --help prints them and its manual page is generated from them. No Qt
// here: the page's generator includes this too.
#include <array>
#include <string_view>

namespace tanikon::ui::command_line {

struct Option {
    std::string_view name;
    std::string_view help;
};

inline constexpr std::string_view kUsage = "Usage: tanikon [OPTIONS] [QT OPTIONS]";
inline constexpr std::string_view kSummary = "Tanikon unit converter, the window";

inline constexpr std::string_view kNoLibrary = "--no-library";
inline constexpr std::string_view kHelp = "--help";
inline constexpr std::string_view kVersion = "--version";

inline constexpr std::array kOptions{
    Option{kNoLibrary, "Start without the formula library: the input box takes plain numbers only"},
    Option{kHelp, "Print this help message and exit"},
    Option{kVersion, "Print the version and exit"},
};

// Qt's own options (-platform, -style, ...) follow these.
inline constexpr std::string_view kQtOptionsNote =
    "Qt's own options (-platform, -style, -display, ...) are also taken.";

}  // namespace tanikon::ui::command_line
