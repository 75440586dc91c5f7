// table: one value converted into every unit of its quantity.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <string>

#include "cli/json_io.hpp"
#include "cli/number_fault.hpp"
#include "cli/one_line.hpp"
#include "cli/shared_options.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"
#include "cli/unit_lookup.hpp"
#include "engine/text/ascii_numbers.hpp"
#include "engine/table/conversion_table.hpp"
#include "engine/table/copy_formats.hpp"

namespace tanikon::cli {

namespace {

enum class TableForm { Text, Json, Tsv };

struct TableOptions {
    std::string quantity, from, value;
    ConversionOptions conversion;
    bool json = false, tsv = false;
};

// One line per unit: its label and the result text, or the row's error; a
// heading alone. 1 when a row failed.
int RunTable(const Environment& env, const QuantityPlace& quantity, int from, const std::string& value,
             TableForm form, std::ostream& out) {
    ConversionRequest request = BaseRequest(env, quantity.page, quantity.item, from, from);
    request.input = AsciiNumberText(value);
    // A value that cannot be read fails every row alike: said once.
    if (const std::optional<std::string> own = NumberFaultText(request)) {
        std::cerr << texts::kProgramPrefix << "'" << value << "': " << *own << '\n';
        return 1;
    }
    const std::vector<TableRow> rows = BuildConversionTable(request);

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
    return failed ? 1 : 0;
}

int Table(const TableOptions& options) {
    Environment env;
    if (const std::optional<int> failed = MakeEnvironment(options.conversion.settings, env)) return *failed;
    QuantityPlace quantity;
    int from = 0;
    std::string error;
    if (options.quantity.empty() ? !InferQuantity({options.from}, quantity, error)
                                 : !FindQuantity(options.quantity, quantity, error))
        return Usage(error);
    if (!FindUnit(quantity, options.from, from, error)) return Usage(std::string(texts::kFromPrefix) + error);
    if (const std::optional<int> failed = ApplyConversionOptions(options.conversion, env)) return *failed;
    const TableForm form = options.json ? TableForm::Json : options.tsv ? TableForm::Tsv : TableForm::Text;
    return RunTable(env, quantity, from, options.value, form, std::cout);
}

}  // namespace

void AddTable(CLI::App& app, int& status) {
    auto options = std::make_shared<TableOptions>();
    CLI::App* table = app.add_subcommand("table", texts::kTableHelp);
    table->add_option("--quantity", options->quantity, texts::kQuantityHelp);
    table->add_option("--from", options->from, texts::kFromHelp)->required();
    AddDisplayOptions(*table, options->conversion);
    AddConstantOptions(*table, options->conversion);
    CLI::Option* json = table->add_flag("--json", options->json, texts::kJsonHelp);
    table->add_flag("--tsv", options->tsv, texts::kTsvHelp)->excludes(json);
    table->add_option("VALUE", options->value, texts::kTableValueHelp)->required();
    table->callback([options, &status] { status = Table(*options); });
}

}  // namespace tanikon::cli
