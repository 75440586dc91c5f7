#pragma once
// The keys names are compared by, for the name service (names.hpp) and the
// ranked search (unit_search.hpp): the built index's, and the user's units'
// made when their file is read.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/built_names.hpp"
#include "engine/converter/converter.hpp"

namespace tanikon::catalogue {

using Keys = std::span<const BuiltKey>;

// A name as typed, in the forms keys are compared in.
struct Query {
    std::string_view written;
    std::string normal;
    std::string folded;
    explicit Query(std::string_view name);
};

// The built keys of one quantity's units, or of the quantity itself.
Keys KeysOf(Keys all, QuantityPlace quantity);

// The keys of one unit at a time, in order.
template <typename F>
void ForEachUnit(Keys keys, F f) {
    for (size_t start = 0; start < keys.size();) {
        size_t end = start + 1;
        while (end < keys.size() && keys[end].unit == keys[start].unit && keys[end].item == keys[start].item &&
               keys[end].page == keys[start].page)
            ++end;
        f(keys.subspan(start, end - start));
        start = end;
    }
}

// The keys of the user's units of a quantity, one per unit: their labels.
std::vector<BuiltKey> UserUnitKeys(QuantityPlace quantity);

bool IsLetter(char c);

}  // namespace tanikon::catalogue
