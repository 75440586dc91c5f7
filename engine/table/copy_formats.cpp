#include "engine/table/copy_formats.hpp"

#include "engine/text/unit_label.hpp"

namespace tanikon {

namespace {

// A cell holds one line and no tab.
std::string Cell(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n' || c == '\t') {
            if (!out.empty() && out.back() != ' ') out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    size_t lead = out.find_first_not_of(' ');
    return lead == std::string::npos ? std::string() : out.substr(lead);
}

bool HasValue(const TableRow* row) { return row && !row->heading && row->result; }

std::string WithSymbol(const TableRow& row) {
    if (row.chain) return *row.result;  // its units are in its value
    return *row.result + " " + std::string(LeadingSymbol(row.label));
}

}  // namespace

std::string CopyRows(const std::vector<const TableRow*>& rows, CopyFormat format,
                     const TableRow* source) {
    std::string out;
    bool first = true;
    for (const TableRow* row : rows) {
        std::string line;
        switch (format) {
            case CopyFormat::LabelAndValue:
                line = Cell(TrimLabel(row->label));
                if (row->heading) break;
                line += '\t';
                if (row->error) line += Cell(row->error->text);
                else if (row->result) line += *row->result;
                break;
            case CopyFormat::Value:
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
                if (HasValue(source)) line += " {" + WithSymbol(*source) + "}";
                break;
        }
        if (!first) out += '\n';
        first = false;
        out += line;
    }
    return out;
}

}  // namespace tanikon
