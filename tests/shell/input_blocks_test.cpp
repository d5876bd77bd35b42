// Input blocks of the register pages: the crane-runway loads with rail and fastening, the
// damage-equivalence factors, the choice of the load-introduction checks, and the girder block
// with its stiffener column and sketch.  Each is built on a page of its own for the shipped
// examples and for fresh positions (reviewed pictures), values are typed into the fields and
// checked in the record's units (N, mm) after the dialog values are taken back, and the items that
// come and go with the choices are checked with the values they set.
#include "shell/input_page_fixture.h"
#include "shell/input_page_items.h"

namespace {

// A value typed into a field of a page set up as `setup` says: the field's value afterwards and
// a part of the hint shown (null: none).
template <typename Setup>
struct RangeCase {
    Setup setup;
    double* field;
    const char* typed;
    double kept;
    const char* hint;
};

// Hints as the window run shows them: in message boxes (every one, repeats too).
std::vector<std::string> Hints() {
    std::vector<std::string> texts;
    for (const PlatformMessage& m : Platform_Messages())
        if (m.text.find("HINWEIS") != std::string::npos) texts.push_back(m.text);
    return texts;
}

class InputBlocks : public InputPageFixture {
protected:
    void SetUp() override {
        InputPageFixture::SetUp();
        Application145Flag = 0;
    }
    // The crane-load block, then the block of the variant below it, on the left of a 1200-pixel page.
    void Use_Crane_Page() {
        page = [this](int a, int* y) {
            Build_Crane_Runway_Load_Input(&record, a, 30, y, 22, 6, 560, 1);
            if (record.fatigue_variant) Build_Fatigue_Factor_Input(&record, a, 30, y, 22, 6, 560, 1);
            if (record.load_introduction_variant) Build_Load_Introduction_Check_Input(&record, a, 30, y, 22, 6, 560, 1);
        };
    }
    void Use_Girder_Page() {
        page = [this](int a, int* y) { Build_Girder_Input(&record, a, 30, y, 22, 6, 1200, 1); };
    }
    // Types into the field: afterwards it holds `kept`, and one more hint holding `hint` stands
    // in a box (none when `hint` is null).  `what` names the case in a failure.
    void Expect_Typed(double* field, const char* typed, double kept, const char* hint, const std::string& what) {
        const std::size_t shown = Hints().size();
        Type_Into(field, typed);
        EXPECT_DOUBLE_EQ(*field, kept) << what;
        const std::vector<std::string> now = Hints();
        if (hint == nullptr) {
            EXPECT_EQ(now.size(), shown) << what;
            return;
        }
        ASSERT_EQ(now.size(), shown + 1) << what << ": no hint";
        EXPECT_NE(now.back().find(hint), std::string::npos) << what << ": " << now.back();
    }
};

// The pages of fresh positions and of the shipped examples 162 (fatigue) and 163 (load
// introduction) as the engineer sees them.
TEST_F(InputBlocks, CraneRunwayPagesOfTheExamples) {
    const struct {
        int application;
        bool example;
        const char* png;
    } cases[] = {
        {162, false, "crane_blocks_default_162"},
        {162, true, "crane_blocks_example_162"},
        {163, false, "crane_blocks_default_163"},
        {163, true, "crane_blocks_example_163"},
    };
    Use_Crane_Page();
    for (const auto& c : cases) {
        Free_Position_Record(&record);
        record = PositionRecord{};
        Reset_Dialog_Values();
        if (c.example)
            Load_Example(c.application);
        else
            Defaults(c.application);
        Record_To_Dialog(&record);
        Apply_Input_Page_Values(&record, 0);  // as after every change: validated, factors set
        Build();
        Expect_Page("shell", c.png);
        if (!c.example && c.application == 162) {
            // the flat bar 50 x 30 of a fresh crane runway, worn by 25 %: h' = 0.75 x 30 = 22.5 mm,
            // A' = 50 x 22.5 = 1125 mm², I'_y = 50 x 22.5³ / 12 = 47460.9 mm⁴
            EXPECT_NEAR(record.rail.worn_height, 22.5, 1e-9);
            EXPECT_NEAR(record.rail.area, 1125.0, 1e-6);
            EXPECT_NEAR(record.rail.I_y, 47460.9, 0.05);
            EXPECT_DOUBLE_EQ(record.rail.head_width, record.rail.foot_width) << "a flat bar: head as wide as the bar";
        }
        if (c.example && c.application == 162) {
            // crane class S2 of the example: EN 1993-6 Table 9.1 gives lambda_sigma 0.315 and
            // lambda_tau 0.500 for S2, and 0.397 / 0.575 for the next class S3
            EXPECT_EQ(record.rail.crane_class, 2);
            EXPECT_NEAR(record.fatigue.lambda_sigma, 0.315, 5e-4);
            EXPECT_NEAR(record.fatigue.lambda_tau, 0.500, 5e-4);
            EXPECT_NEAR(record.fatigue.lambda_sigma_plus, 0.397, 5e-4);
            EXPECT_NEAR(record.fatigue.lambda_tau_plus, 0.575, 5e-4);
            EXPECT_TRUE(Shows("für Kranklasse S3"_cp));
        }
    }
}

// The load-introduction example with a girder that is no crane runway, a welded plate carrying
// the load: F_z,Ed typed as -120 kN is refused and keeps its value (a load towards the flange has
// no sign: taken as its amount it would be a value nobody typed); 120 kN is stored as 120000 N;
// s_s typed as -5 mm is refused
// and keeps its value, 80 mm stays; the plate t_p 20 mm and its weld a_w 6 mm reach the record unchanged (mm).
TEST_F(InputBlocks, TypedLoadsReachTheRecordInNewtonAndMillimetre) {
    Load_Example(163);
    Record_To_Dialog(&record);
    record.crane_runway = 0;
    record.load_introduction.load_kind = LOAD_WELDED_PLATE;
    Use_Crane_Page();
    Build();
    const double F_uls = record.F_z_Ed_uls, F_ser = record.F_z_Ed;
    Type_Into(&record.F_z_Ed_uls, "-120");
    EXPECT_DOUBLE_EQ(record.F_z_Ed_uls, F_uls) << "refused";
    Type_Into(&record.F_z_Ed, "-80.5");
    EXPECT_DOUBLE_EQ(record.F_z_Ed, F_ser) << "refused";
    Type_Into(&record.F_z_Ed_uls, "120");
    EXPECT_DOUBLE_EQ(record.F_z_Ed_uls, 120.0) << "kN on the page";
    Type_Into(&record.F_z_Ed, "80.5");
    const double s_s = record.s_s;
    Type_Into(&record.s_s, "-5");
    EXPECT_DOUBLE_EQ(record.s_s, s_s);
    Type_Into(&record.s_s, "80");
    Type_Into(&record.load_introduction.t_p_or_b_eff, "20");
    Type_Into(&record.load_introduction.a_w, "6");
    Dialog_To_Record(&record);
    EXPECT_DOUBLE_EQ(record.F_z_Ed_uls, 120000.0);
    EXPECT_DOUBLE_EQ(record.F_z_Ed, 80500.0);
    EXPECT_DOUBLE_EQ(record.s_s, 80.0);
    EXPECT_DOUBLE_EQ(record.load_introduction.t_p_or_b_eff, 20.0);
    EXPECT_DOUBLE_EQ(record.load_introduction.a_w, 6.0);
}

// The rail of a crane runway: a flat bar 20 mm wide is refused (30 up to 500 mm), 35 mm is taken
// and its head as wide; an
// eccentricity of 10 mm without transverse stiffeners asks for them; Form A and F show their
// catalogue dimensions without accepting input; a floating rail is never on welds.
TEST_F(InputBlocks, RailAndFastening) {
    Load_Example(162);
    Record_To_Dialog(&record);
    record.crane_runway = 1;
    record.wheel_load_position = 0;
    record.transverse_stiffeners = 0;
    record.rail.kind = RAIL_FLAT_BAR;
    record.rail.fastening = 1;
    Use_Crane_Page();
    Build();
    const double width = record.rail.foot_width;
    Type_Into(&record.rail.foot_width, "20");
    EXPECT_DOUBLE_EQ(record.rail.foot_width, width);
    Type_Into(&record.rail.foot_width, "35");
    EXPECT_DOUBLE_EQ(record.rail.foot_width, 35.0);
    EXPECT_DOUBLE_EQ(record.rail.head_width, 35.0);
    Type_Into(&record.e_y, "10");
    EXPECT_TRUE(Shows("Quersteifen erforderlich !"));
    EXPECT_TRUE(Active("Verbindung mit Kehlnähten"_cp));
    EXPECT_FALSE(Active("Verbindung mit HV-Schrauben")) << "a flat bar is welded";
    EXPECT_FALSE(Active("schwimmend")) << "a flat bar cannot float";

    record.rail.kind = RAIL_FORM_A;
    Build();
    ASSERT_NE(Field_Of(&record.rail.head_width), nullptr);
    EXPECT_EQ(*Field_Of(&record.rail.head_width)->active, 0) << "catalogue value";
    EXPECT_TRUE(Active("Verbindung mit HV-Schrauben"));
    DialogValuesInstance.weld_flag = 0;
    Click_Label("schwimmend");
    EXPECT_EQ(record.rail.fastening, 2);
    EXPECT_TRUE(Shows("elastische Schienenunterlage"));
    EXPECT_FALSE(Shows("Verbindung mit Kehlnähten"_cp));
    Dialog_To_Record(&record);
    EXPECT_EQ(record.rail.connection, 0) << "a floating rail lies in clamps";
}

// A rail kind changed under a fastening or connection that the new kind does not take keeps every
// choice: the page greys what it no longer offers, names the reason of the combination table in
// red below the fastening, and the page step refuses the position with the same reason until the
// engineer chooses what fits (a flat bar became shear-rigid and welded, form A bolted and form F
// floating, without a word).  Each case: the 162 example's rail (form A 75 shear-rigid on HV
// bolts) or a flat bar on welds, the kind changed as the choice list does it, then the click that
// mends it.
TEST_F(InputBlocks, RailKindChangedUnderItsFasteningKeepsItAndSaysWhy) {
    const struct {
        const char* what;
        int kind_before, fastening_before, weld_before;
        int kind_after;
        const char* reason;
        const char* mend;  // the label clicked that makes the choices fit again
        int fastening_mended, connection_mended;
    } cases[] = {
        {"form A on bolts becomes a flat bar", RAIL_FORM_A, 1, 0, RAIL_FLAT_BAR,
         "Kranschiene: Flachstahl schubfest mit HV-Schrauben ist nicht möglich (Flachstahl nur schubfest mit Kehlnähten)"_cp,
         "Verbindung mit Kehlnähten"_cp, 1, 1},
        {"a welded flat bar becomes form A", RAIL_FLAT_BAR, 1, 1, RAIL_FORM_A,
         "Kranschiene: Schienenform A schubfest mit durchlaufenden Kehlnähten ist nicht möglich (Schienenform A "_cp
         "schubfest mit HV-Schrauben oder schwimmend mit Klemmen)",
         "Verbindung mit HV-Schrauben", 1, 0},
        {"form A on bolts becomes form F", RAIL_FORM_A, 1, 0, RAIL_FORM_F,
         "Kranschiene: Schienenform F schubfest mit HV-Schrauben ist nicht möglich (Schienenform F nur schwimmend mit "_cp
         "Klemmen)",
         "schwimmend", 2, 0},
        // the welds chosen before the special rail was set floating come back with shear-rigid
        {"a floating special rail becomes a flat bar", RAIL_SPECIAL, 2, 1, RAIL_FLAT_BAR,
         "Kranschiene: Flachstahl schwimmend mit Klemmen ist nicht möglich (Flachstahl nur schubfest mit Kehlnähten)"_cp,
         "schubfest", 1, 1},
    };
    // the texts of the page's items in their order, one blank between: the reason's lines
    auto page_text = [this] {
        std::string text;
        for (const ViewAreaItem* i : Items())
            if (i->text != nullptr) text += std::string(i->text) + " ";
        return text;
    };
    for (const auto& c : cases) {
        Load_Example(162);
        record.rail.kind = c.kind_before, record.rail.size_index = 3;
        record.rail.fastening = c.fastening_before;
        record.rail.connection = c.fastening_before == RAIL_FLOATING ? 0 : c.weld_before;
        record.rail.weld_throat = 5.0;
        record.rail.clamp_bolts.class_index = 5;
        Record_To_Dialog(&record);
        DialogValuesInstance.weld_flag = c.weld_before;
        Use_Crane_Page();
        Build();
        EXPECT_EQ(Apply_Input_Page_Values(&record, 0), 0) << c.what;
        Build();
        EXPECT_EQ(page_text().find("Kranschiene:"), std::string::npos) << c.what;

        record.rail.kind = c.kind_after;
        EXPECT_EQ(Apply_Input_Page_Values(&record, 0), 1) << c.what;
        Build();
        EXPECT_EQ(record.rail.fastening, c.fastening_before) << c.what;
        EXPECT_EQ(DialogValuesInstance.weld_flag, c.weld_before) << c.what;
        EXPECT_STREQ(record.input_error, c.reason) << c.what;
        EXPECT_NE(page_text().find(c.reason), std::string::npos) << c.what << ": " << page_text();
        EXPECT_TRUE(Active(c.mend)) << c.what;
        // the page as the engineer sees it: the bolts kept, greyed, the reason in red below
        if (c.kind_after == RAIL_FLAT_BAR && c.fastening_before == 1) Expect_Page("shell", "crane_rail_kind_changed");

        Click_Label(c.mend);
        Apply_Input_Page_Values(&record, 0);
        Build();
        EXPECT_EQ(page_text().find("Kranschiene:"), std::string::npos) << c.what;
        EXPECT_STREQ(record.input_error, "") << c.what;
        EXPECT_EQ(record.rail.fastening, c.fastening_mended) << c.what;
        EXPECT_EQ(record.rail.connection, c.connection_mended) << c.what;
    }
}

// The plates and welds of the load introduction are held in their ranges; a value outside brings
// the hint naming the range, and the field keeps its value.  A welded-on plate and its welds
// exist: t_p and a_w above 0 up to 250 mm (the thickest plates of EN 10025).  A bearing length
// b_eff from 0 (knife edge) up to 10000 mm.  The rail chosen "mit Kehlnähten" has welds: a_w above
// 0.  The ribs carry the load into the web through their web welds: a_st,w above 0; a rib not
// welded to the flanges (a_st,f = 0, offered on the page) is held at its ends by nothing.
TEST_F(InputBlocks, PlatesAndWeldThroatsOfTheLoadIntroductionStayInTheirRanges) {
    Load_Example(163);
    Record_To_Dialog(&record);
    LoadIntroductionParameters& li = record.load_introduction;
    enum Setup { WELDED_PLATE, SUPPORT, RAIL_WELDED, RIBS };
    const auto set_up = [&](Setup setup) {
        record.crane_runway = setup == RAIL_WELDED ? 1 : 0;
        record.wheel_load_position = 0;
        li.load_kind = setup == SUPPORT ? LOAD_SUPPORT : LOAD_WELDED_PLATE;
        li.t_p_or_b_eff = 20.0, li.a_w = 5.0;
        record.rail.kind = RAIL_FLAT_BAR, record.rail.fastening = 1, record.rail.weld_throat = 6.0;
        DialogValuesInstance.weld_flag = 1;
        li.with_ribs = setup == RIBS ? 1 : 0;
        record.transverse_stiffeners = setup == RIBS ? 1 : 0;
        record.transverse_weld_flange = 4.0, record.transverse_weld_web = 5.0;
        if (setup == RIBS) Use_Girder_Page();
        else Use_Crane_Page();
        Build();
    };
    const char* const positive = "größer als 0 und höchstens 250 mm"_cp;
    const RangeCase<Setup> cases[] = {
        {WELDED_PLATE, &li.t_p_or_b_eff, "0", 20.0, positive},
        {WELDED_PLATE, &li.t_p_or_b_eff, "-4", 20.0, positive},
        {WELDED_PLATE, &li.t_p_or_b_eff, "250.5", 20.0, positive},
        {WELDED_PLATE, &li.t_p_or_b_eff, "250", 250.0, nullptr},
        {WELDED_PLATE, &li.a_w, "0", 5.0, positive},
        {WELDED_PLATE, &li.a_w, "1e30", 5.0, positive},
        {WELDED_PLATE, &li.a_w, "0.5", 0.5, nullptr},
        {SUPPORT, &li.t_p_or_b_eff, "0", 0.0, nullptr},
        {SUPPORT, &li.t_p_or_b_eff, "20000", 20.0, "zwischen 0 und 10000 mm"},
        // the rail's fillet welds carry the wheel: 3 mm at least (EN 1993-1-8 4.5.2(2))
        {RAIL_WELDED, &record.rail.weld_throat, "0", 6.0, "zwischen 3 und 250 mm"},
        {RAIL_WELDED, &record.rail.weld_throat, "2.9", 6.0, "zwischen 3 und 250 mm"},
        {RAIL_WELDED, &record.rail.weld_throat, "300", 6.0, "zwischen 3 und 250 mm"},
        {RAIL_WELDED, &record.rail.weld_throat, "3", 3.0, nullptr},
        {RAIL_WELDED, &record.rail.weld_throat, "7", 7.0, nullptr},
        {RIBS, &record.transverse_weld_flange, "0", 0.0, nullptr},
        {RIBS, &record.transverse_weld_flange, "-1", 4.0, "zwischen 0 und 250 mm"},
        {RIBS, &record.transverse_weld_flange, "251", 4.0, "zwischen 0 und 250 mm"},
        {RIBS, &record.transverse_weld_web, "0", 5.0, positive},
        {RIBS, &record.transverse_weld_web, "8", 8.0, nullptr},
    };
    for (const auto& c : cases) {
        set_up(c.setup);
        if (c.setup == RIBS) {
            EXPECT_TRUE(Shows("      = 0:  nicht an die Flansche geschweißt"_cp));
        }
        Expect_Typed(c.field, c.typed, c.kept, c.hint, std::to_string(c.setup) + " " + c.typed);
    }
}

// 162's transverse stiffeners offer the throats of their welds as 163's ribs do, in the rows
// "Schweißnahtdicke a_st,f am Flansch" and "a_st,w am Steg": the fatigue check takes their toes
// as transverse attachments of length t_st + 2 sqrt 2 a (EN 1993-1-9 Table 8.4 detail 7), so both
// welds exist, above 0 up to 250 mm; a value typed is kept (the page set both to 0, and the
// stiffener was computed as if it had no welds), one outside brings the range's hint.
TEST_F(InputBlocks, WeldThroatsOfTheFatigueTransverseStiffenersAreOfferedAndKept) {
    const auto set_up = [&]() {
        Free_Position_Record(&record);
        record = PositionRecord{};
        Reset_Dialog_Values();
        Load_Example(162);
        Record_To_Dialog(&record);
        record.transverse_weld_flange = 4.0, record.transverse_weld_web = 5.0;
        Use_Girder_Page();
        Build();
    };
    set_up();
    EXPECT_TRUE(Shows("an den Steifen"));
    EXPECT_FALSE(Shows("      = 0:  nicht an die Flansche geschweißt"_cp));
    EXPECT_DOUBLE_EQ(record.transverse_weld_flange, 4.0) << "kept by the page's build";
    EXPECT_DOUBLE_EQ(record.transverse_weld_web, 5.0) << "kept by the page's build";
    const char* const weld = "größer als 0 und höchstens 250 mm"_cp;
    const struct {
        double* field;
        const char* typed;
        double kept;
        const char* hint;
    } cases[] = {
        {&record.transverse_weld_flange, "6", 6.0, nullptr},
        {&record.transverse_weld_flange, "0", 4.0, weld},
        {&record.transverse_weld_flange, "-5", 4.0, weld},
        {&record.transverse_weld_flange, "250.5", 4.0, weld},
        {&record.transverse_weld_flange, "250", 250.0, nullptr},
        {&record.transverse_weld_web, "7.5", 7.5, nullptr},
        {&record.transverse_weld_web, "0", 5.0, weld},
        {&record.transverse_weld_web, "-1", 5.0, weld},
        {&record.transverse_weld_web, "251", 5.0, weld},
    };
    for (const auto& c : cases) {
        set_up();
        Expect_Typed(c.field, c.typed, c.kept, c.hint,
                     std::string(c.field == &record.transverse_weld_web ? "a_st,w " : "a_st,f ") + c.typed);
    }
}

// The lengths, horizontal loads and rail dimensions of the crane-runway pages and the weld of a
// longitudinal stiffener of the fatigue check are held in their ranges; a value just inside each
// bound is taken, one just outside brings the hint naming the range and the field keeps its value.
//   lengths s_s (163 and 162), n_y, l_w: 0 .. 10000 mm; a_R, x_e (shown in cm): 0 .. 10000 cm, a wheel anywhere on a
//   girder of up to 100 m
//   H_Ed (GZT, GZG): 0 .. 1 000 000 kN, a negative one refused with that range
//   rail: h, h' above 0 up to 500 mm (A 150, the largest standard rail: 150 high, foot 220);
//         the worn section of a special rail above 0 and at most that of a solid block 500 x 500 mm:
//         A' <= 500 x 500 = 250 000 mm², I'_y <= 500 x 500³ / 12 = 5.208e9 -> 5.21e9 mm⁴,
//         I'_t <= 0.1406 x 500⁴ = 8.79e9 -> 8.8e9 mm⁴ (St. Venant torsion of a square, k = 0.1406)
//         the width of a flat bar 30 .. 500 mm (20 is refused like 500.5); e_s 0 .. 500 mm
//   a_st of a longitudinal stiffener (welded on): above 0 up to 250 mm
// The shipped examples 162 and 163 hold values inside these ranges, so they load unchanged.
TEST_F(InputBlocks, LengthsLoadsAndRailDimensionsOfTheCraneRunwayPagesStayInTheirRanges) {
    enum Setup { PLATE_163, TRANSVERSE_162, TOP_FLAT_163, TOP_SPECIAL_163, TOP_CLAMPED_163, BOTTOM_163,
                 BUFFER_163, STIFFENER_162 };
    const auto set_up = [&](Setup setup) {
        const bool fatigue = setup == TRANSVERSE_162 || setup == STIFFENER_162;
        Free_Position_Record(&record);
        record = PositionRecord{};
        Reset_Dialog_Values();
        Load_Example(fatigue ? 162 : 163);
        Record_To_Dialog(&record);
        const bool top = setup == TOP_FLAT_163 || setup == TOP_SPECIAL_163 || setup == TOP_CLAMPED_163;
        record.crane_runway = setup == PLATE_163 || fatigue ? 0 : 1;
        DialogValuesInstance.transverse_load_flag = setup == TRANSVERSE_162 ? 1 : 0;
        record.load_introduction.load_kind = LOAD_WELDED_PLATE;
        record.wheel_load_position = top || setup == PLATE_163 || fatigue ? 0 : 1;
        record.check_location = setup == BUFFER_163 ? 2 : 3;
        record.F_z_Ed_uls = 100.0, record.F_z_Ed = 80.0;  // kN on the page
        record.s_s = 50.0, record.H_Ed_uls = 10.0, record.H_Ed = 8.0;
        record.n_y = 40.0, record.a_R = 350.0, record.x_e = 35.0;
        RailRecord& rail = record.rail;
        rail.kind = setup == TOP_SPECIAL_163 ? RAIL_SPECIAL : setup == TOP_CLAMPED_163 ? RAIL_FORM_A : RAIL_FLAT_BAR;
        rail.fastening = setup == TOP_CLAMPED_163 ? 2 : 1;
        rail.foot_width = rail.head_width = 50.0, rail.height = 30.0, rail.worn_height = 25.0;
        rail.area = 1250.0, rail.I_y = 65104.2, rail.I_t = 198000.0;  // the worn section of a special rail
        rail.weld_segment_length = 100.0, rail.bolt_edge_distance = 40.0;
        DialogValuesInstance.weld_flag = setup == TOP_CLAMPED_163 ? 0 : 1;
        DialogValuesInstance.interrupted_flag = 1;
        if (setup == STIFFENER_162) {
            record.longitudinal_stiffeners = 1;
            DialogValuesInstance.stiffener_counts[0] = 1.0;
            record.stiffener_groups[0].first_distance = 200.0;
            // a flat bar 100 x 10 welded on with a_st = 4 mm, kept with the group
            ProfileRecord& flat = record.stiffener_groups[0].profile;
            flat.type = PROFILE_FLAT_BAR, flat.rolled = 1;
            flat.h = 100.0, flat.t_w = 10.0;
            record.stiffener_groups[0].extra_length = 4.0;
            Use_Girder_Page();
        } else {
            Use_Crane_Page();
        }
        Build();
    };
    const char* const length = "zwischen 0 und 10000 mm";
    const char* const length_cm = "zwischen 0 und 10000 cm";
    const char* const force = "zwischen 0 und 1000000 kN";
    const char* const rail_size = "größer als 0 und höchstens 500 mm"_cp;
    const char* const weld = "größer als 0 und höchstens 250 mm"_cp;
    const char* const worn_area = "größer als 0 und höchstens 250000 mm² sein (Vollquerschnitt 500 × 500 mm)"_cp;
    const char* const worn_bending = "größer als 0 und höchstens 5210000000 mm^4 sein (Vollquerschnitt"_cp;
    const char* const worn_torsion = "größer als 0 und höchstens 8800000000 mm^4 sein (Vollquerschnitt"_cp;
    RailRecord& rail = record.rail;
    const RangeCase<Setup> cases[] = {
        {PLATE_163, &record.s_s, "10000", 10000.0, nullptr},
        {PLATE_163, &record.s_s, "10000.5", 50.0, length},
        {PLATE_163, &record.s_s, "-0.5", 50.0, length},
        {PLATE_163, &record.s_s, "0", 0.0, nullptr},
        {TRANSVERSE_162, &record.s_s, "10001", 50.0, length},
        {TRANSVERSE_162, &record.s_s, "120", 120.0, nullptr},
        {TOP_FLAT_163, &record.H_Ed_uls, "1000000", 1000000.0, nullptr},
        {TOP_FLAT_163, &record.H_Ed_uls, "1000001", 10.0, force},
        {TOP_FLAT_163, &record.H_Ed_uls, "-1", 10.0, force},
        {TOP_FLAT_163, &record.H_Ed, "0", 0.0, nullptr},
        {TOP_FLAT_163, &record.H_Ed, "2e6", 8.0, force},
        {TOP_FLAT_163, &rail.foot_width, "500", 500.0, nullptr},
        {TOP_FLAT_163, &rail.foot_width, "500.5", 50.0, "zwischen 30 und 500 mm"},
        {TOP_FLAT_163, &rail.foot_width, "20", 50.0, "zwischen 30 und 500 mm"},
        {TOP_FLAT_163, &rail.height, "0", 30.0, rail_size},
        {TOP_FLAT_163, &rail.height, "501", 30.0, rail_size},
        {TOP_FLAT_163, &rail.height, "0.5", 0.5, nullptr},
        // the segments of intermittent welds exist: l_w above 0 (0 was taken, and the check
        // found no length to put the forces on)
        {TOP_FLAT_163, &rail.weld_segment_length, "10000", 10000.0, nullptr},
        {TOP_FLAT_163, &rail.weld_segment_length, "10000.1", 100.0, "größer als 0 und höchstens 10000 mm"_cp},
        {TOP_FLAT_163, &rail.weld_segment_length, "0", 100.0, "größer als 0 und höchstens 10000 mm"_cp},
        {TOP_FLAT_163, &rail.weld_segment_length, "0.5", 0.5, nullptr},
        {TOP_SPECIAL_163, &rail.worn_height, "0", 25.0, rail_size},
        {TOP_SPECIAL_163, &rail.worn_height, "500.5", 25.0, rail_size},
        {TOP_SPECIAL_163, &rail.worn_height, "500", 500.0, nullptr},
        {TOP_SPECIAL_163, &rail.area, "250000", 250000.0, nullptr},
        {TOP_SPECIAL_163, &rail.area, "250000.5", 1250.0, worn_area},
        {TOP_SPECIAL_163, &rail.area, "0", 1250.0, worn_area},
        {TOP_SPECIAL_163, &rail.area, "-1", 1250.0, worn_area},
        {TOP_SPECIAL_163, &rail.area, "0.5", 0.5, nullptr},
        {TOP_SPECIAL_163, &rail.I_y, "5210000000", 5.21e9, nullptr},
        {TOP_SPECIAL_163, &rail.I_y, "5211000000", 65104.2, worn_bending},
        {TOP_SPECIAL_163, &rail.I_y, "0", 65104.2, worn_bending},
        {TOP_SPECIAL_163, &rail.I_y, "0.5", 0.5, nullptr},
        {TOP_SPECIAL_163, &rail.I_t, "8800000000", 8.8e9, nullptr},
        {TOP_SPECIAL_163, &rail.I_t, "8801000000", 198000.0, worn_torsion},
        {TOP_SPECIAL_163, &rail.I_t, "0", 198000.0, worn_torsion},
        {TOP_SPECIAL_163, &rail.I_t, "-5", 198000.0, worn_torsion},
        {TOP_CLAMPED_163, &rail.bolt_edge_distance, "500", 500.0, nullptr},
        {TOP_CLAMPED_163, &rail.bolt_edge_distance, "501", 40.0, "zwischen 0 und 500 mm"},
        {BOTTOM_163, &record.n_y, "10000", 10000.0, nullptr},
        {BOTTOM_163, &record.n_y, "10000.5", 40.0, length},
        {BOTTOM_163, &record.a_R, "10000", 10000.0, nullptr},
        {BOTTOM_163, &record.a_R, "10000.5", 350.0, length_cm},
        {BOTTOM_163, &record.a_R, "-1", 350.0, length_cm},
        {BOTTOM_163, &record.x_e, "10000.5", 35.0, length_cm},
        {BOTTOM_163, &record.x_e, "0", 0.0, nullptr},
        {BUFFER_163, &record.x_e, "10001", 35.0, length_cm},
        {BUFFER_163, &record.x_e, "10000", 10000.0, nullptr},
        {STIFFENER_162, &record.stiffener_groups[0].extra_length, "0", 4.0, weld},
        {STIFFENER_162, &record.stiffener_groups[0].extra_length, "250.5", 4.0, weld},
        {STIFFENER_162, &record.stiffener_groups[0].extra_length, "250", 250.0, nullptr},
        // a count beyond the field (5 per group on a girder) is refused, never cut to 5
        {STIFFENER_162, &DialogValuesInstance.stiffener_counts[0], "6", 1.0, "zwischen 0 und 5"},
        {STIFFENER_162, &DialogValuesInstance.stiffener_counts[0], "-1", 1.0, "zwischen 0 und 5"},
        {STIFFENER_162, &DialogValuesInstance.stiffener_counts[0], "5", 5.0, nullptr},
    };
    for (const auto& c : cases) {
        set_up(c.setup);
        Expect_Typed(c.field, c.typed, c.kept, c.hint, std::to_string(c.setup) + " " + c.typed);
    }
    // the examples' own values lie inside the ranges, in the page's units
    for (int application : {162, 163}) {
        Free_Position_Record(&record);
        record = PositionRecord{};
        Reset_Dialog_Values();
        Load_Example(application);
        Record_To_Dialog(&record);
        const struct {
            const char* name;
            double value, lower, upper;
        } held[] = {
            {"s_s", record.s_s, 0.0, 10000.0},       {"n_y", record.n_y, 0.0, 10000.0},
            {"a_R", record.a_R, 0.0, 1000.0},        {"x_e", record.x_e, 0.0, 1000.0},
            {"H_Ed", record.H_Ed, 0.0, 1e6},         {"H_Ed (GZT)", record.H_Ed_uls, 0.0, 1e6},
            {"h", record.rail.height, 0.0, 500.0},   {"b_f", record.rail.foot_width, 0.0, 500.0},
            {"b_k", record.rail.head_width, 0.0, 500.0}, {"h'", record.rail.worn_height, 0.0, 500.0},
            {"e_s", record.rail.bolt_edge_distance, 0.0, 500.0},
            {"A'", record.rail.area, 0.0, 250000.0}, {"I'_y", record.rail.I_y, 0.0, 5.21e9},
            {"I'_t", record.rail.I_t, 0.0, 8.8e9},
        };
        for (const auto& h : held) {
            EXPECT_GE(h.value, h.lower) << application << " " << h.name;
            EXPECT_LE(h.value, h.upper) << application << " " << h.name;
        }
    }
}

// The wheel load on the bottom flange: e_y becomes 0 and its field goes, the wheel distance n_y
// and the check location appear, and the ultimate check is the bottom flange's.  A supported
// girder end asks for x_e, typed 35 cm = 350 mm.
TEST_F(InputBlocks, WheelLoadOnTheBottomFlange) {
    Load_Example(163);
    Record_To_Dialog(&record);
    record.crane_runway = 1;
    record.wheel_load_position = 1;
    record.e_y = 12.0;
    record.check_location = 3;
    Use_Crane_Page();
    Build();
    EXPECT_DOUBLE_EQ(record.e_y, 0.0);
    EXPECT_EQ(Field_Of(&record.e_y), nullptr);
    EXPECT_NE(Field_Of(&record.n_y), nullptr);
    EXPECT_TRUE(Shows("Nachweis der Unterflanschtragfähigkeit (GZT)"_cp));
    EXPECT_TRUE(Shows("Nachweis der Unterflanschbiegung (GZG)"));
    EXPECT_FALSE(Shows("Schiene")) << "a girder loaded on its bottom flange has no rail";
    Type_Into(&record.x_e, "35");
    Dialog_To_Record(&record);
    EXPECT_DOUBLE_EQ(record.x_e, 350.0);
}

// The wheels of a crane stand in pairs on either flange, and the patch-loading check of the top
// flange takes their distance a_R as that of an underslung crane does (EN 1993-1-5 6.3(2)): the
// page asks for it on both flanges, in cm ("Abstand der Radachsen", 120 cm -> 1200 mm).  A
// girder that is no crane runway keeps its single load on the top flange.
TEST_F(InputBlocks, CraneWheelDistanceIsAskedOnEitherFlange) {
    for (int bottom : {0, 1}) {
        Load_Example(163);
        Record_To_Dialog(&record);
        record.crane_runway = 1;
        record.wheel_load_position = bottom;
        Use_Crane_Page();
        Build();
        ASSERT_NE(Field_Of(&record.a_R), nullptr) << bottom;
        EXPECT_TRUE(Shows("Abstand der Radachsen")) << bottom;
        Type_Into(&record.a_R, "120");
        Dialog_To_Record(&record);
        EXPECT_DOUBLE_EQ(record.a_R, 1200.0) << bottom;
    }
    Load_Example(163);
    Record_To_Dialog(&record);
    record.crane_runway = 0;
    record.wheel_load_position = 0;
    Use_Crane_Page();
    Build();
    EXPECT_EQ(Field_Of(&record.a_R), nullptr);
}

// Two single loads of the kind "Sonstiges" on a girder that is no crane runway are checked as a
// pair where they act together (EN 1993-1-5 6.3(2)) on either flange: the page asks for their
// distance a_R on both, in cm ("Abstand zweier Einzellasten", 25 cm -> 250 mm, 0 for one load).
// The other kinds of load are one load each and ask for none.
TEST_F(InputBlocks, DistanceOfTwoSingleLoadsIsAskedOnEitherFlange) {
    for (int bottom : {0, 1}) {
        Defaults(163);
        record.load_introduction.load_kind = LOAD_OTHER;
        record.wheel_load_position = bottom;
        record.s_s = 100.0;
        Record_To_Dialog(&record);
        Apply_Input_Page_Values(&record, 0);
        Use_Crane_Page();
        Build();
        ASSERT_NE(Field_Of(&record.a_R), nullptr) << bottom;
        EXPECT_TRUE(Shows("Abstand zweier Einzellasten")) << bottom;
        EXPECT_TRUE(Shows("=0: nur eine Einzellast maßgebend"_cp)) << bottom;
        Type_Into(&record.a_R, "25");
        Dialog_To_Record(&record);
        EXPECT_DOUBLE_EQ(record.a_R, 250.0) << bottom;
        EXPECT_EQ(record.wheel_load_position, bottom);
        if (bottom) Expect_Page("shell", "two_single_loads_bottom_163");
    }
    for (int kind : {LOAD_CROSSING_GIRDER, LOAD_WELDED_PLATE, LOAD_SUPPORT}) {
        Defaults(163);
        record.load_introduction.load_kind = kind;
        Record_To_Dialog(&record);
        Use_Crane_Page();
        Build();
        EXPECT_EQ(Field_Of(&record.a_R), nullptr) << kind;
    }
}

// Horizontal loads follow their vertical loads: both vertical loads 0 hide both and set them to
// 0; a serviceability load of 0 beside an ultimate one hides and clears H_Ed alone.
TEST_F(InputBlocks, HorizontalLoadsFollowTheVerticalLoads) {
    const struct {
        double F_uls, F;          // kN
        bool uls_shown, sls_shown;
        double H_uls, H;          // kN after the build (both 7 before)
    } cases[] = {
        {100.0, 80.0, true, true, 7.0, 7.0},
        {0.0, 0.0, false, false, 0.0, 0.0},
        {100.0, 0.0, true, false, 7.0, 0.0},
        {0.0, 80.0, false, true, 0.0, 7.0},
    };
    Load_Example(163);
    Record_To_Dialog(&record);
    record.crane_runway = 1;
    record.wheel_load_position = 0;
    Use_Crane_Page();
    for (const auto& c : cases) {
        record.F_z_Ed_uls = c.F_uls;
        record.F_z_Ed = c.F;
        record.H_Ed_uls = record.H_Ed = 7.0;
        Build();
        EXPECT_EQ(Field_Of(&record.H_Ed_uls) != nullptr, c.uls_shown) << c.F_uls << " " << c.F;
        EXPECT_EQ(Field_Of(&record.H_Ed) != nullptr, c.sls_shown) << c.F_uls << " " << c.F;
        EXPECT_DOUBLE_EQ(record.H_Ed_uls, c.H_uls) << c.F_uls << " " << c.F;
        EXPECT_DOUBLE_EQ(record.H_Ed, c.H) << c.F_uls << " " << c.F;
    }
}

// Damage-equivalence factors with standard factors: their own fields grey; the factors of the next
// crane class are named by it up to S8, and S9, the last class, names its own (grey as well).
TEST_F(InputBlocks, FactorsOfTheNextCraneClass) {
    Load_Example(162);
    Record_To_Dialog(&record);
    record.crane_runway = 1;
    record.fatigue.lambda_standard = 1;
    Use_Crane_Page();
    const struct {
        int crane_class;
        const char* next_note;  // null: none
        int next_active;
    } cases[] = {{8, "für Kranklasse S9"_cp, 0}, {9, "für Kranklasse S9"_cp, 0}};
    for (const auto& c : cases) {
        record.rail.crane_class = c.crane_class;
        Apply_Input_Page_Values(&record, 0);  // as after the choice: the factors of the class
        Build();
        ASSERT_NE(Field_Of(&record.fatigue.lambda_sigma), nullptr);
        EXPECT_EQ(*Field_Of(&record.fatigue.lambda_sigma)->active, 0) << c.crane_class;
        EXPECT_EQ(*Field_Of(&record.fatigue.lambda_sigma_plus)->active, c.next_active) << c.crane_class;
        if (c.next_note != nullptr) {
            EXPECT_TRUE(Shows(c.next_note)) << c.crane_class;
        }
        // EN 1991-3 Table 2.12, S9: 1.587 / 1.320 in all four rows
        if (c.crane_class == 9) {
            EXPECT_DOUBLE_EQ(record.fatigue.lambda_sigma_plus, 1.587);
            EXPECT_DOUBLE_EQ(record.fatigue.lambda_tau_plus, 1.320);
            Expect_Page("shell", "crane_blocks_s9_162");
        }
    }
    record.fatigue.lambda_standard = 0;
    Build();
    EXPECT_EQ(*Field_Of(&record.fatigue.lambda_sigma)->active, 1);
    EXPECT_FALSE(Shows("Kranklasse"));
}

// The girder block of the plate-buckling example with its sketch, and of a fresh fatigue position.
TEST_F(InputBlocks, GirderBlockPages) {
    Use_Girder_Page();
    Load_Example(160);
    Record_To_Dialog(&record);
    Build();
    Expect_Page("shell", "girder_block_example_160");
    // the sketch beside the input follows every change: a third web stiffener appears in it
    const ViewAreaItem* sketch = nullptr;
    for (const ViewAreaItem* i : Items())
        if (i->kind == VIEW_ITEM_OWNER_DRAWN) sketch = i;
    ASSERT_NE(sketch, nullptr);
    int ox = 0, oy = 0;
    Get_Scrollable_View_Area_Origin(area, &ox, &oy);
    // the sketch's rectangle, kept: the page built anew after a change has new items
    const int sx1 = sketch->x1, sy1 = sketch->y1, sx2 = sketch->x2, sy2 = sketch->y2;
    const auto picture = [&] {
        std::vector<int> pixels;
        for (int py = sy1; py <= sy2; ++py)
            for (int px = sx1; px <= sx2; ++px) pixels.push_back(Screen_Pixel(ox + px, oy + py));
        return pixels;
    };
    const std::vector<int> before = picture();
    Type_Into(&DialogValuesInstance.stiffener_counts[0], "3");
    // as the program's loop does after a change: the page values taken in, the page built anew
    Apply_Input_Page_Values(&record, 0);
    Build();
    EXPECT_NE(picture(), before) << "the sketch was not drawn anew";
    // the web thickness typed on the profile block reaches the girder (mm)
    Type_Into(&record.girder_profile.t_w, "14");
    Dialog_To_Record(&record);
    EXPECT_DOUBLE_EQ(record.girder_profile.t_w, 14.0);
    EXPECT_EQ(record.stiffener_groups[0].count, 3);
    // the faces of the transverse stiffeners (their row stands above the longitudinal
    // stiffeners', whose "beidseitig" comes second): a click writes the pair or the one face into
    // the record, the longitudinal stiffeners' side stays
    EXPECT_EQ(record.transverse_faces, TRANSVERSE_ONE_FACE);
    Click_Label("beidseitig");
    EXPECT_EQ(record.transverse_faces, TRANSVERSE_BOTH_FACES);
    EXPECT_EQ(record.stiffener_groups[0].side, STIFFENER_RIGHT);
    Click_Label("einseitig");
    EXPECT_EQ(record.transverse_faces, TRANSVERSE_ONE_FACE);

    Free_Position_Record(&record);
    record = PositionRecord{};
    Reset_Dialog_Values();
    Defaults(162);
    Record_To_Dialog(&record);
    Build();
    Expect_Page("shell", "girder_block_default_162");
    // 162 draws and checks its transverse stiffeners on both faces: no choice
    record.transverse_stiffeners = 1;
    Build();
    EXPECT_TRUE(Shows("Abstand der Quersteifen"));
    EXPECT_FALSE(Shows("Anordnung der Quersteifen"));
}

// Counts of longitudinal stiffeners: 11 on a girder is refused with the field's range (up to 5)
// and the count before stays, never cut to 5; 11 on a single buckling panel stays (up to 15);
// 2.95 is stored as 3.  A rectangular hollow section (the family of hollow sections)
// clears both stiffener switches.
TEST_F(InputBlocks, StiffenerCountsAndGirdersWithoutStiffeners) {
    Load_Example(160);
    Record_To_Dialog(&record);
    record.longitudinal_stiffeners = 1;
    record.single_panel = 0;
    Use_Girder_Page();
    Build();
    const double before = DialogValuesInstance.stiffener_counts[0];
    Expect_Typed(&DialogValuesInstance.stiffener_counts[0], "11", before, "zwischen 0 und 5", "girder, 11");
    record.single_panel = 1;
    Build();
    Type_Into(&DialogValuesInstance.stiffener_counts[0], "11");
    EXPECT_DOUBLE_EQ(DialogValuesInstance.stiffener_counts[0], 11.0);
    Type_Into(&DialogValuesInstance.stiffener_counts[0], "2.95");
    Dialog_To_Record(&record);
    EXPECT_EQ(record.stiffener_groups[0].count, 3);

    Record_To_Dialog(&record);
    record.single_panel = 0;
    record.girder_profile.type = PROFILE_RHS;
    record.transverse_stiffeners = 1;
    record.longitudinal_stiffeners = 1;
    Build();
    EXPECT_EQ(record.transverse_stiffeners, 0);
    EXPECT_EQ(record.longitudinal_stiffeners, 0);
    EXPECT_TRUE(Shows("können bei diesem Profiltyp nicht berücksichtigt werden"_cp));
}

// The dimensions of the girder (160, register 1) are held in the ranges that make engineering
// sense: a thickness above 0 up to 250 mm (the thickest plates of EN 10025), a width above 0 up
// to 5000 mm.  A value outside - 0, negative, 1e30, 300 - brings the page's hint and leaves the
// field and every other field as they were; a value inside is taken.  Nothing else changes.
TEST_F(InputBlocks, GirderDimensionsOutsideTheirRangeAreRefusedWithAHint) {
    Load_Example(160);
    Record_To_Dialog(&record);
    Use_Girder_Page();
    Build();
    ProfileRecord& girder = record.girder_profile;
    const double t_w = girder.t_w, b_fo = girder.b_fo, b_fu = girder.b_fu, t_fo = girder.t_fo, h = girder.h;
    ASSERT_GT(t_w, 0.0);
    const struct {
        double* field;
        const char* typed;
        bool taken;
        const char* hint;  // part of the hint, null: none
    } cases[] = {
        {&girder.t_w, "0", false, "größer als 0 und höchstens 250 mm"_cp},
        {&girder.t_w, "-5", false, "größer als 0 und höchstens 250 mm"_cp},
        {&girder.t_w, "1e30", false, "größer als 0 und höchstens 250 mm"_cp},
        {&girder.t_w, "300", false, "größer als 0 und höchstens 250 mm"_cp},
        {&girder.t_fo, "0", false, "größer als 0 und höchstens 250 mm"_cp},
        {&girder.b_fo, "1e30", false, "größer als 0 und höchstens 5000 mm"_cp},
        {&girder.h, "0", false, "größer als 0 und höchstens 10000 mm"_cp},
        {&girder.t_w, "250", true, nullptr},
        {&girder.t_w, "12.5", true, nullptr},
    };
    for (const auto& c : cases) {
        Expect_Typed(c.field, c.typed, c.taken ? std::atof(c.typed) : *c.field, c.hint, c.typed);
        // no other field follows
        if (c.field != &girder.b_fo) {
            EXPECT_DOUBLE_EQ(girder.b_fo, b_fo) << c.typed;
        }
        EXPECT_DOUBLE_EQ(girder.b_fu, b_fu) << c.typed;
        if (c.field != &girder.t_fo) {
            EXPECT_DOUBLE_EQ(girder.t_fo, t_fo) << c.typed;
        }
        if (c.field != &girder.h) {
            EXPECT_DOUBLE_EQ(girder.h, h) << c.typed;
        }
    }
}

// A thickness of 1e-7 mm lies above 0 but would be written as 0.000000 - a web that is not
// there: the page refuses it with the hint naming the smallest amount the file holds, 0.000001 mm,
// which is taken.
TEST_F(InputBlocks, ANumberTheFileWouldWriteAs0IsRefusedWithAHint) {
    Load_Example(160);
    Record_To_Dialog(&record);
    Use_Girder_Page();
    Build();
    const double t_w = record.girder_profile.t_w;
    Expect_Typed(&record.girder_profile.t_w, "0.0000001", t_w,
                 "Ein Betrag unter 1e-06 mm wird in der Datei als 0 geschrieben"_cp, "1e-7");
    Expect_Typed(&record.girder_profile.t_w, "0.000001", 1e-6, nullptr, "1e-6");
}

// Longitudinal stiffeners stand within the web.  The girder of example 160 (h 1550 mm, flanges
// t_f 25 mm) has its web from 25 to 1550 - 25 = 1525 mm below the top of the girder, where
// d_st,0 is measured: 0, 25 (on the flange's face) and 1525 are refused, 300 taken.  With two
// stiffeners the second at 300 + d_st stays above 1525: d_st < 1225, so 1225 is refused and
// 1224.5 taken; 0 is refused.  The panel length a of the plate-buckling girder is above 0.
// A single panel's plate takes no thickness 0 (above 0 up to 250 mm).
TEST_F(InputBlocks, StiffenerPositionsStayWithinTheWebAndThicknessesAboveZero) {
    Load_Example(160);
    Record_To_Dialog(&record);
    record.longitudinal_stiffeners = 1;
    record.transverse_stiffeners = 1;
    DialogValuesInstance.stiffener_counts[0] = 2.0;
    StiffenerGroup& web = record.stiffener_groups[0];
    web.first_distance = 400.0;
    web.spacing = 300.0;
    Use_Girder_Page();
    Build();
    ASSERT_DOUBLE_EQ(record.girder_profile.h, 1550.0);
    ASSERT_DOUBLE_EQ(record.girder_profile.t_fo, 25.0);
    ASSERT_DOUBLE_EQ(record.girder_profile.t_fu, 25.0);
    const struct {
        double* field;
        const char* typed;
        double kept;       // the field afterwards
        const char* hint;  // part of the hint, null: none
    } cases[] = {
        {&web.first_distance, "0", 400.0, "größer als 25 und kleiner als 1525 mm sein (die Steife liegt im Steg)"_cp},
        {&web.first_distance, "25", 400.0, "größer als 25 und kleiner als 1525 mm"_cp},
        {&web.first_distance, "1525", 400.0, "größer als 25 und kleiner als 1525 mm"_cp},
        {&web.first_distance, "-30", 400.0, "größer als 25 und kleiner als 1525 mm"_cp},
        {&web.first_distance, "300", 300.0, nullptr},
        {&web.spacing, "1225", 300.0, "größer als 0 und kleiner als 1225 mm"_cp},
        {&web.spacing, "0", 300.0, "größer als 0 und kleiner als 1225 mm"_cp},
        {&web.spacing, "1224.5", 1224.5, nullptr},
        {&record.transverse_spacing, "0", record.transverse_spacing, "größer als 0 und höchstens 10000 cm"_cp},
    };
    for (const auto& c : cases) {
        Expect_Typed(c.field, c.typed, c.kept, c.hint, c.typed);
    }

    // the single panel: its plate's thickness
    record.single_panel = 1;
    Build();
    double* t = &DialogValuesInstance.plate.thickness;
    const double before = *t;
    ASSERT_GT(before, 0.0);
    Expect_Typed(t, "0", before, "größer als 0 und höchstens 250 mm"_cp, "plate 0");
    Expect_Typed(t, "14", 14.0, nullptr, "plate 14");
}

// A slip in the web thickness leaves nothing behind: on flanges 200 mm wide, t_w typed 240 (meant
// 24) makes no I-section - the check refuses the description with its message, and neither
// flange widens to follow the web; the corrected 24 gives the section back with b_f 200 mm.
TEST_F(InputBlocks, ASlipInTheWebThicknessLeavesTheFlangesAsTyped) {
    Load_Example(160);
    Record_To_Dialog(&record);
    Use_Girder_Page();
    Build();
    ProfileRecord& girder = record.girder_profile;
    Type_Into(&girder.b_fo, "200");
    Build();
    ASSERT_DOUBLE_EQ(girder.b_fo, 200.0);
    const struct {
        const char* t_w;
        int refused;  // Check_Profile_Record
    } steps[] = {{"240", 1}, {"24", 0}};
    for (const auto& step : steps) {
        Type_Into(&girder.t_w, step.t_w);
        Build();
        Dialog_To_Record(&record);
        ProfileRecord checked = girder;
        EXPECT_EQ(Check_Profile_Record(&checked, nullptr, 0, ""), step.refused) << step.t_w;
        EXPECT_DOUBLE_EQ(checked.t_w, std::atof(step.t_w)) << step.t_w;
        EXPECT_DOUBLE_EQ(checked.b_fo, 200.0) << step.t_w;
        EXPECT_DOUBLE_EQ(checked.b_fu, 200.0) << step.t_w;
        Record_To_Dialog(&record);
    }
}

// A symbol whose index is too long for the symbol column moves left and ends before the field's
// frame (7 px left of the field's text); a short one stays in the column.  The serviceability
// wheel load F_z,Ed,ser of the load-introduction page stood with "er" under its field.
TEST_F(InputBlocks, LongSymbolIndexEndsBeforeTheField) {
    const InputBlockColumns c = Input_Block_Columns(0, 30, 560);
    EXPECT_EQ(Symbol_X(c, "F", "z,Ed"), c.symbol_x);
    EXPECT_EQ(Symbol_X(c, "b", "k"), c.symbol_x);
    EXPECT_EQ(Symbol_X(c, "h", nullptr), c.symbol_x);
    const int x = Symbol_X(c, "F", "z,Ed,ser");
    EXPECT_LT(x, c.symbol_x);
    EXPECT_GT(x, c.x + 100);  // still right of the label column's texts
    const int end = x + Measure_Page_Text("F", GuiColours.font_normal) + 1 + Measure_Page_Text("z,Ed,ser", GuiColours.font_small);
    EXPECT_LE(end, c.field_x - 7);
}

}  // namespace
