/*
 * Turns selected table rows into clipboard text in one of four CopyFormats. Lines are one per row,
 * joined by newlines with none after the last. The label form copies every row, headings as a bare
 * label. The value forms skip rows without a result. BothNotations adds the source value in
 * braces, taken from the typed text or the source row's result.
 */
#include "engine/table/copy_formats.hpp"

#include "engine/text/unit_label.hpp"

namespace tanikon {

namespace {

// A cell holds one line and no tab.
std::string Cell(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Runs of line breaks and tabs become one space, and none is added at the start: "a\r\n\tb
        // " gives "a b". Ordinary spaces are kept as they are.
        if (c == '\r' || c == '\n' || c == '\t') {
            if (!out.empty() && out.back() != ' ') out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    size_t lead = out.find_first_not_of(' ');
    // A cell of only spaces becomes empty.
    return lead == std::string::npos ? std::string() : out.substr(lead);
}

// A null source, a heading or an errored row has no value to copy.
bool HasValue(const TableRow* row) { return row && !row->heading && row->result; }

std::string WithSymbol(const TableRow& row) {
    if (row.chain) return *row.result;  // its units are in its value
    return *row.result + " " + std::string(LeadingSymbol(row.label));
}

// The symbol in the label's brackets when the unit also answers to it
// (" at  (=kgf/cm2)"); a bracket that names another unit (" bar
// (=Mdyn/cm2)") leaves the label's own.
std::string BracedSymbol(std::string_view label, const std::vector<std::string_view>& names) {
    // The label's readings are the outer loop, so their order decides which match wins.
    for (const std::string& reading : LabelReadings(label))
        for (std::string_view name : names)
            if (name == reading) return reading;
    return std::string(LeadingSymbol(label));
}

// " {1 kgf/cm2}": the source value written after a result.
std::string InBraces(std::string_view source, std::string_view sourceLabel,
                     const std::vector<std::string_view>& sourceNames) {
    return " {" + std::string(source) + ' ' + BracedSymbol(sourceLabel, sourceNames) + '}';
}

}  // namespace

std::string BothNotations(std::string_view result, std::string_view resultLabel, std::string_view source,
                          std::string_view sourceLabel, const std::vector<std::string_view>& sourceNames) {
    // Gives "result symbol {source symbol}".
    return std::string(result) + ' ' + std::string(LeadingSymbol(resultLabel)) +
           InBraces(source, sourceLabel, sourceNames);
}

std::string CopyRows(const std::vector<const TableRow*>& rows, CopyFormat format,
                     const TableRow* source, std::string_view typedSource, bool typedWithUnits) {
    // The typed source is cleaned once and shared by every line.
    const std::string typed = Cell(typedSource);
    std::string out;
    bool first = true;
    for (const TableRow* row : rows) {
        std::string line;
        switch (format) {
            case CopyFormat::LabelAndValue:
                line = Cell(TrimLabel(row->label));
                if (row->heading) break;
                line += '\t';
                // Error text is passed through Cell; a result is copied as is. A row with neither
                // still gets its label and a tab.
                if (row->error) line += Cell(row->error->text);
                else if (row->result) line += *row->result;
                break;
            case CopyFormat::Value:
                // `continue` skips the separator too, so skipped rows leave no blank line.
                if (!HasValue(row)) continue;
                line = *row->result;
                break;
            case CopyFormat::ValueAndSymbol:
                if (!HasValue(row)) continue;
                line = WithSymbol(*row);
                break;
            case CopyFormat::BothNotations:
                if (!HasValue(row)) continue;
                line = WithSymbol(*row);
                // A source without a value leaves the line without braces.
                if (!HasValue(source)) break;
                if (typed.empty())
                    line += InBraces(*source->result, source->label, source->names);
                else if (typedWithUnits)
                    line += " {" + typed + '}';
                else
                    line += InBraces(typed, source->label, source->names);
                break;
        }
        // Newlines go only between lines, never after the last.
        if (!first) out += '\n';
        first = false;
        out += line;
    }
    return out;
}

}  // namespace tanikon
