/*
 * Checks the length list shown by items 0 and 3 of page 0. Fixed cases with notes are run for both
 * items, constants are read at each call, indexes past the list are tried, and exact label texts
 * are required. A source index past the list passes the value through untouched with no notes,
 * while a target past it gives NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::Convert;

namespace {
namespace length {  // built in one unit with its neighbours

const UnitRef m{0, 0, " m"};
const UnitRef mm{0, 0, " mm"};
const UnitRef km{0, 0, " km"};
const UnitRef nm{0, 0, " nm"};
const UnitRef angstrom{0, 0, " Å （オングストローム）"};
const UnitRef in{0, 0, " in （インチ）"};
const UnitRef ft{0, 0, " ft （フィート）"};
const UnitRef fur{0, 0, " fur. （ファーロング）"};
const UnitRef mi{0, 0, " mi （マイル）"};
const UnitRef syaku{0, 0, " 尺 （しゃく）"};
const UnitRef ri{0, 0, " 里 （り）"};
const UnitRef hiro{0, 0, " 尋 （ヒロ）"};
const UnitRef lightSecond{0, 0, " 光秒"};

TEST(Length, EdgeCases) {
    struct Case {
        int from, to;
        long double value;
        const char* shown;  // the result as a note renders it
        std::vector<std::string> notes;
    };
    // Worked rows: 1 ft is 0.3048/0.0254 = 12 in, and 1 里 is 12960 尺 of 0.303030303030303 m, or
    // 3927.27272727273 m. A row converted to itself still writes its way-in and way-out notes, and
    // some rows add a remark after the factor note.
    const Case cases[] = {
        {ft, in, 1, "12", {"1ft=12in=0.3048mでSI単位にしています", "1m=1/0.0254inで計算しています"}},
        {m, mi, 1, "0.000621371192237334", {"1m=1/1609.344miで計算しています"}},
        {mi, m, 1, "1609.344", {"1mi=5280ft=1609.344mでSI単位にしています"}},
        {fur, m, 1, "201.168",
         {"1fur.=10ch=201.168mでSI単位にしています",
          "furlong（ファーロング）は競馬で使う「ハロン」の語源のようです"}},
        {ri, km, 1, "3.92727272727273", {"1里=12960尺=3927.27272727273mでSI単位にしています"}},
        {syaku, m, 1, "0.303030303030303", {"1尺=0.303030303030303mでSI単位にしています"}},
        {hiro, hiro, 1, "1",
         {"1尋=6ft（米測量フィート）=7200/3937mでSI単位にしています", "釣りでは約1.5ｍの意味で使われることもあります。",
          "1m=3937/7200尋で計算しています"}},
        {nm, angstrom, 1, "10", {}},
        {lightSecond, m, 1, "299792458",
         {"1光秒=2.99792458E+8mでSI単位にしています"}},
    };
    // Items 0 and 3 share one list object, so every case must give the same answer through either
    // item.
    for (int item : {0, 3}) {
        for (const Case& c : cases) {
            auto r = Convert(0, item, c.from, c.to, c.value);
            EXPECT_EQ(NoteNumber(r.value), c.shown) << c.from << "->" << c.to;
            EXPECT_EQ(r.notes, c.notes) << c.from << "->" << c.to;
        }
    }
}

TEST(Length, ConstantsAreReadAtEachConversion) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Syaku = Extended(0.3L);
    auto r = Convert(0, 0, syaku, m, 1, k);
    EXPECT_EQ(NoteNumber(r.value), "0.3");
    EXPECT_EQ(r.notes, std::vector<std::string>{"1尺=0.3mでSI単位にしています"});

    k.LightSpeed = Extended(3E8L);
    // The light-second row still gives 299792458 with LightSpeed at 3E8, so unlike 尺 that row does
    // not read the constant.
    EXPECT_EQ(NoteNumber(Convert(0, 0, lightSecond, m, 1, k).value), "299792458");
}

TEST(Length, IndexesOutsideTheList) {
    const int past = static_cast<int>(catalogue::UnitLabels(0, 0).size());
    auto r = Convert(0, 0, ft, past, 1);
    EXPECT_TRUE(r.value.IsNaN());
    EXPECT_EQ(r.notes, std::vector<std::string>{"1ft=12in=0.3048mでSI単位にしています"});

    // From past the end, 2.5 comes back unchanged and no note is written.
    auto passed = Convert(0, 0, past, m, 2.5L);
    EXPECT_EQ(passed.value.value(), 2.5L);
    EXPECT_TRUE(passed.notes.empty());
}

TEST(Length, LabelsAreExact) {
    const auto& labels = catalogue::UnitLabels(0, 0);
    // The returned indexes are dropped; each call only has to find its exact label, including the
    // escaped code point.
    for (std::string_view label :
         {" μm", " \u212B （オングストローム）", " fur. （ファーロング）", " a.u. （ボーア）"})
        tanikon::test::UnitIndex(0, 0, label);
    EXPECT_EQ(&catalogue::UnitLabels(0, 3), &labels);  // wavelength shares the object
}

}  // namespace length
}  // namespace
