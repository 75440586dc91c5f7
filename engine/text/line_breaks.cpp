/*
 * Copies the text byte by byte and writes one LF wherever a line break stands.
 */
#include "engine/text/line_breaks.hpp"

namespace tanikon {

std::string LfLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        out += '\n';
        const char pair = c == '\r' ? '\n' : '\r';
        // The break's partner is taken with it, so "\r\n\r\n" gives two LFs, while "\n\n" also
        // gives two because a repeated LF is no pair.
        if (i + 1 < text.size() && text[i + 1] == pair) ++i;
    }
    return out;
}

}  // namespace tanikon
