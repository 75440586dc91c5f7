/*
 * Gives each row of a converter a key that is unique within its table. A given key comes first.
 * Otherwise it is a name only this row has and no row has taken, else the label's leading symbol
 * or trimmed label, else "#" and the row number. Headings get an empty string.
 */
#include "catalogue/unit_keys.hpp"

#include <map>
#include <set>

#include "engine/text/unit_label.hpp"

namespace tanikon::catalogue {

namespace {

// Stored lists separate keys with commas; a blank at either end would not
// survive the settings file.
bool Usable(std::string_view key) {
    // Keys starting with the user mark "~" are refused, so catalogue keys never look like keys of
    // the user's own units.
    return !key.empty() && key.find(',') == std::string_view::npos && key.front() != ' ' && key.back() != ' ' &&
           !key.starts_with(kUserUnitKeyMark);
}

}  // namespace

std::vector<std::string> DeriveUnitKeys(const UnitConverter& converter, const std::vector<std::string_view>& given) {
    const size_t count = converter.labels().size();
    std::map<std::string_view, int> rowsNamed;
    for (size_t u = 0; u < count; ++u) {
        // The set counts a name once per row even if the row lists it twice, so rowsNamed counts
        // rows.
        std::set<std::string_view> own(converter.names(static_cast<int>(u)).begin(),
                                       converter.names(static_cast<int>(u)).end());
        for (std::string_view name : own) ++rowsNamed[name];
    }
    std::vector<std::string> keys(count);
    std::set<std::string> taken;
    // Given keys are reserved before any key is derived, so no derived key can take one.
    for (size_t u = 0; u < count; ++u)
        if (u < given.size() && !given[u].empty()) taken.emplace(given[u]);
    for (size_t u = 0; u < count; ++u) {
        const int unit = static_cast<int>(u);
        // A heading's key stays empty even if one is given for it.
        if (converter.isHeading(unit)) continue;
        std::string key;
        if (u < given.size() && !given[u].empty()) {
            keys[u] = given[u];
            continue;
        }
        for (std::string_view name : converter.names(unit))
            if (Usable(name) && rowsNamed[name] == 1 && !taken.contains(std::string(name))) {
                key = name;
                break;
            }
        const std::string_view label = converter.labels()[u];
        // Each candidate is tried only while key is empty, so the leading symbol wins over the
        // trimmed label.
        for (std::string_view fallback : {LeadingSymbol(label), TrimLabel(label)})
            if (key.empty() && Usable(fallback) && !taken.contains(std::string(fallback))) key = fallback;
        if (key.empty()) key = std::string("#").append(std::to_string(unit));
        // Two rows that share every name, symbol and label still differ.
        for (int n = 2; taken.contains(key); ++n) key = std::string(TrimLabel(label)) + "~" + std::to_string(n);
        taken.insert(key);
        keys[u] = std::move(key);
    }
    return keys;
}

}  // namespace tanikon::catalogue
