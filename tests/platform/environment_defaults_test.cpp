// The settings that the environment would have set, supplied for a program started by hand, and
// the data folder found beside the installed program or in the source tree.
#include "platform/environment_defaults.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "scoped_env.h"
#include "test_support.h"

namespace {

const std::string kSourceData = std::string(STEGBLECH_SOURCE_DIR) + "/data";

std::string Value_Of(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "(unset)" : value;
}

bool Is_Folder(const std::string& path) { return std::filesystem::is_directory(path); }

}  // namespace

TEST(EnvironmentDefaults, TheDataFolderIsTheInstalledOneElseTheSourceTree) {
    TempFolder prefix;
    std::filesystem::create_directories(prefix.file("bin"));
    const std::string program = prefix.file("bin/stegblech");
    EXPECT_EQ(std::string(Find_Data_Folder(program.c_str())), kSourceData);  // nothing installed beside it
    std::filesystem::create_directories(prefix.file("share/stegblech/data"));
    EXPECT_EQ(std::string(Find_Data_Folder(program.c_str())),
              std::filesystem::canonical(prefix.file("share/stegblech/data")).string());
    EXPECT_EQ(std::string(Find_Data_Folder(nullptr)), kSourceData);
}

TEST(EnvironmentDefaults, UnsetSettingsGetWhatTheEnvironmentWouldHaveSet) {
    TempFolder home;
    ScopedEnvironment data("DATA", nullptr), exec("EXEC", nullptr), temp("TEMP", nullptr), dram("DRAM", nullptr),
        priv("STEGBLECH_PRIVATE_DATAPATH", nullptr), app("STEGBLECH_APPLICATION", nullptr);
    struct Case {
        const char* what;
        const char* tmpdir;
        std::string xdg, home;
        std::string temp, private_path;  // expected; "(unset)" for none
    } cases[] = {
        {"XDG data home", "/var/tmp", home.file("xdg"), home.path(), "/var/tmp", home.file("xdg/stegblech")},
        {"HOME without XDG", nullptr, "", home.path(), "/tmp", home.file(".local/share/stegblech")},
        {"a relative XDG data home is ignored", "", "relativ", home.path(), "/tmp", home.file(".local/share/stegblech")},
        {"neither: no private folder", nullptr, "", "", "/tmp", "(unset)"},
    };
    for (const Case& c : cases) {
        for (const char* name : {"DATA", "EXEC", "TEMP", "DRAM", "STEGBLECH_PRIVATE_DATAPATH"}) unsetenv(name);
        ScopedEnvironment tmpdir("TMPDIR", c.tmpdir);
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg.empty() ? nullptr : c.xdg.c_str());
        ScopedEnvironment home_setting("HOME", c.home.empty() ? nullptr : c.home.c_str());
        const int supplied = Supply_Environment_Defaults();
        EXPECT_EQ(Value_Of("DATA"), kSourceData) << c.what;  // the test program is not installed
        EXPECT_EQ(Value_Of("EXEC"), kSourceData + "/exec") << c.what;
        EXPECT_EQ(Value_Of("TEMP"), c.temp) << c.what;
        EXPECT_EQ(Value_Of("DRAM"), c.private_path) << c.what;
        EXPECT_EQ(Value_Of("STEGBLECH_PRIVATE_DATAPATH"), c.private_path) << c.what;
        EXPECT_EQ(supplied, c.private_path == "(unset)" ? 3 : 5) << c.what;
        if (c.private_path != "(unset)") {
            EXPECT_TRUE(Is_Folder(c.private_path)) << c.what;  // made on first use
        }
        EXPECT_EQ(Value_Of("STEGBLECH_APPLICATION"), "(unset)") << c.what;  // the variant has no default
    }
    // Settings that are set stay as they are.
    setenv("DATA", "/eigene/daten", 1);
    setenv("TEMP", "", 1);
    Supply_Environment_Defaults();
    EXPECT_EQ(Value_Of("DATA"), "/eigene/daten");
    EXPECT_EQ(Value_Of("TEMP"), "");
}
