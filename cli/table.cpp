// table: one value converted into every unit of its quantity.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue/quantity_of_names.hpp"
#include "catalogue/unit_expression_names.hpp"
#include "cli/expression_units.hpp"
#include "cli/json_io.hpp"
#include "cli/number_fault.hpp"
#include "cli/one_line.hpp"
#include "cli/shared_options.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"
#include "cli/unit_lookup.hpp"
#include "engine/quantity_input/quantity_input.hpp"
#include "engine/render/render.hpp"
#include "engine/text/ascii_numbers.hpp"
#include "engine/table/conversion_table.hpp"
#include "engine/table/copy_formats.hpp"

namespace tanikon::cli {

namespace {

// This TableForm is local to this file's unnamed namespace.
enum class TableForm { Text, Json, Tsv };

// The strings stay empty when their option was not given, and that emptiness selects the paths in
// Table; CLI11 keeps json and tsv from both being set.
struct TableOptions {
    std::string quantity, from, value;
    ConversionOptions conversion;
    bool json = false, tsv = false;
};

// One line per unit: its label and the result text, or the row's error; a
// heading alone. 1 when a row failed.
// input: the value already read in the unit from.
int RunTable(const Environment& env, const QuantityPlace& quantity, int from, const std::string& value,
             TableForm form, std::ostream& out, const EvaluatedInput* input = nullptr) {
    // The source unit is passed for both unit arguments of BaseRequest.
    ConversionRequest request = BaseRequest(env, quantity.page, quantity.item, from, from);
    // The value text goes through AsciiNumberText before anything reads it.
    request.input = AsciiNumberText(value);
    // A value that cannot be read fails every row alike: said once.
    if (const std::optional<std::string> own = NumberFaultText(request); own && !input) {
        std::cerr << texts::kProgramPrefix << "'" << value << "': " << *own << '\n';
        return 1;
    }
    // The overload chosen depends on whether a pre-read value was passed in.
    const std::vector<TableRow> rows = input ? BuildConversionTable(request, *input) : BuildConversionTable(request);

    bool failed = false;
    for (const TableRow& row : rows) failed = failed || row.error;
    switch (form) {
        case TableForm::Json: out << TableJson(rows) << '\n'; break;
        case TableForm::Tsv: {
            std::vector<const TableRow*> all;
            for (const TableRow& row : rows) all.push_back(&row);
            out << CopyRows(all, CopyFormat::LabelAndValue) << '\n';
            break;
        }
        case TableForm::Text:
            for (const TableRow& row : rows) {
                out << row.label;
                if (row.result) out << "  " << *row.result;
                if (row.error) out << "  " << OneLine(row.error->text);
                out << '\n';
            }
            break;
    }
    out.flush();
    // The table is written in full even when some rows failed; only the exit code reports the
    // failure.
    return failed ? 1 : 0;
}

// Where no row is the source: the source unit as an expression of units
// ("kN/mm2"), or no source and a value that carries its units. The value
// is read in the coherent unit of a quantity of its kind, whose rows the
// table then lists.
int TableByExpression(const TableOptions& options, Environment& env, const std::optional<QuantityPlace>& given,
                      std::string_view fallback, TableForm form) {
    // refuse adds the caller's message in front when there is one, as in "fallback: why", and
    // exits with code 2 through Usage.
    const auto refuse = [&](const std::string& why) {
        return Usage(fallback.empty() ? why : std::string(fallback) + ": " + why);
    };
    // A --from that begins with '#' is never read as an expression; the caller's own message is
    // given instead.
    if (options.from.starts_with('#')) return Usage(std::string(fallback));
    // The options are applied before the expression is evaluated, so --const values count in it.
    if (const std::optional<int> failed = ApplyConversionOptions(options.conversion, env)) return *failed;
    // The expression comes from --from when it is given, and otherwise from the value itself,
    // which must then carry its units.
    const std::string& written = options.from.empty() ? options.value : options.from;
    const ExpressionValue source = catalogue::EvaluateCatalogueExpression(AsciiNumberText(written), env.constants);
    if (!source.measure) {
        const UnitRefusal refusal =
            RefusalOf(source, written, options.from.empty() ? std::string_view() : texts::kFromPrefix);
        // An unknown name is reported on its own; any other failure gets the caller's message in
        // front of it.
        return refusal.unknownName ? Usage(refusal.text) : refuse(refusal.text);
    }
    // An expression with no units is refused: without --from the message says the value has none,
    // and otherwise the caller's message stands.
    if (!source.namesUnits)
        return Usage(options.from.empty() ? texts::ValueWithoutUnits(options.value) : std::string(fallback));
    const Dimension& kind = source.measure->dimension;
    std::string choiceNote, error;
    std::optional<QuantityPlace> quantity;
    if (!QuantityForKind(given, kind, source.names, quantity, error, choiceNote)) return Usage(error);
    // A kind that no quantity covers is refused through refuse, with the dimension's text.
    if (!quantity) return refuse(texts::NoQuantityOfKind(kind.Text()));
    // The rows are told from the quantity's coherent unit ("Pa").
    const int baseUnit = catalogue::ReferenceUnit(*quantity);
    const ResolvedName baseSize =
        baseUnit < 0 ? ResolvedName{} : catalogue::UnitMeasure(*quantity, baseUnit, env.constants);
    if (!baseSize.measure)
        return Usage(texts::UnitsNotOfQuantity(catalogue::QuantityCaption(quantity->page, quantity->item), kind.Text()));
    const std::string base = UnitSymbol(*catalogue::FindConverter(quantity->page, quantity->item), baseUnit);

    EvaluatedInput input;
    if (options.from.empty()) {
        // The value is expressed in base units, for example a source measure of 2000 over a base
        // size of 1 gives 2000.
        input.value = source.measure->value / baseSize.measure->value;
        input.note = options.value + " = " + NoteNumber(input.value) + " " + base;
    } else {
        // The value in the source unit, read as any value is (a formula, a
        // number too large), then taken into the coherent unit.
        UnitRefusal refusal;
        // The --from expression becomes the set of units that the value is read against, through
        // request.quantities.
        std::optional<ExpressionUnits> units = ExpressionUnits::Make(options.from, {}, env.constants, refusal);
        if (!units) return refuse(refusal.text);
        ConversionRequest request = BaseRequest(env, 0, 0, 0, 0);
        request.quantities = &*units;
        request.input = AsciiNumberText(options.value);
        // A value that cannot be read is reported once here, exits with code 1, and writes no
        // table.
        if (const std::optional<std::string> own = NumberFaultText(request)) {
            std::cerr << texts::kProgramPrefix << "'" << options.value << "': " << *own << '\n';
            return 1;
        }
        input = EvaluateRequestInput(request);
        // The value read is scaled by the size of one --from unit over the base size, for example
        // 3 with a measure of 1e6 and a base of 1 gives 3e6.
        input.value = input.value * source.measure->value / baseSize.measure->value;
        input.note = options.value + " " + options.from + " = " + NoteNumber(input.value) + " " + base;
    }
    // The note about which quantity was chosen is printed only once the table is certain to run.
    if (!choiceNote.empty()) std::cerr << texts::kProgramPrefix << choiceNote << '\n';
    // options.value is passed along, but with input set the fault check in RunTable is skipped and
    // the pre-read value is used.
    return RunTable(env, *quantity, baseUnit, options.value, form, std::cout, &input);
}

int Table(const TableOptions& options) {
    Environment env;
    if (const std::optional<int> failed = MakeEnvironment(options.conversion.settings, env)) return *failed;
    // --json is checked before --tsv, although CLI11 already rejects giving both.
    const TableForm form = options.json ? TableForm::Json : options.tsv ? TableForm::Tsv : TableForm::Text;
    std::optional<QuantityPlace> given;
    QuantityPlace quantity;
    std::string error, choiceNote;
    if (!options.quantity.empty()) {
        if (!FindQuantity(options.quantity, quantity, error)) return Usage(error);
        given = quantity;
    }
    // Without --from, the value has to name its own units.
    if (options.from.empty()) {
        // A value whose units are rows of one quantity is read in its first
        // unit, as with --from.
        const std::vector<std::string> named =
            catalogue::EvaluateCatalogueExpression(AsciiNumberText(options.value), env.constants).names;
        const std::optional<catalogue::UnitPlace> source =
            catalogue::UnitOfValue({named.begin(), named.end()}, {}, given);
        // When no single row unit fits, the value is handled as an expression of units, with no
        // caller's message in front.
        if (!source) return TableByExpression(options, env, given, {}, form);
        // The options are applied only here, after the value's names have been evaluated with the
        // constants from the settings.
        if (const std::optional<int> failed = ApplyConversionOptions(options.conversion, env)) return *failed;
        return RunTable(env, source->quantity, source->unit, options.value, form, std::cout);
    }
    bool inNone = false;
    // The quantity is inferred from --from only when --quantity was not given; a name that belongs
    // to no quantity is handled as an expression instead.
    if (!given && !InferQuantity({options.from}, quantity, error, &choiceNote, &inNone)) {
        if (inNone) return TableByExpression(options, env, std::nullopt, error, form);
        return Usage(error);
    }
    int from = 0;
    if (!FindUnit(quantity, options.from, from, error)) {
        // A --from that names no row of the quantity is tried as an expression, with the unit
        // error kept as the caller's message.
        if (NamesNoRow(quantity, options.from))
            return TableByExpression(options, env, quantity, std::string(texts::kFromPrefix) + error, form);
        return Usage(std::string(texts::kFromPrefix) + error);
    }
    if (const std::optional<int> failed = ApplyConversionOptions(options.conversion, env)) return *failed;
    // The choice note is printed only after the options have been applied without error.
    if (!choiceNote.empty()) std::cerr << texts::kProgramPrefix << choiceNote << '\n';
    return RunTable(env, quantity, from, options.value, form, std::cout);
}

}  // namespace

void AddTable(CLI::App& app, int& status) {
    // One shared TableOptions is bound by every option below and kept alive by the callback after
    // AddTable returns.
    auto options = std::make_shared<TableOptions>();
    CLI::App* table = app.add_subcommand("table", texts::kTableHelp);
    table->add_option("--quantity", options->quantity, texts::kQuantityHelp);
    table->add_option("--from", options->from, texts::kFromHelp);
    AddDisplayOptions(*table, options->conversion);
    AddConstantOptions(*table, options->conversion);
    CLI::Option* json = table->add_flag("--json", options->json, texts::kJsonHelp);
    // --tsv excludes --json, so giving both is a parse error.
    table->add_flag("--tsv", options->tsv, texts::kTsvHelp)->excludes(json);
    // VALUE is the one required positional argument; every other option may be left out.
    table->add_option("VALUE", options->value, texts::kTableValueHelp)->required();
    // The callback runs after parsing and sets the caller's status to the exit code that Table
    // returns.
    table->callback([options, &status] { status = Table(*options); });
}

}  // namespace tanikon::cli
