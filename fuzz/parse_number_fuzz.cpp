// The plain number reader and the rendering of what it reads.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/evaluate/evaluate.hpp"
#include "engine/number/errors.hpp"
#include "engine/render/render.hpp"

using namespace tanikon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Extended parsed;
    // Both number readers must agree. TryParseNumber succeeds exactly when ParseNumber does not
    // throw, and then both give the same value. When they refuse, the thrown message must quote
    // the whole text.
    const bool isNumber = TryParseNumber(text, parsed);
    try {
        Extended thrown = ParseNumber(text);
        if (!isNumber || thrown.value() != parsed.value()) std::abort();
    } catch (const EConvertError& e) {
        // The message quotes the whole text.
        if (isNumber || e.message().find(text) == std::string::npos) std::abort();
    }
    try {
        // The evaluator may reject by throwing. If it returns instead, the text must have been a
        // plain number, and the result must be finite.
        double value = EvaluateText(text, true, nullptr);
        if (!isNumber || std::isinf(value)) std::abort();
    } catch (const Exception&) {
    }
    if (isNumber) {
        if (!std::isfinite(parsed.value())) std::abort();
        // Renders each number in all four styles, across digit counts from 0 to past double
        // precision. The results are discarded; only crashes count.
        for (int digits : {0, 3, 15, 18, 20}) {
            RenderNumber(parsed, NumberStyle::General, digits, 3);
            RenderNumber(parsed, NumberStyle::Exponent, digits, 3);
            RenderNumber(parsed, NumberStyle::Fixed, 18, digits);
            RenderNumber(parsed, NumberStyle::Engineering, digits, 1);
        }
    }
    return 0;
}
