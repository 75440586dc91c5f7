// tanikon-cli: the converter's engine for scripts and batch work.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <vector>

#include "cli/arguments.hpp"
#include "cli/escaping_buffer.hpp"
#include "cli/library_time_limit.hpp"
#include "cli/subcommands.hpp"
#include "cli/texts.hpp"
#include "engine/render/render.hpp"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Messages quote the input and the user's files: nothing of them may
    // work on the terminal.
    tanikon::cli::EscapingBuffer escapedErrors(std::cerr.rdbuf());
    std::streambuf* const errors = std::cerr.rdbuf(&escapedErrors);
    struct Restore {
        std::streambuf* buffer;
        ~Restore() { std::cerr.rdbuf(buffer); }
    } restore{errors};
    struct EscapedStderr {
        std::FILE* original = stderr;
        std::FILE* escaped = tanikon::cli::OpenEscapingFile(STDERR_FILENO);
        EscapedStderr() {
            if (escaped) stderr = escaped;
        }
        ~EscapedStderr() {
            stderr = original;
            if (escaped) std::fclose(escaped);
        }
    } escapedStderr;
    // Typed numbers may use the locale's decimal comma, as in the window.
    tanikon::SetDecimalSeparator(tanikon::LocaleDecimalSeparator());
    tanikon::SetLibraryCallWatch(tanikon::cli::LibraryTimeLimit());
    CLI::App app{tanikon::cli::texts::kProgramHelp};
    app.require_subcommand(1);
    int status = 0;
    tanikon::cli::AddSubcommands(app, status);

    // A lone "-" is the streaming value, not an option.
    app.allow_extras(false);
    const std::vector<const char*> args = tanikon::cli::NumbersAsValues(argc, argv);
    try {
        app.parse(static_cast<int>(args.size()), args.data());
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() != 0) return tanikon::cli::Usage(e.what());
        status = app.exit(e);
    }
    return tanikon::cli::FinishOutput(status);
}
