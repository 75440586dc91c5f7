#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/messages/messages.hpp"
#include "engine/number/errors.hpp"
#include "engine/settings/file_io.hpp"
#include "engine/settings/profile_file.hpp"
#include "settings_temp_dir.hpp"

namespace tanikon {
namespace {
namespace settings_file_io {  // built in one unit with its neighbours

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// A read or write that blocks would hang the suite; this ends it instead.
class Watchdog {
public:
    Watchdog() { ::alarm(60); }
    ~Watchdog() { ::alarm(0); }
};

// The refusal's message without its reason, which ReasonOf gives.
std::string FullRefusalOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const Exception& e) {
        return e.message();
    }
    return "written";
}

std::string RefusalOf(const std::function<void()>& write) {
    const std::string message = FullRefusalOf(write);
    return message.substr(0, message.find("（"));
}

std::string ReasonOf(const std::function<void()>& write) {
    const std::string message = FullRefusalOf(write);
    const size_t open = message.find("（");
    if (open == std::string::npos) return "no reason: " + message;
    return message.substr(open + std::string_view("（").size(),
                          message.size() - open - std::string_view("（）").size());
}

std::vector<std::string> Names(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

unsigned Mode(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// A FIFO never ends and opening one waits for a writer: as the settings
// file, behind a link, or in place of the lock file, it reads as no file
// and refuses writes instead of hanging.
TEST(FileIoNonRegular, AFifoReadsAsNoFileAndRefusesWrites) {
    Watchdog watchdog;
    struct Case {
        const char* name;
        const char* settings;  // the name the program is given
        const char* fifo;      // where the FIFO is
    };
    const Case cases[] = {
        {"the file itself", "s.ini", "s.ini"},
        {"behind a link", "link.ini", "s.ini"},
        {"the lock file", "s.ini", "s.ini.lock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_EQ(::mkfifo(dir.File(c.fifo).c_str(), 0666), 0);
        if (std::string(c.settings) == "link.ini") fs::create_symlink("s.ini", dir.File("link.ini"));
        const std::string path = dir.File(c.settings);
        ProfileFile profile(path);
        EXPECT_EQ(profile.ReadInteger("Form Position", "Top", 300), 300);
        EXPECT_EQ(profile.ReadString("Formulon", "Path", "none"), "none");
        EXPECT_EQ(RefusalOf([&] { profile.WriteInteger("Form Position", "Top", 1); }),
                  path + " に書き込めません");
        EXPECT_EQ(RefusalOf([&] { WriteFileAtomically(path, "x\r\n"); }),
                  std::string(c.fifo) == "s.ini.lock" ? "written" : path + " に書き込めません");
        EXPECT_TRUE(fs::is_fifo(dir.File(c.fifo)));
    }
}

TEST(FileIoNonRegular, ReadRegularFileTellsMissingFromUnreadable) {
    Watchdog watchdog;
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0666), 0);
    fs::create_directory(dir.File("directory"));
    WriteBytes(dir.File("plain"), "abc");
    EXPECT_EQ(ReadRegularFile(dir.File("none")).state, FileRead::Missing);
    EXPECT_EQ(ReadRegularFile(dir.File("fifo")).state, FileRead::Unreadable);
    EXPECT_EQ(ReadRegularFile(dir.File("fifo")).reason, messages::kIsFifo);
    EXPECT_EQ(ReadRegularFile(dir.File("directory")).state, FileRead::Unreadable);
    EXPECT_EQ(ReadRegularFile(dir.File("directory")).reason, messages::kIsDirectory);
    EXPECT_EQ(ReasonOf([&] { AppendToFile(dir.File("fifo"), "x"); }), messages::kIsFifo);
    EXPECT_EQ(ReasonOf([&] { WriteFileAtomically(dir.File("directory"), "x"); }), messages::kIsDirectory);
    FileRead plain = ReadRegularFile(dir.File("plain"));
    EXPECT_EQ(plain.state, FileRead::Read);
    EXPECT_EQ(plain.bytes, "abc");
}

// Renaming over a file needs only the directory's permission, so a file
// nobody may write was silently replaced. The tests run as root, who may
// write anything: a file without a write bit is still refused.
TEST(FileIoReadOnly, AFileWithoutWriteBitIsRefusedNotReplaced) {
    struct Case {
        unsigned mode;
        bool refused;
    };
    const Case cases[] = {{0444, true}, {0400, true}, {0555, true}, {0644, false}, {0600, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.mode);
        TempDir dir;
        const std::string path = dir.File("s.ini");
        WriteBytes(path, "[A]\r\nx=1\r\n");
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        std::string outcome = RefusalOf([&] { ProfileFile(path).WriteInteger("A", "x", 2); });
        EXPECT_EQ(outcome, c.refused ? path + " に書き込めません" : "written");
        EXPECT_EQ(ReadBytes(path), c.refused ? "[A]\r\nx=1\r\n" : "[A]\r\nx=2\r\n");
        EXPECT_EQ(Mode(path), c.mode);
        // The log is written the same way.
        EXPECT_EQ(RefusalOf([&] { WriteFileAtomically(path, "log\r\n"); }),
                  c.refused ? path + " に書き込めません" : "written");
    }
}

// A linked settings file or log stays a link: the write lands in the file
// it points to, in that file's directory.
TEST(FileIoLinks, AWriteGoesThroughTheLinkToItsTarget) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> links;  // link, what it points to
        const char* target;  // the file that must receive the write
        unsigned targetMode;
        bool refused;
    };
    const Case cases[] = {
        {"relative link", {{"a/s.ini", "../b/real.ini"}}, "b/real.ini", 0644, false},
        {"chain of links", {{"a/s.ini", "../a/hop.ini"}, {"a/hop.ini", "../b/real.ini"}},
         "b/real.ini", 0644, false},
        {"absolute link", {{"a/s.ini", "@b/real.ini"}}, "b/real.ini", 0644, false},
        {"dangling link", {{"a/s.ini", "../b/new.ini"}}, "b/new.ini", 0, false},
        {"read-only target", {{"a/s.ini", "../b/real.ini"}}, "b/real.ini", 0444, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::create_directory(dir.File("a"));
        fs::create_directory(dir.File("b"));
        for (auto [link, to] : c.links) {
            std::string pointsTo = to[0] == '@' ? dir.File(to + 1) : to;
            fs::create_symlink(pointsTo, dir.File(link));
        }
        const std::string target = dir.File(c.target);
        if (c.targetMode != 0) {
            WriteBytes(target, "[A]\r\nx=1\r\n");
            ASSERT_EQ(::chmod(target.c_str(), c.targetMode), 0);
        }
        const std::string path = dir.File("a/s.ini");
        EXPECT_EQ(fs::weakly_canonical(WriteTarget(path)), fs::weakly_canonical(target));
        std::string outcome = RefusalOf([&] { ProfileFile(path).WriteInteger("A", "x", 2); });
        EXPECT_EQ(outcome, c.refused ? path + " に書き込めません" : "written");
        EXPECT_TRUE(fs::is_symlink(dir.File("a/s.ini")));
        if (c.targetMode != 0) {
            EXPECT_EQ(Mode(target), c.targetMode);
        }
        EXPECT_EQ(ReadBytes(target), c.refused ? "[A]\r\nx=1\r\n" : "[A]\r\nx=2\r\n");
        // No temporary file stays, and the link's directory holds only links.
        for (const std::string& name : Names(dir.File("b")))
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        for (const std::string& name : Names(dir.File("a")))
            EXPECT_TRUE(fs::is_symlink(dir.File("a/" + name))) << name;
    }
}

TEST(FileIoLinks, ALoopOfLinksIsRefused) {
    TempDir dir;
    fs::create_symlink("two.ini", dir.File("one.ini"));
    fs::create_symlink("one.ini", dir.File("two.ini"));
    const std::string path = dir.File("one.ini");
    EXPECT_EQ(RefusalOf([&] { WriteFileAtomically(path, "x"); }), path + " に書き込めません");
    EXPECT_TRUE(fs::is_symlink(path));
}

// Another user who may write in the directory plants links to this
// user's files: nothing is read through them, written through them or
// created where they point. Running as root, the link is given away.
TEST(FileIoLinks, ALinkAnotherUserMadeIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link away";
    struct Case {
        const char* name;
        const char* link;  // planted beside s.ini
    };
    const Case cases[] = {{"the file", "s.ini"}, {"its lock", "s.ini.lock"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ::chmod(dir.path().c_str(), 01777);
        const std::string victim = dir.File("profile");
        if (std::string_view(c.link) == "s.ini") WriteBytes(victim, "[A]\r\nx=1\r\n");
        fs::create_symlink(victim, dir.File(c.link));
        ASSERT_EQ(::lchown(dir.File(c.link).c_str(), 4242, static_cast<gid_t>(-1)), 0);
        const std::string path = dir.File("s.ini");
        ProfileFile profile(path);
        EXPECT_EQ(profile.ReadInteger("A", "x", 7), 7);
        EXPECT_EQ(ReasonOf([&] { profile.WriteInteger("A", "x", 2); }), messages::kLinkOfAnotherUser);
        if (std::string_view(c.link) == "s.ini") {
            EXPECT_EQ(ReasonOf([&] { AppendToFile(path, "line\r\n"); }), messages::kLinkOfAnotherUser);
            EXPECT_EQ(ReadRegularFile(path).reason, messages::kLinkOfAnotherUser);
            EXPECT_EQ(ReadBytes(victim), "[A]\r\nx=1\r\n");
        } else {
            EXPECT_FALSE(fs::exists(victim));
        }
        EXPECT_TRUE(fs::is_symlink(dir.File(c.link)));
    }
}

pid_t DeadProcess() {
    pid_t pid = fork();
    if (pid == 0) _exit(0);
    int status;
    waitpid(pid, &status, 0);
    return pid;
}

// A writer killed between writing and renaming leaves "<file>.<pid>.tmp".
// The next successful write of that file removes those of dead processes
// and nothing else.
TEST(FileIoTemporaries, ADeadWritersTemporaryFileIsRemovedByTheNextWrite) {
    TempDir dir;
    const std::string dead = std::to_string(DeadProcess());
    const std::string alive = std::to_string(::getppid());
    const std::string stale = "s.ini." + dead + ".tmp";
    const std::vector<std::string> kept = {
        "s.ini." + alive + ".tmp",  // a copy still writing
        "t.ini." + dead + ".tmp",   // another file's
        "s.ini.x" + dead + ".tmp", "s.ini..tmp", "s.ini." + dead + ".tmp.bak",
    };
    WriteBytes(dir.File(stale), "half");
    for (const std::string& name : kept) WriteBytes(dir.File(name), "keep");

    ProfileFile(dir.File("s.ini")).WriteInteger("A", "x", 1);

    std::vector<std::string> expected = kept;
    expected.push_back("s.ini");
    expected.push_back("s.ini.lock");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(dir.path()), expected);
}

TEST(FileIoTemporaries, ARefusedWriteRemovesNothing) {
    TempDir dir;
    const std::string stale = "s.ini." + std::to_string(DeadProcess()) + ".tmp";
    WriteBytes(dir.File(stale), "half");
    WriteBytes(dir.File("s.ini"), "[A]\r\nx=1\r\n");
    ASSERT_EQ(::chmod(dir.File("s.ini").c_str(), 0444), 0);
    EXPECT_THROW(ProfileFile(dir.File("s.ini")).WriteInteger("A", "x", 2), Exception);
    EXPECT_TRUE(fs::exists(dir.File(stale)));
}

// A copy that hangs while it holds the lock must not freeze another copy's
// close: the wait ends and the write is refused like any other.
TEST(FileIoLock, AWriteGivesUpWhenTheLockIsHeldTooLong) {
    TempDir dir;
    const std::string path = dir.File("s.ini");
    FileLock held(path);  // another open of the lock file conflicts like another process

    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(FullRefusalOf([&] { FileLock(path, std::chrono::milliseconds(100)); }),
              path + " に書き込めません（" + std::string(messages::kLockTimedOut) + "）");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));

    start = std::chrono::steady_clock::now();
    EXPECT_EQ(RefusalOf([&] { ProfileFile(path).WriteInteger("A", "x", 1); }),
              path + " に書き込めません");
    EXPECT_GE(std::chrono::steady_clock::now() - start, kLockWaitLimit);
    EXPECT_FALSE(fs::exists(path));
}

