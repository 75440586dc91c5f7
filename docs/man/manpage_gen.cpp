// Writes a manual page: the hand-written template with the options filled
// in from the programs' own option tables and help texts, so the page says
// what --help says. manpage_gen cli|window TEMPLATE OUTPUT
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/subcommands.hpp"
#include "ui/common/command_line.hpp"

namespace {

// Text for roff: backslashes kept, no line taken for a request.
std::string Roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else out += c;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

// An option's names as typed: every "-" a minus sign.
std::string OptionNames(std::string_view names) {
    std::string out;
    for (char c : names) {
        if (c == '-') out += "\\-";
        else if (c == ',') out += ", ";
        else out += c;
    }
    return out;
}

void WriteOption(std::ostream& out, const CLI::Option& option) {
    out << ".TP\n";
    if (option.get_positional()) {
        out << ".I " << option.get_name(true) << "\n";
    } else {
        out << "\\fB" << OptionNames(option.get_name(false, true)) << "\\fR";
        const std::string type = option.get_type_name();
        if (!type.empty() && option.get_expected_max() != 0)
            out << " \\fI" << Roff(type) << "\\fR" << (option.get_expected_max() > 1 ? " ..." : "");
        out << "\n";
    }
    std::string help = Roff(option.get_description());
    if (option.get_required()) help += " (required)";
    out << help << "\n";
}

std::string Usage(const CLI::App& command, const std::string& path) {
    std::string usage = path + " [OPTIONS]";
    for (const CLI::Option* o : command.get_options([](const CLI::Option* o) { return o->get_positional(); }))
        usage += o->get_required() ? " " + o->get_name(true) : " [" + o->get_name(true) + "]";
    if (!command.get_subcommands([](const CLI::App*) { return true; }).empty()) usage += " SUBCOMMAND";
    return usage;
}

// Each subcommand, its own subcommands after it: its usage, what it does,
// and every option it takes but --help.
void WriteCommands(std::ostream& out, const CLI::App& app, const std::string& path) {
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        const std::string name = path.empty() ? command->get_name() : path + " " + command->get_name();
        out << ".SS \"" << Usage(*command, name) << "\"\n" << Roff(command->get_description()) << "\n";
        for (const CLI::Option* o : command->get_options()) {
            if (o == command->get_help_ptr()) continue;
            WriteOption(out, *o);
        }
        WriteCommands(out, *command, name);
    }
}

std::string CommandLineOptions() {
    CLI::App app;
    int status = 0;
    tanikon::cli::AddSubcommands(app, status);
    std::ostringstream out;
    WriteCommands(out, app, "");
    return out.str();
}

std::string WindowOptions() {
    std::ostringstream out;
    for (const auto& option : tanikon::ui::command_line::kOptions)
        out << ".TP\n\\fB" << OptionNames(option.name) << "\\fR\n" << Roff(option.help) << "\n";
    out << ".PP\n" << Roff(tanikon::ui::command_line::kQtOptionsNote) << "\n";
    return out.str();
}

// The template's line that the options replace: a roff comment, so the
// template is a page of its own.
constexpr std::string_view kOptionsMarker = ".\\\" The options, from the program's own help";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: manpage_gen cli|window TEMPLATE OUTPUT\n";
        return 2;
    }
    const std::string kind = argv[1];
    std::ifstream in(argv[2]);
    if (!in) {
        std::cerr << "manpage_gen: cannot read " << argv[2] << "\n";
        return 1;
    }
    const std::string generated = kind == "cli" ? CommandLineOptions() : WindowOptions();
    std::ostringstream page;
    for (std::string line; std::getline(in, line);) {
        if (line == kOptionsMarker) page << generated;
        else page << line << "\n";
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << page.str();
    return out.flush() ? 0 : 1;
}
