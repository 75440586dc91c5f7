// The formula library binding, against our own libFormulon.so and against
// small libraries that each lack or bend part of the interface.
#include "engine/formula_library/formula_library.hpp"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfenv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <thread>

#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"
#include "engine/settings/paths.hpp"
#include "formulon/formulon.h"

namespace tanikon {
namespace {
namespace formula_library {  // built in one unit with its neighbours

namespace fs = std::filesystem;

const std::string kFormulonPath = TANIKON_BUILD_DIR "/libFormulon.so";

std::string FixturePath(const std::string& name) {
    return TANIKON_BUILD_DIR "/fixtures/lib" + name + ".so";
}

std::unique_ptr<FormulaLibrary> LoadFixture(const std::string& name) {
    auto library = FormulaLibrary::Load(FixturePath(name));
    EXPECT_NE(library, nullptr) << name;
    return library;
}

// One loaded libFormulon.so for every test that only evaluates.
const FormulaLibrary& Formulon() {
    static const std::unique_ptr<FormulaLibrary> library = FormulaLibrary::Load(kFormulonPath);
    if (library == nullptr) throw std::runtime_error("cannot load " + kFormulonPath);
    return *library;
}

// The kind name of the error the call raises, or "none".
std::string KindOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Exception& e) {
        return e.kindName();
    }
    return "none";
}

std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Exception& e) {
        return e.message();
    }
    return "";
}

// ---- our libFormulon.so ----

TEST(FormulonEval, EvaluatesFormulas) {
    constexpr double pi = std::numbers::pi;
    const struct {
        const char* formula;
        double value;
    } cases[] = {
        {"1+2*3", 7},          {"(1+2)*3", 9},         {" 2 * ( 3 - 1 ) ", 4},
        {"-2^2", -4},          {"2^3^2", 512},         {"2^-1", 0.5},
        {"2*-3", -6},          {"1-2-3", -4},          {"8/2/2", 2},
        {"1.5e-3*2", 0.003},   {".5+5.", 5.5},         {"1E+2", 100},
        {"1e-300*1e-300", 0},  {"1e-400", 0},          {"sqrt(16)", 4},
        {"exp(0)", 1},         {"ln(e)", 1},           {"log(1000)", 3},
        {"log10(0.01)", -2},   {"log2(8)", 3},         {"sin(pi/2)", 1},
        {"cos(0)", 1},         {"tan(0)", 0},          {"asin(1)*2", pi},
        {"acos(-1)", pi},      {"atan(1)*4", pi},      {"abs(-3)", 3},
        {"sinh(0)", 0},        {"cosh(0)", 1},         {"tanh(0)", 0},
        {"asinh(0)", 0},       {"acosh(1)", 0},        {"atanh(0)", 0},
        {"-sqrt(4)", -2},      {"２×３", 6},           {"６÷４－１", 0.5},
        {"（１．５ｅ２）", 150}, {"π", pi},              {"2\u3000+\u30001", 3},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Formulon().Eval(c.formula), c.value) << c.formula;
}

TEST(FormulonEval, PiAndEAreFullDoublePrecision) {
    EXPECT_EQ(Formulon().Eval("pi"), std::numbers::pi);
    EXPECT_EQ(Formulon().Eval("e"), std::numbers::e);
}

