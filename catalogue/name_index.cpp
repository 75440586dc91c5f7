/*
 * Walks every page's items in order to build the name index. Each quantity's caption parts become
 * quantity keys. For each non-heading unit of its converter, the unit's names and then their
 * romaji become unit keys. A key is dropped when its normal form repeats within the same quantity
 * or unit. From the non-romaji unit keys it then collects the sorted symbol set and the letters
 * whose case tells prefixes apart.
 */
#include "catalogue/name_index.hpp"

#include <algorithm>
#include <set>

#include "catalogue/catalogue.hpp"
#include "catalogue/search_text.hpp"
#include "catalogue/unit_names.hpp"

namespace tanikon::catalogue {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Adds a key unless the entry already has one of the same normal form.
void AddKey(std::vector<NameKey>& keys, size_t first, NameKey key) {
    key.normal = NormalName(key.written);
    // A name whose normal form is empty gives no key at all.
    if (key.normal.empty()) return;
    for (size_t i = first; i < keys.size(); ++i)
        if (keys[i].normal == key.normal) return;
    key.folded = FoldForSearch(key.written);
    keys.push_back(std::move(key));
}

}  // namespace

NameIndex BuildNameIndex() {
    NameIndex index;
    for (const Page& page : Pages()) {
        for (size_t i = 0; i < page.items.size(); ++i) {
            const int item = static_cast<int>(i);
            // Duplicates are checked only from this quantity's first key, so two quantities may
            // share a caption part.
            const size_t firstPart = index.quantities.size();
            for (std::string_view part : CaptionParts(page.items[i]))
                AddKey(index.quantities, firstPart, {page.index, item, -1, std::string(part), {}, {}});
            const UnitConverter* converter = FindConverter(page.index, item);
            // An item without a converter keeps its caption keys but gets no unit keys.
            if (!converter) continue;
            for (size_t u = 0; u < converter->labels().size(); ++u) {
                const int unit = static_cast<int>(u);
                // Headings get no keys but still use up an index, so each key's unit number stays
                // the converter's own position.
                if (converter->isHeading(unit)) continue;
                const size_t first = index.units.size();
                const std::vector<UnitNameText> names = UnitNameTexts(*converter, unit);
                for (const UnitNameText& name : names)
                    AddKey(index.units, first, {page.index, item, unit, name.text, {}, {}, name.reading});
                // Romaji are added only after all of the unit's names, so a written name wins
                // whenever both have the same normal form.
                for (const UnitNameText& name : names)
                    for (const std::string& romaji : RomajiOf(name.text))
                        AddKey(index.units, first, {page.index, item, unit, romaji, {}, {}, name.reading, true});
            }
        }
    }

    std::set<std::string> symbols;
    // Romaji keys are left out, so only written names and readings can count as symbols or as the
    // rest after a prefix.
    for (const NameKey& k : index.units)
        if (!k.romaji) symbols.insert(k.normal);
    std::set<char> letters{'m', 'p', 'z', 'y'};
    for (const std::string& a : symbols)
        for (size_t i = 0; i < a.size(); ++i) {
            // Only a letter that starts a run of letters can be a prefix; the "g" in "kg" is
            // skipped.
            if (!IsLetter(a[i]) || (i > 0 && IsLetter(a[i - 1]))) continue;
            // Both cases as prefixes of one unit: "Mg" and "mg", not "H" and "h".
            std::string b = a;
            b[i] = a[i] == Lower(a[i]) ? Upper(a[i]) : Lower(a[i]);
            // For "Mg", i=0 flips it to "mg", and the rest is "g"; if both "mg" and "g" are
            // symbols, 'm' is added.
            if (symbols.contains(b) && symbols.contains(a.substr(i + 1))) letters.insert(Lower(a[i]));
        }
    index.symbols.assign(symbols.begin(), symbols.end());
    index.prefixLetters.assign(letters.begin(), letters.end());
    return index;
}

}  // namespace tanikon::catalogue
