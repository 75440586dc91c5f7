// Finding units by what people call them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/names.hpp"
#include "catalogue/built_names.hpp"
#include "catalogue/search_text.hpp"
#include "catalogue/name_index.hpp"
#include "catalogue/unit_search.hpp"

using namespace tanikon;
using namespace tanikon::catalogue;

namespace {
namespace unit_search {  // built in one unit with its neighbours

using Ids = std::vector<std::string>;

std::string IdOf(const UnitHit& h) { return UnitId({h.page, h.item}, h.unit); }

Ids ExactHits(const std::vector<UnitHit>& hits) {
    Ids out;
    for (const UnitHit& h : hits)
        if (h.rank <= MatchRank::Exact) out.push_back(IdOf(h));
    return out;
}

// Quantities by their keys.
using K = std::vector<std::string_view>;
K KeysOf(const std::vector<QuantityPlace>& quantities) {
    K out;
    for (QuantityPlace q : quantities) out.push_back(QuantityKey(q));
    return out;
}

// Units of a quantity by their ids, as the name service answers.
Ids IdsOf(std::string_view quantity, const std::vector<int>& units) {
    Ids out;
    for (int unit : units) out.push_back(UnitId(*QuantityWithKey(quantity), unit));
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
        Ids exact;            // the exact hits, in order
        const char* matched;  // the name the first hit matched
    };
    const Case cases[] = {
        {"坪", {"area.坪", "volume.坪"}, "坪"},  // an area and a volume: ambiguous
        {"つぼ", {"area.坪", "volume.坪"}, "つぼ"},
        {"tsubo", {"area.坪", "volume.坪"}, "tsubo"},
        {"ツボ", {"area.坪", "volume.坪"}, "つぼ"},
        {"しゃく", {"length.尺", "area.厘", "volume.勺", "wavelength.尺"}, "しゃく"},
        {"SHAKU", {"length.尺", "area.厘", "volume.勺", "wavelength.尺"}, "shaku"},
        {"monme", {"mass.匁"}, "monme"},
        {"匁", {"mass.匁"}, "匁"},
        {"ft", {"length.ft", "wavelength.ft", "magnetic_flux_density.fT"}, "ft"},  // and fT, femtotesla
        {"ＦＴ", {"length.ft", "wavelength.ft", "magnetic_flux_density.fT"}, "ft"},
        {"foot", {"length.ft", "wavelength.ft"}, "foot"},
        {"ﾌｨｰﾄ", {"length.ft", "wavelength.ft"}, "フィート"},
        {"fito", {"length.ft", "wavelength.ft"}, "fito"},
        {"ft²", {"area.ft2"}, "ft2"},
        {"ｆｔ３", {"volume.ft3"}, "ft3"},
        {"psi", {"pressure.psi"}, "psi"},
        {"kgf/cm2", {"pressure.at"}, "kgf/cm2"},
        {"bariki", {"power.PS"}, "bariki"},
        {"馬力", {"power.PS"}, "馬力"},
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
    auto rankOf = [&](std::string_view id) {
        for (const UnitHit& h : hits)
            if (IdOf(h) == id) return h.rank;
        ADD_FAILURE() << id << " missing";
        return MatchRank::Contains;
    };
    EXPECT_EQ(rankOf("area.ft2"), MatchRank::Word);
    EXPECT_EQ(rankOf("moment_of_inertia.lb.ft2"), MatchRank::Contains);
}

// Names as written before other cases, whole names and words before parts.
TEST(UnitSearch, RanksExactCaseAndWholeWordsFirst) {
    struct Case {
        const char* query;
        std::string first;   // the first hit
        std::string before;  // a hit that ranks above
        std::string after;   // this one
    };
    const Case cases[] = {
        {"PS", "power.PS", "power.PS", "time.ps"},  // PS(仏), then picoseconds
        {"ps", "time.ps", "time.ps", "power.PS"},
        {"ton", "mass.t", "mass.short ton", "force.N"},  // short ton before newton
        {"Bq", "radioactivity.Bq", "radioactivity.Bq", "radioactivity.dps"},  // the symbol before "dps (=Bq)"
    };
    for (const Case& c : cases) {
        const std::vector<UnitHit> hits = SearchUnits(c.query);
        ASSERT_FALSE(hits.empty()) << c.query;
        EXPECT_EQ(IdOf(hits.front()), c.first) << c.query;
        auto at = [&](std::string_view id) {
            for (size_t i = 0; i < hits.size(); ++i)
                if (IdOf(hits[i]) == id) return i;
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
        std::string_view quantity;
        const char* name;
        Ids units;
    };
    const Case cases[] = {
        {"area", "坪", {"area.坪"}},
        {"area", "tsubo", {"area.坪"}},
        {"area", "ＴＳＵＢＯ", {"area.坪"}},
        {"pressure", "MPa", {"pressure.MPa"}},
        {"pressure", "MPA", {"pressure.MPa"}},
        {"pressure", "megapascal", {"pressure.MPa"}},
        {"pressure", "MegaPascal", {"pressure.MPa"}},
        {"torque", "N·m", {"torque.N.m"}},
        {"torque", "N*m", {"torque.N.m"}},
        {"torque", "N m", {"torque.N.m"}},
        {"torque", "Nm", {"torque.N.m"}},
        {"torque", "mN・m", {"torque.mN.m"}},
        {"radioactivity", "Bq", {"radioactivity.Bq"}},  // the symbol, not "dps (=Bq)"
        {"radioactivity", "dps", {"radioactivity.dps"}},
        {"pressure", "Torr", {"pressure.mmHg"}},
        {"mass", "t", {"mass.t"}},  // the tonne's whole label, though three labels begin with t
        {"power", "馬力", {"power.PS"}},
        {"luminous_exitance", "lm/cm2", {"luminous_exitance.L", "luminous_exitance.rph"}},  // ambiguous: two readings alike
        {"length", "坪", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IdsOf(c.quantity, UnitsNamed(*QuantityWithKey(c.quantity), c.name)), c.units) << c.name;
}

// A case that turns one prefix into another is never taken: the name is
// refused with the units it would have named.
TEST(UnitSearch, CaseNeverFlipsAPrefix) {
    struct Case {
        std::string_view quantity;
        const char* name;
        Ids units, refused;
    };
    const Case cases[] = {
        {"torque", "MN・m", {}, {"torque.mN.m"}},  // mN·m
        {"torque", "MN·m", {}, {"torque.mN.m"}},
        {"torque", "Mn・m", {}, {"torque.mN.m"}},
        {"radioactivity", "mBq", {}, {"radioactivity.MBq"}},  // MBq
        {"radioactivity", "MBq", {"radioactivity.MBq"}, {}},
        {"radioactivity", "mbq", {}, {"radioactivity.MBq"}},
        {"mass", "Mg", {}, {"mass.mg"}},  // mg
        {"mass", "mg", {"mass.mg"}, {}},
        {"frequency", "mHz", {}, {"frequency.MHz"}},  // MHz
        {"frequency", "pHz", {}, {"frequency.PHz"}},  // PHz
        {"frequency", "zHz", {}, {"frequency.ZHz"}},
        {"frequency", "yHz", {}, {"frequency.YHz"}},
        {"frequency", "KHZ", {"frequency.kHz"}, {}},  // no unit has K for a prefix
        {"pressure", "mPa", {}, {"pressure.MPa"}},  // MPa
        {"pressure", "mpa", {}, {"pressure.MPa"}},
        {"pressure", "Mbar", {}, {"pressure.hPa"}},  // mbar, a name of hPa
        {"pressure", "MBAR", {}, {"pressure.hPa"}},
        {"length", "Mile", {"length.mi"}, {}},  // a word: its first letter is no prefix
    };
    for (const Case& c : cases) {
        const QuantityPlace quantity = *QuantityWithKey(c.quantity);
        const UnitNameLookup found = LookUpUnitName(quantity, c.name);
        EXPECT_EQ(IdsOf(c.quantity, found.units), c.units) << c.name;
        EXPECT_EQ(IdsOf(c.quantity, found.refused), c.refused) << c.name;
        EXPECT_EQ(IdsOf(c.quantity, UnitsNamed(quantity, c.name)), c.units) << c.name;
    }
}

TEST(UnitSearch, QuantitiesByCaptionOrPart) {
    EXPECT_EQ(KeysOf(QuantitiesNamed("面積")), (K{"area"}));
    EXPECT_EQ(KeysOf(QuantitiesNamed("pressure")), (K{"pressure"}));  // the key
    EXPECT_EQ(KeysOf(QuantitiesNamed("圧力")), (K{"pressure"}));
    EXPECT_EQ(KeysOf(QuantitiesNamed("バネ定数")), (K{"surface_tension"}));
    EXPECT_EQ(KeysOf(QuantitiesNamed("体積/容積")), (K{"volume"}));
    EXPECT_EQ(KeysOf(QuantitiesNamed("容積")), (K{"volume"}));
    EXPECT_EQ(KeysOf(QuantitiesNamed("ライン")), (K{"fishing_line"}));
    EXPECT_EQ(KeysOf(QuantitiesNamed("ﾗｲﾝ")), (K{"fishing_line"}));
    EXPECT_EQ(KeysOf(QuantitiesNamed("釣り")), (K{"fishing_sinker", "fishing_line"}));
    EXPECT_GT(QuantitiesNamed("長").size(), 1u);  // 長さ, 波長, …
    EXPECT_TRUE(QuantitiesNamed("xyzzy").empty());
}

TEST(UnitSearch, QuantitiesFixedByTheirUnits) {
    using N = std::vector<std::string_view>;
    EXPECT_EQ(KeysOf(QuantitiesNamingUnits(N{"坪", "m2"})), (K{"area"}));
    EXPECT_EQ(KeysOf(QuantitiesNamingUnits(N{"kgf/cm2", "MPa", "psi"})), (K{"pressure"}));
    EXPECT_EQ(KeysOf(QuantitiesNamingUnits(N{"m", "ft"})), (K{"length", "wavelength"}));
    EXPECT_EQ(KeysOf(QuantitiesNamingUnits(N{"mPa", "Pa"})), (K{"pressure"}));  // refused there, not elsewhere
    EXPECT_TRUE(QuantitiesNamingUnits(N{"m", "xyzzy"}).empty());
}

}  // namespace unit_search
}  // namespace
