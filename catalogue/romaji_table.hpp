#pragma once
// The romaji of the catalogue's own kana names, as RomajiOf gives them,
// computed when the program is built: readying ICU's transliterators costs
// more than a whole conversion.
#include <span>
#include <string_view>

namespace tanikon::catalogue {

struct BuiltRomaji {
    std::string_view kana;        // a name as the catalogue writes it
    std::string_view hepburn;     // RomajiOf(kana)[0]
    std::string_view kanaByKana;  // RomajiOf(kana)[1], or empty
};

// Sorted by kana, byte by byte.
std::span<const BuiltRomaji> BuiltRomajiTable();

}  // namespace tanikon::catalogue
