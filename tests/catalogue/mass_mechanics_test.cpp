#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"
#include "order_cases.hpp"

using namespace tanikon;
using tanikon::test::Convert;
using tanikon::test::UnitRef;

namespace {
namespace mass_mechanics {  // built in one unit with its neighbours

constexpr int kTab = 1;  // 重さ・力学

const UnitRef kpsi{kTab, 0, " kpsi  (=klbf/in2)"};
const UnitRef dynPerCm2{kTab, 0, " dyn/cm2"};
const UnitRef kgf{kTab, 1, " kgf"};
const UnitRef cal{kTab, 2, " cal"};
const UnitRef NPerMm{kTab, 3, " N/mm"};
const UnitRef u{kTab, 4, " u  （原子質量単位）"};
const UnitRef lbfSPerIn2{kTab, 5, " lbf・s/in2"};
const UnitRef slugPerFtS{kTab, 5, " slug/(ft・s)"};
const UnitRef lbmPerFtS{kTab, 5, " lbm/(ft・s)"};
const UnitRef ft2PerH{kTab, 6, " ft2/h"};
const UnitRef kcalPerH{kTab, 7, " kcal/h"};
const UnitRef kgfCm{kTab, 9, " kgf・cm"};
const UnitRef ozIn{kTab, 9, " oz・in"};
const UnitRef tonPerYd3{kTab, 10, " t/yd3（英）"};
const UnitRef kgPerH{kTab, 11, " kg/h"};

TEST(MassMechanicsTab, OtherTabsShowTheSameConverters) {
    EXPECT_EQ(catalogue::FindConverter(2, 7), catalogue::FindConverter(kTab, 2));  // 輻射熱: energy
    EXPECT_EQ(catalogue::FindConverter(4, 2), catalogue::FindConverter(kTab, 8));  // 慣性能率
    ASSERT_NE(catalogue::FindConverter(kTab, 2), nullptr);
    ASSERT_NE(catalogue::FindConverter(kTab, 8), nullptr);
}

TEST(MassMechanicsTab, ListsAndTheirTrickyLabels) {
    // Listed exactly so, blanks and dots included.
    const struct {
        int item;
        std::string_view text;
    } labels[] = {
        {0, " Pa  (=N/m2)"},
        {0, " kpsi  (=klbf/in2)"},
        {1, " N   (=kg\u30FBm/s2)"},
        {1, " dyn \uFF08ダイン\uFF09"},
        {4, " t (=short t(米トン))"},
        {4, " u  \uFF08原子質量単位\uFF09"},
        {5, " Pa\u30FBs  (=N\u30FBs/m2=kg\uFF65s/m)"},  // one half-width dot
        {8, "lb\u30FBft2"},                             // no leading blank
        {8, "oz\u30FBin2"},
        {10, " t/yd3\uFF08英\uFF09"},
    };
    for (const auto& l : labels) tanikon::test::UnitIndex(kTab, l.item, l.text);
}

TEST(MassMechanicsTab, IndexesOutsideTheLists) {
    struct Case {
        int item, from;
        std::vector<std::string> notes;  // the way in's notes stay
    };
    const Case beyondTarget[] = {
        {0, 0, {}},
        {1, kgf, {"1kgf=9.80665NでSI単位系にしてます"}},
        {2, 0, {}},
        {4, 0, {}},
        {5, lbmPerFtS,
         {"lbm=lbで常用ポンドと言われてます", "1lbm=0.45359237kg、1ft= 0.3048mでSI単位系にしてます"}},
        {11, kgPerH, {}},
    };
    for (const Case& c : beyondTarget) {
        const int pastTheEnd = static_cast<int>(catalogue::UnitLabels(kTab, c.item).size());
        auto r = Convert(kTab, c.item, c.from, pastTheEnd, 1);
        EXPECT_TRUE(r.value.IsNaN()) << "item " << c.item;
        EXPECT_EQ(r.notes, c.notes) << "item " << c.item;
    }

    const int past = static_cast<int>(catalogue::UnitLabels(kTab, 0).size());
    auto passed = Convert(kTab, 0, past, 0, 2.5L);  // past the pressure units
    EXPECT_EQ(passed.value.value(), 2.5L);
    EXPECT_TRUE(passed.notes.empty());
}

// Rows whose ways are not "times the factor in, divided by it out" keep
// their own order of operations; it decides the last bits.
constexpr long double G = 9.80665L, P = 0.45359237L, F = 0.3048L, C = 4.1868L;
constexpr long double Inch = F / 12, Psi = G * P / (Inch * Inch), OzIn = P * G / 16 * F,
                      Yd3 = (3 * F) * (3 * F) * (3 * F);

TEST(MassMechanicsTab, OrderOfOperationsIsKeptToTheBit) {
    using V = long double;
    tanikon::test::ExpectOrder(kTab, {
        // kpsi out: by the thousand, then by the psi factor
        {0, 0, kpsi, [](V v) { return v * 0.001L / Psi; }, [](V v) { return v / (1000 * Psi); }},
        // dyn/cm2 in: a division, not a rounded tenth
        {0, dynPerCm2, 0, [](V v) { return v / 10; }, [](V v) { return v * 0.1L; }},
        // cal: through the kilocalorie both ways
        {2, cal, 0, [](V v) { return v * C * 1000 / 1000; }, [](V v) { return v * C; }},
        {2, 0, cal, [](V v) { return v * 1000 / (C * 1000); }, [](V v) { return v / C; }},
        // N/mm out: times a thousandth
        {3, 0, NPerMm, [](V v) { return v * 0.001L; }, [](V v) { return v / 1000; }},
        // u: mantissa and power of ten one after the other, both ways
        {4, u, 0, [](V v) { return v * 1.66053906892L * 1E-27L; },
         [](V v) { return v * (1.66053906892L * 1E-27L); }},
        {4, 0, u, [](V v) { return v / 1.66053906892L / 1E-27L; },
         [](V v) { return v / (1.66053906892L * 1E-27L); }},
        // lbf・s/in2 and slug/(ft・s) out: length part first
        {5, 0, lbfSPerIn2, [](V v) { return v * (Inch * Inch) / (G * P); }, [](V v) { return v / Psi; }},
        {5, 0, slugPerFtS, [](V v) { return v * F / (P * G / F); },
         [](V v) { return v / (P * G / (F * F)); }},
        // ft2/h out: by the hour, then by the square foot
        {6, 0, ft2PerH, [](V v) { return v * 3600 / (F * F); }, [](V v) { return v / (F * F / 3600); }},
        // kcal/h: numerator and denominator apart, both ways
        {7, kcalPerH, 0, [](V v) { return v * (C * 1000) / 3600; },
         [](V v) { return v * (C * 1000 / 3600); }},
        {7, 0, kcalPerH, [](V v) { return v * 3600 / (C * 1000); },
         [](V v) { return v / (C * 1000 / 3600); }},
        // kgf・cm out: by a hundred, then by gravity
        {9, 0, kgfCm, [](V v) { return v * 100 / G; }, [](V v) { return v / (G * 0.01L); }},
        // oz・in: the twelve apart, both ways
        {9, ozIn, 0, [](V v) { return v * OzIn / 12; }, [](V v) { return v * (OzIn / 12); }},
        {9, 0, ozIn, [](V v) { return v * 12 / OzIn; }, [](V v) { return v / (OzIn / 12); }},
        // t/yd3: the cubic yard apart, both ways
        {10, tonPerYd3, 0, [](V v) { return v * (P * 2240) / Yd3; },
         [](V v) { return v * (P * 2240 / Yd3); }},
        {10, 0, tonPerYd3, [](V v) { return v * Yd3 / (P * 2240); },
         [](V v) { return v / (P * 2240 / Yd3); }},
    });
}

}  // namespace mass_mechanics
}  // namespace
