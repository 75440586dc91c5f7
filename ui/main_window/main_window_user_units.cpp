// The user's units file: read at start-up and on 再読み込み, opened in the
// desktop's editor from the view menu.
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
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

// What a reload read.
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

catalogue::UserUnitsReport LoadUserUnits(const Session& session, std::string& skipped) {
    catalogue::UserUnitsReport report = catalogue::LoadUserUnits(UserUnitsFile(session), session.constants);
    skipped.clear();
    if (report.problems.empty()) return report;
    // Every skipped line in one box.
    skipped = texts::kUserUnitsSkipped;
    for (const catalogue::UserUnitProblem& p : report.problems) {
        skipped += '\n';
        skipped += ProblemText(report, p);
    }
    return report;
}

void TellSkippedUserUnits(const Session& session, QWidget* owner, std::string& skipped) {
    if (skipped.empty()) return;
    MessageBoxSpec box = PlainMessage(skipped);
    box.icon = BoxIcon::Warning;
    skipped.clear();
    session.showBox(owner, box);
}

void OpenUserUnits(const Session& session, QWidget* owner) {
    const std::string path = UserUnitsFile(session);
    const std::string cannotOpen = path + std::string(texts::kCannotOpenAfterPath);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        std::ofstream file(path);
        if (!(file << texts::kUserUnitsFileHeader)) {
            session.showBox(owner, ErrorBox(cannotOpen + std::string(texts::kCannotMakeFile) + std::strerror(errno)));
            return;
        }
    }
    if (!session.dialogs.OpenFile(owner, path))
        session.showBox(owner, ErrorBox(cannotOpen + std::string(WhyNotOpened())));
}

void MainWindow::reloadUserUnits() {
    // Known by what they are, not where: a line added above a user's unit
    // moves it down the list.
    const UnitChooser::ChosenUnits chosen = ui_.unitChooser->chosenUnits();
    const catalogue::UserUnitsReport report = LoadUserUnits(session_, userUnitsSkipped_);
    // A unit that is gone takes its result along.
    if (!ui_.unitChooser->refillUnitLists(chosen)) clearStaleResult();
    refreshConversionTable(currentRequest());
    if (report.problems.empty()) {
        showBox(PlainMessage(ReadText(report)));
        return;
    }
    // Asked for, the reload says what it read before what it skipped.
    userUnitsSkipped_.insert(0, ReadText(report) + "\r\n\r\n");
    TellSkippedUserUnits(session_, this, userUnitsSkipped_);
}

}  // namespace tanikon::ui
