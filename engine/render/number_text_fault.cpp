#include "engine/render/number_text_fault.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/render/render.hpp"

namespace tanikon {

namespace {

// The power of ten of a number's first significant digit, plus one
// (0.d1d2... * 10^magnitude), read from its text alone, so that an exponent
// beyond what the reader takes is still measured. Nothing for a text that
// is not written as a number, or a zero.
bool MagnitudeOf(std::string_view text, long& magnitude) {
    size_t i = 0;
    const auto digit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    long wholeDigits = 0, leadingZeros = 0;
    bool significant = false, any = false;
    for (; digit(i); ++i, ++wholeDigits, any = true) {
        if (text[i] != '0') significant = true;
        else if (!significant) ++leadingZeros;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; digit(i); ++i, any = true) {
            if (significant) continue;
            if (text[i] != '0') significant = true;
            else ++leadingZeros;
        }
    }
    if (!any) return false;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        for (; digit(i); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000L);
        if (negative) exponent = -exponent;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size() || !significant) return false;
    magnitude = wholeDigits - leadingZeros + exponent;
    return true;
}

// Beyond what a double holds: the input's values become doubles.
bool BeyondDoubleRange(std::string_view text) {
    Extended value;
    if (TryParseNumber(text, value)) return std::isinf(static_cast<double>(value.value()));
    // Too large even for the reader: 10^308 < DBL_MAX < 10^309.
    long magnitude = 0;
    return MagnitudeOf(text, magnitude) && magnitude > 309;
}

}  // namespace

NumberTextFault FindNumberTextFault(std::string_view text) {
    if (BeyondDoubleRange(text)) return NumberTextFault::TooLarge;
    if (text.find(',') == std::string_view::npos) return NumberTextFault::None;
    std::string point(text), dropped;
    std::replace(point.begin(), point.end(), ',', '.');
    std::copy_if(text.begin(), text.end(), std::back_inserter(dropped), [](char c) { return c != ','; });
    Extended value;
    if (TryParseNumber(point, value) || TryParseNumber(dropped, value)) return NumberTextFault::CommaDecimalMark;
    return NumberTextFault::None;
}

}  // namespace tanikon
