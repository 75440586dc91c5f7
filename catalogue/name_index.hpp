#pragma once
// Everything unit search compares, made from the catalogue with ICU. The
// build writes it out as a table (built_names.hpp), so that a lookup needs
// neither ICU nor the unit tables of other quantities.
#include <string>
#include <vector>

namespace tanikon::catalogue {

struct NameKey {
    int page = 0;
    int item = 0;
    int unit = -1;        // -1: a key of the quantity itself
    std::string written;  // as the catalogue writes it
    std::string normal;   // NormalName: width and product signs, case kept
    std::string folded;   // FoldForSearch
    bool reading = false;  // from a label's brackets: maybe another unit's name
    bool romaji = false;
};

struct NameIndex {
    // Each unit's keys, symbol first, units in tab, quantity and list order;
    // headings have none.
    std::vector<NameKey> units;
    // Each quantity's caption and the parts of it, in tab and list order.
    std::vector<NameKey> quantities;
    // The normal form of every name and reading, sorted: what the rest of a
    // name after a prefix letter may be.
    std::vector<std::string> symbols;
    // The letters whose case tells two prefixes apart: milli and mega, pico
    // and peta, zepto and zetta, yocto and yotta, and any other letter the
    // catalogue has in both cases before one unit's name.
    std::string prefixLetters;
};

NameIndex BuildNameIndex();

}  // namespace tanikon::catalogue
