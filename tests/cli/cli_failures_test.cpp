// The command line when something outside it fails: a library that cannot
// be loaded, settings that are no file or not the user's own, no home at
// all, a comma-decimal locale, input lines of any length.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>

#include "cli/cli_run.hpp"
#include "engine/formula_library/formula_library.hpp"
#include "engine/messages/messages.hpp"
#include "engine/settings_temp_dir.hpp"

namespace tanikon::test {
namespace {
namespace cli_failures {  // built in one unit with its neighbours

namespace fs = std::filesystem;

const std::string kLength = " --quantity 長さ --from m --to km ";

// The loader's reason, or ours, instead of one line for every failure.
TEST(CliLibrary, AFailedLoadSaysWhy) {
    TempDir dir;
    const std::string formulon = std::string(TANIKON_BUILD_DIR) + "/libFormulon.so";
    std::ifstream in(formulon, std::ios::binary);
    const std::string whole(std::istreambuf_iterator<char>(in), {});
    WriteBytes(dir.File("cut.so"), whole.substr(0, whole.size() / 2));
    struct Case {
        std::string path;
        std::string_view reason;
    };
    const Case cases[] = {
        // The loader's reasons, in English as the test runs it.
        {dir.File("missing.so"), "no such file"},
        {dir.File("cut.so"), "the file is cut short (its copy was interrupted, or the disk was full)"},  // was SIGBUS inside dlopen
    };
    for (const Case& c : cases) {
        CliRun r = Cli("convert --defaults --library " + c.path + kLength + "1");
        EXPECT_EQ(r.status, 2) << c.path;
        EXPECT_EQ(r.err, "tanikon-cli: cannot load the formula library " + c.path + ": " + std::string(c.reason) + "\n");
    }
}

// The settings' library did not load: a warning, and a formula answered
// with the reason rather than with "enter a number".
TEST(CliLibrary, TheSettingsLibraryNotLoadedIsSaid) {
    TempDir dir;
    const std::string settings = dir.File("taro.ini");
    WriteBytes(settings, "[Formulon]\r\nPath=./missing.so\r\n");
    CliRun r = Cli("convert --settings " + settings + kLength + "'2*3'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(settings + ": the formula library ./missing.so was not loaded (no such file)"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("cannot load the formula library ./missing.so (no such file): formulas cannot be used"),
              std::string::npos)
        << r.err;

    // A relative path is the settings file's, wherever the command runs.
    fs::copy_file(std::string(TANIKON_BUILD_DIR) + "/libFormulon.so", dir.File("libFormulon.so"));
    WriteBytes(settings, "[Formulon]\r\nPath=./libFormulon.so\r\n");
    r = Cli("convert --settings " + settings + kLength + "'2*500'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1\n");
    // Not when others may write the file.
    ::chmod(settings.c_str(), 0666);
    r = Cli("convert --settings " + settings + kLength + "'2*500'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("others can write to it"), std::string::npos) << r.err;
}

// A portable copy in a directory others may write: another user has put
// their libFormulon.so beside the program. Nothing of that place is used;
// the run says so and keeps its files in the user's own place.
TEST(CliLibrary, APortablePlaceOthersMayWriteIsNotUsed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
    TempDir dir;
    const std::string place = dir.File("bin");
    fs::create_directory(place);
    for (const char* name : {"tanikon-cli", "libFormulon.so", "tanikon.portable"})
        fs::copy_file(std::string(TANIKON_BUILD_DIR) + "/" + name, place + "/" + name);
    const std::string library = place + "/libFormulon.so";
    ASSERT_EQ(::chown(library.c_str(), 4242, 4242), 0);
    ::chmod(place.c_str(), 01777);
    const std::string config = dir.File("home/.config/tanikon");
    const std::string run = "cd " + dir.path() + " && HOME=" + dir.File("home") + " XDG_CONFIG_HOME= " + place +
                            "/tanikon-cli convert" + kLength + "'2*500' 2>" + dir.File("err");
    const auto Run = [&] {
        FILE* p = popen(run.c_str(), "r");
        std::string out;
        char buffer[256];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
        const int status = pclose(p);
        return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, out);
    };
    auto [status, out] = Run();
    const std::string err = ReadBytes(dir.File("err"));
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(err.find(messages::PlaceNotUsed(place, messages::kPlaceOthersCanWrite, config)), std::string::npos) << err;
    EXPECT_NE(err.find(CannotLoadLibraryMessage("libFormulon.so", messages::kFileOfAnotherUser)), std::string::npos)
        << err;
    // The user's own library in that sticky place is theirs alone.
    ASSERT_EQ(::chown(library.c_str(), 0, 0), 0);
    std::tie(status, out) = Run();
    EXPECT_EQ(status, 0) << ReadBytes(dir.File("err"));
    EXPECT_EQ(out, "1\n");
    EXPECT_FALSE(fs::exists(place + "/root.ini"));
    EXPECT_FALSE(fs::exists(place + "/root.units"));
}

// A library that loads but cannot evaluate names what it lacks.
TEST(CliLibrary, ALibraryWithoutItsEvaluationNamesIt) {
    const std::string library = std::string(TANIKON_BUILD_DIR) + "/fixtures/libformulon_no_eval.so";
    CliRun r = Cli("convert --defaults --library " + library + kLength + "'2*3'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(LibraryLacksExportsMessage(library, "FormulonEval、GetConstName、GetConstVal")),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Cli("convert --defaults --library " + library + kLength + "2000").out, "2\n");
}

// A library that never answers held a script for good: the run gives up
// after the time it names.
TEST(CliLibrary, ALibraryThatDoesNotAnswerIsGivenUp) {
    struct Case {
        const char* library;
        const char* call;
    };
    const Case cases[] = {{"formulon_hangs", "FormulonEval"}, {"formulon_sleeps", "dlopen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        const std::string library = std::string(TANIKON_BUILD_DIR) + "/fixtures/lib" + c.library + ".so";
        CliRun r = Cli("convert --defaults --library " + library + kLength + "'2*3'");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "tanikon-cli: the formula library did not answer within 10 s (" + std::string(c.call) +
                             "): giving up\n");
    }
}

TEST(CliSettingsFile, ASettingsPathThatIsNoFileIsAUsageError) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
    for (const std::string& path : {dir.path(), dir.File("fifo.ini")}) {
        CliRun r = Cli("convert --settings " + path + kLength + "1");
        EXPECT_EQ(r.status, 2) << path;
        EXPECT_EQ(r.err, "tanikon-cli: --settings: " + path + " is not a regular file\n");
    }
}

TEST(CliConvert, AFailureStartsOnItsFirstLine) {
    CliRun r = Cli("convert --defaults --no-library" + kLength + "abc");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.starts_with("tanikon-cli: 'abc': enter a number")) << r.err;
}

// A line of many megabytes is refused on its own, without being held.
TEST(CliConvert, AnOverlongLineFailsAlone) {
    const std::string input = "1000\n" + std::string(3 << 20, '1') + "\n2000\n";
    CliRun r = Cli("convert --defaults" + kLength + "-", input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "1\n\n2\n");
    EXPECT_EQ(r.err, "line 2: longer than 1048576 bytes: not read\n");

    r = Cli("batch --defaults", std::string(3 << 20, '{') + "\n{\"page\":0,\"item\":0,\"from\":0,\"to\":0,\"input\":\"1\"}\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("longer than 1048576 bytes"), std::string::npos);
    EXPECT_NE(r.out.find("\"result\":\"1\""), std::string::npos) << r.out;
}

// An arbitrary container user: no home, no user entry. A settings file
// planted under the working directory must not be read (its library would
// run), and nothing is written.
TEST(CliSettingsFile, NoHomeMeansTheBuiltInSettings) {
    TempDir dir;
    ::chmod(dir.path().c_str(), 0777);
    fs::create_directories(dir.File(".config/tanikon"));
    WriteBytes(dir.File(".config/tanikon/tanikon.ini"), "[Const]\r\nFeet=0.5\r\n");
    // The build tree may lie where that user cannot enter (a home of mode
    // 0700): the program goes where it can.
    fs::create_directory(dir.File("bin"));
    ::chmod(dir.File("bin").c_str(), 0755);
    const std::string cli = dir.File("bin/tanikon-cli");
    fs::copy_file(std::string(TANIKON_BUILD_DIR) + "/tanikon-cli", cli);
    const std::string command = "cd " + dir.path() + " && setpriv --reuid=54321 --regid=54321 --clear-groups env -i " +
                                cli + " convert --quantity 長さ --from ft --to m 1 2>" + dir.File("err");
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buffer[256];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    const int status = pclose(p);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) GTEST_SKIP() << "no setpriv";
    EXPECT_EQ(out, Cli("convert --defaults --quantity 長さ --from ft --to m 1").out);  // not Feet=0.5
    EXPECT_EQ(ReadBytes(dir.File("err")),
              "tanikon-cli: no home directory and no user entry: using the built-in settings\n");
}

// A comma-decimal locale, made for the test: the built-in constant texts
// read as always, a typed comma is a decimal mark, results keep ".".
TEST(CliConvert, ACommaLocaleReadsBothMarks) {
    TempDir dir;
    const std::string make = "localedef -i de_DE -f UTF-8 " + dir.File("de_DE.UTF-8") + " >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0 || !fs::exists(dir.File("de_DE.UTF-8"))) GTEST_SKIP() << "no localedef";
    const std::string locale = "LOCPATH=" + dir.path() + " LC_ALL=de_DE.UTF-8 ";
    for (const char* value : {"2,5", "2.5"}) {
        const std::string cli = std::string(TANIKON_BUILD_DIR) + "/tanikon-cli";
        FILE* p = popen((locale + cli + " convert --settings " + dir.File("none.ini") +
                         " --quantity 長さ --from m --to cm " + value +
                         " 2>&1").c_str(), "r");
        std::string out;
        char buffer[256];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
        EXPECT_EQ(pclose(p), 0) << value << out;
        EXPECT_EQ(out, "250\n") << value;
    }
}

}  // namespace cli_failures
}  // namespace
}  // namespace tanikon::test
