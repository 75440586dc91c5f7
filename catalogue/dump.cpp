/*
 * Writes the catalogue as text for comparison against a golden file. WriteDump walks every page
 * and quantity that has a converter, converts 1 of each unit into the first unit and back, and
 * prints the value together with the notes of both directions. WriteIds prints each quantity key
 * followed by the ids of its catalogue units. Both read only through the catalogue functions, so
 * their output follows Pages and AllQuantities order.
 */
#include "catalogue/dump.hpp"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "engine/render/render.hpp"

namespace tanikon::catalogue {

namespace {

// Converts 1 between two units of a quantity; the text of the value or of
// what stopped it, and the notes.
std::string DumpConversion(const PhysicalConstants& constants, const UnitConverter& converter,
                           int from, int to, std::vector<std::string>& notes) {
    NoteSink sink;
    ConversionContext ctx{from, to, constants, sink, std::nullopt};
    std::string text;
    try {
        Extended v = converter.Convert(Extended(1), ctx);
        // A refusal is printed in parentheses in place of a number, so a refused conversion still
        // leaves its line in the dump.
        text = ctx.refusal ? "(" + ctx.refusal->text + ")" : NoteNumber(v);
    } catch (const Exception& e) {
        // An error is written as its kind and message, so a throwing unit shows up in the golden
        // file instead of stopping the dump.
        text = std::string(e.kindName()) + ": " + e.message();
    }
    // The notes are handed back even when the conversion threw or was refused.
    notes = sink.lines();
    return text;
}

// The names a unit answers to besides its label, on a line of their own.
void WriteNames(const std::vector<std::string_view>& names, std::ostream& out) {
    // A unit without extra names writes no names line at all.
    if (names.empty()) return;
    out << "    names:";
    for (size_t i = 0; i < names.size(); ++i) out << (i ? ", " : " ") << names[i];
    out << '\n';
}

}  // namespace

void WriteDump(const PhysicalConstants& constants, std::ostream& out) {
    for (const Page& page : Pages()) {
        for (size_t item = 0; item < page.items.size(); ++item) {
            const UnitConverter* converter = FindConverter(page.index, static_cast<int>(item));
            if (!converter) continue;
            const auto& labels = converter->labels();
            out << "== " << page.index << ':' << item << ' ' << page.caption << " / "
                << page.items[item] << " (in \"" << labels[0] << "\")\n";
            for (size_t i = 0; i < labels.size(); ++i) {
                std::vector<std::string> in, back;
                std::string value = DumpConversion(constants, *converter, static_cast<int>(i), 0, in);
                // The return trip's value is dropped; only its notes are written, after the '<'
                // marks.
                DumpConversion(constants, *converter, 0, static_cast<int>(i), back);
                out << '#' << i << " \"" << labels[i] << "\" = " << value << '\n';
                WriteNames(converter->names(static_cast<int>(i)), out);
                for (const std::string& line : in) out << "    > " << line << '\n';
                for (const std::string& line : back) out << "    < " << line << '\n';
            }
        }
    }
}

void WriteIds(std::ostream& out) {
    for (QuantityPlace quantity : AllQuantities()) {
        out << "== " << QuantityKey(quantity) << ' ' << QuantityCaption(quantity.page, quantity.item) << '\n';
        // AllQuantities yields only places inside the tables, so BaseConverter does not return
        // nullptr here. User units are left out of the id file.
        const UnitConverter& converter = *BaseConverter(quantity.page, quantity.item);
        for (size_t unit = 0; unit < converter.labels().size(); ++unit) {
            const std::string id = UnitId(quantity, static_cast<int>(unit));
            // Rows with no key, such as headings, give an empty id and are skipped.
            if (!id.empty()) out << id << " \"" << converter.labels()[unit] << "\"\n";
        }
    }
}

}  // namespace tanikon::catalogue
