#pragma once
// What a screen reader meets in the history list: a list whose items are
// its lines, each read by its text. The view draws its lines itself, so
// Qt's own description of it would be a bare scroll area.
namespace tanikon::ui {

// Once per run, before the first list is described.
void InstallHistoryListAccessibility();

}  // namespace tanikon::ui
