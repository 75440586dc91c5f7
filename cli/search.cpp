// search: the units whose names match a text, in rank order.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <string>

#include "catalogue/unit_search.hpp"
#include "catalogue/user_units.hpp"
#include "engine/messages/shown_text.hpp"
#include "engine/settings/paths.hpp"
#include "cli/json_io.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"

namespace tanikon::cli {

namespace {

// 1 when nothing matches.
int RunSearch(const std::string& text, bool json, std::ostream& out) {
    // The user's units are found too; convert tells what is wrong with the file.
    catalogue::LoadUserUnits(catalogue::UserUnitsPath(SettingsFilePath()), PhysicalConstants::BuiltIn());
    // The user's units must be loaded before this search so that their names can match as well.
    const std::vector<catalogue::UnitHit> hits = catalogue::SearchUnits(text);
    if (json) {
        out << SearchJson(hits) << '\n';
    } else {
        // In the text form, each hit is one line: page:item, " #" and the unit, a tab, the hit's
        // path, a tab, and the text that matched.
        for (const catalogue::UnitHit& h : hits)
            out << h.page << ':' << h.item << " #" << h.unit << '\t'
                << messages::EscapeControls(catalogue::HitPath(h)) << '\t' << messages::EscapeControls(h.matched)
                << '\n';
    }
    // When nothing matches, the listing has already been written to out (with --json, the JSON of
    // no hits), and the refusal goes to standard error.
    if (!hits.empty()) return 0;
    // The user's text reaches standard error only through Excerpt and EscapeControls, just as the
    // hit fields go through EscapeControls in the listing.
    std::cerr << texts::kProgramPrefix << messages::EscapeControls(texts::NoUnitMatches(messages::Excerpt(text)))
              << '\n';
    return 1;
}

}  // namespace

void AddSearch(CLI::App& app, int& status) {
    // The values sit behind shared pointers because CLI11 keeps references to *text and *json
    // until parsing ends, and the callback's copies keep them alive after AddSearch returns.
    auto text = std::make_shared<std::string>();
    auto json = std::make_shared<bool>(false);
    CLI::App* search = app.add_subcommand("search", texts::kSearchHelp);
    search->add_option("TEXT", *text, texts::kSearchTextHelp)->required();
    search->add_flag("--json", *json, texts::kJsonHelp);
    // The callback runs only after the command line is parsed, so status must be an int that
    // outlives parsing.
    search->callback([text, json, &status] { status = RunSearch(*text, *json, std::cout); });
}

}  // namespace tanikon::cli