TEST(FileIoLock, ALockReleasedWhileWaitingIsTaken) {
    TempDir dir;
    const std::string path = dir.File("s.ini");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t holder = fork();
    if (holder == 0) {
        FileLock lock(path);
        (void)!::write(ready[1], "x", 1);
        ::usleep(300 * 1000);
        _exit(0);
    }
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(RefusalOf([&] { ProfileFile(path).WriteInteger("A", "x", 1); }), "written");
    int status;
    waitpid(holder, &status, 0);
}

// The refusal says why in the system's words: a frozen file, a FIFO, a
// directory that is not there are different troubles with different fixes.
TEST(FileIoReasons, ARefusalCarriesTheSystemsReason) {
    TempDir dir;
    const std::string frozen = dir.File("frozen.ini");
    WriteBytes(frozen, "[A]\r\n");
    ::chmod(frozen.c_str(), 0444);
    const std::string fifo = dir.File("fifo.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string nowhere = dir.File("missing/x.ini");
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {frozen, SystemReason(EACCES)},
        {fifo, std::string(messages::kIsFifo)},
        {nowhere, SystemReason(ENOENT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ReasonOf([&] { WriteFileAtomically(c.path, "x"); }), c.reason);
        if (c.path != fifo) {
            EXPECT_EQ(ReasonOf([&] { AppendToFile(c.path, "x"); }), c.reason);
        }
    }
    EXPECT_EQ(ReadBytes(frozen), "[A]\r\n");
}

TEST(FileIoAppend, AppendsAtTheEndAndCreatesAMissingFile) {
    TempDir dir;
    const std::string path = dir.File("t.log");
    AppendToFile(path, "a\r\n");
    AppendToFile(path, "b\r\n");
    EXPECT_EQ(ReadBytes(path), "a\r\nb\r\n");
}

}  // namespace settings_file_io
}  // namespace
}  // namespace tanikon
