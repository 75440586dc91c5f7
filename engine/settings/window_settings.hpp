#pragma once
// What the windows read from and write to the settings file, with the rules
// that turn stored values into window state. The start-up and the options
// dialog read some keys with different defaults; each reader here carries
// its own.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/constants/constant_texts.hpp"
#include "engine/render/display_form.hpp"
#include "engine/settings/keys.hpp"
#include "engine/settings/profile_file.hpp"

namespace tanikon {

enum class ConstantDefaults { StartUp, Dialog };

// The constant texts in list order, unevaluated.
ConstantTexts ReadConstantTexts(const ProfileReader& profile, ConstantDefaults defaults);

// History: -1 off, 0 unlimited, N keep the last N lines. The history
// choice minus one, where the third choice takes the number of lines and a
// number of 0 switches the history off.
int DeriveHistoryLimit(int selection, int number);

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

// The display form a run starts with: a stored form outside the four or a
// number of digits outside 0 to kMaxWindowDigits (only from a hand-edited
// file) would give empty results reported as success, so each falls back
// to its default.
ResultFormat DeriveResultFormat(int stored);
int DeriveResultDigits(int stored);

// The options the options dialog edits, as the window uses them. Each is
// declared once, here, with its entry in kOptionSchema below, which holds
// its built-in value (BuiltInOptions(), not Options{}).
struct Options {
    int startUpTab = 0;  // 0 the last open tab, 1 to 5 a tab
    int autoExchange = 0;
    int resultFormat = 0;  // as stored; display() makes it one of the four
    int resizeLocked = 0;
    int resultDigits = 0;  // as stored; display() keeps it within range
    int logSelection = 0;
    bool valueOnly = false;
    bool focusInputOnShow = false;
    bool showRecentUnits = false;
    // Nothing: the count typed into the dialog is no integer, and the
    // stored one stays.
    std::optional<int> logNumber;
    std::string libraryPath;

    DisplayForm display() const { return {DeriveResultFormat(resultFormat), DeriveResultDigits(resultDigits)}; }
    int historyLimit() const { return DeriveHistoryLimit(logSelection, logNumber.value_or(0)); }
};

// Where an option lives in the file and what it is without one: its key
// and built-in value are written here and nowhere else. The start-up and
// the dialog read the start-up tab with built-in values of their own.
struct OptionEntry {
    using Field = std::variant<int Options::*, bool Options::*, std::optional<int> Options::*,
                               std::string Options::*>;
    SettingsKey key;
    Field field;
    int builtIn = 0;  // an integer, or a boolean as 0 or 1
    std::optional<int> dialogBuiltIn = {};
    std::string_view textBuiltIn = {};  // a text's
};

// In the order the dialog's OK writes them.
inline constexpr std::array<OptionEntry, 11> kOptionSchema = {{
    {.key = {kStartUpSection, "Tab"}, .field = &Options::startUpTab, .builtIn = 1, .dialogBuiltIn = 0},
    // 1 turns the automatic conversion off.
    {.key = {kComboBoxSection, "AutoExchange"}, .field = &Options::autoExchange, .builtIn = 0},
    {.key = {kEditBoxSection, "Format"}, .field = &Options::resultFormat,
     .builtIn = static_cast<int>(DisplayForm{}.format)},
    {.key = {kFormSection, "Resize NG"}, .field = &Options::resizeLocked, .builtIn = 0},
    {.key = {kEditBoxSection, "Float"}, .field = &Options::resultDigits, .builtIn = DisplayForm{}.digits},
    {.key = {kLogSection, "Selection"}, .field = &Options::logSelection, .builtIn = 0},
    // Formulas are on without a key, in the dialog too: the shipped library
    // is the built-in one, and OK on a new user's dialog must not turn it off.
    {.key = {kDllSection, "Value Only"}, .field = &Options::valueOnly, .builtIn = false},
    {.key = {kStartUpSection, "EditBox Focus"}, .field = &Options::focusInputOnShow, .builtIn = false},
    {.key = {kRecentUnitsSection, "Show"}, .field = &Options::showRecentUnits, .builtIn = true},
    {.key = {kLogSection, "Number"}, .field = &Options::logNumber, .builtIn = 100},
    // No "Path" key: the formula library shipped with the programs (a bare
    // name is looked for in their own library directory). A stored empty
    // path still means no library.
    {.key = {kFormulonSection, "Path"}, .field = &Options::libraryPath, .textBuiltIn = "libFormulon.so"},
}};

// An option's entry; a field outside the schema does not compile where it
// is asked for at compile time.
constexpr const OptionEntry& OptionEntryOf(OptionEntry::Field field) {
    for (const OptionEntry& entry : kOptionSchema)
        if (entry.field == field) return entry;
    throw std::logic_error("not an option");
}
constexpr SettingsKey OptionKey(OptionEntry::Field field) { return OptionEntryOf(field).key; }

enum class OptionReader { StartUp, Dialog };

// Every option from one reader, each with the reader's built-in value.
Options ReadOptions(const ProfileReader& profile, OptionReader reader);
// The options of a run without a settings file.
Options BuiltInOptions();
// Every option in the schema's order; a refused write stops at its key and
// throws.
void WriteOptions(const ProfileFile& profile, const Options& options);

// Everything the main window reads when it is created, in the order it
// applies them, from one read of the file.
struct StartUpSettings {
    Options options;
    int formTop = 0;
    int formLeft = 0;
    int formWidth = 0;
    int formHeight = 0;
    bool showMessagePanel = false;
    StartUpTab tab;
    ConstantTexts constantTexts;
};
// Reads the file once, through a snapshot.
StartUpSettings ReadStartUpSettings(const ProfileFile& profile);
// The same reads from any reader (a live file asks the file for each key).
StartUpSettings ReadStartUpSettingsFrom(const ProfileReader& profile);

// What the options dialog shows when it opens, from one read of the file.
struct DialogSettings {
    Options options;  // the stored digits as they are, even out of range
    ConstantTexts constantTexts;
};
DialogSettings ReadDialogSettings(const ProfileFile& profile);

// Read at every change of unit: "1" turns the automatic conversion off.
bool AutoConvertOnUnitChange(const ProfileReader& profile);

// A stored constant text that does not evaluate: its key, the text and why.
struct ConstantFailure {
    std::size_t index = 0;  // in kConstantTable
    std::string text;
    std::string message;
};
// Evaluates the stored texts into their constants in list order. One that
// fails keeps the constant's value (the built-in one at start-up) and is
// reported; the others still take theirs, so one bad value costs no more.
std::vector<ConstantFailure> EvaluateStoredConstants(const ConstantTexts& texts, bool valueOnly,
                                                     const FormulaLibrary* library, PhysicalConstants& constants);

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
    // The stored tab, quantity and units stay as they are: the start-up
    // never got to choose them again, and the user chose nothing since.
    bool keepStoredSelection = false;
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
