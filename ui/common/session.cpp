/*
 * Holds what the windows share for a run. nameFiles names the settings, log and load-marker files
 * in the settings directory, the options come from start-up or the options dialog, and the formula
 * library is loaded from options.libraryPath. At start-up a marker is set before the load and is
 * left for startUpPastLibrary to clear.
 */
#include "ui/common/session.hpp"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/settings/paths.hpp"
#include "engine/text/file_names.hpp"
#include "ui/common/texts.hpp"

namespace tanikon::ui {

// The place's notice is kept so the windows can say why the program's own place is not used; the
// other fields keep their defaults.
WindowEnvironment WindowEnvironment::ForThisProgram() {
    SettingsPlace place = ChooseSettingsPlace();
    WindowEnvironment environment;
    environment.settingsDirectory = std::move(place.directory);
    environment.executablePath = QCoreApplication::applicationFilePath().toStdString();
    environment.placeNotice = std::move(place.notice);
    return environment;
}

Session::Session(WindowEnvironment environment, Dialogs& dialogs)
    : environment(std::move(environment)), dialogs(dialogs) {}

// Every file is named from the same directory and base name, so this must run before
// loadStartUpLibrary, which reads the marker and the settings path.
void Session::nameFiles() {
    settingsBaseName = tanikon::SettingsBaseName();
    settings = ProfileFile(SettingsFilePath(environment.settingsDirectory, settingsBaseName));
    historyLog = HistoryLog(tanikon::LogFilePath(environment.settingsDirectory, settingsBaseName));
    libraryLoadMarker = LibraryLoadMarker(LibraryLoadMarkerPath(environment.settingsDirectory, settingsBaseName));
    // Program help, when there is a help file beside the program.
    const std::string programHelp = ChangeFileExt(environment.executablePath, ".hlp");
    // helpFile is only set when the file exists; otherwise it keeps its earlier value.
    if (QFileInfo::exists(QString::fromStdString(programHelp)))
        helpFile = HelpTarget{programHelp, std::string(kProgramHelpWindow)};
}

void Session::takeStartUpOptions(const StartUpSettings& s) {
    history.setLimit(s.options.historyLimit());
    options = s.options;
}

// The chosen path is dropped and the current one kept, so a new path only takes effect through
// reloadFormulaLibrary.
void Session::takeOptions(const Options& chosen) {
    // The path is taken over only once the constants have evaluated.
    std::string path = std::move(options.libraryPath);
    options = chosen;
    options.libraryPath = std::move(path);
}

BoxAnswer Session::showBox(QWidget* owner, const MessageBoxSpec& box) const {
    HelpTarget help = box.help;
    // Only an empty file name falls back, and then the program's window replaces the box's as
    // well.
    if (help.file.empty()) {
        help.file = helpFile.file;
        help.window = helpFile.window;
    }
    return dialogs.ShowBox(owner, box, help);
}

bool Session::reloadFormulaLibrary(const std::string& path) {
    options.libraryPath = path;
    return loadFormulaLibrary();
}

std::string Session::libraryFile() const {
    return ResolveLibraryPath(options.libraryPath, environment.settingsDirectory, ExecutableDirectory());
}

bool Session::loadFormulaLibrary() {
    // The old library and failure text are cleared first, so a refused or failed load leaves
    // neither behind; valueOnly or an empty path returns false with no failure text.
    library.reset();
    libraryFailure.clear();
    if (options.valueOnly || options.libraryPath.empty()) return false;
    LibraryLoad load = FormulaLibrary::Open(options.libraryPath, environment.settingsDirectory);
    library = std::move(load.library);
    if (!library) libraryFailure = CannotLoadLibraryMessage(options.libraryPath, load.reason);
    else libraryFailure = std::move(load.unusable);
    return library != nullptr;
}

}  // namespace tanikon::ui

namespace tanikon::ui {

void Session::loadStartUpLibrary(const std::function<bool()>& startWithout) {
    if (options.valueOnly || options.libraryPath.empty()) return;
    // startWithout() is asked only when no flag already forces a start without the library and the
    // last start's marker is still there.
    if (environment.withoutLibrary || (libraryLoadMarker.LeftBehind() && startWithout())) {
        libraryFailure = CannotLoadLibraryMessage(options.libraryPath, texts::kStartedWithoutLibrary);
        return;
    }
    // A bare name can only mean the program's own library, whoever wrote the file.
    const std::string refusal =
        IsBareLibraryName(options.libraryPath) ? std::string() : UntrustedSettingsReason(settings.path());
    if (!refusal.empty()) {
        libraryFailure = CannotLoadLibraryMessage(options.libraryPath, refusal);
        return;
    }
    // Left behind when the load or the constants' evaluation never returns.
    libraryLoadMarker.Set();
    // The marker stays set here, even when the load fails; startUpPastLibrary clears it.
    loadFormulaLibrary();
}

}  // namespace tanikon::ui
