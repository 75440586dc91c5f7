#pragma once
// The history window's caption, which tells how much history is kept.
#include <string>
#include <string_view>

namespace tanikon::ui {

inline constexpr std::string_view kHistoryOffCaption = "変換履歴　～記録しない設定になってます";
inline constexpr std::string_view kHistoryUnlimitedCaption = "変換履歴　～無限に記録(ディスク容量に注意！)";
inline constexpr std::string_view kHistoryCountCaptionPrefix = "変換履歴　～";
inline constexpr std::string_view kHistoryCountCaptionSuffix = "個まで記録";

// -1 off, 0 unlimited, any other value the number of lines kept.
inline std::string HistoryCaption(int historyLimit) {
    if (historyLimit == -1) return std::string(kHistoryOffCaption);
    if (historyLimit == 0) return std::string(kHistoryUnlimitedCaption);
    return std::string(kHistoryCountCaptionPrefix) + std::to_string(historyLimit) +
           std::string(kHistoryCountCaptionSuffix);
}

}  // namespace tanikon::ui
