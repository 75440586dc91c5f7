#pragma once
// A typed value that is no plain number, read within one quantity in the
// one order every reader keeps: terms that add ("5尺3寸", "10 ft 6 in",
// "−5 ℃"), then arithmetic with units ("100 V * 15 A", "1 1/2 in", "10 mCi").
// What names no unit is left to the formula library, which reads functions
// and constants; arithmetic of numbers alone ("1 1/2") is ours where the
// library cannot read it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/converter/converter.hpp"
#include "engine/quantity_input/quantity_input.hpp"

namespace tanikon {

struct TypedValue {
    enum class Kind {
        None,          // nothing of ours: a formula, or no value at all
        WithUnits,     // value, in the unit read into
        NumbersAlone,  // value of numbers alone, stands where the library cannot read it
        Refused,       // refusal says why, in the words of what was typed
    };
    Kind kind = Kind::None;
    Extended value;
    std::string refusal;
    std::string note;  // "5尺3寸 = 5.3 尺", where asked for
};

// Arithmetic with units of the quantity as a value in the unit read into.
using ExpressionReader = std::function<ExpressionReading(std::string_view text)>;

// The text as a value in unit `into` of the quantity. Throws the
// converter's arithmetic errors.
TypedValue ReadTypedValue(std::string_view text, std::string_view caption, const UnitConverter& converter, int into,
                          const PhysicalConstants& constants, const UnitNames& names,
                          const ExpressionReader& expression, bool withNote);

}  // namespace tanikon
