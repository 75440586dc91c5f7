// Values with units in every quantity: the reader answers each text, and
// looking for names only as far as the longest name reaches reads every
// text as looking through the whole rest of it does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "engine/number/errors.hpp"
#include "engine/quantity_input/quantity_input.hpp"
#include "engine/request/request.hpp"

using namespace tanikon;

namespace {

std::vector<std::pair<int, int>> AllQuantities() {
    std::vector<std::pair<int, int>> out;
    for (const catalogue::Page& page : catalogue::Pages())
        for (size_t item = 0; item < page.items.size(); ++item) out.emplace_back(page.index, static_cast<int>(item));
    return out;
}

bool Same(const ParsedInput& a, const ParsedInput& b) {
    if (a.kind != b.kind || a.message != b.message || a.terms.size() != b.terms.size()) return false;
    for (size_t i = 0; i < a.terms.size(); ++i) {
        const InputTerm &x = a.terms[i], &y = b.terms[i];
        if (x.unit != y.unit || x.unitText != y.unitText) return false;
        if (x.number.value() != y.number.value() && !(x.number.IsNaN() && y.number.IsNaN())) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::pair<int, int>> quantities = AllQuantities();
    if (size < 2) return 0;
    const int page = quantities[data[0] % quantities.size()].first;
    const int item = quantities[data[0] % quantities.size()].second;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::string_view caption = catalogue::QuantityCaption(page, item);
    const UnitNameLookup lookup = [page, item](std::string_view name) {
        return catalogue::UnitsNamed({page, item}, name);
    };
    const ParsedInput bounded = ParseQuantityInput(text, caption, {lookup, catalogue::UnitNamePieces({page, item})});
    // The whole rest costs the square of the text for each term: short texts only.
    if (text.size() <= 128 && !Same(bounded, ParseQuantityInput(text, caption, {lookup, kAnyNamePieces})))
        std::abort();

    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    request.page = page;
    request.item = item;
    const int units = static_cast<int>(catalogue::UnitLabels(page, item).size());
    request.from = data[1] % units;
    request.to = (data[1] / 7) % units;
    request.input.assign(text);
    const ConversionOutcome outcome = RunConversion(request);
    if (outcome.value && outcome.value->IsNaN()) std::abort();
    return 0;
}
