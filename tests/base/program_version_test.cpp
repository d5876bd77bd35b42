// Program version file: the version text and its patch lines.
#include "base/program_version.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/general_utils.h"
#include "base/position_files.h"
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "test_support.h"

namespace {

class ProgramVersion : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("EXEC", exec.path().c_str(), 1);
        std::string command = "mkdir '" + exec.file("Y3-EC370") + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    const char* Version_Of(const std::string& content) {
        Write_File(exec.file("Y3-EC370/VERSION"), content);
        return Read_Program_Version("Y3-EC370");
    }
    TempFolder exec;
};

}  // namespace

TEST_F(ProgramVersion, FirstLineAndPatchLines) {
    struct Case {
        const char* content;
        const char* version;
    } cases[] = {
        {"4.12\n", "4.12"},
        {"4.12\r\n", "4.12"},
        {"4.12\nPatch <56\n", "4.56"},
        {"4.12\nPatch <56\nnoch einer <78 und <90\n", "4.90"},  // the last '<' wins
        {"Stegblech 2026.10\nFix <11 and <12\nnothing\nlast <13\n", "Stegblech 2026.13"},
        {"4.12", "4.12"},                                        // no line end: nothing lost
        {"4.12\n<5\n", "4.12"},                                  // a '<' needs two characters
        {"7\n<56\n", "7"},                                       // too short to take a patch
        {"\n<56\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const char* version = Version_Of(c.content);
        ASSERT_NE(version, nullptr) << c.content;
        EXPECT_STREQ(version, c.version) << c.content;
    }
}

TEST_F(ProgramVersion, ShorterTextLeavesNothingOfTheLongerOneBehind) {
    Version_Of("Y3-EC370 Version 10.25\n");
    const char* version = Version_Of("1.0\n");
    EXPECT_STREQ(version, "1.0");
    for (int i = 3; i < 256; ++i) ASSERT_EQ(version[i], '\0') << i;  // safe to patch any position
}

TEST_F(ProgramVersion, MissingFileOrExecGivesNull) {
    EXPECT_EQ(Read_Program_Version("Y3-EC399"), nullptr);
    unsetenv("EXEC");
    Write_File(exec.file("Y3-EC370/VERSION"), "4.12\n");
    EXPECT_EQ(Read_Program_Version("Y3-EC370"), nullptr);
}

TEST_F(ProgramVersion, ShippedVersionFilesOfTheThreeVariants) {
    setenv("EXEC", (std::string(STEGBLECH_SOURCE_DIR) + "/data/exec").c_str(), 1);
    // The first eight characters are the module code, then the program, its variant and version.
    const char* const expected[][2] = {
        {"Y3-EC370", "Y3-EC370 Stegblech 160, Plattenbeulen nach EN 1993-1-5, Version 1.00"},
        {"Y3-EC372", "Y3-EC372 Stegblech 162, Ermüdung von Kranbahnträgern nach EN 1993-1-9 und "_cp
                     "EN 1993-6, Version 1.00"_cp},
        {"Y3-EC373", "Y3-EC373 Stegblech 163, Lasteinleitung nach EN 1993-6 und EN 1993-1-5, Version 1.00"},
    };
    for (const auto& e : expected) {
        const char* version = Read_Program_Version(e[0]);
        ASSERT_NE(version, nullptr) << e[0];
        EXPECT_EQ(std::string(version), e[1]);
        EXPECT_EQ(Get_Program_Version_Number(e[0]), 0) << "the number after the last blank: 1.00";
    }
}

TEST(ProgramVersionSwitches, DefaultsAndReset) {
    Reset_Standards_Editions();
    EXPECT_EQ(Get_Older_Concrete_Editions(), 1);
    EXPECT_EQ(Get_Prestandard_Fire_Edition(), nullptr);
    EXPECT_EQ(Get_Standards_Edition(), nullptr);
    static const int edition = 1;
    EXPECT_EQ(Set_Standards_Edition(&edition), &edition);
    Set_Older_Concrete_Editions(0);
    Reset_Standards_Editions();
    EXPECT_EQ(Get_Standards_Edition(), nullptr);
    EXPECT_EQ(Get_Older_Concrete_Editions(), 1);
}

TEST(ProgramVersionHeading, ShippedVersionHeadsThePrintListOfEachVariant) {
    struct Case {
        const char* application;
        const char* heading;  // the frame puts the module letters into characters 7 and 8
    } cases[] = {
        {"160", " \xCESY3-EC3QP Stegblech 160, Plattenbeulen nach EN 1993-1-5, Version 1.00\n"},
        {"162", " \xCESY3-EC3QR Stegblech 162, Erm\x81" "dung von Kranbahntr\x84gern nach EN 1993-1-9 und "
                "EN 1993-6, Version 1.00\n"},
        {"163", " \xCESY3-EC3QT Stegblech 163, Lasteinleitung nach EN 1993-6 und EN 1993-1-5, Version 1.00\n"},
    };
    TempFolder folder;
    setenv("EXEC", (std::string(STEGBLECH_SOURCE_DIR) + "/data/exec").c_str(), 1);
    for (const auto& c : cases) {
        setenv("STEGBLECH_APPLICATION", c.application, 1);
        Reset_OLI_Writer();
        Reset_OLI_Heading_Writer();
        Set_Base_Path(folder.file("POS").c_str());
        Set_Print_List_Suffix("_01.OLI");
        FILE* stream = Open_Position_Print_List("1", "Stegblech", 1, 6.0, 0);
        ASSERT_NE(stream, nullptr) << c.application;
        Close_Position_Print_List(stream);
        std::string text = Read_File(folder.file("POS_01.OLI"));
        EXPECT_NE(text.find(c.heading), std::string::npos) << c.application << ": " << text;
        Reset_Position_Files();
    }
    unsetenv("STEGBLECH_APPLICATION");
}
