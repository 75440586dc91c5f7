// What the desktop's search is answered with.
#include "desktop_search/answers.hpp"

namespace tanikon::test {
namespace {

using desktop_search::Answerer;

// Settings with defaults turned on; the other fields keep their default-constructed values.
cli::SettingsChoice Defaults() {
    cli::SettingsChoice settings;
    settings.defaults = true;
    return settings;
}

// A text is answered only when it reads as a conversion, and the answer comes with the form it was
// read as; anything else gets no result.
TEST(DesktopSearchAnswers, OnlyConversionQuestionsAreAnswered) {
    Answerer answerer(std::chrono::seconds(20), Defaults());
    struct Case {
        const char* text;
        const char* answer;  // nullptr: no result
        const char* read;
    };
    // Surrounding spaces are trimmed, and 'をmmに' reads as 'to mm'; 5尺3寸 is 5.3 × 10/33 m, which is
    // 160.606… cm.
    const Case cases[] = {
        {"5尺3寸 to cm", "160.606060606061 cm", "5尺3寸 → cm"},
        {"  20坪 to m2 ", "66.1157024793388 m2", "20坪 → m2"},
        {"5尺3寸をmmに", "1606.06060606061 mm", "5尺3寸 → mm"},
        {"5尺3寸 to cm, mm", "160.606060606061 cm, 1606.06060606061 mm", "5尺3寸 → cm,mm"},
        {"firefox", nullptr, nullptr},
        {"1 m to s", nullptr, nullptr},
        {"to cm", nullptr, nullptr},
        {"_ to cm", nullptr, nullptr},
        {"1 m to xyz", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = answerer.Answer(c.text);
        if (!c.answer) {
            // gtest streams the message only when the check fails, and that happens only when got
            // holds a value, so the dereference is reached only then.
            EXPECT_FALSE(got) << got->answer;
            continue;
        }
        // Stops the case here so that an empty got is never dereferenced.
        ASSERT_TRUE(got);
        EXPECT_EQ(got->answer, c.answer);
        EXPECT_EQ(got->read, c.read);
    }
}

}  // namespace
}  // namespace tanikon::test
