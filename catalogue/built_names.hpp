#pragma once
// The name index (name_index.hpp) as the build wrote it: what ICU makes of
// the catalogue's names, computed once, so that no conversion pays for
// readying ICU or for building the unit tables of other quantities.
#include <span>
#include <string_view>

namespace tanikon::catalogue {

struct BuiltKey {
    short page;
    short item;
    short unit;  // -1: a key of the quantity itself
    bool reading;
    bool romaji;
    std::string_view written;
    std::string_view normal;
    std::string_view folded;
};

// As NameIndex holds them.
std::span<const BuiltKey> BuiltUnitKeys();
std::span<const BuiltKey> BuiltQuantityKeys();
std::span<const std::string_view> BuiltSymbols();
std::string_view BuiltPrefixLetters();

}  // namespace tanikon::catalogue
