// Units by any of their names, search and the table of one value in every unit.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "catalogue/catalogue.hpp"
#include "cli/cli_run.hpp"

using namespace tanikon::test;
using nlohmann::json;

namespace {

// A unit's number in its list, as the table's rows count it.
size_t RowOf(std::string_view id) { return static_cast<size_t>(tanikon::catalogue::UnitWithId(id)->unit); }

// The same 1 坪 is read from its kanji, its romaji, full-width capitals and a differently cased
// name, and every form gives one result. "1:7" names the quantity in the page:item form that
// search prints, as in its "0:1" for 面積.
TEST(CliNames, ConvertAcceptsAnyUnambiguousName) {
    ExpectConversions({
        {"--quantity 面積 --from 坪 --to m2 1", "3.30578512396694\n"},
        {"--quantity 面積 --from tsubo --to m2 1", "3.30578512396694\n"},
        {"--quantity 面積 --from ＴＳＵＢＯ --to 'square metre' 1", "3.30578512396694\n"},
        {"--quantity 圧力 --from kgf/cm2 --to MPa 1", "0.0980665\n"},
        {"--quantity 圧力 --from Torr --to mmhg 1", "1\n"},
        {"--quantity 質量 --from monme --to g 1", "3.75\n"},
        {"--quantity 1:7 --from 馬力 --to kW 1", "0.73549875\n"},
    });
}

TEST(CliNames, AmbiguousNamesListTheirCandidates) {
    // Two units of luminous exitance read lm/cm2.
    CliRun r = Cli("convert --defaults --quantity 光束発散度 --from lm/cm2 --to lx 1");
    // An ambiguous name exits 2, like an unknown unit further down, not the 1 of a conversion that
    // fails.
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("ambiguous"), std::string::npos) << r.err;
    // Each candidate is listed as "#" with its unit number, then its label in double quotes, so a
    // user can pick one by number.
    for (const std::string& candidate : {"#" + UnitNumber("luminous_exitance.L") + " \" L (ランベルト)(=lm/cm2)\"",
                                         "#" + UnitNumber("luminous_exitance.rph") + " \" rph (ラドフォト) (=lm/cm2)\""})
        EXPECT_NE(r.err.find(candidate), std::string::npos) << r.err;

    CliRun tab = Cli("convert --defaults --quantity 熱 --from K --to K 1");  // a tab, and in many captions
    EXPECT_EQ(tab.status, 2);
    EXPECT_NE(tab.err.find("ambiguous"), std::string::npos) << tab.err;
}

TEST(CliSearch, HitsInRankOrder) {
    // Hits are ranked, and the first is the area unit whose romaji matched exactly. The second is
    // a volume unit whose label also carries 坪.
    CliRun r = Cli("search tsubo --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const json hits = json::parse(r.out);
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(hits[0], json::parse(R"j({"page":0,"item":1,"unit":)j" + UnitNumber("area.坪") +
                                   R"j(,"quantity":"面積","label":" 坪（=歩,平方間）","matched":"tsubo"})j"));
    EXPECT_EQ(hits[1]["quantity"], "体積/容積");

    CliRun text = Cli("search 坪");
    EXPECT_EQ(text.status, 0);
    // A text hit reads "page:item #unit", a tab, the path through pages with " › ", a tab, and
    // then the name that matched.
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "0:1 #" + UnitNumber("area.坪") + "\t長さ・時間 › 面積 › 坪（=歩,平方間）\t坪");

    CliRun miss = Cli("search xyzzy --json");
    // With no hit the run exits 1 and still prints an empty JSON array, so a consumer can always
    // parse stdout.
    EXPECT_EQ(miss.status, 1);
    EXPECT_EQ(miss.out, "[]\n");
    EXPECT_EQ(miss.err, "tanikon-cli: no unit name matches 'xyzzy'\n");
}

