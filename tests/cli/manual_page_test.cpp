// The manual page documents every option the command line accepts, under
// the subcommand that takes it: an option left out of the help (an empty
// group) or a page not regenerated would be missed here.
#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "cli/subcommands.hpp"

namespace {
namespace manual_page {  // built in one unit with its neighbours

std::string ReadPage() {
    std::ifstream in(TANIKON_BUILD_DIR "/man/tanikon-cli.1");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A name as the page writes it: every "-" a minus sign.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

// The part of the page under the subcommand's heading.
std::string Section(const std::string& page, const std::string& path) {
    const size_t start = page.find(".SS \"" + path + " [OPTIONS]");
    if (start == std::string::npos) return {};
    size_t end = page.find("\n.S", start + 1);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void ExpectDocumented(const std::string& page, CLI::App& command, const std::string& path, int& checked) {
    for (CLI::App* sub : command.get_subcommands([](CLI::App*) { return true; })) {
        const std::string subPath = path.empty() ? sub->get_name() : path + " " + sub->get_name();
        const std::string section = Section(page, subPath);
        EXPECT_FALSE(section.empty()) << "no section for " << subPath;
        for (const CLI::Option* option : sub->get_options()) {
            if (option == sub->get_help_ptr()) continue;
            if (option->get_positional()) {
                EXPECT_NE(section.find(option->get_name(true)), std::string::npos) << subPath << " " << option->get_name(true);
                continue;
            }
            for (const std::string& name : option->get_lnames()) {
                EXPECT_NE(section.find("\\fB" + Roff("--" + name)), std::string::npos) << subPath << " --" << name;
                ++checked;
            }
            for (const std::string& name : option->get_snames())
                EXPECT_NE(section.find(Roff("-" + name)), std::string::npos) << subPath << " -" << name;
        }
        ExpectDocumented(page, *sub, subPath, checked);
    }
}

TEST(ManualPage, DocumentsEveryOptionOfEverySubcommand) {
    const std::string page = ReadPage();
    ASSERT_FALSE(page.empty()) << "no manual page in " TANIKON_BUILD_DIR "/man";
    CLI::App app;
    int status = 0;
    tanikon::cli::AddSubcommands(app, status);
    int checked = 0;
    ExpectDocumented(page, app, "", checked);
    EXPECT_GT(checked, 30);  // the walk reached the options at all
    // The hand-written parts the issue asks for are there too.
    for (const char* heading : {".SH FILES", ".SH EXIT STATUS", ".SH EXAMPLES"})
        EXPECT_NE(page.find(heading), std::string::npos) << heading;
}

}  // namespace manual_page
}  // namespace
