/*
 * Runs two commands, each writing to the stream it is given. RunSearch lists the hits from
 * SearchUnits, either as a JSON array or as tab-separated lines. RunTable builds a request with
 * BaseRequest, turns it into a conversion table, and writes the rows as JSON built by RowJson, as
 * CopyRows label-and-value text, or as plain lines. Each returns 1 when no unit matched or some
 * row carries an error, and 0 otherwise; neither writes to standard error.
 */
#include "cli/search_table.hpp"

#include <ostream>

#include "catalogue/unit_search.hpp"
#include "cli/json_io.hpp"
#include "cli/one_line.hpp"
#include "engine/table/conversion_table.hpp"
#include "engine/table/copy_formats.hpp"

namespace tanikon::cli {

using nlohmann::json;

int RunSearch(const std::string& text, bool json, std::ostream& out) {
    const std::vector<catalogue::UnitHit> hits = catalogue::SearchUnits(text);
    if (json) {
        // The array starts empty, so a search with no hits still writes a valid empty JSON array.
        nlohmann::json array = nlohmann::json::array();
        for (const catalogue::UnitHit& h : hits)
            array.push_back({{"page", h.page},
                             {"item", h.item},
                             {"unit", h.unit},
                             {"quantity", std::string(h.quantity)},
                             {"label", std::string(h.label)},
                             {"matched", std::string(h.matched)}});
        out << array.dump() << '\n';
    } else {
        for (const catalogue::UnitHit& h : hits)
            out << h.page << ':' << h.item << " #" << h.unit << '\t' << catalogue::HitPath(h) << '\t'
                << h.matched << '\n';
    }
    // The listing is written in full before the status is chosen, so the caller gets both the
    // output and the exit code.
    return hits.empty() ? 1 : 0;
}

namespace {

// The result and the error become JSON null when absent, while "heading" appears only when true,
// so readers must treat a missing key as false.
nlohmann::json RowJson(const TableRow& row) {
    nlohmann::json j = {{"unit", row.unit},
                        {"label", std::string(row.label)},
                        {"result", row.result ? nlohmann::json(*row.result) : nlohmann::json(nullptr)},
                        {"value", ValueJson(row.value)},
                        {"error", row.error ? nlohmann::json{{"kind", row.error->kind},
                                                             {"message", row.error->message}}
                                            : nlohmann::json(nullptr)}};
    if (row.heading) j["heading"] = true;
    return j;
}

}  // namespace

int RunTable(const Environment& env, const TableArgs& args, std::ostream& out) {
    ConversionRequest request =
        BaseRequest(env, args.quantity.page, args.quantity.item, args.from, args.from);
    request.input = args.value;
    const std::vector<TableRow> rows = BuildConversionTable(request);

    bool failed = false;
    // The scan only sets a flag: every row is still written, and the exit code just reports that
    // some row failed.
    for (const TableRow& row : rows) failed = failed || row.error;
    switch (args.form) {
        case TableForm::Json: {
            nlohmann::json array = nlohmann::json::array();
            for (const TableRow& row : rows) array.push_back(RowJson(row));
            out << array.dump() << '\n';
            break;
        }
        case TableForm::Tsv: {
            std::vector<const TableRow*> all;
            // These pointers point into rows, which lives until the function returns, so they stay
            // valid through CopyRows.
            for (const TableRow& row : rows) all.push_back(&row);
            out << CopyRows(all, CopyFormat::LabelAndValue) << '\n';
            break;
        }
        case TableForm::Text:
            for (const TableRow& row : rows) {
                out << row.label;
                if (row.result) out << "  " << *row.result;
                // OneLine flattens a multi-line error so that each unit keeps exactly one output
                // line.
                if (row.error) out << "  " << OneLine(row.error->text);
                out << '\n';
            }
            break;
    }
    out.flush();
    return failed ? 1 : 0;
}

}  // namespace tanikon::cli
