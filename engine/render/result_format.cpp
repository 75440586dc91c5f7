#include "engine/render/result_format.hpp"

#include "engine/number/errors.hpp"

namespace tanikon {

std::optional<NumberStyle> StyleOf(ResultFormat format) {
    switch (format) {
        case ResultFormat::General: return NumberStyle::General;
        case ResultFormat::Fixed: return NumberStyle::Fixed;
        case ResultFormat::Exponent: return NumberStyle::Exponent;
    }
    return std::nullopt;
}

bool FormatResult(Extended value, ResultFormat format, int digits, std::string& out) {
    const std::optional<NumberStyle> style = StyleOf(format);
    if (!style) return false;
    if (digits < 0) throw Exception("Format '%." + std::to_string(digits) + "' invalid");
    out.clear();
    if (*style == NumberStyle::Fixed)
        AppendRenderedNumber(out, value, *style, 18, digits > 18 ? 2 : digits);
    else
        AppendRenderedNumber(out, value, *style, digits > 18 ? 15 : digits, 3);
    return true;
}

}  // namespace tanikon
