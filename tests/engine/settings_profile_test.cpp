/*
 * Tests the settings file reader and writer against real files in a temporary directory. Reads of
 * integers, strings and booleans go through both the live ProfileFile and snapshots taken from it.
 * Writes are checked byte for byte, as are the rules for byte order marks, long values, line ends
 * and missing files. Each test first lays down exact bytes with WriteBytes and then opens a
 * ProfileFile on that path. Each write is compared with ReadBytes against the whole expected file,
 * so any changed neighbouring byte fails the case. The last test forks two writers on one file to
 * show that concurrent writes lose no key.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/number/errors.hpp"
#include "engine/settings/profile_file.hpp"
#include "settings_temp_dir.hpp"

namespace tanikon {
namespace {
namespace settings_profile {  // built in one unit with its neighbours

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The sample holds one line for each parsing case the read tests ask about: a comment, blanks
// around a key and a value, both hexadecimal prefixes, malformed and out-of-range numbers, a
// quoted value, a two-byte character, and a byte that starts no valid character. It ends with a
// second [Form Position] section whose Width the tests expect to be ignored. Section and key names
// differ in letter case from the lookups on purpose.
const char kSample[] =
    "; written by hand\r\n"
    "[Form Position]\r\n"
    "Top=12\r\n"
    "  left = 34  \r\n"
    "\r\n"
    "[EDITBOX]\r\n"
    "float=0x0A\r\n"
    "Format=$1f\r\n"
    "Junk=12abc\r\n"
    "Empty=\r\n"
    "Huge=99999999999\r\n"
    "Negative=-7\r\n"
    "AllBits=$FFFFFFFF\r\n"
    "Quoted=\" a b \"\r\n"
    "Wave=\x81\x60\r\n"
    "Broken=x\x80y\r\n"
    "After=5\r\n"
    "[Form Position]\r\n"
    "Width=999\r\n";

// One lookup and its expected answer. No value in kSample reads as -99, so a fallback to the
// default can be told apart from a parsed number.
struct IntegerRead {
    const char* section;
    const char* key;
    int expected;  // with a default of -99
};

TEST(ProfileFileRead, Integers) {
    TempDir dir;
    WriteBytes(dir.File("s.ini"), kSample);
    ProfileFile profile(dir.File("s.ini"));
    ProfileSnapshot snapshot = profile.Snapshot();
    // Huge lies beyond the int range and falls back to the default, while $FFFFFFFF is taken as
    // all 32 bits and comes back as -1. Junk has trailing letters and is rejected whole rather
    // than read as 12.
    const IntegerRead cases[] = {
        {"Form Position", "Top", 12},
        {"form position", "TOP", 12},   // letter case does not matter
        {"Form Position", "Left", 34},  // blanks around key and value
        {"EditBox", "Float", 10},       // "0x" hexadecimal
        {"EditBox", "Format", 31},      // "$" hexadecimal
        {"EditBox", "Negative", -7},
        {"EditBox", "AllBits", -1},
        {"EditBox", "Junk", -99},
        {"EditBox", "Empty", -99},
        {"EditBox", "Huge", -99},
        {"EditBox", "Missing", -99},
        {"Missing", "Top", -99},
        {"Form Position", "Width", -99},  // only the first of two same sections counts
        {"Form Position", "Float", -99},  // keys belong to their own section
    };
    for (const IntegerRead& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        // Each case is asked of the live file and of the snapshot taken before the loop, so both
        // readers must parse in the same way.
        EXPECT_EQ(profile.ReadInteger(c.section, c.key, -99), c.expected);
        EXPECT_EQ(snapshot.ReadInteger(c.section, c.key, -99), c.expected);
    }
}

TEST(ProfileFileRead, Strings) {
    TempDir dir;
    WriteBytes(dir.File("s.ini"), kSample);
    ProfileFile file(dir.File("s.ini"));
    std::vector<ProfileSnapshot> snapshots;
    snapshots.push_back(file.Snapshot());
    snapshots.push_back(file.Snapshot());  // moves the first: its answers must survive
    // Both readers are used through the ProfileReader base, so one set of checks covers the file
    // and the possibly moved snapshot.
    for (const ProfileReader* reader : {static_cast<const ProfileReader*>(&file),
                                        static_cast<const ProfileReader*>(&snapshots[0])}) {
        const ProfileReader& profile = *reader;
        EXPECT_EQ(profile.ReadString("EditBox", "Quoted", "d"), " a b ");
        EXPECT_EQ(profile.ReadString("EditBox", "Wave", "d"), "～");
        // Only the invalid byte becomes U+FFFD; the bytes on either side are kept, and the next
        // line is still parsed.
        EXPECT_EQ(profile.ReadString("EditBox", "Broken", "d"), "x\uFFFDy");
        EXPECT_EQ(profile.ReadInteger("EditBox", "After", 0), 5);  // the line after is intact
        EXPECT_EQ(profile.ReadString("EditBox", "Empty", "d"), "");
        EXPECT_EQ(profile.ReadString("EditBox", "Missing", "d"), "d");
    }
}

TEST(ProfileFileRead, BooleansAreIntegersAndNonZeroIsTrue) {
    TempDir dir;
    WriteBytes(dir.File("s.ini"), "[B]\r\nOne=1\r\nZero=0\r\nTwo=2\r\nWord=true\r\n");
    ProfileFile profile(dir.File("s.ini"));
    EXPECT_TRUE(profile.ReadBool("B", "One", false));
    EXPECT_TRUE(profile.ReadBool("B", "Two", false));
    EXPECT_FALSE(profile.ReadBool("B", "Zero", true));
    // The text true is no integer, so ReadBool returns whichever default it is given, as the two
    // calls with opposite defaults show.
    EXPECT_TRUE(profile.ReadBool("B", "Word", true));
    EXPECT_FALSE(profile.ReadBool("B", "Word", false));
}

// A snapshot answers as the file did when it was taken; writes after it
// are for the next snapshot.
TEST(ProfileSnapshotRead, AnswersAsTheFileDidWhenTaken) {
    TempDir dir;
    // No file exists at this path yet, so the first snapshot is taken from an empty profile.
    ProfileFile profile(dir.File("s.ini"));
    ProfileSnapshot none = profile.Snapshot();
    profile.WriteInteger("A", "x", 1);
    ProfileSnapshot one = profile.Snapshot();
    profile.WriteInteger("A", "x", 2);
    // These reads come after the value was changed to 2, yet none still lacks the key and one
    // still sees 1, so later writes never reach an earlier snapshot.
    EXPECT_EQ(none.ReadInteger("A", "x", -1), -1);
    EXPECT_EQ(one.ReadInteger("A", "x", -1), 1);
    // Lookups in a snapshot also ignore letter case, and the stored 1 reads both as true and as
    // the text 1.
    EXPECT_TRUE(one.ReadBool("a", "X", false));
    EXPECT_EQ(one.ReadString("A", "x", ""), "1");
    EXPECT_EQ(profile.Snapshot().ReadInteger("A", "x", -1), 2);
}

// Some editors start a file with a UTF-8 byte order mark. It hid the first
// section from every read, and a write then added a second copy of it.
TEST(ProfileFileRead, AByteOrderMarkIsIgnoredAndKept) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::string before;
        int read;  // Form Size/Width, default -1
        std::string after;  // after writing Width=600
    };
    // The mark counts only as the file's first three bytes. In the fourth case it follows [A], so
    // its line is no section header and Width is never found. The write then appends a fresh [Form
    // Size] section at the end.
    const Case cases[] = {
        {"mark before the first section", bom + "[Form Size]\r\nWidth=500\r\n", 500,
         bom + "[Form Size]\r\nWidth=600\r\n"},
        {"mark and a comment", bom + ";c\r\n[Form Size]\nWidth=500\n", 500,
         bom + ";c\r\n[Form Size]\nWidth=600\n"},
        {"only the mark", bom, -1, bom + "[Form Size]\r\nWidth=600\r\n"},
        {"a mark inside is text", "[A]\r\n" + bom + "[Form Size]\r\nWidth=500\r\n", -1,
         "[A]\r\n" + bom + "[Form Size]\r\nWidth=500\r\n[Form Size]\r\nWidth=600\r\n"},
        {"no mark", "[Form Size]\r\nWidth=500\r\n", 500, "[Form Size]\r\nWidth=600\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ProfileFile profile(dir.File("s.ini"));
        // The bytes are written after the ProfileFile is built, so reads must go to the file on
        // disk and not to anything taken at construction.
        WriteBytes(profile.path(), c.before);
        EXPECT_EQ(profile.ReadInteger("Form Size", "Width", -1), c.read);
        EXPECT_EQ(profile.Snapshot().ReadInteger("Form Size", "Width", -1), c.read);
        profile.WriteInteger("Form Size", "Width", 600);
        // The whole file is compared. The mark stays in front, and an existing Width line is
        // changed in place with its own line end, LF in the second case.
        EXPECT_EQ(ReadBytes(profile.path()), c.after);
    }
}

TEST(ProfileFileRead, LongStringsStopAt2047Bytes) {
    TempDir dir;
    std::string longText(3000, '7');
    // A double-byte character across the limit is left out whole.
    std::string japanese = std::string(2046, 'x') + "\x82\xA0";
    WriteBytes(dir.File("s.ini"), "[S]\r\nLong=" + longText + "\r\nJ=" + japanese + "\r\n");
    ProfileFile profile(dir.File("s.ini"));
    EXPECT_EQ(profile.ReadString("S", "Long", ""), longText.substr(0, 2047));
    // The two-byte character would take bytes 2047 and 2048, so it is dropped whole and 2046 bytes
    // remain, not 2047 with half a character.
    EXPECT_EQ(profile.ReadString("S", "J", ""), std::string(2046, 'x'));
}

TEST(ProfileFileRead, LfLineEndsAndNoFile) {
    TempDir dir;
    // The last line has no line end, and N must still be read from it.
    WriteBytes(dir.File("lf.ini"), "[A]\nKey=value\nN=3");
    ProfileFile lf(dir.File("lf.ini"));
    EXPECT_EQ(lf.ReadString("A", "Key", ""), "value");
    EXPECT_EQ(lf.ReadInteger("A", "N", 0), 3);

    // A path with no file behaves as an empty profile: every read returns its default.
    ProfileFile none(dir.File("none.ini"));
    EXPECT_EQ(none.ReadString("A", "Key", "dflt"), "dflt");
    EXPECT_EQ(none.ReadInteger("A", "N", 42), 42);
    EXPECT_TRUE(none.ReadBool("A", "B", true));
}

struct WriteCase {
    const char* name;
    // An empty optional means no file is created at all, which differs from an existing empty
    // file.
    std::optional<std::string> before;  // nothing: no file
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

TEST(ProfileFileWrite, ChangesOneKeyAndKeepsEveryOtherByte) {
    // An existing line keeps its own line end, and every added line ends in CR LF. A last line
    // with no end, or with a lone CR, is first ended with CR LF so that the added text starts on a
    // line of its own. A new key goes right after its section's last key line, ahead of the blank
    // line. An existing key keeps its leading blanks and letter case but loses the blanks around
    // the equals sign.
    const WriteCase cases[] = {
        {"new file", std::nullopt, "Form Size", "Width", "480", "[Form Size]\r\nWidth=480\r\n"},
        {"new section after LF lines", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n[B]\r\ny=2\r\n"},
        {"new section after a last line without end", "[A]\r\nx=1", "B", "y", "2",
         "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        {"new key goes to the end of its section", "[A]\r\nx=1\r\n\r\n[B]\r\nz=3\r\n", "a", "y",
         "2", "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"},
        {"new key in a section ending the file unterminated", "[A]", "A", "y", "2",
         "[A]\r\ny=2\r\n"},
        // A lone CR ends no line here: the key went onto the header's line.
        {"new key in a section ending the file with a lone CR", "[A]\r", "A", "y", "2",
         "[A]\r\ny=2\r\n"},
        {"new key after a last key line ending in a lone CR", "[A]\r\nx=1\r", "A", "y", "2",
         "[A]\r\nx=1\r\ny=2\r\n"},
        {"new section after a lone CR", "[A]\r\nx=1\r", "B", "y", "2",
         "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        {"existing key in another letter case", "; c\r\n[a]\r\n  X = 1\r\nunknown=7\r\n", "A", "x",
         "5", "; c\r\n[a]\r\n  X=5\r\nunknown=7\r\n"},
        {"existing key keeps an LF end", "[A]\nx=1\ny=2\n", "A", "x", "", "[A]\nx=\ny=2\n"},
        {"lines that are not CP932 stay as they are", "[A]\r\nb=\x80\xFF\r\n", "A", "c", "～",
         "[A]\r\nb=\x80\xFF\r\nc=\x81\x60\r\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.File("w.ini");
        if (c.before) WriteBytes(path, *c.before);
        // A new temporary ProfileFile is used for each case, so nothing carries over from the
        // previous write.
        ProfileFile(path).WriteString(c.section, c.key, c.value);
        EXPECT_EQ(ReadBytes(path), c.after);
    }
}

TEST(ProfileFileWrite, ValuesReadBackAsWritten) {
    TempDir dir;
    ProfileFile profile(dir.File("w.ini"));
    profile.WriteInteger("N", "Negative", -12);
    profile.WriteBool("N", "Yes", true);
    profile.WriteBool("N", "No", false);
    profile.WriteString("N", "Text", "1 calorie　=");
    EXPECT_EQ(profile.ReadInteger("N", "Negative", 0), -12);
    EXPECT_TRUE(profile.ReadBool("N", "Yes", false));
    EXPECT_FALSE(profile.ReadBool("N", "No", true));
    EXPECT_EQ(profile.ReadString("N", "Text", ""), "1 calorie　=");
    // Sections and keys appear in call order, under one header. Booleans are stored as 1 and 0,
    // and the full-width space is stored as the two bytes shown, while ReadString gives back the
    // original text.
    EXPECT_EQ(ReadBytes(dir.File("w.ini")),
              "[N]\r\nNegative=-12\r\nYes=1\r\nNo=0\r\nText=1 calorie\x81\x40=\r\n");
}

TEST(ProfileFileWrite, AReplacedFileKeepsItsModeAndNoTemporaryFileStays) {
    TempDir dir;
    std::string path = dir.File("w.ini");
    WriteBytes(path, "[A]\r\nx=1\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    ProfileFile(path).WriteInteger("A", "x", 2);
    // The write must leave owner read, owner write and group read as they were.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Only the settings file and its lock file remain, so any temporary file used for the
    // replacement is gone.
    EXPECT_EQ(names, (std::vector<std::string>{"w.ini", "w.ini.lock"}));
}

TEST(ProfileFileWrite, ATextThatCannotBeWrittenLeavesTheFileAlone) {
    TempDir dir;
    std::string path = dir.File("w.ini");
    WriteBytes(path, "[A]\r\nx=1\r\n");
    // Each value is one the file cannot hold: a character outside the file's encoding, and a line
    // break that would smuggle in a second key b. Both must throw before any byte changes.
    for (const char* value : {"1😀", "a\r\nb=2"}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(ProfileFile(path).WriteString("A", "x", value), Exception);
        EXPECT_EQ(ReadBytes(path), "[A]\r\nx=1\r\n");
    }
}

// The tests run as root, for whom a read-only directory is still writable,
// so the refusal comes from places no one can write: below a regular file,
// and in a directory that does not exist.
TEST(ProfileFileWrite, ARefusedWriteNamesTheFile) {
    TempDir dir;
    WriteBytes(dir.File("plain"), "");
    for (std::string path : {dir.File("plain/taro.ini"), dir.File("missing/taro.ini")}) {
        SCOPED_TRACE(path);
        try {
            ProfileFile(path).WriteInteger("Form Position", "Top", 1);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // Only the start of the message is checked: the path, then the fixed message text up
            // to its opening parenthesis. The reason inside the parenthesis is left open.
            EXPECT_TRUE(e.message().starts_with(path + " に書き込めません（")) << e.message();
        }
    }
}

// Two running copies write the same file at once. Every key is written only
// once, so any write lost to the other copy would show as a missing key.
TEST(ProfileFileWrite, TwoProcessesLoseNoKeys) {
    TempDir dir;
    std::string path = dir.File("shared.ini");
    constexpr int kWrites = 500;
    // Each child leaves through _exit and never returns into the test, so it runs neither the
    // later forks nor gtest's own teardown. Any exception becomes exit status 1, which the parent
    // reports.
    auto writer = [&](const char* prefix) {
        try {
            ProfileFile profile(path);
            for (int i = 0; i < kWrites; ++i)
                profile.WriteInteger("Race", prefix + std::to_string(i), i);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    };
    pid_t first = fork();
    if (first == 0) writer("a");
    // This runs only in the parent, because the first child never returns from writer.
    pid_t second = fork();
    if (second == 0) writer("b");
    for (pid_t pid : {first, second}) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ProfileFile profile(path);
    // Every key from a0 to a499 and from b0 to b499 must hold its own index. A write that read the
    // file before the other process wrote and replaced it afterwards would drop keys and fail
    // here.
    for (const char* prefix : {"a", "b"})
        for (int i = 0; i < kWrites; ++i)
            ASSERT_EQ(profile.ReadInteger("Race", prefix + std::to_string(i), -1), i)
                << prefix << i;
}

}  // namespace settings_profile
}  // namespace
}  // namespace tanikon
