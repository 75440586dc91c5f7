// convert: one value, or a stream of values with "-".
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/convert.hpp"
#include "cli/json_io.hpp"
#include "cli/number_fault.hpp"
#include "cli/one_line.hpp"
#include "cli/shared_options.hpp"
#include "cli/stream_directory.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"
#include "cli/unit_lookup.hpp"
#include "catalogue/catalogue.hpp"
#include "catalogue/quantity_of_names.hpp"
#include "catalogue/unit_expression_names.hpp"
#include "cli/expression_units.hpp"
#include "engine/render/render.hpp"
#include "engine/text/unit_label.hpp"
#include "engine/quantity_input/unit_chain.hpp"
#include "engine/table/copy_formats.hpp"
#include "engine/text/ascii_numbers.hpp"
#include "engine/text/line_breaks.hpp"

namespace tanikon::cli {

namespace {

// The failure of an outcome as one text, or empty when it succeeded.
std::string FailureText(const ConversionRequest& request, const ConversionOutcome& outcome) {
    if (outcome.error) return outcome.error->HandlerText();
    // The value was not read (the converter never ran): the reason in our
    // own words where we can name it.
    if (outcome.message && !outcome.notesChanged)
        if (std::optional<std::string> own = NumberFaultText(request)) return *own;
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

bool HasHighBytes(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// False when the stream refused any of it.
bool WriteAll(std::FILE* f, std::string_view s) { return std::fwrite(s.data(), 1, s.size(), f) == s.size(); }

int StreamConvert(ConversionRequest request, const std::vector<int>& chain, std::FILE* in, std::FILE* out,
                  std::FILE* err) {
    request.collectNotes = false;
    request.collectHistoryLine = false;
    // What every line asks of the quantity is worked out once for the run.
    std::optional<StreamDirectory> quantities;
    if (request.quantities)
        request.quantities =
            &quantities.emplace(*request.quantities, QuantityPlace{request.page, request.item}, request.constants);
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
        if (HasHighBytes(line)) request.input = AsciiNumberText(line);
        else request.input.assign(line);
        ConversionOutcome outcome = RunConversion(request);
        std::string failure = FailureText(request, outcome);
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

// The targets of --to: one unit, or several separated by commas. Each stays
// as typed, for FindUnit.
std::vector<std::string> SplitTargets(std::string_view to) {
    std::vector<std::string> out;
    for (size_t start = 0;;) {
        const size_t comma = to.find(',', start);
        out.emplace_back(to.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return out;
        start = comma + 1;
    }
}

struct Target {
    int unit = 0;           // the first unit of the chain
    std::vector<int> chain;  // "ft;in": the value told down these units
};

// One line (or JSON object) per target, in the order given.
// evaluated: the value already read (a value that carries its units).
// choiceNote: how the quantity was chosen among several, told first.
int RunConvert(ConversionRequest request, const std::vector<Target>& targets, const ConvertOptions& options,
               std::FILE* out, std::FILE* err, const EvaluatedInput* evaluated = nullptr,
               const std::string& choiceNote = {}) {
    const std::string value = AsciiNumberText(options.value);
    request.input = value;
    const UnitConverter* converter = request.quantities->Find(request.page, request.item).converter;
    std::optional<std::string> source;  // the input in its own unit, for --dual
    if (options.dual && !evaluated) {
        ConversionRequest self = request;
        self.to = request.from;
        const ConversionOutcome outcome = RunConversion(self);
        if (FailureText(self, outcome).empty() && outcome.resultText) source = *outcome.resultText;
    }
    int status = 0;
    std::string lastFailure;
    for (const Target& target : targets) {
        request.to = target.unit;
        ConversionOutcome outcome = evaluated ? ConvertEvaluated(request, *evaluated) : RunConversion(request);
        if (!choiceNote.empty() && &target == &targets.front())
            outcome.notes.insert(outcome.notes.begin(), choiceNote);
        std::string failure = FailureText(request, outcome);
        const std::string printed = failure.empty() ? Printed(request, outcome, target.chain, failure) : std::string();
        std::optional<std::string> dual;
        if (failure.empty() && source && outcome.resultText && target.chain.size() < 2)
            dual = BothNotations(*outcome.resultText, converter->labels()[target.unit], *source,
                                 converter->labels()[request.from], converter->names(request.from));
        if (options.json) {
            WriteAll(out, TargetJson(outcome, target.unit, converter->labels()[target.unit], dual));
            WriteAll(out, "\n");
        } else if (failure.empty()) {
            WriteAll(out, dual ? *dual : printed);
            WriteAll(out, "\n");
        }
        if (options.notes && !options.json)
            for (const std::string& line : outcome.notes) {
                WriteAll(out, line);
                WriteAll(out, "\n");
            }
        if (!failure.empty()) {
            std::fflush(out);
            const std::string line =
                std::string(texts::kProgramPrefix) + "'" + texts::Cut(options.value) + "': " + OneLine(failure) + "\n";
            // A value refused for one target is refused for all: said once.
            if (line != lastFailure) WriteAll(err, line);
            lastFailure = line;
            status = 1;
        }
    }
    if (std::fflush(out) != 0) return 1;
    return status;
}

bool HasChain(const std::vector<std::string>& toNames) {
    for (const std::string& name : toNames)
        if (SplitChain(name).size() > 1) return true;
    return false;
}

// The units as expressions rather than rows ("kN/mm2", "mCi"): the
// conversion through their factors in base units. A value that carries its
// units is read here when no --from is given. quantity, when given, must
// be of the units' kind.
int ConvertByExpressions(const ConvertOptions& options, Environment& env, const std::vector<std::string>& toNames,
                         const std::optional<QuantityPlace>& quantity, std::string_view fallback, std::FILE* out,
                         std::FILE* err) {
    std::vector<std::string> named;  // every name the units and the value are written in
    bool positional = options.from.starts_with('#') || HasChain(toNames);
    for (const std::string& name : toNames) positional = positional || name.starts_with('#');
    if (positional) return Usage(fallback.empty() ? std::string(texts::kExpressionsTakeNoPositions) : std::string(fallback));
    if (const std::optional<int> failed = ApplyConversionOptions(options.conversion, env)) return *failed;
    std::optional<EvaluatedInput> evaluated;
    std::optional<Dimension> kind;
    if (options.from.empty()) {
        if (options.value == "-") return Usage(std::string(texts::kStreamNeedsFrom));
        const ExpressionValue value = catalogue::EvaluateCatalogueExpression(AsciiNumberText(options.value), env.constants);
        if (!value.measure) return Usage("'" + texts::Cut(options.value) + "': " + value.error);
        if (!value.namesUnits) return Usage(texts::ValueWithoutUnits(options.value));
        kind = value.measure->dimension;
        named = value.names;
        evaluated = EvaluatedInput{std::nullopt, value.measure->value, {}};
    }
    std::vector<std::string_view> texts{options.from};
    texts.insert(texts.end(), toNames.begin(), toNames.end());
    UnitRefusal refusal;
    std::optional<ExpressionUnits> units =
        ExpressionUnits::Make(options.from, toNames, env.constants, refusal, kind);
    if (!units) {
        // A name that is nothing at all is said alone.
        if (refusal.unknownName || fallback.empty()) return Usage(refusal.text);
        return Usage(std::string(fallback) + ": " + refusal.text);
    }
    std::string error;
    std::string choiceNote;
    std::optional<QuantityPlace> shownAs;
    for (std::string_view text : texts)
        if (!text.empty()) named.emplace_back(TrimLabel(text));
    // Into units of the inverse kind (L/km into mpg) the answer is of theirs.
    const bool inverse = units->reciprocal(1);
    const Dimension answerKind = inverse ? units->dimension().pow(-1) : units->dimension();
    if (!QuantityForKind(quantity, answerKind, named, shownAs, error, choiceNote)) return Usage(error);
    if (shownAs)
        units->showAs(std::string(catalogue::QuantityCaption(shownAs->page, shownAs->item)),
                      inverse ? std::string() : catalogue::CoherentUnitSymbol(*shownAs));
    if (evaluated) evaluated->note = options.value + " = " + NoteNumber(evaluated->value) + " " + units->base();
    std::vector<Target> targets;
    for (size_t i = 0; i < toNames.size(); ++i) targets.push_back({static_cast<int>(i + 1), {static_cast<int>(i + 1)}});
    ConversionRequest request = BaseRequest(env, 0, 0, 0, 1);
    request.quantities = &*units;
    if (options.value == "-") {
        if (targets.size() > 1 || options.dual || options.json) return Usage(std::string(texts::kStreamTakesOne));
        return StreamConvert(std::move(request), targets.front().chain, stdin, out, err);
    }
    return RunConvert(std::move(request), targets, options, out, err, evaluated ? &*evaluated : nullptr,
                      choiceNote);
}

// Converts from the unit options.from names in a quantity: the one given,
// or the one every unit named (and those the value is written in) stands in.
int ConvertFrom(const ConvertOptions& options, Environment& env, const std::vector<std::string>& toNames,
                const std::vector<std::string>& valueNames, std::FILE* out, std::FILE* err) {
    QuantityPlace quantity;
    std::string error, choiceNote;
    if (options.quantity.empty()) {
        // A chain target ("ft;in") names its quantity by each of its units.
        std::vector<std::string> links;
        for (const std::string& name : toNames)
            for (std::string& link : SplitChain(name)) links.push_back(std::move(link));
        std::vector<std::string_view> units{options.from};
        units.insert(units.end(), valueNames.begin() + (valueNames.empty() ? 0 : 1), valueNames.end());
        units.insert(units.end(), links.begin(), links.end());
        bool inNone = false;
        if (!InferQuantity(units, quantity, error, &choiceNote, &inNone)) {
            if (inNone) return ConvertByExpressions(options, env, toNames, std::nullopt, error, out, err);
            return Usage(error);
        }
    } else if (!FindQuantity(options.quantity, quantity, error)) {
        return Usage(error);
    }
    const auto byExpressions = [&](std::string_view prefix, std::string_view name) {
        return ConvertByExpressions(options, env, toNames, quantity,
                                    std::string(prefix) + texts::UnknownUnit(name), out, err);
    };
    int from = 0;
    if (NamesNoRow(quantity, options.from)) return byExpressions(texts::kFromPrefix, options.from);
    if (!FindUnit(quantity, options.from, from, error)) return Usage(std::string(texts::kFromPrefix) + error);
    std::vector<Target> targets;
    for (const std::string& name : toNames) {
        Target target;
        const std::vector<std::string> links = SplitChain(name);
        if (links.size() == 1 && NamesNoRow(quantity, name)) return byExpressions(texts::kToPrefix, name);
        for (const std::string& link : links) {
            int unit = 0;
            if (!FindUnit(quantity, link, unit, error)) return Usage(std::string(texts::kToPrefix) + error);
            target.chain.push_back(unit);
        }
        target.unit = target.chain.front();
        targets.push_back(std::move(target));
    }
    if (const std::optional<int> failed = ApplyConversionOptions(options.conversion, env)) return *failed;
    ConversionRequest request = BaseRequest(env, quantity.page, quantity.item, from, targets.front().unit);
    if (options.value == "-") {
        if (targets.size() > 1 || options.dual || options.json) return Usage(std::string(texts::kStreamTakesOne));
        return StreamConvert(std::move(request), targets.front().chain, stdin, out, err);
    }
    return RunConvert(std::move(request), targets, options, out, err, nullptr, choiceNote);
}

// Whether the value names units that, with the targets, are rows of one
// quantity: then it reads in the first unit it names, as with --from.
bool ReadsInRows(const ConvertOptions& options, const std::vector<std::string>& toNames,
                 const std::vector<std::string>& valueNames) {
    std::optional<QuantityPlace> given;
    if (!options.quantity.empty()) {
        QuantityPlace quantity;
        std::string error;
        if (!FindQuantity(options.quantity, quantity, error)) return false;
        given = quantity;
    }
    std::vector<std::string> targets;
    for (const std::string& name : toNames)
        for (const std::string& link : SplitChain(name)) {
            if (link.starts_with('#')) return false;
            targets.emplace_back(TrimLabel(link));
        }
    return catalogue::UnitOfValue({valueNames.begin(), valueNames.end()}, {targets.begin(), targets.end()}, given)
        .has_value();
}

}  // namespace

int ConvertIn(const ConvertOptions& options, Environment& env, std::FILE* out, std::FILE* err) {
    const std::vector<std::string> toNames = SplitTargets(options.to);
    if (!options.from.empty()) return ConvertFrom(options, env, toNames, {}, out, err);
    if (options.value != "-") {
        const std::vector<std::string> valueNames =
            catalogue::EvaluateCatalogueExpression(AsciiNumberText(options.value), env.constants).names;
        if (ReadsInRows(options, toNames, valueNames)) {
            ConvertOptions named = options;
            named.from = valueNames.front();
            return ConvertFrom(named, env, toNames, valueNames, out, err);
        }
    }
    std::optional<QuantityPlace> given;
    if (!options.quantity.empty()) {
        QuantityPlace quantity;
        std::string error;
        if (!FindQuantity(options.quantity, quantity, error)) return Usage(error);
        given = quantity;
    }
    return ConvertByExpressions(options, env, toNames, given, {}, out, err);
}

namespace {

int Convert(const ConvertOptions& options) {
    Environment env;
    if (const std::optional<int> failed = MakeEnvironment(options.conversion.settings, env)) return *failed;
    return ConvertIn(options, env, stdout, stderr);
}

}  // namespace

void AddConvert(CLI::App& app, int& status) {
    auto options = std::make_shared<ConvertOptions>();
    CLI::App* convert = app.add_subcommand("convert", texts::kConvertHelp);
    convert->add_option("--quantity", options->quantity, texts::kQuantityHelp);
    convert->add_option("--from", options->from, texts::kFromHelp);
    convert->add_option("--to", options->to, texts::kToListHelp)->required();
    AddDisplayOptions(*convert, options->conversion);
    convert->add_flag("--notes", options->notes, texts::kNotesHelp);
    convert->add_flag("--dual", options->dual, texts::kDualHelp);
    convert->add_flag("--json", options->json, texts::kConvertJsonHelp);
    AddConstantOptions(*convert, options->conversion);
    convert->add_option("VALUE", options->value, texts::kValueHelp)->required();
    convert->callback([options, &status] { status = Convert(*options); });
}

}  // namespace tanikon::cli
