#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "catalogue/unit_search.hpp"
#include "catalogue/user_units.hpp"
#include "engine/messages/messages.hpp"

using namespace tanikon;
using namespace tanikon::catalogue;

namespace {
namespace user_units {  // built in one unit with its neighbours

const PhysicalConstants kBuiltIn = PhysicalConstants::BuiltIn();

TEST(UserUnits, SkipsEachKindOfBadLineAndLoadsTheRest) {
    namespace msg = messages;
    const std::string text =
        "# comment\n"
        "面積: 畳（団地・実測） = 1.445 m2\r\n"  // 2
        "\n"
        "長さ: 尺 = 30 cm\n"                     // 4: a catalogue unit's name
        "長さ: 歩幅 = 75 cm\n"                   // 5
        "長さ: 歩幅 = 76 cm\n"                   // 6: repeated in the file
        "謎: x = 1 m\n"                          // 7
        "長さ: 甲 = 3\n"                         // 8
        "長さ: 乙 = 3 kg\n"                      // 9
        "長さ 3\n"                               // 10
        "長さ: 丙 = \xff cm\n"                   // 11
        "長さ: 丁 = 0 m\n";                      // 12
    const UserUnitsReport report = CheckUserUnits(text, kBuiltIn);
    EXPECT_EQ(report.loaded, 2);
    const std::vector<std::pair<int, std::string>> expected = {
        {4, "「尺」はこの量（長さ）の単位にすでにあります"},
        {6, "「歩幅」はこの量（長さ）の単位にすでにあります"},
        {7, "「謎」" + std::string(msg::kUserUnitsUnknownQuantity)},
        {8, std::string(msg::kUserUnitsNoUnit) + "「3」"},
        {9, "「kg」はこの量（長さ）の単位ではありません"},
        {10, std::string(msg::kUserUnitsNoForm)},
        {11, std::string(msg::kUserUnitsNotUtf8)},
        {12, std::string(msg::kUserUnitsZero) + "「0 m」"},
    };
    ASSERT_EQ(report.problems.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(report.problems[i].line, expected[i].first);
        EXPECT_EQ(report.problems[i].reason, expected[i].second);
    }
    EXPECT_EQ(CheckUserUnits("", kBuiltIn).loaded, 0);
    EXPECT_TRUE(CheckUserUnits("", kBuiltIn).problems.empty());
}

// A label names something new: never a number, nor a name that a quantity
// of another kind already has, which would make those names read otherwise.
TEST(UserUnits, DefineNewNamesOnly) {
    const std::string text =
        "面積: m = 1 m2\n"        // 1: a length's name
        "長さ: 1 = 1 m\n"         // 2: a number
        "長さ: m2 = 1 m\n"        // 3: an area's name
        "長さ: ２.５ = 1 m\n"     // 4: a number in another width
        "長さ: ｍ２ = 1 m\n"      // 5: an area's name in another width
        "長さ: 鯨尺 = 0.379 m\n"  // 6
        "面積: 鯨尺 = 1 m2\n"     // 7: the length just read
        "波長: 鯨尺 = 0.379 m\n"  // 8: a quantity of the same kind may have it
        "面積: MM = 1 m2\n";      // 9: names in another case are other names
    const UserUnitsReport report = CheckUserUnits(text, kBuiltIn);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "「m」はほかの種類の量（長さ）の単位名です"},
        {2, "「1」は数値なので単位名にできません"},
        {3, "「m2」はほかの種類の量（面積）の単位名です"},
        {4, "「２.５」は数値なので単位名にできません"},
        {5, "「ｍ２」はほかの種類の量（面積）の単位名です"},
        {7, "「鯨尺」はほかの種類の量（長さ）の単位名です"},
    };
    ASSERT_EQ(report.problems.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(report.problems[i].line, expected[i].first);
        EXPECT_EQ(report.problems[i].reason, expected[i].second);
    }
    EXPECT_EQ(report.loaded, 3);
    EXPECT_EQ(report.skipped, 6);
}

// Beyond the bounds a file is refused whole, at once; of many skipped lines
// the first are told and the rest counted; a quantity takes a bounded number.
TEST(UserUnits, BoundsTheFileAndWhatItTells) {
    const UserUnitsReport lines = CheckUserUnits(std::string(kMaxUserUnitsLines + 1, '\n'), kBuiltIn);
    ASSERT_EQ(lines.problems.size(), 1u);
    EXPECT_EQ(lines.problems[0].reason, "読めません：行が多すぎます（2000000 行まで読みます）");
    EXPECT_EQ(lines.loaded, 0);

    std::string bad;
    for (int i = 0; i < 150; ++i) bad += "謎: x = 1 m\n";
    const UserUnitsReport told = CheckUserUnits(bad, kBuiltIn);
    EXPECT_EQ(told.skipped, 150);
    ASSERT_EQ(told.problems.size(), kMaxToldProblems + 1);
    EXPECT_EQ(told.problems.back().line, 0);
    EXPECT_EQ(told.problems.back().reason, "ほかに 50 行を読み飛ばしました");

    std::string many;
    for (int i = 0; i <= kMaxUserUnitsPerQuantity; ++i) many += "長さ: u" + std::to_string(i) + " = 1 m\n";
    const UserUnitsReport full = CheckUserUnits(many, kBuiltIn);
    EXPECT_EQ(full.loaded, kMaxUserUnitsPerQuantity);
    ASSERT_EQ(full.problems.size(), 1u);
    EXPECT_EQ(full.problems[0].reason, "「長さ」のユーザー単位は 1000 個までです");
}

