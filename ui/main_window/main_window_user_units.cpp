// The user's units file: read at start-up and on 再読み込み, opened in the
// desktop's editor from the view menu.
#include <QComboBox>

#include <filesystem>
#include <fstream>

#include "catalogue/user_units.hpp"
#include "engine/settings/paths.hpp"
#include "ui/common/texts.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/unit_chooser.hpp"

namespace tanikon::ui {

namespace {

std::string UserUnitsFile(const Session& session) { return catalogue::UserUnitsPath(session.settings.path()); }

}  // namespace

void MainWindow::loadUserUnits() {
    const catalogue::UserUnitsReport report =
        catalogue::LoadUserUnits(UserUnitsFile(session_), session_.constants);
    userUnitsSkipped_.clear();
    if (report.problems.empty()) return;
    // Every skipped line in one box.
    userUnitsSkipped_ = texts::kUserUnitsSkipped;
    for (const catalogue::UserUnitProblem& p : report.problems) userUnitsSkipped_ += "\n" + ProblemText(report, p);
}

void MainWindow::tellSkippedUserUnits() {
    if (userUnitsSkipped_.empty()) return;
    MessageBoxSpec box = PlainMessage(userUnitsSkipped_);
    box.icon = BoxIcon::Warning;
    userUnitsSkipped_.clear();
    showBox(box);
}

void MainWindow::openUserUnits() {
    const std::string path = UserUnitsFile(session_);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) std::ofstream(path) << texts::kUserUnitsFileHeader;
    if (!session_.dialogs.OpenFile(this, path))
        showBox(ErrorBox(path + std::string(texts::kCannotOpenAfterPath)));
}

void MainWindow::reloadUserUnits() {
    loadUserUnits();
    unitChooser_->refillUnitLists();
    refreshConversionTable(currentRequest());
    tellSkippedUserUnits();
}

}  // namespace tanikon::ui
