// Input pages of the crane-runway variants: the gamma_Mf block, the fatigue-check page, the
// notch-point page and the load-introduction page of the shipped examples as the engineer sees
// them (reviewed pictures, with the shell's blocks and detail sketch handed down as at the
// program's start), the "alle an/aus" button, the items that follow the choices, and the verdict
// of the last calculation with the tolerance of the print settings.
#include "crane_runway/crane_runway.h"
#include "shell/input_page_fixture.h"

namespace {

class CraneRunwayPages : public InputPageFixture {
protected:
    void SetUp() override {
        InputPageFixture::SetUp();
        Reset_Crane_Runway_Pages();
        Reset_Action_Buttons();
        Register_Input_Page_Services();
    }
    void TearDown() override {
        Set_Crane_Runway_Page_Services(nullptr);
        Reset_Crane_Runway_Pages();
        Reset_Action_Buttons();
        InputPageFixture::TearDown();
    }
    void Open_Example(int application) {
        Load_Example(application);
        Record_To_Dialog(&record);
        Apply_Input_Page_Values(&record, 0);  // as after every change: validated, factors set
    }
    int Listed_Rows() const {
        int n = 0;
        for (const ViewAreaItem* i : Items())
            if (i->kind == VIEW_ITEM_NUMBER_FIELD && i->number != nullptr) {
                for (const NotchPoint& p : record.fatigue.notch_points)
                    if (i->number == &p.delta_sigma_x_Rd) ++n;
            }
        return n;
    }
    int Check_Boxes() const {
        int n = 0;
        for (const ViewAreaItem* i : Items()) n += i->kind == VIEW_ITEM_CHECK_BOX && (i->text == nullptr || i->text[0] == '\0');
        return n;
    }
};

// The pages of the examples: 162 on its fatigue-check and notch-point registers with gamma_Mf,
// 163 on its load-introduction register.
TEST_F(CraneRunwayPages, PagesOfTheExamples) {
    Open_Example(162);
    page = [this](int a, int* y) { Build_Fatigue_Check_Page(&record, a, 30, y, 22, 6, 1240, 1); };
    Build();
    Expect_Page("crane_runway", "fatigue_check_page_example_162");
    page = [this](int a, int* y) { Build_Notch_Point_Page(&record, a, 30, y, 22, 6, 1240, 1); };
    Build();
    Expect_Page("crane_runway", "notch_point_page_example_162");
    page = [](int a, int* y) { Build_Gamma_Mf_Input(a, 30, y, 22, 18, 600, 1); };
    Build();
    Expect_Page("crane_runway", "gamma_mf_block_example_162");

    Free_Position_Record(&record);
    record = PositionRecord{};
    Reset_Dialog_Values();
    Open_Example(163);
    page = [this](int a, int* y) { Build_Load_Introduction_Page(&record, a, 30, y, 22, 18, 1240, 1); };
    Build();
    Expect_Page("crane_runway", "load_introduction_page_example_163");
}

// gamma_Mf: with the standard flag the field is grey and the concept and consequence radios
// show; without it the field takes 1.25 and the radios go.
TEST_F(CraneRunwayPages, GammaMfStandardFlag) {
    Open_Example(162);
    page = [](int a, int* y) { Build_Gamma_Mf_Input(a, 30, y, 22, 18, 600, 1); };
    // the example: damage tolerant, high consequence: EN 1993-1-9 Table 3.1 gives gamma_Mf 1.15
    EXPECT_EQ(GammaMfDialogValues.gamma_Mf_standard, 1);
    EXPECT_EQ(GammaMfDialogValues.assessment_concept, 0);
    EXPECT_EQ(GammaMfDialogValues.consequence_class, 1);
    EXPECT_NEAR(GammaMfDialogValues.gamma_Mf, 1.15, 1e-9);
    Build();
    ASSERT_NE(Field_Of(&GammaMfDialogValues.gamma_Mf), nullptr);
    EXPECT_EQ(*Field_Of(&GammaMfDialogValues.gamma_Mf)->active, 0);
    EXPECT_TRUE(Shows("Schadenstoleranz"));
    Click_Label("genormt)");
    EXPECT_EQ(GammaMfDialogValues.gamma_Mf_standard, 0);
    EXPECT_FALSE(Shows("Schadenstoleranz"));
    Type_Into(&GammaMfDialogValues.gamma_Mf, "1.25");
    EXPECT_DOUBLE_EQ(GammaMfDialogValues.gamma_Mf, 1.25);
}

// "alle an/aus": with the first listed point on, a click switches every point off, a second
// click all on again; with the governing points only, unselected points are not listed, there
// are no boxes and no button.
TEST_F(CraneRunwayPages, AllOnOffAndGoverningPointsOnly) {
    Open_Example(162);
    FatigueParameters& f = record.fatigue;
    for (int i = 0; i < 4; ++i) {
        Reset_Notch_Point(&f.notch_points[i]);
        f.notch_points[i].point_kind = i % 3;
        f.notch_points[i].selected = i != 2;
        f.notch_points[i].y_f = 10.0 * i;
    }
    for (int i = 4; i < NOTCH_POINT_SLOTS; ++i) f.notch_points[i].point_kind = NOTCH_FREE;
    f.governing_points_only = 0;
    page = [this](int a, int* y) { Build_Notch_Point_Page(&record, a, 30, y, 22, 6, 1240, 1); };
    Build();
    EXPECT_EQ(Listed_Rows(), 4);
    EXPECT_EQ(Check_Boxes(), 4);
    Click_Label("alle an/aus");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.notch_points[i].selected, 0) << i;
    Click_Label("alle an/aus");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.notch_points[i].selected, 1) << i;

    f.notch_points[1].selected = 0;
    f.governing_points_only = 1;
    Build();
    EXPECT_EQ(Listed_Rows(), 3);
    EXPECT_EQ(Check_Boxes(), 0);
    EXPECT_FALSE(Shows("alle an/aus"));
}

