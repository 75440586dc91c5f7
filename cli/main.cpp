// tanikon-cli: the converter's engine for scripts and batch work.
#include <CLI/CLI.hpp>

#include <clocale>
#include <iostream>

#include "cli/commands.hpp"
#include "cli/search_table.hpp"
#include "cli/settings_env.hpp"
#include "engine/settings/paths.hpp"

using namespace tanikon;
using namespace tanikon::cli;

namespace {

int Usage(const std::string& message) {
    std::cerr << "tanikon-cli: " << message << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    CLI::App app{"Tanikon unit converter, command line"};
    app.require_subcommand(1);

    bool json = false;
    auto* list = app.add_subcommand("list", "List every tab, quantity and unit label");
    list->add_flag("--json", json, "Print JSON");

    std::string quantity, from, to, format, library, value;
    int digits = -1;
    bool notes = false, defaults = false;
    std::vector<std::string> constants;
    auto* convert = app.add_subcommand("convert", "Convert one value, or stream values with -");
    convert->add_option("--quantity", quantity, "Caption (長さ) or PAGE:ITEM")->required();
    convert->add_option("--from", from, "Source unit: label, symbol or #INDEX")->required();
    convert->add_option("--to", to, "Target unit: label, symbol or #INDEX")->required();
    convert->add_option("--format", format, "general, fixed or exponent")
        ->check(CLI::IsMember({"general", "fixed", "exponent"}));
    convert->add_option("--digits", digits, "Digits of the result")->check(CLI::Range(0, 99));
    convert->add_flag("--notes", notes, "Also print the explanatory lines");
    convert->add_option("--const", constants, "NAME=TEXT: set a constant (e.g. Feet=0.3)");
    convert->add_option("--library", library, "Path of the formula library");
    convert->add_flag("--defaults", defaults, "Ignore the settings file");
    std::string settings;
    convert->add_option("--settings", settings, "Read this settings file instead of the user's");
    convert->add_option("VALUE", value, "The value, or - to read one value per line")->required();

    std::string searchText;
    bool searchJson = false;
    auto* search = app.add_subcommand("search", "Units whose names match TEXT: exact names, then prefixes, then the rest");
    search->add_option("TEXT", searchText, "A symbol, name, kana reading or romaji (ft, 坪, つぼ, tsubo)")->required();
    search->add_flag("--json", searchJson, "Print JSON");

    bool tableJson = false, tableTsv = false;
    auto* table = app.add_subcommand("table", "One value converted into every unit of its quantity");
    table->add_option("--quantity", quantity, "Caption (長さ), a part of one (圧力) or PAGE:ITEM")->required();
    table->add_option("--from", from, "Source unit: label, name or #INDEX")->required();
    table->add_option("--format", format, "general, fixed or exponent")
        ->check(CLI::IsMember({"general", "fixed", "exponent"}));
    table->add_option("--digits", digits, "Digits of the results")->check(CLI::Range(0, 99));
    table->add_option("--const", constants, "NAME=TEXT: set a constant (e.g. Feet=0.3)");
    table->add_option("--library", library, "Path of the formula library");
    table->add_flag("--defaults", defaults, "Ignore the settings file");
    table->add_option("--settings", settings, "Read this settings file instead of the user's");
    auto* jsonFlag = table->add_flag("--json", tableJson, "Print JSON");
    table->add_flag("--tsv", tableTsv, "Print tab-separated label and result")->excludes(jsonFlag);
    table->add_option("VALUE", value, "The value")->required();

    auto* dump = app.add_subcommand(
        "dump", "Every unit with 1 unit in the quantity's first unit and the notes it writes");

    bool batchDefaults = false;
    std::string batchLibrary;
    auto* batch = app.add_subcommand("batch", "JSON lines in, JSON lines out");
    batch->add_flag("--defaults", batchDefaults, "Ignore the settings file");
    batch->add_option("--library", batchLibrary, "Path of the formula library");
    batch->add_option("--settings", settings, "Read this settings file instead of the user's");

    // A lone "-" is the streaming value, not an option.
    app.allow_extras(false);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);
        return Usage(e.what());
    }

    if (*list) return RunList(json, std::cout);
    if (*search) return RunSearch(searchText, searchJson, std::cout);

    Environment env;
    std::vector<std::string> warnings;
    const bool withUnits = *convert || *table;
    const bool useDefaults = withUnits ? defaults : *batch ? batchDefaults : true;
    const std::string& libraryPath = withUnits ? library : batchLibrary;
    if (!libraryPath.empty()) {
        env.libraryPath = libraryPath;
        env.library = FormulaLibrary::Load(libraryPath);
        if (!env.library) return Usage("cannot load the formula library " + libraryPath);
    }
    if (!useDefaults) ApplySettings(env, settings.empty() ? SettingsFilePath() : settings, warnings);
    for (const std::string& w : warnings) std::cerr << "tanikon-cli: " << w << "\n";

    if (*batch) return RunBatch(env, std::cin, std::cout);
    if (*dump) return RunDump(env, std::cout);

    ConvertArgs args;
    std::string error;
    if (!FindQuantity(quantity, args.quantity, error)) return Usage(error);
    if (!FindUnit(args.quantity, from, args.from, error)) return Usage("--from: " + error);
    if (*convert && !FindUnit(args.quantity, to, args.to, error)) return Usage("--to: " + error);
    if (format == "general") env.resultFormat = 0;
    if (format == "fixed") env.resultFormat = 1;
    if (format == "exponent") env.resultFormat = 2;
    if (digits >= 0) env.resultDigits = digits;
    for (const std::string& c : constants) {
        size_t eq = c.find('=');
        if (eq == std::string::npos) return Usage("--const takes NAME=TEXT, not '" + c + "'");
        if (!SetConstant(env.constants, env.library.get(), c.substr(0, eq), c.substr(eq + 1), error))
            return Usage("--const: " + error);
    }
    if (*table) {
        TableArgs tableArgs{args.quantity, args.from, value,
                            tableJson ? TableForm::Json : tableTsv ? TableForm::Tsv : TableForm::Text};
        return RunTable(env, tableArgs, std::cout);
    }
    args.notes = notes;
    args.value = value;
    return RunConvert(env, args, stdin, stdout, stderr);
}
