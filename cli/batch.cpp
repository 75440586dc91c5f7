// batch: JSON lines in, one JSON answer per line out, in order.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <string>

#include "cli/batch.hpp"
#include "cli/batch_request.hpp"
#include "cli/json_io.hpp"
#include "cli/shared_options.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"

namespace tanikon::cli {

int RunBatch(const Environment& env, std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string error;
        ConversionRequest request;
        if (ReadBatchRequest(env, line, request, error))
            out << AnswerJson(RunConversion(request)) << '\n';
        else
            out << RequestErrorJson(error) << '\n';
        if (!out.flush()) return 1;
    }
    return 0;
}

void AddBatch(CLI::App& app, int& status) {
    auto settings = std::make_shared<SettingsChoice>();
    CLI::App* batch = app.add_subcommand("batch", texts::kBatchHelp);
    // Where the constants and the display form come from; a request sets its own.
    batch->add_flag("--defaults", settings->defaults, texts::kDefaultsHelp);
    batch->add_option("--library", settings->library, texts::kLibraryHelp);
    batch->add_option("--settings", settings->settingsPath, texts::kSettingsHelp);
    batch->add_flag("--window-format", settings->windowFormat, texts::kWindowFormatHelp);
    batch->callback([settings, &status] {
        Environment env;
        if (const std::optional<int> failed = MakeEnvironment(*settings, env)) {
            status = *failed;
            return;
        }
        status = RunBatch(env, std::cin, std::cout);
    });
}

}  // namespace tanikon::cli
