#include "ui/common/session.hpp"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/settings/paths.hpp"
#include "engine/text/file_names.hpp"

namespace tanikon::ui {

WindowEnvironment WindowEnvironment::ForThisProgram() {
    return {tanikon::SettingsDirectory(), QCoreApplication::applicationFilePath().toStdString()};
}

Session::Session(WindowEnvironment environment, Dialogs& dialogs)
    : environment(std::move(environment)), dialogs(dialogs) {}

void Session::nameFiles() {
    settingsBaseName = tanikon::SettingsBaseName();
    settings = ProfileFile(SettingsFilePath(environment.settingsDirectory, settingsBaseName));
    logFilePath = tanikon::LogFilePath(environment.settingsDirectory, settingsBaseName);
    // Program help, when there is a help file beside the program.
    const std::string programHelp = ChangeFileExt(environment.executablePath, ".hlp");
    if (QFileInfo::exists(QString::fromStdString(programHelp)))
        helpFile = HelpTarget{programHelp, std::string(kProgramHelpWindow)};
}

void Session::takeStartUpOptions(const StartUpSettings& s) {
    history.setLimit(s.historyLimit);
    resizeLocked = s.resizeLocked;
    display = s.display;
    showRecentUnits = s.showRecentUnits;
}

void Session::takeOptions(const OptionsChoice& choice) {
    resizeLocked = choice.resizeLocked;
    display = choice.display;
    valueOnly = choice.valueOnly;
    showRecentUnits = choice.showRecentUnits;
}

BoxAnswer Session::showBox(QWidget* owner, const MessageBoxSpec& box) const {
    HelpTarget help = box.help;
    if (help.file.empty()) {
        help.file = helpFile.file;
        help.window = helpFile.window;
    }
    return dialogs.ShowBox(owner, box, help);
}

bool Session::reloadFormulaLibrary(const std::string& path) {
    libraryPath = path;
    return loadFormulaLibrary();
}

std::string Session::libraryFile() const {
    return ResolveLibraryPath(libraryPath, environment.settingsDirectory, ExecutableDirectory());
}

bool Session::loadFormulaLibrary() {
    library.reset();
    libraryFailure.clear();
    if (valueOnly || libraryPath.empty()) return false;
    LibraryLoad load = FormulaLibrary::Open(libraryPath, environment.settingsDirectory);
    library = std::move(load.library);
    if (!library) libraryFailure = CannotLoadLibraryMessage(libraryPath, load.reason);
    return library != nullptr;
}

}  // namespace tanikon::ui
