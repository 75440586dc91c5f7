// convert: the quantity found from the units, several targets, the dual
// notation, full-width numbers and the one-line refusal.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "cli/cli_run.hpp"

using namespace tanikon::test;
using nlohmann::json;

namespace {
namespace convert_targets_test {

TEST(CliConvertTargets, QuantityFromTheUnits) {
    ExpectConversions({
        {"--from 坪 --to m2 1", "3.30578512396694\n"},
        {"--from kgf/cm2 --to MPa 1", "0.0980665\n"},
        {"--from mN·m --to 'N m' 1", "0.001\n"},
        {"--from Bq --to dps 1", "1\n"},
        {"--quantity 長さ --from m --to ft 1", "3.28083989501312\n"},
        {"--from m --to ft 1", "3.28083989501312\n"},  // 長さ and 波長 answer alike
        {"--from ft --to 尺 1", "1.00584\n"},
        {"--from W --to kW 1", "0.001\n"},  // 動力 and 電力
    });
    // 分 and 町 are lengths and areas, and the two answers differ; 波長,
    // which converts as a length, is no further choice.
    CliRun two = Cli("convert --defaults --from 分 --to 町 1");
    EXPECT_EQ(two.status, 2);
    EXPECT_NE(two.err.find("0:0 長さ 0:1 面積"), std::string::npos) << two.err;
    EXPECT_EQ(two.err.find("波長"), std::string::npos) << two.err;
    CliRun none = Cli("convert --defaults --from m --to kg 1");
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("no quantity"), std::string::npos) << none.err;
}

// ℃ alone is a reading; a difference is written with Δ or delta, and the
// 温度 caption is no longer only a part of another.
TEST(CliConvertTargets, TemperatureReadingsAndDifferences) {
    ExpectConversions({
        {"--from ℃ --to ℉ 10", "50\n"},
        {"--from degC --to K 0", "273.15\n"},
        {"--from Δ℃ --to Δ℉ 10", "18\n"},
        {"--from deltaF --to deltaK 9", "5\n"},
        {"--from ΔK --to Δ°C -40", "-40\n"},
        {"--quantity 温度 --from K --to ℃ 0", "-273.15\n"},
        {"--quantity 温度差 --from deltaC --to deltaR 100", "180\n"},
    });
}

TEST(CliConvertTargets, CaseThatFlipsAPrefixIsRefused) {
    struct Case {
        const char* args;
        std::string candidate;
    };
    const Case cases[] = {
        {"--quantity トルク --from 'MN・m' --to 'N・m' 1", "#" + UnitNumber("torque.mN.m") + " \" mN・m\""},
        {"--from mBq --to Bq 1", "#" + UnitNumber("radioactivity.MBq") + " \" MBq\""},
        {"--from Mg --to kg 1", "#" + UnitNumber("mass.mg") + " \" mg\""},
        {"--from mHz --to Hz 1", "#" + UnitNumber("frequency.MHz") + " \" MHz\""},
        {"--from Pa --to mPa 1", "#" + UnitNumber("pressure.MPa") + " \" MPa (=N/mm2)\""},
    };
    for (const Case& c : cases) {
        CliRun r = Cli(std::string("convert --defaults ") + c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_TRUE(r.out.empty()) << c.args;
        EXPECT_NE(r.err.find(c.candidate), std::string::npos) << c.args << "\n" << r.err;
    }
}

TEST(CliConvertTargets, OneLinePerTarget) {
    ExpectConversions({
        {"--from kgf/cm2 --to MPa,kPa,psi 3.5", "0.34323275\n343.23275\n49.7817015749185\n"},
        {"--from kgf/cm2 --to MPa --dual --digits 3 3.5", "0.343 MPa {3.5 kgf/cm2}\n"},
        {"--from kgf/cm2 --to 'MPa,#0' --dual 1", "0.0980665 MPa {1 kgf/cm2}\n98066.5 Pa {1 kgf/cm2}\n"},
        {"--quantity 長さ --from m --to ft --digits 3 ３．５", "11.5\n"},
        {"--quantity 長さ --from m --to ft --digits 3 －０．５", "-1.64\n"},
    });
    CliRun r = Cli("convert --defaults --from kgf/cm2 --to MPa,psi --dual --json --digits 3 3.5");
    ASSERT_EQ(r.status, 0) << r.err;
    const size_t nl = r.out.find('\n');
    const json first = json::parse(r.out.substr(0, nl)), second = json::parse(r.out.substr(nl + 1));
    EXPECT_EQ(first["unit"], tanikon::catalogue::UnitWithId("pressure.MPa")->unit);
    EXPECT_EQ(first["result"], "0.343");
    EXPECT_EQ(first["dual"], "0.343 MPa {3.5 kgf/cm2}");
    EXPECT_EQ(second["label"], " psi  (=lbf/in2)");
    EXPECT_EQ(second["result"], "49.8");

    CliRun unknown = Cli("convert --defaults --from kgf/cm2 --to MPa,xyzzy 1");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.out.empty());
}

// A pasted name or value is quoted a few dozen characters long, not whole.
TEST(CliConvertTargets, LongTextIsQuotedCut) {
    const std::string pasted(60000, 'x');
    for (const std::string& args : {"--from " + pasted + " --to m 1", "--to m '1 " + pasted + "'"}) {
        CliRun r = Cli("convert --defaults " + args);
        EXPECT_NE(r.status, 0);
        EXPECT_LT(r.err.size(), 400u) << r.err.substr(0, 400);
        EXPECT_NE(r.err.find("xxx…"), std::string::npos) << r.err.substr(0, 400);
    }
}

TEST(CliConvertTargets, RefusedValueIsOneLine) {
    CliRun r = Cli("convert --defaults --quantity 長さ --from 尺 --to m,ft '5尺3x'");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(r.err.rfind("tanikon-cli: '5尺3x': ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find("there is no unit 'x'"), std::string::npos) << r.err;
}

}  // namespace convert_targets_test
}  // namespace
