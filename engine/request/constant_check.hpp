#pragma once
// The options' check of a constant text before it is stored: the input
// evaluation, with its failures told in the options' own words.
#include <optional>
#include <string_view>

#include "engine/formula_library/formula_library.hpp"
#include "engine/request/message_box.hpp"

namespace tanikon {

// Nothing when the text evaluates; otherwise the error box to show.
std::optional<MessageBoxSpec> CheckConstantText(std::string_view text, bool valueOnly,
                                                const FormulaLibrary* library);

// The box for an error of that evaluation.
MessageBoxSpec ConstantTextErrorBox(const Exception& e);

}  // namespace tanikon