TEST(FormulonEval, ReportsEachErrorKindInsteadOfInfOrNaN) {
    const struct {
        const char* formula;
        const char* kind;
    } cases[] = {
        {"1/0", "EZeroDivide"},        {"-1/(2-2)", "EZeroDivide"},  {"ln(0)", "EZeroDivide"},
        {"log(0)", "EZeroDivide"},     {"0^-1", "EZeroDivide"},      {"atanh(1)", "EZeroDivide"},
        {"1/0*0", "EZeroDivide"},      {"1e308*10", "EOverflow"},    {"-1e308-1e308", "EOverflow"},
        {"exp(100000)", "EOverflow"},  {"cosh(1000)", "EOverflow"},  {"10^400", "EOverflow"},
        {"1e400", "EOverflow"},        {"1e400*0", "EOverflow"},     {"0/0", "EInvalidOp"},
        {"sqrt(-1)", "EInvalidOp"},    {"ln(-1)", "EInvalidOp"},     {"asin(2)", "EInvalidOp"},
        {"acosh(0)", "EInvalidOp"},    {"(-8)^(1/3)", "EInvalidOp"}, {"2+", "EFunctionError"},
        {"(2", "EFunctionError"},      {"2)", "EFunctionError"},     {"foo", "EFunctionError"},
        {"2 3", "EFunctionError"},     {"2pi", "EFunctionError"},    {"1,2", "EFunctionError"},
        {"1?2:3", "EFunctionError"},   {"1<2", "EFunctionError"},    {"sqrt(1,2)", "EFunctionError"},
        {"", "EFunctionError"},        {"   ", "EFunctionError"},    {"1\n", "EFunctionError"},
        {"1+😀", "EConvertError"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KindOf([&] { Formulon().Eval(c.formula); }), c.kind) << c.formula;
}

TEST(FormulonEval, MalformedFormulaMessageNamesThePlace) {
    const struct {
        const char* formula;
        const char* detail;
    } cases[] = {
        {"1+foo*2", "3文字目の「foo」は関数でも定数でもありません"},
        {"１＋２　３", "5文字目の「3」の前に演算子がありません"},
        {"2,5", "2文字目の「,」は数式に使えない文字です"},
        {"sqrt 4", "関数「sqrt」の後には「(」が必要です"},
        {"2*(3+4", "「(」に対応する「)」がありません"},
        {"2+", "数式が途中で終わっています"},
    };
    for (const auto& c : cases) {
        std::string message = MessageOf([&] { Formulon().Eval(c.formula); });
        EXPECT_EQ(message, std::string("数式に誤りがあります\r\n") + c.detail) << c.formula;
    }
}

TEST(FormulonEval, ArithmeticErrorsCarryTheEngineMessages) {
    EXPECT_EQ(MessageOf([] { Formulon().Eval("1/0"); }), messages::kZeroDivideMessage);
    EXPECT_EQ(MessageOf([] { Formulon().Eval("exp(1000)"); }), messages::kOverflowMessage);
    EXPECT_EQ(MessageOf([] { Formulon().Eval("sqrt(-2)"); }), messages::kInvalidOpMessage);
}

TEST(FormulonConstants, EveryInsertTextEvaluatesInsideAFormula) {
    std::optional<int> count = Formulon().ConstNum();
    ASSERT_TRUE(count.has_value());
    ASSERT_GE(*count, 10);
    for (int i = 0; i < *count; ++i) {
        std::string name = Formulon().ConstName(i).value();
        std::string val = Formulon().ConstVal(i).value();
        ASSERT_FALSE(val.empty()) << i;
        EXPECT_NE(name.find(val + " = "), std::string::npos) << name;  // the caption teaches the name
        double alone = Formulon().Eval(val);
        EXPECT_TRUE(std::isfinite(alone) && alone > 0) << val;
        EXPECT_DOUBLE_EQ(Formulon().Eval("2*" + val + "+0"), 2 * alone) << val;
    }
    EXPECT_EQ(Formulon().ConstName(*count), "");
    EXPECT_EQ(Formulon().ConstVal(-1), "");
}

TEST(FormulonConstants, KnownValues) {
    const struct {
        const char* name;
        double value;
    } cases[] = {
        {"c0", 299792458},          {"g0", 9.80665},   {"h", 6.62607015e-34},
        {"kB", 1.380649e-23},       {"NA", 6.02214076e23}, {"qe", 1.602176634e-19},
        {"R", 8.31446261815324},    {"me", 9.1093837015e-31},
        {"eps0", 8.8541878128e-12}, {"G", 6.6743e-11},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Formulon().Eval(c.name), c.value) << c.name;
}

TEST(FormulonConstants, CaptionsComeBackAsJapanese) {
    EXPECT_EQ(Formulon().ConstName(0), "円周率 pi = 3.14159265358979");
}

TEST(FormulonVersion, NamesItselfAndItsParser) {
    std::string version = Formulon().Version().value();
    EXPECT_EQ(version.rfind("1.", 0), 0u) << version;
    EXPECT_NE(version.find("(muparser 2."), std::string::npos) << version;
}

// The raw interface, for what the binding cannot reach: bytes that are not
// code page 932, and the last error being kept per thread.
class FormulonAbi : public ::testing::Test {
protected:
    void SetUp() override {
        handle_ = dlopen(kFormulonPath.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr);
        eval_ = reinterpret_cast<FormulonEvalFunction>(dlsym(handle_, "FormulonEval"));
        last_error_ = reinterpret_cast<FormulonLastErrorFunction>(dlsym(handle_, "FormulonLastError"));
        ASSERT_NE(eval_, nullptr);
        ASSERT_NE(last_error_, nullptr);
    }
    void TearDown() override {
        if (handle_ != nullptr) dlclose(handle_);
    }
    int32_t LastError() const { return last_error_(nullptr); }

    void* handle_ = nullptr;
    FormulonEvalFunction eval_ = nullptr;
    FormulonLastErrorFunction last_error_ = nullptr;
};

TEST_F(FormulonAbi, BytesThatAreNotCodePage932AreAConvertError) {
    EXPECT_TRUE(std::isnan(eval_("1+\x81")));
    const char* message = nullptr;
    EXPECT_EQ(last_error_(&message), FORMULON_CONVERT_ERROR);
    EXPECT_STRNE(message, "");
}

TEST_F(FormulonAbi, SuccessClearsTheLastErrorAndNullIsAnError) {
    eval_("1/0");
    EXPECT_EQ(eval_("1+1"), 2);
    const char* message = nullptr;
    EXPECT_EQ(last_error_(&message), FORMULON_OK);
    EXPECT_STREQ(message, "");
    EXPECT_TRUE(std::isnan(eval_(nullptr)));
    EXPECT_EQ(LastError(), FORMULON_FUNCTION_ERROR);
}

TEST_F(FormulonAbi, EachThreadKeepsItsOwnLastError) {
    eval_("1/0");
    std::thread other([&] {
        EXPECT_TRUE(std::isnan(eval_("sqrt(-1)")));
        EXPECT_EQ(LastError(), FORMULON_INVALID_OP);
    });
    other.join();
    EXPECT_EQ(LastError(), FORMULON_ZERO_DIVIDE);
}

// ---- loading and the binding's handling of other libraries ----

// Runs a test inside another working directory.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const fs::path& dir) : before_(fs::current_path()) { fs::current_path(dir); }
    ~WorkingDirectory() { fs::current_path(before_); }

private:
    fs::path before_;
};

