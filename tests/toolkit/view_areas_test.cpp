// Scrollable view areas: slots, scroll position, extent grown by the items, modifiers and the
// marker cut.
#include <cstdlib>
#include <string>

#include "base/base.h"
#include "toolkit/view_area_fixture.h"

namespace {

int Redraws = 0;
void Count_Redraw(int, int, int, int, void*) { ++Redraws; }

// A line down to content height 1000 in a 200 x 100 area with a vertical slider: view 183 x 100,
// scroll range 1000 + 10 - 100 = 910.
int Tall_Area() {
    int area = Create_Scrollable_View_Area(10, 10, 210, 110, 0, 1);
    Add_Line_to_View_Area(area, 0, 0, 0, 1000, 0);
    return area;
}

using ViewAreaSlots = ViewAreaTest;

TEST_F(ViewAreaSlots, TwentyFirstCreationFailsUntilASlotIsRemoved) {
    for (int i = 0; i < MAX_SCROLLABLE_VIEW_AREAS; ++i) ASSERT_EQ(Create_Scrollable_View_Area(0, 0, 50, 50, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 50, 50, 0, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
    // the -1 of the failed creation makes every operation a no-op
    Add_Text_to_View_Area(-1, 10, 10, "x", 0x1000, 0, 0);
    EXPECT_EQ(Get_Scrollable_View_Area_Background(-1), -1);
    Remove_Scrollable_View_Area(7);
    Remove_Scrollable_View_Area(4);
    EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 50, 50, 0, 0), 4);  // the lowest free number
    EXPECT_EQ(Reserve_Scrollable_View_Area(), 7);
    EXPECT_EQ(Get_Scrollable_View_Area(7)->area, VIEW_AREA_RESERVED);
}

TEST_F(ViewAreaSlots, RemoveAllFreesEverySlotAndReservedSlotsGetTheirAreaLater) {
    int reserved = Reserve_Scrollable_View_Area();
    Create_Scrollable_View_Area(0, 0, 50, 50, 0, 0);
    Add_Text_to_View_Area(reserved, 10, 10, "x", 0x1000, 0, 0);
    Show_Scrollable_View_Area(reserved);  // no library area yet: nothing
    Create_Reserved_Scrollable_View_Area(reserved, 10, 10, 110, 110, 1, 0);
    const ScrollableViewArea* slot = Get_Scrollable_View_Area(reserved);
    EXPECT_NE(slot->area, VIEW_AREA_RESERVED);
    EXPECT_EQ(slot->bottom, 93);
    EXPECT_EQ(slot->drawing, 1);
    EXPECT_NE(slot->first, nullptr) << "items added while reserved stay";
    Create_Reserved_Scrollable_View_Area(reserved, 0, 0, 10, 10, 0, 0);  // only once
    EXPECT_EQ(Get_Scrollable_View_Area(reserved)->bottom, 93);
    Remove_All_Scrollable_View_Areas();
    for (int i = 0; i < MAX_SCROLLABLE_VIEW_AREAS; ++i) EXPECT_EQ(Get_Scrollable_View_Area(i), nullptr) << i;
    EXPECT_EQ(Create_Scrollable_View_Area(0, 0, 50, 50, 0, 0), 0);
}

TEST_F(ViewAreaSlots, SlidersTakeSeventeenPixelsOfTheView) {
    struct Case {
        int h, v, width, height;
    } cases[] = {{0, 0, 300, 200}, {1, 0, 300, 183}, {0, 1, 283, 200}, {1, 1, 283, 183}};
    for (const Case& c : cases) {
        int area = Create_Scrollable_View_Area(10, 20, 310, 220, c.h, c.v);
        int w = 0, h = 0, x = 0, y = 0;
        Get_Scrollable_View_Area_Size(area, &w, &h);
        Get_Scrollable_View_Area_Origin(area, &x, &y);
        EXPECT_EQ(w, c.width) << "sliders " << c.h << c.v;
        EXPECT_EQ(h, c.height) << "sliders " << c.h << c.v;
        EXPECT_EQ(x, 10);
        EXPECT_EQ(y, 20);
        const ScrollableViewArea* slot = Get_Scrollable_View_Area(area);
        EXPECT_EQ(slot->vslider != 0, c.v == 1);
        EXPECT_EQ(slot->hslider != 0, c.h == 1);
        EXPECT_EQ(slot->frame_flag, 1);
        EXPECT_EQ(slot->drawing, 1);
        EXPECT_EQ(Get_Scrollable_View_Area_Background(area), Nearest_Color_Index(255, 251, 240));
    }
}

TEST_F(ViewAreaSlots, SliderIsActiveOnlyWhenTheContentExceedsTheView) {
    // view 283 x 183; a filled rectangle grows the extent without a margin
    struct Case {
        int x2, y2, h_active, v_active;
    } cases[] = {{283, 183, -1, -1}, {284, 183, 1, -1}, {283, 184, -1, 1}, {100, 900, -1, 1}};
    for (const Case& c : cases) {
        int area = Create_Scrollable_View_Area(10, 20, 310, 220, 1, 1);
        Add_Filled_Rectangle_to_View_Area(area, 0, 0, c.x2, c.y2, 0);
        Show_Scrollable_View_Area(area);
        const ScrollableViewArea* slot = Get_Scrollable_View_Area(area);
        EXPECT_EQ(Get_Element_Activity(slot->hslider), c.h_active) << c.x2 << " x " << c.y2;
        EXPECT_EQ(Get_Element_Activity(slot->vslider), c.v_active) << c.x2 << " x " << c.y2;
        Remove_Scrollable_View_Area(area);
    }
}

TEST_F(ViewAreaSlots, ClearAndShowKeepTheScrollPositionRemoveAndCreateStartAtZero) {
    int area = Tall_Area();
    Set_Scrollable_View_Area_Scroll_Fraction(area, -1.0, 0.5);
    Show_Scrollable_View_Area(area);
    int x = -1, y = -1;
    Get_Scrollable_View_Area_Position(area, &x, &y);
    EXPECT_EQ(y, 455);  // truncate(910 * 0.5)
    Clear_Scrollable_View_Area(area);
    EXPECT_EQ(Get_View_Area_First_Item(area), nullptr);
    int w = -1, h = -1;
    Get_Scrollable_View_Area_Extent(area, &w, &h);
    EXPECT_EQ(h, 0);
    Add_Line_to_View_Area(area, 0, 0, 0, 1000, 0);
    Show_Scrollable_View_Area(area);
    Get_Scrollable_View_Area_Position(area, &x, &y);
    EXPECT_EQ(y, 455);
    Remove_Scrollable_View_Area(area);
    EXPECT_EQ(Get_Scrollable_View_Area(area), nullptr);
    area = Tall_Area();
    Show_Scrollable_View_Area(area);
    Get_Scrollable_View_Area_Position(area, &x, &y);
    EXPECT_EQ(y, 0);
}

// The slider, the wheel and the keys move the library's area on their own: a shown area's
// remembered position follows them, so that what is placed by it (the hit test of an editable
// table, a centred label) stands where the screen shows it.  A position set for the next show
// stays until it is shown.  Content 1010 high in a view of 100: range 910.
TEST_F(ViewAreaSlots, RememberedPositionFollowsTheLibrarysScrolling) {
    const int area = Tall_Area();
    Show_Scrollable_View_Area(area);
    const int library = Get_Scrollable_View_Area(area)->area;
    int x = -1, y = -1;
    struct Case {
        int scrolled, remembered;
    } cases[] = {{300, 300}, {0, 0}, {5000, 910}};
    for (const Case& c : cases) {
        Set_Scrollable_Area_PS(library, 0, c.scrolled);  // as a slider drag does
        Get_Scrollable_View_Area_Position(area, &x, &y);
        EXPECT_EQ(y, c.remembered) << "scrolled to " << c.scrolled;
    }
    Set_Scrollable_Area_PS(library, 0, 200);
    Set_Scrollable_View_Area_Scroll_Fraction(area, -1.0, 0.5);  // pending: 455
    Get_Scrollable_View_Area_Position(area, &x, &y);
    EXPECT_EQ(y, 455) << "the position set for the next show";
    Show_Scrollable_View_Area(area);
    Get_Scrollable_View_Area_Position(area, &x, &y);
    EXPECT_EQ(y, 455);
    Set_Scrollable_Area_PS(library, 0, 100);
    Get_Scrollable_View_Area_Position(area, &x, &y);
    EXPECT_EQ(y, 100) << "shown: the library's again";
}

TEST_F(ViewAreaSlots, ScrollFractionsAndRelativeScrolling) {
    int area = Tall_Area();
    Set_Scrollable_View_Area_Scroll_Fraction(area, 0.5, 2.0);  // no horizontal slider: x stays
    int x = -1, y = -1;
    Get_Scrollable_View_Area_Position(area, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 910);  // 2.0 is the end of the range
    double fx = -1, fy = -1;
    Get_Scrollable_View_Area_Scroll_Fraction(area, &fx, &fy);
    EXPECT_DOUBLE_EQ(fx, 0.0);
    EXPECT_DOUBLE_EQ(fy, 1.0);
    Set_Scrollable_View_Area_Scroll_Fraction(area, 0.0, -0.5);  // negative: y left alone
    Get_Scrollable_View_Area_Position(area, &x, &y);
    EXPECT_EQ(y, 910);

    // relative scrolling starts from the library's position (0 until shown) and stays in range
    struct Case {
        int dy, applied, position;
    } steps[] = {{100, 100, 100}, {-150, -100, 0}, {2000, 910, 910}, {-10, -10, 900}};
    for (const Case& c : steps) {
        int dx = 5, dy = c.dy;
        Scroll_Scrollable_View_Area_By(area, &dx, &dy);
        EXPECT_EQ(dx, 5) << "no horizontal slider: the delta is not touched";
        EXPECT_EQ(dy, c.applied) << "delta " << c.dy;
        Get_Scrollable_View_Area_Position(area, &x, &y);
        EXPECT_EQ(y, c.position) << "delta " << c.dy;
        Show_Scrollable_View_Area(area);
    }
    // content lower than the view: nothing to scroll, never a negative position
    int small = Create_Scrollable_View_Area(10, 10, 210, 110, 0, 1);
    Add_Line_to_View_Area(small, 0, 0, 0, 40, 0);
    int dx = 0, dy = 10;
    Scroll_Scrollable_View_Area_By(small, &dx, &dy);
    EXPECT_EQ(dy, 0);
    Get_Scrollable_View_Area_Position(small, &x, &y);
    EXPECT_EQ(y, 0);
}

TEST_F(ViewAreaSlots, ScrollToRectangle) {
    int area = Tall_Area();
    Add_Owner_Drawn_to_View_Area(area, 0, 0, 5, 5, nullptr, Count_Redraw);
    Show_Scrollable_View_Area(area);
    Redraws = 0;
    Scroll_Scrollable_View_Area_To_Rect(area, 10, 20, 100, 90);  // visible: nothing happens
    EXPECT_EQ(Redraws, 0);
    // below the view: the smallest position that shows it, 500 - 100, reached in 10 steps
    Scroll_Scrollable_View_Area_To_Rect(area, 10, 450, 100, 500);
    int x = -1, y = -1;
    Get_Scrollable_View_Area_Position(area, &x, &y);
    EXPECT_EQ(y, 400);
    EXPECT_EQ(Redraws, 10);
    // above the position: its start; taller than the view: its start as well
    Scroll_Scrollable_View_Area_To_Rect(area, 0, 100, 10, 150);
    Get_Scrollable_View_Area_Position(area, &x, &y);
    EXPECT_EQ(y, 100);
    Scroll_Scrollable_View_Area_To_Rect(area, 0, 600, 10, 2000);  // clamped to the extent 1010
    Get_Scrollable_View_Area_Position(area, &x, &y);
    EXPECT_EQ(y, 600);
}

TEST_F(ViewAreaSlots, ActivityIsPassedOnOnlyWhenItChanges) {
    int area = Create_Scrollable_View_Area(10, 10, 210, 110, 0, 1);
    Add_Owner_Drawn_to_View_Area(area, 0, 0, 5, 5, nullptr, Count_Redraw);
    const ScrollableViewArea* slot = Get_Scrollable_View_Area(area);
    Redraws = 0;
    Set_Scrollable_View_Area_Activity(area, 1);  // already 1
    EXPECT_EQ(Redraws, 0);
    Set_Scrollable_View_Area_Activity(area, 0);
    EXPECT_EQ(slot->drawing, 0);
    EXPECT_EQ(Get_Element_Activity(slot->area), 0);
    EXPECT_EQ(Get_Element_Activity(slot->vslider), 0);
    Show_Scrollable_View_Area(area);  // an inactive area is not drawn by its callback
    EXPECT_EQ(Redraws, 0);
    Set_Scrollable_View_Area_Activity(area, 1);
    EXPECT_EQ(Redraws, 1);
}

TEST_F(ViewAreaSlots, ShortKeySwitchesAreReadOnceAtTheFirstCreation) {
    setenv("STEGBLECH_USER_UseSheetBreakShortKey", "1", 1);
    setenv("STEGBLECH_USER_UseSheetOkShortKey", "ja", 1);  // no number: stays 0
    setenv("STEGBLECH_USER_UseSheetHelpShortKey", "2", 1);
    unsetenv("STEGBLECH_USER_UseSheetJumpShortKey");
    Reserve_Scrollable_View_Area();  // a reservation reads nothing
    EXPECT_EQ(Get_View_Area_Short_Key_Settings().break_key, 0);
    Create_Scrollable_View_Area(0, 0, 50, 50, 0, 0);
    setenv("STEGBLECH_USER_UseSheetOkShortKey", "1", 1);
    Create_Scrollable_View_Area(0, 0, 50, 50, 0, 0);  // not read again
    const ViewAreaShortKeySettings keys = Get_View_Area_Short_Key_Settings();
    EXPECT_EQ(keys.break_key, 1);
    EXPECT_EQ(keys.ok_key, 0);
    EXPECT_EQ(keys.help_key, 2);
    EXPECT_EQ(keys.jump_key, 0);
    unsetenv("STEGBLECH_USER_UseSheetBreakShortKey");
    unsetenv("STEGBLECH_USER_UseSheetOkShortKey");
    unsetenv("STEGBLECH_USER_UseSheetHelpShortKey");
}

using ViewAreaItems = ViewAreaTest;

ViewAreaMaskPicture Mask16x8{16, 8, 0, nullptr};
ViewAreaChoiceEntry Two_Entries[] = {{0, "eins"}, {0, "zwei"}};

// Content extent after one item in an empty area; texts in the normal font are 8 pixels a
// character, so "abcde" is 40 pixels wide.
TEST_F(ViewAreaItems, EveryKindGrowsTheExtentByItsRule) {
    static double value = 12345.678;
    static char buffer[] = "abcdefghij";
    static char editor_text[200] = "Text";
    static int flag = 0, index = 0;
    struct Case {
        const char* what;
        void (*add)(int area);
        int width, height;
    } cases[] = {
        {"text align 1 at x 300: stored at 260", [](int a) { Add_Text_to_View_Area(a, 300, 50, "abcde", 0x1000, 0, 1); }, 310, 60},
        {"filled rectangle: no margin", [](int a) { Add_Filled_Rectangle_to_View_Area(a, 0, 0, 500, 300, 0); }, 500, 300},
        {"line: 10 pixels margin", [](int a) { Add_Line_to_View_Area(a, 0, 0, 500, 300, 0); }, 510, 310},
        {"click region: right + 10, top + 10", [](int a) { Add_Click_Region_to_View_Area(a, 10, 20, 100, 200, 1, &flag); }, 110, 30},
        {"number field: 9 characters of the value", [](int a) { Add_Float_Field_to_View_Area(a, 20, 30, &value, "%8.3f", 0x1000, 0, &flag); }, 20 + 72 + 10, 40},
        {"text field", [](int a) { Add_Text_Field_to_View_Area(a, 20, 30, buffer, 0x1000, 0, &flag); }, 20 + 80 + 10, 40},
        {"check box with label", [](int a) { Add_Check_Box_to_View_Area(a, 30, 40, "abcde", 0x1000, 0, &flag, &flag); }, 80, 50},
        {"drop-down 10 characters", [](int a) { Add_Choice_List_to_View_Area(a, 20, 30, Two_Entries, 0x1000, 10, 2, &index, &flag); }, 110, 40},
        {"picture choice 30 x 20", [](int a) { Add_Picture_Choice_to_View_Area(a, 10, 10, "x.bmp", 30, 20, 4, 0, &index, &flag); }, 71, 46},
        {"bitmap button 40 x 20", [](int a) { Add_Bitmap_Button_to_View_Area(a, 10, 10, 40, 20, "x.bmp", 0, 0, 0, nullptr, 1, &flag, &flag); }, 50, 30},
        {"editor: 4 pixels margin", [](int a) { Add_Text_Editor_to_View_Area(a, 10, 10, 200, 100, editor_text, 199, 0, 0, 1, &flag); }, 204, 104},
        {"text turned 270 degrees", [](int a) { Add_Rotated_Text_to_View_Area(a, 50, 60, "abcde", 0x1000, 0, 270); }, 60, 110},
        {"text turned 90 degrees", [](int a) { Add_Rotated_Text_to_View_Area(a, 50, 60, "abcde", 0x1000, 0, 90); }, 60, 70},
        {"mask picture 16 x 8", [](int a) { Add_Mask_Picture_to_View_Area(a, 5, 5, &Mask16x8, 0); }, 30, 22},
        {"library image", [](int a) { Add_Image_to_View_Area(a, TREEVIEW_DOCUMENT, 5, 5, 20, 20, 0); }, 30, 30},
        {"marker: nothing", [](int a) { Add_Marker_to_View_Area(a, 1); }, 0, 0},
    };
    ASSERT_EQ(Get_Text_Pixel_Width_In_Font("abcde", 0x1000), 40);
    for (const Case& c : cases) {
        int area = Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
        c.add(area);
        int w = -1, h = -1;
        Get_Scrollable_View_Area_Extent(area, &w, &h);
        EXPECT_EQ(w, c.width) << c.what;
        EXPECT_EQ(h, c.height) << c.what;
        Remove_Scrollable_View_Area(area);
    }
    int area = Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    Add_Text_to_View_Area(area, 300, 50, "abcde", 0x1000, 0, 1);
    EXPECT_EQ(Get_View_Area_First_Item(area)->x1, 260);
}

TEST_F(ViewAreaItems, FontStyleBitsBecomeTheItemStyle) {
    struct Case {
        int font, style;
    } cases[] = {{0x1000, 0}, {0x11000, 1}, {0x41000, 3}, {0x21000, 2}, {0x61000, 2}, {0x71000, 2}};
    int area = Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    for (const Case& c : cases) {
        Add_Text_to_View_Area(area, 0, 10, "a", c.font, 0, 0);
        const ScrollableViewArea* slot = Get_Scrollable_View_Area(area);
        EXPECT_EQ(slot->last->x2, c.style) << std::hex << c.font;
        EXPECT_EQ(slot->last->font, 0x1000) << std::hex << c.font;
    }
    static double value = 1.0;
    Add_Float_Field_to_View_Area(area, 0, 10, &value, "%.2f", 0x11001, 0, nullptr);
    EXPECT_EQ(Get_Scrollable_View_Area(area)->last->font, 0x0001);  // bold and 0x1000 removed
    EXPECT_EQ(Get_Scrollable_View_Area(area)->last->x2, 1);
}

TEST_F(ViewAreaItems, AddersNormaliseWhatTheyStore) {
    int area = Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    ViewAreaChoiceEntry five[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    int index = 7, picture = -1, active = 1;
    Add_Choice_List_to_View_Area(area, 10, 10, five, 0x1000, 4, 5, &index, &active);
    EXPECT_EQ(index, 0);
    Add_Picture_Choice_to_View_Area(area, 10, 10, "p.bmp", 10, 10, 3, 0, &picture, &active);
    EXPECT_EQ(picture, 0);
    double small = 1.5, large = 123456.0;
    Add_Float_Field_to_View_Area(area, 0, 10, &small, "%8.3f", 0x1000, 0, &active);
    EXPECT_EQ(Get_Scrollable_View_Area(area)->last->aux, 8);
    Add_Float_Field_to_View_Area(area, 0, 10, &large, "%8.3f", 0x1000, 0, &active);
    EXPECT_EQ(Get_Scrollable_View_Area(area)->last->aux, 8);
    char buffer[] = "0123456789";
    Add_Text_Field_to_View_Area(area, 0, 10, buffer, 0x1000, 0, &active);
    Set_Text_Field_Visible_Length(area, 20);
    EXPECT_EQ(Get_Scrollable_View_Area(area)->last->y2, 10);  // at most the maximum length
    Set_Text_Field_Visible_Length(area, 4);
    EXPECT_EQ(Get_Scrollable_View_Area(area)->last->y2, 4);
    Add_Rotated_Text_to_View_Area(area, 0, 0, "a", 0x1000, 0, 45);
    EXPECT_EQ(Get_Scrollable_View_Area(area)->last->y2, 0);
    Add_Rotated_Text_to_View_Area(area, 0, 0, "a", 0x1000, 0, 180);
    EXPECT_EQ(Get_Scrollable_View_Area(area)->last->y2, 512);
    char label[] = "Zugversuch";
    Add_Check_Box_to_View_Area(area, 20, 20, label, 0x1000, 0, &active, &active);
    label[0] = 'X';  // the label was copied
    EXPECT_STREQ(Get_Scrollable_View_Area(area)->last->text, "Zugversuch");
}

void Some_Callback(std::intptr_t) {}

TEST_F(ViewAreaItems, ModifiersActOnlyOnALastItemOfTheirKind) {
    int area = Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    int flag = 0;
    Add_Check_Box_to_View_Area(area, 20, 20, "a", 0x1000, 0, &flag, nullptr);
    ViewAreaItem* check_box = Get_Scrollable_View_Area(area)->last;
    Add_Text_to_View_Area(area, 10, 10, "text", 0x1000, 0, 0);
    Set_Item_Value_Callback(area, Some_Callback);
    Set_Toggle_Item_Images(area, TREEVIEW_CHECKBOX_ON, TREEVIEW_CHECKBOX_OFF);
    EXPECT_EQ(check_box->value_callback, nullptr);
    EXPECT_EQ(check_box->user.image, 0);
    Add_Bitmap_to_View_Area(area, "b.bmp", 0, 0, 10, 10, 0);
    Pin_Last_View_Area_Bitmap(area);
    EXPECT_EQ(Get_Scrollable_View_Area(area)->last->aux, 1);
    Add_Click_Region_to_View_Area(area, 0, 0, 10, 10, 3, &flag);
    Set_Click_Region_Cursor(area, 5);
    Set_Click_Region_Tooltip(area, "Hinweis", 0x11000, 7, 1);
    const ViewAreaItem* region = Get_Scrollable_View_Area(area)->last;
    EXPECT_EQ(region->aux, 5);
    EXPECT_STREQ(region->text, "Hinweis");
    EXPECT_EQ(region->font, 0x1000);
    EXPECT_EQ(region->colour, 7);
    EXPECT_EQ(region->aux2, 17);  // bold + framed
    Set_Field_Inactive_Text(area, "nicht hier");
    EXPECT_EQ(region->text2, nullptr);
}

TEST_F(ViewAreaItems, MarkerCutRemovesFromTheFirstMarkerOn) {
    int area = Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    Add_Text_to_View_Area(area, 10, 10, "A", 0x1000, 0, 0);
    Add_Marker_to_View_Area(area, 1);
    Add_Text_to_View_Area(area, 10, 20, "B", 0x1000, 0, 0);
    Add_Marker_to_View_Area(area, 1);
    Add_Text_to_View_Area(area, 10, 400, "C", 0x1000, 0, 0);
    Remove_View_Area_Items_From_Marker(area, 2);  // never added: nothing
    EXPECT_EQ(Items(area).size(), 5u);
    Remove_View_Area_Items_From_Marker(area, 1);
    ASSERT_EQ(Items(area).size(), 1u);
    EXPECT_STREQ(Items(area)[0]->text, "A");
    int w = -1, h = -1;
    Get_Scrollable_View_Area_Extent(area, &w, &h);
    EXPECT_EQ(h, 410);  // the extent is not reduced
    Add_Text_to_View_Area(area, 10, 30, "D", 0x1000, 0, 0);  // appended after A
    ASSERT_EQ(Items(area).size(), 2u);
    EXPECT_STREQ(Items(area)[1]->text, "D");
    Add_Marker_to_View_Area(area, 9);
    Remove_View_Area_Items_From_Marker(area, 9);
    Remove_View_Area_Items_From_Marker(area, 9);
    EXPECT_EQ(Items(area).size(), 2u);
    // a marker at the head empties the list
    int other = Create_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    Add_Marker_to_View_Area(other, 3);
    Add_Text_to_View_Area(other, 10, 10, "E", 0x1000, 0, 0);
    Remove_View_Area_Items_From_Marker(other, 3);
    EXPECT_EQ(Get_View_Area_First_Item(other), nullptr);
    EXPECT_EQ(Get_Scrollable_View_Area(other)->last, nullptr);
}

TEST_F(ViewAreaSlots, ReshapeStoresTheScreenRectangleRelativeToTheSheet) {
    Platform_Set_Sheet_Displacement(30, 40);
    int area = Create_Scrollable_View_Area(10, 10, 210, 110, 1, 1);
    Reshape_Scrollable_View_Area(area, 50, 60, 350, 260);  // screen pixels, no slider reduction
    int x = 0, y = 0, w = 0, h = 0;
    Get_Scrollable_View_Area_Origin(area, &x, &y);
    Get_Scrollable_View_Area_Size(area, &w, &h);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 60);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
    EXPECT_EQ(Get_Scrollable_View_Area(area)->left, 20);
    EXPECT_EQ(Get_Scrollable_View_Area(area)->top, 20);
}

}  // namespace