// A units file that is no regular file says what it is, and is never
// opened: a FIFO would wait for a writer, /dev/zero never ends.
TEST(UserUnits, SayWhatAFileThatIsNotReadIs) {
    const std::string dir = ::testing::TempDir() + "tanikon_user_kinds_" + std::to_string(getpid());
    std::filesystem::create_directories(dir + "/folder.units");
    ASSERT_EQ(::mkfifo((dir + "/fifo.units").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir + "/socket.units";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {dir + "/folder.units", "読めません：フォルダーです"},
        {dir + "/fifo.units", "読めません：名前付きパイプ（FIFO）で、通常のファイルではありません"},
        {"/dev/zero", "読めません：デバイスファイルで、通常のファイルではありません"},
        {socketPath, "読めません：ソケットで、通常のファイルではありません"},
    };
    for (const auto& c : cases) {
        const UserUnitsReport report = LoadUserUnits(c.path, kBuiltIn);
        EXPECT_FALSE(report.found) << c.path;
        ASSERT_EQ(report.problems.size(), 1u) << c.path;
        EXPECT_EQ(report.problems[0].reason, c.reason);
    }
    // Unreadable for its owner; root reads it anyway.
    const std::string locked = dir + "/locked.units";
    std::ofstream(locked) << "長さ: 歩 = 1 m\n";
    ::chmod(locked.c_str(), 0);
    const UserUnitsReport report = LoadUserUnits(locked, kBuiltIn);
    if (::geteuid() != 0) {
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_EQ(report.problems[0].reason, "読めません：読む権限がありません");
    }
    ::close(sock);
    std::filesystem::remove_all(dir);
    ClearUserUnits();
}

// The file names quantities and units by the one rule of the command line:
// keys, text within a caption, and names in another width or case.
TEST(UserUnits, NameThingsAsTheCommandLineDoes) {
    const std::string path = ::testing::TempDir() + "tanikon_user_names_" + std::to_string(getpid()) + ".units";
    std::ofstream(path) << "length: hanken = 3 Shaku\n"  // a key; a reading in another case
                           "エネルギ: erg2 = 2E-7 J\n"     // text within one caption
                           "長: x = 1 m\n"                 // 長さ, 波長, …
                           "長さ: ＦＴ = 1 m\n";           // ft in another width
    const UserUnitsReport report = LoadUserUnits(path, kBuiltIn);
    std::remove(path.c_str());
    EXPECT_EQ(report.loaded, 2);
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_EQ(report.problems[0].reason, "「長」" + std::string(messages::kUserUnitsAmbiguousQuantity));
    EXPECT_EQ(report.problems[1].reason, "「ＦＴ」はこの量（長さ）の単位にすでにあります");

    // The user's units answer in another width and case too, and keep an id.
    const QuantityPlace length{0, 0};
    const std::vector<int> hanken = UnitsNamed(length, "ＨＡＮＫＥＮ");
    ASSERT_EQ(hanken.size(), 1u);
    EXPECT_EQ(UnitsNamed(length, "hanken ［ユーザー］"), hanken);
    EXPECT_EQ(UnitId(length, hanken[0]), "length.~hanken");
    EXPECT_EQ(UnitWithId("length.~hanken"), (UnitPlace{length, hanken[0]}));
    ClearUserUnits();
}

// A name with characters that no catalogue name has is the user's to give,
// and goes with the units.
TEST(UserUnits, AnswerToCharactersNoCatalogueNameHas) {
    const QuantityPlace length{0, 0};
    EXPECT_TRUE(UnitsNamed(length, "step_2").empty());
    const std::string path = ::testing::TempDir() + "tanikon_user_chars_" + std::to_string(getpid()) + ".units";
    std::ofstream(path) << "長さ: step_2 = 0.75 m\n";
    EXPECT_EQ(LoadUserUnits(path, kBuiltIn).loaded, 1);
    std::remove(path.c_str());
    const std::vector<int> step = UnitsNamed(length, "step_2");
    ASSERT_EQ(step.size(), 1u);
    EXPECT_EQ(UnitsNamed(length, "STEP_2"), step);
    ClearUserUnits();
    EXPECT_TRUE(UnitsNamed(length, "step_2").empty());
}

TEST(UserUnits, FollowTheCataloguesUnitsAndConvertThroughTheirSize) {
    const std::string path = ::testing::TempDir() + "tanikon_user_units_" + std::to_string(getpid()) + ".units";
    std::ofstream(path) << "面積: 畳（団地・実測） = 1.445 m2\n長さ: 半間 = 3尺\n";
    const UserUnitsReport report = LoadUserUnits(path, kBuiltIn);
    EXPECT_TRUE(report.found);
    EXPECT_EQ(report.loaded, 2);

    const std::vector<QuantityPlace> area = QuantitiesNamed("面積");
    ASSERT_EQ(area.size(), 1u);
    const int first = static_cast<int>(BaseConverter(area[0].page, area[0].item)->labels().size());
    const UnitConverter* converter = FindConverter(area[0].page, area[0].item);
    ASSERT_EQ(converter->labels().size(), static_cast<size_t>(first) + 1);
    EXPECT_EQ(converter->labels().back(), " 畳（団地・実測） ［ユーザー］");
    EXPECT_EQ(Directory().UnitsNamed(area[0].page, area[0].item, "畳（団地・実測）"), std::vector<int>{first});
    // The search finds them too, though its index is built with the program.
    const std::vector<UnitHit> hits = SearchUnits("実測");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().unit, first);

    const int m2 = Directory().UnitsNamed(area[0].page, area[0].item, "m2").front();
    NoteSink notes;
    ConversionContext ctx{first, m2, kBuiltIn, notes, std::nullopt};
    EXPECT_EQ(converter->Convert(2, ctx), Extended(2.89L));
    ASSERT_FALSE(notes.lines().empty());
    EXPECT_EQ(notes.lines().back(), "ユーザー単位：1畳（団地・実測） = 1.445 m2");
    // As data, the user's unit is its size in the catalogue's unit.
    const std::optional<UnitSize> size = SizeOfUnit(area[0], first, kBuiltIn);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->kind, UnitSize::Linear);
    EXPECT_NEAR(static_cast<double>(size->factor.value()), 1.445, 1e-15);

    ClearUserUnits();
    EXPECT_EQ(FindConverter(area[0].page, area[0].item)->labels().size(), static_cast<size_t>(first));
    EXPECT_TRUE(SearchUnits("実測").empty());
    std::remove(path.c_str());

    // No file: no units and nothing to report.
    const UserUnitsReport none = LoadUserUnits(path, kBuiltIn);
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.problems.empty());
    ClearUserUnits();
}

