/*
 * Checks how window state and options map to and from the settings file. Covered are the history
 * limit and start-up tab derived from stored numbers, the exact bytes written when the window
 * closes, and each reader's defaults for a missing file or key. Stored display forms are checked
 * against their allowed ranges. The option tests walk kOptionSchema, so every option's key and
 * field are checked together and through both readers. Each test builds its file in a TempDir and
 * reads it through a ProfileFile or, for conversion settings, through the path alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/number/errors.hpp"
#include "engine/settings/window_settings.hpp"
#include "settings_temp_dir.hpp"

namespace tanikon {
namespace {
namespace settings_window {  // built in one unit with its neighbours

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(HistoryLimit, FromSelectionAndNumber) {
    struct Case {
        int selection, number, limit;
    };
    // Selection 0 turns history off (-1), and selection 1 means no limit (0) whatever the number.
    // A higher selection takes the number as the limit, except that a number of 0 turns history
    // off instead of meaning unlimited.
    const Case cases[] = {
        {0, 100, -1},                             // off
        {1, 100, 0},                              // unlimited
        {1, 0, 0},    {2, 100, 100}, {2, 0, -1},  // no lines to keep: off
        {3, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selection << ", " << c.number);
        EXPECT_EQ(DeriveHistoryLimit(c.selection, c.number), c.limit);
    }
}

TEST(HistoryLimit, FromTheFile) {
    TempDir dir;
    auto limit = [&](const char* text) {
        WriteBytes(dir.File("h.ini"), text);
        return ReadOptions(ProfileFile(dir.File("h.ini")), OptionReader::StartUp).historyLimit();
    };
    EXPECT_EQ(BuiltInOptions().historyLimit(), -1);
    EXPECT_EQ(limit("[LOG]\r\nSelection=2\r\nNumber=0\r\n"), -1);
    // With no Number key, the count falls back to 100 lines.
    EXPECT_EQ(limit("[LOG]\r\nSelection=2\r\n"), 100);
    EXPECT_EQ(limit("[LOG]\r\nSelection=1\r\nNumber=0\r\n"), 0);
}

TEST(StartUpTab, FixedTabOrTheLastOne) {
    struct Case {
        int tab;
        int page;
        bool restore;
    };
    // A fixed tab number n opens page n-1 and ignores the saved selection. Tab 0 opens the saved
    // page, here 2, and restores the radio item and units passed after it.
    for (Case c : {Case{1, 0, false}, Case{4, 3, false}, Case{5, 4, false}, Case{0, 2, true}}) {
        SCOPED_TRACE(c.tab);
        StartUpTab t = DeriveStartUpTab(c.tab, 2, 6, 7, 8);
        EXPECT_EQ(t.page, c.page);
        EXPECT_EQ(t.restoreSelection, c.restore);
        if (c.restore) {
            EXPECT_EQ(t.radioItem, 6);
            EXPECT_EQ(t.unit1, 7);
            EXPECT_EQ(t.unit2, 8);
        }
    }
}

// Close-time state on page 2. The entry radioItems[2] is 2, and that is what gets written as
// RadioGroup; the other entries differ, so picking a wrong index would show in the file.
CloseState HeatTabState() {
    CloseState s;
    s.top = 10;
    s.left = 20;
    s.height = 400;
    s.width = 500;
    s.messagePanelShown = true;
    s.activePage = 2;  // 熱
    s.radioItems = {4, 0, 2, 1, 3};
    s.unit1 = 2;
    s.unit2 = 5;
    return s;
}

TEST(CloseWrites, InOrderAndTheLastTabRestoresAtTheNextStart) {
    TempDir dir;
    ProfileFile profile(dir.File("c.ini"));
    WriteCloseSettings(profile, HeatTabState());
    // Sections are appended in write order into the new file, and Window is 1 because the message
    // panel was shown. The expected text pins the key spelling Acrive Tab exactly as it is
    // written.
    EXPECT_EQ(ReadBytes(profile.path()),
              "[Form Position]\r\nTop=10\r\nLeft=20\r\n"
              "[Form Size]\r\nHeight=400\r\nWidth=500\r\n"
              "[Show]\r\nWindow=1\r\n"
              "[StartUp]\r\nTab=0\r\nAcrive Tab=2\r\nRadioGroup=2\r\nUnit1=2\r\nUnit2=5\r\n");
    // Tab=0 makes the next start reopen page 2 with the written radio item and units.
    StartUpTab t = ReadStartUpTab(profile);
    EXPECT_EQ(t.page, 2);
    EXPECT_TRUE(t.restoreSelection);
    EXPECT_EQ(t.radioItem, 2);
    EXPECT_EQ(t.unit1, 2);
    EXPECT_EQ(t.unit2, 5);
}

TEST(CloseWrites, AFixedStartUpTabKeepsTheLastTabUnwritten) {
    TempDir dir;
    ProfileFile profile(dir.File("c.ini"));
    WriteBytes(profile.path(), "[StartUp]\r\nTab=4\r\n");
    WriteCloseSettings(profile, HeatTabState());
    std::string text = ReadBytes(profile.path());
    // With Tab=4 already stored, the close leaves that line as it is and writes none of the
    // last-tab keys.
    EXPECT_NE(text.find("[StartUp]\r\nTab=4\r\n"), std::string::npos) << text;
    for (const char* key : {"Acrive Tab", "RadioGroup", "Unit1", "Unit2"})
        EXPECT_EQ(text.find(key), std::string::npos) << key;
    StartUpTab t = ReadStartUpTab(profile);
    EXPECT_EQ(t.page, 3);  // 電磁気
    EXPECT_FALSE(t.restoreSelection);
}

TEST(CloseWrites, NoPageMeansQuantityZeroAndNoUnitsMeansMinusOne) {
    TempDir dir;
    ProfileFile profile(dir.File("c.ini"));
    // The same file is reused, so the second pass overwrites the first pass's keys in place. An
    // active page of -1 or 5 is written as it stands, RadioGroup is written as 0, and unit values
    // of -1 pass straight through.
    for (int page : {-1, 5}) {
        CloseState s = HeatTabState();
        s.activePage = page;
        s.unit1 = s.unit2 = -1;
        WriteCloseSettings(profile, s);
        EXPECT_EQ(profile.ReadInteger(kActiveTabKey, 99), page);
        EXPECT_EQ(profile.ReadInteger(kRadioGroupKey, 99), 0);
        EXPECT_EQ(profile.ReadInteger(kUnit1Key, 99), -1);
        EXPECT_EQ(profile.ReadInteger(kUnit2Key, 99), -1);
    }
}

TEST(CloseWrites, ARefusedWriteStopsTheClose) {
    TempDir dir;
    WriteBytes(dir.File("plain"), "");
    ProfileFile profile(dir.File("plain/c.ini"));
    // The directory lies below a regular file and cannot exist, so WriteCloseSettings must throw;
    // that throw is what stops the close.
    EXPECT_THROW(WriteCloseSettings(profile, HeatTabState()), Exception);
}

TEST(StartUpReads, WithoutAFileEverythingIsItsDefault) {
    TempDir dir;
    StartUpSettings s = ReadStartUpSettings(ProfileFile(dir.File("none.ini")));
    EXPECT_EQ(s.options.libraryPath, "libFormulon.so");  // the shipped library
    EXPECT_FALSE(s.options.valueOnly);
    EXPECT_EQ(s.formTop, 300);
    EXPECT_EQ(s.formLeft, 300);
    EXPECT_EQ(s.formWidth, 480);
    EXPECT_EQ(s.formHeight, 360);
    EXPECT_EQ(s.options.historyLimit(), -1);
    EXPECT_EQ(s.options.resizeLocked, 0);
    EXPECT_FALSE(s.options.focusInputOnShow);
    EXPECT_FALSE(s.showMessagePanel);
    EXPECT_EQ(s.options.display().format, ResultFormat::General);
    EXPECT_EQ(s.options.display().digits, 3);
    EXPECT_EQ(s.tab.page, 0);  // 長さ・時間
    EXPECT_FALSE(s.tab.restoreSelection);
    // Every constant text takes its table entry's defaultText. Two entries are then pinned to
    // literal values so that a changed table also fails this test.
    for (size_t i = 0; i < kConstantTable.size(); ++i)
        EXPECT_EQ(s.constantTexts[i], kConstantTable[i].defaultText);
    EXPECT_EQ(s.constantTexts[2], "0.45359237");  // the pound of 1959
    // This start-up default has one digit fewer than the dialog's default for the same entry.
    EXPECT_EQ(s.constantTexts[7], "0.303030303030303030303");
}

TEST(DialogReads, WithoutAFileTheDialogsOwnDefaults) {
    TempDir dir;
    // The dialog reader keeps its own defaults wherever they differ from start-up: startUpTab is 0
    // here against 1 in BuiltInOptions, and the constants come from dialogDefaultText.
    DialogSettings s = ReadDialogSettings(ProfileFile(dir.File("none.ini")));
    EXPECT_EQ(s.options.startUpTab, 0);  // the last open tab
    EXPECT_EQ(s.options.autoExchange, 0);
    EXPECT_EQ(s.options.resultFormat, 0);
    EXPECT_EQ(s.options.resizeLocked, 0);
    EXPECT_EQ(s.options.resultDigits, 3);
    EXPECT_EQ(s.options.logSelection, 0);
    EXPECT_EQ(s.options.logNumber, 100);
    EXPECT_FALSE(s.options.valueOnly);  // formulas stay on
    EXPECT_FALSE(s.options.focusInputOnShow);
    EXPECT_EQ(s.options.libraryPath, "libFormulon.so");
    for (size_t i = 0; i < kConstantTable.size(); ++i)
        EXPECT_EQ(s.constantTexts[i], kConstantTable[i].dialogDefaultText);
    EXPECT_EQ(s.constantTexts[2], "0.45359237");
    EXPECT_EQ(s.constantTexts[7], "0.3030303030303030303030");
    EXPECT_EQ(s.constantTexts[9], "8.7E-3");
}

TEST(StartUpReads, StoredValues) {
    TempDir dir;
    WriteBytes(dir.File("s.ini"),
               "[EditBox]\r\nFloat=0x0A\r\nFormat=2\r\n"
               "[Const]\r\ngravity=9.8\r\nPound=0.453592\r\n"
               "[Formulon]\r\nPath=/opt/f/libFormulon.so\r\n"
               "[DLL]\r\nValue Only=1\r\n");
    ProfileFile profile(dir.File("s.ini"));
    StartUpSettings s = ReadStartUpSettings(profile);
    EXPECT_EQ(s.options.display().digits, 10);
    EXPECT_EQ(s.options.display().format, ResultFormat::Exponent);
    EXPECT_EQ(s.constantTexts[1], "9.8");
    EXPECT_EQ(s.constantTexts[2], "0.453592");  // a stored pound stays the user's
    // Entry 0 has no stored key and keeps its default text.
    EXPECT_EQ(s.constantTexts[0], "2.99792458E+8");
    EXPECT_TRUE(s.options.valueOnly);

    // ReadConversionSettings takes only the path, yet it must agree with the start-up reader on
    // constants, display form, library path and the value-only flag.
    ConversionSettings c = ReadConversionSettings(profile.path());
    EXPECT_EQ(c.constantTexts, s.constantTexts);
    EXPECT_EQ(c.display.format, ResultFormat::Exponent);
    EXPECT_EQ(c.display.digits, 10);
    EXPECT_EQ(c.libraryPath, "/opt/f/libFormulon.so");
    EXPECT_TRUE(c.valueOnly);
}

// Only a file without the key gets the shipped library; a stored path,
// even an empty one (no library), is taken as it stands by every reader.
TEST(StartUpReads, OnlyAMissingLibraryKeyMeansTheShippedLibrary) {
    const struct {
        const char* file;
        const char* path;
    } cases[] = {
        {"[EditBox]\r\nFormat=1\r\n", "libFormulon.so"},
        {"[Formulon]\r\nPath=\r\n", ""},
        {"[Formulon]\r\nPath=/opt/f/libFormulon.so\r\n", "/opt/f/libFormulon.so"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        WriteBytes(dir.File("p.ini"), c.file);
        ProfileFile profile(dir.File("p.ini"));
        // All three readers are asked about the same file, so each must tell an absent key apart
        // from an empty value.
        EXPECT_EQ(ReadStartUpSettings(profile).options.libraryPath, c.path) << c.file;
        EXPECT_EQ(ReadDialogSettings(profile).options.libraryPath, c.path) << c.file;
        EXPECT_EQ(ReadConversionSettings(profile.path()).libraryPath, c.path) << c.file;
    }
}

// A hand-edited display form outside what the options offer gave empty
// results reported as success: the start-up and the command line take the
// default instead, each value on its own.
TEST(StartUpReads, ADisplayFormOutOfRangeFallsBackToTheDefault) {
    struct Case {
        const char* format;
        const char* digits;
        ResultFormat expectedFormat;
        int expectedDigits;
    };
    constexpr ResultFormat General = ResultFormat::General;
    // Format must be 0 to 3 and digits 0 to 15. $FFFFFFFF reads as -1 and 0x7FFFFFFF lies far
    // above 15, so both fall back. Each value is judged on its own: format x falls back while
    // digits 7 is kept.
    const Case cases[] = {
        {"5", "16", General, 3},
        {"4", "-1", General, 3},
        {"3", "15", ResultFormat::Engineering, 15},
        {"-1", "99", General, 3},
        {"$FFFFFFFF", "0x7FFFFFFF", General, 3},
        {"2", "15", ResultFormat::Exponent, 15},
        {"0", "0", General, 0},
        {"1", "2147483648", ResultFormat::Fixed, 3},  // not an integer: the reader's default
        {"x", "7", General, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " / " + c.digits);
        TempDir dir;
        WriteBytes(dir.File("s.ini"), std::string("[EditBox]\r\nFormat=") + c.format +
                                          "\r\nFloat=" + c.digits + "\r\n");
        StartUpSettings s = ReadStartUpSettings(ProfileFile(dir.File("s.ini")));
        EXPECT_EQ(s.options.display().format, c.expectedFormat);
        EXPECT_EQ(s.options.display().digits, c.expectedDigits);
        // The command-line reader opens the same file and must apply the same fallbacks.
        ConversionSettings conversion = ReadConversionSettings(dir.File("s.ini"));
        EXPECT_EQ(conversion.display.format, c.expectedFormat);
        EXPECT_EQ(conversion.display.digits, c.expectedDigits);
    }
}

// Each option goes to its own key and comes back into its own field, with
// either reader: a value unlike both built-in ones for every entry.
TEST(Options, EveryOptionIsWrittenToItsOwnKeyAndReadBack) {
    std::set<std::pair<std::string_view, std::string_view>> keys;
    for (const OptionEntry& entry : kOptionSchema) {
        // This first checks the schema itself. No two entries share a section and key, and no
        // field is named by two entries, so writing one option can never land on another option's
        // key.
        EXPECT_TRUE(keys.emplace(entry.key.section, entry.key.key).second) << entry.key.key;
        EXPECT_EQ(std::count_if(kOptionSchema.begin(), kOptionSchema.end(),
                                [&entry](const OptionEntry& other) { return other.field == entry.field; }),
                  1)
            << entry.key.key;
    }
    TempDir dir;
    ProfileFile profile(dir.File("o.ini"));
    Options written = BuiltInOptions();
    // Each field gets a value unlike both of its built-in values. A text gets a suffix, a bool
    // gets the opposite of builtIn, and a number gets 2 above the larger built-in; with builtIn 3
    // and no dialog value, 5 is written.
    for (const OptionEntry& entry : kOptionSchema)
        std::visit(
            [&](auto field) {
                // Each variant alternative is a pointer to an Options member of one type, and the
                // if constexpr chain chooses how to change the member by that type.
                auto& value = written.*field;
                using Value = std::remove_reference_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, std::string>)
                    value = std::string(entry.textBuiltIn) + ".other";
                else if constexpr (std::is_same_v<Value, bool>)
                    value = entry.builtIn == 0;
                else
                    value = std::max(entry.builtIn, entry.dialogBuiltIn.value_or(0)) + 2;
            },
            entry.field);
    WriteOptions(profile, written);
    // Both readers must return every written value, so neither may put its own default over a
    // stored one.
    for (OptionReader reader : {OptionReader::StartUp, OptionReader::Dialog})
        for (const OptionEntry& entry : kOptionSchema)
            std::visit([&](auto field) { EXPECT_EQ(ReadOptions(profile, reader).*field, written.*field) << entry.key.key; },
                       entry.field);

    // A line count that is no number leaves the stored one.
    Options unsure = written;
    unsure.logNumber.reset();
    WriteOptions(profile, unsure);
    // Reading back still gives the count written earlier.
    EXPECT_EQ(ReadOptions(profile, OptionReader::StartUp).logNumber, written.logNumber);
}

TEST(Options, BuiltInValuesAreTheStartUpsWithoutAFile) {
    const Options o = BuiltInOptions();
    EXPECT_EQ(o.display().format, ResultFormat::General);
    EXPECT_EQ(o.display().digits, 3);
    EXPECT_EQ(o.historyLimit(), -1);
    EXPECT_FALSE(o.valueOnly);
    EXPECT_TRUE(o.showRecentUnits);
    // startUpTab 1 opens page 0 at start-up, unlike the dialog's default of 0, which reopens the
    // last tab.
    EXPECT_EQ(o.startUpTab, 1);
}

TEST(AutoExchange, OnlyOneTurnsItOff) {
    TempDir dir;
    ProfileFile profile(dir.File("a.ini"));
    EXPECT_TRUE(AutoConvertOnUnitChange(profile));
    // With no file, conversion is on. A stored 0, 2 or -1 also keeps it on, and only 1 turns it
    // off, so this key is not read as an ordinary boolean.
    for (int value : {0, 2, -1}) {
        profile.WriteInteger(OptionKey(&Options::autoExchange), value);
        EXPECT_TRUE(AutoConvertOnUnitChange(profile)) << value;
    }
    profile.WriteInteger(OptionKey(&Options::autoExchange), 1);
    EXPECT_FALSE(AutoConvertOnUnitChange(profile));
}

}  // namespace settings_window
}  // namespace
}  // namespace tanikon
