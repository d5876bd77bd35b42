// Fastener input block on a page: the forms of the rail's clamp bolts and of the connection
// pages, the values the form forces into the record, own strengths of high-strength bolts, slotted
// holes in dialog form, and how the block looks.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fasteners/fasteners.h"
#include "platform/platform.h"
#include "scoped_env.h"
#include "section_records/section_records.h"
#include "support/screen_png.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"
#include "support/input_block_page.h"
#include "support/input_thread.h"

namespace {

class FastenerInputBlock : public InputBlockPage {
protected:
    void SetUp() override {
        InputBlockPage::SetUp();
        Reset_Fastener_Block_Choices();
        Open_Sheet(700, 760, 680);
    }
    void TearDown() override {
        Reset_Fastener_Block_Choices();
        InputBlockPage::TearDown();
    }
    int Build(FastenerRecord* f, int flags, int detailed) {
        Clear_Scrollable_View_Area(area);
        Set_Fastener_Block_Index(0);
        Set_Steel_Grade_Block_Index(0);
        int y = 20;
        Add_Fastener_Block_to_Register(f, area, 20, &y, 22, 18, 1, flags, detailed);
        return y;
    }
    bool Has(const char* text) { return Item_With_Text(text) != nullptr; }
    int Count(int kind) { return static_cast<int>(Items(kind).size()); }
    static FastenerRecord Bolt(int class_index) {
        FastenerRecord f{};
        Set_Fastener_Defaults(&f);  // M20 10.9, large key width, normal hole
        f.class_index = class_index;
        return f;
    }
};

// The rail's clamp bolts (flags 0x86, not detailed): no kind choice and no hole items; class
// 10.9 is a high-strength bolt with the large key width and its note, never slip-resistant;
// class 4.6 has the normal key width.
TEST_F(FastenerInputBlock, RailClampBolts) {
    FastenerRecord f = Bolt(6);
    f.kind = 2, f.kind_of_hole = HOLE_OVERSIZED, f.threaded_hole = 1, f.slip_resistant = 1;
    Build(&f, 0x86, 0);
    EXPECT_EQ(f.kind, 0);
    EXPECT_EQ(f.kind_of_hole, HOLE_NORMAL);
    EXPECT_EQ(f.threaded_hole, 0);
    EXPECT_EQ(f.large_key_width, 1);
    EXPECT_EQ(f.slip_resistant, 0);
    EXPECT_TRUE(Has("FK 8.8 oder 10.9: HV-Schraube"));
    EXPECT_FALSE(Has("Verbindungsmittel"));
    EXPECT_FALSE(Has("normales Lochspiel"));
    Show_Scrollable_View_Area(area);
    Expect_Screen_Matches_Png("fasteners", "fastener_block_rail_clamp", 10, 40, 450, 140);
    f.class_index = 0;  // 4.6
    Build(&f, 0x86, 0);
    EXPECT_EQ(f.large_key_width, 0);
    EXPECT_FALSE(Has("FK 8.8 oder 10.9: HV-Schraube"));
}

// With flags 8 a bolt must be high-strength: own strengths below those of class 8.8 become
// f_yb 640, f_ub 800 N/mm² (EN 1993-1-8 Table 3.1), a table class is held to 8.8 or 10.9.
TEST_F(FastenerInputBlock, HighStrengthOnly) {
    FastenerRecord f = Bolt(6);
    f.own_strengths = 1, f.f_yb = 500, f.f_ub = 600;
    Build(&f, 8, 1);
    EXPECT_DOUBLE_EQ(f.f_yb, 640.0);
    EXPECT_DOUBLE_EQ(f.f_ub, 800.0);
    FastenerRecord g = Bolt(2);  // 5.6
    Build(&g, 8, 1);
    EXPECT_EQ(g.class_index, 5);
}

// The connection pages' full form: an M10 (below M12) has no key-width choice; a slip-resistant
// M20 10.9 with the large key width shows the four slot buttons and the preload; class 80
// (stainless) has neither "Senkschraube" nor "Bohrloch mit Gewinde".
TEST_F(FastenerInputBlock, FullFormChoices) {
    FastenerRecord m10 = Bolt(5);
    m10.size_index = 3;
    Build(&m10, 0, 1);
    EXPECT_FALSE(Has("normale Schlüsselweite"_cp));
    EXPECT_EQ(m10.large_key_width, 0);

    Reset_Fastener_Block_Choices();  // another record in the same block: its own size
    FastenerRecord f = Bolt(6);
    f.slip_resistant = 1;
    Build(&f, 0, 1);
    EXPECT_TRUE(Has("gleitfeste Verbindung"));
    EXPECT_TRUE(Has("großes Langloch å Kraftrichtg."_cp));
    EXPECT_FALSE(Has("Langloch horizontal"));
    EXPECT_TRUE(Has("Vorspannkraft je Schraube"));
    EXPECT_TRUE(Has("kontrolliert voll vorgespannt"));
    Show_Scrollable_View_Area(area);
    Expect_Screen_Matches_Png("fasteners", "fastener_block_slip_resistant", 10, 40, 640, 330);

    FastenerRecord a80 = Bolt(9);
    a80.large_key_width = 0;
    Reset_Fastener_Block_Choices();
    Build(&a80, 0, 1);
    EXPECT_FALSE(Has("Senkschraube"));
    EXPECT_FALSE(Has("Bohrloch mit Gewinde"));
    EXPECT_TRUE(Has("Edelstahl"));
}

// The size choice is taken from the record once, then kept: a record changed behind the block's
// back gets the block's size back on the next build until the choices are reset.
TEST_F(FastenerInputBlock, SizeChoiceKeptPerBlock) {
    FastenerRecord f = Bolt(5);
    f.size_index = 6;  // M20
    Build(&f, 0, 1);
    f.size_index = 2;
    Build(&f, 0, 1);
    EXPECT_EQ(f.size_index, 6);
    Reset_Fastener_Block_Choices();
    f.size_index = 2;
    Build(&f, 0, 1);
    EXPECT_EQ(f.size_index, 2);
}

// Dialog form: a slotted hole is edited by its length; a 50 mm slot for d = 20 mm stores the
// extra clearance 50 - 20 = 30 mm.  Areas and the preload come back as they went in:
// A 314.16 mm² shows 3.1416 cm², F_p,C 171500 N shows 171.5 kN.
TEST_F(FastenerInputBlock, DialogFormRoundTrip) {
    FastenerRecord f = Bolt(6);
    f.kind_of_hole = HOLE_LONG_SLOT_ACROSS;
    f.slip_resistant = 1;
    f.extra_clearance = 25.0;
    f.F_pC = 171500.0;
    const double A = f.A, A_s = f.A_s;
    Scale_Fastener_Record_for_Dialog(&f);
    EXPECT_NEAR(SlotLengthValue, 25.0 + f.d, 1e-9);
    EXPECT_NEAR(f.A, A * 0.01, 1e-9);
    EXPECT_NEAR(f.F_pC, 171.5, 1e-9);
    Build(&f, 0, 1);
    EXPECT_TRUE(Has("Lochlänge"_cp));
    SlotLengthValue = 50.0;  // typed
    Rescale_Fastener_Record_from_Dialog(&f);
    EXPECT_NEAR(f.extra_clearance, 30.0, 1e-9);
    EXPECT_NEAR(f.A, A, 1e-9);
    EXPECT_NEAR(f.A_s, A_s, 1e-9);
    EXPECT_NEAR(f.F_pC, 171500.0, 1e-6);
}

// The note on T-stubs with four bolts per row: five lines, two line steps and 54 px.
TEST_F(FastenerInputBlock, FourBoltRowNote) {
    int y = 10;
    EXPECT_EQ(Add_Four_Bolt_Row_Note_to_Register(area, 20, &y, 22, GuiColours.black), 10 + 22 + 18 + 22 + 36);
    EXPECT_TRUE(Has("Randbedingungen durchgeführt."_cp));
}

// Typing on a page of a dialog, in the dialog form that the pages use: the preload 171.5 kN typed
// into the field is 171500 N in the record after the conversion back.
TEST_F(FastenerInputBlock, TypedPreloadIsStoredInNewton) {
    static FastenerRecord f;
    f = Bolt(6);
    f.slip_resistant = 1;
    f.F_pC = 0.0;
    Scale_Fastener_Record_for_Dialog(&f);
    DialogDescriptor descriptor;
    DialogPage page;
    Init_Dialog_Descriptor(&descriptor);
    Init_Dialog_Pages(1, &page);
    std::strcpy(page.caption, "Schraube");
    page.builder = [](int view_area, int) {
        Set_Fastener_Block_Index(0);
        int y = 20;
        Add_Fastener_Block_to_Register(&f, view_area, 20, &y, 22, 18, 1, 0, 1);
    };
    std::strcpy(descriptor.title, "Schraube");
    descriptor.width = 640;
    descriptor.height = 360;
    InputThread dialog([&] { return Run_Single_Page_Dialog(&descriptor, &page); });
    ASSERT_TRUE(dialog.Waits()) << "the dialog waits";
    ASSERT_TRUE(Get_Open_Prop_Sheet_Count() > 0 && Get_Page_View_Area() >= 0);
    int fx = -1, fy = -1;
    for (ViewAreaItem* i = Get_View_Area_First_Item(Get_Page_View_Area()); i != nullptr; i = i->next)
        if (i->kind == VIEW_ITEM_NUMBER_FIELD && i->number == &f.F_pC) fx = i->x1, fy = i->y1;
    ASSERT_GE(fx, 0);
    Type_Into_Dialog_Field(fx + 20, fy - 5, std::vector<int>(8, INPUT_KEY_BACKSPACE), "171.5");
    Click_Sheet_OK();
    EXPECT_EQ(dialog.Join(), 1);  // OK ends the dialog
    EXPECT_NEAR(f.F_pC, 171.5, 1e-9);
    Rescale_Fastener_Record_from_Dialog(&f);
    EXPECT_NEAR(f.F_pC, 171500.0, 1e-6);
}

}  // namespace
