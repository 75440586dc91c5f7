/*
 * Tests for RunConversion, which turns one ConversionRequest (quantity directory, page and item,
 * unit indices, input text, display form, history limit, optional formula library) into a
 * ConversionOutcome holding result text, history line, message box, focus target, escaped error
 * and notes. Length builds the baseline request: the first quantity, metres to kilometres, history
 * on, no library loaded. Each test changes a few fields and checks which outcome fields are set.
 * In every refusal shown, resultText and historyLine stay empty, so the caller keeps what the
 * boxes held. Tests that need a formula library load a shared object from the build directory.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "catalogue/catalogue.hpp"
#include "engine/messages/messages.hpp"
#include "engine/request/request.hpp"

using namespace tanikon;
namespace msg = tanikon::messages;

namespace {
namespace request {  // built in one unit with its neighbours

// A unit of 長さ by its key, and the first number past the list.
int LengthUnit(std::string_view key) { return catalogue::UnitWithKey({0, 0}, key); }
// The label count of page 0, item 0, which is one past the last valid unit index;
// TargetWithoutACase uses it as a target unit that has no case.
int PastLength() { return static_cast<int>(catalogue::UnitLabels(0, 0).size()); }

// The baseline request. historyLimit 0 still appends to the history, as the first test shows,
// while -1 turns appending off. No library is set, so only plain numbers are read.
ConversionRequest Length(std::string input, int from = LengthUnit("m"), int to = LengthUnit("km")) {
    ConversionRequest r;
    r.quantities = &catalogue::Directory();
    r.page = 0;
    r.item = 0;
    r.input = std::move(input);
    r.from = from;
    r.to = to;
    r.historyLimit = 0;
    return r;
}

TEST(ConversionRequest, ConvertsAndMakesTheHistoryLine) {
    // Converting 1 m to km gives 0.001. The history line joins quantity, input, source unit,
    // result and target unit with the spacing shown.
    ConversionOutcome o = RunConversion(Length("1"));
    ASSERT_FALSE(o.message);
    EXPECT_EQ(o.resultText, "0.001");
    EXPECT_EQ(o.historyLine, " 長さ：  1  m  =>  0.001  km");
    EXPECT_TRUE(o.appendHistory);
    EXPECT_TRUE(o.notesChanged);
    // Spaces around the input are dropped before reading: " 12 " converts to 0.012.
    EXPECT_EQ(RunConversion(Length(" 12 ")).resultText, "0.012");
}

TEST(ConversionRequest, DisplayForms) {
    using enum ResultFormat;
    struct Case {
        ResultFormat format;
        int digits;
        const char* text;
    };
    // General with 3 digits writes an exponent without a sign ("1.23E003"), while Exponent writes
    // one with a sign ("1.23E+003"). Fixed with 0 digits rounds 1234.5 up to 1235.
    const Case cases[] = {{General, 3, "1.23E003"}, {Fixed, 2, "1234.50"},   {Exponent, 3, "1.23E+003"},
                          {Fixed, 0, "1235"},       {General, 25, "1234.5"}, {Fixed, 25, "1234.50"},
                          {Exponent, 1, "1.2E+003"}};
    for (const Case& c : cases) {
        // Converting from m to m keeps 1234.5 unchanged, so only the display form and digits
        // decide the text.
        ConversionRequest r = Length("1234.5", LengthUnit("m"), LengthUnit("m"));
        r.display.format = c.format;
        r.display.digits = c.digits;
        // The format and digits are streamed so that a failing case names itself.
        EXPECT_EQ(RunConversion(r).resultText, c.text) << static_cast<int>(c.format) << "/" << c.digits;
    }
}

TEST(ConversionRequest, UnknownFormatKeepsTheOldResult) {
    ConversionRequest r = Length("1");
    // A format with no case yields no result text. The history line then uses previousResult
    // ("old") where the result would stand.
    r.display.format = static_cast<ResultFormat>(5);  // a stored number no form has
    r.previousResult = "old";
    ConversionOutcome o = RunConversion(r);
    EXPECT_FALSE(o.resultText);
    EXPECT_EQ(o.historyLine, " 長さ：  1  m  =>  old  km");
}

TEST(ConversionRequest, NegativeDigitsEndInTheDisplayMessage) {
    ConversionRequest r = Length("1");
    r.display.digits = -1;
    ConversionOutcome o = RunConversion(r);
    ASSERT_TRUE(o.message);
    EXPECT_EQ(o.message->text, msg::kDisplayFailed);
    EXPECT_EQ(o.message->caption, msg::kApplicationTitle);
    EXPECT_FALSE(o.historyLine);
}

// The first request has both no item (-1) and empty input, yet it gets kChooseQuantity, so the
// quantity check runs before the input check.
TEST(ConversionRequest, StopsBeforeConverting) {
    ConversionRequest none = Length("");
    none.item = -1;
    ConversionOutcome o = RunConversion(none);
    EXPECT_EQ(o.message->text, msg::kChooseQuantity);
    EXPECT_EQ(o.message->icon, BoxIcon::None);

    o = RunConversion(Length(""));
    EXPECT_EQ(o.message->text, msg::kEnterValue);
    EXPECT_EQ(o.focus, FocusTarget::Input);
}

// Only libraryPath is set, so no library is loaded. The help file comes from the library path with
// ".so" changed to ".hlp", and the topic varies by case. "1E5000" and "1E400" show that two
// out-of-range exponents can end in different messages.
TEST(ConversionRequest, EvaluationErrorsWithoutALibrary) {
    struct Case {
        const char* input;
        std::string_view text;
        BoxButtons buttons;
        int topic;
    };
    const Case cases[] = {
        {"abc", msg::kConvertErrorPlain, BoxButtons::OkHelp, 2},
        {"1,000", msg::kConvertErrorPlain, BoxButtons::OkHelp, 2},
        {"+", msg::kConvertErrorPlain, BoxButtons::OkHelp, 2},
        {"1E5000", msg::kConvertErrorPlain, BoxButtons::OkHelp, 2},
        {"1E400", msg::kOverflow, BoxButtons::Ok, 0},
    };
    for (const Case& c : cases) {
        ConversionRequest r = Length(c.input);
        r.libraryPath = "/opt/f/Formulon.so";
        ConversionOutcome o = RunConversion(r);
        ASSERT_TRUE(o.message) << c.input;
        EXPECT_EQ(o.message->caption, msg::kErrorCaption);
        EXPECT_EQ(o.message->icon, BoxIcon::Error);
        EXPECT_EQ(o.message->text, c.text) << c.input;
        EXPECT_EQ(o.message->buttons, c.buttons) << c.input;
        EXPECT_EQ(o.message->help, (HelpTarget{"/opt/f/Formulon.hlp", "default", c.topic})) << c.input;
        EXPECT_EQ(o.focus, FocusTarget::Input);
        EXPECT_FALSE(o.notesChanged);
        EXPECT_FALSE(o.historyLine);
    }
    // A trailing "e" with no exponent still reads as 1, giving 0.001, and a lone "." reads as 0.
    EXPECT_EQ(RunConversion(Length("1e")).resultText, "0.001");
    EXPECT_EQ(RunConversion(Length(".")).resultText, "0");
}

// With the chosen library missing, a formula is not the input's fault: the
// box says the library could not be loaded, and why. Numbers still convert.
TEST(ConversionRequest, AFormulaWhileTheLibraryIsMissingBlamesTheLibrary) {
    ConversionRequest r = Length("2*3");
    r.libraryPath = "/opt/f/Formulon.so";
    r.libraryFailure = "数式ライブラリ /opt/f/Formulon.so を読み込めません（why）";
    ConversionOutcome o = RunConversion(r);
    ASSERT_TRUE(o.message);
    // The library's own failure text comes first, with kFormulaWithoutLibrary appended after it.
    EXPECT_EQ(o.message->text, r.libraryFailure + std::string(msg::kFormulaWithoutLibrary));
    EXPECT_EQ(o.message->icon, BoxIcon::Error);
    EXPECT_EQ(o.focus, FocusTarget::Input);

    r.input = "2";
    EXPECT_FALSE(RunConversion(r).message);
    // Only numbers accepted: the library is not missed.
    r.input = "2*3";
    // valueOnly makes a formula a plain conversion error rather than a library complaint.
    r.valueOnly = true;
    EXPECT_EQ(RunConversion(r).message->text, msg::kConvertErrorPlain);
}

TEST(ConversionRequest, HistoryOffMakesTheLineButNotForTheList) {
    ConversionRequest off = Length("1");
    off.historyLimit = -1;
    ConversionOutcome o = RunConversion(off);
    EXPECT_TRUE(o.historyLine);  // made, but not for the list
    EXPECT_FALSE(o.appendHistory);
}

TEST(ConversionRequest, ConverterErrorLeavesResultAndHistoryAlone) {
    ConversionRequest r = Length("1", LengthUnit("m"), LengthUnit("ft"));  // with Feet = 0
    // A zero Feet constant makes the metre-to-foot conversion divide by zero. That failure arrives
    // as an EscapedError, not as a message box, and the result and history are left alone.
    r.constants.Feet = Extended(0);
    ConversionOutcome o = RunConversion(r);
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->kind, "EZeroDivide");
    EXPECT_EQ(o.error->HandlerText(), "0 による浮動小数点数除算.");
    EXPECT_EQ(o.error->HandlerBox().caption, msg::kApplicationTitle);
    EXPECT_FALSE(o.resultText);
    EXPECT_FALSE(o.historyLine);
    EXPECT_FALSE(o.message);
    EXPECT_TRUE(o.notesChanged);

    // HandlerText adds no second dot to a text that already ends in one. "(x)" also comes back
    // unchanged.
    EXPECT_EQ((EscapedError{"Exception", "ends in a dot."}).HandlerText(), "ends in a dot.");
    EXPECT_EQ((EscapedError{"Exception", "(x)"}).HandlerText(), "(x)");
}

TEST(ConversionRequest, TargetWithoutACase) {
    ConversionOutcome o = RunConversion(Length("1", LengthUnit("ft"), PastLength()));
    ASSERT_TRUE(o.message);
    EXPECT_EQ(o.message->text, msg::kNoCase);
    EXPECT_EQ(o.notes.size(), 1u);  // the way-in note stays
    EXPECT_FALSE(o.resultText);
    EXPECT_FALSE(o.historyLine);
}

// A typed number keeps its extended digits up to the converter: rounded to
// a double first, -273.15 ℃ would come out as 2.27E-14 K.
TEST(ConversionRequest, TypedAbsoluteZeroIsExactlyZeroKelvin) {
    // Length only supplies the defaults here; page 2, item 0 is temperature, whose unit indices
    // are 0 K, 1 ℃, 2 ゜F and 3 ゜R.
    ConversionRequest r = Length("-273.15", 1, 0);
    r.page = 2;  // 熱 › 温度: K, ℃, ゜F, ゜R
    r.item = 0;
    r.display = {ResultFormat::General, 15};
    EXPECT_EQ(RunConversion(r).resultText, "0");
    r.input = "-459.67";
    // -459.67 ゜F converts to 0 K, and with to = 1 it converts to -273.15 ℃. One hundredth lower,
    // -459.68, falls below absolute zero and is refused.
    r.from = 2;
    EXPECT_EQ(RunConversion(r).resultText, "0");
    r.to = 1;
    EXPECT_EQ(RunConversion(r).resultText, "-273.15");

    r.input = "-459.68";
    const ConversionOutcome below = RunConversion(r);
    ASSERT_TRUE(below.message);
    EXPECT_EQ(below.message->text, msg::kBelowAbsoluteZero);
    EXPECT_EQ(below.focus, FocusTarget::Input);
    EXPECT_FALSE(below.resultText);
    EXPECT_FALSE(below.historyLine);
}

TEST(ConversionRequest, ItemWithoutAConverterKeepsTheValue) {
    ConversionRequest r = Length("2.5");
    // An item past the tab's list has no converter. The typed value then passes through unchanged
    // and the notes stay as they were.
    r.item = 99;  // past the tab's items
    ConversionOutcome o = RunConversion(r);
    EXPECT_EQ(o.resultText, "2.5");
    EXPECT_FALSE(o.notesChanged);
}

}  // namespace request
}  // namespace

namespace {
namespace request {  // built in one unit with its neighbours

// The library reports whichever error kind the input names (a plain
// number never reaches it).
TEST(ConversionRequest, EvaluationErrorsWithALibrary) {
    // The fixture library raises the error kind the input names, k1 to k9. Each kind maps to its
    // own text, buttons and help topic, and the help path "/lib/formulon.hlp" is derived from
    // libraryPath.
    auto library = FormulaLibrary::Load(TANIKON_BUILD_DIR "/fixtures/libformulon_echo_errors.so");
    ASSERT_TRUE(library);
    struct Case {
        const char* input;
        std::string text;
        BoxButtons buttons;
        int topic;
    };
    const Case cases[] = {
        {"k1", "メッセージ", BoxButtons::OkHelp, 1},
        {"k2", std::string(msg::kZeroDivide), BoxButtons::Ok, 0},
        {"k3", std::string(msg::kOverflow), BoxButtons::Ok, 0},
        {"k4", std::string(msg::kInvalidOp), BoxButtons::OkHelp, 2},
        {"k5", std::string(msg::kConvertErrorWithLibrary), BoxButtons::OkHelp, 2},
        {"k9", std::string(msg::kUnexpectedWithLibrary) + "Exception\r\nメッセージ：メッセージ",
         BoxButtons::OkHelp, 3},
    };
    for (const Case& c : cases) {
        ConversionRequest r = Length(c.input);
        r.library = library.get();
        r.libraryPath = "/lib/formulon.so";
        ConversionOutcome o = RunConversion(r);
        ASSERT_TRUE(o.message) << c.input;
        EXPECT_EQ(o.message->text, c.text) << c.input;
        EXPECT_EQ(o.message->buttons, c.buttons) << c.input;
        EXPECT_EQ(o.message->help, (HelpTarget{"/lib/formulon.hlp", "default", c.topic})) << c.input;
    }
    ConversionRequest ok = Length("k0");
    ok.library = library.get();
    // The km result of 0.0015 means the library evaluated "k0" as 1.5 (metres). No libraryPath is
    // needed for a successful evaluation.
    EXPECT_EQ(RunConversion(ok).resultText, "0.0015");

    // Numbers only: the library is not asked.
    ConversionRequest plain = Length("1");
    plain.library = library.get();
    plain.valueOnly = true;
    EXPECT_EQ(RunConversion(plain).resultText, "0.001");
}

// A typed value reads alike with and without a formula library: the
// library's arithmetic comes first, ours where it cannot read the text.
TEST(ConversionRequest, MixedNumbersAndValuesWithUnits) {
    // Each case runs once without a library and once with one, always converting to mm. For
    // example "1 1/2" inches is 1.5 × 25.4 = 38.1 mm, and "1 ft 6 in" is 18 in = 457.2 mm, shown
    // as 457.
    auto library = FormulaLibrary::Load(TANIKON_BUILD_DIR "/libFormulon.so");
    ASSERT_TRUE(library);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1 1/2", "in", "38.1"},
        {"1 1/2 in", "m", "38.1"},
        {"1 ft 6 in", "m", "457"},  // the default digits
        {"\u22125 mm", "mm", "-5"},
    };
    const FormulaLibrary* libraries[] = {nullptr, library.get()};
    for (const FormulaLibrary* with : libraries)
        for (const auto& [input, from, result] : cases) {
            ConversionRequest r = Length(input, LengthUnit(from), LengthUnit("mm"));
            r.library = with;
            const ConversionOutcome o = RunConversion(r);
            EXPECT_FALSE(o.message) << input << ": " << o.message->text;
            EXPECT_EQ(o.resultText, result) << input << (with ? " with the library" : "");
        }
}

// A byte that is no UTF-8 is refused by where it stands.
TEST(ConversionRequest, BadBytesAreRefused) {
    // The 0xFF byte is the third byte of the input, so the message gives its position as "3".
    const ConversionOutcome o = RunConversion(Length("12\xFF m"));
    ASSERT_TRUE(o.message);
    EXPECT_EQ(o.message->text,
              std::string(msg::kInputBadByteBefore) + "3" + std::string(msg::kInputBadByteAfter));
    EXPECT_EQ(o.focus, FocusTarget::Input);
}

TEST(ConversionRequest, FormulasWithOurLibrary) {
    auto library = FormulaLibrary::Load(TANIKON_BUILD_DIR "/libFormulon.so");
    ASSERT_TRUE(library);
    // The formula 2*(1+2)^2 is 18, so 18 m gives 0.018 km. Division by zero and the square root of
    // a negative number come back as kZeroDivide and kInvalidOp.
    ConversionRequest r = Length("2*(1+2)^2");
    r.library = library.get();
    EXPECT_EQ(RunConversion(r).resultText, "0.018");
    r.input = "1/0";
    EXPECT_EQ(RunConversion(r).message->text, msg::kZeroDivide);
    r.input = "sqrt(-1)";
    EXPECT_EQ(RunConversion(r).message->text, msg::kInvalidOp);
    // A dangling operator is a syntax error, whose help topic is 1.
    r.input = "2**";
    ConversionOutcome o = RunConversion(r);
    ASSERT_TRUE(o.message);
    EXPECT_EQ(o.message->help.topic, 1);
}

}  // namespace request
}  // namespace

namespace {
namespace request {  // built in one unit with its neighbours

// A heading row refuses the conversion: its message and focus, and the
// result box and history keep what they had.
TEST(ConversionRequest, SeparatorRowLeavesResultAndHistoryAlone) {
    // The heading row is entry 4 of page 4, item 9. As the source it moves focus to the source
    // list, and as the target it moves focus to the target list.
    for (auto [from, to, focus] : {std::tuple{4, 0, FocusTarget::SourceList},
                                   std::tuple{0, 4, FocusTarget::TargetList}}) {
        ConversionRequest r;
        r.quantities = &catalogue::Directory();
        r.page = 4;
        r.item = 9;  // 輝度, whose entry 4 is a heading
        r.from = from;
        r.to = to;
        r.input = "1";
        r.historyLimit = 0;
        r.previousResult = "old";
        ConversionOutcome o = RunConversion(r);
        ASSERT_TRUE(o.message);
        EXPECT_EQ(o.message->text, "単位を選択してください");
        EXPECT_EQ(o.message->caption, msg::kApplicationTitle);
        EXPECT_EQ(o.focus, focus);
        EXPECT_FALSE(o.resultText);
        EXPECT_FALSE(o.historyLine);
        // A refused heading row also leaves no converted value in the outcome.
        EXPECT_FALSE(o.value);
    }
}

}  // namespace request
}  // namespace
