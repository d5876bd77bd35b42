// The frame of a position's print list, the module code, list items and table cells.
#include "printlist/position_frame.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/base.h"
#include "file_limit_support.h"
#include "print_list_capture.h"
#include "printlist/heading_writer.h"
#include "printlist/print_list_writer.h"
#include "printlist/verdict_words.h"

namespace {

namespace fs = std::filesystem;

const std::string kRed = "\xCE{C 1 230 0 0}";
const std::string kOff = "\xCE{C 768}";

// A position folder with its base path, and EXEC holding the module's VERSION file.
class PositionFrame : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_OLI_Writer();
        Reset_OLI_Heading_Writer();
        root = fs::temp_directory_path() / ("frame_test_" + std::to_string(::getpid()));
        fs::create_directories(root / "exec" / "Y3-EC370");
        Set_Base_Path((root / "POS").string().c_str());
        Set_Print_List_Suffix("_03.OLI");
        setenv("EXEC", (root / "exec").string().c_str(), 1);
        setenv("STEGBLECH_APPLICATION", "160", 1);
    }
    void TearDown() override {
        Reset_Position_Files();
        fs::remove_all(root);
    }
    void Write_Version(const std::string& text) {
        std::ofstream(root / "exec" / "Y3-EC370" / "VERSION") << text;
    }
    std::string Print_List() {
        std::ifstream in(root / "POS_03.OLI", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path root;
};

TEST_F(PositionFrame, ContentsEntryAndVersionHeading) {
    Write_Version("Modul ?? Version 5.0\n");
    FILE* stream = Open_Position_Print_List("3", "Tr\x84ger", 1, 16.0, 0);
    ASSERT_NE(stream, nullptr);
    Close_Position_Print_List(stream);
    EXPECT_EQ(Print_List(),
              "#LAYOUT reserve 16\n"
              "#CONTENTS\n POS. 3: Tr\x84ger\n"
              "#LAYOUT store 1\n#LAYOUT margins 1 12 0\n"
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESModul QP Version 5.0\n#END_OF_TEXT\n"
              "#LAYOUT restore 1\n#LAYOUT margins 1 0 0\n");
    // The frame sets up inline numbers with level-1 chapters as bookmark nodes.
    const HeadingNumbering& h = Get_OLI_Heading_Numbering();
    EXPECT_EQ(h.inline_numbers, 1);
    EXPECT_EQ(h.no_numbers, 0);
    EXPECT_EQ(h.bookmark_depth, 6);
    EXPECT_EQ(h.bookmark_node_depth, 1);
}

TEST_F(PositionFrame, NewPageWithoutVersionFile) {
    FILE* stream = Open_Position_Print_List("", "", 0, 6.0, 1);
    ASSERT_NE(stream, nullptr);
    Close_Position_Print_List(stream);
    EXPECT_EQ(Print_List(),
              "\n#SHOWPARA\n0x0\n4\n-1\n #NEWPAGE\n#END_OF_TEXT\n0x0\n-1\n"
              "#LAYOUT reserve 6\n#CONTENTS\n\n");
    EXPECT_EQ(Get_OLI_Heading_Numbering().no_numbers, 1);
}

TEST_F(PositionFrame, ContentsTexts) {
    struct Case {
        const char* number;
        const char* title;
        std::string line;
    } cases[] = {
        {"3", "Kranbahn", " POS. 3: Kranbahn"},
        {"3", "", " POS. 3"},
        {"", "Kranbahn", " Kranbahn"},
        {"", "", ""},
        {"7", "100% Last", " POS. 7: 100% Last"},
    };
    for (const auto& c : cases) {
        Reset_OLI_Writer();
        FILE* stream = Open_Position_Print_List(c.number, c.title, 1, 6.0, 0);
        ASSERT_NE(stream, nullptr);
        Close_Position_Print_List(stream);
        EXPECT_EQ(Print_List(), "#LAYOUT reserve 6\n#CONTENTS\n" + c.line + "\n") << c.number << c.title;
    }
}

TEST_F(PositionFrame, NoFileNoFrame) {
    Set_Print_List_Suffix("");
    EXPECT_EQ(Open_Position_Print_List("1", "x", 1, 6.0, 0), nullptr);
    Set_Base_Path((root / "missing" / "POS").string().c_str());
    Set_Print_List_Suffix("_03.OLI");
    EXPECT_EQ(Open_Position_Print_List("1", "x", 1, 6.0, 0), nullptr);
    Close_Position_Print_List(nullptr);
}

TEST(ModuleCode, ByApplication) {
    struct Case {
        const char* application;
        std::string letters, digits, folder;
    } cases[] = {
        {"160", "QP", "70", "Y3-EC370"},
        {"162", "QR", "72", "Y3-EC372"},
        {"163", "QT", "73", "Y3-EC373"},
        {"150", "??", "??", "Y3-EC3??"},
    };
    for (const auto& c : cases) {
        setenv("STEGBLECH_APPLICATION", c.application, 1);
        char two[2];
        EXPECT_EQ(std::string(Get_Module_Letters(two), 2), c.letters) << c.application;
        EXPECT_EQ(std::string(Get_Module_Number(two), 2), c.digits) << c.application;
        EXPECT_STREQ(Get_Module_Folder_Name(), c.folder.c_str()) << c.application;
        EXPECT_EQ(std::string(Get_Other_Module_Letters(two), 2), "??");
    }
    setenv("STEGBLECH_APPLICATION", "160", 1);
}

TEST(TableCells, RatioCell) {
    struct Case {
        double governing, value;
        std::string three, two;
    } cases[] = {
        {0.5, 1.001, "   1.001", "    1.00"},                                  // not red
        {0.5, 1.0011, " " + kRed + "  1.001" + kOff, "    1.00"},              // red
        {1.0011, 1.0011, " " + kRed + "\xCEu  1.001\xCEr" + kOff, " \xCEu   1.00\xCEr"},
        {0.5, 0.0001, "   ---  ", "    --- "},
        {0.5, -0.0001, kRed + "  Fehler" + kOff, kRed + "  Fehler" + kOff},
        {-2.0, -0.5, "  -0.500", "   -0.50"},                                  // bare number
        {0.25, 0.25, " \xCEu  0.250\xCEr", " \xCEu   0.25\xCEr"},
    };
    for (const auto& c : cases) {
        PrintListCapture three, two;
        Write_OLI_Ratio_Cell(three.stream(), c.governing, c.value);
        Write_OLI_Ratio_Cell_2(two.stream(), c.governing, c.value);
        EXPECT_EQ(three.Text(), c.three) << c.governing << " " << c.value;
        EXPECT_EQ(two.Text(), c.two) << c.governing << " " << c.value;
    }
    Write_OLI_Ratio_Cell(nullptr, 1.0, 1.0);
}

TEST(TableCells, MarkedAndFixedCells) {
    PrintListCapture list;
    Write_OLI_Cell_Marked_2(list.stream(), 5.0, 7.0, 7.0005);
    Write_OLI_Cell_Marked_2(list.stream(), 5.0, 7.0, 7.002);
    Write_OLI_Cell_Marked_3(list.stream(), 5.0, 7.0, 5.00005);
    Write_OLI_Cell_8_1(list.stream(), 12.345);
    Write_OLI_Cell_4_1(list.stream(), 2.25);
    Write_OLI_Cell_9_2(list.stream(), -3.14159);
    EXPECT_EQ(list.Text(), " \xCEu    7.00\xCEr     7.00 \xCEu   5.000\xCEr     12.3  2.2     -3.14");
}

TEST(ListItems, ThreePerLine) {
    Reset_OLI_Writer();
    PrintListCapture list;
    const char* items[] = {"S235", "S275", "S355", "S420", "S460"};
    for (int i = 0; i < 5; ++i) Write_OLI_List_Item(list.stream(), i, 0, items[i]);
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n S235;  S275;  S355\n S420;  S460");
    EXPECT_EQ(Write_OLI_List_Item(nullptr, 7, 3, "x"), 7);
    EXPECT_EQ(Write_OLI_List_Item(list.stream(), 8, 3, ""), 8);
}

TEST(PathHelpers, DirectoryAndCopy) {
    EXPECT_STREQ(Get_Path_Directory("/data/pos/POS_01.INP"), "/data/pos/");
    EXPECT_STREQ(Get_Path_Directory(nullptr), "");
    std::string relative = Get_Path_Directory("sub/file.txt");
    EXPECT_EQ(relative, fs::current_path().string() + "/sub/");

    fs::path dir = fs::temp_directory_path() / ("copy_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "a.txt") << "Zeile 1\nZeile 2\n";
    EXPECT_EQ(Copy_Text_File((dir / "a.txt").c_str(), (dir / "b.txt").c_str()), 0);
    std::ifstream in(dir / "b.txt");
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "Zeile 1\nZeile 2\n");
    EXPECT_EQ(Copy_Text_File((dir / "none.txt").c_str(), (dir / "c.txt").c_str()), 1);
    fs::remove_all(dir);
}

TEST(PathHelpers, CopyOnAFullDiskLeavesTheDestinationAsItWas) {
    fs::path dir = fs::temp_directory_path() / ("copy_full_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string source = (dir / "big.txt").string(), destination = (dir / "old.txt").string();
    std::ofstream(source) << std::string(100000, 'x');
    std::ofstream(destination) << "alter Inhalt\n";
    // Files may grow to 4096 bytes only: the copy of 100000 bytes fails part way.
    int result = Run_With_File_Size_Limit(4096, [&] { return Copy_Text_File(source.c_str(), destination.c_str()); });
    EXPECT_EQ(result, 1);
    std::ifstream in(destination);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "alter Inhalt\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 2);  // no leftover
    fs::remove_all(dir);
}

}  // namespace
