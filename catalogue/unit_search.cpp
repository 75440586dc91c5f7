#include "catalogue/unit_search.hpp"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "catalogue/catalogue.hpp"
#include "catalogue/romaji_table.hpp"
#include "catalogue/search_text.hpp"
#include "catalogue/unit_names.hpp"
#include "engine/text/unit_label.hpp"

namespace tanikon::catalogue {

namespace {

struct Key {
    std::string written;
    std::string normal;  // NormalName: width and product signs, case kept
    std::string folded;  // FoldForSearch
    bool reading = false;
    bool romaji = false;
};

// One unit of one quantity with everything it answers to, symbol first.
struct UnitEntry {
    int page;
    int item;
    int unit;
    std::vector<Key> keys;
};

struct QuantityEntry {
    QuantityId id;
    std::vector<Key> keys;
    std::string foldedCaption;
};

struct Index {
    std::vector<UnitEntry> units;  // in tab, quantity and list order
    std::vector<QuantityEntry> quantities;
    // Every name of every unit as NormalName writes it, and the letters
    // whose case tells two prefixes apart (milli and mega, …).
    std::unordered_set<std::string> symbols;
    std::string prefixLetters = "mpzy";
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

void AddKey(std::vector<Key>& keys, std::string_view written, bool reading, bool romaji = false) {
    std::string normal = NormalName(written);
    if (normal.empty()) return;
    for (const Key& k : keys)
        if (k.normal == normal) return;
    std::string folded = FoldForSearch(written);
    keys.push_back({std::string(written), std::move(normal), std::move(folded), reading, romaji});
}

// The romaji the build computed, or ICU's for a name the build did not see.
std::vector<std::string> RomajiOfName(std::string_view text) {
    const std::span<const BuiltRomaji> table = BuiltRomajiTable();
    auto it = std::lower_bound(table.begin(), table.end(), text,
                               [](const BuiltRomaji& r, std::string_view t) { return r.kana < t; });
    if (it != table.end() && it->kana == text) {
        std::vector<std::string> out{std::string(it->hepburn)};
        if (!it->kanaByKana.empty()) out.emplace_back(it->kanaByKana);
        return out;
    }
    return RomajiOf(text);
}

std::vector<Key> UnitKeys(const UnitConverter& converter, int unit) {
    std::vector<Key> keys;
    const std::vector<UnitNameText> names = UnitNameTexts(converter, unit);
    for (const UnitNameText& name : names) AddKey(keys, name.text, name.reading);
    for (const UnitNameText& name : names)
        for (const std::string& romaji : RomajiOfName(name.text)) AddKey(keys, romaji, name.reading, true);
    return keys;
}

std::vector<Key> QuantityKeys(std::string_view caption) {
    std::vector<Key> keys;
    AddKey(keys, caption, false);
    size_t start = 0;
    for (size_t i = 0; i <= caption.size();) {
        size_t sep = 0;
        if (i < caption.size()) {
            if (caption[i] == '/') sep = 1;
            else if (caption.substr(i).starts_with("\u30FB")) sep = 3;  // ・
        }
        if (i == caption.size() || sep) {
            if (start > 0 || i < caption.size()) AddKey(keys, caption.substr(start, i - start), false);
            if (i == caption.size()) break;
            i += sep;
            start = i;
        } else {
            ++i;
        }
    }
    return keys;
}

// Letters whose two cases begin two different names that fold alike (Gal
// and gal): a fold that flips such a letter reads another unit.
void AddCasePairs(Index& index) {
    std::unordered_set<std::string> seen;
    for (const UnitEntry& e : index.units)
        for (const Key& k : e.keys)
            if (!k.romaji) seen.insert(k.normal);
    for (const std::string& a : seen) {
        for (size_t i = 0; i < a.size(); ++i) {
            if (!IsLetter(a[i]) || (i > 0 && IsLetter(a[i - 1]))) continue;
            std::string b = a;
            b[i] = a[i] == Lower(a[i]) ? static_cast<char>(a[i] - 'a' + 'A') : Lower(a[i]);
            if (seen.contains(b) && index.prefixLetters.find(Lower(a[i])) == std::string::npos)
                index.prefixLetters.push_back(Lower(a[i]));
        }
    }
    index.symbols = std::move(seen);
}

Index BuildIndex() {
    Index index;
    for (const Page& page : Pages()) {
        for (size_t i = 0; i < page.items.size(); ++i) {
            const int item = static_cast<int>(i);
            index.quantities.push_back(
                {{page.index, item}, QuantityKeys(page.items[i]), FoldForSearch(page.items[i])});
            const UnitConverter* converter = FindConverter(page.index, item);
            if (!converter) continue;
            for (size_t u = 0; u < converter->labels().size(); ++u) {
                const int unit = static_cast<int>(u);
                if (converter->isHeading(unit)) continue;
                index.units.push_back({page.index, item, unit, UnitKeys(*converter, unit)});
            }
        }
    }
    AddCasePairs(index);
    return index;
}

const Index& TheIndex() {
    static const Index index = BuildIndex();
    return index;
}

// A name as typed, in the forms keys are compared in.
struct Query {
    std::string_view written;
    std::string normal;
    std::string folded;
    explicit Query(std::string_view name) : written(name), normal(NormalName(name)), folded(FoldForSearch(name)) {}
};

// Whether reading the query as the key changes the case of a letter that
// begins a prefix: "mBq" read as "MBq" (the rest, "Bq", is a unit) is
// another unit, "Mile" read as "mile" is not.
bool FlipsPrefix(const Index& index, std::string_view query, std::string_view key) {
    if (query.size() != key.size()) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const char q = query[i], k = key[i];
        if (q == k || !IsLetter(q) || !IsLetter(k) || Lower(q) != Lower(k)) continue;
        if (i > 0 && IsLetter(key[i - 1])) continue;
        if (index.prefixLetters.find(Lower(k)) == std::string::npos) continue;
        const std::string_view rest = key.substr(i + 1);
        size_t word = 0;
        while (word < rest.size() && IsLetter(rest[word])) ++word;
        if (index.symbols.contains(std::string(rest)) || index.symbols.contains(std::string(rest.substr(0, word))))
            return true;
    }
    return false;
}

// An entry a name may name.
template <typename Id>
struct Candidate {
    Id id;
    const std::vector<Key>* keys;
};

template <typename Id>
struct Lookup {
    std::vector<Id> found;
    std::vector<Id> refused;
};

// Exact names first, then the same letters in other widths and product
// signs, then any case; within each, the candidates' own names before the
// readings in their labels' brackets. The first step that matches anything
// decides.
template <typename Id>
Lookup<Id> LookUp(const std::vector<Candidate<Id>>& candidates, const Query& q) {
    if (q.folded.empty()) return {};
    enum Step { Written, Normal, Folded };
    for (Step step : {Written, Normal, Folded}) {
        for (bool reading : {false, true}) {
            Lookup<Id> out;
            for (const Candidate<Id>& c : candidates) {
                bool hit = false, flip = false;
                for (const Key& k : *c.keys) {
                    if (k.reading != reading) continue;
                    const bool same = step == Written  ? k.written == q.written
                                      : step == Normal ? k.normal == q.normal
                                                       : k.folded == q.folded;
                    if (!same) continue;
                    if (step == Folded && FlipsPrefix(TheIndex(), q.normal, k.normal)) flip = true;
                    else hit = true;
                }
                if (hit) out.found.push_back(c.id);
                else if (flip) out.refused.push_back(c.id);
            }
            if (!out.found.empty() || !out.refused.empty()) return out;
        }
    }
    return {};
}

UnitNameLookup LookUpIn(int page, int item, const Query& q) {
    std::vector<Candidate<int>> candidates;
    for (const UnitEntry& e : TheIndex().units)
        if (e.page == page && e.item == item) candidates.push_back({e.unit, &e.keys});
    Lookup<int> found = LookUp(candidates, q);
    if (!found.found.empty()) found.refused.clear();
    return {std::move(found.found), std::move(found.refused)};
}

// A query met as a whole word of the key: "ton" in "short ton".
bool WholeWord(std::string_view key, std::string_view q) {
    auto wordChar = [](std::string_view s, size_t at, bool before) {
        if (before ? at == 0 : at >= s.size()) return false;
        if (before ? s.substr(0, at).ends_with("\u30FB") : s.substr(at).starts_with("\u30FB")) return false;
        const unsigned char c = static_cast<unsigned char>(before ? s[at - 1] : s[at]);
        return c >= 0x80 || (c >= '0' && c <= '9') || IsLetter(static_cast<char>(c));
    };
    for (size_t p = key.find(q); p != std::string_view::npos; p = key.find(q, p + 1))
        if (!wordChar(key, p, true) && !wordChar(key, p + q.size(), false)) return true;
    return false;
}

}  // namespace

std::vector<UnitHit> SearchUnits(std::string_view query) {
    std::vector<UnitHit> hits;
    const Query q(query);
    if (q.folded.empty()) return hits;

    constexpr int kRanks = static_cast<int>(MatchRank::Contains) + 1;
    std::vector<UnitHit> byRank[kRanks * 2];  // a rank's readings after its names
    for (const UnitEntry& e : TheIndex().units) {
        const Key* best = nullptr;
        int bestOrder = kRanks * 2;
        for (const Key& k : e.keys) {
            MatchRank rank;
            if (k.normal == q.normal) rank = MatchRank::ExactCase;
            else if (k.folded == q.folded) rank = MatchRank::Exact;
            else if (k.folded.find(q.folded) == std::string::npos) continue;
            else if (WholeWord(k.folded, q.folded)) rank = MatchRank::Word;
            else if (k.folded.starts_with(q.folded)) rank = MatchRank::Prefix;
            else rank = MatchRank::Contains;
            const int order = static_cast<int>(rank) * 2 + (k.reading ? 1 : 0);
            if (order < bestOrder) {
                best = &k;
                bestOrder = order;
            }
        }
        if (!best) continue;
        byRank[bestOrder].push_back({e.page, e.item, e.unit, QuantityCaption(e.page, e.item),
                                     UnitLabels(e.page, e.item)[e.unit], best->written,
                                     static_cast<MatchRank>(bestOrder / 2)});
    }
    for (auto& group : byRank) hits.insert(hits.end(), group.begin(), group.end());
    return hits;
}

UnitNameLookup LookUpUnitName(int page, int item, std::string_view name) {
    return LookUpIn(page, item, Query(name));
}

std::vector<int> UnitsNamed(int page, int item, std::string_view name) {
    return LookUpUnitName(page, item, name).units;
}

std::vector<QuantityId> QuantitiesNamingUnits(const std::vector<std::string_view>& names) {
    std::vector<Query> queries(names.begin(), names.end());
    std::vector<QuantityId> out;
    for (const QuantityEntry& e : TheIndex().quantities) {
        bool all = true;
        for (const Query& q : queries) {
            const UnitNameLookup found = LookUpIn(e.id.page, e.id.item, q);
            all = all && (!found.units.empty() || !found.refused.empty());
        }
        if (all && !queries.empty()) out.push_back(e.id);
    }
    return out;
}

std::vector<QuantityId> QuantitiesNamed(std::string_view name) {
    const Query q(name);
    std::vector<Candidate<QuantityId>> candidates;
    for (const QuantityEntry& e : TheIndex().quantities) candidates.push_back({e.id, &e.keys});
    std::vector<QuantityId> out = LookUp(candidates, q).found;
    if (!out.empty() || q.folded.empty()) return out;
    // Any part of a caption: "ライン" of "釣りのライン径".
    for (const QuantityEntry& e : TheIndex().quantities)
        if (e.foldedCaption.find(q.folded) != std::string::npos) out.push_back(e.id);
    return out;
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

void PrepareUnitSearch() { TheIndex(); }

}  // namespace tanikon::catalogue
