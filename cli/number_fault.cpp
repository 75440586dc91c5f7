#include "cli/number_fault.hpp"

#include "cli/texts.hpp"
#include "engine/render/number_text_fault.hpp"

namespace tanikon::cli {

std::optional<std::string> NumberFaultText(const ConversionRequest& request) {
    // Only a text written wholly as a number is judged, and such a text is
    // read as a number with or without the formula library.
    switch (FindNumberTextFault(request.input)) {
        case NumberTextFault::TooLarge: return std::string(texts::kNumberTooLarge);
        case NumberTextFault::CommaDecimalMark: return std::string(texts::kCommaInNumber);
        case NumberTextFault::None: break;
    }
    return std::nullopt;
}

}  // namespace tanikon::cli
