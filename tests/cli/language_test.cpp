// One language at a time: the command line's messages and help in the
// user's, the engine's refusals included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_run.hpp"
#include "cli/language.hpp"

namespace {
namespace language {  // built in one unit with its neighbours

TEST(CliLanguage, TheLocaleVariablesChooseInTheirOrder) {
    using tanikon::cli::MessageLanguage;
    EXPECT_EQ(MessageLanguage(nullptr, nullptr, nullptr), "en");
    EXPECT_EQ(MessageLanguage(nullptr, nullptr, "ja_JP.UTF-8"), "ja");
    EXPECT_EQ(MessageLanguage("", "ja_JP.eucJP", "de_DE.UTF-8"), "ja");
    EXPECT_EQ(MessageLanguage("C", "ja_JP.UTF-8", "ja_JP.UTF-8"), "en");
    EXPECT_EQ(MessageLanguage("C.UTF-8", nullptr, nullptr), "en");
    EXPECT_EQ(MessageLanguage(nullptr, nullptr, "POSIX"), "en");
    EXPECT_EQ(MessageLanguage(nullptr, nullptr, "fr_CA@euro"), "fr");
}

// Each run: a refusal of the engine's, one of the command line's own, and
// the help; in each language, no text of the other.
TEST(CliLanguage, MessagesAndHelpFollowTheLocale) {
    struct Case {
        const char* environment;
        const char* engineRefusal;
        const char* ownRefusal;
        const char* help;
    };
    const Case cases[] = {
        {"LANG=ja_JP.UTF-8", "数値のない項があります：「+*2」", "--to: 単位「xyz」はありません",
         "値を1つ変換します"},
        {"LANG=C", "a term has no number: '+*2'", "--to: unknown unit 'xyz'", "Convert one value"},
        {"LANG=en_US.UTF-8", "a term has no number: '+*2'", "--to: unknown unit 'xyz'", "Convert one value"},
        // LC_ALL before LC_MESSAGES before LANG; a language without a
        // catalogue speaks English, never the engine's Japanese.
        {"LANG=ja_JP.UTF-8 LC_ALL=C", "a term has no number", "unknown unit 'xyz'", "Convert one value"},
        {"LANG=C LC_MESSAGES=ja_JP.UTF-8", "数値のない項があります", "単位「xyz」はありません", "値を1つ変換します"},
        {"LANG=de_DE.UTF-8", "a term has no number", "unknown unit 'xyz'", "Convert one value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        const std::string env = std::string("env -u LC_ALL -u LC_MESSAGES -u LANGUAGE ") + c.environment + " ";
        const std::string runner = std::string(TANIKON_BUILD_DIR) + "/tanikon-cli";
        auto run = [&](const std::string& args) {
            std::string out;
            FILE* p = popen((env + runner + " " + args + " 2>&1").c_str(), "r");
            char buf[4096];
            for (size_t got; (got = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, got);
            pclose(p);
            return out;
        };
        EXPECT_NE(run("convert --defaults --from m --to ft '1+*2'").find(c.engineRefusal), std::string::npos)
            << run("convert --defaults --from m --to ft '1+*2'");
        EXPECT_NE(run("--defaults '2 m to xyz'").find(c.ownRefusal), std::string::npos) << run("--defaults '2 m to xyz'");
        EXPECT_NE(run("--help").find(c.help), std::string::npos);
    }
}

TEST(CliLanguage, BatchKeepsTheWindowsMessages) {
    FILE* p = popen(("echo '{\"page\":0,\"item\":0,\"from\":0,\"to\":1,\"input\":\"1+*2\"}' | env -u LC_ALL LANG=C " +
                     std::string(TANIKON_BUILD_DIR) + "/tanikon-cli batch --defaults")
                        .c_str(),
                    "r");
    std::string out;
    char buf[4096];
    for (size_t got; (got = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, got);
    pclose(p);
    EXPECT_NE(out.find("数値"), std::string::npos) << out;
}

// Every form a message is composed from has its translation: a change of
// wording in the texts that the catalogues have not followed shows here.
TEST(CliLanguage, EveryFormHasItsTranslation) {
    const tanikon::cli::MessageForms forms = tanikon::cli::MakeMessageForms();
    // The language is chosen from the environment, which the other tests'
    // runs of the program inherit: put back as it was.
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    setenv("LANG", "ja_JP.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    tanikon::cli::SpeakUserLanguage(std::string(TANIKON_BUILD_DIR) + "/locale");
    for (const std::string& form : forms.own) EXPECT_NE(tanikon::cli::Tr(form), form) << "ja: " << form;
    setenv("LANGUAGE", "en", 1);
    for (const std::string& form : forms.engine) EXPECT_NE(tanikon::cli::Tr(form), form) << "en: " << form;
    for (const Saved& s : saved) {
        if (s.value) setenv(s.name.c_str(), s.value->c_str(), 1);
        else unsetenv(s.name.c_str());
    }
}

}  // namespace language
}  // namespace
