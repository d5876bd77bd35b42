// Chapter headings, bookmarks and the page-layout state of the print list.
#include "printlist/heading_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "print_list_capture.h"
#include "printlist/graphics_writer.h"
#include "printlist/print_list_writer.h"

namespace {

class Headings : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_OLI_Writer();
        Reset_OLI_Heading_Writer();
        Reset_OLI_Graphic_State();
    }
    void TearDown() override { Reset_OLI_Graphic_State(); }
    // The set-up of the document frame: inline numbers, level-1 chapters as bookmark nodes.
    void Frame_Numbering() {
        Init_OLI_Heading_Numbering(0, 0, 1);
        Set_OLI_Bookmark_Depth(6);
        Set_OLI_Bookmark_Node_Depth(1);
    }
    PrintListCapture list;
    FILE* f() { return list.stream(); }
};

// The bytes of a chapter (level 1) and a section (level 2) heading with inline numbers.
std::string Chapter(const std::string& number, const std::string& text) {
    return "#LAYOUT ypos 1 0.254\n#LAYOUT reserve 3\n#LAYOUT bookmark 0x10 \xCE@" + number + " " + text +
           "\n\n#SHOWPARA\n0x0\n5\n-1\n \xCE@" + number + " " + text +
           "\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n#LAYOUT ypos 1 0.1\n#LAYOUT ypos 1 -0.19\n";
}
std::string Section(const std::string& number, const std::string& text) {
    return "#LAYOUT ypos 1 0.254\n#LAYOUT reserve 3\n#LAYOUT bookmark 0x0 \xCE@" + number + " " + text +
           "\n\n#SHOWPARA\n0x0\n4\n-1\n \xCEH\xCE@" + number + " " + text +
           "\xCEr\n#END_OF_TEXT\n0x0\n-1\n";
}
const std::string kCloseNode = "#LAYOUT bookmark 0x11\n";

TEST_F(Headings, NumberingAndBookmarksOfAPrintList) {
    Frame_Numbering();
    EXPECT_STREQ(Get_OLI_Heading_Number(), "???");
    Write_OLI_Section_Heading(f(), 1, "Querschnitt");
    Write_OLI_Section_Heading(f(), 2, "Steg %d", 1);
    Write_OLI_Section_Heading(f(), 2, "Gurt");
    EXPECT_STREQ(Get_OLI_Heading_Number(), "1.2.");
    Write_OLI_Section_Heading(f(), 1, "Nachweise");
    Write_OLI_Section_Heading(f(), 2, "Beulen");
    EXPECT_EQ(list.Text(), Chapter("1.", "Querschnitt") + Section("1.1.", "Steg 1") +
                               Section("1.2.", "Gurt") + kCloseNode + Chapter("2.", "Nachweise") +
                               Section("2.1.", "Beulen"));
    EXPECT_STREQ(Get_OLI_Heading_Number(), "2.1.");
}

TEST_F(Headings, NullStreamNeitherWritesNorCounts) {
    Frame_Numbering();
    Write_OLI_Section_Heading(nullptr, 1, "A");
    Count_OLI_Section_Heading(nullptr, 1, "A");
    Write_OLI_Section_Heading_Flags(nullptr, 2, 0, "B");
    EXPECT_EQ(Get_OLI_Heading_Counter(1), 0);
    EXPECT_EQ(Get_OLI_Heading_Counter(2), 0);
    EXPECT_EQ(Get_OLI_Writer_State().state, 0);
}

TEST_F(Headings, FlagsFormClosesNoNode) {
    Frame_Numbering();
    Write_OLI_Section_Heading(f(), 1, "A");
    std::string before = list.Text();
    Write_OLI_Section_Heading_Flags(f(), 1, 0x10, "B");
    std::string added = list.Text().substr(before.size());
    EXPECT_EQ(added, Chapter("2.", "B"));
    Write_OLI_Section_Heading_No_Bookmark(f(), 2, "C");
    EXPECT_EQ(list.Text().find("bookmark 0x0"), std::string::npos);
}

