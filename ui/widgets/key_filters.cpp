#include "ui/widgets/key_filters.hpp"

#include "engine/render/render.hpp"

namespace tanikon::ui {

bool InputAcceptsChar(char32_t typed, std::string_view currentText, bool valueOnly) {
    if (!valueOnly) return true;
    switch (typed) {
        case kBackspace:
        case kDelete:
        case '+':
        case '-':
            return true;
        case '.':
            return currentText.find_first_of(".,") == std::string_view::npos;
        case ',':
            // The decimal mark of a comma locale.
            return DecimalSeparator() == ',' && currentText.find_first_of(".,") == std::string_view::npos;
        case 'e':
        case 'E':
            return currentText.find_first_of("eE") == std::string_view::npos;
        default:
            return typed >= '0' && typed <= '9';
    }
}

char32_t AsciiNumberChar(char32_t c) {
    if (c >= U'０' && c <= U'９') return U'0' + (c - U'０');
    switch (c) {
        case U'＋': return U'+';
        case U'－':
        case U'\u2212':  // minus sign
            return U'-';
        case U'．': return U'.';
        case U'ｅ': return U'e';
        case U'Ｅ': return U'E';
        default: return c;
    }
}

std::u32string AsciiNumberText(std::u32string_view text) {
    std::u32string ascii(text);
    for (char32_t& c : ascii) c = AsciiNumberChar(c);
    return ascii;
}

bool ResultAcceptsChar(char32_t typed) { return typed == kBackspace || typed == kDelete; }

bool ConstantTextAcceptsChar(char32_t typed, bool valueOnly) {
    if (!valueOnly) return true;
    return LineCountAcceptsChar(typed) || typed == '-' || typed == '.';
}

bool LineCountAcceptsChar(char32_t typed) {
    return (typed >= '0' && typed <= '9') || typed == kBackspace || typed == kDelete;
}

}  // namespace tanikon::ui
