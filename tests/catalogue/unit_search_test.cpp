// Finding units by what people call them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/search_text.hpp"
#include "catalogue/unit_search.hpp"

using namespace tanikon;
using namespace tanikon::catalogue;

namespace {
namespace unit_search {  // built in one unit with its neighbours

using UnitId = std::tuple<int, int, int>;

std::vector<UnitId> HitsOfRank(const std::vector<UnitHit>& hits, MatchRank rank) {
    std::vector<UnitId> out;
    for (const UnitHit& h : hits)
        if (h.rank == rank) out.emplace_back(h.page, h.item, h.unit);
    return out;
}

TEST(SearchText, FoldsWidthCaseKanaAndSuperscripts) {
    const std::pair<const char*, const char*> cases[] = {
        {"ＫＧＦ／ｃｍ²", "kgf/cm2"}, {"ft³", "ft3"},    {"㎡", "m2"},  {"ツボ", "つぼ"},
        {"ｼｬｸ", "しゃく"},            {"ﾌｨｰﾄ", "ふぃーと"}, {"  a　 b ", "a b"}, {"MPa", "mpa"},
    };
    for (auto [text, folded] : cases) EXPECT_EQ(FoldForSearch(text), folded) << text;
}

TEST(SearchText, RomajiOfKanaOnly) {
    using R = std::vector<std::string>;
    const std::pair<const char*, R> cases[] = {
        {"つぼ", {"tsubo"}},
        {"しゃく", {"shaku"}},
        {"もんめ", {"monme"}},
        {"ばりき", {"bariki"}},
        {"ｼｬｸ", {"shaku"}},
        {"メートル", {"metoru", "meetoru"}},
        {"フート・カンデラ", {"futo kandera", "fuuto kandera"}},
        {"坪", {}},
        {"米ガロン", {}},
        {"ft", {}},
    };
    for (const auto& [text, romaji] : cases) EXPECT_EQ(RomajiOf(text), romaji) << text;
}

// What each query must find first, and in what rank.
TEST(UnitSearch, QueriesFindTheirUnits) {
    struct Case {
        const char* query;
        std::vector<UnitId> exact;  // the exact hits, in order
        const char* matched;        // the name the first hit matched
    };
    const Case cases[] = {
        {"坪", {{0, 1, 19}, {0, 2, 15}}, "坪"},  // an area and a volume: ambiguous
        {"つぼ", {{0, 1, 19}, {0, 2, 15}}, "つぼ"},
        {"tsubo", {{0, 1, 19}, {0, 2, 15}}, "tsubo"},
        {"ツボ", {{0, 1, 19}, {0, 2, 15}}, "つぼ"},
        {"しゃく", {{0, 0, 19}, {0, 1, 14}, {0, 2, 10}, {0, 3, 19}}, "しゃく"},
        {"SHAKU", {{0, 0, 19}, {0, 1, 14}, {0, 2, 10}, {0, 3, 19}}, "shaku"},
        {"monme", {{1, 4, 13}}, "monme"},
        {"匁", {{1, 4, 13}}, "匁"},
        {"ft", {{0, 0, 9}, {0, 3, 9}, {3, 13, 1}}, "ft"},  // and fT, femtotesla
        {"ＦＴ", {{0, 0, 9}, {0, 3, 9}, {3, 13, 1}}, "ft"},
        {"foot", {{0, 0, 9}, {0, 3, 9}}, "foot"},
        {"ﾌｨｰﾄ", {{0, 0, 9}, {0, 3, 9}}, "フィート"},
        {"fito", {{0, 0, 9}, {0, 3, 9}}, "fito"},
        {"ft²", {{0, 1, 9}}, "ft2"},
        {"ｆｔ３", {{0, 2, 6}}, "ft3"},
        {"psi", {{1, 0, 17}}, "psi"},
        {"kgf/cm2", {{1, 0, 6}}, "kgf/cm2"},
        {"bariki", {{1, 7, 6}}, "bariki"},
        {"馬力", {{1, 7, 6}}, "馬力"},
    };
    for (const Case& c : cases) {
        const std::vector<UnitHit> hits = SearchUnits(c.query);
        ASSERT_FALSE(hits.empty()) << c.query;
        EXPECT_EQ(HitsOfRank(hits, MatchRank::Exact), c.exact) << c.query;
        EXPECT_EQ(hits.front().matched, c.matched) << c.query;
        EXPECT_EQ(hits.front().label, UnitLabels(hits.front().page, hits.front().item)[hits.front().unit]);
        EXPECT_EQ(hits.front().quantity, QuantityCaption(hits.front().page, hits.front().item));
    }
    EXPECT_EQ(HitPath(SearchUnits("tsubo").front()), "長さ・時間 › 面積 › 坪（=歩,平方間）");
    EXPECT_TRUE(SearchUnits("xyzzy").empty());
    EXPECT_TRUE(SearchUnits("").empty());
    EXPECT_TRUE(SearchUnits("　 ").empty());
}

TEST(UnitSearch, ExactThenPrefixThenContainsEachInListOrder) {
    const std::vector<UnitHit> hits = SearchUnits("ft");
    for (size_t i = 1; i < hits.size(); ++i) {
        const UnitHit& a = hits[i - 1];
        const UnitHit& b = hits[i];
        EXPECT_LE(a.rank, b.rank);
        if (a.rank == b.rank) {
            EXPECT_LT(std::tie(a.page, a.item, a.unit), std::tie(b.page, b.item, b.unit));
        }
    }
    // ft2 begins with ft; "lb・ft2" only contains it.
    auto rankOf = [&](int page, int item, int unit) {
        for (const UnitHit& h : hits)
            if (h.page == page && h.item == item && h.unit == unit) return h.rank;
        ADD_FAILURE() << page << ":" << item << "#" << unit << " missing";
        return MatchRank::Contains;
    };
    EXPECT_EQ(rankOf(0, 1, 9), MatchRank::Prefix);
    EXPECT_EQ(rankOf(1, 8, 3), MatchRank::Contains);
}

TEST(UnitSearch, HeadingsAreNoUnits) {
    EXPECT_TRUE(FindConverter(4, 7)->isHeading(6));
    EXPECT_TRUE(FindConverter(4, 9)->isHeading(4));
    EXPECT_FALSE(FindConverter(4, 7)->isHeading(5));
    EXPECT_FALSE(FindConverter(0, 0)->isHeading(99));
    for (const char* query : {"変換", "輝度単位"})
        for (const UnitHit& h : SearchUnits(query))
            EXPECT_FALSE(FindConverter(h.page, h.item)->isHeading(h.unit)) << h.label;
}

TEST(UnitSearch, NamesWithinAQuantity) {
    struct Case {
        int page, item;
        const char* name;
        std::vector<int> units;
    };
    const Case cases[] = {
        {0, 1, "坪", {19}},
        {0, 1, "tsubo", {19}},
        {0, 1, "ＴＳＵＢＯ", {19}},
        {1, 0, "MPa", {3}},
        {1, 0, "mpa", {3}},
        {1, 0, "Torr", {10}},
        {1, 4, "t", {3, 4, 5}},           // ambiguous: three tons
        {1, 7, "馬力", {6}},
        {4, 7, "lm/cm2", {1, 3}},         // ambiguous: two readings alike
        {0, 0, "坪", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(UnitsNamed(c.page, c.item, c.name), c.units) << c.name;
}

TEST(UnitSearch, QuantitiesByCaptionOrPart) {
    using Q = std::vector<QuantityId>;
    EXPECT_EQ(QuantitiesNamed("面積"), (Q{{0, 1}}));
    EXPECT_EQ(QuantitiesNamed("圧力"), (Q{{1, 0}}));
    EXPECT_EQ(QuantitiesNamed("バネ定数"), (Q{{1, 3}}));
    EXPECT_EQ(QuantitiesNamed("体積/容積"), (Q{{0, 2}}));
    EXPECT_EQ(QuantitiesNamed("容積"), (Q{{0, 2}}));
    EXPECT_TRUE(QuantitiesNamed("長").empty());
}

}  // namespace unit_search
}  // namespace
