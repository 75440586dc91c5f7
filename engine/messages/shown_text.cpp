/*
 * Rewrites text for display so that no control byte or malformed UTF-8 sequence reaches the output
 * unchanged, and cuts long text to a set number of characters. Both public functions walk the text
 * with CharacterLength, which accepts only a well-formed lead byte followed by its continuation
 * bytes. EscapeControls escapes any byte it rejects on its own, and Excerpt counts such a byte as
 * one character.
 */
#include "engine/messages/shown_text.hpp"

namespace tanikon::messages {

namespace {

// The length of the UTF-8 character at s[i], 0 when none begins there.
std::size_t CharacterLength(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx
    // is 3 and 11110xxx is 4; a stray continuation byte gives 0.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Also rejects the lead bytes 0xC0 and 0xC1 and any lead above 0xF4, as well as a sequence
    // that would run past the end.
    if (n == 0 || i + n > s.size() || (n == 2 && c < 0xC2) || (n == 4 && c > 0xF4)) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

void AppendHex(std::string& out, std::string_view lead, unsigned value, int digits) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += lead;
    // Emits the digits most significant first; for value 0x1B and digits 2 the shifts are 4 and
    // then 0, giving "1B".
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

}  // namespace

std::string EscapeControls(std::string_view text, bool keepLayout) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = CharacterLength(text, i);
        if (n == 0) {
            AppendHex(out, "\\x", c, 2);
            ++i;
            continue;
        }
        if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {  // C1
            AppendHex(out, "\\u", static_cast<unsigned char>(text[i + 1]), 4);
            i += 2;
            continue;
        }
        // Multi-byte characters and printable ASCII are copied unchanged; DEL (0x7F) falls through
        // to be escaped.
        if (n > 1 || (c >= 0x20 && c != 0x7F) || (keepLayout && (c == '\n' || c == '\t'))) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case 0x1B: out += "\\e"; break;
            default: AppendHex(out, "\\x", c, 2);
        }
        ++i;
    }
    return out;
}

std::string Excerpt(std::string_view text, std::size_t maxCharacters) {
    std::size_t at = 0;
    for (std::size_t count = 0; at < text.size(); ++count) {
        // Cuts only when characters remain after the count is reached; with maxCharacters 0 and
        // non-empty text the result is just "…".
        if (count == maxCharacters) return std::string(text.substr(0, at)) + "…";
        const std::size_t n = CharacterLength(text, at);
        at += n == 0 ? 1 : n;
    }
    return std::string(text);
}

}  // namespace tanikon::messages
