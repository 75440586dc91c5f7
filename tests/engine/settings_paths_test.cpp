#include <gtest/gtest.h>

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

}  // namespace settings_paths
}  // namespace
}  // namespace tanikon
