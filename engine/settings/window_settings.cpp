#include "engine/settings/window_settings.hpp"

namespace tanikon {

namespace {

// "AutoExchange" value that turns the automatic conversion off.
constexpr int kNoAutoExchange = 1;

ResultFormat ReadResultFormat(const ProfileReader& profile) {
    return DeriveResultFormat(profile.ReadInteger(kResultFormatKey, static_cast<int>(kDefaultResultFormat)));
}

}  // namespace

ConstantTexts ReadConstantTexts(const ProfileReader& profile, ConstantDefaults defaults) {
    ConstantTexts texts;
    for (size_t i = 0; i < kConstantTable.size(); ++i) {
        const ConstantInfo& info = kConstantTable[i];
        texts[i] = profile.ReadString(ConstKey(info), defaults == ConstantDefaults::StartUp
                                                          ? info.defaultText
                                                          : info.dialogDefaultText);
    }
    return texts;
}

int DeriveHistoryLimit(int selection, int number) {
    int limit = selection - 1;
    if (limit > 0) limit = number == 0 ? -1 : number;
    return limit;
}

int ReadHistoryLimit(const ProfileReader& profile) {
    int selection = profile.ReadInteger(kLogSelectionKey, kDefaultLogSelection);
    // "Number" is only looked at when it matters.
    if (selection - 1 <= 0) return DeriveHistoryLimit(selection, 0);
    return DeriveHistoryLimit(selection, profile.ReadInteger(kLogNumberKey, kDefaultLogNumber));
}

StartUpTab DeriveStartUpTab(int tab, int activeTab, int radioGroup, int unit1, int unit2) {
    if (tab != 0) return {tab - 1, false, 0, 0, 0};
    return {activeTab, true, radioGroup, unit1, unit2};
}

StartUpTab ReadStartUpTab(const ProfileReader& profile) {
    int tab = profile.ReadInteger(kStartUpTabKey, kStartUpDefaultTab);
    if (tab != 0) return DeriveStartUpTab(tab, 0, 0, 0, 0);
    return DeriveStartUpTab(tab, profile.ReadInteger(kActiveTabKey, kDefaultActiveTab),
                            profile.ReadInteger(kRadioGroupKey, kDefaultRadioGroup),
                            profile.ReadInteger(kUnit1Key, kDefaultUnit),
                            profile.ReadInteger(kUnit2Key, kDefaultUnit));
}

ResultFormat DeriveResultFormat(int stored) {
    return stored >= 0 && stored <= kMaxResultFormat ? static_cast<ResultFormat>(stored) : kDefaultResultFormat;
}

int DeriveResultDigits(int stored) {
    return stored >= 0 && stored <= kMaxWindowDigits ? stored : kDefaultResultDigits;
}

DisplayForm ReadDisplayForm(const ProfileReader& profile) {
    return {ReadResultFormat(profile),
            DeriveResultDigits(profile.ReadInteger(kResultDigitsKey, kDefaultResultDigits))};
}

StartUpSettings ReadStartUpSettings(const ProfileFile& file) {
    return ReadStartUpSettingsFrom(file.Snapshot());
}

StartUpSettings ReadStartUpSettingsFrom(const ProfileReader& profile) {
    StartUpSettings s;
    s.libraryPath = profile.ReadString(kLibraryPathKey, kDefaultLibraryPath);
    s.valueOnly = profile.ReadBool(kValueOnlyKey, kStartUpDefaultValueOnly);
    s.formTop = profile.ReadInteger(kFormTopKey, kDefaultFormTop);
    s.formLeft = profile.ReadInteger(kFormLeftKey, kDefaultFormLeft);
    s.formWidth = profile.ReadInteger(kFormWidthKey, kDefaultFormWidth);
    s.formHeight = profile.ReadInteger(kFormHeightKey, kDefaultFormHeight);
    s.historyLimit = ReadHistoryLimit(profile);
    s.resizeLocked = profile.ReadInteger(kResizeNgKey, kDefaultResizeNg);
    s.focusInputOnShow = profile.ReadBool(kEditBoxFocusKey, kDefaultEditBoxFocus);
    s.showMessagePanel = profile.ReadBool(kShowWindowKey, kDefaultShowWindow);
    s.display = ReadDisplayForm(profile);
    s.tab = ReadStartUpTab(profile);
    s.constantTexts = ReadConstantTexts(profile, ConstantDefaults::StartUp);
    s.showRecentUnits = profile.ReadBool(kShowRecentUnitsKey, kDefaultShowRecentUnits);
    return s;
}

DialogSettings ReadDialogSettings(const ProfileFile& file) {
    const ProfileSnapshot profile = file.Snapshot();
    DialogSettings s;
    s.startUpTab = profile.ReadInteger(kStartUpTabKey, kDialogDefaultTab);
    s.autoExchange = profile.ReadInteger(kAutoExchangeKey, kDefaultAutoExchange);
    s.display.format = ReadResultFormat(profile);
    s.resizeNg = profile.ReadInteger(kResizeNgKey, kDefaultResizeNg);
    s.logSelection = profile.ReadInteger(kLogSelectionKey, kDefaultLogSelection);
    s.logNumber = profile.ReadInteger(kLogNumberKey, kDefaultLogNumber);
    s.libraryPath = profile.ReadString(kLibraryPathKey, kDefaultLibraryPath);
    s.display.digits = profile.ReadInteger(kResultDigitsKey, kDefaultResultDigits);
    s.constantTexts = ReadConstantTexts(profile, ConstantDefaults::Dialog);
    s.valueOnly = profile.ReadBool(kValueOnlyKey, kDialogDefaultValueOnly);
    s.editBoxFocus = profile.ReadBool(kEditBoxFocusKey, kDefaultEditBoxFocus);
    s.showRecentUnits = profile.ReadBool(kShowRecentUnitsKey, kDefaultShowRecentUnits);
    return s;
}

bool AutoConvertOnUnitChange(const ProfileReader& profile) {
    return profile.ReadInteger(kAutoExchangeKey, kDefaultAutoExchange) != kNoAutoExchange;
}

void WriteCloseSettings(const ProfileFile& profile, const CloseState& state) {
    profile.WriteInteger(kFormTopKey, state.top);
    profile.WriteInteger(kFormLeftKey, state.left);
    profile.WriteInteger(kFormHeightKey, state.height);
    profile.WriteInteger(kFormWidthKey, state.width);
    profile.WriteBool(kShowWindowKey, state.messagePanelShown);
    if (profile.ReadInteger(kStartUpTabKey, kDialogDefaultTab) != 0) return;
    bool pageExists =
        state.activePage >= 0 && static_cast<size_t>(state.activePage) < state.radioItems.size();
    profile.WriteInteger(kStartUpTabKey, 0);
    profile.WriteInteger(kActiveTabKey, state.activePage);
    profile.WriteInteger(kRadioGroupKey, pageExists ? state.radioItems[state.activePage] : 0);
    profile.WriteInteger(kUnit1Key, state.unit1);
    profile.WriteInteger(kUnit2Key, state.unit2);
}

ConversionSettings ReadConversionSettings(const std::string& path) {
    const ProfileSnapshot profile = ProfileFile(path).Snapshot();
    ConversionSettings s;
    s.constantTexts = ReadConstantTexts(profile, ConstantDefaults::StartUp);
    s.display = ReadDisplayForm(profile);
    s.libraryPath = profile.ReadString(kLibraryPathKey, kDefaultLibraryPath);
    s.valueOnly = profile.ReadBool(kValueOnlyKey, kStartUpDefaultValueOnly);
    return s;
}

}  // namespace tanikon
