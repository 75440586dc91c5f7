// units check: reads the user's units file and says which lines it skips.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <string>

#include "catalogue/user_units.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"
#include "engine/messages/shown_text.hpp"
#include "engine/settings/paths.hpp"

namespace tanikon::cli {

namespace {

struct UnitsOptions {
    std::string file;
    std::string settingsPath;
};

// 0 when every line loads; 1 when a line is skipped or there is no file.
int CheckUnits(const UnitsOptions& options, std::ostream& out) {
    const std::string path = !options.file.empty() ? options.file
                             : catalogue::UserUnitsPath(options.settingsPath.empty() ? SettingsFilePath()
                                                                                     : options.settingsPath);
    const catalogue::UserUnitsReport report = catalogue::LoadUserUnits(path, PhysicalConstants::BuiltIn());
    for (const catalogue::UserUnitProblem& p : report.problems) out << ProblemText(report, p) << '\n';
    if (!report.found) {
        // Not read at all: the reason is above.
        if (report.problems.empty()) out << messages::EscapeControls(texts::NoUnitsFile(path)) << '\n';
        return 1;
    }
    out << messages::EscapeControls(texts::UnitsLoaded(path, report.loaded, static_cast<std::size_t>(report.skipped)))
        << '\n';
    return report.problems.empty() ? 0 : 1;
}

}  // namespace

void AddUnits(CLI::App& app, int& status) {
    auto options = std::make_shared<UnitsOptions>();
    CLI::App* units = app.add_subcommand("units", texts::kUnitsHelp);
    units->require_subcommand(1);
    CLI::App* check = units->add_subcommand("check", texts::kUnitsCheckHelp);
    check->add_option("FILE", options->file, texts::kUnitsFileHelp);
    check->add_option("--settings", options->settingsPath, texts::kSettingsHelp);
    check->callback([options, &status] { status = CheckUnits(*options, std::cout); });
}

}  // namespace tanikon::cli
