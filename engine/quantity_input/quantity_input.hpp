#pragma once
// Values as engineers type them, within one quantity: a sum or difference
// of groups, each group one or more terms written side by side that add
// ("5尺3寸2分", "10 ft 6 in", "1h30min"), each term a number with or
// without a unit name ("3.5 kgf/cm2 + 1 atm", "1.5 m - 20 cm"). A number
// without a unit is in the source unit. A sign belongs to the whole group
// after it: "-5尺3寸" is minus 5.3 尺.
//
// Units with an offset (temperatures, gauge pressures): the first term is
// a reading, every further term a difference added to it, so
// "20 ℃ + 5 K" is 25 ℃ and "1 atm + 3.5 kgf/cm2(G)" adds 3.5 kgf/cm2.
// A unit whose scale is not linear (sinker and line sizes) cannot be
// added and takes part only alone.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/converter/converter.hpp"
#include "engine/quantity_input/name_pieces.hpp"

namespace tanikon {

// Every unit of the current quantity that a name names; exactly one means
// found.
using UnitNameLookup = std::function<std::vector<int>(std::string_view name)>;

// A quantity's names: the lookup, and the most pieces (NamePieces) that any
// name it answers to has, which bounds how much text one name is looked for in.
struct UnitNames {
    UnitNameLookup lookup;
    int mostPieces = kAnyNamePieces;
};

struct InputTerm {
    Extended number;  // signed with its group's sign
    int unit = -1;    // -1: the source unit
    std::string unitText;
};

struct ParsedInput {
    enum class Kind {
        NotMine,  // no such expression: left to the formula library or the number rule
        Terms,    // read into terms
        Refused,  // looks like one but is wrong; message says why
    };
    Kind kind = Kind::NotMine;
    std::vector<InputTerm> terms;
    std::string message;
    bool unknownUnit = false;  // refused for a name that is no unit of the quantity
};

// Reads the text into terms; caption names the quantity in refusals.
ParsedInput ParseQuantityInput(std::string_view text, std::string_view caption, const UnitNames& names);

struct QuantityReading {
    std::optional<Extended> value;     // the input in the source unit
    std::optional<std::string> refusal;  // why the text was refused
    std::string note;                   // "5尺3寸 = 5.3 尺" for the message panel
    bool unitsNamed = false;            // a term has a unit; else a sum of plain numbers
    bool unknownUnit = false;           // refused for a name that is no unit of the quantity
};

// The text read as a value in unit from. Nothing when the text is a plain
// number or no such expression at all, so the usual rules take it. Throws
// the converter's arithmetic errors. withNote: also write the note.
QuantityReading ReadQuantityInput(std::string_view text, std::string_view caption, const UnitConverter& converter,
                                  int from, const PhysicalConstants& constants, const UnitNames& names,
                                  bool withNote = true);

// How a typed value was read, for the notes: "5尺3寸 = 5.3 尺".
std::string ReadAsNote(std::string_view typed, Extended value, const UnitConverter& converter, int unit);

// What the notes and chains call a unit: its first name, else its label
// without blanks and brackets.
std::string UnitSymbol(const UnitConverter& converter, int unit);

}  // namespace tanikon
