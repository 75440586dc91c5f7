#pragma once
// What the windows read from and write to the settings file, with the rules
// that turn stored values into window state. The start-up and the options
// dialog read some keys with different defaults; each reader here carries
// its own.
#include <array>
#include <string>
#include <tuple>

#include "engine/constants/constant_texts.hpp"
#include "engine/render/display_form.hpp"
#include "engine/settings/profile_file.hpp"

namespace tanikon {

enum class ConstantDefaults { StartUp, Dialog };

// The constant texts in list order, unevaluated.
ConstantTexts ReadConstantTexts(const ProfileReader& profile, ConstantDefaults defaults);

// History: -1 off, 0 unlimited, N keep the last N lines. The history
// choice minus one, where the third choice takes the number of lines and a
// number of 0 switches the history off.
int DeriveHistoryLimit(int selection, int number);
int ReadHistoryLimit(const ProfileReader& profile);

// The tab the main window opens on and, for "the last open tab", the
// quantity and units to select again.
struct StartUpTab {
    int page = 0;
    bool restoreSelection = false;
    int radioItem = 0;
    int unit1 = 0;
    int unit2 = 0;
};
StartUpTab DeriveStartUpTab(int tab, int activeTab, int radioGroup, int unit1, int unit2);
StartUpTab ReadStartUpTab(const ProfileReader& profile);

// The display form a run starts with: a stored form outside the three or a
// number of digits outside 0 to kMaxWindowDigits (only from a hand-edited
// file) would give empty results reported as success, so each falls back
// to its default.
ResultFormat DeriveResultFormat(int stored);
int DeriveResultDigits(int stored);
DisplayForm ReadDisplayForm(const ProfileReader& profile);

// Everything the main window reads when it is created, in the order it
// applies them, from one read of the file.
struct StartUpSettings {
    std::string libraryPath;
    bool valueOnly = false;
    int formTop = 0;
    int formLeft = 0;
    int formWidth = 0;
    int formHeight = 0;
    int historyLimit = -1;
    int resizeLocked = 0;
    bool focusInputOnShow = false;
    bool showMessagePanel = false;
    DisplayForm display;
    StartUpTab tab;
    ConstantTexts constantTexts;
    bool showRecentUnits = true;
};
// Reads the file once, through a snapshot.
StartUpSettings ReadStartUpSettings(const ProfileFile& profile);
// The same reads from any reader (a live file asks the file for each key).
StartUpSettings ReadStartUpSettingsFrom(const ProfileReader& profile);

// What the options dialog shows when it opens, from one read of the file.
struct DialogSettings {
    int startUpTab = 0;
    int autoExchange = 0;
    DisplayForm display;  // the stored digits as they are, even out of range
    int resizeNg = 0;
    int logSelection = 0;
    int logNumber = 0;
    std::string libraryPath;
    ConstantTexts constantTexts;
    bool valueOnly = false;
    bool editBoxFocus = false;
    bool showRecentUnits = true;
};
DialogSettings ReadDialogSettings(const ProfileFile& profile);

// Read at every change of unit: "1" turns the automatic conversion off.
bool AutoConvertOnUnitChange(const ProfileReader& profile);

// The main window's state when it closes.
struct CloseState {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    bool messagePanelShown = false;
    int activePage = 0;
    std::array<int, 5> radioItems{};  // each page's selected quantity
    int unit1 = -1;                   // -1: nothing selected
    int unit2 = -1;
};

// Writes the window's place and size and the message panel, then, when the
// start-up reopens the last tab, that tab's selection. A refused write stops
// at its key and throws.
void WriteCloseSettings(const ProfileFile& profile, const CloseState& state);

// What a conversion outside the window needs: the constant texts and the
// display form, and the formula library as the start-up finds it.
struct ConversionSettings {
    ConstantTexts constantTexts;
    DisplayForm display;
    std::string libraryPath;
    bool valueOnly = false;
};
ConversionSettings ReadConversionSettings(const std::string& path);

}  // namespace tanikon
