#pragma once
// A conversion asked in words, as a link carries it: "5尺3寸 to cm",
// "1 atm → kPa", "100 ft -> m". The value keeps its own units; the name
// after the separator is the unit to convert into, and the two together
// choose the quantity.
#include <optional>
#include <string>
#include <string_view>

#include "engine/converter/converter.hpp"

namespace tanikon::web {

struct QuestionReading {
    std::optional<QuantityPlace> place;  // none: refusal says why
    int from = -1;
    int to = -1;
    std::string input;  // the value as written
    std::string refusal;
};

QuestionReading ReadQuestion(std::string_view question);

}  // namespace tanikon::web
