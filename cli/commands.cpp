/*
 * Builds conversion requests from the run's shared environment and drives the list, dump, convert
 * and batch modes over plain streams. BaseRequest is the common start for each request. Convert
 * either fills in one value or streams lines through StreamConvert. Batch reads each JSON line
 * with ReadField and ReadBatchRequest, which may override format, digits and constants for that
 * request. Outcomes become text through FailureText or the JSON writers, and each mode returns its
 * exit code, 1 for a failure.
 */
#include "cli/commands.hpp"

#include <istream>
#include <limits>
#include <optional>
#include <ostream>

#include "catalogue/catalogue.hpp"
#include "catalogue/dump.hpp"
#include "cli/json_io.hpp"
#include "cli/one_line.hpp"
#include "cli/texts.hpp"
#include "engine/constants/constant_texts.hpp"
#include "engine/render/render.hpp"
#include "engine/request/request.hpp"
#include "engine/text/line_breaks.hpp"

namespace tanikon::cli {

// The library is stored as a raw pointer taken from env's unique_ptr, so env must outlive every
// request built here.
ConversionRequest BaseRequest(const Environment& env, int page, int item, int from, int to) {
    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    request.page = page;
    request.item = item;
    request.from = from;
    request.to = to;
    request.resultFormat = env.resultFormat;
    request.resultDigits = env.resultDigits;
    request.historyLimit = 0;
    request.library = env.library.get();
    request.libraryPath = env.libraryPath;
    request.constants = env.constants;
    return request;
}

namespace {

// The failure of an outcome as one text, or empty when it succeeded.
std::string FailureText(const ConversionOutcome& outcome) {
    // An engine error takes precedence over a message, and the message's line breaks are
    // normalized to LF.
    if (outcome.error) return outcome.error->HandlerText();
    if (outcome.message) return LfLineBreaks(outcome.message->text);
    return {};
}

// False when the stream refused any of it.
bool WriteAll(std::FILE* f, std::string_view s) { return std::fwrite(s.data(), 1, s.size(), f) == s.size(); }

// Converts standard input line by line through one request, taken by value so the caller's stays
// untouched. Each input line yields exactly one output line, the result or an empty line on
// failure, so output lines pair with input lines.
int StreamConvert(ConversionRequest request, std::FILE* in, std::FILE* out, std::FILE* err) {
    request.collectNotes = false;
    std::string pending;  // output waiting to be written
    pending.reserve(1 << 16);
    std::string carry;
    std::vector<char> buf(1 << 16);
    long lineNo = 0;
    int status = 0;
    bool written = true;

    auto handle = [&](std::string_view line) {
        if (!written) return;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        request.input.assign(line);
        ConversionOutcome outcome = RunConversion(request);
        std::string failure = FailureText(outcome);
        if (failure.empty()) {
            pending.append(outcome.resultText ? *outcome.resultText : request.previousResult);
        } else {
            // One line per failure, so the lines on standard error pair
            // with the input lines.
            WriteAll(err, texts::StreamLine(lineNo) + OneLine(failure) + "\n");
            status = 1;
        }
        pending.push_back('\n');
        // Output is gathered and written once it passes 32 KiB rather than per line. A failed
        // write clears written, which makes handle ignore every later line.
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
        // Lines are cut at '\n', and a line split over two reads waits in carry: with chunks
        // "1\n2\n3" and "4\n", handle sees "1" and "2", then "34".
        for (size_t nl; (nl = chunk.find('\n', start)) != std::string_view::npos; start = nl + 1) {
            if (carry.empty()) {
                handle(chunk.substr(start, nl - start));
            } else {
                carry.append(chunk.substr(start, nl - start));
                handle(carry);
                carry.clear();
            }
        }
        carry.append(chunk.substr(start));
    }
    // A last line without a final newline is still converted.
    if (written && !carry.empty()) handle(carry);
    // The remaining pending output is written and flushed even when some lines failed; a write or
    // flush failure makes the result 1 whatever status says.
    if (!written || !WriteAll(out, pending) || std::fflush(out) != 0) return 1;
    return status;
}

}  // namespace

bool SetConstant(PhysicalConstants& constants, const FormulaLibrary* library, std::string_view field,
                 std::string_view text, std::string& error) {
    // An unknown name gets an error listing every field of kConstantTable, each preceded by a
    // space.
    const ConstantInfo* info = FindConstant(field);
    if (!info) {
        std::string known;
        for (const ConstantInfo& c : kConstantTable) known += " " + std::string(c.field);
        error = texts::UnknownConstant(field, known);
        return false;
    }
    try {
        // The member pointer picks which constant receives the value. The assignment happens only
        // after evaluation returns, so an Exception leaves constants unchanged and becomes the
        // error.
        constants.*info->member = EvaluateConstantText(text, false, library);
        return true;
    } catch (const Exception& e) {
        error = texts::ConstantFailed(field, e.message());
        return false;
    }
}

int RunList(bool json, std::ostream& out) {
    if (json) {
        out << CatalogueJson().dump() << '\n';
        return 0;
    }
    // The page:item and #unit numbers printed here are the page, item, from and to indices a batch
    // request is checked against, since both read catalogue::Pages and UnitLabels. An item with no
    // unit labels is marked and lists no units.
    for (const catalogue::Page& page : catalogue::Pages()) {
        out << page.index << ' ' << page.caption << '\n';
        for (size_t i = 0; i < page.items.size(); ++i) {
            const auto& labels = catalogue::UnitLabels(page.index, static_cast<int>(i));
            out << "  " << page.index << ':' << i << ' ' << page.items[i];
            if (labels.empty()) out << texts::kNotConvertedYet;
            out << '\n';
            for (size_t u = 0; u < labels.size(); ++u)
                out << "      #" << u << " \"" << labels[u] << "\"\n";
        }
    }
    return 0;
}

int RunDump(const Environment& env, std::ostream& out) {
    catalogue::WriteDump(env.constants, out);
    return 0;
}

int RunConvert(const Environment& env, const ConvertArgs& args, std::FILE* in, std::FILE* out,
               std::FILE* err) {
    ConversionRequest request =
        BaseRequest(env, args.quantity.page, args.quantity.item, args.from, args.to);
    // A value of "-" hands the request to StreamConvert, which reads from in rather than
    // converting args.value.
    if (args.value == "-") return StreamConvert(std::move(request), in, out, err);

    request.input = args.value;
    ConversionOutcome outcome = RunConversion(request);
    std::string failure = FailureText(outcome);
    if (failure.empty()) {
        WriteAll(out, outcome.resultText ? *outcome.resultText : request.previousResult);
        WriteAll(out, "\n");
    }
    // Notes are printed after the result, and also when the conversion failed.
    if (args.notes)
        for (const std::string& line : outcome.notes) {
            WriteAll(out, line);
            WriteAll(out, "\n");
        }
    // Standard output is flushed before the failure goes to standard error, so the two appear in
    // order when they share a terminal.
    std::fflush(out);
    if (!failure.empty()) {
        std::fprintf(err, "%s\n", failure.c_str());
        return 1;
    }
    return 0;
}

namespace {

// Reads an integer field that must lie in [lo, hi]: a number the JSON
// reader keeps as 64 bits is still out of range here, never cut to an int.
bool ReadField(const nlohmann::json& j, const char* key, long long lo, long long hi, int& value,
               std::string& error) {
    const auto it = j.find(key);
    if (it == j.end()) {
        error = texts::FieldMissing(key);
        return false;
    }
    std::optional<long long> n;
    if (it->is_number_unsigned()) {
        if (const auto u = it->get<unsigned long long>(); u <= std::numeric_limits<long long>::max())
            n = static_cast<long long>(u);
    } else if (it->is_number_integer()) {
        n = it->get<long long>();
    }
    if (!n || *n < lo || *n > hi) {
        error = texts::FieldOutside(key, lo, hi);
        return false;
    }
    value = static_cast<int>(*n);
    return true;
}

// Reads one batch request into a conversion request; false with the reason.
// Every index is checked against the catalogue, as the command line's
// names are: a request never converts something it did not ask for.
bool ReadBatchRequest(const Environment& env, const nlohmann::json& j, ConversionRequest& request,
                      std::string& error) {
    if (!j.is_object()) {
        error = texts::kNotAnObject;
        return false;
    }
    const auto& pages = catalogue::Pages();
    int page = 0, item = 0, from = 0, to = 0;
    // As in the other reader, the item range uses pages[page] only once page is known to be valid.
    // A catalogue with no pages makes the page range 0..-1, which every value fails.
    if (!ReadField(j, "page", 0, static_cast<long long>(pages.size()) - 1, page, error) ||
        !ReadField(j, "item", 0, static_cast<long long>(pages[page].items.size()) - 1, item, error))
        return false;
    const long long units = static_cast<long long>(catalogue::UnitLabels(page, item).size());
    if (units == 0) {
        error = texts::QuantityWithoutUnits(catalogue::QuantityCaption(page, item));
        return false;
    }
    if (!ReadField(j, "from", 0, units - 1, from, error) || !ReadField(j, "to", 0, units - 1, to, error))
        return false;
    auto input = j.find("input");
    if (input == j.end() || !input->is_string()) {
        error = texts::kInputNotText;
        return false;
    }
    request = BaseRequest(env, page, item, from, to);
    request.input = input->get<std::string>();
    if (j.contains("format")) {
        int format = 0;
        // Format must be a ResultFormat from 0 up to Exponent. Digits, when given, must lie in 0
        // to kMaxResultDigits (99) and are written into the request only after the check passes.
        if (!ReadField(j, "format", 0, static_cast<int>(ResultFormat::Exponent), format, error)) return false;
        request.resultFormat = static_cast<ResultFormat>(format);
    }
    if (j.contains("digits") && !ReadField(j, "digits", 0, kMaxResultDigits, request.resultDigits, error))
        return false;
    if (auto constants = j.find("constants"); constants != j.end()) {
        if (!constants->is_object()) {
            error = texts::kConstantsNotObject;
            return false;
        }
        // Each constant is set in turn on request.constants, over the values BaseRequest took from
        // the environment. The first bad name or text ends the whole request.
        for (auto& [name, text] : constants->items()) {
            if (!text.is_string()) {
                error = texts::ConstantNotText(name);
                return false;
            }
            if (!SetConstant(request.constants, env.library.get(), name, text.get<std::string>(), error))
                return false;
        }
    }
    return true;
}

}  // namespace

int RunBatch(const Environment& env, std::istream& in, std::ostream& out) {
    std::string line;
    // Each input line gets exactly one JSON line in reply, in order: a parse failure, a rejected
    // request and an answer each produce one line, so replies pair with requests.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        std::string error;
        ConversionRequest request;
        if (j.is_discarded()) {
            out << RequestErrorJson(std::string(texts::kNotJson)).dump() << '\n';
        } else if (!ReadBatchRequest(env, j, request, error)) {
            out << RequestErrorJson(error).dump() << '\n';
        } else {
            out << AnswerJson(RunConversion(request)).dump() << '\n';
        }
        // Flushing after each line lets a reader see every answer before it sends the next
        // request. A stream that refuses output ends the run with 1.
        if (!out.flush()) return 1;
    }
    return 0;
}

}  // namespace tanikon::cli
