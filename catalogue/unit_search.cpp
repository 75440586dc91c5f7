#include "catalogue/unit_search.hpp"

#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue/search_text.hpp"
#include "engine/text/unit_label.hpp"

namespace tanikon::catalogue {

namespace {

struct Key {
    std::string written;
    std::string folded;
};

// One unit of one quantity with everything it answers to, symbol first.
struct UnitEntry {
    int page;
    int item;
    int unit;
    std::vector<Key> keys;
};

// The romaji of a unit's kana names. Kept apart because ICU takes a good
// part of a second to ready its transliterators, and only a query in Latin
// letters can ever meet a romaji key.
using RomajiKeys = std::vector<Key>;

struct QuantityEntry {
    QuantityId id;
    std::vector<Key> keys;
};

struct Index {
    std::vector<UnitEntry> units;  // in tab, quantity and list order
    std::vector<QuantityEntry> quantities;
};

void AddKey(std::vector<Key>& keys, std::string_view written) {
    std::string folded = FoldForSearch(written);
    if (folded.empty()) return;
    for (const Key& k : keys)
        if (k.folded == folded) return;
    keys.push_back({std::string(written), std::move(folded)});
}

std::vector<Key> UnitKeys(const UnitConverter& converter, int unit) {
    const std::string_view label = converter.labels()[unit];
    std::vector<Key> keys;
    AddKey(keys, LeadingSymbol(label));
    for (std::string_view name : converter.names(unit)) AddKey(keys, name);
    for (const std::string& reading : LabelReadings(label)) AddKey(keys, reading);
    AddKey(keys, TrimLabel(label));
    return keys;
}

RomajiKeys RomajiFor(const std::vector<Key>& keys) {
    std::vector<Key> all = keys;
    for (const Key& k : keys)
        for (const std::string& romaji : RomajiOf(k.written)) AddKey(all, romaji);
    return RomajiKeys(all.begin() + static_cast<std::ptrdiff_t>(keys.size()), all.end());
}

std::vector<Key> QuantityKeys(std::string_view caption) {
    std::vector<Key> keys;
    AddKey(keys, caption);
    size_t start = 0;
    for (size_t i = 0; i <= caption.size();) {
        size_t sep = 0;
        if (i < caption.size()) {
            if (caption[i] == '/') sep = 1;
            else if (caption.substr(i).starts_with("\u30FB")) sep = 3;  // ・
        }
        if (i == caption.size() || sep) {
            if (start > 0 || i < caption.size()) AddKey(keys, caption.substr(start, i - start));
            if (i == caption.size()) break;
            i += sep;
            start = i;
        } else {
            ++i;
        }
    }
    return keys;
}

Index BuildIndex() {
    Index index;
    for (const Page& page : Pages()) {
        for (size_t i = 0; i < page.items.size(); ++i) {
            const int item = static_cast<int>(i);
            index.quantities.push_back({{page.index, item}, QuantityKeys(page.items[i])});
            const UnitConverter* converter = FindConverter(page.index, item);
            if (!converter) continue;
            for (size_t u = 0; u < converter->labels().size(); ++u) {
                const int unit = static_cast<int>(u);
                if (converter->isHeading(unit)) continue;
                index.units.push_back({page.index, item, unit, UnitKeys(*converter, unit)});
            }
        }
    }
    return index;
}

const Index& TheIndex() {
    static const Index index = BuildIndex();
    return index;
}

// Parallel to TheIndex().units.
const std::vector<RomajiKeys>& TheRomaji() {
    static const std::vector<RomajiKeys> romaji = [] {
        std::vector<RomajiKeys> out;
        for (const UnitEntry& e : TheIndex().units) out.push_back(RomajiFor(e.keys));
        return out;
    }();
    return romaji;
}

bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// An entry that a name may name: its id and its lists of keys.
template <typename Id>
struct Candidate {
    Id id;
    std::vector<const std::vector<Key>*> keys;
};

// The ids of the candidates named exactly: by a name as written, else by
// its folded form.
template <typename Id>
std::vector<Id> Named(const std::vector<Candidate<Id>>& candidates, std::string_view name,
                      const std::string& folded) {
    auto named = [&](auto same) {
        std::vector<Id> out;
        for (const Candidate<Id>& c : candidates) {
            bool hit = false;
            for (const std::vector<Key>* keys : c.keys)
                for (const Key& k : *keys) hit = hit || same(k);
            if (hit) out.push_back(c.id);
        }
        return out;
    };
    std::vector<Id> out = named([&](const Key& k) { return k.written == name; });
    if (out.empty() && !folded.empty()) out = named([&](const Key& k) { return k.folded == folded; });
    return out;
}

}  // namespace

std::vector<UnitHit> SearchUnits(std::string_view query) {
    std::vector<UnitHit> hits;
    const std::string q = FoldForSearch(query);
    if (q.empty()) return hits;

    const Index& index = TheIndex();
    const std::vector<RomajiKeys>* romaji = IsAscii(q) ? &TheRomaji() : nullptr;
    std::vector<UnitHit> byRank[3];
    for (size_t n = 0; n < index.units.size(); ++n) {
        const UnitEntry& e = index.units[n];
        const Key* best = nullptr;
        MatchRank rank = MatchRank::Contains;
        auto consider = [&](const std::vector<Key>& keys) {
            for (const Key& k : keys) {
                if (k.folded == q) {
                    best = &k;
                    rank = MatchRank::Exact;
                    return true;
                }
                if (k.folded.starts_with(q)) {
                    if (!best || rank == MatchRank::Contains) best = &k;
                    rank = MatchRank::Prefix;
                } else if (!best && k.folded.find(q) != std::string::npos) {
                    best = &k;
                }
            }
            return false;
        };
        if (!consider(e.keys) && romaji) consider((*romaji)[n]);
        if (!best) continue;
        byRank[static_cast<int>(rank)].push_back({e.page, e.item, e.unit, QuantityCaption(e.page, e.item),
                                                  UnitLabels(e.page, e.item)[e.unit], best->written, rank});
    }
    for (auto& group : byRank) hits.insert(hits.end(), group.begin(), group.end());
    return hits;
}

std::vector<int> UnitsNamed(int page, int item, std::string_view name) {
    const std::string folded = FoldForSearch(name);
    const Index& index = TheIndex();
    const std::vector<RomajiKeys>* romaji = IsAscii(folded) ? &TheRomaji() : nullptr;
    std::vector<Candidate<int>> candidates;
    for (size_t n = 0; n < index.units.size(); ++n) {
        const UnitEntry& e = index.units[n];
        if (e.page != page || e.item != item) continue;
        candidates.push_back({e.unit, {&e.keys}});
        if (romaji) candidates.back().keys.push_back(&(*romaji)[n]);
    }
    return Named(candidates, name, folded);
}

std::vector<QuantityId> QuantitiesNamed(std::string_view name) {
    std::vector<Candidate<QuantityId>> candidates;
    for (const QuantityEntry& e : TheIndex().quantities) candidates.push_back({e.id, {&e.keys}});
    return Named(candidates, name, FoldForSearch(name));
}

std::string HitPath(const UnitHit& hit) {
    constexpr std::string_view kStep = " \u203A ";  // ›
    std::string path(Pages()[hit.page].caption);
    path += kStep;
    path += hit.quantity;
    path += kStep;
    path += TrimLabel(hit.label);
    return path;
}

void PrepareUnitSearch() { TheRomaji(); }

}  // namespace tanikon::catalogue
