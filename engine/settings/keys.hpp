#pragma once
// Every section of the settings file, and the keys and defaults of what
// is no option (an option's key and default are in its schema entry). The spellings are the file's own ("Acrive Tab", "Resize NG") and must
// stay as they are: files written by earlier runs use them.
#include <string_view>

#include "engine/constants/physical_constants.hpp"
#include "engine/render/display_form.hpp"

namespace tanikon {

struct SettingsKey {
    std::string_view section;
    std::string_view key;
};

// Sections.
inline constexpr std::string_view kFormulonSection = "Formulon";
inline constexpr std::string_view kDllSection = "DLL";
inline constexpr std::string_view kFormPositionSection = "Form Position";
inline constexpr std::string_view kFormSizeSection = "Form Size";
inline constexpr std::string_view kLogSection = "LOG";
inline constexpr std::string_view kFormSection = "Form";
inline constexpr std::string_view kStartUpSection = "StartUp";
inline constexpr std::string_view kShowSection = "Show";
inline constexpr std::string_view kEditBoxSection = "EditBox";
inline constexpr std::string_view kComboBoxSection = "ComboBox";
inline constexpr std::string_view kLogWindowSection = "LOG Window";
// Ours alone: each quantity's recently used units, keyed by the quantity.
inline constexpr std::string_view kRecentUnitsSection = "Recent Units";
// "Const" is kConstSection, beside the constants' own keys.

// Keys.
inline constexpr SettingsKey kFormTopKey{kFormPositionSection, "Top"};
inline constexpr SettingsKey kFormLeftKey{kFormPositionSection, "Left"};
inline constexpr SettingsKey kFormWidthKey{kFormSizeSection, "Width"};
inline constexpr SettingsKey kFormHeightKey{kFormSizeSection, "Height"};
inline constexpr SettingsKey kActiveTabKey{kStartUpSection, "Acrive Tab"};
inline constexpr SettingsKey kRadioGroupKey{kStartUpSection, "RadioGroup"};
inline constexpr SettingsKey kUnit1Key{kStartUpSection, "Unit1"};
inline constexpr SettingsKey kUnit2Key{kStartUpSection, "Unit2"};
inline constexpr SettingsKey kShowWindowKey{kShowSection, "Window"};
inline constexpr SettingsKey kLogWindowTopKey{kLogWindowSection, "Top"};
inline constexpr SettingsKey kLogWindowLeftKey{kLogWindowSection, "Left"};
inline constexpr SettingsKey kLogWindowHeightKey{kLogWindowSection, "Height"};
inline constexpr SettingsKey kLogWindowWidthKey{kLogWindowSection, "Width"};
inline constexpr SettingsKey kLogWindowFontSizeKey{kLogWindowSection, "Font Size"};

// The key of one constant's text.
constexpr SettingsKey ConstKey(const ConstantInfo& info) {
    return {kConstSection, info.settingsKey};
}

// Defaults of the keys that are no option; an option's are in its entry of
// kOptionSchema (window_settings.hpp).
inline constexpr int kDefaultFormTop = 300;
inline constexpr int kDefaultFormLeft = 300;
inline constexpr int kDefaultFormWidth = 480;
inline constexpr int kDefaultFormHeight = 360;
inline constexpr int kDefaultActiveTab = 1;
inline constexpr int kDefaultRadioGroup = 0;
inline constexpr int kDefaultUnit = 0;
inline constexpr bool kDefaultShowWindow = false;
// The display forms the options offer (general, fixed, exponent,
// engineering); their digits go up to kMaxWindowDigits.
inline constexpr int kMaxResultFormat = static_cast<int>(kLastResultFormat);
inline constexpr int kDefaultLogWindowHeight = 200;
inline constexpr int kDefaultLogWindowWidth = 300;
inline constexpr int kDefaultLogWindowFontSize = 10;
// "LOG Window"/"Top" and "Left" default to the main window's place.

}  // namespace tanikon
