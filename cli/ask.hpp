#pragma once
// Conversions asked as questions ("5尺3寸 to cm"): one on the command
// line, one a line on standard input, or a session on a terminal. Each is
// answered by the convert command's own code, with its digits.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/environment.hpp"
#include "cli/shared_options.hpp"
#include "engine/question/question.hpp"

namespace tanikon::cli {

struct Answer {
    int status = 0;                    // convert's exit code
    std::vector<std::string> values;   // one per target, as convert prints them
    std::string refusal;               // what convert said on standard error
};

// Converts question.value into each of question.targets as convert would.
Answer AnswerQuestion(const Question& question, Environment& env, const ConversionOptions& options);

// What "_" and a question beginning with its units stand for: the first
// answer with its unit, as shown and with every digit it has.
struct LastAnswer {
    std::string shown, exact;  // empty: no answer yet
};
// The last answer after answer; empty when it failed.
LastAnswer KeptAnswer(const Question& question, const Answer& answer, Environment& env,
                      const ConversionOptions& options);

// The question a line asks, with last (the last answer, or empty) in place
// of "_" and of a missing value; else nothing, with the reason.
std::optional<Question> QuestionInLine(std::string_view line, const std::string& last, std::string& refusal);

// The question in text, answered on out, refused on err. The exit code.
int AskOnce(std::string_view text, const ConversionOptions& options, std::FILE* out, std::FILE* err);

// One question a line from in, one answer a line on out (several targets
// apart by tabs); a line refused gets its message on err and an empty line.
// 1 when any line was refused.
int AskLines(std::FILE* in, const ConversionOptions& options, std::FILE* out, std::FILE* err);

// Questions typed at a terminal, with line editing, completion of unit
// names and a history kept between runs, until end of input or "quit".
int AskInSession(const ConversionOptions& options);

}  // namespace tanikon::cli
