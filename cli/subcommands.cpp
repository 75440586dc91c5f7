#include "cli/subcommands.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.hpp"
#include "cli/search_table.hpp"
#include "cli/settings_env.hpp"
#include "cli/texts.hpp"
#include "engine/settings/paths.hpp"

namespace tanikon::cli {

namespace {

// Where a command's constants, display form and formula library come from.
struct SettingsChoice {
    bool defaults = false;     // the built-in ones, not the settings file's
    std::string library;       // this formula library, whatever the settings say
    std::string settingsPath;  // this settings file instead of the user's
};

// Makes the environment a choice asks for, with warnings on standard
// error. A formula library that cannot be loaded is a usage error: its exit
// code comes back, and nothing when the environment is ready.
std::optional<int> MakeEnvironment(const SettingsChoice& choice, Environment& env) {
    if (!choice.library.empty()) {
        env.libraryPath = choice.library;
        env.library = FormulaLibrary::Load(choice.library);
        if (!env.library) return Usage(texts::CannotLoadLibrary(choice.library));
    }
    std::vector<std::string> warnings;
    if (!choice.defaults)
        ApplySettings(env, choice.settingsPath.empty() ? SettingsFilePath() : choice.settingsPath, warnings);
    for (const std::string& w : warnings) std::cerr << texts::kProgramPrefix << w << "\n";
    return std::nullopt;
}

void AddList(CLI::App& app, int& status) {
    auto json = std::make_shared<bool>(false);
    CLI::App* list = app.add_subcommand("list", texts::kListHelp);
    list->add_flag("--json", *json, texts::kJsonHelp);
    list->callback([json, &status] { status = RunList(*json, std::cout); });
}

struct ConvertOptions {
    std::string quantity, from, to, format, value;
    int digits = -1;
    bool notes = false;
    std::vector<std::string> constants;
    SettingsChoice settings;
};

constexpr std::pair<const char*, ResultFormat> kFormatNames[] = {
    {"general", ResultFormat::General},
    {"fixed", ResultFormat::Fixed},
    {"exponent", ResultFormat::Exponent},
};

// --format, --digits and --const; a usage error's exit code, or nothing.
std::optional<int> ApplyDisplayAndConstants(const ConvertOptions& options, Environment& env) {
    for (const auto& [name, format] : kFormatNames)
        if (options.format == name) env.resultFormat = format;
    if (options.digits >= 0) env.resultDigits = options.digits;
    std::string error;
    for (const std::string& c : options.constants) {
        const size_t eq = c.find('=');
        if (eq == std::string::npos) return Usage(texts::ConstNeedsNameAndText(c));
        if (!SetConstant(env.constants, env.library.get(), c.substr(0, eq), c.substr(eq + 1), error))
            return Usage(std::string(texts::kConstPrefix) + error);
    }
    return std::nullopt;
}

int Convert(const ConvertOptions& options) {
    Environment env;
    if (const std::optional<int> failed = MakeEnvironment(options.settings, env)) return *failed;

    ConvertArgs args;
    std::string error;
    if (!FindQuantity(options.quantity, args.quantity, error)) return Usage(error);
    if (!FindUnit(args.quantity, options.from, args.from, error))
        return Usage(std::string(texts::kFromPrefix) + error);
    if (!FindUnit(args.quantity, options.to, args.to, error)) return Usage(std::string(texts::kToPrefix) + error);
    if (const std::optional<int> failed = ApplyDisplayAndConstants(options, env)) return *failed;
    args.notes = options.notes;
    args.value = options.value;
    return RunConvert(env, args, stdin, stdout, stderr);
}

void AddConvert(CLI::App& app, int& status) {
    auto options = std::make_shared<ConvertOptions>();
    std::vector<std::string> formatNames;
    for (const auto& [name, format] : kFormatNames) formatNames.emplace_back(name);
    CLI::App* convert = app.add_subcommand("convert", texts::kConvertHelp);
    convert->add_option("--quantity", options->quantity, texts::kQuantityHelp)->required();
    convert->add_option("--from", options->from, texts::kFromHelp)->required();
    convert->add_option("--to", options->to, texts::kToHelp)->required();
    convert->add_option("--format", options->format, texts::kFormatHelp)->check(CLI::IsMember(formatNames));
    convert->add_option("--digits", options->digits, texts::kDigitsHelp)->check(CLI::Range(0, kMaxResultDigits));
    convert->add_flag("--notes", options->notes, texts::kNotesHelp);
    convert->add_option("--const", options->constants, texts::kConstHelp);
    convert->add_option("--library", options->settings.library, texts::kLibraryHelp);
    convert->add_flag("--defaults", options->settings.defaults, texts::kDefaultsHelp);
    convert->add_option("--settings", options->settings.settingsPath, texts::kSettingsHelp);
    convert->add_option("VALUE", options->value, texts::kValueHelp)->required();
    convert->callback([options, &status] { status = Convert(*options); });
}

void AddSearch(CLI::App& app, int& status) {
    auto text = std::make_shared<std::string>();
    auto json = std::make_shared<bool>(false);
    CLI::App* search = app.add_subcommand("search", texts::kSearchHelp);
    search->add_option("TEXT", *text, texts::kSearchTextHelp)->required();
    search->add_flag("--json", *json, texts::kJsonHelp);
    search->callback([text, json, &status] { status = RunSearch(*text, *json, std::cout); });
}

struct TableOptions {
    ConvertOptions convert;  // its target unit and notes are not used
    bool json = false, tsv = false;
};

int Table(const TableOptions& options) {
    Environment env;
    if (const std::optional<int> failed = MakeEnvironment(options.convert.settings, env)) return *failed;
    TableArgs args;
    std::string error;
    if (!FindQuantity(options.convert.quantity, args.quantity, error)) return Usage(error);
    if (!FindUnit(args.quantity, options.convert.from, args.from, error))
        return Usage(std::string(texts::kFromPrefix) + error);
    if (const std::optional<int> failed = ApplyDisplayAndConstants(options.convert, env)) return *failed;
    args.value = options.convert.value;
    args.form = options.json ? TableForm::Json : options.tsv ? TableForm::Tsv : TableForm::Text;
    return RunTable(env, args, std::cout);
}

void AddTable(CLI::App& app, int& status) {
    auto options = std::make_shared<TableOptions>();
    ConvertOptions& c = options->convert;
    std::vector<std::string> formatNames;
    for (const auto& [name, format] : kFormatNames) formatNames.emplace_back(name);
    CLI::App* table = app.add_subcommand("table", texts::kTableHelp);
    table->add_option("--quantity", c.quantity, texts::kQuantityHelp)->required();
    table->add_option("--from", c.from, texts::kFromHelp)->required();
    table->add_option("--format", c.format, texts::kFormatHelp)->check(CLI::IsMember(formatNames));
    table->add_option("--digits", c.digits, texts::kDigitsHelp)->check(CLI::Range(0, kMaxResultDigits));
    table->add_option("--const", c.constants, texts::kConstHelp);
    table->add_option("--library", c.settings.library, texts::kLibraryHelp);
    table->add_flag("--defaults", c.settings.defaults, texts::kDefaultsHelp);
    table->add_option("--settings", c.settings.settingsPath, texts::kSettingsHelp);
    CLI::Option* json = table->add_flag("--json", options->json, texts::kJsonHelp);
    table->add_flag("--tsv", options->tsv, texts::kTsvHelp)->excludes(json);
    table->add_option("VALUE", c.value, texts::kTableValueHelp)->required();
    table->callback([options, &status] { status = Table(*options); });
}

// The catalogue as built in: no settings file, no formula library.
void AddDump(CLI::App& app, int& status) {
    CLI::App* dump = app.add_subcommand("dump", texts::kDumpHelp);
    dump->callback([&status] { status = RunDump(Environment(), std::cout); });
}

void AddBatch(CLI::App& app, int& status) {
    auto settings = std::make_shared<SettingsChoice>();
    CLI::App* batch = app.add_subcommand("batch", texts::kBatchHelp);
    batch->add_flag("--defaults", settings->defaults, texts::kDefaultsHelp);
    batch->add_option("--library", settings->library, texts::kLibraryHelp);
    batch->add_option("--settings", settings->settingsPath, texts::kSettingsHelp);
    batch->callback([settings, &status] {
        Environment env;
        if (const std::optional<int> failed = MakeEnvironment(*settings, env)) {
            status = *failed;
            return;
        }
        status = RunBatch(env, std::cin, std::cout);
    });
}

}  // namespace

int Usage(const std::string& message) {
    std::cerr << texts::kProgramPrefix << message << "\n";
    return 2;
}

int FinishOutput(int status) {
    const bool streamWritten = static_cast<bool>(std::cout.flush());
    const bool fileWritten = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (streamWritten && fileWritten) return status;
    std::cerr << texts::kProgramPrefix << texts::kCannotWriteOutput << "\n";
    return 1;
}

void AddSubcommands(CLI::App& app, int& status) {
    AddList(app, status);
    AddConvert(app, status);
    AddSearch(app, status);
    AddTable(app, status);
    AddDump(app, status);
    AddBatch(app, status);
}

}  // namespace tanikon::cli
