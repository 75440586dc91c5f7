// list: every tab, quantity and unit label.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue/built_names.hpp"
#include "catalogue/unit_names.hpp"
#include "catalogue/user_units.hpp"
#include "catalogue/user_units_table.hpp"
#include "cli/json_io.hpp"
#include "cli/list.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"
#include "cli/unit_lookup.hpp"
#include "engine/messages/shown_text.hpp"
#include "engine/settings/paths.hpp"
#include "engine/text/unit_label.hpp"

namespace tanikon::cli {

namespace {

// Prints every page as "index caption", then each of its quantities indented as "page:item
// caption". The unit labels follow, one per line as `#u "label"`, with control characters escaped.
// A quantity without labels gets kNotConvertedYet after its caption. Always returns 0.
int RunList(bool json, std::ostream& out) {
    if (json) {
        out << CatalogueJson() << '\n';
        return 0;
    }
    for (const catalogue::Page& page : catalogue::Pages()) {
        out << page.index << ' ' << page.caption << '\n';
        for (size_t i = 0; i < page.items.size(); ++i) {
            // Labels are looked up by page index and the item's position, so item 2 of page 3
            // prints as "3:2".
            const auto& labels = catalogue::UnitLabels(page.index, static_cast<int>(i));
            out << "  " << page.index << ':' << i << ' ' << page.items[i];
            if (labels.empty()) out << texts::kNotConvertedYet;
            out << '\n';
            for (size_t u = 0; u < labels.size(); ++u)
                out << "      #" << u << " \"" << messages::EscapeControls(labels[u]) << "\"\n";
        }
    }
    return 0;
}

// What a shell completes a word from: one a line, each once, in list order.
class Lines {
public:
    explicit Lines(std::ostream& out) : out_(out) {}
    // An empty line is dropped, and so is any text already seen. The check uses the raw text, and
    // escaping happens only on output.
    void Add(std::string_view line) {
        if (!line.empty() && seen_.emplace(line).second) out_ << messages::EscapeControls(line) << '\n';
    }

private:
    std::ostream& out_;
    std::set<std::string, std::less<>> seen_;
};

// Each caption is split by CaptionParts, and every part is offered on its own. A part shared by
// several captions is printed once, where it first appears.
int RunCaptions(std::ostream& out) {
    Lines lines(out);
    for (const catalogue::Page& page : catalogue::Pages())
        for (std::string_view caption : page.items)
            for (std::string_view part : catalogue::CaptionParts(caption)) lines.Add(part);
    return 0;
}

// Every name the units answer to, romaji included; a label whole, with its
// blanks and brackets, is no word to complete. item -1: every quantity.
void AddUnitNames(int page, int item, Lines& lines) {
    // With item -1 every key passes. Otherwise both page and item must match.
    for (const catalogue::BuiltKey& key : catalogue::BuiltUnitKeys()) {
        if (item >= 0 && (key.page != page || key.item != item)) continue;
        const UnitConverter* converter = catalogue::FindConverter(key.page, key.item);
        // A key whose written form equals the unit's trimmed label is skipped, since a whole label
        // is not a word to complete. A key whose converter is not found is kept.
        if (converter && key.written == TrimLabel(converter->labels()[key.unit])) continue;
        lines.Add(key.written);
    }
}

// The labels of the user's units, which are their names.
void AddUserUnitNames(int page, int item, Lines& lines) {
    for (const QuantityPlace& q : catalogue::AllQuantities()) {
        if (item >= 0 && (q.page != page || q.item != item)) continue;
        // Only user converters that are UserUnitsTable contribute labels. A null or other
        // converter is skipped.
        const auto* table = dynamic_cast<const catalogue::UserUnitsTable*>(catalogue::UserConverter(q.page, q.item));
        if (!table) continue;
        for (const catalogue::UserUnitsTable::LabelForms& label : table->labelForms()) lines.Add(label.written);
    }
}

int RunNames(const std::string& quantityText, const std::string& settingsPath, std::ostream& out) {
    // The user's units complete as the catalogue's do; what is wrong with
    // their file convert and units check tell.
    const std::string settings = settingsPath.empty() ? SettingsFilePath() : settingsPath;
    // User units are loaded before listing, so AddUserUnitNames can see them. A failed load leaves
    // only the catalogue's names.
    if (!settings.empty()) catalogue::LoadUserUnits(catalogue::UserUnitsPath(settings), PhysicalConstants::BuiltIn());
    Lines lines(out);
    int page = -1, item = -1;
    // Without --quantity, page and item stay -1 and names of every quantity are printed.
    if (!quantityText.empty()) {
        QuantityPlace quantity;
        std::string error;
        // An unknown or ambiguous quantity prints nothing and returns Usage's status.
        if (!FindQuantity(quantityText, quantity, error)) return Usage(error);
        page = quantity.page;
        item = quantity.item;
    }
    AddUnitNames(page, item, lines);
    AddUserUnitNames(page, item, lines);
    return 0;
}

struct ListOptions {
    bool json = false;
    bool captions = false;
    bool names = false;
    std::string quantity;
    std::string settingsPath;
};

}  // namespace

// Collects the same deduplicated, escaped lines as `list --names` for every quantity, but without
// the user's units, and splits them back at each line break.
std::vector<std::string> UnitNamesToComplete() {
    std::ostringstream out;
    Lines lines(out);
    AddUnitNames(-1, -1, lines);
    std::vector<std::string> names;
    std::istringstream in(out.str());
    for (std::string name; std::getline(in, name);) names.push_back(std::move(name));
    return names;
}

void AddList(CLI::App& app, int& status) {
    // Held by shared_ptr, which the callback captures, so the options outlive AddList until
    // parsing runs. status is written by reference and must outlive the parse.
    auto options = std::make_shared<ListOptions>();
    CLI::App* list = app.add_subcommand("list", texts::kListHelp);
    CLI::Option* json = list->add_flag("--json", options->json, texts::kJsonHelp);
    // --captions excludes --json, and --names excludes both. --quantity and --settings need
    // --names.
    CLI::Option* captions = list->add_flag("--captions", options->captions, texts::kCaptionsHelp)->excludes(json);
    CLI::Option* names = list->add_flag("--names", options->names, texts::kNamesHelp)->excludes(json, captions);
    list->add_option("--quantity", options->quantity, texts::kListQuantityHelp)->needs(names);
    list->add_option("--settings", options->settingsPath, texts::kListSettingsHelp)->needs(names);
    list->callback([options, &status] {
        // At most one mode applies: captions, else names, else the plain or JSON list.
        if (options->captions) status = RunCaptions(std::cout);
        else if (options->names) status = RunNames(options->quantity, options->settingsPath, std::cout);
        else status = RunList(options->json, std::cout);
    });
}

}  // namespace tanikon::cli
