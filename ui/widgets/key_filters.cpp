/*
 * Per-box tests for one typed character, each a plain function of the character and, for the input
 * box, of the text already there; nothing is kept between calls.
 */
#include "ui/widgets/key_filters.hpp"

#include "engine/render/render.hpp"

namespace tanikon::ui {

bool InputAcceptsChar(char32_t typed, std::string_view currentText, bool valueOnly) {
    if (!valueOnly) return true;
    switch (typed) {
        case kBackspace:
        case kDelete:
        // Signs are neither counted nor placed, so "1-" still takes another '-'.
        case '+':
        case '-':
            return true;
        case '.':
            // A point is refused once the text holds either mark, so "1,5" takes no '.'.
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

bool ResultAcceptsChar(char32_t typed) { return typed == kBackspace || typed == kDelete; }

bool ConstantTextAcceptsChar(char32_t typed, bool valueOnly) {
    if (!valueOnly) return true;
    // Reuses the line count's digit, backspace and DEL test; no ',' and no exponent letter pass
    // here.
    return LineCountAcceptsChar(typed) || typed == '-' || typed == '.';
}

bool LineCountAcceptsChar(char32_t typed) {
    return (typed >= '0' && typed <= '9') || typed == kBackspace || typed == kDelete;
}

}  // namespace tanikon::ui
