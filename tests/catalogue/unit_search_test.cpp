// Finding units by what people call them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/built_names.hpp"
#include "catalogue/search_text.hpp"
#include "catalogue/name_index.hpp"
#include "catalogue/unit_search.hpp"

using namespace tanikon;
using namespace tanikon::catalogue;

namespace {
namespace unit_search {  // built in one unit with its neighbours

using UnitId = std::tuple<int, int, int>;

std::vector<UnitId> ExactHits(const std::vector<UnitHit>& hits) {
    std::vector<UnitId> out;
    for (const UnitHit& h : hits)
        if (h.rank <= MatchRank::Exact) out.emplace_back(h.page, h.item, h.unit);
    return out;
}

TEST(SearchText, FoldsWidthCaseKanaAndSuperscripts) {
    const std::pair<const char*, const char*> cases[] = {
        {"ＫＧＦ／ｃｍ²", "kgf/cm2"}, {"ft³", "ft3"},    {"㎡", "m2"},  {"ツボ", "つぼ"},
        {"ｼｬｸ", "しゃく"},            {"ﾌｨｰﾄ", "ふぃーと"}, {"  a　 b ", "a・b"}, {"MPa", "mpa"},
    };
    for (auto [text, folded] : cases) EXPECT_EQ(FoldForSearch(text), folded) << text;
}

TEST(SearchText, ProductSignsAreOne) {
    for (const char* text : {"N・m", "N·m", "N*m", "N m", "N･m", "N ・ m", "Ｎ＊ｍ", " N  m "})
        EXPECT_EQ(NormalName(text), "N・m") << text;
    EXPECT_EQ(NormalName("ＭＰａ"), "MPa");
    EXPECT_EQ(NormalName("kgf/cm²"), "kgf/cm2");
}

// Names of ASCII, kana and kanji alone skip ICU; they come out as ICU
// makes them. A full-width letter at the end sends the same text through
// ICU, and it comes out as the ASCII one does.
TEST(SearchText, PlainTextsFoldAsICUFoldsThem) {
    for (const char* text : {"N m", " N * m ", "*m", "m *", "Kgf/CM2", "ツボ", "ヴ ー・ヶ", "尺 寸", "kW\th", "\x01x"}) {
        const std::string plain = std::string(text) + "A", icu = std::string(text) + "Ａ";
        EXPECT_EQ(NormalName(plain), NormalName(icu)) << text;
        EXPECT_EQ(FoldForSearch(plain), FoldForSearch(icu)) << text;
    }
    // A normal form is its own: a name is folded from it.
    for (const char* text : {"ＫＧＦ／ｃｍ²", "ﾌｨｰﾄ", " N  ･ m ", "*ヴ", "㎡", "Ａ\u3000Ｂ"})
        EXPECT_EQ(FoldForSearch(NormalName(text)), FoldForSearch(text)) << text;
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

// The build wrote the name index as ICU and the catalogue make it now.
TEST(SearchText, BuiltNamesAreTheIndex) {
    const NameIndex index = BuildNameIndex();
    auto same = [](const std::vector<NameKey>& keys, std::span<const BuiltKey> built) {
        ASSERT_EQ(keys.size(), built.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            const NameKey& k = keys[i];
            const BuiltKey& b = built[i];
            EXPECT_EQ(std::tuple(k.page, k.item, k.unit, k.written, k.normal, k.folded, k.reading, k.romaji),
                      std::tuple(int(b.page), int(b.item), int(b.unit), std::string(b.written),
                                 std::string(b.normal), std::string(b.folded), b.reading, b.romaji))
                << i;
        }
    };
    same(index.units, BuiltUnitKeys());
    same(index.quantities, BuiltQuantityKeys());
    EXPECT_EQ(index.symbols, std::vector<std::string>(BuiltSymbols().begin(), BuiltSymbols().end()));
    EXPECT_EQ(index.prefixLetters, BuiltPrefixLetters());
    EXPECT_GT(std::count_if(index.units.begin(), index.units.end(), [](const NameKey& k) { return k.romaji; }),
              100);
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
        EXPECT_EQ(ExactHits(hits), c.exact) << c.query;
        EXPECT_EQ(hits.front().matched, c.matched) << c.query;
        EXPECT_EQ(hits.front().label, UnitLabels(hits.front().page, hits.front().item)[hits.front().unit]);
        EXPECT_EQ(hits.front().quantity, QuantityCaption(hits.front().page, hits.front().item));
    }
    EXPECT_EQ(HitPath(SearchUnits("tsubo").front()), "長さ・時間 › 面積 › 坪（=歩,平方間）");
    EXPECT_TRUE(SearchUnits("xyzzy").empty());
    EXPECT_TRUE(SearchUnits("").empty());
    EXPECT_TRUE(SearchUnits("　 ").empty());
}

TEST(UnitSearch, RanksEachInListOrder) {
    const std::vector<UnitHit> hits = SearchUnits("ft");
    for (size_t i = 1; i < hits.size(); ++i) {
        const UnitHit& a = hits[i - 1];
        const UnitHit& b = hits[i];
        EXPECT_LE(a.rank, b.rank);
        if (a.rank == b.rank) {
            EXPECT_LT(std::tie(a.page, a.item, a.unit), std::tie(b.page, b.item, b.unit));
        }
    }
    // ft2 is also "sq ft", a whole word; "lb・ft2" only contains it.
    auto rankOf = [&](int page, int item, int unit) {
        for (const UnitHit& h : hits)
            if (h.page == page && h.item == item && h.unit == unit) return h.rank;
        ADD_FAILURE() << page << ":" << item << "#" << unit << " missing";
        return MatchRank::Contains;
    };
    EXPECT_EQ(rankOf(0, 1, 9), MatchRank::Word);
    EXPECT_EQ(rankOf(1, 8, 3), MatchRank::Contains);
}

// Names as written before other cases, whole names and words before parts.
TEST(UnitSearch, RanksExactCaseAndWholeWordsFirst) {
    struct Case {
        const char* query;
        UnitId first;   // the first hit
        UnitId before;  // a hit that ranks above
        UnitId after;   // this one
    };
    const Case cases[] = {
        {"PS", {1, 7, 6}, {1, 7, 6}, {0, 4, 10}},    // PS(仏), then picoseconds
        {"ps", {0, 4, 10}, {0, 4, 10}, {1, 7, 6}},
        {"ton", {1, 4, 3}, {1, 4, 4}, {1, 1, 0}},    // short ton before newton
        {"Bq", {4, 11, 0}, {4, 11, 0}, {4, 11, 7}},  // the symbol before "dps (=Bq)"
    };
    for (const Case& c : cases) {
        const std::vector<UnitHit> hits = SearchUnits(c.query);
        ASSERT_FALSE(hits.empty()) << c.query;
        EXPECT_EQ(UnitId(hits.front().page, hits.front().item, hits.front().unit), c.first) << c.query;
        auto at = [&](UnitId id) {
            for (size_t i = 0; i < hits.size(); ++i)
                if (UnitId(hits[i].page, hits[i].item, hits[i].unit) == id) return i;
            return hits.size();
        };
        EXPECT_LT(at(c.before), at(c.after)) << c.query;
        EXPECT_LT(at(c.after), hits.size()) << c.query;
    }
    EXPECT_EQ(SearchUnits("short ton").front().rank, MatchRank::ExactCase);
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
        {1, 0, "MPA", {3}},
        {1, 0, "megapascal", {3}},
        {1, 0, "MegaPascal", {3}},
        {1, 9, "N·m", {0}},
        {1, 9, "N*m", {0}},
        {1, 9, "N m", {0}},
        {1, 9, "Nm", {0}},
        {1, 9, "mN・m", {1}},
        {4, 11, "Bq", {0}},               // the symbol, not "dps (=Bq)"
        {4, 11, "dps", {7}},
        {1, 0, "Torr", {10}},
        {1, 4, "t", {3, 4, 5}},           // ambiguous: three tons
        {1, 7, "馬力", {6}},
        {4, 7, "lm/cm2", {1, 3}},         // ambiguous: two readings alike
        {0, 0, "坪", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(UnitsNamed(c.page, c.item, c.name), c.units) << c.name;
}

// A case that turns one prefix into another is never taken: the name is
// refused with the units it would have named.
TEST(UnitSearch, CaseNeverFlipsAPrefix) {
    struct Case {
        int page, item;
        const char* name;
        std::vector<int> units, refused;
    };
    const Case cases[] = {
        {1, 9, "MN・m", {}, {1}},   // mN·m
        {1, 9, "MN·m", {}, {1}},
        {1, 9, "Mn・m", {}, {1}},
        {4, 11, "mBq", {}, {2}},   // MBq
        {4, 11, "MBq", {2}, {}},
        {4, 11, "mbq", {}, {2}},
        {1, 4, "Mg", {}, {2}},     // mg
        {1, 4, "mg", {2}, {}},
        {0, 10, "mHz", {}, {2}},   // MHz
        {0, 10, "pHz", {}, {5}},   // PHz
        {0, 10, "zHz", {}, {7}},
        {0, 10, "yHz", {}, {8}},
        {0, 10, "KHZ", {1}, {}},   // no unit has K for a prefix
        {1, 0, "mPa", {}, {3}},    // MPa
        {1, 0, "mpa", {}, {3}},
        {1, 0, "Mbar", {}, {2}},   // mbar, a name of hPa
        {1, 0, "MBAR", {}, {2}},
        {0, 0, "Mile", {14}, {}},  // a word: its first letter is no prefix
    };
    for (const Case& c : cases) {
        const UnitNameLookup found = LookUpUnitName(c.page, c.item, c.name);
        EXPECT_EQ(found.units, c.units) << c.name;
        EXPECT_EQ(found.refused, c.refused) << c.name;
        EXPECT_EQ(UnitsNamed(c.page, c.item, c.name), c.units) << c.name;
    }
}

TEST(UnitSearch, QuantitiesByCaptionOrPart) {
    using Q = std::vector<QuantityId>;
    EXPECT_EQ(QuantitiesNamed("面積"), (Q{{0, 1}}));
    EXPECT_EQ(QuantitiesNamed("圧力"), (Q{{1, 0}}));
    EXPECT_EQ(QuantitiesNamed("バネ定数"), (Q{{1, 3}}));
    EXPECT_EQ(QuantitiesNamed("体積/容積"), (Q{{0, 2}}));
    EXPECT_EQ(QuantitiesNamed("容積"), (Q{{0, 2}}));
    EXPECT_EQ(QuantitiesNamed("ライン"), (Q{{4, 17}}));
    EXPECT_EQ(QuantitiesNamed("ﾗｲﾝ"), (Q{{4, 17}}));
    EXPECT_EQ(QuantitiesNamed("釣り"), (Q{{4, 16}, {4, 17}}));
    EXPECT_GT(QuantitiesNamed("長").size(), 1u);  // 長さ, 波長, …
    EXPECT_TRUE(QuantitiesNamed("xyzzy").empty());
}

TEST(UnitSearch, QuantitiesFixedByTheirUnits) {
    using Q = std::vector<QuantityId>;
    using N = std::vector<std::string_view>;
    EXPECT_EQ(QuantitiesNamingUnits(N{"坪", "m2"}), (Q{{0, 1}}));
    EXPECT_EQ(QuantitiesNamingUnits(N{"kgf/cm2", "MPa", "psi"}), (Q{{1, 0}}));
    EXPECT_EQ(QuantitiesNamingUnits(N{"m", "ft"}), (Q{{0, 0}, {0, 3}}));  // length and wavelength
    EXPECT_EQ(QuantitiesNamingUnits(N{"mPa", "Pa"}), (Q{{1, 0}}));        // refused there, not elsewhere
    EXPECT_TRUE(QuantitiesNamingUnits(N{"m", "xyzzy"}).empty());
}

}  // namespace unit_search
}  // namespace
