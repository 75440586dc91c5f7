#include "cli/settings_env.hpp"

#include "engine/evaluate/evaluate.hpp"
#include "engine/settings/window_settings.hpp"

namespace tanikon::cli {

void ApplySettings(Environment& env, const std::string& settingsPath,
                   std::vector<std::string>& warnings) {
    ConversionSettings s;
    try {
        s = ReadConversionSettings(settingsPath);
    } catch (const Exception& e) {
        warnings.push_back(e.message());
        return;
    }
    env.resultFormat = s.resultFormat;
    env.resultDigits = s.resultDigits;
    if (!env.library && !s.valueOnly && !s.libraryPath.empty()) {
        env.libraryPath = s.libraryPath;
        env.library = FormulaLibrary::Load(s.libraryPath);
    }
    for (size_t i = 0; i < kConstantTable.size(); ++i) {
        const ConstantInfo& info = kConstantTable[i];
        try {
            double v = EvaluateText(s.constantTexts[i], s.valueOnly, env.library.get());
            env.constants.*info.member = Extended::FromDouble(v);
        } catch (const Exception& e) {
            warnings.push_back(settingsPath + ": constant \"" + std::string(info.settingsKey) +
                               "\": " + e.message() + "; it and the constants after it keep "
                               "their built-in values");
            return;
        }
    }
}

}  // namespace tanikon::cli
