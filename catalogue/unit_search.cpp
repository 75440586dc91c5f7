#include "catalogue/unit_search.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "catalogue/built_names.hpp"
#include "catalogue/catalogue.hpp"
#include "catalogue/search_text.hpp"
#include "catalogue/user_units.hpp"
#include "catalogue/user_units_table.hpp"
#include "engine/quantity_input/name_pieces.hpp"
#include "engine/text/unit_label.hpp"

namespace tanikon::catalogue {

namespace {

using Keys = std::span<const BuiltKey>;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The keys of one quantity's units, or of the quantity itself.
Keys KeysOf(Keys all, int page, int item) {
    auto before = [](const BuiltKey& k, std::pair<int, int> q) { return std::pair<int, int>(k.page, k.item) < q; };
    auto after = [](std::pair<int, int> q, const BuiltKey& k) { return q < std::pair<int, int>(k.page, k.item); };
    auto first = std::lower_bound(all.begin(), all.end(), std::pair(page, item), before);
    auto last = std::upper_bound(first, all.end(), std::pair(page, item), after);
    return Keys(first, last);
}

// The keys of one unit at a time, in order.
template <typename F>
void ForEachUnit(Keys keys, F f) {
    for (size_t start = 0; start < keys.size();) {
        size_t end = start + 1;
        while (end < keys.size() && keys[end].unit == keys[start].unit && keys[end].item == keys[start].item &&
               keys[end].page == keys[start].page)
            ++end;
        f(keys.subspan(start, end - start));
        start = end;
    }
}

bool IsSymbol(std::string_view s) {
    const std::span<const std::string_view> symbols = BuiltSymbols();
    return !s.empty() && std::binary_search(symbols.begin(), symbols.end(), s);
}

// Whether reading the query as the key changes the case of a letter that
// begins a prefix: "mBq" read as "MBq" (the rest, "Bq", is a unit) is
// another unit, "Mile" read as "mile" is not.
bool FlipsPrefix(std::string_view query, std::string_view key) {
    if (query.size() != key.size()) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const char q = query[i], k = key[i];
        if (q == k || !IsLetter(q) || !IsLetter(k) || Lower(q) != Lower(k)) continue;
        if (i > 0 && IsLetter(key[i - 1])) continue;
        if (BuiltPrefixLetters().find(Lower(k)) == std::string_view::npos) continue;
        const std::string_view rest = key.substr(i + 1);
        size_t word = 0;
        while (word < rest.size() && IsLetter(rest[word])) ++word;
        if (IsSymbol(rest) || IsSymbol(rest.substr(0, word))) return true;
    }
    return false;
}

// A name as typed, in the forms keys are compared in.
struct Query {
    std::string_view written;
    std::string normal;
    std::string folded;
    // The normal form is its own normal form: folding it skips normalising
    // the name twice.
    explicit Query(std::string_view name) : written(name), normal(NormalName(name)), folded(FoldForSearch(normal)) {}
};

template <typename Id>
struct Lookup {
    std::vector<Id> found;
    std::vector<Id> refused;
};

// Exact names first, then the same letters in other widths and product
// signs, then any case; within each, the candidates' own names before the
// readings in their labels' brackets. The first step that matches anything
// decides. candidates(f) calls f(id, keys) for each candidate.
template <typename Id, typename Candidates>
Lookup<Id> LookUp(Candidates candidates, const Query& q) {
    if (q.folded.empty()) return {};
    enum Step { Written, Normal, Folded };
    for (Step step : {Written, Normal, Folded}) {
        for (bool reading : {false, true}) {
            Lookup<Id> out;
            candidates([&](Id id, Keys keys) {
                bool hit = false, flip = false;
                for (const BuiltKey& k : keys) {
                    if (k.reading != reading) continue;
                    const bool same = step == Written  ? k.written == q.written
                                      : step == Normal ? k.normal == q.normal
                                                       : k.folded == q.folded;
                    if (!same) continue;
                    if (step == Folded && FlipsPrefix(q.normal, k.normal)) flip = true;
                    else hit = true;
                }
                if (hit) out.found.push_back(id);
                else if (flip) out.refused.push_back(id);
            });
            if (!out.found.empty() || !out.refused.empty()) return out;
        }
    }
    return {};
}

// One quantity's unit keys by each form they are compared in, so that a
// name costs a hash look-up, not a walk over every key.
struct QuantityNames {
    using Forms = std::unordered_multimap<std::string_view, const BuiltKey*>;
    Forms written, normal, folded;
    int mostPieces = 0;  // of any key in any form

