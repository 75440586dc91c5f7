#pragma once
// A conversion asked in one line, as people write it: "5尺3寸 to cm",
// "1 atm -> psi", "100 V * 15 A → kW", "5尺3寸をcmに", "5尺3寸は何cm",
// with several targets ("to ft, in") and chains ("to ft;in").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tanikon {

struct Question {
    // What is converted, as written but trimmed; empty when the question
    // begins with its targets ("to in": the last answer, in a session).
    std::string value;
    // Each target as written, trimmed: a unit, an expression of units or
    // a chain ("ft;in").
    std::vector<std::string> targets;
};

// The question in text, or nothing when it names no target: no "to",
// arrow or Japanese form, or nothing after it.
std::optional<Question> ReadQuestion(std::string_view text);

// The targets as one comma-separated list, the form a list of target
// units takes on the command line.
std::string JoinTargets(const std::vector<std::string>& targets);

// text with each "_" that stands alone (not within a name such as
// "mm_H2O") replaced by last, bracketed when anything else is around it;
// nothing when text has no such "_".
std::optional<std::string> WithLastAnswer(std::string_view text, std::string_view last);

}  // namespace tanikon
