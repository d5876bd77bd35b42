// Welded-joint page of the connection module: the conversion of the loading to dialog units and
// back, the rows by weld kind, method and input form, typed and chosen values, and the sketch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "connection_page_fixture.h"
#include "support/text_overlaps.h"
#include "connections/connection_page_frame.h"

namespace {

class WeldedJointPage : public ConnectionPageFixture {
protected:
    ConnectionJobRecord job;
    WeldCheckRecord* w = nullptr;
    void SetUp() override {
        ConnectionPageFixture::SetUp();
        Init_Connection_Job(&job);
        Set_Connection_Job_Defaults(&job);
        Link_Weld_Joint_To_Job(&job);
        w = &job.weldJoint;
    }
    void TearDown() override {
        Free_Connection_Job(&job);
        ConnectionPageFixture::TearDown();
    }
    int Build_Page(int enabled = 1) {
        return Build([&](int* y) { return Build_Welded_Joint_Page(w, area, kX, y, kStep, kSubStep, kRight, enabled); });
    }
};

// A fillet weld over its full length l_w = 130 mm has l_eff = 130 mm: the weld-plane force
// 1000 N/m is shown as the total 1000 N/m * 0.130 m = 130 N = 0.130 kN; N_Ed 10000 N as 10 kN,
// M 2000 N·m as 2 kNm.  A slot weld keeps the per-length form: 1000 N/m -> 1 kN/m.  Back, the
// options hold the one-sided eccentricity (0x20) and the method, nothing else.  (The quiet
// check behind the conversion back clears what the weld kind and input form do not use: a slot
// weld carries shear forces only.)
TEST_F(WeldedJointPage, ConversionToDialogUnitsAndBack) {
    struct Case {
        int kind, mode;
        double plane_shown, plane_back, n_back;
    } cases[] = {{WELD_FILLET, WELD_INPUT_FORCES_PER_LENGTH, 0.130, 1000.0, 10000.0},
                 {WELD_SLOT, WELD_INPUT_FORCES, 1.0, 0.0, 0.0}};
    for (const Case& c : cases) {
        w->weld.weld_type = c.kind;
        w->weld.full_length = 1;
        w->weld.slot_diameter = 24.0, w->weld.slot_length = 60.0;
        w->plate1.thickness = 6.0;
        w->input_mode = c.mode;
        w->n_ed = 10000.0, w->ms_ed = 2000.0, w->f_tau_p = 1000.0;
        w->options = WELD_OPTION_DIRECTIONAL | WELD_OPTION_NO_VERDICTS;
        Scale_Weld_Check_Record_for_Dialog(w);
        EXPECT_DOUBLE_EQ(w->n_ed, 10.0);
        EXPECT_DOUBLE_EQ(w->ms_ed, 2.0);
        EXPECT_NEAR(w->f_tau_p, c.plane_shown, 1e-12) << c.kind;
        EXPECT_EQ(*Get_Weld_Directional_Method_Switch(), 1);
        Rescale_Weld_Check_Record_from_Dialog(w);
        EXPECT_NEAR(w->n_ed, c.n_back, 1e-9) << c.kind;
        EXPECT_NEAR(w->f_tau_p, c.plane_back, 1e-9) << c.kind;
        EXPECT_EQ(w->options, WELD_OPTION_DIRECTIONAL | WELD_OPTION_ONE_SIDED);
    }
}

// Rows by kind: a plug weld without design forces needs no parameters; a slot weld always
// takes the internal forces of plate 1 with the two shear rows only.
TEST_F(WeldedJointPage, RowsByWeldKind) {
    w->weld.weld_type = WELD_PLUG;
    w->weld.slot_diameter = 20.0, w->weld.slot_length = 20.0, w->weld.throat = 8.0;
    w->check_mode = 0;
    Scale_Weld_Check_Record_for_Dialog(w);
    Build_Page();
    EXPECT_TRUE(Has_Text("keine Parameter erforderlich"));
    EXPECT_EQ(Field_Of(&w->vp_ed), nullptr);
    Rescale_Weld_Check_Record_from_Dialog(w);

    w->weld.weld_type = WELD_SLOT;
    w->weld.slot_length = 60.0;
    w->check_mode = 1;
    w->input_mode = WELD_INPUT_STRESSES;
    Scale_Weld_Check_Record_for_Dialog(w);
    Build_Page();
    EXPECT_EQ(w->input_mode, WELD_INPUT_FORCES);
    EXPECT_EQ(Field_Of(&w->n_ed), nullptr);
    EXPECT_EQ(Field_Active(&w->vp_ed), 1);
    EXPECT_EQ(Field_Active(&w->vs_ed), 1);
    EXPECT_EQ(Field_Of(&w->f_w_ed_input), nullptr);
}

// The simplified method offers no stresses: a stress input becomes the weld-plane force; a
// fillet weld of length 0 says so in red and edits that force per metre.
TEST_F(WeldedJointPage, SimplifiedMethodAndWeldWithoutLength) {
    w->options = 0;
    w->input_mode = WELD_INPUT_STRESSES;
    w->weld.weld_length = 0.0;
    Scale_Weld_Check_Record_for_Dialog(w);
    Build_Page();
    EXPECT_EQ(w->input_mode, WELD_INPUT_FORCES_PER_LENGTH);
    Build_Page();
    EXPECT_EQ(Field_Active(&w->f_w_ed_input), 1);
    EXPECT_TRUE(Has_Text("kN/m"));
    w->input_mode = WELD_INPUT_FORCES;
    Build_Page();
    EXPECT_TRUE(Has_Text("Schweißnahtlänge l  = 0  ê  kein Nachweis !!"_cp));
}

// Typed and chosen: N_Ed typed in kN is stored in N; choosing the butt weld and the stress input
// of the directional method.
TEST_F(WeldedJointPage, TypedAndChosenValues) {
    w->input_mode = WELD_INPUT_FORCES;
    Scale_Weld_Check_Record_for_Dialog(w);
    Build_Page();
    EXPECT_EQ(Type_Into(&w->n_ed, "25"), 1);
    EXPECT_DOUBLE_EQ(w->n_ed, 25.0);
    EXPECT_EQ(Click_Toggle(VIEW_ITEM_RADIO_BUTTON, &w->weld.weld_type, WELD_BUTT), 1);
    Build_Page();
    EXPECT_EQ(Click_Toggle(VIEW_ITEM_RADIO_BUTTON, &w->input_mode, WELD_INPUT_STRESSES), 1);
    Build_Page();
    EXPECT_EQ(Field_Active(&w->sigma_s), 1);
    Rescale_Weld_Check_Record_from_Dialog(w);
    EXPECT_EQ(w->weld.weld_type, WELD_BUTT);
    EXPECT_NEAR(w->n_ed, 25000.0, 1e-6);
}

// A packing plate that is checked has a thickness: t_p above 0 up to 250 mm, as every plate;
// 0 and 300 bring the hint naming the range and the field keeps 3 mm, 5 is taken.
TEST_F(WeldedJointPage, PackingPlateThicknessAboveZero) {
    w->packing_plate = 1, w->packing_thickness = 3.0;
    Scale_Weld_Check_Record_for_Dialog(w);
    Build_Page();
    const struct {
        const char* typed;
        double kept;
        bool hint;
    } cases[] = {{"0", 3.0, true}, {"300", 3.0, true}, {"5", 5.0, false}};
    for (const auto& k : cases) {
        std::size_t shown = 0;
        for (const PlatformMessage& m : Platform_Messages()) shown += m.text.find("HINWEIS") != std::string::npos;
        EXPECT_EQ(Type_Into(&w->packing_thickness, k.typed), 1) << k.typed;
        EXPECT_DOUBLE_EQ(w->packing_thickness, k.kept) << k.typed;
        std::size_t now = 0;
        std::string last;
        for (const PlatformMessage& m : Platform_Messages())
            if (m.text.find("HINWEIS") != std::string::npos) ++now, last = m.text;
        EXPECT_EQ(now, shown + (k.hint ? 1 : 0)) << k.typed;
        if (k.hint) {
            EXPECT_NE(last.find("größer als 0 und höchstens 250 mm"_cp), std::string::npos) << last;
        }
        Build_Page();
    }
}

// The forces per length of the weld plane are held to the range of the job's reader: up to
// 10000 N/mm² on a 250 mm throat = 2 500 000 kN/m.  A weld without a length edits F_w,Ed in kN/m:
// 3 000 000 brings the hint and 1.5 kN/m stays, -2 500 000 too (the resultant has no sign),
// 2 500 000 is taken.  A fillet weld over its full length l_w = 130 mm (l_eff = 130 mm) edits the directional forces as totals over
// l_eff: at most 2 500 000 kN/m * 0.130 m = 325 000 kN of either sign; -325 000 kN goes back as
// -325 000 kN / 0.130 m = -2 500 000 kN/m = -2.5e9 N/m.
TEST_F(WeldedJointPage, ForcesPerLengthBeyondTheirRangeAreRefusedWithAHint) {
    w->options = 0;
    w->input_mode = WELD_INPUT_FORCES_PER_LENGTH;
    w->weld.weld_length = 0.0, w->f_w_ed_input = 1500.0;
    Scale_Weld_Check_Record_for_Dialog(w);
    Build_Page();
    ASSERT_DOUBLE_EQ(w->f_w_ed_input, 1.5);
    ASSERT_EQ(Field_Active(&w->f_w_ed_input), 1);
    Expect_Typed({{&w->f_w_ed_input, "3000000", 1.5, "höchstens 2500000 kN/m"_cp},
                  {&w->f_w_ed_input, "-2500000", 1.5, "zwischen 0 und 2500000 kN/m"},
                  {&w->f_w_ed_input, "2500000", 2500000.0, nullptr}},
                 [&] { Build_Page(); });

    w->options = WELD_OPTION_DIRECTIONAL;
    w->weld.weld_type = WELD_FILLET, w->weld.full_length = 1, w->weld.weld_length = 130.0;
    w->f_tau_p = 1000.0;
    Scale_Weld_Check_Record_for_Dialog(w);
    Build_Page();
    ASSERT_NEAR(w->f_tau_p, 0.130, 1e-12);
    Expect_Typed({{&w->f_tau_p, "400000", 0.130, "höchstens 325000 kN"_cp},
                  {&w->f_tau_p, "-325000", -325000.0, nullptr}},
                 [&] { Build_Page(); });
    Rescale_Weld_Check_Record_from_Dialog(w);
    EXPECT_NEAR(w->f_tau_p, -2.5e9, 1e-3);
}

// The weld block's lengths and depths are held to the ranges the job's reader holds them to: the
// weld's length and a slot weld's width and length up to 10000 mm as the plates' lengths (20000
// mm, a length in the wrong unit, brings the hint and the field keeps its value); the throat
// above 0 up to 250 mm as a plate (a typed -5 mm is refused with that range, not taken as 5 mm); the penetration of a fillet weld up to 250 mm, no deeper than
// the thickest plate.
TEST_F(WeldedJointPage, WeldLengthsAndDepthsBeyondTheirRangeAreRefusedWithAHint) {
    w->weld.weld_type = WELD_FILLET, w->weld.weld_length = 130.0, w->weld.penetration = 0.0;
    Scale_Weld_Check_Record_for_Dialog(w);
    Build_Page();
    Expect_Typed({{&w->weld.weld_length, "20000", 130.0, "zwischen 0 und 10000 mm"},
                  {&w->weld.weld_length, "10000", 10000.0, nullptr},
                  {&w->weld.throat, "300", w->weld.throat, "größer als 0 und höchstens 250 mm"_cp},
                  {&w->weld.throat, "-5", w->weld.throat, "größer als 0 und höchstens 250 mm"_cp},
                  {&w->weld.penetration, "300", 0.0, "zwischen 0 und 250 mm"},
                  {&w->weld.penetration, "2", 2.0, nullptr}},
                 [&] { Build_Page(); });
    Rescale_Weld_Check_Record_from_Dialog(w);

    w->weld.weld_type = WELD_SLOT, w->weld.slot_diameter = 20.0, w->weld.slot_length = 60.0;
    Scale_Weld_Check_Record_for_Dialog(w);
    Build_Page();
    Expect_Typed({{&w->weld.slot_diameter, "20000", 20.0, "zwischen 0 und 10000 mm"},
                  {&w->weld.slot_length, "1e30", 60.0, "zwischen 0 und 10000 mm"},
                  {&w->weld.slot_length, "80", 80.0, nullptr}},
                 [&] { Build_Page(); });
}

// A penetration depth typed deeper than the seams allow stays as typed: the page's quiet check
// behind the conversion back (and the sketch) took the default fillet weld's e = 5 mm down to its
// limit 4/(2 cos 45°) = 2.83 mm in the record, which the job then saved without a word.
TEST_F(WeldedJointPage, TypedPenetrationDepthStaysAsTyped) {
    w->weld.weld_type = WELD_FILLET, w->weld.penetration = 0.0;
    Scale_Weld_Check_Record_for_Dialog(w);
    Build_Page();
    Expect_Typed({{&w->weld.penetration, "5", 5.0, nullptr}}, [&] { Build_Page(); });
    Rescale_Weld_Check_Record_from_Dialog(w);
    EXPECT_DOUBLE_EQ(w->weld.penetration, 5.0);
    EXPECT_NEAR(Fillet_Penetration_As_Taken(w, nullptr), 2.0 * std::sqrt(2.0), 1e-9);
}

// The default fillet weld (a = 4 mm, two-sided, 90°, t1 = 10, t2 = 16):
// c = 1/cos 45° = 1.414, leg G = a c = 5.66 mm, P = t2 = 16 mm, M = max(1.2 G, 1.5 t1) = 15 mm,
// H = t1 + M = 25 mm, W = 2 M + P = 46 mm.  In 738 x 200 px: sy = 180/25 = 7.2 < sx = 15.6,
// the sketch is 200 px high and 20 + 46 * 7.2 = 351 px wide; plate 2 is 115 px thick, each
// seam's leg 41 px.
TEST_F(WeldedJointPage, DefaultFilletWeldPage) {
    w->input_mode = WELD_INPUT_FORCES;
    w->n_ed = 100000.0;
    w->u_max = 1.2;
    Scale_Weld_Check_Record_for_Dialog(w);
    const int end = Build_Page();
    EXPECT_EQ(Get_Last_Sketch_Height(), 200);
    Expect_Screen_Matches_Png("connections", "welded_joint_page", 0, 0, 1269, end + 10);
}

// Sketches as pictures: a slot weld in plan, a butt weld in line (the thicker plate 20 mm
// decides: W = 3 T = 60 mm, H = T = 20 mm) and a right-sided fillet weld at 60°.
TEST_F(WeldedJointPage, SketchesOfTheOtherKinds) {
    struct Case {
        const char* name;
        void (*set)(WeldCheckRecord*);
        int height;
    } cases[] = {
        {"welded_sketch_slot",
         [](WeldCheckRecord* r) {
             r->weld.weld_type = WELD_SLOT;
             r->weld.throat = 4.0, r->weld.slot_diameter = 24.0, r->weld.slot_length = 80.0;
             r->plate1.thickness = 6.0;  // the slot at least 4 t wide
         },
         -1},
        {"welded_sketch_butt_in_line",
         [](WeldCheckRecord* r) {
             r->weld.weld_type = WELD_BUTT;
             r->weld.opening_angle = 0.0, r->weld.full_penetration = 1;
             r->plate1.thickness = 20.0, r->plate2.thickness = 12.0;
         },
         // sx = 720/60 = 12 > sy = 180/20 = 9: the height decides
         200},
        {"welded_sketch_fillet_right_60",
         [](WeldCheckRecord* r) {
             r->side = 2;
             r->weld.opening_angle = 60.0;
         },
         -1},
    };
    for (const Case& c : cases) {
        Reset_Connection_Pages();
        Set_Connection_Job_Defaults(&job);
        Link_Weld_Joint_To_Job(&job);
        c.set(w);
        Scale_Weld_Check_Record_for_Dialog(w);
        Screen_Clear(0xFFFFFF);
        Draw_Welded_Joint_Sketch(20, 20, 760, 220, w);
        if (c.height > 0) {
            EXPECT_EQ(Get_Last_Sketch_Height(), c.height) << c.name;
        }
        EXPECT_GT(Get_Last_Sketch_Height(), 60) << c.name;
        Expect_Screen_Matches_Png("connections", c.name, 0, 0, 779, 239);
    }
}

// The result line judges the welds by the job's tolerance as the print list does, and stays in
// the left column (its line at x + 472): a value that would run past it moves left with its
// symbol and, where that is not enough, takes a shorter wording of the same verdict.  The two
// fillet welds of examples/connection/base_plate.job (EN 1993-1-8 4.5.3.2): a = 5 mm,
// l_w = 200 mm full length, A_w = 2 * 5 * 200 = 2000 mm2, S235 (f_u 360, beta_w 0.8,
// gamma_M2 1.25), limit f_u / (beta_w gamma_M2) = 360 N/mm2; 250 kN and 40 kN times 2.06:
//   N 515 kN:  sigma_perp = tau_perp = 515 000 / 2000 / 2^0.5 = 182.08 N/mm2
//   V 82.4 kN: tau_par = 82 400 / 2000 = 41.2 N/mm2
//   (4 * 182.08^2 + 3 * 41.2^2)^0.5 = (132 612 + 5 092)^0.5 = 371.09; U = 371.09 / 360 = 1.031
//   (sigma_perp / (0.9 f_u / gamma_M2) = 182.08 / 259.2 = 0.702)
// times 2.12: N 530, V 84.8 kN: sigma_perp = 187.38, tau_par = 42.4,
//   (4 * 187.38^2 + 3 * 42.4^2)^0.5 = (140 445 + 5 393)^0.5 = 381.89; U = 381.89 / 360 = 1.061
// Room: the symbol may move left to one cell after "maximale Ausnutzung" (19 bold cells of 8 px
// + 1 from x = 10: 163 + 8 = 171), its value 70 px further at 241; up to 482 - 4 the value
// holds (478 - 241 - 1) / 8 = 29 characters: "1.031  ¾ 1 + 5 % Toleranz  ok" (29) whole,
// "1.061  > 1 + 5 % Toleranz  nicht ok !!" (38) as "1.061  > 1 + 5 %  nicht ok !!" (29).
TEST_F(WeldedJointPage, ResultLineJudgedByTheJobsToleranceInItsColumn) {
    const struct {
        double tolerance;
        const char *n, *v;
        std::string text;
        int colour;
    } cases[] = {
        {5.0, "515", "82.4", "1.031  ¾ 1 + 5 % Toleranz  ok"_cp, GuiColours.ok_green},
        {5.0, "530", "84.8", "1.061  > 1 + 5 %  nicht ok !!", GuiColours.error_red},
        {0.0, "515", "82.4", "1.031  > 1  nicht ok !!", GuiColours.error_red},
    };
    for (const auto& k : cases) {
        ASSERT_TRUE(Load_Computed_Example(&job, "base_plate.job", k.tolerance));
        w = &job.weldJoint;
        Scale_Weld_Check_Record_for_Dialog(w);
        Build_Page();
        EXPECT_EQ(Type_Into(&w->n_ed, k.n), 1) << k.n;
        Build_Page();
        EXPECT_EQ(Type_Into(&w->vp_ed, k.v), 1) << k.v;
        // the window computes the job silently after the change and builds the page again
        Recompute_After_Typing(&job, [&] { Rescale_Weld_Check_Record_from_Dialog(w); },
                               [&] { Scale_Weld_Check_Record_for_Dialog(w); });
        Build_Page();
        const ViewAreaItem *shown = nullptr, *symbol = nullptr;
        for (ViewAreaItem* i = Get_Scrollable_View_Area(area)->first; i != nullptr; i = i->next) {
            if (i->kind != VIEW_ITEM_TEXT) continue;
            if (std::strncmp(i->text, "1.0", 3) == 0) shown = i;
            if (std::strcmp(i->text, "U      =") == 0) symbol = i;
        }
        const std::string name = std::string(k.n) + " kN at " + std::to_string(k.tolerance) + " %";
        ASSERT_NE(shown, nullptr) << name;
        ASSERT_NE(symbol, nullptr) << name;
        EXPECT_EQ(std::string(shown->text), k.text) << name;
        EXPECT_EQ(shown->colour, k.colour) << name;
        EXPECT_LE(shown->x1 + Page_Text_Right(shown->text, GuiColours.font_bold), kX + 472 - 4) << name;
        EXPECT_EQ(shown->x1 - symbol->x1, 70) << name;
        for (const std::string& o : text_overlaps::Overlaps(area)) ADD_FAILURE() << name << ": " << o;
        if (k.colour == GuiColours.error_red && k.tolerance > 0.0)
            Expect_Screen_Matches_Png("connections", "welded_joint_result_beyond_tolerance", 0, shown->y1 - 24, 639,
                                      shown->y1 + 8);
    }
}

}  // namespace