    explicit QuantityNames(Keys keys) {
        for (const BuiltKey& k : keys) {
            written.emplace(k.written, &k);
            normal.emplace(k.normal, &k);
            folded.emplace(k.folded, &k);
            for (std::string_view form : {k.written, k.normal, k.folded})
                mostPieces = std::max(mostPieces, NamePieces(form));
        }
    }
};

// Built at a quantity's first name, from any thread.
const QuantityNames& NamesOf(int page, int item) {
    static std::mutex lock;
    static std::map<std::pair<int, int>, std::unique_ptr<const QuantityNames>> built;
    std::lock_guard guard(lock);
    std::unique_ptr<const QuantityNames>& names = built[{page, item}];
    if (!names) names = std::make_unique<const QuantityNames>(KeysOf(BuiltUnitKeys(), page, item));
    return *names;
}

// LookUp over the index: the same steps, and the units in list order.
UnitNameLookup LookUpIn(int page, int item, const Query& q) {
    if (q.folded.empty()) return {};
    const QuantityNames& names = NamesOf(page, item);
    enum Step { Written, Normal, Folded };
    for (Step step : {Written, Normal, Folded}) {
        const QuantityNames::Forms& forms = step == Written ? names.written : step == Normal ? names.normal : names.folded;
        const std::string_view form = step == Written ? q.written : step == Normal ? std::string_view(q.normal)
                                                                                    : std::string_view(q.folded);
        const auto [first, last] = forms.equal_range(form);
        if (first == last) continue;
        for (bool reading : {false, true}) {
            std::vector<int> hits, flips;
            for (auto it = first; it != last; ++it) {
                const BuiltKey& k = *it->second;
                if (k.reading != reading) continue;
                if (step == Folded && FlipsPrefix(q.normal, k.normal)) flips.push_back(k.unit);
                else hits.push_back(k.unit);
            }
            if (hits.empty() && flips.empty()) continue;
            auto ordered = [](std::vector<int>& units) {
                std::sort(units.begin(), units.end());
                units.erase(std::unique(units.begin(), units.end()), units.end());
            };
            ordered(hits);
            ordered(flips);
            if (!hits.empty()) return {std::move(hits), {}};
            return {{}, std::move(flips)};
        }
    }
    return {};
}

// A query met as a whole word of the key: "ton" of "short ton".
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

// Each quantity once, in tab and list order.
template <typename F>
void ForEachQuantity(F f) {
    const Keys keys = BuiltQuantityKeys();
    for (size_t start = 0; start < keys.size();) {
        size_t end = start + 1;
        while (end < keys.size() && keys[end].page == keys[start].page && keys[end].item == keys[start].item) ++end;
        f(QuantityId{keys[start].page, keys[start].item}, keys.subspan(start, end - start));
        start = end;
    }
}

}  // namespace

