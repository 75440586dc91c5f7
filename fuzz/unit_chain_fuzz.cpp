// Chains of units: any value in any chain of the catalogue's, in any display
// form, is told without a crash, with no NaN or infinity in it, starting at a
// part that is not zero, the sign only before a value below zero.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/unit_chains.hpp"
#include "engine/number/errors.hpp"
#include "engine/quantity_input/unit_chain.hpp"

using namespace tanikon;

namespace {

struct Chain {
    QuantityPlace quantity;
    std::vector<int> units;
};

std::vector<Chain> AllChains() {
    std::vector<Chain> out;
    for (const QuantityPlace& q : catalogue::AllQuantities())
        for (const UnitChain& chain : catalogue::ChainsOf(q.page, q.item)) out.push_back({q, chain.units});
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Chain> chains = AllChains();
    static const PhysicalConstants constants = PhysicalConstants::BuiltIn();
    if (chains.empty() || size < 3 + sizeof(long double)) return 0;
    const Chain& chain = chains[data[0] % chains.size()];
    const UnitConverter& converter = *catalogue::FindConverter(chain.quantity.page, chain.quantity.item);
    // The value in any unit of the chain, or in the quantity's first unit.
    const int from = data[1] % (chain.units.size() + 1) == chain.units.size()
                         ? 0
                         : chain.units[data[1] % (chain.units.size() + 1)];
    const DisplayForm form{static_cast<ResultFormat>(data[2] % 3), (data[2] / 3) % 25};
    long double value;
    std::memcpy(&value, data + 3, sizeof value);
    if (!std::isfinite(value)) return 0;
    std::string text, refusal;
    try {
        if (!RenderChain(Extended(value), from, chain.units, converter, constants, form, text, refusal)) return 0;
    } catch (const Exception&) {
        return 0;  // a value too large for its last unit
    }
    if (text.empty() || text.find("nan") != std::string::npos || text.find("NAN") != std::string::npos ||
        text.find("inf") != std::string::npos || text.find("INF") != std::string::npos)
        std::abort();
    if (text[0] == '-' && !(value < 0)) std::abort();
    // No leading zero part: "0 ft 3 in" is "3 in".
    const std::string_view rest = text[0] == '-' ? std::string_view(text).substr(1) : std::string_view(text);
    if (rest.size() > 1 && rest[0] == '0' && (rest[1] == ' ' || static_cast<unsigned char>(rest[1]) >= 0x80) &&
        rest.find_first_of("123456789") != std::string_view::npos && chain.units.size() > 1) {
        // Only the last part may be zero at the head, and then it is all there is.
        const size_t blank = rest.find(' ');
        if (blank != std::string_view::npos && rest.find_first_of("0123456789", blank) != std::string_view::npos)
            std::abort();
    }
    return 0;
}
