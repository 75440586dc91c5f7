/*
 * Checks page-0 time, speed and acceleration conversions against expected rendered numbers and
 * notes through ExpectCases. ExpectCases hands a case list and a set of physical constants to
 * ExpectConversions. One test swaps in altered constants to show that gravity is read from them at
 * each conversion while light speed is not. Another shows what a target index past the speed list
 * returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue_test_support.hpp"
#include "conversion_cases.hpp"

using namespace tanikon;
using tanikon::test::UnitRef;
using tanikon::test::Convert;
using tanikon::test::PastTheList;

namespace {
namespace time_speed {  // built in one unit with its neighbours

// Item indexes on page 0, looked up by quantity name; each UnitRef below names one of their units
// by exact label.
const int time = tanikon::test::QuantityItem(0, "time");
const int speed = tanikon::test::QuantityItem(0, "speed");
const int acceleration = tanikon::test::QuantityItem(0, "acceleration");

const UnitRef s{0, time, " s （秒）"};
const UnitRef d{0, time, " d （日）"};
const UnitRef y{0, time, " y （年）"};
const UnitRef century{0, time, " 世紀"};
const UnitRef auOfTime{0, time, " au of time"};
const UnitRef mPerS{0, speed, " m/s"};
const UnitRef kmPerS{0, speed, " km/s"};
const UnitRef kmPerH{0, speed, " km/h"};
const UnitRef inPerMin{0, speed, " in/min"};
const UnitRef ftPerS{0, speed, " ft/s"};
const UnitRef ftPerH{0, speed, " ft/h"};
const UnitRef milePerH{0, speed, " mile/h"};
const UnitRef knot{0, speed, " kt （ノット）"};
const UnitRef ukKnot{0, speed, " kt（英）（英ノット）"};
const UnitRef mach{0, speed, " 音速（15℃）（=マッハ）"};
const UnitRef light{0, speed, " 光速（真空中）"};
const UnitRef mPerS2{0, acceleration, " m/s2"};
const UnitRef kmPerH2{0, acceleration, " km/h2"};
const UnitRef gn{0, acceleration, " gn（=G） （標準重力加速度）"};
const UnitRef ftPerS2{0, acceleration, " ft/s2"};
const UnitRef gal{0, acceleration, " Gal（=cm/s2） （ガリレオ）"};

using Cases = std::vector<tanikon::test::ConversionCase>;

// Defaults to the built-in constants; a test passes its own set only to vary gravity or light
// speed.
void ExpectCases(const Cases& cases, const PhysicalConstants& k = PhysicalConstants::BuiltIn()) {
    tanikon::test::ExpectConversions(0, cases, k);
}

TEST(TimeSpeed, EdgeCases) {
    // Worked cases: a year is 365 days; 100 km/h is 100000/3600 m/s; 1 Mach is 340.5 m/s, and
    // 340.5*3.6 = 1225.8 km/h; 1 gn is 9.80665/0.3048 ft/s2; 1 m/s2 is 3600*3600/1000 = 12960
    // km/h2.
    ExpectCases({
        {time, y, d, 1, "365", {}},
        {time, century, y, 1, "100", {}},
        {time, auOfTime, s, 1, "2.4188843265864E-17", {}},
        {speed, kmPerH, mPerS, 100, "27.7777777777778", {}},
        {speed, milePerH, kmPerH, 60, "96.56064", {"1mile=1609.344mでSI単位にしています"}},
        {speed, mPerS, inPerMin, 1, "2362.20472440945", {"1m=1/0.0254inで計算しています"}},
        {speed, ftPerS, ftPerH, 1, "3600", {"1ft=0.3048mでSI単位にしていますでSI単位にしています", "1m=1/0.3048ftで計算にしています"}},
        {speed, mach, kmPerH, 1, "1225.8", {"1音速（15℃）=340.5m/sでSI単位にしています", "気温t℃での音速は、331.5+0.6t m/sです"}},
        {speed, knot, kmPerH, 1, "1.852", {"1kt=1852m/h=1852/3600m/sでSI単位にしています"}},
        {speed, ukKnot, mPerS, 1, "0.514773333333333", {"1kt（英）=6080ft/h=6080*0.3048/3600m/sでSI単位にしています"}},
        {speed, light, kmPerS, 1, "299792.458", {"1光速（真空中）=2.99792458E+8m/sでSI単位にしています"}},
        {acceleration, gn, ftPerS2, 1, "32.1740485564304",
         {"1gn=9.80665m/s2です", "1m=1/0.3048ftで計算しています"}},
        {acceleration, mPerS2, kmPerH2, 1, "12960", {}},
        {acceleration, gal, mPerS2, 1, "0.01", {"1Gal=1E-2m/sです"}},
    });
}

TEST(TimeSpeed, GravityIsReadAtEachConversionButLightSpeedIsNot) {
    // Only Gravity and LightSpeed differ from the built-in set.
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Gravity = Extended(9.8L);
    k.LightSpeed = Extended(3E8L);
    // With gravity at 9.8, the gn results and their note follow the new value, giving 9.8/0.3048
    // ft/s2. The light-speed case still gives 299792.458 km/s with the same note, so that unit
    // does not read LightSpeed.
    ExpectCases({
        {acceleration, gn, mPerS2, 1, "9.8", {"1gn=9.8m/s2です"}},
        {acceleration, gn, ftPerS2, 1, "32.1522309711286",
         {"1gn=9.8m/s2です", "1m=1/0.3048ftで計算しています"}},
        {speed, light, kmPerS, 1, "299792.458", {"1光速（真空中）=2.99792458E+8m/sでSI単位にしています"}},
    }, k);
}

TEST(TimeSpeed, TargetPastTheListIsNaNWithTheWayInNoteKept) {
    // m/s is the speed list's base, so nothing is noted before the missing target yields NaN.
    // Starting from Mach, the two source notes are kept.
    auto r = Convert(0, speed, mPerS, PastTheList(0, speed), 1);
    EXPECT_TRUE(r.value.IsNaN());
    EXPECT_TRUE(r.notes.empty());

    auto noted = Convert(0, speed, mach, PastTheList(0, speed), 1);
    EXPECT_TRUE(noted.value.IsNaN());
    EXPECT_EQ(noted.notes, (std::vector<std::string>{"1音速（15℃）=340.5m/sでSI単位にしています", "気温t℃での音速は、331.5+0.6t m/sです"}));
}

}  // namespace time_speed
}  // namespace
