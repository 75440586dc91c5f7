// dump: every unit with its value in the quantity's first unit and the notes
// it writes on the way in and out, for reading against the unit tables.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "catalogue/dump.hpp"
#include "cli/environment.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"

namespace tanikon::cli {

// The catalogue as built in: no settings file, no formula library.
void AddDump(CLI::App& app, int& status) {
    CLI::App* dump = app.add_subcommand("dump", texts::kDumpHelp);
    auto ids = std::make_shared<bool>(false);
    dump->add_flag("--ids", *ids, texts::kDumpIdsHelp);
    dump->callback([&status, ids] {
        if (*ids) catalogue::WriteIds(std::cout);
        else catalogue::WriteDump(Environment().constants, std::cout);
        status = 0;
    });
}

}  // namespace tanikon::cli
