#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/messages/messages.hpp"
#include "engine/settings/paths.hpp"
#include "settings_temp_dir.hpp"

namespace tanikon {
namespace {
namespace settings_paths {  // built in one unit with its neighbours

TEST(SettingsPaths, TheUserNamesBothFilesInTheProgramsDirectory) {
    std::string exeDir = ExecutableDirectory();
    // The tests are built into the top of the build tree.
    EXPECT_TRUE(std::filesystem::equivalent(exeDir, TANIKON_BUILD_DIR)) << exeDir;
    std::string base = SettingsBaseNameFor("taro");
    EXPECT_EQ(SettingsFilePath(exeDir, base), exeDir + "/taro.ini");
    EXPECT_EQ(LogFilePath(exeDir, base), exeDir + "/taro.log");
}

TEST(SettingsPaths, WithoutAUserNameTheBaseNameIsTanikon) {
    EXPECT_EQ(SettingsBaseNameFor(nullptr), "tanikon");
    EXPECT_EQ(SettingsBaseNameFor(""), "tanikon");
    EXPECT_EQ(SettingsBaseNameFor(std::string(256, 'u').c_str()),
              "tanikon");  // longer than was asked for
    EXPECT_EQ(SettingsBaseNameFor(std::string(255, 'u').c_str()), std::string(255, 'u'));
    EXPECT_FALSE(SettingsBaseName().empty());
}

TEST(SettingsPaths, ConfigDirectory) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/x/cfg", "/home/taro", "/x/cfg/tanikon"},
        {nullptr, "/home/taro", "/home/taro/.config/tanikon"},
        {"", "/home/taro", "/home/taro/.config/tanikon"},
        {"relative/cfg", "/home/taro", "/home/taro/.config/tanikon"},  // not absolute: ignored
        // No home: no place at all, never the working directory.
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        EXPECT_EQ(ConfigDirectoryFor(c.xdg, c.home), c.expected);
    }
}

TEST(SettingsPaths, AnUnwritableProgramDirectoryMovesTheFilesToTheConfigDirectory) {
    test::TempDir dir;
    std::string config = dir.File("home/.config/tanikon");
    EXPECT_EQ(ChooseSettingsDirectory(dir.path(), config), dir.path());
    EXPECT_FALSE(std::filesystem::exists(config));

    // As root every directory is writable, so the unwritable program
    // directory is one below a regular file.
    test::WriteBytes(dir.File("plain"), "");
    EXPECT_EQ(ChooseSettingsDirectory(dir.File("plain/bin"), config), config);
    EXPECT_TRUE(std::filesystem::is_directory(config));
}

// A settings file that another user wrote, or could have, must not choose
// code to run in this user's programs.
TEST(SettingsPaths, SettingsOthersCanWriteNameNoLibrary) {
    struct Case {
        const char* name;
        mode_t fileMode;
        mode_t directoryMode;
        uid_t fileOwner;  // 0: the user's own
        bool trusted;
    };
    const Case cases[] = {
        {"own", 0644, 0700, 0, true},
        {"group-writable", 0664, 0770, 0, true},
        {"file writable by all", 0666, 0700, 0, false},
        {"directory writable by all", 0644, 0777, 0, false},
        {"another user's file", 0644, 0700, 4242, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string path = dir.File("taro.ini");
        test::WriteBytes(path, "[Formulon]\r\nPath=/x/lib.so\r\n");
        ::chmod(path.c_str(), c.fileMode);
        ::chmod(dir.path().c_str(), c.directoryMode);
        if (c.fileOwner != 0 && ::chown(path.c_str(), ::geteuid() == 0 ? c.fileOwner : 0, static_cast<gid_t>(-1)) != 0)
            GTEST_SKIP() << "cannot give the file away";
        EXPECT_EQ(UntrustedSettingsReason(path).empty(), c.trusted);
    }
    EXPECT_EQ(UntrustedSettingsReason(""), "");
}

// An unused user id: as root a test can give a file away to it.
constexpr uid_t kOtherUser = 4242;

bool GiveAway(const std::string& path) {
    return ::geteuid() == 0 && ::lchown(path.c_str(), kOtherUser, static_cast<gid_t>(-1)) == 0;
}

// Another user who may write beside a portable copy could plant its
// settings or replace its library: the copy keeps its files in the
// configuration directory instead, and says why.
TEST(SettingsPaths, APlaceOthersCouldChangeIsPassedOverWithItsReason) {
    struct Case {
        const char* name;
        mode_t mode;
        bool otherOwner;
        std::string_view reason;  // empty: the place is used
    };
    const Case cases[] = {
        {"own", 0755, false, {}},
        {"writable by all, sticky", 01777, false, messages::kPlaceOthersCanWrite},
        {"writable by all", 0777, false, messages::kPlaceOthersCanWrite},
        {"another user's", 0755, true, messages::kPlaceOfAnotherUser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string program = dir.File("bin");
        const std::string config = dir.File("home/.config/tanikon");
        std::filesystem::create_directories(program);
        ::chmod(program.c_str(), c.mode);
        if (c.otherOwner && !GiveAway(program)) GTEST_SKIP() << "cannot give the directory away";
        const SettingsPlace place = ChooseSettingsPlace(program, config, true);
        if (c.reason.empty()) {
            EXPECT_EQ(place.directory, program);
            EXPECT_EQ(place.notice, "");
            continue;
        }
        EXPECT_EQ(place.directory, config);
        EXPECT_EQ(place.notice, messages::PlaceNotUsed(program, c.reason, config));
        // Not portable: the program's directory is never asked.
        EXPECT_EQ(ChooseSettingsPlace(program, config, false).notice, "");
    }
}

TEST(SettingsPaths, AConfigDirectoryOthersCanWriteIsNoPlace) {
    test::TempDir dir;
    const std::string config = dir.File("tanikon");
    std::filesystem::create_directories(config);
    ::chmod(config.c_str(), 0777);
    const SettingsPlace place = ChooseSettingsPlace(dir.File("bin"), config, false);
    EXPECT_EQ(place.directory, "");
    EXPECT_EQ(place.notice, messages::PlaceNotUsed(config, messages::kPlaceOthersCanWrite, ""));
}

// A file is the user's own when nobody else could have made or replaced
// it: every link on the way and the file itself belong to the user (or
// root), and a directory others may write holds it only with the sticky bit.
TEST(SettingsPaths, AFileIsTrustedOnlyWhenNobodyElseCouldHaveChangedIt) {
    struct Case {
        const char* name;
        mode_t directoryMode;
        mode_t fileMode;
        bool fileOfOther;
        bool linkOfOther;  // the path is a link to the file
        std::string_view reason;
    };
    const Case cases[] = {
        {"own", 0755, 0644, false, false, {}},
        {"own, in a sticky directory", 01777, 0644, false, false, {}},
        {"own link to an own file", 0755, 0644, false, false, {}},
        {"in a directory all may write", 0777, 0644, false, false, messages::kPlaceOthersCanWrite},
        {"writable by all", 0755, 0666, false, false, messages::kFileOthersCanWrite},
        {"another user's, in a sticky directory", 01777, 0644, true, false, messages::kFileOfAnotherUser},
        {"another user's link", 01777, 0644, false, true, messages::kLinkOfAnotherUser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string place = dir.File("place");
        std::filesystem::create_directory(place);
        const std::string file = place + "/libFormulon.so";
        test::WriteBytes(file, "x");
        ::chmod(file.c_str(), c.fileMode);
        std::string path = file;
        if (std::string_view(c.name).find("link") != std::string_view::npos) {
            path = place + "/link.so";
            std::filesystem::create_symlink(file, path);
        }
        if ((c.fileOfOther && !GiveAway(file)) || (c.linkOfOther && !GiveAway(path)))
            GTEST_SKIP() << "cannot give the file away";
        ::chmod(place.c_str(), c.directoryMode);
        EXPECT_EQ(UntrustedFileReason(path), c.reason);
    }
    EXPECT_EQ(UntrustedFileReason("/nonexistent/libFormulon.so"), "");
}

}  // namespace settings_paths
}  // namespace
}  // namespace tanikon
