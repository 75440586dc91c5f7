#pragma once
// The result box's display form, numbered as the settings store it, and
// the one place it turns into a rendering style.
#include <optional>
#include <string>

#include "engine/number/extended.hpp"
#include "engine/render/render.hpp"

namespace tanikon {

// A stored number outside the three stays as it is: the result box then
// keeps what it showed.
enum class ResultFormat : int { General = 0, Fixed = 1, Exponent = 2 };

// The rendering style of a display form; nothing for an unknown one.
std::optional<NumberStyle> StyleOf(ResultFormat format);

// The result box's text for a value: false when the display form is
// unknown and leaves the box unchanged. digits are the significant digits
// (general, exponent) or the decimals (fixed); beyond 18 the form's own
// default. Throws on negative digits, which no form can render.
bool FormatResult(Extended value, ResultFormat format, int digits, std::string& out);

}  // namespace tanikon
