#pragma once
// Finding units by name, and one value in every unit of its quantity.
#include <iosfwd>
#include <string>

#include "cli/commands.hpp"

namespace tanikon::cli {

// The units whose names match the text, in rank order. 1 when none does.
int RunSearch(const std::string& text, bool json, std::ostream& out);

enum class TableForm { Text, Json, Tsv };

struct TableArgs {
    QuantityRef quantity;
    int from = 0;
    std::string value;
    TableForm form = TableForm::Text;
};

// One line per unit: its label and the result text, or the row's error; a
// heading alone. 1 when a row failed.
int RunTable(const Environment& env, const TableArgs& args, std::ostream& out);

}  // namespace tanikon::cli
