// The user's units file: read at start-up and on 再読み込み, opened in the
// desktop's editor from the view menu.
#include <filesystem>
#include <fstream>

#include "catalogue/user_units.hpp"
#include "engine/settings/paths.hpp"
#include "ui/common/texts.hpp"
#include "ui/main_window/commands.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/unit_chooser.hpp"

namespace tanikon::ui {

namespace {

std::string UserUnitsFile(const Session& session) { return catalogue::UserUnitsPath(session.settings.path()); }

}  // namespace

std::string LoadUserUnits(const Session& session) {
    const catalogue::UserUnitsReport report = catalogue::LoadUserUnits(UserUnitsFile(session), session.constants);
    if (report.problems.empty()) return {};
    // Every skipped line in one box.
    std::string skipped(texts::kUserUnitsSkipped);
    for (const catalogue::UserUnitProblem& p : report.problems) skipped += "\n" + ProblemText(report, p);
    return skipped;
}

void TellSkippedUserUnits(MainWindow& window, std::string& skipped) {
    if (skipped.empty()) return;
    MessageBoxSpec box = PlainMessage(skipped);
    box.icon = BoxIcon::Warning;
    skipped.clear();
    window.showBox(box);
}

void OpenUserUnits(MainWindow& window) {
    const Session& session = window.session();
    const std::string path = UserUnitsFile(session);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) std::ofstream(path) << texts::kUserUnitsFileHeader;
    if (!session.dialogs.OpenFile(&window, path))
        window.showBox(ErrorBox(path + std::string(texts::kCannotOpenAfterPath)));
}

void MainWindow::reloadUserUnits() {
    userUnitsSkipped_ = LoadUserUnits(session_);
    ui_.unitChooser->refillUnitLists();
    refreshConversionTable(currentRequest());
    TellSkippedUserUnits(*this, userUnitsSkipped_);
}

}  // namespace tanikon::ui
