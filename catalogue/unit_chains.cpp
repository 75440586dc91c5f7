/*
 * Builds, on first use, a map from quantity to the unit chains in a fixed table. Each entry's
 * quantity key and unit names are looked up in the catalogue, and an entry is kept only when every
 * name picks out exactly one unit. ChainsOf then finds chains by page and item.
 */
#include "catalogue/unit_chains.hpp"

#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"

namespace tanikon::catalogue {

namespace {

struct ChainEntry {
    std::string_view quantity;  // the key
    std::string_view label;
    // Largest unit first, as the label writes them.
    std::vector<std::string_view> units;  // names that each name one unit
};

const std::vector<ChainEntry>& Entries() {
    static const std::vector<ChainEntry> kEntries = {
        {"length", "間・尺・寸", {"間", "尺", "寸"}},
        {"length", "尺・寸・分", {"尺", "寸", "分"}},
        {"length", "ft・in", {"ft", "in"}},
        {"length", "yd・ft・in", {"yd", "ft", "in"}},
        {"time", "d・h・min", {"d", "h", "min"}},
        {"time", "h・min・s", {"h", "min", "s"}},
        {"mass", "貫・匁", {"貫", "匁"}},
        {"mass", "lb・oz", {"lb", "oz"}},
    };
    return kEntries;
}

using Chains = std::map<QuantityPlace, std::vector<UnitChain>>;

Chains Resolve() {
    Chains chains;
    for (const ChainEntry& entry : Entries()) {
        const std::optional<QuantityPlace> quantity = QuantityWithKey(entry.quantity);
        // An entry whose quantity key names no quantity is passed over.
        if (!quantity) continue;
        UnitChain chain{entry.label, {}};
        for (std::string_view name : entry.units) {
            const std::vector<int> hits = UnitsNamed(*quantity, name);
            // A name that matches no unit, or several, adds nothing, so the size check below drops
            // the chain.
            if (hits.size() == 1) chain.units.push_back(hits.front());
        }
        // A name that stopped naming one unit drops its chain; a test
        // keeps every chain whole.
        if (chain.units.size() == entry.units.size()) chains[*quantity].push_back(std::move(chain));
    }
    return chains;
}

}  // namespace

const std::vector<UnitChain>& ChainsOf(int page, int item) {
    // The function-local static resolves the table once, on the first call.
    static const Chains kChains = Resolve();
    // Returned by reference, so a quantity without chains gets a lasting empty vector.
    static const std::vector<UnitChain> kNone;
    const auto it = kChains.find(QuantityPlace{page, item});
    return it == kChains.end() ? kNone : it->second;
}

}  // namespace tanikon::catalogue