// The online result judged by the tolerance of the print settings, as the print list judges the end
// result, on a position worked by hand: a welded girder 1000 x 10, flanges 300 x 20 (a = 5 mm,
// S355), notch point 1 alone (top flange edge y -150, z 0, not welded, category 160), gamma_Mf
// 1.15, lambda_sigma 0.397, two rows M_y = -2560 kNm and 0 (tension at the top face):
//   I_y = 2 (300 20³/12 + 6000 490²) + 10 960³/12 = 3.61888e9 mm⁴
//   sigma = 2.56e9 500 / 3.61888e9 = 353.70 N/mm² (tension: the whole range counts, EN 1993-1-9
//   7.2.1(2)), delta_sigma_f = 0.397 353.70 = 140.42, U = 1.15 140.42 / 160 = 1.0093
// ok within 1.5 % (1.0093 <= 1.015), not ok without a tolerance; the point's own verdict in the
// list follows the same rule.
TEST_F(CraneRunwayPages, ResultJudgedByTheJobsTolerance) {
    const struct {
        double M_y, tolerance;
        const char *result, *point;
        int GuiColourSet::*colour;
        const char* png;  // the reviewed picture of the result, or null
    } cases[] = {
        {-2560e6, 1.5, "1.009  ¾ 1 + 1,5 % Toleranz  ok"_cp, "ok", &GuiColourSet::ok_green,
         "notch_point_result_within_tolerance"},
        {-2560e6, 0.0, "1.009  > 1  nicht ok !!", "nicht ok", &GuiColourSet::error_red, "notch_point_result_failed"},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.M_y / 1e6) + " kNm at " + std::to_string(c.tolerance) + " %";
        Free_Position_Record(&record);
        record = PositionRecord{};
        Use_Application(162);
        Init_Position_Record(&record);
        ProfileRecord girder = Make_Profile(PROFILE_I, 1000, 10, 300, 20, 300, 20);
        girder.rolled = 0;
        girder.a_o = girder.a_u = 5.0;
        Reset_Material_Record(&girder.material);
        girder.material.grade = 2;  // S355
        Check_Material_for_Thickness(&girder.material, 20.0, nullptr, 0, "");
        Copy_Profile_Record(&girder, &record.girder_profile);
        FatigueParameters& f = record.fatigue;
        f.gamma_mf_settings.gamma_Mf = 1.15;
        f.lambda_sigma = 0.397, f.lambda_tau = 0.575, f.lambda_sigma_plus = 0.5, f.lambda_tau_plus = 0.66;
        f.governing_points_only = 0;
        ASSERT_EQ(Update_Fatigue_Notch_Points(&record), 0) << name;
        for (int i = 0; i < f.notch_point_count; ++i) f.notch_points[i].selected = i == 0;
        ASSERT_GE(record.force_count, 2) << name;
        record.force_rows[0].My = c.M_y;
        record.force_rows[1].My = 0.0;
        record.print_settings.tolerance = c.tolerance;
        record.online_recalc = 1;
        ASSERT_EQ(Check_Fatigue_Notch_Points(&record, nullptr, 1), 0) << name;
        EXPECT_NEAR(f.max_utilisation, 1.00926, 2e-5) << name;
        CraneRunwayPageResultsShown = 1;

        page = [this](int a, int* y) { Build_Notch_Point_Page(&record, a, 30, y, 22, 6, 1240, 1); };
        Build();
        const ViewAreaItem* shown = Item_With_Text(c.result);
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_EQ(shown->colour, GuiColours.*c.colour) << name;
        EXPECT_TRUE(Shows("Kerbpunkt 1")) << name;
        const ViewAreaItem* point = Item_With_Text(c.point);
        ASSERT_NE(point, nullptr) << name << ": the point's own verdict";
        EXPECT_EQ(point->colour, GuiColours.*c.colour) << name;
        if (c.png != nullptr) {
            int ox = 0, oy = 0;
            Get_Scrollable_View_Area_Origin(area, &ox, &oy);
            Expect_Screen_Matches_Png("crane_runway", c.png, ox + shown->x1 - 60, oy + shown->y1 - 40, ox + 1000,
                                      oy + shown->y1 + 30);
        }
        // the fatigue-check page shows the same result
        page = [this](int a, int* y) { Build_Fatigue_Check_Page(&record, a, 30, y, 22, 6, 1240, 1); };
        Build();
        EXPECT_TRUE(Shows(c.result)) << name << " on the fatigue-check page";
    }
}

