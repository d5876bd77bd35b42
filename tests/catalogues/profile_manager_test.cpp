// Profile manager link: command lines of the old and the new manager (stand-in programs that
// write their arguments as the answer), the answer file, and the paths without a manager.
#include "catalogues/profile_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "catalogues/profile_database.h"
#include "section_engine/section_engine.h"
#include "profile_test_support.h"

namespace {

using profile_test::ScopedEnv;
using profile_test::TempFolder;

// A manager that answers with its argument count and arguments, framed by blanks; a line end
// follows unless NO_LINE_END is set.
const char kManagerScript[] =
    "#!/bin/sh\n"
    "if [ -n \"$NO_LINE_END\" ]; then printf '  %s|%s|%s|%s  ' \"$#\" \"$1\" \"$2\" \"$3\" > \"$TEMP/PROFIL\";\n"
    "else printf '  %s|%s|%s|%s  \\n' \"$#\" \"$1\" \"$2\" \"$3\" > \"$TEMP/PROFIL\"; fi\n";

class ProfileManagerLink : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Profile_Manager();
        Reset_Profile_Database();
        Reset_Platform();
        Screen_Clear(0x123456);
    }
    void TearDown() override {
        Reset_Profile_Manager();
        Reset_Profile_Database();
    }
    std::string Answer_File() const { return temp_.File("PROFIL"); }
    TempFolder exec_, temp_;
    ScopedEnv exec_env_{"EXEC", exec_.path()};
    ScopedEnv temp_env_{"TEMP", temp_.path()};
};

TEST_F(ProfileManagerLink, OldManagerGetsNoDefaultOrFilter) {
    exec_.Write("PROFILE", kManagerScript, true);
    Set_Profile_Manager_Default("HE 200 A");
    Set_Profile_Manager_Filter("ZKULTDR");
    const char* answer = Run_Profile_Manager(1);
    ASSERT_NE(answer, nullptr);
    EXPECT_STREQ(answer, "1|TRANSFER||");
    EXPECT_FALSE(std::filesystem::exists(Answer_File()));  // read and deleted
    EXPECT_EQ(Screen_Pixel(Get_NPIXEL_X() / 2, Get_NPIXEL_Y() / 2), 0x123456);  // waiting box removed
    EXPECT_EQ(Restore_Screen_Rectangle(Get_NPIXEL_X() / 2 - 120, Get_NPIXEL_Y() / 2 - 45, Get_NPIXEL_X() / 2 + 130,
                                       Get_NPIXEL_Y() / 2 + 55), 1);  // nothing left saved
}

TEST_F(ProfileManagerLink, NewManagerGetsDefaultAndFilter) {
    exec_.Write("Deredud.exe", "#!/bin/sh\n", true);
    exec_.Write("Deredud", kManagerScript, true);
    Enable_Profile_Manager();
    Set_Profile_Manager_Default("HE 200 A");
    Set_Profile_Manager_Filter("ZKULTDR");
    ScopedEnv no_line_end("NO_LINE_END", "1");
    const char* answer = Run_Profile_Manager(1);
    ASSERT_NE(answer, nullptr);
    // A last line without line end keeps its last character.
    EXPECT_STREQ(answer, "3|TRANSFER|DEFAULT=HE~200~A|FILTER=ZKULTDR");

    Set_Profile_Manager_Filter(nullptr);
    Set_Profile_Manager_Default(nullptr);
    answer = Run_Profile_Manager(1);
    ASSERT_NE(answer, nullptr);
    EXPECT_STREQ(answer, "1|TRANSFER||");
}

TEST_F(ProfileManagerLink, NoManagerNoAnswer) {
    // No program: nothing is started, nothing is waited for, a stale answer file is not read.
    temp_.Write("PROFIL", "IPE300\n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_TRUE(std::filesystem::exists(Answer_File()));
    EXPECT_EQ(Screen_Pixel(Get_NPIXEL_X() / 2, Get_NPIXEL_Y() / 2), 0x123456);  // no waiting box
    EXPECT_EQ(Run_Profile_Manager(0), nullptr);
    {
        ScopedEnv no_exec("EXEC", nullptr);
        exec_.Write("PROFILE", kManagerScript, true);
        EXPECT_EQ(Run_Profile_Manager(1), nullptr);
    }
    EXPECT_TRUE(Platform_Messages().empty());
}

}  // namespace
