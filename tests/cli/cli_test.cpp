// The command line end to end: the real binary, its output and exit codes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue/catalogue.hpp"
#include "cli/cli_run.hpp"

using namespace tanikon::test;

namespace {

// The numbers the index protocols use, from the catalogue, so that a unit
// added to 長さ moves them along: a unit of 長さ by its key, and the first
// number past the list.
std::string LengthUnitNumber(std::string_view key) {
    // The {0, 0} place is page 0, item 0, the same quantity the tests reach as 長さ or as --quantity
    // 0:0, so the index matches what the binary counts in #N and in batch "from"/"to".
    return std::to_string(tanikon::catalogue::UnitWithKey({0, 0}, key));
}
// The label count is the first index past the list: with N labels, 0 to N-1 convert and N is
// refused.
std::string PastLengthUnits() { return std::to_string(tanikon::catalogue::UnitLabels(0, 0).size()); }

// The JSON is an array of pages, each with a caption and items; a unit keeps its label's leading
// space (" m"), and the sum of items over the 5 pages is the quantity count that the dump test
// checks too.
TEST(CliList, JsonHoldsEveryTabQuantityAndUnit) {
    CliRun r = Cli("list --json");
    ASSERT_EQ(r.status, 0) << r.err;
    auto pages = nlohmann::json::parse(r.out);
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages[0]["caption"], "長さ・時間");
    EXPECT_EQ(pages[0]["items"][0]["caption"], "長さ");
    EXPECT_EQ(pages[0]["items"][0]["units"][0], " m");
    EXPECT_EQ(pages[0]["items"][0]["units"].size(), tanikon::catalogue::UnitLabels(0, 0).size());
    size_t quantities = 0;
    for (auto& page : pages) quantities += page["items"].size();
    EXPECT_EQ(quantities, 79u);

    // The plain-text listing is only checked to exit with 0.
    EXPECT_EQ(Cli("list").status, 0);
}

// The ft unit is picked by its '#' index under the page:item form of the quantity, so 1 ft to in
// gives 12.
TEST(CliConvert, OneValue) {
    const std::string ftByNumber = "--quantity 0:0 --from '#" + LengthUnitNumber("ft") + "' --to in 1";
    // Engineering form keeps the exponent a multiple of 3: 25 mm is 0.025 m, printed 25E-3;
    // -123456 m is -123456000 mm, printed -123E6 at 3 digits; 999.5 stays plain. --const Feet=0.3
    // makes 2 ft read as 0.6 m.
    ExpectConversions({
        {"--quantity 長さ --from m --to km 1", "0.001\n"},
        {ftByNumber.c_str(), "12\n"},
        {"--quantity 長さ --from ' ft （フィート）' --to m --format fixed --digits 5 1", "0.30480\n"},
        {"--quantity 長さ --from m --to m --format exponent --digits 3 1234.5", "1.23E+003\n"},
        {"--quantity 長さ --from mm --to m --format engineering 25", "25E-3\n"},
        {"--quantity 長さ --from m --to mm --format engineering --digits 3 -123456", "-123E6\n"},
        {"--quantity 長さ --from m --to m --format engineering 999.5", "999.5\n"},
        {"--quantity 長さ --from ft --to m --const Feet=0.3 2", "0.6\n"},
        // Each way of a unit with a factor says which factor it used.
        {"--quantity 長さ --from mi --to m --notes 1", "1609.344\n1mi=5280ft=1609.344mでSI単位にしています\n"},
        {"--from W --to hp --notes 745.7", "1.00000017221101\n1W=1/745.69987158227HSで計算しています\n"},
        {"--quantity 長さ --from ft --to in --notes 1",
         "12\n1ft=12in=0.3048mでSI単位にしています\n1m=1/0.0254inで計算しています\n"},
    });
}

