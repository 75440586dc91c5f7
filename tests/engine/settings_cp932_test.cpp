#include <gtest/gtest.h>

#include <string>

#include "engine/number/errors.hpp"
#include "engine/text/cp932.hpp"

namespace tanikon {
namespace {
namespace settings_cp932 {  // built in one unit with its neighbours

struct Pair {
    const char* utf8;
    const char* cp932;
};

// Characters where code page 932 differs from plain Shift_JIS, and texts the
// settings file really holds.
TEST(Cp932, EncodesAndDecodesBothWays) {
    const Pair cases[] = {
        {"～", "\x81\x60"},  // U+FF5E, where plain Shift_JIS has U+301C
        {"あ", "\x82\xA0"},
        {"ゾ", "\x83\x5D"},  // second byte looks like "]"
        {"ソ", "\x83\x5C"},  // second byte looks like "\"
        {"\\~", "\\~"},      // ASCII stays ASCII
        {"重力加速度　=", "\x8F\x64\x97\xCD\x89\xC1\x91\xAC\x93\x78\x81\x40="},
    };
    for (const Pair& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932);
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
    }
}

TEST(Cp932, BytesThatAreNotCp932BecomeReplacementCharactersAndTheRestIsKept) {
    const Pair cases[] = {
        {"a\xEF\xBF\xBD"
         "b",
         "a\x80"
         "b"},
        {"あ\xEF\xBF\xBDい", "\x82\xA0\xFF\x82\xA2"},
        {"\xEF\xBF\xBD x=1", "\x81 x=1"},  // a first byte without its second
        {"ab\xEF\xBF\xBD", "ab\x82"},      // cut off at the end
    };
    for (const Pair& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
    }
}

TEST(Cp932, LossyEncodingWritesAQuestionMarkForWhatItCannotWrite) {
    const Pair cases[] = {
        {"a😀b①", "a?b\x87\x40"},  // "①" is one of code page 932's own
        {"x\xFFy", "x?y"},           // a byte that is not UTF-8
        {"1\xE3\x81", "1?"},        // a character cut off at the end
        {"", ""},
    };
    for (const Pair& c : cases) {
        SCOPED_TRACE(c.utf8);
        std::string out = "kept ";
        AppendCp932Lossily(out, c.utf8);
        EXPECT_EQ(out, std::string("kept ") + c.cp932);
    }
}

TEST(Cp932, TextItCannotWriteIsAnErrorNamingTheText) {
    // An emoji; bytes that are not UTF-8; and characters the converter wrote
    // as look-alikes, so that a path with "¥" came back with "\".
    for (std::string text : {"1.5😀", "\xC3(", "C:¥lib", "a‾b", "−1", "〜", "—", "¬", "‖"}) {
        SCOPED_TRACE(text);
        std::string out;
        EXPECT_FALSE(TryUtf8ToCp932(text, out));
        try {
            Utf8ToCp932(text);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_NE(e.message().find(text), std::string::npos) << e.message();
            EXPECT_NE(e.message().find("CP932"), std::string::npos) << e.message();
        }
    }
}

}  // namespace settings_cp932
}  // namespace
}  // namespace tanikon