std::vector<UnitHit> SearchUnits(std::string_view query) {
    std::vector<UnitHit> hits;
    const Query q(query);
    if (q.folded.empty()) return hits;

    constexpr int kRanks = static_cast<int>(MatchRank::Contains) + 1;
    std::vector<UnitHit> byRank[kRanks * 2];  // a rank's readings after its names
    const auto rank = [&](Keys keys) {
        const BuiltKey* best = nullptr;
        int bestOrder = kRanks * 2;
        for (const BuiltKey& k : keys) {
            MatchRank rank;
            if (k.normal == q.normal) rank = MatchRank::ExactCase;
            else if (k.folded == q.folded) rank = MatchRank::Exact;
            else if (k.folded.find(q.folded) == std::string_view::npos) continue;
            else if (WholeWord(k.folded, q.folded)) rank = MatchRank::Word;
            else if (k.folded.starts_with(q.folded)) rank = MatchRank::Prefix;
            else rank = MatchRank::Contains;
            const int order = static_cast<int>(rank) * 2 + (k.reading ? 1 : 0);
            if (order < bestOrder) {
                best = &k;
                bestOrder = order;
            }
        }
        if (!best) return;
        byRank[bestOrder].push_back({best->page, best->item, best->unit, QuantityCaption(best->page, best->item),
                                     UnitLabels(best->page, best->item)[best->unit], best->written,
                                     static_cast<MatchRank>(bestOrder / 2)});
    };
    ForEachUnit(BuiltUnitKeys(), rank);
    // The user's units, read at run time, answer by their labels.
    for (const Page& page : Pages())
        for (size_t i = 0; i < page.items.size(); ++i) {
            const int item = static_cast<int>(i);
            if (!UserConverter(page.index, item)) continue;
            const std::vector<std::string_view>& labels = UnitLabels(page.index, item);
            for (int unit = CatalogueUnitCount(page.index, item); unit < static_cast<int>(labels.size()); ++unit) {
                std::string_view name = TrimLabel(labels[unit]);
                if (name.ends_with(kUserUnitMark)) name = TrimLabel(name.substr(0, name.size() - kUserUnitMark.size()));
                const std::string normal = NormalName(name), folded = FoldForSearch(name);
                const BuiltKey key{static_cast<short>(page.index), static_cast<short>(item), static_cast<short>(unit),
                                   false, false, name, normal, folded};
                rank(Keys(&key, 1));
            }
        }
    for (auto& group : byRank) hits.insert(hits.end(), group.begin(), group.end());
    return hits;
}

UnitNameLookup LookUpUnitName(int page, int item, std::string_view name) {
    UnitNameLookup found = LookUpIn(page, item, Query(name));
    // The built index knows the catalogue's units; the user's, read at run
    // time, answer by their labels.
    for (int unit : UserUnitsNamed(page, item, name)) found.units.push_back(unit);
    if (!found.units.empty()) found.refused.clear();
    return found;
}

std::vector<int> UnitsNamed(int page, int item, std::string_view name) {
    return LookUpUnitName(page, item, name).units;
}

int UnitNamePieces(int page, int item) {
    return std::max(NamesOf(page, item).mostPieces, UserUnitNamePieces(page, item));
}

std::vector<QuantityId> QuantitiesNamingUnits(const std::vector<std::string_view>& names) {
    std::vector<Query> queries(names.begin(), names.end());
    std::vector<QuantityId> out;
    if (queries.empty()) return out;
    ForEachQuantity([&](QuantityId id, Keys) {
        for (const Query& q : queries) {
            const UnitNameLookup found = LookUpIn(id.page, id.item, q);
            if (found.units.empty() && found.refused.empty()) return;
        }
        out.push_back(id);
    });
    return out;
}

std::vector<QuantityId> QuantitiesNamed(std::string_view name) {
    const Query q(name);
    std::vector<QuantityId> out =
        LookUp<QuantityId>([](auto f) { ForEachQuantity(f); }, q).found;
    if (!out.empty() || q.folded.empty()) return out;
    // Any part of a caption: "ライン" of "釣りのライン径".
    ForEachQuantity([&](QuantityId id, Keys keys) {
        if (keys.front().folded.find(q.folded) != std::string_view::npos) out.push_back(id);
    });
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

void PrepareUnitSearch() {
    // Readies ICU's normalizer, which every query uses.
    FoldForSearch("a");
}

}  // namespace tanikon::catalogue