// Exit status 1 means a value could not be read or converted; 2 means the command line itself is
// wrong.
TEST(CliConvert, FailuresAndUsageErrors) {
    // With --no-library only plain numbers are read, so "abc" is a value failure, not a usage
    // error.
    CliRun bad = Cli("convert --defaults --no-library --quantity 長さ --from m --to km abc");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("enter a number"), std::string::npos) << bad.err;

    // Where the reason can be named, the command line names it.
    const std::pair<const char*, const char*> unread[] = {
        {"1e5000", "tanikon-cli: '1e5000': the number is too large: values go up to about 1.8E308\n"},
        {"1,5", "tanikon-cli: '1,5': ',' is not read in a number: the decimal mark is '.' (1.5) "
                "and there are no thousands separators (1000)\n"},
    };
    // Both subcommands give the same one-line message for each value, and table prints no partial
    // table before failing.
    for (const auto& [value, err] : unread) {
        CliRun r = Cli(std::string("convert --defaults --quantity 長さ --from m --to km ") + value);
        EXPECT_EQ(r.status, 1) << value;
        EXPECT_EQ(r.err, err);
        CliRun table = Cli(std::string("table --defaults --quantity 長さ --from m ") + value);
        EXPECT_EQ(table.status, 1) << value;
        EXPECT_EQ(table.err, err);
        EXPECT_TRUE(table.out.empty()) << table.out;
    }

    // Feet=0 puts a zero in the m to ft division; the message quotes the input value, not the
    // constant.
    CliRun zero = Cli("convert --defaults --quantity 長さ --from m --to ft --const Feet=0 1");
    EXPECT_EQ(zero.status, 1);
    EXPECT_EQ(zero.err, "tanikon-cli: '1': floating-point division by zero.\n");

    // The index one past the list, given by number, is refused like an unknown name.
    const std::string pastByNumber = "--quantity 長さ --from '#" + PastLengthUnits() + "' --to m 1";
    for (const char* args : {"--quantity 長さ --from m --to km", "--quantity 重さ --from m --to km 1",
                             "--quantity 長さ --from xyzzy --to m 1", pastByNumber.c_str(),
                             "--quantity 長さ --from m --to m --const Nope=1 1",
                             "--quantity 長さ --from m --to m --format round 1"}) {
        // Each case is a usage error: a missing value, m under 重さ, an unknown unit, an index past
        // the list, an unknown constant or an unknown format name. Each gives status 2, a message
        // on stderr and nothing on stdout.
        CliRun r = Cli(std::string("convert --defaults ") + args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_FALSE(r.err.empty()) << args;
        EXPECT_TRUE(r.out.empty()) << args;
    }
    // An unknown subcommand is a usage error as well.
    EXPECT_EQ(Cli("frobnicate").status, 2);
}

TEST(CliConvert, StreamsOneResultPerLine) {
    CliRun r = Cli("convert --defaults --quantity 長さ --from m --to km -", "1\n2500\r\nabc\n\n3");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "0.001\n2.5\n\n\n0.003\n");
    EXPECT_NE(r.err.find("line 3:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 4:"), std::string::npos) << r.err;
}

// Scripts get every digit a double carries, not the window's three.
TEST(CliDisplay, FifteenSignificantDigitsByDefaultInEverySubcommand) {
    // 1000 m is 3280.83989501312 ft, fifteen significant digits; 0.1 m gives 0.328083989501312,
    // also fifteen.
    const std::string metres = " --quantity 長さ --from m";
    EXPECT_EQ(Cli("convert --defaults" + metres + " --to ft 1000").out, "3280.83989501312\n");
    EXPECT_EQ(Cli("convert --defaults" + metres + " --to ft -", "1000\n0.1\n").out,
              "3280.83989501312\n0.328083989501312\n");
    // In the TSV table the ft row's value follows a tab and ends the line.
    const std::string table = Cli("table --defaults" + metres + " 1000 --tsv").out;
    EXPECT_NE(table.find("\t3280.83989501312\n"), std::string::npos) << table;
    // toFt is an unclosed batch request for m to ft on page 0, item 0; the two lines differ only
    // in "digits". With "digits":3 the answer is 3.28E003, so fifteen digits apply only when
    // digits is left out.
    const std::string toFt = R"({"page":0,"item":0,"from":0,"to":)" + LengthUnitNumber("ft");
    const CliRun batch = Cli("batch --defaults", toFt + R"(,"input":"1000"})" "\n" + toFt +
                                                     R"(,"input":"1000","digits":3})" "\n");
    EXPECT_NE(batch.out.find(R"("result":"3280.83989501312")"), std::string::npos) << batch.out;
    EXPECT_NE(batch.out.find(R"("result":"3.28E003")"), std::string::npos) << batch.out;
}