// A size may be arithmetic with units or a prefixed unit, in the
// catalogue's units alone.
TEST(UserUnits, SizesMayBeUnitExpressions) {
    const std::string path = ::testing::TempDir() + "tanikon_user_expr_" + std::to_string(getpid()) + ".units";
    std::ofstream(path) << "圧力: 私の圧 = 3 kN/mm2\n"
                           "放射能: 線源 = 10 mCi\n"
                           "長さ: 足す = 1 m + 2 s\n"
                           "長さ: 二段 = 2 私の圧\n";
    const UserUnitsReport report = LoadUserUnits(path, kBuiltIn);
    std::remove(path.c_str());
    EXPECT_EQ(report.loaded, 2);
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_EQ(report.problems[0].reason, std::string(messages::kExpressionUnlikeSum) + "「1 m」（m）と「2 s」（s）");
    EXPECT_EQ(report.problems[1].line, 4);

    const std::vector<QuantityPlace> activity = QuantitiesNamed("放射能");
    ASSERT_EQ(activity.size(), 1u);
    const int source = UnitsNamed(activity[0], "線源").front();
    const int bq = UnitsNamed(activity[0], "Bq").front();
    NoteSink notes(false);
    ConversionContext ctx{source, bq, kBuiltIn, notes, std::nullopt};
    EXPECT_EQ(FindConverter(activity[0].page, activity[0].item)->Convert(1, ctx), Extended(3.7E8L));
    // Loaded again, a size still never names the user's own units.
    EXPECT_EQ(CheckUserUnits("圧力: 倍 = 2 私の圧\n", kBuiltIn).loaded, 0);
    ClearUserUnits();
}

// A unit's size is read as a typed value is, in time that grows with the
// line: a long sum, and a long run of names that are none.
TEST(UserUnits, ReadsLongLinesInTime) {
    std::string sum = "長さ: 長い = 1 m";
    for (int i = 1; i < 100'000; ++i) sum += " + 1 m";
    const std::string names = "長さ: 名なし = 1 " + std::string(1 << 20, 'x');
    const UserUnitsReport report = CheckUserUnits(sum + "\n" + names + "\n", kBuiltIn);
    EXPECT_EQ(report.loaded, 1);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].line, 2);
    EXPECT_TRUE(report.problems[0].reason.starts_with("「xxxx")) << report.problems[0].reason.substr(0, 40);
}

}  // namespace user_units
}  // namespace
