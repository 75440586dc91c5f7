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

namespace {

// The longest request line: far beyond any real request, far below what
// would strain the memory.
constexpr std::size_t kMaxBatchLine = 1 << 20;

// One line without its end; false at the end of the input. A line longer
// than the limit is read to its end but not kept: tooLong says so.
bool ReadLine(std::streambuf& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    for (int c; (c = in.sbumpc()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n') return true;
        if (line.size() < kMaxBatchLine)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    return any;
}

}  // namespace

int RunBatch(const Environment& env, std::istream& in, std::ostream& out) {
    std::string line;
    bool tooLong = false;
    while (in.rdbuf() && ReadLine(*in.rdbuf(), line, tooLong)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string error;
        ConversionRequest request;
        if (tooLong)
            out << RequestErrorJson(texts::LineTooLong(kMaxBatchLine)) << '\n';
        else if (ReadBatchRequest(env, line, request, error))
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
    CLI::Option* library = batch->add_option("--library", settings->library, texts::kLibraryHelp);
    batch->add_flag("--no-library", settings->noLibrary, texts::kNoLibraryHelp)->excludes(library);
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
