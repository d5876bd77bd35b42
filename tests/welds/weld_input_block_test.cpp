// Weld input block on a page: the lines of each form, the values the form forces into the record,
// the corrections of the opening angle and the throat, and how the block looks.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/base.h"
#include "platform/platform.h"
#include "scoped_env.h"
#include "section_records/section_records.h"
#include "support/screen_png.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"
#include "support/input_block_page.h"
#include "welds/welds.h"

namespace {

class WeldInputBlock : public InputBlockPage {
protected:
    void SetUp() override {
        InputBlockPage::SetUp();
        Open_Sheet(600, 700, 560);
    }
    int Build(WeldRecord* w, int flags, const char* subscript = nullptr) {
        Clear_Scrollable_View_Area(area);
        int y = 20;
        Add_Weld_Block_to_Register(w, area, 20, &y, 22, 18, 1, flags, subscript);
        return y;
    }
    // The field's callback as the page calls it after an entry.
    double Enter(double* value, double entered) {
        ViewAreaItem* f = Field_Of(value);
        EXPECT_NE(f, nullptr);
        if (f == nullptr) return -1;
        *value = entered;
        f->value_callback(reinterpret_cast<std::intptr_t>(value));
        return *value;
    }
};

WeldRecord Fillet() {
    WeldRecord w{};
    Set_Default_Weld_Record(&w);  // a 4 mm, l_w 130 mm, 90 degrees
    return w;
}

// The full form of a fillet weld: four kind buttons, length with "voll ausgeführt", throat,
// penetration depth and opening angle.  The opening angle of a fillet weld is held within
// 60 .. 120 degrees (EN 1993-1-8 4.3.2.1: below 60 it counts as a partially penetrated butt weld,
// above 120 it transmits no force): 45 -> 60, 130 -> 120; below 0.1 it is 0.  A negative throat
// is refused like any throat outside its range (never taken as its amount).
TEST_F(WeldInputBlock, FullFormFilletWeld) {
    WeldRecord w = Fillet();
    EXPECT_EQ(Build(&w, 0), 20 + 2 * 18 + 18 + 22 + 5 * 22);
    int kinds = 0;
    for (ViewAreaItem* r : Items(VIEW_ITEM_RADIO_BUTTON)) kinds += r->value == &w.weld_type;
    EXPECT_EQ(kinds, 4);
    EXPECT_EQ(Items(VIEW_ITEM_CHECK_BOX).size(), 1u);
    for (double* v : {&w.weld_length, &w.throat, &w.penetration, &w.opening_angle})
        EXPECT_NE(Field_Of(v), nullptr);
    // the captions' column: "wirksame Nahtdicke" ends before the symbol 25 px ahead of the field
    EXPECT_GE(Field_Of(&w.throat)->x1, 20 + 150);
    EXPECT_LT(20 + Get_Text_Pixel_Width_In_Font("wirksame Nahtdicke", GuiColours.font_normal),
              Field_Of(&w.throat)->x1 - 25);
    struct {
        double entered, kept;
    } angles[] = {{45, 60}, {130, 120}, {0.05, 0}, {75, 75}, {60, 60}, {120, 120}};
    for (const auto& a : angles) EXPECT_DOUBLE_EQ(Enter(&w.opening_angle, a.entered), a.kept) << a.entered;
    EXPECT_DOUBLE_EQ(Enter(&w.throat, 5.0), 5.0);
    // a weld has a throat: -5, 0 and a throat past 250 mm are refused, the field keeps 5 mm
    EXPECT_DOUBLE_EQ(Enter(&w.throat, -5.0), 5.0);
    EXPECT_DOUBLE_EQ(Enter(&w.throat, 0.0), 5.0);
    EXPECT_DOUBLE_EQ(Enter(&w.throat, 300.0), 5.0);
    EXPECT_DOUBLE_EQ(Enter(&w.throat, 250.0), 250.0);
}

// A fully penetrated butt weld takes its throat from the plates: min(t1, t2) in a butt joint in
// line (angle 0), t2 in a T joint (angle 90); it has no throat field.  Its opening angle is 0
// below 0.1 and above 179 degrees.
TEST_F(WeldInputBlock, ButtWeldThroatFromThePlates) {
    WeldRecord w = Fillet();
    w.weld_type = WELD_BUTT;
    w.full_penetration = 1;
    w.opening_angle = 0.0;
    Build(&w, 0);
    EXPECT_EQ(Field_Of(&w.throat), nullptr);
    EXPECT_NE(Text(" = min(t  ,t  )"), nullptr);
    EXPECT_EQ(Field_Of(&w.penetration), nullptr);
    EXPECT_EQ(w.full_length, 1);
    EXPECT_NE(Text("┌ = 0°: geschweißter Stoß"_cp), nullptr);
    w.opening_angle = 90.0;
    Build(&w, 0);
    EXPECT_NE(Text(" = t"), nullptr);
    EXPECT_DOUBLE_EQ(Enter(&w.opening_angle, 179.5), 0.0);
    EXPECT_DOUBLE_EQ(Enter(&w.opening_angle, 45.0), 45.0);
    w.full_penetration = 0;
    Build(&w, 0);
    EXPECT_NE(Field_Of(&w.throat), nullptr);
}

// The restricted forms.
TEST_F(WeldInputBlock, RestrictedForms) {
    // right angles only: a fillet weld is fixed at 90 (shown, not editable), a butt weld of 45
    // degrees becomes 90, one of 0.005 stays a joint in line
    WeldRecord w = Fillet();
    w.opening_angle = 70.0;
    Build(&w, 0x20);
    EXPECT_DOUBLE_EQ(w.opening_angle, 90.0);
    ASSERT_NE(Field_Of(&w.opening_angle), nullptr);
    EXPECT_EQ(*Field_Of(&w.opening_angle)->active, 0);
    EXPECT_NE(Text("nur rechtwinklig"), nullptr);
    w.weld_type = WELD_BUTT;
    w.opening_angle = 45.0;
    Build(&w, 0x20);
    EXPECT_DOUBLE_EQ(w.opening_angle, 90.0);
    w.opening_angle = 0.005;
    Build(&w, 0x20);
    EXPECT_DOUBLE_EQ(w.opening_angle, 0.0);

    // partially penetrated butt welds only, no length
    w = Fillet();
    w.weld_type = WELD_BUTT;
    w.full_penetration = 1;
    Build(&w, 8);
    EXPECT_EQ(w.full_penetration, 0);
    EXPECT_DOUBLE_EQ(w.weld_length, 0.0);
    EXPECT_EQ(w.full_length, 1);
    bool remark = false;
    for (ViewAreaItem* r : Items(VIEW_ITEM_RADIO_BUTTON))
        remark = remark || std::strcmp(r->text, "Stumpfnaht, nicht durchgeschweißt"_cp) == 0;
    EXPECT_TRUE(remark);
    EXPECT_DOUBLE_EQ(w.opening_angle, 90.0);  // no angle line in this form

    // flags 1: fillet welds only, no kind buttons, no length; a plug weld is no choice here
    w = Fillet();
    w.weld_type = WELD_PLUG;
    Build(&w, 1);
    EXPECT_EQ(w.weld_type, WELD_FILLET);
    EXPECT_TRUE(Items(VIEW_ITEM_RADIO_BUTTON).empty());

    // compact: no captions, the field at the block's left edge
    w = Fillet();
    EXPECT_EQ(Build(&w, -1), 20 + 22);
    EXPECT_EQ(Text("wirksame Nahtdicke"), nullptr);
    EXPECT_EQ(Field_Of(&w.throat)->x1, 20);
}

// How the block looks: the default fillet weld in the full form, and a 300 mm partially
// penetrated butt weld with a 6 mm throat at 60 degrees, subscript "1".
TEST_F(WeldInputBlock, Pictures) {
    WeldRecord w = Fillet();
    Build(&w, 0);
    Show_Scrollable_View_Area(area);
    Expect_Screen_Matches_Png("welds", "weld_block_fillet_default", 10, 40, 420, 260);
    w.weld_type = WELD_BUTT;
    w.full_penetration = 0;
    w.weld_length = 300.0;
    w.throat = 6.0;
    w.opening_angle = 60.0;
    Build(&w, 0, "1");
    Show_Scrollable_View_Area(area);
    Expect_Screen_Matches_Png("welds", "weld_block_butt_values", 10, 40, 500, 260);
    EXPECT_EQ(Check_Weld_Record_Quiet(&w), 0);
}

}  // namespace
