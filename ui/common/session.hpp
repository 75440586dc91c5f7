#pragma once
// What the windows share for the whole run: the files, the options in use,
// the constants, the formula library and the history. The main window owns
// it; every other window gets it by reference and never asks the main
// window for any of it.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/constants/physical_constants.hpp"
#include "engine/formula_library/formula_library.hpp"
#include "engine/history/history.hpp"
#include "engine/history/history_log.hpp"
#include "engine/request/request.hpp"
#include "engine/settings/file_io.hpp"
#include "engine/settings/library_load_marker.hpp"
#include "engine/settings/profile_file.hpp"
#include "engine/settings/window_settings.hpp"
#include "ui/common/dialogs.hpp"

class QWidget;

namespace tanikon::ui {

// Where the windows find their files. The program uses its own place; a
// test points it at a temporary directory.
struct WindowEnvironment {
    std::string settingsDirectory;  // holds <user>.ini and <user>.log
    std::string executablePath;     // the help files are named after it
    bool withoutLibrary = false;    // start without the formula library
    std::string placeNotice = {};   // why the program's own place is not used
    // How long the close waits for another copy to free the history log.
    std::chrono::milliseconds historyLockWait = kLockWaitLimit;

    static WindowEnvironment ForThisProgram();
};

// What the window takes over from the options dialog after OK.
struct OptionsChoice {
    Options options;
    ConstantTexts constantTexts;
};

struct Session {
    Session(WindowEnvironment environment, Dialogs& dialogs);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Names the files after the user and finds the program's help file.
    void nameFiles();

    // The plain options, from the settings file at start and from the
    // options dialog after OK. The library path and the constants have
    // steps of their own after OK.
    void takeStartUpOptions(const StartUpSettings& settings);
    void takeOptions(const Options& chosen);

    // Shows a box through the dialogs; a box without a help file of its own
    // leads to the program's current help file.
    BoxAnswer showBox(QWidget* owner, const MessageBoxSpec& box) const;

    // Takes the path over and frees the library; unless only numbers are
    // accepted, loads it again. True when a library is loaded.
    bool reloadFormulaLibrary(const std::string& path);
    // Loads the library at libraryPath (a relative path with a directory
    // part is taken from the settings file's directory) unless only
    // numbers are accepted; libraryFailure says why it did not load.
    bool loadFormulaLibrary();
    // The same at start-up, unless the run starts without the library, or
    // the last start never got past it and startWithout() says the user
    // would rather start without it now. The load stays marked as under
    // way until startUpPastLibrary().
    void loadStartUpLibrary(const std::function<bool()>& startWithout);
    void startUpPastLibrary() { libraryLoadMarker.Clear(); }
    // The file libraryPath names (a bare name is the program's own library),
    // for what sits beside it: its help and whether it is there at all.
    std::string libraryFile() const;

    // Whether the run has a place for its files; without one it keeps the
    // built-in settings and writes nothing.
    bool hasFilePlace() const { return !historyLog.path().empty(); }

    WindowEnvironment environment;
    Dialogs& dialogs;

    // The files, named by nameFiles().
    std::string settingsBaseName;
    ProfileFile settings{""};
    HistoryLog historyLog;  // the log file that keeps the history
    HelpTarget helpFile;  // the program's current help file and window
    LibraryLoadMarker libraryLoadMarker;

    // The options in use (the history limit in use is the history's own).
    Options options = BuiltInOptions();
    std::string libraryFailure;  // CannotLoadLibraryMessage, or empty

    PhysicalConstants constants = PhysicalConstants::BuiltIn();
    std::unique_ptr<FormulaLibrary> library;
    History history;
};

}  // namespace tanikon::ui
