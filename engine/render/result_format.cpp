#include "engine/render/result_format.hpp"

#include "engine/number/errors.hpp"

namespace tanikon {

namespace {

// The significant digits an 80-bit value's decimal text has; asking for
// more is asking for the form's default.
constexpr int kValueDigits = 18;
// The defaults beyond that: 2 decimals (fixed), 15 significant digits
// (general, exponent).
constexpr int kDefaultFixedDecimals = 2;
constexpr int kDefaultSignificantDigits = 15;
// General and exponent write at least this many exponent digits;
// engineering writes its exponent as it is (25E-3), as engineers do.
constexpr int kMinExponentDigits = 3;
constexpr int kEngineeringExponentDigits = 1;

}  // namespace

std::optional<NumberStyle> StyleOf(ResultFormat format) {
    switch (format) {
        case ResultFormat::General: return NumberStyle::General;
        case ResultFormat::Fixed: return NumberStyle::Fixed;
        case ResultFormat::Exponent: return NumberStyle::Exponent;
        case ResultFormat::Engineering: return NumberStyle::Engineering;
    }
    return std::nullopt;
}

bool FormatResult(Extended value, DisplayForm form, std::string& out) {
    const std::optional<NumberStyle> style = StyleOf(form.format);
    if (!style) return false;
    if (form.digits < 0) throw Exception("Format '%." + std::to_string(form.digits) + "' invalid");
    const bool beyondValue = form.digits > kValueDigits;
    out.clear();
    if (*style == NumberStyle::Fixed)
        AppendRenderedNumber(out, value, *style, kValueDigits,
                             beyondValue ? kDefaultFixedDecimals : form.digits);
    else
        AppendRenderedNumber(out, value, *style, beyondValue ? kDefaultSignificantDigits : form.digits,
                             *style == NumberStyle::Engineering ? kEngineeringExponentDigits
                                                                : kMinExponentDigits);
    return true;
}

}  // namespace tanikon
