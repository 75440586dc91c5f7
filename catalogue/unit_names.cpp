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

}  // namespace tanikon::catalogue