// A word that starts with "-" followed by a digit or "." is a value: before the options, after
// them, after "--" or before a later flag.
TEST(CliConvert, NegativeNumbersAreValuesWhereverTheyStand) {
    ExpectConversions({
        {"--quantity 長さ --from m --to ft -.5", "-1.64041994750656\n"},
        {"--quantity 長さ --from m --to ft -.5e-2", "-0.0164041994750656\n"},
        {"--quantity 長さ --from m --to ft -5", "-16.4041994750656\n"},
        {"--quantity 長さ --from m --to ft -1e3", "-3280.83989501312\n"},
        {"-.5 --quantity 長さ --from m --to ft", "-1.64041994750656\n"},
        {"--quantity 長さ --from m --to ft -- -.5", "-1.64041994750656\n"},
        {"--quantity 長さ --from m --to ft -.5 --notes", "-1.64041994750656\n1m=1/0.3048ftで計算しています\n"},
    });
    // Options that start with "-" stay options.
    CliRun help = Cli("convert -h");
    // -h starts with "-" but not with a digit or ".", so it stays the help option, exits 0 and
    // lists --notes on stdout.
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--notes"), std::string::npos) << help.out;
    // Two such values on one command line are a usage error.
    EXPECT_EQ(Cli("convert --defaults --quantity 長さ --from m --to ft -.5 -.7").status, 2);
}

