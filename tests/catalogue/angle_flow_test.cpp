/*
 * Checks conversions on tab 0 among angular velocity, plane angle, rotation, frequency and flow.
 * Each unit is named by its label as shown, and each case gives the result as NoteNumber renders
 * it and the notes written, in order. One test changes the foot constant and shows it reaches flow
 * but not angles. Another shows that a target index past the list yields NaN, while any note
 * written on the way in is kept.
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
namespace angle_flow {  // built in one unit with its neighbours

// Resolved once when the program starts; a key that is not on tab 0 yields -1, and every case
// built on it then fails.
const int angularVelocity = tanikon::test::QuantityItem(0, "angular_velocity");
const int planeAngle = tanikon::test::QuantityItem(0, "plane_angle");
const int rotation = tanikon::test::QuantityItem(0, "rotation");
const int frequency = tanikon::test::QuantityItem(0, "frequency");
const int flow = tanikon::test::QuantityItem(0, "flow");

// A UnitRef becomes an index only where a case uses it, so a missing or doubled label fails that
// case alone. The leading space and the full-width brackets are part of the label and must match
// exactly.
const UnitRef degPerS{0, angularVelocity, " deg/s"};
const UnitRef radPerS{0, angularVelocity, " rad/s"};
const UnitRef cyclePerS{0, angularVelocity, " c/s （cycle per second）"};
const UnitRef rpm{0, angularVelocity, " r.p.m （round per minute）"};
const UnitRef degree{0, planeAngle, " ° （度=deg）"};
const UnitRef rad{0, planeAngle, " rad"};
const UnitRef arcMinute{0, planeAngle, " ’ （分）"};
const UnitRef arcSecond{0, planeAngle, " \" （秒）"};
const UnitRef turn{0, planeAngle, "周"};
const UnitRef gon{0, planeAngle, " gon（=grad）"};
const UnitRef perSecond{0, rotation, " 1/s（=c/s）"};
const UnitRef perMinute{0, rotation, " 1/min（=r.p.m）"};
const UnitRef perHour{0, rotation, " 1/h"};
const UnitRef mhz{0, frequency, " MHz"};
const UnitRef ghz{0, frequency, " GHz"};
const UnitRef m3PerS{0, flow, " m3/s"};
const UnitRef lPerS{0, flow, " l/s"};
const UnitRef lPerMin{0, flow, " l/min"};
const UnitRef cfm{0, flow, " ft3/min (=CFM)"};
const UnitRef ukGalPerMin{0, flow, " gal（英）/min"};
const UnitRef usGalPerMin{0, flow, " gal（米）/min"};

using Cases = std::vector<tanikon::test::ConversionCase>;

// Worked values: 1 rad/s is 360/(2π) = 57.2957795130823 deg/s, and 1 rpm is 2π/60 =
// 0.10471975511966 rad/s. CFM is 0.3048³ m³ × 1000 / 60 = 0.4719474432 l/s. The bare 0 target is
// index 0 of rotation, where 1/s comes out as 60. An empty note list means the pair writes
// nothing.
TEST(AngleFlow, EdgeCases) {
    tanikon::test::ExpectConversions(0, Cases{
        {angularVelocity, radPerS, degPerS, 1, "57.2957795130823",
         {"1rad=360/(2*π)°、π=3.14159265358979でSI単位にしています"}},
        {angularVelocity, rpm, radPerS, 1, "0.10471975511966",
         {"1°=2*π/360rad、π=3.14159265358979で計算しています"}},
        {angularVelocity, cyclePerS, rpm, 1, "60", {}},
        {planeAngle, degree, rad, 90, "1.5707963267949", {"1°=2*π/360rad、π=3.14159265358979で計算しています"}},
        {planeAngle, rad, degree, 1, "57.2957795130823", {"1rad=360/(2*π)°、π=3.14159265358979でSI単位にしています"}},
        {planeAngle, arcMinute, arcSecond, 1, "60", {}},
        {planeAngle, turn, gon, 1, "400", {"1°=400/360gonで計算しています"}},
        {rotation, perSecond, 0, 1, "60", {}},
        {rotation, perHour, perMinute, 1, "0.0166666666666667", {}},
        {rotation, perSecond, perSecond, 1, "1", {}},
        {frequency, ghz, mhz, 1, "1000", {}},
        {flow, m3PerS, lPerMin, 1, "60000", {}},
        {flow, cfm, lPerS, 1, "0.4719474432", {"1ft=0.3048mでSI単位にしています"}},
        {flow, ukGalPerMin, lPerMin, 1, "4.54609", {"1gal.（英）=160fluid oz.（英）=160*0.0284130625E-3m3でSI単位にしています"}},
        {flow, usGalPerMin, lPerMin, 1, "3.785411784",
         {"1gal.（米）=128fluid oz.（米）=128*0.0295735295625E-3m3でSI単位にしています"}},
    });
}

// With Feet at 0.3 m, CFM becomes 0.3³ × 1000 / 60 = 27/60 = 0.45 l/s, and its note prints the new
// figure. Turn to gon stays at 400, so the foot constant is read at each conversion and only by
// units built on it.
TEST(AngleFlow, FeetMovesOnlyTheFlow) {
    PhysicalConstants k = PhysicalConstants::BuiltIn();
    k.Feet = Extended(0.3L);
    tanikon::test::ExpectConversions(0, Cases{
        {flow, cfm, lPerS, 1, "0.45", {"1ft=0.3mでSI単位にしています"}},
        {planeAngle, turn, gon, 1, "400", {"1°=400/360gonで計算しています"}},
    }, k);
}

// Degree writes no way-in note, so its result is NaN with no lines. Rad writes its way-in note
// before the missing target is met, so that one line survives beside the NaN.
TEST(AngleFlow, TargetPastTheListIsNaNWithTheWayInNoteKept) {
    auto r = Convert(0, planeAngle, degree, PastTheList(0, planeAngle), 1);
    EXPECT_TRUE(r.value.IsNaN());
    EXPECT_TRUE(r.notes.empty());

    auto noted = Convert(0, planeAngle, rad, PastTheList(0, planeAngle), 1);
    EXPECT_TRUE(noted.value.IsNaN());
    EXPECT_EQ(noted.notes, (std::vector<std::string>{"1rad=360/(2*π)°、π=3.14159265358979でSI単位にしています"}));
}

}  // namespace angle_flow
}  // namespace
