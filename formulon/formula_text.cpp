/*
 * Converts a UTF-8 formula into the ASCII the parser reads, and records for each output byte the
 * 1-based column of the character it came from. ToAsciiFormula decodes one character at a time
 * with DecodeAt and maps it through Replacement. It stops at the first character that has no
 * mapping and fills RefusedCharacter with that character's column and text. AsciiFormula::ColumnAt
 * later turns a parser position back into a column, so error messages point at what the user
 * typed.
 */
#include "formula_text.hpp"

#include <cstdio>
#include <cstring>

#include "engine/text/typed_chars.hpp"

namespace formulon {

namespace {

bool AllowedAscii(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::strchr("_.+-*/^() ", c) != nullptr;
}

// The ASCII a character stands for, or nullptr when it has none. The
// characters of typed text read as the values' reader reads them.
const char* Replacement(char32_t cp, char* scratch) {
    // Plain ASCII passes only through AllowedAscii. A tab is turned into a blank first, so it is
    // accepted.
    if (cp < 0x80) {
        scratch[0] = cp == '\t' ? ' ' : static_cast<char>(cp);
        scratch[1] = '\0';
        return AllowedAscii(scratch[0]) ? scratch : nullptr;
    }
    // A full-width form recurses as its ASCII, so it faces the same AllowedAscii check; full-width
    // 'A' gives "A". The cast through unsigned char keeps the value non-negative.
    if (const char ascii = tanikon::typed::FullWidthAscii(cp)) return Replacement(static_cast<unsigned char>(ascii), scratch);
    if (tanikon::typed::IsBlank(cp)) return " ";
    if (tanikon::typed::IsMinusSign(cp)) return "-";
    if (tanikon::typed::IsProductSign(cp)) return "*";
    switch (cp) {
        case 0x00F7: return "/";   // ÷
        case 0x03C0: return "pi";  // π
        default: return nullptr;
    }
}

}  // namespace

int AsciiFormula::ColumnAt(int pos) const {
    // Positions before the start or past the end give the sentinel column. An error at the end of
    // input therefore points just after the last typed character.
    if (pos < 0) return columns.back();
    if (pos >= static_cast<int>(columns.size())) return columns.back();
    return columns[pos];
}

bool ToAsciiFormula(std::string_view utf8, AsciiFormula& formula, RefusedCharacter& refused) {
    formula.text.clear();
    formula.columns.clear();
    int column = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const tanikon::typed::Decoded decoded = tanikon::typed::DecodeAt(utf8, i);
        const char32_t cp = decoded.code;
        i += decoded.length;
        ++column;
        char scratch[2];
        // An undecodable byte is refused without consulting Replacement.
        const char* ascii = decoded.valid ? Replacement(cp, scratch) : nullptr;
        if (ascii == nullptr) {
            refused.column = column;
            // Control characters and undecodable bytes cannot be shown as text, so they are shown
            // as the hex of their first byte; byte 0x01 becomes "0x01".
            if (cp < 0x20 || cp == 0x7F || !decoded.valid) {
                char shown[16];
                std::snprintf(shown, sizeof shown, "0x%02X", static_cast<unsigned char>(utf8[start]));
                refused.character = shown;
            } else {
                refused.character.assign(utf8.substr(start, i - start));
            }
            return false;
        }
        // A replacement longer than one byte pushes one column per byte, all the same; "π" gives
        // "pi" with both bytes at one column.
        for (; *ascii != '\0'; ++ascii) {
            formula.text.push_back(*ascii);
            formula.columns.push_back(column);
        }
    }
    // The sentinel sits one past the last character: "1+2" gives columns 1, 2, 3, then 4.
    formula.columns.push_back(column + 1);
    return true;
}

}  // namespace formulon