TEST_F(Headings, CountingWritesNoText) {
    Frame_Numbering();
    Count_OLI_Section_Heading(f(), 1, "%s", "Anhang");
    EXPECT_EQ(list.Text(), "#LAYOUT bookmark 0x10 \xCE@1. Anhang\n#LAYOUT ypos 1 -0.19\n");
    EXPECT_EQ(Get_OLI_Heading_Counter(1), 1);
    EXPECT_EQ(Get_OLI_Heading_Numbering().output_switch, 1);
}

TEST_F(Headings, LevelZeroNeitherCountsNorBookmarks) {
    Frame_Numbering();
    Set_OLI_Font_Class(3);
    Write_OLI_Section_Heading(f(), 0, "Hinweis");
    EXPECT_EQ(list.Text(),
              "#LAYOUT ypos 1 0.114\n\n#SHOWPARA\n0x0\n4\n-1\n \xCEHHinweis\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Get_OLI_Font_Class(), 3);  // switched back
    EXPECT_EQ(Get_OLI_Heading_Counter(1), 0);
    Write_OLI_Section_Heading(f(), -1, "nothing");
    EXPECT_EQ(list.Text().find("nothing"), std::string::npos);
}

TEST_F(Headings, DeepLevelsCountOnLevelSix) {
    Frame_Numbering();
    Write_OLI_Section_Heading(f(), 1, "A");
    Write_OLI_Section_Heading(f(), 9, "tief");
    Write_OLI_Section_Heading(f(), 9, "tiefer");
    EXPECT_STREQ(Get_OLI_Heading_Number(), "1.0.0.0.0.2.");
}

TEST_F(Headings, NoNumbersStyle) {
    Init_OLI_Heading_Numbering(0, 0, 3);
    Set_OLI_Bookmark_Depth(6);
    Set_OLI_Bookmark_Node_Depth(1);
    EXPECT_EQ(Get_OLI_Heading_Number(), nullptr);
    Write_OLI_Section_Heading(f(), 2, "Steg");
    EXPECT_NE(list.Text().find("#LAYOUT bookmark 0x0 Steg\n"), std::string::npos);
    EXPECT_NE(list.Text().find(" \xCEHSteg\xCEr\n"), std::string::npos);
}

TEST_F(Headings, HangingNumberColumn) {
    Init_OLI_Heading_Numbering(0, 1, 0);  // narrow columns of 0.28 cm, numbers in a column
    Set_OLI_Bookmark_Depth(6);
    Set_OLI_Bookmark_Node_Depth(1);
    Write_OLI_Section_Heading(f(), 1, "A");
    // indent = 0.28 (one level) + 0.35
    EXPECT_EQ(list.Text(),
              "#LAYOUT margins 1 0 0\n#LAYOUT ypos 1 0.254\n#LAYOUT reserve 3\n"
              "#LAYOUT bookmark 0x10 \xCE@1. A\n"
              "\n#SHOWPARA\n0x40\n5\n0x0 1\n1 0.63\n-1\n \xCE@1.\xCEtA\n"
              "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n#LAYOUT ypos 1 0.1\n#LAYOUT margins 1 0.63 0\n"
              "#LAYOUT ypos 1 -0.19\n");
    EXPECT_NEAR(Get_OLI_Left_Margin(), 0.63, 1e-6);
}

TEST_F(Headings, OlderGraphicsFormat) {
    Frame_Numbering();
    Set_OLI_Graphic_Format_Level(334);
    Write_OLI_Section_Heading(f(), 1, "Querschnitt");
    Write_OLI_Section_Heading(f(), 2, "Steg");
    EXPECT_EQ(list.Text(),
              "#LAYOUT margins 1 0 0\n#LAYOUT reserve 3\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
              " 2 0.000000 0.200000 \xAE" "1. Querschnitt\xAF\n -1\n"
              "#LAYOUT bookmark 0x10 1. Querschnitt\n#LAYOUT bookmark 0xf \n"
              "#LAYOUT ypos 1 -0.6\n#LAYOUT margins 1 0 0\n#LAYOUT ypos 1 -0.19\n"
              "#LAYOUT margins 1 0 0\n#LAYOUT reserve 3\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.700000\n 7 4\n"
              " 2 0.000000 0.100000 \xAE" "1.1. Steg\xAF\n 2 0.010000 0.100000 \xAE" "1.1. Steg\xAF\n"
              " 2 0.000000 0.110000 \xAE" "1.1. Steg\xAF\n 2 0.010000 0.110000 \xAE" "1.1. Steg\xAF\n -1\n"
              "#LAYOUT bookmark 0x0 1.1. Steg\n#LAYOUT bookmark 0xf \n"
              "#LAYOUT ypos 1 -0.6\n#LAYOUT margins 1 0 0\n");
    EXPECT_STREQ(Get_OLI_Heading_Number(), "1.1.");
}

TEST_F(Headings, LayoutInstructionClosesAnOpenText) {
    Write_OLI_Line(f(), "Zeile\n");
    Add_OLI_Space_Before(0.3);
    Move_OLI_Y_Lines(f(), 2.0);
    Write_OLI_Line(f(), "weiter\n");
    EXPECT_EQ(list.Text(),
              "\n#SHOWPARA\n0x0\n4\n-1\n Zeile\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n"
              "#LAYOUT ypos 1 0.76\n\n#SHOWPARA\n0x0\n4\n-1\n weiter\n");
}

TEST_F(Headings, CharactersPerLine) {
    struct Case {
        double left_margin;
        int font_class;
        int characters;
    } cases[] = {
        {0.0, 4, 96}, {0.0, 5, 73}, {8.5, 4, 48}, {0.0, 3, 125}, {0.0, 42, 96}, {1.0, 5, 69},
    };
    for (const auto& c : cases) {
        Get_OLI_Page_Layout().left_margin = static_cast<float>(c.left_margin);
        EXPECT_EQ(Get_OLI_Line_Characters(c.font_class), c.characters)
            << c.left_margin << " cm, class " << c.font_class;
    }
    Get_OLI_Page_Layout().left_margin = 0;
    EXPECT_EQ(Get_OLI_Text_Line_Characters(), 106);  // text font class 7
}

TEST_F(Headings, PositionSlots) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Store_OLI_Y_Position(f()), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Store_OLI_Y_Position(f()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    Restore_OLI_Y_Position_Keep(f(), 4);
    Restore_OLI_Y_Position(f(), 4);
    Restore_OLI_Y_Position(f(), 4);  // free now: nothing
    Restore_OLI_Y_Position(f(), 12);
    EXPECT_EQ(Store_OLI_Y_Position(f()), 4);
    std::string text = list.Text();
    EXPECT_NE(text.find("#LAYOUT store 9\n#LAYOUT restore 4\n#LAYOUT restore 4\n#LAYOUT store 4\n"),
              std::string::npos);
    Free_All_OLI_Y_Positions();
    EXPECT_EQ(Store_OLI_Y_Position(f()), 0);
    EXPECT_EQ(Store_OLI_Y_Position(nullptr), -1);
}

TEST_F(Headings, MarginsAndTrailingBlanks) {
    Set_OLI_Left_Margin(f(), 1.5);
    Set_OLI_Right_Margin(f(), 2.0);
    Set_OLI_Left_Margin(nullptr, 9.0);  // null stream: nothing
    EXPECT_EQ(list.Text(), "#LAYOUT margins 1 1.5 0\n#LAYOUT margins 1 1.5 2\n");
    EXPECT_EQ(Get_OLI_Left_Margin(), 1.5);
    EXPECT_EQ(Length_Without_Trailing_Blanks("ab  "), 2);
    EXPECT_EQ(Length_Without_Trailing_Blanks("   "), 0);
    EXPECT_EQ(Length_Without_Trailing_Blanks(nullptr), 0);
}

}  // namespace
