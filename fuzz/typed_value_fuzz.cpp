// Typed values as the command line reads them without --from: the names a
// value is written in choose a quantity, and the value is read in the first
// of them. Every text is answered without a crash, in time linear in its
// length; decoding agrees with itself and a bad byte is refused where it
// stands.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "catalogue/quantity_of_names.hpp"
#include "catalogue/unit_expression_names.hpp"
#include "engine/messages/messages.hpp"
#include "engine/request/request.hpp"
#include "engine/text/typed_chars.hpp"

using namespace tanikon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const PhysicalConstants constants = PhysicalConstants::BuiltIn();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    size_t bad = std::string_view::npos;
    for (size_t i = 0; i < text.size();) {
        const typed::Decoded d = typed::DecodeAt(text, i);
        if (!d.valid) {
            bad = i;
            break;
        }
        i += d.length;
    }
    if (typed::FirstBadByte(text) != bad) std::abort();

    const ExpressionValue value = catalogue::EvaluateCatalogueExpression(text, constants);
    if (value.names.empty()) return 0;
    const std::vector<std::string_view> names(value.names.begin(), value.names.end());
    const std::optional<QuantityPlace> quantity = catalogue::QuantityOfNames(names);
    if (!quantity) return 0;
    const std::vector<int> from = catalogue::UnitsNamed(*quantity, names.front());
    if (from.size() != 1) return 0;

    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    request.page = quantity->page;
    request.item = quantity->item;
    request.from = request.to = from.front();
    request.input.assign(text);
    const ConversionOutcome outcome = RunConversion(request);
    if (bad != std::string_view::npos &&
        (!outcome.message || outcome.message->text.find(messages::kInputBadByteAfter) == std::string::npos))
        std::abort();
    return 0;
}
