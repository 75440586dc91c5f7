// Unit expressions over the catalogue: every text is answered with a
// measure or a reason, never both, and a text that reads keeps its value
// and kind inside parentheses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/unit_expression_names.hpp"

using namespace tanikon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const PhysicalConstants constants = PhysicalConstants::BuiltIn();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ExpressionValue v = catalogue::EvaluateCatalogueExpression(text, constants);
    if (v.measure.has_value() == !v.error.empty()) std::abort();
    if (!v.measure) return 0;
    const ExpressionValue wrapped = catalogue::EvaluateCatalogueExpression("(" + std::string(text) + ")", constants);
    if (!wrapped.measure) {
        if (wrapped.error.find("nested") == std::string::npos) std::abort();
        return 0;
    }
    const long double a = v.measure->value.value(), b = wrapped.measure->value.value();
    if (!(a == b || (a != a && b != b)) || !(v.measure->dimension == wrapped.measure->dimension)) std::abort();
    return 0;
}
