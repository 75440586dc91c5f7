/*
 * Lists the texts a unit row answers to, and splits a quantity caption into its parts.
 * UnitNameTexts gives the label's leading symbol, the row's names, the label's readings (flagged
 * true), then the trimmed label, in that order.
 */
#include "catalogue/unit_names.hpp"

#include "engine/text/unit_label.hpp"

namespace tanikon::catalogue {

std::vector<UnitNameText> UnitNameTexts(const UnitConverter& converter, int unit) {
    const std::string_view label = converter.labels()[unit];
    std::vector<UnitNameText> out;
    out.push_back({std::string(LeadingSymbol(label))});
    for (std::string_view name : converter.names(unit)) out.push_back({std::string(name)});
    for (std::string& reading : LabelReadings(label)) out.push_back({std::move(reading), true});
    out.push_back({std::string(TrimLabel(label))});
    return out;
}

// The whole caption comes first, then each piece between '/' or '・'. "長さ・時間" gives {"長さ・時間", "長さ",
// "時間"}. A caption without a separator gives only itself, and "a//b" yields an empty piece.
std::vector<std::string_view> CaptionParts(std::string_view caption) {
    std::vector<std::string_view> out{caption};
    size_t start = 0;
    for (size_t i = 0; i <= caption.size();) {
        size_t sep = 0;
        if (i < caption.size()) {
            if (caption[i] == '/') sep = 1;
            else if (caption.substr(i).starts_with("\u30FB")) sep = 3;  // ・
        }
        if (i == caption.size() || sep) {
            if (start > 0 || i < caption.size()) out.push_back(caption.substr(start, i - start));
            if (i == caption.size()) break;
            i += sep;
            start = i;
        } else {
            ++i;
        }
    }
    return out;
}

}  // namespace tanikon::catalogue
