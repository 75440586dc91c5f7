/*
 * Builds the rows of the conversion table. The input is evaluated once, then each non-heading unit
 * of the quantity is converted through ConvertEvaluated with only the target changed. Each outcome
 * becomes a result and value, or a RowError. Headings are kept as rows, so a row's position equals
 * its unit number. ChainRow then appends the quantity's chains, each rendered from the value in
 * the row of its first unit.
 */
#include "engine/table/conversion_table.hpp"

#include "engine/quantity_input/unit_chain.hpp"

namespace tanikon {

namespace {

TableRow ChainRow(const std::vector<TableRow>& rows, const UnitChain& chain, const UnitConverter& converter,
                  const ConversionRequest& request) {
    TableRow row;
    // A chain's unit is its own row position, past every unit.
    row.unit = static_cast<int>(rows.size());
    row.label = chain.label;
    row.chain = true;
    const int first = chain.units.front();
    // Indexing by unit number works because the main loop pushes one row per label, headings
    // included.
    const TableRow& source = rows[static_cast<size_t>(first)];
    row.notes = source.notes;
    row.error = source.error;
    // A source row without a value (an error or a heading) gives the chain the same error and
    // notes, and no result.
    if (!source.value) return row;
    try {
        std::string text, refusal;
        if (RenderChain(*source.value, first, chain.units, converter, request.constants, request.display, text,
                        refusal))
            row.result = std::move(text);
        else
            row.error = RowError{"message", refusal, refusal};
    } catch (const Exception& e) {
        const EscapedError escaped = Escaped(e);
        row.error = RowError{escaped.kind, escaped.message, escaped.HandlerText()};
    }
    return row;
}

}  // namespace

std::vector<TableRow> BuildConversionTable(const ConversionRequest& request) {
    ConversionRequest one = request;
    // -1 is the history-off limit, so reading the input records no history line.
    one.historyLimit = -1;
    // Every row reads the same input: it is read once.
    return BuildConversionTable(request, EvaluateRequestInput(one));
}

std::vector<TableRow> BuildConversionTable(const ConversionRequest& request, const EvaluatedInput& input) {
    std::vector<TableRow> rows;
    const UnitConverter* converter =
        request.quantities ? request.quantities->Find(request.page, request.item).converter : nullptr;
    if (!converter) return rows;
    const auto& labels = converter->labels();
    rows.reserve(labels.size());
    ConversionRequest one = request;
    // One copy serves every row; only `to` changes per unit.
    one.historyLimit = -1;
    for (size_t u = 0; u < labels.size(); ++u) {
        TableRow row;
        row.unit = static_cast<int>(u);
        row.label = labels[u];
        row.names = converter->names(row.unit);
        if (converter->isHeading(row.unit)) {
            row.heading = true;
            rows.push_back(std::move(row));
            // Headings are pushed unconverted to keep positions aligned with unit numbers.
            continue;
        }
        one.to = row.unit;
        ConversionOutcome outcome = ConvertEvaluated(one, input);
        row.notes = std::move(outcome.notes);
        // An error takes precedence over a message; a value is stored only on success.
        if (outcome.error) {
            row.error = RowError{outcome.error->kind, outcome.error->message, outcome.error->HandlerText()};
        } else if (outcome.message) {
            row.error = RowError{"message", outcome.message->text, outcome.message->text};
        } else {
            row.result = std::move(outcome.resultText);
            row.value = outcome.value;
        }
        rows.push_back(std::move(row));
    }
    // `quantities` is non-null here, because `converter` was found through it.
    for (const UnitChain& chain : request.quantities->Chains(request.page, request.item))
        rows.push_back(ChainRow(rows, chain, *converter, request));
    return rows;
}

}  // namespace tanikon