class FormulaLibraryLoad : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tanikon-formula-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(FormulaLibraryLoad, RefusesWhatIsNotALibraryWithoutComplaint) {
    WorkingDirectory inside(dir_);
    std::ofstream(dir_ / "Formulon.so") << "not a library\n";
    fs::create_directories(dir_ / "folder.so");
    const std::string paths[] = {
        "",
        (dir_ / "Formulon.so").string(),  // a text file
        (dir_ / "folder.so").string(),    // a directory
        (dir_ / "missing.so").string(),
        "libm.so.6",    // only the search path would find it
        "Formulon.so",  // only in the working directory
    };
    for (const std::string& path : paths) EXPECT_EQ(FormulaLibrary::Load(path), nullptr) << path;
}

// Opening a FIFO waits for a writer that never comes: the program hung at
// start-up for good. Only a regular file is loaded.
TEST_F(FormulaLibraryLoad, AFifoIsNoLibraryAndDoesNotHang) {
    ::alarm(60);  // a hang ends the suite instead of blocking it
    ASSERT_EQ(::mkfifo((dir_ / "fifo.so").c_str(), 0666), 0);
    fs::create_symlink(dir_ / "fifo.so", dir_ / "link.so");
    for (const fs::path& path : {dir_ / "fifo.so", dir_ / "link.so"})
        EXPECT_EQ(FormulaLibrary::Load(path.string()), nullptr) << path;
    // A link to a real library still loads.
    fs::create_symlink(kFormulonPath, dir_ / "formulon-link.so");
    EXPECT_NE(FormulaLibrary::Load((dir_ / "formulon-link.so").string()), nullptr);
    ::alarm(0);
}

