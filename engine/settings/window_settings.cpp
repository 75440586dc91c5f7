/*
 * Turns settings-file values into window state and writes window state back. Most options go
 * through kOptionSchema. ReadOptions visits each entry's member pointer and reads by the field's
 * type, and the reader picks start-up or dialog built-ins. WriteOptions walks the same schema in
 * order. The start-up, dialog and conversion readers each take one snapshot of the file. Close
 * writes always store the geometry, and store the selection only when the Tab option means "last
 * open tab".
 */
#include "engine/settings/window_settings.hpp"

#include <type_traits>

#include "engine/number/errors.hpp"

namespace tanikon {

namespace {

// "AutoExchange" value that turns the automatic conversion off.
constexpr int kNoAutoExchange = 1;
// Resolved at compile time, so these entries share their key and built-ins with the schema.
constexpr const OptionEntry& kStartUpTab = OptionEntryOf(&Options::startUpTab);
constexpr const OptionEntry& kAutoExchange = OptionEntryOf(&Options::autoExchange);

}  // namespace

ConstantTexts ReadConstantTexts(const ProfileReader& profile, ConstantDefaults defaults) {
    ConstantTexts texts;
    for (size_t i = 0; i < kConstantTable.size(); ++i) {
        const ConstantInfo& info = kConstantTable[i];
        // texts[i] corresponds to kConstantTable[i]; the defaults choose which built-in text a
        // missing key gets.
        texts[i] = profile.ReadString(ConstKey(info), defaults == ConstantDefaults::StartUp
                                                          ? info.defaultText
                                                          : info.dialogDefaultText);
    }
    return texts;
}

int DeriveHistoryLimit(int selection, int number) {
    int limit = selection - 1;
    // Selection 0 gives -1 (off) and 1 gives 0 (unlimited). A higher selection uses the number:
    // selection 2 with 50 gives 50, and with 0 gives -1.
    if (limit > 0) limit = number == 0 ? -1 : number;
    return limit;
}

StartUpTab DeriveStartUpTab(int tab, int activeTab, int radioGroup, int unit1, int unit2) {
    // The stored tab is one-based: Tab=3 opens page 2 and restores nothing.
    if (tab != 0) return {tab - 1, false, 0, 0, 0};
    return {activeTab, true, radioGroup, unit1, unit2};
}

StartUpTab ReadStartUpTab(const ProfileReader& profile) {
    int tab = profile.ReadInteger(kStartUpTab.key, kStartUpTab.builtIn);
    // The selection keys are read only for Tab=0. A file without Tab reads the start-up built-in
    // 1, which is page 0.
    if (tab != 0) return DeriveStartUpTab(tab, 0, 0, 0, 0);
    return DeriveStartUpTab(tab, profile.ReadInteger(kActiveTabKey, kDefaultActiveTab),
                            profile.ReadInteger(kRadioGroupKey, kDefaultRadioGroup),
                            profile.ReadInteger(kUnit1Key, kDefaultUnit),
                            profile.ReadInteger(kUnit2Key, kDefaultUnit));
}

ResultFormat DeriveResultFormat(int stored) {
    // A negative or too-large stored format falls back to the default format of DisplayForm.
    return stored >= 0 && stored <= kMaxResultFormat ? static_cast<ResultFormat>(stored) : DisplayForm{}.format;
}

int DeriveResultDigits(int stored) {
    return stored >= 0 && stored <= kMaxWindowDigits ? stored : DisplayForm{}.digits;
}

Options ReadOptions(const ProfileReader& profile, OptionReader reader) {
    Options options;
    // Only an entry with dialogBuiltIn differs between readers, and in the schema only the
    // start-up tab has one.
    for (const OptionEntry& entry : kOptionSchema) {
        const int builtIn =
            reader == OptionReader::Dialog ? entry.dialogBuiltIn.value_or(entry.builtIn) : entry.builtIn;
        std::visit(
            [&](auto field) {
                auto& value = options.*field;
                using Value = std::remove_reference_t<decltype(value)>;
                // builtIn is an int, so booleans take it as != 0 and texts use textBuiltIn. The
                // last branch covers optional<int> too, which leaves logNumber always engaged
                // after a read.
                if constexpr (std::is_same_v<Value, std::string>)
                    value = profile.ReadString(entry.key, entry.textBuiltIn);
                else if constexpr (std::is_same_v<Value, bool>)
                    value = profile.ReadBool(entry.key, builtIn != 0);
                else
                    value = profile.ReadInteger(entry.key, builtIn);
            },
            entry.field);
    }
    return options;
}

// Uses the same reads as start-up, so built-in values are defined only in the schema.
Options BuiltInOptions() { return ReadOptions(ProfileFile(""), OptionReader::StartUp); }

void WriteOptions(const ProfileFile& profile, const Options& options) {
    for (const OptionEntry& entry : kOptionSchema) {
        std::visit(
            [&](auto field) {
                const auto& value = options.*field;
                using Value = std::remove_cvref_t<decltype(value)>;
                // Branches are tested in this order, so the final one is optional<int>: an empty
                // logNumber writes no key.
                if constexpr (std::is_same_v<Value, std::string>)
                    profile.WriteString(entry.key, value);
                else if constexpr (std::is_same_v<Value, bool>)
                    profile.WriteBool(entry.key, value);
                else if constexpr (std::is_same_v<Value, int>)
                    profile.WriteInteger(entry.key, value);
                else if (value)
                    profile.WriteInteger(entry.key, *value);
            },
            entry.field);
    }
}

StartUpSettings ReadStartUpSettings(const ProfileFile& file) {
    // One snapshot, so every key comes from the same state of the file.
    return ReadStartUpSettingsFrom(file.Snapshot());
}

StartUpSettings ReadStartUpSettingsFrom(const ProfileReader& profile) {
    StartUpSettings s;
    s.options = ReadOptions(profile, OptionReader::StartUp);
    s.formTop = profile.ReadInteger(kFormTopKey, kDefaultFormTop);
    s.formLeft = profile.ReadInteger(kFormLeftKey, kDefaultFormLeft);
    s.formWidth = profile.ReadInteger(kFormWidthKey, kDefaultFormWidth);
    s.formHeight = profile.ReadInteger(kFormHeightKey, kDefaultFormHeight);
    s.showMessagePanel = profile.ReadBool(kShowWindowKey, kDefaultShowWindow);
    s.tab = ReadStartUpTab(profile);
    s.constantTexts = ReadConstantTexts(profile, ConstantDefaults::StartUp);
    return s;
}

DialogSettings ReadDialogSettings(const ProfileFile& file) {
    const ProfileSnapshot profile = file.Snapshot();
    // Both parts come from one snapshot with dialog built-ins: Tab defaults to 0 here, and the
    // constants take their dialog texts.
    return {ReadOptions(profile, OptionReader::Dialog), ReadConstantTexts(profile, ConstantDefaults::Dialog)};
}

bool AutoConvertOnUnitChange(const ProfileReader& profile) {
    // Any value other than 1, including a missing key, keeps the automatic conversion on.
    return profile.ReadInteger(kAutoExchange.key, kAutoExchange.builtIn) != kNoAutoExchange;
}

void WriteCloseSettings(const ProfileFile& profile, const CloseState& state) {
    profile.WriteInteger(kFormTopKey, state.top);
    profile.WriteInteger(kFormLeftKey, state.left);
    profile.WriteInteger(kFormHeightKey, state.height);
    profile.WriteInteger(kFormWidthKey, state.width);
    profile.WriteBool(kShowWindowKey, state.messagePanelShown);
    // The Tab check uses the dialog built-in 0, so a file without a Tab key gets the selection
    // written here.
    if (state.keepStoredSelection || profile.ReadInteger(kStartUpTab.key, *kStartUpTab.dialogBuiltIn) != 0) return;
    bool pageExists =
        state.activePage >= 0 && static_cast<size_t>(state.activePage) < state.radioItems.size();
    // Tab=0 is written explicitly because start-up reads a missing Tab as 1 and would not restore
    // the selection.
    profile.WriteInteger(kStartUpTab.key, 0);
    profile.WriteInteger(kActiveTabKey, state.activePage);
    // An active page outside radioItems stores quantity 0 rather than reading past the array.
    profile.WriteInteger(kRadioGroupKey, pageExists ? state.radioItems[state.activePage] : 0);
    // -1 is stored as is when no unit is selected.
    profile.WriteInteger(kUnit1Key, state.unit1);
    profile.WriteInteger(kUnit2Key, state.unit2);
}

std::vector<ConstantFailure> EvaluateStoredConstants(const ConstantTexts& texts, bool valueOnly,
                                                     const FormulaLibrary* library, PhysicalConstants& constants) {
    std::vector<ConstantFailure> failures;
    for (std::size_t i = 0; i < kConstantTable.size(); ++i) {
        // Each constant has its own try, so a failure leaves that member unassigned and later
        // constants are still evaluated. Only Exception is caught.
        try {
            constants.*kConstantTable[i].member = EvaluateConstantText(texts[i], valueOnly, library);
        } catch (const Exception& e) {
            failures.push_back({i, texts[i], e.message()});
        }
    }
    return failures;
}

ConversionSettings ReadConversionSettings(const std::string& path) {
    const ProfileSnapshot profile = ProfileFile(path).Snapshot();
    const Options options = ReadOptions(profile, OptionReader::StartUp);
    // display() brings out-of-range stored format and digits back to defaults; the constants use
    // their start-up texts.
    return {ReadConstantTexts(profile, ConstantDefaults::StartUp), options.display(), options.libraryPath,
            options.valueOnly};
}

}  // namespace tanikon
