/*
 * Answers questions by running convert with its output captured in memory, for one question or for
 * many lines read from a stream. AnswerQuestion is the core: it fills convert's options, runs
 * ConvertIn through a Capture and splits the answer into lines. AskLines keeps each successful
 * answer via KeptAnswer so the next line can build on it, writes one output line per input line
 * and marks each refusal with its line number.
 */
#include "cli/ask.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <utility>

#include "cli/convert.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"

namespace tanikon::cli {

namespace {

// What convert writes while it answers, kept rather than printed: its
// answers, its refusals and its usage errors (written to std::cerr).
class Capture {
public:
    // Members are set up in their order of declaration: the text pointers and sizes before the
    // memstreams that write them, and usage_ before its buffer is given to std::cerr.
    Capture()
        : out_(open_memstream(&outText_, &outSize_)), err_(open_memstream(&errText_, &errSize_)),
          savedCerr_(std::cerr.rdbuf(usage_.rdbuf())) {}
    // Closing first restores std::cerr and ends the memstreams, whose buffers are then freed.
    ~Capture() {
        Close();
        std::free(outText_);
        std::free(errText_);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    // False when either memstream could not be opened.
    bool ready() const { return out_ && err_; }
    std::FILE* out() const { return out_; }
    std::FILE* err() const { return err_; }

    // The answers' lines and everything said on the two error channels.
    std::pair<std::string, std::string> Take() {
        // The memstreams' buffers and sizes are final only once the streams are closed.
        Close();
        std::string out(outText_ ? outText_ : "", outSize_);
        std::string err(errText_ ? errText_ : "", errSize_);
        // What convert wrote to its error stream comes first, then what it wrote to std::cerr.
        return {std::move(out), err + usage_.str()};
    }

private:
    void Close() {
        // Each stream is closed once, whether Take or the destructor comes first.
        if (out_) std::fclose(std::exchange(out_, nullptr));
        if (err_) std::fclose(std::exchange(err_, nullptr));
        if (savedCerr_) std::cerr.rdbuf(std::exchange(savedCerr_, nullptr));
    }

    char* outText_ = nullptr;
    char* errText_ = nullptr;
    size_t outSize_ = 0, errSize_ = 0;
    std::FILE* out_;
    std::FILE* err_;
    std::ostringstream usage_;
    std::streambuf* savedCerr_;
};

// Splits on newlines; a newline at the end makes no empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    return lines;
}

void Write(std::FILE* f, std::string_view text) { std::fwrite(text.data(), 1, text.size(), f); }

// A refusal said for one line of many: its number after the program's name.
std::string ForLine(std::string_view refusal, long lineNo) {
    std::string out;
    // The program's prefix is taken off each line and written again followed by the line's number,
    // so every line of a refusal carries it.
    for (const std::string& line : Lines(std::string(refusal))) {
        std::string_view rest = line;
        if (rest.starts_with(texts::kProgramPrefix)) rest.remove_prefix(texts::kProgramPrefix.size());
        out += std::string(texts::kProgramPrefix) + texts::StreamLine(lineNo) + std::string(rest) + "\n";
    }
    return out;
}

}  // namespace

Answer AnswerQuestion(const Question& question, Environment& env, const ConversionOptions& options) {
    // "-" would have convert read standard input.
    if (question.value.empty() || question.value == "-")
        return {2, {}, std::string(texts::kProgramPrefix) + std::string(texts::kNothingToConvert) + "\n"};
    ConvertOptions convert;
    convert.value = question.value;
    convert.to = JoinTargets(question.targets);
    convert.conversion = options;
    Capture capture;
    if (!capture.ready()) return {1, {}, std::string(texts::kProgramPrefix) + std::strerror(errno) + "\n"};
    Answer answer;
    // ConvertIn's status becomes the answer's; its output lines become the values and everything
    // it said on its error channels the refusal.
    answer.status = ConvertIn(convert, env, capture.out(), capture.err());
    auto [out, err] = capture.Take();
    answer.values = Lines(out);
    answer.refusal = std::move(err);
    return answer;
}

LastAnswer KeptAnswer(const Question& question, const Answer& answer, Environment& env,
                      const ConversionOptions& options) {
    // Only a successful answer with values and a target is kept; anything else leaves nothing to
    // build on.
    if (answer.status != 0 || answer.values.empty() || question.targets.empty()) return {};
    const std::string& target = question.targets.front();
    // A chain's answer names its units already.
    const bool chain = target.find(';') != std::string::npos;
    // Both forms start as the first value; a chain's target is not appended.
    LastAnswer last{answer.values.front(), answer.values.front()};
    if (chain) return last;
    last.shown += " " + target;
    // What is worked on keeps the digits a double holds, so that an answer
    // taken further is not rounded on the way.
    ConversionOptions exact = options;
    exact.format = "general";
    exact.digits = 17;
    // The display form is saved and put back, so the second conversion cannot change how later
    // answers look.
    const DisplayForm display = env.display;
    const Answer precise = AnswerQuestion({question.value, {target}}, env, exact);
    env.display = display;
    // When the precise conversion fails or gives nothing, the shown value is used instead.
    last.exact = (precise.status == 0 && !precise.values.empty() ? precise.values.front() : answer.values.front()) +
                 " " + target;
    return last;
}

std::optional<Question> QuestionInLine(std::string_view line, const std::string& last, std::string& refusal) {
    // The refusal is cleared on every call, so it is empty whenever a question is returned.
    refusal.clear();
    std::optional<Question> question = ReadQuestion(line);
    if (!question) {
        refusal = texts::NotAQuestion(line);
        return std::nullopt;
    }
    std::optional<std::string> withLast = WithLastAnswer(question->value, last);
    // A question that uses the last answer, or an empty one, is refused when there is no answer
    // yet.
    if ((withLast || question->value.empty()) && last.empty()) {
        refusal = texts::kNoAnswerYet;
        return std::nullopt;
    }
    if (withLast) question->value = std::move(*withLast);
    // An empty value stands for the last answer itself.
    if (question->value.empty()) question->value = last;
    return question;
}

int AskOnce(std::string_view text, const ConversionOptions& options, std::FILE* out, std::FILE* err) {
    const std::optional<Question> question = ReadQuestion(text);
    if (!question) return Usage(texts::NeitherCommandNorQuestion(text));
    Environment env;
    // The environment is made only once the text is known to be a question.
    if (const std::optional<int> failed = MakeEnvironment(options.settings, env)) return *failed;
    const Answer answer = AnswerQuestion(*question, env, options);
    for (const std::string& value : answer.values) Write(out, value + "\n");
    // Answers are flushed before the refusal is written, so they come first when both go to one
    // terminal.
    std::fflush(out);
    Write(err, answer.refusal);
    return answer.status;
}

int AskLines(std::FILE* in, const ConversionOptions& options, std::FILE* out, std::FILE* err) {
    Environment env;
    if (const std::optional<int> failed = MakeEnvironment(options.settings, env)) return *failed;
    int status = 0;
    long lineNo = 0;
    LastAnswer last;
    char* buffer = nullptr;
    size_t capacity = 0;
    // getline grows one buffer for all lines and reports each line's length, so a line with a NUL
    // byte is read whole.
    for (ssize_t got; (got = getline(&buffer, &capacity, in)) >= 0;) {
        ++lineNo;
        std::string line(buffer, static_cast<size_t>(got));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        // A blank input line gives a blank output line, so output lines keep matching input lines.
        if (line.find_first_not_of(" \t") == std::string::npos) {
            Write(out, "\n");
            continue;
        }
        std::string refusal;
        const std::optional<Question> question = QuestionInLine(line, last.exact, refusal);
        // A line that is no question gets the same form as a refused conversion, status 1.
        const Answer answer = question ? AnswerQuestion(*question, env, options)
                                       : Answer{1, {}, std::string(texts::kProgramPrefix) + refusal + "\n"};
        if (answer.status == 0) {
            std::string joined;
            for (const std::string& value : answer.values) joined += (joined.empty() ? "" : "\t") + value;
            Write(out, joined + "\n");
            // The last answer changes only on success; a failed line leaves the one before for the
            // next line.
            last = KeptAnswer(*question, answer, env, options);
        } else {
            std::fflush(out);
            Write(err, ForLine(answer.refusal, lineNo));
            // A failed line still writes an empty output line, and sets the final status to 1,
            // while the lines after it are still answered.
            Write(out, "\n");
            status = 1;
        }
    }
    std::free(buffer);
    return status;
}

}  // namespace tanikon::cli
