#include "formula_text.hpp"

#include <cstdio>
#include <cstring>

namespace formulon {

namespace {

bool AllowedAscii(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::strchr("_.+-*/^() ", c) != nullptr;
}

// Decodes one UTF-8 character at text[i]; the text came out of iconv, so it
// is well formed.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    ++i;
    for (int k = 0; k < extra && i < text.size(); ++k, ++i) cp = (cp << 6) | (byte(i) & 0x3F);
    return cp;
}

// The ASCII a character stands for, or nullptr when it has none.
const char* Replacement(char32_t cp, char* scratch) {
    if (cp < 0x80) {
        scratch[0] = cp == '\t' ? ' ' : static_cast<char>(cp);
        scratch[1] = '\0';
        return AllowedAscii(scratch[0]) ? scratch : nullptr;
    }
    if (cp >= 0xFF01 && cp <= 0xFF5E) return Replacement(cp - 0xFEE0, scratch);  // full width
    switch (cp) {
        case 0x3000: return " ";   // ideographic space
        case 0x00D7: return "*";   // ×
        case 0x00F7: return "/";   // ÷
        case 0x2212: return "-";   // minus sign
        case 0x03C0: return "pi";  // π
        default: return nullptr;
    }
}

}  // namespace

int AsciiFormula::ColumnAt(int pos) const {
    if (pos < 0) return columns.back();
    if (pos >= static_cast<int>(columns.size())) return columns.back();
    return columns[pos];
}

bool ToAsciiFormula(std::string_view utf8, AsciiFormula& formula, RefusedCharacter& refused) {
    formula.text.clear();
    formula.columns.clear();
    int column = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t start = i;
        char32_t cp = NextCodePoint(utf8, i);
        ++column;
        char scratch[2];
        const char* ascii = Replacement(cp, scratch);
        if (ascii == nullptr) {
            refused.column = column;
            if (cp < 0x20 || cp == 0x7F) {
                char shown[16];
                std::snprintf(shown, sizeof shown, "0x%02X", static_cast<unsigned>(cp));
                refused.character = shown;
            } else {
                refused.character.assign(utf8.substr(start, i - start));
            }
            return false;
        }
        for (; *ascii != '\0'; ++ascii) {
            formula.text.push_back(*ascii);
            formula.columns.push_back(column);
        }
    }
    formula.columns.push_back(column + 1);
    return true;
}

}  // namespace formulon
