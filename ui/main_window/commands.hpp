#pragma once
// The main menu's commands that are not the window's own doing: each is
// given what it works with, the session and the window that owns its boxes.
#include <string>

class QMenu;
class QWidget;

namespace tanikon::catalogue {
struct UserUnitsReport;
}

namespace tanikon::ui {

struct Session;

// Help. The library's items show only when there is a library file.
void UpdateHelpMenu(const Session& session, QMenu* helpMenu);
void OpenUserGuide(const Session& session, QWidget* owner);
void OpenLibraryGuide(const Session& session, QWidget* owner);
void ShowAbout(const Session& session, QWidget* owner);
void ShowLibraryVersion(const Session& session, QWidget* owner);

// The user's units file: read at start-up and on request, opened in the
// desktop's editor. LoadUserUnits puts the skipped lines into one text, or
// empties it; TellSkippedUserUnits shows that text in one box and empties it.
catalogue::UserUnitsReport LoadUserUnits(const Session& session, std::string& skipped);
void TellSkippedUserUnits(const Session& session, QWidget* owner, std::string& skipped);
void OpenUserUnits(const Session& session, QWidget* owner);

}  // namespace tanikon::ui
