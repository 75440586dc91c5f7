#pragma once
// The main menu's commands that are not the window's own doing: each acts
// through the window it is given.
#include <string>

namespace tanikon::catalogue {
struct UserUnitsReport;
}

namespace tanikon::ui {

class MainWindow;
struct Session;

// Help.
void UpdateHelpMenu(MainWindow& window);
void OpenUserGuide(MainWindow& window);
void OpenLibraryGuide(MainWindow& window);
void ShowAbout(MainWindow& window);
void ShowLibraryVersion(MainWindow& window);

// The user's units file: read at start-up and on request, opened in the
// desktop's editor. LoadUserUnits puts the skipped lines into one text, or
// empties it; TellSkippedUserUnits shows that text in one box and empties it.
catalogue::UserUnitsReport LoadUserUnits(const Session& session, std::string& skipped);
void TellSkippedUserUnits(MainWindow& window, std::string& skipped);
void OpenUserUnits(MainWindow& window);

}  // namespace tanikon::ui
