#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/dump.hpp"

using namespace tanikon;

namespace {
namespace golden_dump {  // built in one unit with its neighbours

// The reviewed dump of the whole catalogue. A change to any label, factor or
// note fails here; when the change is meant, regenerate the file with
// `tanikon-cli dump > tests/golden/catalogue_dump.txt` and review
// its diff.
TEST(GoldenDump, MatchesTheReviewedFile) {
    std::ifstream file(TANIKON_SOURCE_DIR "/tests/golden/catalogue_dump.txt", std::ios::binary);
    ASSERT_TRUE(file) << "tests/golden/catalogue_dump.txt is missing";
    std::stringstream golden;
    golden << file.rdbuf();

    std::ostringstream dump;
    catalogue::WriteDump(PhysicalConstants::BuiltIn(), dump);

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

}  // namespace golden_dump
}  // namespace