TEST(CliTable, OneLinePerUnit) {
    CliRun r = Cli("table --defaults --quantity 圧力 --from kgf/cm2 1 --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const json rows = json::parse(r.out);
    // The table has one row per unit of the quantity, in list order, so a row's index is its unit
    // number as RowOf gives it.
    ASSERT_EQ(rows.size(), tanikon::catalogue::UnitLabels(1, 0).size());
    const size_t mpa = RowOf("pressure.MPa");
    EXPECT_EQ(rows[mpa], json::parse(R"j({"unit":)j" + std::to_string(mpa) +
                                     R"j(,"label":" MPa (=N/mm2)","result":"0.0980665",)j"
                                     R"j("value":"9.80665000000000000E-2","error":null})j"));

    CliRun tsv = Cli("table --defaults --quantity 圧力 --from kgf/cm2 1 --tsv");
    EXPECT_EQ(tsv.status, 0);
    EXPECT_NE(tsv.out.find("\nMPa (=N/mm2)\t0.0980665\n"), std::string::npos) << tsv.out;

    CliRun text = Cli("table --defaults --quantity 圧力 --from kgf/cm2 1");
    EXPECT_NE(text.out.find("\n MPa (=N/mm2)  0.0980665\n"), std::string::npos) << text.out;

    // A heading row has no result; the rows after it still convert.
    const json exitance = json::parse(Cli("table --defaults --quantity 光束発散度 --from '#0' 1 --json").out);
    // '#0' picks the source by its unit number. The heading row sits directly before the cd/m2
    // row.
    const size_t heading = RowOf("luminous_exitance.cd/m2") - 1;
    EXPECT_EQ(exitance[heading]["heading"], true);
    EXPECT_TRUE(exitance[heading]["result"].is_null());
    EXPECT_EQ(exitance[heading + 1]["result"], "0.318309886183791");

    // Rows that divide by a zero foot fail; the others stand.
    CliRun zero = Cli("table --defaults --quantity 長さ --from m 1 --const Feet=0 --json");
    // Setting the constant Feet to 0 fails only the rows that divide by it. The run exits 1, yet
    // the whole table is still printed.
    EXPECT_EQ(zero.status, 1);
    const json lengths = json::parse(zero.out);
    EXPECT_EQ(lengths[RowOf("length.ft")]["error"]["kind"], "EZeroDivide");
    EXPECT_TRUE(lengths[RowOf("length.ft")]["result"].is_null());
    EXPECT_EQ(lengths[RowOf("length.km")]["result"], "0.001");
}

// As convert: the units fix the quantity; of several of one kind the first,
// said on standard error.
TEST(CliTable, TheQuantityFollowsFromTheUnit) {
    CliRun r = Cli("table --defaults --from kgf/cm2 1 --tsv");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nMPa (=N/mm2)\t0.0980665\n"), std::string::npos) << r.out;
    // find(...) == 0 checks that the table starts with the kg row. The engineering format writes
    // 3.75E-3.
    EXPECT_EQ(Cli("table --defaults --from 匁 --format engineering 1 --tsv").out.find("kg\t3.75E-3\ng\t3.75\n"), 0u);

    EXPECT_EQ(Cli("table --defaults --from m 1").status, 0);  // 波長 shows the length table
    // W belongs to both 動力 and 電力. The table uses 動力, the first, and stderr names 電力 and
    // --quantity so the user can choose the other.
    CliRun both = Cli("table --defaults --from W 1 --tsv");  // 動力 and 電力 list other units
    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_NE(both.out.find("\nkcal/h\t"), std::string::npos) << both.out;  // 動力's
    EXPECT_NE(both.err.find("電力"), std::string::npos) << both.err;
    EXPECT_NE(both.err.find("--quantity"), std::string::npos) << both.err;
    CliRun unknown = Cli("table --defaults --from xyzzy 1");
    // An unknown source unit is a usage refusal, exit 2, with the name quoted.
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("'xyzzy'"), std::string::npos) << unknown.err;
}

}  // namespace
