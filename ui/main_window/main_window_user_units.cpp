// The user's units file: read at start-up and on 再読み込み, opened in the
// desktop's editor from the view menu.
#include <QComboBox>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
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

// A reload that skipped nothing says what it read.
std::string ReadText(const catalogue::UserUnitsReport& report) {
    if (!report.found) return std::string(texts::kNoUserUnitsFile) + report.path;
    return std::string(texts::kUserUnitsReadBefore) + std::to_string(report.loaded) +
           std::string(texts::kUserUnitsReadAfter) + report.path;
}

// Why the desktop did not open a file: nothing to hand it to, or nothing
// that takes it.
std::string_view WhyNotOpened() {
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() ? texts::kNoFileOpener
                                                                                : texts::kNoEditorForFile;
}

}  // namespace

catalogue::UserUnitsReport MainWindow::loadUserUnits() {
    catalogue::UserUnitsReport report = catalogue::LoadUserUnits(UserUnitsFile(session_), session_.constants);
    userUnitsSkipped_.clear();
    if (report.problems.empty()) return report;
    // Every skipped line in one box.
    userUnitsSkipped_ = texts::kUserUnitsSkipped;
    for (const catalogue::UserUnitProblem& p : report.problems) userUnitsSkipped_ += "\n" + ProblemText(report, p);
    return report;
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
    const std::string cannotOpen = path + std::string(texts::kCannotOpenAfterPath);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        std::ofstream file(path);
        if (!(file << texts::kUserUnitsFileHeader)) {
            showBox(ErrorBox(cannotOpen + std::string(texts::kCannotMakeFile) + std::strerror(errno)));
            return;
        }
    }
    if (!session_.dialogs.OpenFile(this, path)) showBox(ErrorBox(cannotOpen + std::string(WhyNotOpened())));
}

void MainWindow::reloadUserUnits() {
    // Known by what they are, not where: a line added above a user's unit
    // moves it down the list.
    const UnitChooser::ChosenUnits chosen = unitChooser_->chosenUnits();
    const catalogue::UserUnitsReport report = loadUserUnits();
    // A unit that is gone takes its result along.
    if (!unitChooser_->refillUnitLists(chosen)) clearStaleResult();
    refreshConversionTable(currentRequest());
    if (report.problems.empty())
        showBox(PlainMessage(ReadText(report)));
    else
        tellSkippedUserUnits();
}

}  // namespace tanikon::ui