// A bare name was looked for in the working directory, so a library left
// there by anyone ran its constructor in the program. It means the
// executable's directory, where the test executable and libFormulon.so are.
TEST_F(FormulaLibraryLoad, ABareNameMeansTheExecutablesDirectory) {
    fs::copy_file(kFormulonPath, dir_ / "libPlanted.so");
    fs::copy_file(kFormulonPath, dir_ / "libFormulon.so");
    WorkingDirectory inside(dir_);
    EXPECT_EQ(FormulaLibrary::Load("libPlanted.so"), nullptr);
    EXPECT_NE(FormulaLibrary::Load("./libPlanted.so"), nullptr);  // a path says where
    std::unique_ptr<FormulaLibrary> library = FormulaLibrary::Load("libFormulon.so");
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->path(), "libFormulon.so");
    EXPECT_EQ(library->Eval("1+1"), 2);
    // The copy in the working directory was not the one loaded.
    EXPECT_EQ(dlopen((dir_ / "libFormulon.so").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

// An interrupted copy or a full disk leaves a library cut short; the
// loader maps its segments beyond the end anyway and dies with SIGBUS. The
// file is checked against its headers first and refused with the reason.
TEST_F(FormulaLibraryLoad, ACutShortCopyIsRefusedWithItsReason) {
    const std::string whole = [] {
        std::ifstream in(kFormulonPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    ASSERT_GT(whole.size(), 4096u);
    for (size_t length : {size_t{10}, size_t{64}, size_t{300}, size_t{4096}, whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(length);
        const fs::path cut = dir_ / ("cut" + std::to_string(length) + ".so");
        std::ofstream(cut, std::ios::binary).write(whole.data(), static_cast<std::streamsize>(length));
        LibraryLoad load = FormulaLibrary::Open(cut.string());
        EXPECT_EQ(load.library, nullptr);
        EXPECT_EQ(load.reason, messages::kLibraryTruncated);
    }
    const fs::path copy = dir_ / "whole.so";
    std::ofstream(copy, std::ios::binary).write(whole.data(), static_cast<std::streamsize>(whole.size()));
    EXPECT_NE(FormulaLibrary::Open(copy.string()).library, nullptr);
}

// Every refusal says why; the loader's own reason is passed on.
TEST_F(FormulaLibraryLoad, AFailedLoadSaysWhy) {
    std::ofstream(dir_ / "text.so") << "not a library\n";
    struct Case {
        std::string path;
        std::string reason;  // empty: the loader's, naming the file
    };
    const Case cases[] = {
        {(dir_ / "text.so").string(), std::string(messages::kLibraryNotElf)},
        {(dir_ / "missing.so").string(), std::string(messages::kLibraryMissing)},
        {dir_.string(), std::string(messages::kNotRegularFile)},
        {"/usr/bin/true", ""},  // an executable is no library
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LibraryLoad load = FormulaLibrary::Open(c.path);
        EXPECT_EQ(load.library, nullptr);
        if (c.reason.empty())
            EXPECT_NE(load.reason.find("true"), std::string::npos) << load.reason;
        else
            EXPECT_EQ(load.reason, c.reason);
    }
    EXPECT_EQ(CannotLoadLibraryMessage("/x/lib.so", "why"), "数式ライブラリ /x/lib.so を読み込めません（why）");
}

// Its constructors would run as this user: a library another user could
// have put in place is refused with the reason, whatever named it.
TEST_F(FormulaLibraryLoad, ALibraryAnotherUserCouldHavePlacedIsNotLoaded) {
    struct Case {
        const char* name;
        mode_t directoryMode;
        bool libraryOfOther;
        bool linkOfOther;  // loaded through a link
        std::string_view reason;  // empty: loads
    };
    const Case cases[] = {
        {"own, in a sticky directory all may write", 01777, false, false, {}},
        {"in a directory all may write", 0777, false, false, messages::kPlaceOthersCanWrite},
        {"another user's, in a sticky directory", 01777, true, false, messages::kFileOfAnotherUser},
        {"own, through another user's link", 01777, false, true, messages::kLinkOfAnotherUser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path place = dir_ / "place";
        fs::remove_all(place);
        fs::create_directory(place);
        fs::copy_file(kFormulonPath, place / "libFormulon.so");
        fs::path path = place / "libFormulon.so";
        if (c.linkOfOther) {
            fs::create_symlink(path, place / "link.so");
            path = place / "link.so";
        }
        if ((c.libraryOfOther || c.linkOfOther) &&
            (::geteuid() != 0 || ::lchown(path.c_str(), 4242, static_cast<gid_t>(-1)) != 0))
            GTEST_SKIP() << "only root can give a file away";
        ::chmod(place.c_str(), c.directoryMode);
        LibraryLoad load = FormulaLibrary::Open(path.string());
        EXPECT_EQ(load.library != nullptr, c.reason.empty());
        EXPECT_EQ(load.reason, c.reason);
    }
}

// A library built for another computer or not built as a library at all
// is named for what its ELF header says it is.
TEST_F(FormulaLibraryLoad, AnotherMachinesLibraryIsNamedFromItsHeader) {
    const std::string whole = [] {
        std::ifstream in(kFormulonPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    struct Case {
        const char* name;
        std::size_t offset;
        std::string bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"AArch64", 18, std::string("\xb7\x00", 2), messages::LibraryForAnotherMachine("64ビット AArch64", "64ビット x86-64")},
        {"32-bit ARM", 4, std::string("\x01\x01\x01", 3) + std::string(9, '\0') + std::string("\x03\x00\x28\x00", 4),
         messages::LibraryForAnotherMachine("32ビット ARM", "64ビット x86-64")},
        {"an executable", 16, std::string("\x02\x00", 2), std::string(messages::kLibraryIsExecutable)},
        {"an object file", 16, std::string("\x01\x00", 2), std::string(messages::kLibraryIsObjectFile)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = whole;
        bytes.replace(c.offset, c.bytes.size(), c.bytes);
        const fs::path file = dir_ / "other.so";
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        LibraryLoad load = FormulaLibrary::Open(file.string());
        EXPECT_EQ(load.library, nullptr);
        EXPECT_EQ(load.reason, c.reason);
    }
}

// A library without its evaluation still loads (its version and constants
// answer), and says which exports it lacks.
TEST_F(FormulaLibraryLoad, ALibraryWithoutItsEvaluationNamesWhatItLacks) {
    LibraryLoad load = FormulaLibrary::Open(FixturePath("formulon_no_eval"));
    ASSERT_NE(load.library, nullptr);
    EXPECT_EQ(load.library->MissingExports(), "FormulonEval、GetConstName、GetConstVal");
    EXPECT_EQ(load.unusable, LibraryLacksExportsMessage(FixturePath("formulon_no_eval"),
                                                        "FormulonEval、GetConstName、GetConstVal"));
    LibraryLoad eval_only = FormulaLibrary::Open(FixturePath("formulon_eval_only"));
    ASSERT_NE(eval_only.library, nullptr);
    EXPECT_EQ(eval_only.unusable, "");  // formulas work; the menu says the rest
    EXPECT_EQ(FormulaLibrary::Open(kFormulonPath).unusable, "");
}

// A relative path with a directory part belongs to the settings file that
// names it, not to wherever the program was started.
TEST_F(FormulaLibraryLoad, ARelativePathIsTakenFromTheGivenDirectory) {
    fs::create_directories(dir_ / "settings" / "lib");
    fs::copy_file(kFormulonPath, dir_ / "settings" / "lib" / "libFormulon.so");
    WorkingDirectory inside(dir_);
    EXPECT_EQ(FormulaLibrary::Open("./lib/libFormulon.so").library, nullptr);
    EXPECT_NE(FormulaLibrary::Open("./lib/libFormulon.so", (dir_ / "settings").string()).library, nullptr);
    EXPECT_NE(FormulaLibrary::Open("lib/libFormulon.so", (dir_ / "settings").string()).library, nullptr);
}

// An installed copy keeps its library in <libdir>/tanikon; settings written
// when it lay in <libdir> itself, or in lib/ beside bin/, still find it,
// while a file still at the old place, or any other path, is taken as written.
TEST_F(FormulaLibraryLoad, AnInstalledCopyFindsTheLibraryItsSettingsNamedAtTheFormerPlace) {
    const fs::path bin = dir_ / "usr" / "bin";
    const fs::path own = FormulaLibraryDirectory(bin.string());
    ASSERT_EQ(own.filename(), "tanikon");
    fs::create_directories(bin);
    fs::create_directories(own);
    std::ofstream(own / "libFormulon.so") << "";
    const std::string installed = (own / "libFormulon.so").string();
    const fs::path libdir = own.parent_path(), lib = dir_ / "usr" / "lib";
    const struct {
        std::string path;
        std::string file;
    } cases[] = {
        {"libFormulon.so", installed},
        {(libdir / "libFormulon.so").string(), installed},
        {(libdir / "." / "libFormulon.so").string(), installed},
        {(lib / "libFormulon.so").string(), installed},
        {(libdir / "libOther.so").string(), (libdir / "libOther.so").string()},
        {(dir_ / "libFormulon.so").string(), (dir_ / "libFormulon.so").string()},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolveLibraryPath(c.path, "", bin.string()), c.file) << c.path;
    std::ofstream(libdir / "libFormulon.so") << "";
    EXPECT_EQ(ResolveLibraryPath((libdir / "libFormulon.so").string(), "", bin.string()),
              (libdir / "libFormulon.so").string());
    // A copy from its build tree has no former place.
    std::ofstream(bin / "tanikon.portable") << "";
    fs::remove(libdir / "libFormulon.so");
    EXPECT_EQ(ResolveLibraryPath((libdir / "libFormulon.so").string(), "", bin.string()),
              (libdir / "libFormulon.so").string());
}

// A text of megabytes from the library would freeze whatever shows it.
TEST(FormulaLibrary, TextsAreCutAtTheLimit) {
    auto library = LoadFixture("formulon_huge_text");
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->Version()->size(), kMaxLibraryText);
    EXPECT_EQ(library->ConstName(0)->size(), kMaxLibraryText);
    EXPECT_EQ(library->ConstVal(0)->size(), kMaxLibraryText);
}

TEST_F(FormulaLibraryLoad, DestroyingUnloads) {
    const std::string path = FixturePath("formulon_eval_only");
    auto library = LoadFixture("formulon_eval_only");
    void* probe = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(probe, nullptr);
    dlclose(probe);
    library.reset();
    EXPECT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST(FormulaLibrary, FloatingPointSettingsSurviveLoadAndEval) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    auto library = LoadFixture("formulon_changes_rounding");
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->Eval("1"), 1.0);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    std::fesetround(FE_TONEAREST);  // whatever happened above, leave no trace
}

TEST(FormulaLibrary, MissingExportsAreReportedAsMissing) {
    auto eval_only = LoadFixture("formulon_eval_only");
    auto no_names = LoadFixture("formulon_no_names");
    auto no_version = LoadFixture("formulon_no_version");
    auto no_eval = LoadFixture("formulon_no_eval");
    ASSERT_TRUE(eval_only && no_names && no_version && no_eval);

    EXPECT_TRUE(eval_only->HasEval());
    EXPECT_EQ(eval_only->ConstNum(), std::nullopt);
    EXPECT_EQ(eval_only->ConstName(0), std::nullopt);
    EXPECT_EQ(eval_only->ConstVal(0), std::nullopt);
    EXPECT_EQ(eval_only->Version(), std::nullopt);

    EXPECT_EQ(no_names->ConstNum(), 3);
    EXPECT_EQ(no_names->ConstName(0), std::nullopt);
    EXPECT_EQ(no_names->ConstVal(0), std::nullopt);
    EXPECT_EQ(no_names->Version(), "0.0.0.6");

    EXPECT_EQ(no_version->Version(), std::nullopt);
    EXPECT_EQ(no_version->ConstName(0), "版");  // decoded from code page 932
    EXPECT_EQ(no_version->ConstVal(0), "");    // a null text

    EXPECT_FALSE(no_eval->HasEval());
    EXPECT_EQ(no_eval->Version(), "0.0.0.9");
}

TEST(FormulaLibrary, LibraryWithoutErrorReportPassesNaNAndRefusesInf) {
    auto library = LoadFixture("formulon_eval_only");
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->Eval("2.5"), 2.5);
    EXPECT_TRUE(std::isnan(library->Eval("abc")));
    EXPECT_EQ(KindOf([&] { library->Eval("1e999"); }), "EOverflow");
}

TEST(FormulaLibrary, ErrorCodesBecomeErrorKinds) {
    auto library = LoadFixture("formulon_echo_errors");
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->Eval("0"), 1.5);
    const struct {
        const char* code;
        const char* kind;
        const char* message;  // the library's own text, where it is kept
    } cases[] = {
        {"1", "EFunctionError", "メッセージ"}, {"2", "EZeroDivide", messages::kZeroDivideMessage},
        {"3", "EOverflow", messages::kOverflowMessage},   {"4", "EInvalidOp", messages::kInvalidOpMessage},
        {"5", "EConvertError", "メッセージ"},  {"9", "Exception", "メッセージ"},
        {"inf", "EOverflow", messages::kOverflowMessage},
    };
    for (const auto& c : cases) {
        auto call = [&] { library->Eval(c.code); };
        EXPECT_EQ(KindOf(call), c.kind) << c.code;
        EXPECT_EQ(MessageOf(call), c.message) << c.code;
    }
}

}  // namespace formula_library
}  // namespace
}  // namespace tanikon
