#include "cli/number_fault.hpp"

#include "cli/texts.hpp"
#include "engine/evaluate/evaluate.hpp"
#include "engine/render/number_text_fault.hpp"

namespace tanikon::cli {

std::optional<std::string> NumberFaultText(const ConversionRequest& request) {
    if (LibraryEvaluates(request.valueOnly, request.library)) return std::nullopt;
    switch (FindNumberTextFault(request.input)) {
        case NumberTextFault::TooLarge: return std::string(texts::kNumberTooLarge);
        case NumberTextFault::CommaDecimalMark: return std::string(texts::kCommaInNumber);
        case NumberTextFault::None: break;
    }
    return std::nullopt;
}

}  // namespace tanikon::cli
