#pragma once
// The texts the conversion table copies, for pasting into spreadsheets and
// documents. Rows are copied in the order given, one line each, joined by
// line feeds.
#include <string>
#include <string_view>
#include <vector>

#include "engine/table/conversion_table.hpp"

namespace tanikon {

enum class CopyFormat {
    LabelAndValue,   // "ft<TAB>3.28": a heading alone, a failing row with its error
    Value,           // "3.28"
    ValueAndSymbol,  // "3.28 ft"
    BothNotations,   // "0.0981 MPa {1 kgf/cm2}": the row, and the source in braces
};

// The rows as text in the format. Only LabelAndValue copies headings and
// failing rows; the others have no value to give for them. BothNotations
// takes the source's own row from the table (the input in the source unit).
// The dual notation: the result with its symbol, and the source value in
// braces with the symbol engineers write it with: "0.0981 MPa {1 kgf/cm2}"
// for " at  (=kgf/cm2)", which answers to the symbol in its brackets.
std::string BothNotations(std::string_view result, std::string_view resultLabel, std::string_view source,
                          std::string_view sourceLabel, const std::vector<std::string_view>& sourceNames);

// The braces quote the source as typed where it is given (a rounded source
// would be another value), whole where it names its own units.
std::string CopyRows(const std::vector<const TableRow*>& rows, CopyFormat format,
                     const TableRow* source = nullptr, std::string_view typedSource = {},
                     bool typedWithUnits = false);

}  // namespace tanikon
