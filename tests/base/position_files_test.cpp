// Position-file paths, temporary files and the stdio table.
#include "base/position_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "test_support.h"
#include "base/message_output.h"

namespace {

class PositionFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Position_Files();
        Reset_Platform();
        Reset_Message_Output();
    }
    void TearDown() override { Reset_Position_Files(); }
    TempFolder folder;
};

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

}  // namespace

TEST_F(PositionFiles, BaseDirectoryIsDerivedFromThePath) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    struct Case {
        const char* path;
        std::string directory;
    } cases[] = {
        {"C:\\Projekte\\Halle\\P0001", "C:\\Projekte\\Halle"},
        {"/home/user/halle/P0001", "/home/user/halle"},
        {"C:P0001", "C:"},
        {"P0001", cwd},
        {nullptr, cwd},
    };
    for (const auto& c : cases) {
        Set_Base_Path(c.path);
        EXPECT_EQ(std::string(Get_Base_Directory()), c.directory) << (c.path ? c.path : "null");
        EXPECT_STREQ(Get_Base_Path(), c.path ? c.path : "");
    }
}

TEST_F(PositionFiles, NamesAreBasePathPlusSuffix) {
    Set_Base_Path("/p/pos");
    EXPECT_STREQ(Get_Base_Path_Name("_01.INP"), "/p/pos_01.INP");
    EXPECT_STREQ(Get_Base_Path_Name(nullptr), "/p/pos");
    char buffer[10];
    EXPECT_EQ(Build_Base_Path_Name(buffer, "_01.OLI", 10), nullptr);  // cut to 9 characters
    EXPECT_STREQ(buffer, "/p/pos_01");
    char big[32];
    EXPECT_EQ(Build_Base_Path_Name(big, "_01.OLI", 32), big);
    EXPECT_STREQ(big, "/p/pos_01.OLI");
    Set_Base_Path("");
    EXPECT_STREQ(Get_Base_Path_Name(""), "");
}

TEST_F(PositionFiles, NameOf261CharactersFailsEverywhere) {
    std::string base = folder.path() + "/" + std::string(200 - folder.path().size(), 'p');
    Set_Base_Path(base.c_str());
    std::string suffix(261 - base.size(), 's');
    EXPECT_EQ(Get_Base_Path_Name(suffix.c_str()), nullptr);
    EXPECT_EQ(Open_Base_Path_File(suffix.c_str(), "w"), nullptr);
    EXPECT_FALSE(Base_Path_File_Exists(suffix.c_str()));
    EXPECT_TRUE(Delete_Base_Path_File(suffix.c_str()));  // true: the deletion failed
    EXPECT_FALSE(Copy_Base_Path_File("_01.INP", suffix.c_str(), 1));
    EXPECT_FALSE(Rename_Base_Path_File("_01.INP", suffix.c_str()));
    EXPECT_EQ(Delete_Base_Path_Files(suffix.c_str()), -1);
    std::string fits = suffix.substr(1);  // 260 characters
    ASSERT_NE(Get_Base_Path_Name(fits.c_str()), nullptr);
    EXPECT_EQ(std::string(Get_Base_Path_Name(fits.c_str())).size(), 260u);
}

TEST_F(PositionFiles, TooLongBasePathIsRefusedWithAMessage) {
    Set_Message_Output_Mode(MESSAGE_MODE_WINDOW);
    std::string base(300, 'b');
    EXPECT_EQ(Set_Base_Path(base.c_str()), nullptr);
    ASSERT_EQ(Platform_Messages().size(), 1u);
    EXPECT_NE(Platform_Messages()[0].text.find("260"), std::string::npos);
    // No name is built from a refused base path, so nothing lands in the working folder.
    EXPECT_EQ(Get_Base_Path_Name("_01.INP"), nullptr);
    EXPECT_EQ(Open_Base_Path_File("_01.OLI", "w"), nullptr);
}

