#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

}  // namespace settings_paths
}  // namespace
}  // namespace tanikon
