// tanikon-cli: the converter's engine for scripts and batch work.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <iostream>
#include <vector>

#include "cli/arguments.hpp"
#include "cli/ask.hpp"
#include "cli/language.hpp"
#include "cli/library_time_limit.hpp"
#include "cli/shared_options.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"
#include "engine/render/render.hpp"

namespace {

int Run(int argc, char** argv) {
    CLI::App app{tanikon::cli::texts::kProgramHelp};
    app.require_subcommand(0, 1);
    int status = 0;
    tanikon::cli::AddSubcommands(app, status);
    // Without a subcommand, the words left are a question; its options
    // are convert's.
    tanikon::cli::ConversionOptions question;
    tanikon::cli::AddDisplayOptions(app, question);
    tanikon::cli::AddConstantOptions(app, question);
    app.footer(tanikon::cli::texts::kQuestionHelp);
    app.prefix_command();
    tanikon::cli::TranslateHelp(app);
    tanikon::cli::TranslateHelpLabels(app);

    // A lone "-" is the streaming value, not an option.
    const std::vector<const char*> args = tanikon::cli::NumbersAsValues(argc, argv);
    try {
        app.parse(static_cast<int>(args.size()), args.data());
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() != 0) return tanikon::cli::Usage(e.what());
        return tanikon::cli::FinishOutput(app.exit(e));
    }
    if (app.get_subcommands().empty()) {
        std::string words;
        for (const std::string& word : app.remaining()) words += (words.empty() ? "" : " ") + word;
        if (!words.empty()) status = tanikon::cli::AskOnce(words, question, stdout, stderr);
        else if (!isatty(STDIN_FILENO)) status = tanikon::cli::AskLines(stdin, question, stdout, stderr);
        else status = tanikon::cli::AskInSession(question);
    }
    return tanikon::cli::FinishOutput(status);
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Typed numbers may use the locale's decimal comma, as in the window.
    tanikon::SetDecimalSeparator(tanikon::LocaleDecimalSeparator());
    tanikon::SetLibraryCallWatch(tanikon::cli::LibraryTimeLimit());
    tanikon::cli::SpeakUserLanguage(tanikon::cli::CatalogueDirectory());
    tanikon::cli::SpeakOnStandardError();
    const int status = Run(argc, argv);
    tanikon::cli::FinishStandardError();
    return status;
}