TEST_F(PositionFiles, FilesByBasePath) {
    Set_Base_Path(folder.file("POS").c_str());
    FILE* f = Open_Base_Path_File("_01.INP", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("22\n", f);
    std::fclose(f);
    EXPECT_TRUE(Base_Path_File_Exists("_01.INP"));
    EXPECT_TRUE(Copy_Base_Path_File("_01.INP", "_01.BAK", 1));
    EXPECT_EQ(Read_File(folder.file("POS_01.BAK")), "22\n");
    EXPECT_TRUE(Rename_Base_Path_File("_01.BAK", "_02.INP"));
    EXPECT_TRUE(Base_Path_File_Exists("_02.INP"));
    EXPECT_FALSE(Base_Path_File_Exists("_01.BAK"));
    EXPECT_FALSE(Delete_Base_Path_File("_02.INP"));
    EXPECT_TRUE(Delete_Base_Path_File("_02.INP"));  // already gone
}

TEST_F(PositionFiles, DeleteByPattern) {
    Set_Base_Path(folder.file("POS").c_str());
    for (const char* name : {"POS_01.OLI", "POS_02.OLI", "POS_01.INP", "OTHER_01.OLI"})
        Write_File(folder.file(name), "x");
    EXPECT_EQ(Delete_Base_Path_Files("_*.XYZ"), 0);
    EXPECT_EQ(Delete_Base_Path_Files("_*.OLI"), 2);
    EXPECT_FALSE(Exists(folder.file("POS_01.OLI")));
    EXPECT_FALSE(Exists(folder.file("POS_02.OLI")));
    EXPECT_TRUE(Exists(folder.file("POS_01.INP")));
    EXPECT_TRUE(Exists(folder.file("OTHER_01.OLI")));
}

TEST_F(PositionFiles, TemporaryFilesAreCreatedInTempAndCleanedUp) {
    setenv("TEMP", folder.path().c_str(), 1);
    char name[261];
    ASSERT_EQ(Make_Temp_File_Name(name), name);
    EXPECT_EQ(std::string(name).rfind(folder.path() + "/RVQ", 0), 0u) << name;
    EXPECT_TRUE(Exists(name));  // reserved: made exclusively and left in place
    char second[261];
    ASSERT_NE(Make_Temp_File_Name(second), nullptr);
    EXPECT_STRNE(name, second);

    FILE* open[5];
    for (FILE*& f : open) ASSERT_NE(f = Open_Temp_File("w+"), nullptr);
    EXPECT_EQ(Open_Temp_File("w+"), nullptr);  // a sixth one: no slot
    FILE* foreign = std::tmpfile();
    EXPECT_FALSE(Close_Temp_File(foreign));
    EXPECT_GE(std::fputs("still open", foreign), 0);  // the stream stays usable
    std::fclose(foreign);
    for (FILE* f : open) EXPECT_TRUE(Close_Temp_File(f));
    EXPECT_NE(Open_Temp_File("w+"), nullptr);  // slots are free again
    unsetenv("TEMP");
}

TEST_F(PositionFiles, StdioTableIsHandedOver) {
    EXPECT_EQ(StdioFunctionTable[0], reinterpret_cast<void*>(18L));
    Set_RVQ_Stdio_Table();
    ASSERT_EQ(RVQGetStdioFctPtr(), const_cast<void**>(StdioFunctionTable));
    FILE* f = std::tmpfile();
    EXPECT_EQ(RVQ_Fprintf()(f, "%s %d", "x", 42), 4);
    std::rewind(f);
    EXPECT_EQ(Rest_Of(f), "x 42");
    std::fclose(f);
}

TEST_F(PositionFiles, StdioSprintfStopsAtItsLimit) {
    typedef int (*Sprintf)(char*, const char*, ...);
    Sprintf print = reinterpret_cast<Sprintf>(StdioFunctionTable[18]);
    std::vector<char> buffer(STDIO_SPRINTF_LIMIT + 64, '#');
    EXPECT_EQ(print(buffer.data(), "%s %d", "Blech", 12), 8);
    EXPECT_STREQ(buffer.data(), "Blech 12");
    std::string long_text(3 * STDIO_SPRINTF_LIMIT, 'a');
    EXPECT_EQ(print(buffer.data(), "%s", long_text.c_str()), STDIO_SPRINTF_LIMIT - 1);
    EXPECT_EQ(std::string(buffer.data()), long_text.substr(0, STDIO_SPRINTF_LIMIT - 1));
    EXPECT_EQ(buffer[STDIO_SPRINTF_LIMIT], '#');  // nothing written past the limit
}
