#pragma once
// Which quantity the units written together stand in: the units of one
// value and its targets ("1 時間 30 分" a time, "1町3反" an area, "5 US gal"
// a volume), the units of a command. The command line, the reader of
// values and the expressions all ask here.
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "engine/converter/converter.hpp"
#include "engine/unit_expression/dimension.hpp"

namespace tanikon::catalogue {

struct QuantityChoice {
    // Those in which every name names a unit, less each that gives the same
    // answer as one before it, then those the names name most closely ("ft"
    // as written in 長さ before 磁束密度 in another case). One: chosen.
    std::vector<QuantityPlace> quantities;
    // Several left, all of one kind (仕事/エネルギー and トルク): the first
    // stands, and the others are worth a note.
    bool firstStands = false;

    std::optional<QuantityPlace> chosen() const {
        if (quantities.size() == 1 || (firstStands && !quantities.empty())) return quantities.front();
        return std::nullopt;
    }
};

QuantityChoice QuantitiesOfNames(const std::vector<std::string_view>& names, bool withUsers = true);

// The chosen quantity, or none when no quantity or several unlike ones
// have the names.
std::optional<QuantityPlace> QuantityOfNames(const std::vector<std::string_view>& names, bool withUsers = true);

// The unit a value that names its units is in: where every name written in
// it and every target name a row of one quantity (of the given one, when
// given), the row its first name names. The value then reads as it would
// with that unit as its source (a reading such as -5 ℃ converts by its own
// row). None where the units are no rows of one quantity.
std::optional<UnitPlace> UnitOfValue(const std::vector<std::string_view>& valueNames,
                                     const std::vector<std::string_view>& targets,
                                     const std::optional<QuantityPlace>& given);

// The quantities of a kind for units written as expressions ("kN/mm2",
// "100 V * 15 A"): those the most names name a unit of ("Bq" makes s⁻¹ an
// activity), less each that has the named units alike with one before it
// (動力 and 電力); the first is the choice.
std::vector<QuantityPlace> QuantitiesOfKind(const Dimension& kind, const std::vector<std::string_view>& names);

}  // namespace tanikon::catalogue
