#include "catalogue/unit_chains.hpp"

#include <map>
#include <string_view>
#include <utility>

#include "catalogue/catalogue.hpp"
#include "catalogue/unit_search.hpp"

namespace tanikon::catalogue {

namespace {

struct ChainEntry {
    std::string_view quantity;  // the caption
    std::string_view label;
    std::vector<std::string_view> units;  // names that each name one unit
};

const std::vector<ChainEntry>& Entries() {
    static const std::vector<ChainEntry> kEntries = {
        {"長さ", "間・尺・寸", {"間", "尺", "寸"}},
        {"長さ", "尺・寸・分", {"尺", "寸", "分"}},
        {"長さ", "ft・in", {"ft", "in"}},
        {"長さ", "yd・ft・in", {"yd", "ft", "in"}},
        {"時間", "d・h・min", {"d", "h", "min"}},
        {"時間", "h・min・s", {"h", "min", "s"}},
        {"質量", "貫・匁", {"貫", "匁"}},
        {"質量", "lb・oz", {"lb", "oz"}},
    };
    return kEntries;
}

using Chains = std::map<std::pair<int, int>, std::vector<UnitChain>>;

Chains Resolve() {
    Chains chains;
    for (const Page& page : Pages())
        for (size_t item = 0; item < page.items.size(); ++item)
            for (const ChainEntry& entry : Entries()) {
                if (entry.quantity != page.items[item]) continue;
                UnitChain chain{entry.label, {}};
                for (std::string_view name : entry.units) {
                    const std::vector<int> hits = UnitsNamed(page.index, static_cast<int>(item), name);
                    if (hits.size() == 1) chain.units.push_back(hits.front());
                }
                // A name that stopped naming one unit drops its chain; a test
                // keeps every chain whole.
                if (chain.units.size() == entry.units.size())
                    chains[{page.index, static_cast<int>(item)}].push_back(std::move(chain));
            }
    return chains;
}

}  // namespace

const std::vector<UnitChain>& ChainsOf(int page, int item) {
    static const Chains kChains = Resolve();
    static const std::vector<UnitChain> kNone;
    const auto it = kChains.find({page, item});
    return it == kChains.end() ? kNone : it->second;
}

}  // namespace tanikon::catalogue
