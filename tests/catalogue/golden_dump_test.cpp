#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "catalogue/dump.hpp"

using namespace tanikon;

namespace {
namespace golden_dump {  // built in one unit with its neighbours

// The reviewed texts of the whole catalogue. A change to any label, factor,
// note or id fails here; when the change is meant, regenerate the file with
// the command given and review its diff.
struct Golden {
    const char* file;
    const char* command;
    std::function<void(std::ostream&)> write;
};

const Golden kGolden[] = {
    {"catalogue_dump.txt", "tanikon-cli dump",
     [](std::ostream& out) { catalogue::WriteDump(PhysicalConstants::BuiltIn(), out); }},
    // Ids are what stored lists keep: one that changes loses the user's choice.
    {"unit_ids.txt", "tanikon-cli dump --ids", [](std::ostream& out) { catalogue::WriteIds(out); }},
};

TEST(GoldenDump, MatchesTheReviewedFiles) {
    for (const Golden& g : kGolden) {
        SCOPED_TRACE(std::string(g.file) + " (regenerate: " + g.command + " > tests/golden/" + g.file + ")");
        std::ifstream file(std::string(TANIKON_SOURCE_DIR "/tests/golden/") + g.file, std::ios::binary);
        ASSERT_TRUE(file) << "the file is missing";
        std::stringstream golden;
        golden << file.rdbuf();

        std::ostringstream dump;
        g.write(dump);

        std::istringstream want(golden.str()), got(dump.str());
        std::string wantLine, gotLine;
        for (int line = 1;; ++line) {
            const bool moreWanted = static_cast<bool>(std::getline(want, wantLine));
            const bool moreGot = static_cast<bool>(std::getline(got, gotLine));
            if (!moreWanted && !moreGot) break;
            ASSERT_EQ(gotLine, wantLine) << "first difference at line " << line;
        }
        EXPECT_EQ(dump.str(), golden.str());  // line ends and the final newline too
    }
}

}  // namespace golden_dump
}  // namespace
