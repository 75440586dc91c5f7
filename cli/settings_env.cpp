#include "cli/settings_env.hpp"

#include "cli/texts.hpp"
#include "engine/constants/constant_texts.hpp"
#include "engine/settings/window_settings.hpp"

namespace tanikon::cli {

void ApplySettings(Environment& env, const std::string& settingsPath, bool windowFormat,
                   std::vector<std::string>& warnings) {
    ConversionSettings s;
    try {
        s = ReadConversionSettings(settingsPath);
    } catch (const Exception& e) {
        warnings.push_back(e.message());
        return;
    }
    if (windowFormat) env.display = s.display;
    if (!env.library && !s.valueOnly && !s.libraryPath.empty()) {
        env.libraryPath = s.libraryPath;
        env.library = FormulaLibrary::Load(s.libraryPath);
    }
    std::size_t failed = 0;
    try {
        EvaluateConstantTexts(s.constantTexts, s.valueOnly, env.library.get(), env.constants, &failed);
    } catch (const Exception& e) {
        warnings.push_back(texts::SettingsConstantFailed(settingsPath, kConstantTable[failed].settingsKey, e.message()));
    }
}

}  // namespace tanikon::cli
