/*
 * Checks the radioactivity, absorbed dose, dose equivalent, exposure and resolution quantities of
 * tab 4. The cases cover results and note lines with the built-in constants and the same
 * conversions with the exposure and dose constants changed. They also check remarks that the dpi
 * and Res rows must write only once, and the order of operations each row computes in. A plain 0
 * in place of a unit stands for the quantity's first row, the unit the notes convert through.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"
#include "conversion_cases.hpp"
#include "order_cases.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::Convert;
using tanikon::test::PastTheList;

namespace {
namespace radiation {  // built in one unit with its neighbours

constexpr int kOther = 4;
const int activity = tanikon::test::QuantityItem(kOther, "radioactivity");
const int absorbed = tanikon::test::QuantityItem(kOther, "absorbed_dose");
const int equivalent = tanikon::test::QuantityItem(kOther, "dose_equivalent");
const int exposure = tanikon::test::QuantityItem(kOther, "exposure");
const int resolution = tanikon::test::QuantityItem(kOther, "resolution");
const UnitRef pixelsPerM{kOther, resolution, " pixels/m"};
const UnitRef ppi{kOther, resolution, " ppi (pixels per inch) (=spi)"};
const UnitRef dpi{kOther, resolution, " dpi (dot per inch)"};
// Res counts dots per mm, so 1 Res is 1000 pixels/m, as resIn below states.
const UnitRef res{kOther, resolution, " Res (レゾ) (dot per mm)"};
const UnitRef GBq{kOther, activity, " GBq"};
const UnitRef Ci{kOther, activity, " Ci (キュリー) (=3.7E10 Bq)"};
const UnitRef rutherford{kOther, activity, " rutherford (ラザフォード)(=1E6 Bq)"};
const UnitRef dps{kOther, activity, " dps (=Bq)"};
const UnitRef dpm{kOther, activity, " dpm (=1/60 Bq)"};
// rad and R appear under both absorbed dose and exposure, so labels alone do not tell these refs
// apart; the quantity item does.
const UnitRef radOfDose{kOther, absorbed, " rad (ラド)"};
const UnitRef roentgenOfDose{kOther, absorbed, " R (レントゲン)"};
const UnitRef mR{kOther, absorbed, " mR"};
const UnitRef mSv{kOther, equivalent, " mSv"};
const UnitRef kSv{kOther, equivalent, " kSv"};
const UnitRef yearlyDose{kOther, equivalent, " 年間被爆許容量"};
const UnitRef uCPerKg{kOther, exposure, " μC/kg"};
const UnitRef roentgen{kOther, exposure, " R (レントゲン)"};
const UnitRef grayOfExposure{kOther, exposure, " Gy (グレイ)"};
const UnitRef radOfExposure{kOther, exposure, " rad (ラド)"};
const UnitRef pixelsPerCm{kOther, resolution, " pixels/cm"};
const UnitRef pixelsPerMm{kOther, resolution, " pixels/mm"};


TEST(OtherTabRadiation, EdgeCases) {
    // 1 Ci = 3.7E10 Bq = 37 GBq. For exposure, 1 Gy is taken as 0.000258 / 0.0087 =
    // 0.0296551724137931 C/kg, and dividing that by 0.000258 C/kg per R gives 114.94 R.
    tanikon::test::ExpectConversions(kOther, {
        {activity, Ci, GBq, 1, "37", {}},
        {activity, rutherford, 0, 1, "1000000", {}},
        {activity, dpm, dps, 1, "0.0166666666666667", {}},
        {absorbed, roentgenOfDose, 0, 1, "0.0087", {"1R=" "0.0087" "GyでSI単位にしています"}},
        {absorbed, 0, mR, 1, "114942.528735632", {"1Sv=1/" "0.0087" "Rで計算しています"}},
        {equivalent, yearlyDose, mSv, 1, "1", {"1年間被爆量=" "0.001" "SvでSI単位にしています"}},
        {exposure, grayOfExposure, roentgen, 1, "114.942528735632",
         {"1Gy=" "0.0296551724137931" "C/kgでSI単位にしています", "1C/kg=1/" "0.000258" "Rで計算しています"}},
        {exposure, 0, radOfExposure, 1, "3372.09302325581",
         {"1C/kg=1/" "0.000296551724137931" "radで計算にしています"}},
    });
}

TEST(OtherTabRadiation, ConstantsAreReadAtEachConversion) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Roentgen = Extended(0.0005L);
    k.RoentgenToGray = Extended(0.01L);
    k.RemOfYear = Extended(0.05L);
    tanikon::test::ExpectConversions(kOther, {
        {exposure, roentgen, 0, 1, "0.0005", {"1R=" "0.0005" "C/kgでSI単位にしています"}},
        {exposure, grayOfExposure, 0, 1, "0.05", {"1Gy=" "0.05" "C/kgでSI単位にしています"}},
        {exposure, radOfExposure, 0, 1, "0.0005", {"1rad=" "0.0005" "C/kgでSI単位にしています"}},
        {absorbed, mR, 0, 1, "1E-5", {"1R=" "0.01" "GyでSI単位にしています"}},
        {equivalent, 0, yearlyDose, 1, "20", {"1Sv=1/" "0.05" "年間被爆量で計算しています"}},
    }, k);
}

// dpi and Res say their remark once in any conversion they take part in.
TEST(OtherTabResolution, RemarksAreSaidOnce) {
    // These strings must equal the written notes character for character.
    const std::string dpiRemark = "pexels/m、ppiなどとdpiは若干異なります";
    const std::string resRemark = "resは数値の前に付きます";
    const std::string inchIn = "1in=1/12ft=" "0.0254" "mでSI単位にしています";
    const std::string inchOut = "1m=" "39.3700787401575" "inで計算しています";
    const std::string resIn = "res 1 =1000 pixels/mです";
    const std::string resOut = "1 pixels/m= res 1000 で計算しています";
    // Each remark is expected once per conversion, even when both ends are dpi or both are Res,
    // while the inch lines still appear once going in and once going out.
    tanikon::test::ExpectConversions(kOther, {
        {resolution, dpi, ppi, 300, "300", {dpiRemark, inchIn, inchOut}},
        {resolution, ppi, dpi, 300, "300", {inchIn, dpiRemark, inchOut}},
        {resolution, dpi, dpi, 300, "300", {dpiRemark, inchIn, inchOut}},
        {resolution, res, pixelsPerM, 1, "1000", {resRemark, resIn}},
        {resolution, pixelsPerM, res, 1000, "1", {resRemark, resOut}},
        {resolution, res, res, 1, "1", {resRemark, resIn, resOut}},
        {resolution, dpi, res, 254, "10", {dpiRemark, inchIn, resRemark, resOut}},
        {resolution, pixelsPerCm, pixelsPerMm, 1000, "100", {}},
    });
    // A target past the list still says the source's remark.
    auto r = Convert(kOther, resolution, dpi, PastTheList(kOther, resolution), 1);
    // With no target row the value is NaN, and only the lines written on the way in remain.
    EXPECT_TRUE(r.value.IsNaN());
    EXPECT_EQ(r.notes, (std::vector<std::string>{dpiRemark, inchIn}));
}

// Powers of ten go out by their reciprocal power, the curie by division.
TEST(OtherTabRadiation, OrderOfOperations) {
    using V = long double;
    // In each case the first lambda is the order the row is expected to follow, and the second
    // reaches the same value by another order. In long double the two can round apart, for example
    // v / 3.7E10 against v * (1 / 3.7E10).
    tanikon::test::ExpectOrder(kOther, {
        {activity, 0, Ci, [](V v) { return v / 3.7E10L; }, [](V v) { return v * (1 / 3.7E10L); }},
        {activity, 0, rutherford, [](V v) { return v * 1E-6L; }, [](V v) { return v / 1E6L; }},
        {activity, dpm, 0, [](V v) { return v / 60; }, [](V v) { return v * (1.0L / 60); }},
        {activity, 0, dpm, [](V v) { return v * 60; }, [](V v) { return v / (1.0L / 60); }},
        {absorbed, 0, radOfDose, [](V v) { return v * 100; }, [](V v) { return v / 0.01L; }},
        {equivalent, 0, kSv, [](V v) { return v * 0.001L; }, [](V v) { return v / 1000; }},
        {exposure, 0, uCPerKg, [](V v) { return v * 1E6L; }, [](V v) { return v / 1E-6L; }},
        {resolution, pixelsPerCm, 0, [](V v) { return v / 0.01L; }, [](V v) { return v * 100; }},
    });
}

}  // namespace radiation
}  // namespace
