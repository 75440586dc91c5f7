#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"
#include "order_cases.hpp"

using namespace tanikon;
using tanikon::test::Convert;

namespace {

constexpr int kTab = 1;  // 重さ・力学

TEST(MassMechanicsTab, OtherTabsShowTheSameConverters) {
    EXPECT_EQ(catalogue::FindConverter(2, 7), catalogue::FindConverter(kTab, 2));  // 輻射熱: energy
    EXPECT_EQ(catalogue::FindConverter(4, 2), catalogue::FindConverter(kTab, 8));  // 慣性能率
    ASSERT_NE(catalogue::FindConverter(kTab, 2), nullptr);
    ASSERT_NE(catalogue::FindConverter(kTab, 8), nullptr);
}

TEST(MassMechanicsTab, ListsAndTheirTrickyLabels) {
    const size_t sizes[] = {20, 7, 13, 8, 20, 9, 7, 11, 7, 7, 8, 2};
    for (int item = 0; item < 12; ++item)
        EXPECT_EQ(catalogue::UnitLabels(kTab, item).size(), sizes[item]) << "item " << item;

    struct Label {
        int item, index;
        std::string text;
    };
    const Label labels[] = {
        {0, 0, " Pa  (=N/m2)"},
        {0, 18, " kpsi  (=klbf/in2)"},
        {1, 0, " N   (=kg\u30FBm/s2)"},
        {1, 3, " dyn \uFF08ダイン\uFF09"},
        {4, 4, " t (=short t(米トン))"},
        {4, 17, " u  \uFF08原子質量単位\uFF09"},
        {5, 0, " Pa\u30FBs  (=N\u30FBs/m2=kg\uFF65s/m)"},  // one half-width dot
        {8, 3, "lb\u30FBft2"},                             // no leading blank
        {8, 4, "oz\u30FBin2"},
        {10, 5, " t/yd3\uFF08英\uFF09"},
    };
    for (const Label& l : labels)
        EXPECT_EQ(catalogue::UnitLabels(kTab, l.item)[l.index], l.text) << l.item << ":" << l.index;
}

TEST(MassMechanicsTab, IndexesOutsideTheLists) {
    struct Case {
        int item, from, to;
        std::vector<std::string> notes;  // the way in's notes stay
    };
    const Case beyondTarget[] = {
        {0, 0, 20, {}},
        {1, 2, 7, {"1kgf=9.80665NでSI単位系にしてます"}},
        {2, 0, 13, {}},
        {4, 0, 20, {}},
        {5, 8, 9,
         {"lbm=lbで常用ポンドと言われてます", "1lbm=0.453592kg、1ft= 0.3048mでSI単位系にしてます"}},
        {11, 1, 2, {}},
    };
    for (const Case& c : beyondTarget) {
        auto r = Convert(kTab, c.item, c.from, c.to, 1);
        EXPECT_TRUE(r.value.IsNaN()) << "item " << c.item;
        EXPECT_EQ(r.notes, c.notes) << "item " << c.item;
    }

    auto passed = Convert(kTab, 0, 20, 0, 2.5L);
    EXPECT_EQ(passed.value.value(), 2.5L);
    EXPECT_TRUE(passed.notes.empty());
}

// Rows whose ways are not "times the factor in, divided by it out" keep
// their own order of operations; it decides the last bits.
constexpr long double G = 9.80665L, P = 0.453592L, F = 0.3048L, C = 4.1868L;
constexpr long double Inch = F / 12, Psi = G * P / (Inch * Inch), OzIn = P * G / 16 * F,
                      Yd3 = (3 * F) * (3 * F) * (3 * F);

TEST(MassMechanicsTab, OrderOfOperationsIsKeptToTheBit) {
    using V = long double;
    tanikon::test::ExpectOrder(kTab, {
        // kpsi out: by the thousand, then by the psi factor
        {0, 0, 18, [](V v) { return v * 0.001L / Psi; }, [](V v) { return v / (1000 * Psi); }},
        // dyn/cm2 in: a division, not a rounded tenth
        {0, 16, 0, [](V v) { return v / 10; }, [](V v) { return v * 0.1L; }},
        // cal: through the kilocalorie both ways
        {2, 2, 0, [](V v) { return v * C * 1000 / 1000; }, [](V v) { return v * C; }},
        {2, 0, 2, [](V v) { return v * 1000 / (C * 1000); }, [](V v) { return v / C; }},
        // HP・h and eV in: mantissa, then power of ten
        {2, 10, 0, [](V v) { return v * 2.68452L * 1000000; }, [](V v) { return v * 2684520; }},
        {2, 12, 0, [](V v) { return v * 1.60207L * 1E-19L; }, [](V v) { return v * 1.60207E-19L; }},
        // N/mm out: times a thousandth
        {3, 0, 2, [](V v) { return v * 0.001L; }, [](V v) { return v / 1000; }},
        // u: mantissa and power of ten one after the other, both ways
        {4, 17, 0, [](V v) { return v * 1.66054L * 1E-27L; },
         [](V v) { return v * (1.66054L * 1E-27L); }},
        {4, 0, 17, [](V v) { return v / 1.66054L / 1E-27L; },
         [](V v) { return v / (1.66054L * 1E-27L); }},
        // lbf・s/in2 and slug/(ft・s) out: length part first
        {5, 0, 5, [](V v) { return v * (Inch * Inch) / (G * P); }, [](V v) { return v / Psi; }},
        {5, 0, 7, [](V v) { return v * F / (P * G / F); },
         [](V v) { return v / (P * G / (F * F)); }},
        // ft2/h out: by the hour, then by the square foot
        {6, 0, 6, [](V v) { return v * 3600 / (F * F); }, [](V v) { return v / (F * F / 3600); }},
        // kcal/h: numerator and denominator apart, both ways
        {7, 2, 0, [](V v) { return v * (C * 1000) / 3600; },
         [](V v) { return v * (C * 1000 / 3600); }},
        {7, 0, 2, [](V v) { return v * 3600 / (C * 1000); },
         [](V v) { return v / (C * 1000 / 3600); }},
        // kgf・cm out: by a hundred, then by gravity
        {9, 0, 3, [](V v) { return v * 100 / G; }, [](V v) { return v / (G * 0.01L); }},
        // oz・in: the twelve apart, both ways
        {9, 6, 0, [](V v) { return v * OzIn / 12; }, [](V v) { return v * (OzIn / 12); }},
        {9, 0, 6, [](V v) { return v * 12 / OzIn; }, [](V v) { return v / (OzIn / 12); }},
        // t/yd3: the cubic yard apart, both ways
        {10, 5, 0, [](V v) { return v * 1016.05L / Yd3; },
         [](V v) { return v * (1016.05L / Yd3); }},
        {10, 0, 5, [](V v) { return v * Yd3 / 1016.05L; },
         [](V v) { return v / (1016.05L / Yd3); }},
    });
}

}  // namespace
