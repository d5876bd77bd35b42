// Message lines on the dialog page: a page hands its writer to the message output, which then
// shows its lines there with their mark-up.
#include "toolkit/page_style.h"

#include <gtest/gtest.h>

#include "base/base.h"
#include "toolkit/view_areas.h"

namespace {

// The items of an area in list order.
std::vector<const ViewAreaItem*> Items_Of(int area) {
    std::vector<const ViewAreaItem*> items;
    for (const ViewAreaItem* item = Get_View_Area_First_Item(area); item != nullptr; item = item->next)
        items.push_back(item);
    return items;
}

class MessagePage : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Message_Output();
        Reset_View_Areas();
        Reset_Page_Style();
    }
    void TearDown() override { Reset_Message_Output(); }
};

TEST_F(MessagePage, PageLinesInterpretTheirMarkup) {
    int area = Create_Scrollable_View_Area(0, 0, 400, 300, 0, 0);
    Begin_Page_Items(area);
    Set_Message_Output_Mode(MESSAGE_MODE_PAGE);
    Emit_Message("^b^2fett");
    Emit_Message("normal\n");
    // plain text, a colour code, plain text again
    Emit_Message("ab\xCE" "C255 rot\xCE" "cz");
    const auto items = Items_Of(area);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(std::string(items[0]->text), "fett");
    EXPECT_EQ(items[0]->font, 0x1000);
    EXPECT_EQ(items[0]->x2, 1);  // the bold bit becomes style 1
    EXPECT_EQ(items[0]->x1, 15);
    EXPECT_EQ(items[0]->y1, 20);
    EXPECT_EQ(std::string(items[1]->text), "normal");  // the trailing line feed is removed
    EXPECT_EQ(items[1]->font, 0x1000);
    EXPECT_EQ(items[1]->x2, 0);
    EXPECT_EQ(items[1]->y1, 28);  // "^2": half a line step
    EXPECT_EQ(std::string(items[2]->text), "ab");
    EXPECT_EQ(std::string(items[3]->text), "rot");
    EXPECT_EQ(items[3]->colour, 255);
    EXPECT_EQ(std::string(items[4]->text), "z");
    EXPECT_EQ(items[4]->colour, Get_Page_Text_Colour());
    EXPECT_EQ(items[4]->y1, 44);
    EXPECT_GT(items[3]->x1, items[2]->x1);
    EXPECT_GT(items[4]->x1, items[3]->x1);
}

TEST_F(MessagePage, ModeIsRestoredAfterEmitInMode) {
    int area = Create_Scrollable_View_Area(0, 0, 400, 300, 0, 0);
    Begin_Page_Items(area);
    ASSERT_EQ(Open_Message_List(), 0);
    Set_Message_Output_Mode(MESSAGE_MODE_PAGE);
    Emit_Message("eins");
    Emit_Message_In_Mode(MESSAGE_MODE_LIST, "in die Liste");
    EXPECT_EQ(Get_Message_Output_Mode(), MESSAGE_MODE_PAGE);
    Emit_Message("zwei");
    const auto items = Items_Of(area);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->y1, 20);  // the restored page mode starts its lines at 15, 20 again
    EXPECT_EQ(Get_Message_List_Count(0), 1);
}

TEST_F(MessagePage, NoPageNoLines) {
    // Without a page the page mode shows nothing, and a page begun later starts at the top.
    Set_Message_Output_Mode(MESSAGE_MODE_PAGE);
    EXPECT_EQ(Emit_Message("verloren"), 1);
    int area = Create_Scrollable_View_Area(0, 0, 400, 300, 0, 0);
    Begin_Page_Items(area);
    Emit_Message("sichtbar");
    const auto items = Items_Of(area);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(std::string(items[0]->text), "sichtbar");
    EXPECT_EQ(items[0]->y1, 20);
}

}  // namespace
