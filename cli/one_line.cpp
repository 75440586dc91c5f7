/*
 * Line breaks are dropped, and a blank is added only when text came before them and more follows,
 * so "a\r\n\nb" gives "a b" and a trailing "\n" adds nothing.
 */
#include "cli/one_line.hpp"

namespace tanikon::cli {

std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool broken = false;
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            broken = !out.empty();
            continue;
        }
        if (broken) out += ' ';
        broken = false;
        out += c;
    }
    return out;
}

}  // namespace tanikon::cli
