// Error boxes, message tables and the small print-list file services.
#include "printlist/message_tables.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "print_list_capture.h"
#include "printlist/position_frame.h"

namespace {

namespace fs = std::filesystem;

class MessageTables : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Batch_Refresh_Flag(0);
        Reset_Platform();
        Reset_OLI_Tables();
        Reset_Message_Tables();
        root = fs::temp_directory_path() / ("message_tables_" + std::to_string(::getpid()));
        fs::create_directories(root);
        Set_Base_Path((root / "POS").string().c_str());
        Set_Print_List_Suffix("_01.OLI");
    }
    void TearDown() override {
        Reset_Position_Files();
        fs::remove_all(root);
    }
    std::string File(const char* name) {
        std::ifstream in(root / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path root;
};

TEST_F(MessageTables, ErrorBoxes) {
    EXPECT_EQ(Show_Read_Error_Box(), 101);
    EXPECT_EQ(Show_Write_Error_Box(), 102);
    EXPECT_EQ(Show_Data_Error_Box(), 103);
    const auto& shown = Platform_Messages();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Lesefehler !!!");
    EXPECT_EQ(shown[1].text, "Schreibfehler !!!");
    EXPECT_EQ(shown[2].text, "Datenfehler !!!");
}

TEST_F(MessageTables, CollectedLinesShownOnceAdjusted) {
    FILE* table = Open_Message_Table(".ERR");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Add_Message_Line(table, 7, "Blech zu d\x81nn: 100%"), 7);
    EXPECT_EQ(Add_Message_Line(nullptr, 9, "nichts"), 9);
    Add_Message_Line(table, 8, "zweite Zeile");
    Show_Message_Table(table);
    Show_Message_Table(table);
    std::fclose(table);
    EXPECT_EQ(File("POS.ERR"),
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Blech zu d\x81nn: 100%\n zweite Zeile\n#END_OF_TEXT\n#END_OF_TEXT\n");
    const auto& sheets = Shown_OLI_Table_Sheets();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].title, "Fehlermeldungen");
    EXPECT_EQ(sheets[0].rows, (std::vector<std::string>{"Blech zu d\x81nn: 100%", "zweite Zeile"}));
    const std::vector<int> geometry = {512, 5, 5, Get_NPIXEL_X() - 12, Get_NPIXEL_Y() - 12, (Get_NPIXEL_X() - 7) / 2,
                                       (Get_NPIXEL_Y() - 7) / 2, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(sheets[0].geometry, geometry);
    OLITableColours colours;
    getOLITableColours(&colours);
    EXPECT_EQ(colours.words[0], Nearest_Color_Index(240, 240, 240));
    EXPECT_EQ(colours.words[1], Nearest_Color_Index(240, 240, 240));
    // Adjusted once: a colour changed later stays.
    colours.words[0] = 1;
    setOLITableColours(&colours);
    Show_Message_Table(nullptr);
    EXPECT_EQ(Init_OLI_Table_Colours(), 1);
    getOLITableColours(&colours);
    EXPECT_EQ(colours.words[0], 1);
}

TEST_F(MessageTables, AppendingFiles) {
    PrintListCapture destination, source;
    std::fputs("Zeile 1\nZeile 2\n", source.stream());
    EXPECT_EQ(Append_Check_Failed_Note(destination.stream(), nullptr), 0);
    EXPECT_EQ(destination.Text(), " \xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr\n#END_OF_TEXT\n");
    EXPECT_EQ(Append_Text_File(destination.stream(), source.stream()), 0);
    EXPECT_NE(destination.Text().find("#END_OF_TEXT\nZeile 1\nZeile 2\n#END_OF_TEXT\n"), std::string::npos);
    EXPECT_EQ(Append_Text_File(nullptr, source.stream()), 1);
    EXPECT_EQ(Append_Check_Failed_Note(nullptr, source.stream()), 1);
}

TEST_F(MessageTables, GuillemetLines) {
    PrintListCapture file;
    EXPECT_EQ(Write_Guillemet_Line(file.stream(), "HEA 300"), 0);
    EXPECT_EQ(Write_Guillemet_Line(file.stream(), nullptr), 1);
    EXPECT_EQ(file.Text(), "\xAEHEA 300\xAF\n");
    std::rewind(file.stream());
    char buffer[101];
    EXPECT_EQ(Read_Guillemet_Field(file.stream(), buffer), 0);
    EXPECT_STREQ(buffer, "HEA 300");
    EXPECT_EQ(Read_Guillemet_Field(file.stream(), buffer), 1);  // end of file
}

TEST_F(MessageTables, SimplePrintList) {
    FILE* stream = Open_Simple_Print_List("12", "Kranbahn", 0);
    ASSERT_NE(stream, nullptr);
    std::fclose(stream);
    EXPECT_EQ(File("POS_01.OLI"),
              "#NEWPAGE\n#LAYOUT flags 0x380\n#LAYOUT layout 4115\n#CONTENTS\n POS. 12: Kranbahn\n");
}

}  // namespace