// The load-introduction page (163) writes its utilisation with the same verdict: U_local = 1.03
// is ok within 5 %, not ok beyond 2 %.
TEST_F(CraneRunwayPages, LoadIntroductionResultJudgedByTheJobsTolerance) {
    Open_Example(163);
    record.online_recalc = 1;
    record.load_introduction.U_local_max = 1.03;
    CraneRunwayPageResultsShown = 1;
    page = [this](int a, int* y) { Build_Load_Introduction_Page(&record, a, 30, y, 22, 18, 1240, 1); };
    record.print_settings.tolerance = 5.0;
    Build();
    EXPECT_TRUE(Shows("1.030  ¾ 1 + 5 % Toleranz  ok"_cp));
    record.print_settings.tolerance = 2.0;
    Build();
    EXPECT_TRUE(Shows("1.030  > 1 + 2 % Toleranz  nicht ok !!"));
}

// The load-introduction page: a crane runway with the wheel on the bottom flange has no patch
// loading or ribs; patch loading without transverse stiffeners at location 0 warns and keeps the
// radios; a support as load carrier greys "Nachweis im Trägerfeld" out, another load on the bottom
// flange does not.
TEST_F(CraneRunwayPages, LoadIntroductionItems) {
    Open_Example(163);
    page = [this](int a, int* y) { Build_Load_Introduction_Page(&record, a, 30, y, 22, 18, 1240, 1); };
    record.crane_runway = 1;
    record.wheel_load_position = 1;
    Build();
    EXPECT_FALSE(Shows("Nachweis der Querbelastung (GZT)"));
    EXPECT_FALSE(Shows("Lasteinleitung mit Rippen"));

    record.crane_runway = 0;
    record.wheel_load_position = 0;
    record.transverse_stiffeners = 0;
    record.load_introduction.check_patch_loading = 1;
    record.load_introduction.check_location = 0;
    record.load_introduction.load_kind = LOAD_WELDED_PLATE;
    Build();
    // the print takes an unstiffened web of unbounded length (h_w/a = 0); the screen says the same
    EXPECT_TRUE(Shows("ohne Quersteifen: h_w/a = 0"));
    EXPECT_FALSE(Shows("ohne Quersteifen: a = 100 h_w"));
    EXPECT_FALSE(Shows("Quersteifen erforderlich !"));
    EXPECT_TRUE(Active("Nachweis im Trägerfeld"_cp));
    EXPECT_TRUE(Shows("Nachweis am Trägerende"_cp));
    // another load on the bottom flange may stand in the span
    record.load_introduction.load_kind = LOAD_OTHER;
    record.wheel_load_position = 1;
    Build();
    EXPECT_TRUE(Active("Nachweis im Trägerfeld"_cp));
    record.wheel_load_position = 0;
    record.load_introduction.load_kind = LOAD_SUPPORT;
    Build();
    EXPECT_FALSE(Active("Nachweis im Trägerfeld"_cp));
    Click_Label("Nachweis am Trägerende"_cp);
    EXPECT_EQ(record.load_introduction.check_location, 2);
    // a negative distance is refused with the range's hint; the field keeps its value
    Type_Into(&record.load_introduction.end_distance, "-40");
    EXPECT_DOUBLE_EQ(record.load_introduction.end_distance, 100.0);
}

}  // namespace
