#pragma once
// The one place a display form turns into a rendering style.
#include <optional>
#include <string>

#include "engine/number/extended.hpp"
#include "engine/render/display_form.hpp"
#include "engine/render/render.hpp"

namespace tanikon {

// The rendering style of a display form; nothing for an unknown one.
std::optional<NumberStyle> StyleOf(ResultFormat format);

// The result box's text for a value: false when the display form is
// unknown and leaves the box unchanged. Digits beyond what an 80-bit value
// has give the form's own default. Throws on negative digits, which no form
// can render.
bool FormatResult(Extended value, DisplayForm form, std::string& out);

}  // namespace tanikon
