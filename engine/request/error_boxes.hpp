#pragma once
// The one table from an evaluation error's kind to the box that tells it.
#include "engine/number/errors.hpp"
#include "engine/request/message_box.hpp"

namespace tanikon {

// What was being evaluated: the input box, or a constant's text in the
// options, which tells the same kinds in its own words.
enum class EvaluatedText { Input, ConstantText };

// The error box for an error of evaluating that text. libraryLoaded: a
// formula library took part, which changes some texts and help buttons of
// the input box.
MessageBoxSpec EvaluationErrorBox(const Exception& e, EvaluatedText what, bool libraryLoaded);

}  // namespace tanikon
