#include "engine/table/conversion_table.hpp"

namespace tanikon {

std::vector<TableRow> BuildConversionTable(const ConversionRequest& request) {
    std::vector<TableRow> rows;
    const UnitConverter* converter =
        request.quantities ? request.quantities->Find(request.page, request.item).converter : nullptr;
    if (!converter) return rows;
    const auto& labels = converter->labels();
    rows.reserve(labels.size());
    ConversionRequest one = request;
    one.historyLimit = -1;
    for (size_t u = 0; u < labels.size(); ++u) {
        TableRow row;
        row.unit = static_cast<int>(u);
        row.label = labels[u];
        row.names = converter->names(row.unit);
        if (converter->isHeading(row.unit)) {
            row.heading = true;
            rows.push_back(std::move(row));
            continue;
        }
        one.to = row.unit;
        ConversionOutcome outcome = RunConversion(one);
        row.notes = std::move(outcome.notes);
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
    return rows;
}

}  // namespace tanikon