// In streaming mode each stderr line is "line N: reason", without the "tanikon-cli: 'value': "
// prefix that a single value gets. 1e400 and 1E5000 give the same too-large message.
TEST(CliConvert, StreamingWritesEachFailureOnOneLine) {
    struct Case {
        const char* input;
        const char* err;
    };
    const Case cases[] = {
        {"abc", "line 1: enter a number\n"},
        {"1e400", "line 1: the number is too large: values go up to about 1.8E308\n"},
        {"1\nabc\n1E5000\n2,5",
         "line 2: enter a number\n"
         "line 3: the number is too large: values go up to about 1.8E308\n"
         "line 4: ',' is not read in a number: the decimal mark is '.' (1.5) and there are no thousands "
         "separators (1000)\n"},
    };
    for (const Case& c : cases) {
        CliRun r = Cli("convert --defaults --no-library --quantity 長さ --from m --to ft -", c.input);
        EXPECT_EQ(r.status, 1) << c.input;
        EXPECT_EQ(r.err, c.err) << c.input;
    }
    // The formula library's message has many lines.
    CliRun r = Cli("convert --defaults --library " + std::string(TANIKON_BUILD_DIR) +
                       "/libFormulon.so --quantity 長さ --from m --to ft -",
                   "1\n1+\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("line 2: ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

// A batch line whose index is not an integer in range is refused whatever
// else it holds: it never converts something else in its place.
TEST(CliBatch, RefusesEveryIndexOutsideItsRange) {
    // value is pasted into the JSON as raw text, so "\"3\"" is a JSON string and true or null are
    // not numbers at all.
    struct Case {
        const char* field;
        const char* value;
    };
    // The number of quantities on page 0 is the first item index past that tab.
    const std::string pastTab = std::to_string(tanikon::catalogue::Pages()[0].items.size());
    const std::string pastUnits = PastLengthUnits();
    // Several values wrap to a valid index if cut down to fewer bits: 4294967296 is 2^32, which
    // would become 0; 4294967300 is 2^32+4, which would become 4; 4294967297 would become 1 and
    // 4294967301 would become 5. 2147483648 is 2^31, and 9223372036854775808 is 2^63.
    const Case cases[] = {
        {"page", "4294967296"}, {"page", "9223372036854775808"}, {"page", "-9223372036854775808"},
        {"page", "18446744073709551616"}, {"page", "-1"}, {"page", "5"}, {"page", "2147483648"},
        {"page", "1.5"}, {"page", "\"3\""}, {"page", "true"}, {"page", "null"},
        {"item", "4294967300"}, {"item", "99"}, {"item", pastTab.c_str()}, {"item", "-1"},
        {"from", "4294967297"}, {"from", "-1"}, {"from", "999"}, {"from", pastUnits.c_str()},
        {"to", "4294967297"}, {"to", "-1"}, {"to", "999"},
        {"digits", "4294967301"}, {"digits", "-1"}, {"digits", "100"}, {"digits", "2.0"},
        {"format", "4294967301"}, {"format", "4"}, {"format", "-1"}, {"format", "\"1\""},
    };
    // Length, m to km, unless the case says otherwise.
    std::string input;
    // Each case becomes one request whose fields take the fallback unless the case names them;
    // format and digits are left out unless named. {"page","5"} gives
    // {"input":"1","page":5,"item":0,"from":0,"to":3}.
    for (const Case& c : cases) {
        std::string line = R"({"input":"1")";
        for (auto [key, fallback] : {std::pair{"page", "0"}, {"item", "0"}, {"from", "0"}, {"to", "3"},
                                     {"format", ""}, {"digits", ""}}) {
            const char* value = std::string_view(key) == c.field ? c.value : fallback;
            // An empty fallback leaves the field out instead of writing an empty value.
            if (*value) line += std::string(",\"") + key + "\":" + value;
        }
        input += line + "}\n";
    }
    // batch exits with 0 even when every line is refused, because the refusals are carried in the
    // answers.
    CliRun r = Cli("batch --defaults", input);
    ASSERT_EQ(r.status, 0) << r.err;
    // Answers are read back one line at a time, in the order the requests were sent.
    size_t start = 0;
    for (const Case& c : cases) {
        const size_t nl = r.out.find('\n', start);
        ASSERT_NE(nl, std::string::npos) << "no answer for " << c.field << " " << c.value;
        const auto answer = nlohmann::json::parse(r.out.substr(start, nl - start));
        start = nl + 1;
        // A refused request's answer holds only the "error" key: no result beside it.
        EXPECT_EQ(answer.size(), 1u) << c.field << " " << c.value << ": " << answer;
        EXPECT_EQ(answer["error"]["kind"], "request") << c.field << " " << c.value;
        // The message must quote the offending field's name in double quotes.
        EXPECT_NE(answer["error"]["message"].get<std::string>().find(std::string("\"") + c.field + "\""),
                  std::string::npos)
            << c.field << " " << c.value << ": " << answer;
    }
    // After the last case nothing is left, so no request got a second answer.
    EXPECT_EQ(start, r.out.size());

    // The last of each range still converts.
    const std::string lastItem = std::to_string(tanikon::catalogue::Pages()[4].items.size() - 1);
    // The last 長さ unit, the highest accepted "from", is used in the second edge request.
    const std::string lastUnit = std::to_string(tanikon::catalogue::UnitLabels(0, 0).size() - 1);
    // The first line takes the last item of the last page with from and to both 0, so 1 converts
    // to "1". The second takes format 3 and digits 99, the highest accepted, since 4 and 100 are
    // refused above.
    CliRun edges = Cli("batch --defaults",
                       R"({"page":4,"item":)" + lastItem + R"(,"from":0,"to":0,"input":"1"})" "\n"
                       R"({"page":0,"item":0,"from":)" + lastUnit + R"(,"to":0,"input":"1","format":3,"digits":99})" "\n");
    ASSERT_EQ(edges.status, 0) << edges.err;
    const size_t nl = edges.out.find('\n');
    EXPECT_EQ(nlohmann::json::parse(edges.out.substr(0, nl))["result"], "1");
    EXPECT_TRUE(nlohmann::json::parse(edges.out.substr(nl + 1))["error"].is_null()) << edges.out;
}

TEST(CliBatch, AnswersEveryLineInOrder) {
    const std::string km = LengthUnitNumber("km"), ft = LengthUnitNumber("ft");
    std::string input =
        R"({"page":0,"item":0,"from":0,"to":)" + km + R"(,"input":"1","format":0,"digits":3})" "\n"
        R"({"page":0,"item":0,"from":)" + ft + R"(,"to":0,"input":"1","constants":{"Feet":"0.3"}})" "\n"
        R"({"page":0,"item":0,"from":0,"to":)" + ft + R"(,"input":"1","constants":{"Feet":"0"}})" "\n"
        R"({"page":0,"item":0,"from":0,"to":3,"input":"abc"})" "\n"
        R"({"page":0,"item":-1,"from":0,"to":3,"input":"1"})" "\n"
        "not json\n"
        R"({"page":0,"item":0,"from":0,"to":3})" "\n"
        R"({"page":0,"item":0,"from":0,"to":3,"input":"1","constants":{"Nope":"1"}})" "\n"
        R"({"page":0,"item":0,"from":0,"to":)" + PastLengthUnits() + R"(,"input":"1"})" "\n";
    // --no-library makes "abc" fail as an unreadable number, which yields the dialog-style message
    // of answer 3.
    CliRun r = Cli("batch --defaults --no-library", input);
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<nlohmann::json> answers;
    size_t start = 0;
    // Lines are split on '\n', and each one is parsed as a JSON object.
    for (size_t nl; (nl = r.out.find('\n', start)) != std::string::npos; start = nl + 1)
        answers.push_back(nlohmann::json::parse(r.out.substr(start, nl - start)));
    // One answer for each of the 9 input lines, the "not json" line included.
    ASSERT_EQ(answers.size(), 9u);

    // "result" follows format 0 at 3 digits, while "value" carries the full-precision number.
    EXPECT_EQ(answers[0]["result"], "0.001");
    EXPECT_EQ(answers[0]["value"], "1.00000000000000000E-3");
    EXPECT_EQ(answers[0]["history"], " 長さ：  1  m  =>  0.001  km");
    EXPECT_TRUE(answers[0]["message"].is_null());
    EXPECT_TRUE(answers[0]["error"].is_null());

    // Constants sent with the request replace Feet for that line only: 1 ft with Feet 0.3 is 0.3
    // m, and the note shows 0.3m.
    EXPECT_EQ(answers[1]["result"], "0.3");
    EXPECT_EQ(answers[1]["notes"][0], "1ft=12in=0.3mでSI単位にしています");

    // The zero Feet makes the division fail; the error kind is "EZeroDivide", and result and
    // history are left null.
    EXPECT_EQ(answers[2]["error"]["kind"], "EZeroDivide");
    EXPECT_EQ(answers[2]["error"]["message"], "0 による浮動小数点数除算");
    EXPECT_TRUE(answers[2]["result"].is_null());
    EXPECT_TRUE(answers[2]["history"].is_null());

    // An unreadable number is not an error here: the answer carries a message with caption, text,
    // icon, buttons and help topic 2.
    EXPECT_EQ(answers[3]["message"]["caption"], "エラー");
    EXPECT_EQ(answers[3]["message"]["text"], "\r\n数値を入力してください");
    EXPECT_EQ(answers[3]["message"]["icon"], "error");
    EXPECT_EQ(answers[3]["message"]["buttons"], nlohmann::json({"OK", "ヘルプ(&H)"}));
    EXPECT_EQ(answers[3]["message"]["helpTopic"], 2);

    // A quantity or unit outside the lists, bad JSON, a missing input, an
    // unknown constant.
    for (int i : {4, 5, 6, 7, 8}) EXPECT_EQ(answers[i]["error"]["kind"], "request") << i;
}

}  // namespace

#include "engine/settings/window_settings.hpp"
#include "engine/settings/profile_file.hpp"

using namespace tanikon::test;

namespace {

TEST(CliSettings, ConstantsComeFromTheSettingsFileAndTheDisplayFormOnRequest) {
    // The pid keeps processes running side by side off one file, and the remove drops keys left
    // over from an earlier run.
    std::string path = ::testing::TempDir() + "tanikon_cli_settings_" + std::to_string(getpid()) + ".ini";
    std::remove(path.c_str());
    // The file gets the Feet constant plus a stored result format of 1 and 2 digits.
    tanikon::ProfileFile profile(path);
    profile.WriteString("Const", "Feet", "0.3");
    profile.WriteInteger(tanikon::OptionKey(&tanikon::Options::resultFormat), 1);
    profile.WriteInteger(tanikon::OptionKey(&tanikon::Options::resultDigits), 2);

    // The command line's own form unless --window-format; flags override
    // either; --defaults ignores the file (the window's built-in form).
    CliRun r = Cli("convert --settings " + path + " --quantity 長さ --from ft --to m 2");
    // Without --window-format the stored format and digits are ignored but the constant is used: 2
    // ft times 0.3 gives 0.6.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0.6\n");
    const std::string ftToM = " --quantity 長さ --from ft --to m 2.5";
    // --window-format applies the stored format 1 at 2 digits: 2.5 ft times 0.3 is 0.75.
    EXPECT_EQ(Cli("convert --settings " + path + " --window-format" + ftToM).out, "0.75\n");
    // An explicit --digits 3 overrides the stored 2, giving 0.750.
    EXPECT_EQ(Cli("convert --settings " + path + " --window-format --digits 3" + ftToM).out, "0.750\n");
    EXPECT_EQ(Cli("convert --settings " + path + " --window-format --format general" + ftToM).out, "0.75\n");
    // --defaults ignores the whole file, so Feet is back to 0.3048: 2.5 times 0.3048 gives 0.762,
    // even with --window-format.
    EXPECT_EQ(Cli("convert --settings " + path + " --defaults" + ftToM).out, "0.762\n");
    EXPECT_EQ(Cli("convert --settings " + path + " --defaults --window-format" + ftToM).out, "0.762\n");
    // The m row must be the table's first line, with 0.75 in the window's form.
    EXPECT_EQ(Cli("table --settings " + path + " --window-format --quantity 長さ --from ft 2.5 --tsv").out.find("m\t0.75\n"),
              0u);

    // A constant that fails keeps its built-in value; the later ones still
    // take theirs.
    profile.WriteString("Const", "Gravity", "abc");
    // The bad Gravity value does not fail the run: Feet still gives 0.6 and the exit status is not
    // checked. Stderr names the file and the constant.
    r = Cli("convert --settings " + path + " --quantity 長さ --from ft --to m 2");
    EXPECT_EQ(r.out, "0.6\n");
    EXPECT_NE(r.err.find(path + ": constant \"Gravity\": "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("; it keeps its built-in value"), std::string::npos) << r.err;
}

// A settings file that names no library gets the one built with the
// program; an empty stored path, "Value Only" and --no-library read plain
// numbers only. A plain number reads the same either way.
TEST(CliSettings, FormulasOutOfTheBoxUnlessTheSettingsSayOtherwise) {
    const std::string path = ::testing::TempDir() + "tanikon_cli_library_" + std::to_string(getpid()) + ".ini";
    // sqrt(4) is 2 m, 6.56167979002625 ft, but only when a formula library reads the value.
    const std::string sqrt4 = " --quantity 長さ --from m --to ft 'sqrt(4)'";
    const struct {
        const char* file;  // nullptr: no settings file at all
        const char* options;
        const char* out;
    } cases[] = {
        {nullptr, "", "6.56167979002625\n"},
        {"[EditBox]\r\nFormat=0\r\n", "", "6.56167979002625\n"},
        {nullptr, " --defaults", "6.56167979002625\n"},
        {"[Formulon]\r\nPath=\r\n", "", ""},
        {"[DLL]\r\nValue Only=1\r\n", "", ""},
        {nullptr, " --no-library", ""},
    };
    // Each case starts with no file; binary mode keeps the "\r\n" line ends as written.
    for (const auto& c : cases) {
        std::remove(path.c_str());
        if (c.file) std::ofstream(path, std::ios::binary) << c.file;
        CliRun r = Cli("convert --settings " + path + c.options + sqrt4);
        EXPECT_EQ(r.out, c.out) << (c.file ? c.file : "no file") << c.options;
        // An empty expected output marks a refused formula, which is a value failure with status
        // 1.
        EXPECT_EQ(r.status, *c.out ? 0 : 1) << r.err;
        // A plain number converts the same with or without a library.
        EXPECT_EQ(Cli("convert --settings " + path + c.options + " --quantity 長さ --from m --to ft 0.1").out,
                  "0.328083989501312\n");
    }
    // --library and --no-library together are a usage error.
    EXPECT_EQ(Cli("convert --library x --no-library --quantity 長さ --from m --to ft 1").status, 2);
    std::remove(path.c_str());
}

}  // namespace

using namespace tanikon::test;

namespace {

// Each quantity's header line starts with "== " and each unit line with "#"; the unit total must
// match the label count summed over every quantity's converter.
TEST(CliDump, ListsEveryUnitWithItsValueAndNotes) {
    CliRun r = Cli("dump");
    ASSERT_EQ(r.status, 0) << r.err;
    size_t quantities = 0, units = 0;
    // Only lines that end in '\n' are counted.
    for (size_t start = 0, nl; (nl = r.out.find('\n', start)) != std::string::npos; start = nl + 1) {
        if (r.out.compare(start, 3, "== ") == 0) ++quantities;
        if (r.out[start] == '#') ++units;
    }
    size_t catalogueUnits = 0;
    for (const tanikon::QuantityPlace q : tanikon::catalogue::AllQuantities())
        catalogueUnits += tanikon::catalogue::BaseConverter(q.page, q.item)->labels().size();
    EXPECT_EQ(quantities, 79u);
    EXPECT_EQ(units, catalogueUnits);
    // The ft entry shows its index, quoted label, factor and accepted names, then the note for
    // reaching SI after ">" and the note for the way back after "<".
    EXPECT_NE(r.out.find("#" + LengthUnitNumber("ft") + " \" ft （フィート）\" = 0.3048\n"
                         "    names: ft, foot, feet\n"
                         "    > 1ft=12in=0.3048mでSI単位にしています\n"
                         "    < 1m=1/0.3048ftで計算しています\n"),
              std::string::npos);
}

}  // namespace
