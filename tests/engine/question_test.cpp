#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/question/question.hpp"

namespace {
namespace question {  // built in one unit with its neighbours

using tanikon::ReadQuestion;

TEST(Question, SplitsTheValueFromItsTargets) {
    struct Case {
        const char* text;
        const char* value;
        std::vector<std::string> targets;
    };
    const Case cases[] = {
        {"5尺3寸 to cm", "5尺3寸", {"cm"}},
        {"  1 atm -> psi  ", "1 atm", {"psi"}},
        {"100 V * 15 A →kW", "100 V * 15 A", {"kW"}},
        {"1 m TO ft", "1 m", {"ft"}},
        {"1 m\u3000to\u3000ft", "1 m", {"ft"}},
        // Several targets, a chain, and both; commas in either width.
        {"1 m to ft, in", "1 m", {"ft", "in"}},
        {"1 m to ft;in", "1 m", {"ft;in"}},
        {"1 m to ft;in, mm、尺，寸", "1 m", {"ft;in", "mm", "尺", "寸"}},
        {"1 m to ft,", "1 m", {"ft"}},
        // Japanese: を…に and は何, with the endings people add.
        {"5尺3寸をcmに", "5尺3寸", {"cm"}},
        {"5尺3寸 を cm に変換して。", "5尺3寸", {"cm"}},
        {"5尺3寸は何cm", "5尺3寸", {"cm"}},
        {"5尺3寸は何cmですか？", "5尺3寸", {"cm"}},
        {"1 ftは何cm, mm?", "1 ft", {"cm", "mm"}},
        // "to" inside a name splits nothing; the first marker does.
        {"3 tonne to kg", "3 tonne", {"kg"}},
        {"2 photon to x", "2 photon", {"x"}},
        // A question that begins with its targets takes the last answer.
        {"to in", "", {"in"}},
        {"→ ft", "", {"ft"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<tanikon::Question> q = ReadQuestion(c.text);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->value, c.value);
        EXPECT_EQ(q->targets, c.targets);
    }
}

TEST(Question, WithoutATargetThereIsNone) {
    for (const char* text : {"", "5尺3寸", "1 m to", "1 m to , ", "1 m ->", "toe to", "list", "5尺をcm",
                             "は何cm", "tonne"})
        EXPECT_FALSE(ReadQuestion(text)) << text;
}

TEST(Question, TheLastAnswerStandsForAnUnderscoreAlone) {
    using tanikon::WithLastAnswer;
    EXPECT_EQ(WithLastAnswer(" _ ", "3 ft"), "3 ft");
    EXPECT_EQ(WithLastAnswer("_ * 2 to m", "3 ft"), "(3 ft) * 2 to m");
    EXPECT_EQ(WithLastAnswer("_+_", "1 m"), "(1 m)+(1 m)");
    EXPECT_FALSE(WithLastAnswer("1 mm_H2O to Pa", "3 ft"));
    EXPECT_FALSE(WithLastAnswer("_尺 to m", "3 ft"));
    EXPECT_FALSE(WithLastAnswer("1 m to ft", "3 ft"));
}

TEST(Question, TargetsJoinAsTheCommandLineListsThem) {
    EXPECT_EQ(tanikon::JoinTargets({"ft;in", "mm"}), "ft;in,mm");
    EXPECT_EQ(tanikon::JoinTargets({"cm"}), "cm");
}

}  // namespace question
}  // namespace
