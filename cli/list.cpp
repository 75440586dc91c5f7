// list: every tab, quantity and unit label.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "catalogue/catalogue.hpp"
#include "cli/json_io.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"

namespace tanikon::cli {

namespace {

int RunList(bool json, std::ostream& out) {
    if (json) {
        out << CatalogueJson() << '\n';
        return 0;
    }
    for (const catalogue::Page& page : catalogue::Pages()) {
        out << page.index << ' ' << page.caption << '\n';
        for (size_t i = 0; i < page.items.size(); ++i) {
            const auto& labels = catalogue::UnitLabels(page.index, static_cast<int>(i));
            out << "  " << page.index << ':' << i << ' ' << page.items[i];
            if (labels.empty()) out << texts::kNotConvertedYet;
            out << '\n';
            for (size_t u = 0; u < labels.size(); ++u)
                out << "      #" << u << " \"" << labels[u] << "\"\n";
        }
    }
    return 0;
}

}  // namespace

void AddList(CLI::App& app, int& status) {
    auto json = std::make_shared<bool>(false);
    CLI::App* list = app.add_subcommand("list", texts::kListHelp);
    list->add_flag("--json", *json, texts::kJsonHelp);
    list->callback([json, &status] { status = RunList(*json, std::cout); });
}

}  // namespace tanikon::cli
