// convert: one value, or a stream of values with "-".
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/one_line.hpp"
#include "cli/shared_options.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"
#include "cli/unit_lookup.hpp"
#include "catalogue/catalogue.hpp"
#include "engine/quantity_input/unit_chain.hpp"
#include "engine/text/line_breaks.hpp"

namespace tanikon::cli {

namespace {

struct ConvertOptions {
    std::string quantity, from, to, value;  // value "-" streams standard input
    bool notes = false;
    ConversionOptions conversion;
};

// The failure of an outcome as one text, or empty when it succeeded.
std::string FailureText(const ConversionOutcome& outcome) {
    if (outcome.error) return outcome.error->HandlerText();
    if (outcome.message) {
        // The box's text may open with a blank line; a terminal needs none.
        std::string text = LfLineBreaks(outcome.message->text);
        text.erase(0, text.find_first_not_of('\n'));
        return text;
    }
    return {};
}

// The longest line read from standard input: far beyond any value typed
// or generated, far below what would strain the memory.
constexpr size_t kMaxStreamLine = 1 << 20;

// What a successful outcome prints: the result box, or the value told in
// the chain of target units. A chain that cannot tell it is a failure.
std::string Printed(const ConversionRequest& request, const ConversionOutcome& outcome, const std::vector<int>& chain,
                    std::string& failure) {
    if (chain.size() < 2 || !outcome.value) return outcome.resultText ? *outcome.resultText : request.previousResult;
    std::string text, refusal;
    try {
        if (RenderChain(*outcome.value, request.to, chain, *catalogue::FindConverter(request.page, request.item),
                        request.constants, request.display, text, refusal))
            return text;
        failure = refusal;
    } catch (const Exception& e) {
        failure = Escaped(e).HandlerText();
    }
    return {};
}

// False when the stream refused any of it.
bool WriteAll(std::FILE* f, std::string_view s) { return std::fwrite(s.data(), 1, s.size(), f) == s.size(); }

int StreamConvert(ConversionRequest request, const std::vector<int>& chain, std::FILE* in, std::FILE* out,
                  std::FILE* err) {
    request.collectNotes = false;
    std::string pending;  // output waiting to be written
    pending.reserve(1 << 16);
    std::string carry;
    std::vector<char> buf(1 << 16);
    long lineNo = 0;
    int status = 0;
    bool written = true;

    // A line longer than any value: its text is dropped as it comes,
    // rather than held whole in memory, and it fails on its own.
    bool overlong = false;
    auto refuseOverlong = [&] {
        ++lineNo;
        WriteAll(err, texts::StreamLine(lineNo) + texts::LineTooLong(kMaxStreamLine) + "\n");
        status = 1;
        pending.push_back('\n');
        overlong = false;
    };
    auto handle = [&](std::string_view line) {
        if (!written) return;
        if (overlong) return refuseOverlong();
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        request.input.assign(line);
        ConversionOutcome outcome = RunConversion(request);
        std::string failure = FailureText(outcome);
        if (failure.empty()) {
            const std::string printed = Printed(request, outcome, chain, failure);
            if (failure.empty()) pending.append(printed);
        }
        if (!failure.empty()) {
            // One line per failure, so the lines on standard error pair
            // with the input lines.
            WriteAll(err, texts::StreamLine(lineNo) + OneLine(failure) + "\n");
            status = 1;
        }
        pending.push_back('\n');
        if (pending.size() > (1 << 15)) {
            written = WriteAll(out, pending);
            pending.clear();
        }
    };

    size_t n;
    // Output that cannot be written ends the run: reading on would convert
    // for nobody.
    while (written && (n = std::fread(buf.data(), 1, buf.size(), in)) > 0) {
        std::string_view chunk(buf.data(), n);
        size_t start = 0;
        for (size_t nl; (nl = chunk.find('\n', start)) != std::string_view::npos; start = nl + 1) {
            if (carry.empty() && !overlong) {
                handle(chunk.substr(start, nl - start));
            } else {
                if (!overlong) carry.append(chunk.substr(start, nl - start));
                if (carry.size() > kMaxStreamLine) overlong = true;
                handle(carry);
                carry.clear();
            }
        }
        if (!overlong) carry.append(chunk.substr(start));
        if (carry.size() > kMaxStreamLine) {
            overlong = true;
            carry.clear();
            carry.shrink_to_fit();
        }
    }
    if (written && (overlong || !carry.empty())) handle(carry);
    if (!written || !WriteAll(out, pending) || std::fflush(out) != 0) return 1;
    return status;
}

int RunConvert(ConversionRequest request, const std::vector<int>& chain, const std::string& value, bool notes,
               std::FILE* in, std::FILE* out, std::FILE* err) {
    if (value == "-") return StreamConvert(std::move(request), chain, in, out, err);

    request.input = value;
    ConversionOutcome outcome = RunConversion(request);
    std::string failure = FailureText(outcome);
    const std::string printed = failure.empty() ? Printed(request, outcome, chain, failure) : std::string();
    if (failure.empty()) {
        WriteAll(out, printed);
        WriteAll(out, "\n");
    }
    if (notes)
        for (const std::string& line : outcome.notes) {
            WriteAll(out, line);
            WriteAll(out, "\n");
        }
    std::fflush(out);
    if (!failure.empty()) {
        std::fprintf(err, "%s\n", failure.c_str());
        return 1;
    }
    return 0;
}

int Convert(const ConvertOptions& options) {
    Environment env;
    if (const std::optional<int> failed = MakeEnvironment(options.conversion.settings, env)) return *failed;

    QuantityRef quantity;
    int from = 0, to = 0;
    std::string error;
    if (!FindQuantity(options.quantity, quantity, error)) return Usage(error);
    if (!FindUnit(quantity, options.from, from, error)) return Usage(std::string(texts::kFromPrefix) + error);
    // "ft;in": the value goes into the first unit and is told down the chain.
    std::vector<int> chain;
    for (const std::string& name : SplitChain(options.to)) {
        if (!FindUnit(quantity, name, to, error)) return Usage(std::string(texts::kToPrefix) + error);
        chain.push_back(to);
    }
    to = chain.front();
    if (const std::optional<int> failed = ApplyConversionOptions(options.conversion, env)) return *failed;
    return RunConvert(BaseRequest(env, quantity.page, quantity.item, from, to), chain, options.value,
                      options.notes, stdin, stdout, stderr);
}

}  // namespace

void AddConvert(CLI::App& app, int& status) {
    auto options = std::make_shared<ConvertOptions>();
    CLI::App* convert = app.add_subcommand("convert", texts::kConvertHelp);
    convert->add_option("--quantity", options->quantity, texts::kQuantityHelp)->required();
    convert->add_option("--from", options->from, texts::kFromHelp)->required();
    convert->add_option("--to", options->to, texts::kToHelp)->required();
    AddDisplayOptions(*convert, options->conversion);
    convert->add_flag("--notes", options->notes, texts::kNotesHelp);
    AddConstantOptions(*convert, options->conversion);
    convert->add_option("VALUE", options->value, texts::kValueHelp)->required();
    convert->callback([options, &status] { status = Convert(*options); });
}

}  // namespace tanikon::cli
