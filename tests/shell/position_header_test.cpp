// The position header file: the layouts of three lines and of one line "number:title", the
// limits of number and title, and the name formed from the component identifier.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/base.h"
#include "shell/shell.h"
#include "test_support.h"

namespace {

void Write_File(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(PositionHeader, LayoutsAndLimits) {
    TempFolder folder;
    const std::string title60(60, 'T');
    struct Case {
        std::string text;
        int result;
        std::string number, title;
        const char* what;
    } cases[] = {
        {"12:Kranbahn Achse 3\n", 0, "12", "Kranbahn Achse 3", "one line: number, colon, title"},
        {"Projekt\n12\nKranbahn Achse 3\n", 0, "12", "Kranbahn Achse 3", "three lines"},
        {"Projekt\r\n7\r\nHalle\r\n", 0, "7", "Halle", "three lines with CR LF"},
        {"Projekt\n1234567\n" + title60 + "\nmore\n", 0, "123456", std::string(50, 'T'), "number cut to 6, title to 50"},
        {"Projekt\n12\n", 1, "12", "", "two lines: short, number only"},
        {"Projekt\n12", 1, "12", "", "two lines without final break"},
        // A number line longer than the reader's buffer is skipped to its end, so the title is
        // still line 3.
        {"Projekt\n" + std::string(40, '9') + "\nTitel\n", 0, "999999", "Titel", "long number line"},
        {"nur eine Zeile\n", 1, "nur ei", "", "one line without colon"},
        {"", 1, "", "", "empty file"},
    };
    for (const Case& c : cases) {
        const std::string path = folder.file("P001_01.TXT");
        Write_File(path, c.text);
        EXPECT_EQ(Parse_Position_Header_File(path.c_str()), c.result) << c.what;
        EXPECT_EQ(std::string(Get_Position_File_Names().number), c.number) << c.what;
        EXPECT_EQ(std::string(Get_Position_File_Names().title), c.title) << c.what;
    }
    EXPECT_EQ(Parse_Position_Header_File(folder.file("missing.TXT").c_str()), 1);
    EXPECT_STREQ(Get_Position_File_Names().number, "");
    Reset_Position_Files();
}

// The header name is the first four characters of the identifier and the header suffix, in the
// current directory (P0017 with File-Id 1 reads P001_01.TXT).
TEST(PositionHeader, NameFromFirstFourCharacters) {
    TempFolder folder;
    Write_File(folder.file("P001_01.TXT"), "5:Stuetze\n");
    const std::string here = std::filesystem::current_path().string();
    std::filesystem::current_path(folder.path());
    EXPECT_EQ(Read_Position_Header_File("P0017", "_01.TXT"), 0);
    std::filesystem::current_path(here);
    EXPECT_STREQ(Get_Position_File_Names().number, "5");
    EXPECT_STREQ(Get_Position_File_Names().title, "Stuetze");
    Reset_Position_Files();
}

// The four characters are those of the base path's file-name part, and the header lies in the
// position's folder: base "ab/P0017" reads "ab/P001_01.TXT", not "ab/P_01.TXT" (the first four
// characters of the whole path) nor a file of the current folder; an absolute base path reads
// its own folder too.
TEST(PositionHeader, NameFromTheFileNameInThePositionsFolder) {
    TempFolder folder;
    std::filesystem::create_directories(folder.file("ab"));
    Write_File(folder.file("ab/P001_01.TXT"), "5:Stuetze\n");
    Write_File(folder.file("ab/P_01.TXT"), "9:andere Position\n");
    Write_File(folder.file("P001_01.TXT"), "7:Position des Ordners darueber\n");
    const std::string here = std::filesystem::current_path().string();
    std::filesystem::current_path(folder.path());
    const struct {
        std::string base;
        const char* what;
    } cases[] = {
        {"ab/P0017", "relative base path"},
        {folder.file("ab/P0017"), "absolute base path"},
        {"./ab/P001", "base path of four characters"},
    };
    for (const auto& c : cases) {
        Reset_Position_Files();
        EXPECT_EQ(Read_Position_Header_File(c.base.c_str(), "_01.TXT"), 0) << c.what;
        EXPECT_STREQ(Get_Position_File_Names().number, "5") << c.what;
        EXPECT_STREQ(Get_Position_File_Names().title, "Stuetze") << c.what;
    }
    std::filesystem::current_path(here);
    Reset_Position_Files();
}

}  // namespace
