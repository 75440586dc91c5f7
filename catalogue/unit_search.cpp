/*
 * Ranks every unit whose search keys contain the folded query and returns the hits best rank
 * first. Each call of the rank lambda looks at one set of keys and adds at most one hit, taken
 * from its best key. The built keys go through ForEachUnit; then each user unit key of every
 * quantity is ranked alone. Hits wait in buckets by rank and by whether the key is a reading, and
 * the buckets are joined in order, so insertion order holds within a bucket. HitPath formats where
 * a hit sits, and PrepareUnitSearch warms the folding.
 */
#include "catalogue/unit_search.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "catalogue/catalogue.hpp"
#include "catalogue/name_keys.hpp"
#include "catalogue/search_text.hpp"
#include "engine/text/unit_label.hpp"

namespace tanikon::catalogue {

namespace {

// A query met as a whole word of the key: "ton" of "short ton".
bool WholeWord(std::string_view key, std::string_view q) {
    // Whether the byte just before `at` (before) or at `at` runs on from the match: no at either
    // end or at the middle dot ・, and yes for any byte of a multi-byte character, a digit or a
    // letter.
    auto wordChar = [](std::string_view s, size_t at, bool before) {
        if (before ? at == 0 : at >= s.size()) return false;
        if (before ? s.substr(0, at).ends_with("\u30FB") : s.substr(at).starts_with("\u30FB")) return false;
        const unsigned char c = static_cast<unsigned char>(before ? s[at - 1] : s[at]);
        return c >= 0x80 || (c >= '0' && c <= '9') || IsLetter(static_cast<char>(c));
    };
    // Every occurrence is tried: for "ton" in "tons ton" the first fails on "s" and the second
    // succeeds.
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
    // Ten buckets, indexed rank * 2 plus one for a reading, so ExactCase names fill bucket 0 and
    // Contains readings bucket 9.
    std::vector<UnitHit> byRank[kRanks * 2];  // a rank's readings after its names
    const auto rank = [&](Keys keys) {
        const BuiltKey* best = nullptr;
        int bestOrder = kRanks * 2;
        for (const BuiltKey& k : keys) {
            MatchRank rank;
            // Tightest test first, and whole word before prefix: "ton" on "ton meter" ranks Word,
            // not Prefix.
            if (k.normal == q.normal) rank = MatchRank::ExactCase;
            else if (k.folded == q.folded) rank = MatchRank::Exact;
            else if (k.folded.find(q.folded) == std::string_view::npos) continue;
            else if (WholeWord(k.folded, q.folded)) rank = MatchRank::Word;
            else if (k.folded.starts_with(q.folded)) rank = MatchRank::Prefix;
            else rank = MatchRank::Contains;
            const int order = static_cast<int>(rank) * 2 + (k.reading ? 1 : 0);
            // Strictly less, so on a tie the earlier key is kept.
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
    for (QuantityPlace quantity : AllQuantities()) {
        const std::vector<BuiltKey> users = UserUnitKeys(quantity);
        // Each user key is a set of one, so each can give its own hit.
        for (const BuiltKey& key : users) rank(Keys(&key, 1));
    }
    for (auto& group : byRank) hits.insert(hits.end(), group.begin(), group.end());
    return hits;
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
