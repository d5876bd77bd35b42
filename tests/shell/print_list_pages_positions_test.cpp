// The page check of print_list_pages_check.h on further positions of each variant, built from the
// shipped examples and run as batch calculations: a failed check, a failed prerequisite, a
// tolerance, many combinations, the crane rails of each kind and fastening with their welds,
// clamps, bolts and transverse stiffeners; and what these lists hold (the material block on one
// page, the annex chapter's parameters, coinciding notch points).
#include <gtest/gtest.h>

#include "print_list_pages_check.h"

namespace {


void Scale_Rows(LoadRow* rows, int count, double factor) {
    for (int i = 0; rows != nullptr && i < count; ++i) {
        LoadRow& r = rows[i];
        r.N *= factor, r.My *= factor, r.Vz *= factor, r.Mz *= factor, r.Vy *= factor, r.Mx *= factor;
    }
}

// The example's row repeated to 8 combinations, the moment from 0.4 to 1.8 times the example's
// and a compression force from 200 to 2300 kN, as a girder checked at several sections carries
// them: each combination prints its effective sections for N alone and for M.
void Eight_Combinations(PositionRecord* r) {
    if (r->force_count < 1 || r->force_rows == nullptr) return;
    const LoadRow first = r->force_rows[0];
    Free_Mem(MEM_HERE, r->force_rows);
    r->force_count = 8;
    r->force_rows = static_cast<LoadRow*>(Calloc_Mem(MEM_HERE, 8, sizeof(LoadRow)));
    for (int k = 0; k < 8; ++k) {
        LoadRow& row = r->force_rows[k];
        row = first;
        std::snprintf(row.name, sizeof row.name, "LK %d", k + 1);
        row.My = first.My * (0.4 + 0.2 * k), row.N = -1e3 * (200.0 + 300.0 * k);  // N
    }
}

// The serviceability combinations (GZG) of the load-introduction variant: count rows carrying all
// six forces with values as wide as their columns take them (-12345.67), each named; from five
// rows on they print as a table, below as a list.
void Serviceability_Rows(PositionRecord* r, int count) {
    Free_Mem(MEM_HERE, r->force_rows);
    r->force_count = count;
    r->force_rows = static_cast<LoadRow*>(Calloc_Mem(MEM_HERE, count, sizeof(LoadRow)));
    for (int k = 0; k < count; ++k) {
        LoadRow& row = r->force_rows[k];
        std::snprintf(row.name, sizeof row.name, "GZG Kran %d", k + 1);
        row.N = row.Vz = row.Vy = -12345.67e3;  // N
        row.My = row.Mz = row.Mx = -12345.67e6;  // N·mm
    }
    r->load_introduction.check_sls = 1;
}

// The crane rail of a position: kind (flat bar 50 x 30, A 75 or F 100), fastening (CRANE_BOLTS:
// shear-rigid with HV bolts, CRANE_WELDS: continuous fillet welds a = 5 mm, CRANE_CLAMPS:
// floating on clamps, CRANE_CLAMPS_PAD: on clamps and an elastic pad), wear 0 or 25 %, and
// with points_side >= 0 transverse flat bars 120 x 10 welded with a = 5 mm whose notch points are
// generated on both faces (0) or one (1).  The fatigue variant takes every notch point anew.
enum { CRANE_BOLTS, CRANE_WELDS, CRANE_CLAMPS, CRANE_CLAMPS_PAD };
void Crane_Rail(PositionRecord* p, int kind, int fastening, int wear, int points_side) {
    p->crane_runway = 1;
    RailRecord& r = p->rail;
    r.kind = kind, r.size_index = kind == RAIL_FORM_F ? 0 : 3, r.wear = wear;
    if (kind == RAIL_FLAT_BAR) r.foot_width = 50, r.height = 30;
    r.fastening = fastening >= CRANE_CLAMPS ? RAIL_FLOATING : RAIL_SHEAR_RIGID;
    r.connection = fastening == CRANE_WELDS ? 1 : 0;
    r.elastic_pad = fastening == CRANE_CLAMPS_PAD ? 1 : 0;
    if (fastening == CRANE_WELDS) r.weld_throat = 5;
    Calc_Rail_Properties(&r);
    if (points_side >= 0) {
        p->transverse_stiffeners = 1;
        p->transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 120, 10, 0, 0, 0, 0);
        p->transverse_weld_web = p->transverse_weld_flange = 5;
        if (p->transverse_spacing < 1) p->transverse_spacing = 2000;
        p->fatigue.notch_point_side = points_side;
    }
    if (p->fatigue_variant) {
        p->fatigue.governing_points_only = 0;
        Update_Fatigue_Notch_Points(p);
    }
}

// The girder's flanges 50 mm thick, in the next thickness range of its grade.
void Thick_Flanges(PositionRecord* r) {
    r->girder_profile.t_fo = r->girder_profile.t_fu = 50.0;
    Check_Profile_Record(&r->girder_profile, nullptr, 0, "");
}

// The EN recommended set, the eigenvalue tool for the critical stresses, a wheel load of 500 kN
// over s_s = 100 mm on the top flange verified as patch loading, by the effective-area method (1)
// or the reduced-stress method (2).
template <int Method>
void Tool_With_Wheel_Load(PositionRecord* r) {
    ASSERT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    r->plate_buckling.method = Method;
    r->plate_buckling.coefficient_source = 1;
    r->plate_buckling.transverse_load = 1;
    r->wheel_load_position = 0;
    r->F_z_Ed = 500e3, r->s_s = 100.0;
}

// The girder IPN 300 of the catalogue, S235, without a crane rail.
void Ipn_300(PositionRecord* r) {
    ProfileRecord g;
    Reset_Profile_Record(&g);
    g.source = PROFILE_ROLLED, g.type = PROFILE_H;
    RolledProfileHandle handle;
    Init_Profile_Manager_Access(&handle);
    Lookup_Rolled_Profile(&handle, "IPN300");
    Copy_Rolled_Profile_to_Record(&handle, &g);
    Reset_Material_Record(&g.material);
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    Copy_Profile_Record(&g, &r->girder_profile);
    r->crane_runway = 0;
}

// IPN 300 carrying an underslung wheel of 50 kN at n = 25 mm from the bottom flange's tip away
// from the girder's ends, with M_y = 80 kNm and a torque M_x = 2 kNm (serviceability); on the top
// flange a welded flat bar, so that no clamp bolt needs a wider flange.
void Ipn_Underslung(PositionRecord* r) {
    Ipn_300(r);
    Crane_Rail(r, RAIL_FLAT_BAR, CRANE_WELDS, 0, -1);
    r->check_location = 1;
    r->wheel_load_position = 1, r->n_y = 25, r->a_R = 3000, r->s_s = 200;
    r->load_introduction.check_sls = 1;
    r->F_z_Ed = 50e3;
    if (r->force_count > 0) r->force_rows[0].My = 80e6, r->force_rows[0].Mx = 2e6;
}

// An underslung crane's wheels on the bottom flange 40 mm from its tips, their axles 3 m apart,
// the check at the girder end where the bottom flange is not supported.
void Underslung_At_The_Girder_End(PositionRecord* r) {
    r->wheel_load_position = 1, r->n_y = 40.0, r->a_R = 3000.0, r->check_location = 0;
}

// The same on IPE 400 (S235) without transverse stiffeners, the wheels 20 mm from the flange
// tips, every notch point of the section and of the wheels generated and checked.
void Ipe_400_Underslung_At_The_End(PositionRecord* r) {
    ProfileRecord g;
    Reset_Profile_Record(&g);
    g.source = PROFILE_ROLLED, g.type = PROFILE_H;
    RolledProfileHandle handle;
    Init_Profile_Manager_Access(&handle);
    Lookup_Rolled_Profile(&handle, "IPE400");
    Copy_Rolled_Profile_to_Record(&handle, &g);
    g.material = r->girder_profile.material;
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    Copy_Profile_Record(&g, &r->girder_profile);
    r->transverse_stiffeners = 0;
    Underslung_At_The_Girder_End(r);
    r->n_y = 20.0;
    r->fatigue.governing_points_only = 0;
    Update_Fatigue_Notch_Points(r);
}

// IPN 300 under a load of 150 kN on its top flange over s_s = 200 mm (serviceability).
void Ipn_Top_Load(PositionRecord* r) {
    Ipn_300(r);
    r->wheel_load_position = 0, r->s_s = 200;
    r->load_introduction.check_sls = 1;
    r->F_z_Ed = 150e3;
}

// The example's web with one longitudinal stiffener (its first), its loads times the factor:
// at 1.3 the shear of the combinations interacts with their moments (EN 1993-1-5 7.1).
template <int Tenths>
void One_Stiffener(PositionRecord* r) {
    r->stiffener_groups[0].count = 1;
    r->stiffener_groups[0].spacing = 0.0;
    Scale_Rows(r->force_rows, r->force_count, Tenths / 10.0);
}

// The example's girder as a box of two webs with flanges 800 mm wide, shear lag over L_e =
// 12 m (EN 1993-1-5 3.2).
void Box_With_Shear_Lag(PositionRecord* r) {
    r->girder_profile.type = PROFILE_BOX;
    r->girder_profile.b_fo = r->girder_profile.b_fu = 800.0;
    Check_Profile_Record(&r->girder_profile, nullptr, 0, "");
    r->plate_buckling.shear_lag = 1;
    r->plate_buckling.shear_lag_length = 12000.0;
}

// The example's girder without a crane rail under a load on its top flange (brought in by a
// crossing girder, a welded plate 20 mm thick with welds a = 5 mm, or otherwise), ribs 120 x 20
// under the load (the transverse stiffeners), welded with a = 5 and 4 mm.
template <int Kind>
void Ribs_Under_The_Load(PositionRecord* r) {
    r->crane_runway = 0;
    r->wheel_load_position = 0, r->s_s = 200;
    r->load_introduction.load_kind = Kind;
    r->load_introduction.t_p_or_b_eff = 20.0, r->load_introduction.a_w = 5.0;
    r->load_introduction.with_ribs = 1;
    r->transverse_stiffeners = 1;
    r->transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 120, 20, 0, 0, 0, 0);
    r->transverse_weld_web = 5.0, r->transverse_weld_flange = 4.0;
}

// A welded crane-runway girder 800 x 12 with flanges 400 x 25 of crane class S3, every notch
// point of the section checked.
void Welded_Girder_S3(PositionRecord* r) {
    ProfileRecord g = Make_Profile(PROFILE_I, 800, 12, 400, 25, 400, 25);
    g.material = r->girder_profile.material;
    g.a_o = g.a_u = 6;
    Copy_Profile_Record(&g, &r->girder_profile);
    Check_Profile_Record(&r->girder_profile, nullptr, 0, "");
    r->rail.crane_class = 3;
    r->fatigue.governing_points_only = 0;
    Update_Fatigue_Notch_Points(r);
}

class PrintListPagesOfPositions : public PositionFixture {};

}  // namespace

// Positions built from the shipped examples at the standard detail level: loads raised until a
// check fails, a prerequisite that fails, a tolerance that accepts a utilisation just above 1.
// Each case names a text its list must hold, so that it shows what it is meant to.
// The material block of a position stays on one page: "Stahlsorte", the grade and the values
// the checks take from it.  In the example of 160 the detail figure fills page 1 to 2 lines above
// its foot (the block needs 5 lines of 0.38 cm = 1.90 cm): heading and grade stood alone at the
// foot with f_y, E and η on page 2.  The same with the figure drawn at the page's full width.
TEST_F(PrintListPagesOfPositions, MaterialBlockStaysOnOnePage) {
    for (int level : {0, 1, 2, 3}) {
        ASSERT_TRUE(Read_Example(160));
        record.print_settings.detail_level = level;
        Reset_OLI_Heading_Writer();
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        OliDocument document;
        Read_Oli_Document(text.data(), text.size(), &document);
        OliLayout layout;
        Lay_Out_Oli_Document(document, Oli_Face_Metrics(), &layout);
        int heading = -1, grade = -1, f_y = -1, eta = -1;
        for (const OliPlacedLine& line : layout.lines) {
            if (heading < 0 && line.text.find("Stahlsorte") != std::string::npos) heading = line.page;
            if (grade < 0 && line.text.find("Stahlgüte S355"_cp) != std::string::npos) grade = line.page;
            if (f_y < 0 && line.text.find("für t ¾ 40 mm"_cp) != std::string::npos) f_y = line.page;
            if (eta < 0 && line.text.find("┴ = 1.20"_cp) != std::string::npos) eta = line.page;
        }
        ASSERT_GE(heading, 0) << level;
        EXPECT_EQ(grade, heading) << level;
        EXPECT_EQ(f_y, heading) << level;
        EXPECT_EQ(eta, heading) << level;
    }
}

TEST_F(PrintListPagesOfPositions, NothingCutOffOrPrintedOverInFurtherPositions) {
    if (!Have_Tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const struct {
        const char* name;
        int application;
        int level;
        void (*change)(PositionRecord*);
        const char* holds;  // code page 850
    } cases[] = {
        {"160 loads x 3: a check and a prerequisite fail", 160, 1,
         [](PositionRecord* r) { Scale_Rows(r->force_rows, r->force_count, 3.0); },
         "(Voraussetzungen nicht erfüllt)"_cp},
        {"160 loads x 1.6, level 2, 5 % tolerated", 160, 2,
         [](PositionRecord* r) {
             Scale_Rows(r->force_rows, r->force_count, 1.6);
             r->print_settings.tolerance = 5.0;
         },
         "Toleranz"},
        {"160 with 8 combinations, level 2: the effective sections of each", 160, 2, Eight_Combinations,
         "Effektives Widerstandsmoment"},
        {"160 with 8 combinations, level 3", 160, 3, Eight_Combinations, "Effektives Widerstandsmoment"},
        {"162 forces x 2.5: the fatigue check fails", 162, 1,
         [](PositionRecord* r) { Scale_Rows(r->force_rows, r->force_count, 2.5); }, "nicht gewährleistet"_cp},
        {"162 forces x 5: a range beyond 1.5 f_y", 162, 1,
         [](PositionRecord* r) { Scale_Rows(r->force_rows, r->force_count, 5.0); },
         "überschreitet den zulässigen Wert"_cp},
        // The crane figures with the rails of each kind and fastening.  Their labels stood on each
        // other: the rail welds' "a5" over the notch points 33 and 35 of the web's top (new flat
        // bar) or 34 (worn), the points 1 and 20 of the flange tips over 33 and 34 beside an A
        // rail's foot on clamps, and below the flange the clamp bolt's distance 25 over the
        // flange's rest of 50 measured from the rail's foot.
        {"162 flat bar welded a5, transverse stiffeners, points on both faces", 162, 1,
         [](PositionRecord* r) { Crane_Rail(r, RAIL_FLAT_BAR, CRANE_WELDS, 0, 0); }, "Flachstahlschiene"},
        {"162 flat bar welded a5, 25 % worn, points on one face", 162, 2,
         [](PositionRecord* r) { Crane_Rail(r, RAIL_FLAT_BAR, CRANE_WELDS, 2, 1); }, "Flachstahlschiene"},
        {"162 A 75 on clamps", 162, 1, [](PositionRecord* r) { Crane_Rail(r, RAIL_FORM_A, CRANE_CLAMPS, 0, -1); },
         "mit Klemmen"},
        {"162 A 75 on clamps and a pad, 25 % worn, transverse stiffeners", 162, 1,
         [](PositionRecord* r) { Crane_Rail(r, RAIL_FORM_A, CRANE_CLAMPS_PAD, 2, 0); }, "Kranschienenunterlage"},
        {"162 F 100 on HV bolts, transverse stiffeners", 162, 1,
         [](PositionRecord* r) { Crane_Rail(r, RAIL_FORM_F, CRANE_BOLTS, 0, 0); }, "F-Kranschiene"},
        {"163 with 8 serviceability combinations of six forces: the GZG table", 163, 1,
         [](PositionRecord* r) { Serviceability_Rows(r, 8); }, "M╬\\x,Ed,ser╬r"_cp},
        {"163 with 4 serviceability combinations of six forces: the GZG list", 163, 1,
         [](PositionRecord* r) { Serviceability_Rows(r, 4); }, "M╬\\x,Ed,ser╬r = -12345.67 kNm"_cp},
        {"163 A 75 on clamps and a pad", 163, 1,
         [](PositionRecord* r) { Crane_Rail(r, RAIL_FORM_A, CRANE_CLAMPS_PAD, 0, -1); }, "Kranschienenunterlage"},
        {"163 A 75 on clamps, 25 % worn", 163, 2,
         [](PositionRecord* r) { Crane_Rail(r, RAIL_FORM_A, CRANE_CLAMPS, 2, -1); }, "mit Klemmen"},
        {"163 flat bar welded a5", 163, 1, [](PositionRecord* r) { Crane_Rail(r, RAIL_FLAT_BAR, CRANE_WELDS, 0, -1); },
         "Flachstahlschiene"},
        {"163 wheel x 4", 163, 1,
         [](PositionRecord* r) {
             r->F_z_Ed *= 4.0, r->F_z_Ed_uls *= 4.0;
             Scale_Rows(r->gzt_rows, r->gzt_count, 4.0);
         },
         "nicht gewährleistet"_cp},
        {"163 ULS x 2.6, 5 % tolerated", 163, 1,
         [](PositionRecord* r) {
             r->F_z_Ed_uls *= 2.6;
             Scale_Rows(r->gzt_rows, r->gzt_count, 2.6);
             r->print_settings.tolerance = 5.0;
         },
         "Toleranz"},
        // A welded girder whose flanges of 50 mm lie in another thickness range than its web
        // (S355: 335 against 355 N/mm²): the material block's line per range, the shear print's
        // f_yw and f_yf, the section resistances with the smallest yield strength.
        {"160 welded girder, flanges 50 mm, level 2", 160, 2, Thick_Flanges, "kleinste Streckgrenze"},
        // The EN recommended set with the eigenvalue tool and a wheel load: patch loading takes
        // k_F, the reduced-stress method alpha_cr of (10.6).
        {"160 eigenvalue tool, F 500 kN, effective area", 160, 1, Tool_With_Wheel_Load<1>, "k╬\\F╬r"_cp},
        {"160 eigenvalue tool, F 500 kN, reduced stresses", 160, 1, Tool_With_Wheel_Load<2>, "(10.6)"},
        // IPN 300 (sloped flanges) under a wheel on its bottom flange with a torque, and under a
        // load on its top flange: tau_t of each point and the cantilever's root thickness.
        // At the web face (0) the sum of the stresses prints sigma_y with its sign, as sigma_v2
        // takes it (it printed 96.2).  EN 1993-6 5.8, Table 5.2, tapered flange:
        // mu = 2 n/(b - t_w) = 50/(125 - 10.8) = 0.43783, c_y0 = -1.096 + 1.095 mu +
        // 0.192 e^(-6.00 mu) = -0.60270, sigma_oy(0) = c_y0 F/t² = -0.60270 x 50 000/15.325² =
        // -128.3 N/mm² with t at the wheel, 75 % of it in the sum: -96.2 N/mm².
        {"163 IPN 300 underslung, torque, level 2", 163, 2, Ipn_Underslung, "╠╬\\uy,Ed,ser╬r(0) = -96.2 N/mm²"_cp},
        {"163 IPN 300 load on the top flange, level 2", 163, 2, Ipn_Top_Load, "am Anschnitt"},
        // Effective sections at the foot of a page kept their caption below them ("Bild:
        // Effektiver Querschnitt ...") on the next page: one stiffener, a box with shear lag, a
        // stiffened web in the interaction of shear and moment.
        {"160 one stiffener, level 1", 160, 1, One_Stiffener<10>, "Bild: Effektiver Querschnitt"},
        {"160 one stiffener, level 2", 160, 2, One_Stiffener<10>, "Bild: Effektiver Querschnitt"},
        {"160 one stiffener, loads x 1.3, level 1", 160, 1, One_Stiffener<13>, "Bild: Effektiver Querschnitt"},
        {"160 box with shear lag, level 1", 160, 1, Box_With_Shear_Lag, "Bild: Effektiver Querschnitt"},
        // Ribs under the load: the section figure beside the input protocol starts at its heading.
        {"163 ribs under a crossing girder", 163, 1, Ribs_Under_The_Load<LOAD_CROSSING_GIRDER>, "Rippen"},
        {"163 ribs under a crossing girder, level 2", 163, 2, Ribs_Under_The_Load<LOAD_CROSSING_GIRDER>, "Rippen"},
        {"163 ribs under a welded plate", 163, 1, Ribs_Under_The_Load<LOAD_WELDED_PLATE>, "Rippen"},
        {"163 ribs under a welded plate, level 0", 163, 0, Ribs_Under_The_Load<LOAD_WELDED_PLATE>, "Rippen"},
        {"163 ribs under another load", 163, 1, Ribs_Under_The_Load<LOAD_OTHER>, "Rippen"},
        {"163 ribs under another load, level 2", 163, 2, Ribs_Under_The_Load<LOAD_OTHER>, "Rippen"},
        // An underslung crane's wheels at the girder end, 40 mm (the example's girder) and 20 mm
        // (IPE 400, every notch point) from the flange tips: the labels of the points on the
        // bottom flange's faces stood less than a blank apart ("11 37", "22 23", "24 25") and
        // the wheels' arrows on the labels of the points under the wheels ("21", "26").
        {"162 underslung crane at the girder end", 162, 1, Underslung_At_The_Girder_End, "Rad am Trägerende"_cp},
        {"162 underslung crane at the girder end, level 2", 162, 2, Underslung_At_The_Girder_End,
         "Rad am Trägerende"_cp},
        {"162 IPE 400 underslung crane at the girder end, every notch point", 162, 1, Ipe_400_Underslung_At_The_End,
         "Rad am Trägerende"_cp},
        {"162 welded girder, S3, every notch point", 162, 1, Welded_Girder_S3, "Interaktion"},
        {"162 welded girder, S3, every notch point, level 2", 162, 2, Welded_Girder_S3, "Interaktion"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Read_Example(c.application)) << c.name;
        c.change(&record);
        record.print_settings.detail_level = c.level;
        Reset_OLI_Heading_Writer();
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        Keep_For_Review(c.name, text);
        EXPECT_NE(text.find(c.holds), std::string::npos) << c.name;
        EXPECT_EQ(End_Result_Fault(text), "") << c.name;
        // The check lines judge by the end result's tolerance: a list whose end result holds no
        // check line that says otherwise.
        if (text.find("Nachweis erbracht") != std::string::npos) {
            EXPECT_EQ(text.find("nicht ok"), std::string::npos) << c.name;
        }
        std::size_t words = 0;
        const std::vector<std::string> faults = Faults_Of_Text(text, &words);
        EXPECT_GT(words, 300u) << c.name;
        EXPECT_TRUE(faults.empty()) << c.name << First_Faults(faults);
    }
}

// The load introduction's local stresses of an underslung crane's bottom flange serve its
// serviceability checks (EN 1993-6 7.3): their block names the wheel load and the stresses Ed,ser
// as those checks do (they read F_z,Ed and σ_ux,Ed beside σ_ux,Ed,ser below).  IPN 300, F = 50 kN,
// n = 25 mm, EN 1993-6 Table 5.2 for a tapered flange, μ = 50/(125 - 10.8) = 0.43783,
// t = 15.325 mm at the wheel: c_x0 = -0.981 - 1.479 μ + 1.120 e^(1.322 μ) = 0.36942,
// σ_ox(0) = 0.36942 x 50 000/15.325² = 78.7 N/mm².
TEST_F(PrintListPagesOfPositions, BottomFlangeLocalStressesOfTheLoadIntroductionReadEdSer) {
    ASSERT_TRUE(Read_Example(163));
    Ipn_Underslung(&record);
    record.print_settings.detail_level = 2;
    Reset_OLI_Heading_Writer();
    const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
    const std::size_t block = text.find("lokale Spannungen aus der Kranbahn");
    ASSERT_NE(block, std::string::npos);
    EXPECT_NE(text.find("Vertikallast F╬\\z,Ed,ser╬r = 50.0 kN"_cp, block), std::string::npos);
    EXPECT_NE(text.find("╠╬\\ux,Ed,ser╬r'(0) = 78.7 N/mm²"_cp, block), std::string::npos);
    EXPECT_EQ(text.find("F╬\\z,Ed╬r = 50.0"_cp), std::string::npos);
    EXPECT_EQ(text.find("╠╬\\ux,Ed╬r"_cp), std::string::npos);
}

// The chapter of the national annex's parameters lists what the check uses: the fatigue check
// of 162 takes gamma_Mf of EN 1993-1-9 3(7), none of EN 1993-1-1's bow imperfections (5.3.2),
// partial factors gamma_M0/gamma_M1 (6.1) or lateral-torsional buckling (6.3.2); the plate-buckling
// check of 160 takes EN 1993-1-1's partial factors, so its list keeps that table.
TEST_F(PrintListPagesOfPositions, AnnexChapterListsOnlyTheParametersTheCheckUses) {
    const struct {
        int application;
        bool en1993_1_1;
    } cases[] = {{162, false}, {160, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Read_Example(c.application));
        record.print_settings.national_annex_parameters = 1;
        Reset_OLI_Heading_Writer();
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        const std::size_t chapter = text.find("Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
        ASSERT_NE(chapter, std::string::npos) << c.application;
        const std::string annex = text.substr(chapter);
        EXPECT_EQ(annex.find("Vorkrümmung"_cp) != std::string::npos, c.en1993_1_1) << c.application;
        EXPECT_EQ(annex.find("Teilsicherheitsbeiwerte für Baustahl"_cp) != std::string::npos, c.en1993_1_1)
            << c.application;
        EXPECT_EQ(annex.find("Biegedrillknicken") != std::string::npos, c.en1993_1_1) << c.application;
        if (c.application == 162) {
            EXPECT_NE(annex.find("Teilsicherheitsbeiwert für Ermüdung"_cp), std::string::npos);
        }
    }
}

// Notch points at one place with the same detail categories are one point: HE 400 A of the
// crane-runway example has no tip radii in its notch points 2 and 3 (both at y = -150, z = 19 mm,
// the flange's underside at its edge, category 160).  Selected both, the figure, the tables and
// the checks, and the input protocol's table of the detail categories list them once as "2, 3"
// (each was listed twice, their labels on each other) and a note says that they coincide.
TEST_F(PrintListPagesOfPositions, CoincidingNotchPointsAreListedOnce) {
    ASSERT_TRUE(Read_Example(162));
    ASSERT_GE(record.fatigue.notch_point_count, 3);
    const NotchPoint& p2 = record.fatigue.notch_points[1];
    const NotchPoint& p3 = record.fatigue.notch_points[2];
    ASSERT_NEAR(p2.y_f, p3.y_f, 1e-9);
    ASSERT_NEAR(p2.z_f, p3.z_f, 1e-9);
    record.fatigue.notch_points[1].selected = record.fatigue.notch_points[2].selected = 1;
    record.fatigue.governing_points_only = 0;  // every selected point in the protocol
    record.print_settings.detail_level = 1;
    Reset_OLI_Heading_Writer();
    const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
    Keep_For_Review("162 coinciding notch points 2 and 3", text);
    const std::size_t checks = text.find("Nachweis der Kerbspannungen");
    ASSERT_NE(checks, std::string::npos);
    EXPECT_NE(text.find("╬t2, 3: ╬ty = -150.0 mm, z = 19.0 mm"_cp, checks), std::string::npos);
    for (const char* alone : {"╬t2:╬ty"_cp, "╬t3:╬ty"_cp, "╬t2: ╬ty"_cp, "╬t3: ╬ty"_cp})  // in no table
        EXPECT_EQ(text.find(alone), std::string::npos) << alone;
    EXPECT_NE(text.find("╬t2, 3:╬ty"_cp), std::string::npos);  // the tables' rows
    EXPECT_NE(text.find("Pkt. 2, 3 fallen zusammen"), std::string::npos);
    EXPECT_NE(text.find("\xAE" "2, 3\xAF"), std::string::npos);  // the figure's one label
    // The input protocol's table of the detail categories: one row "2, 3" (the point column
    // widens from 4 to 5 characters, a blank before the label), its note below the table,
    // before the checks.
    const std::size_t table = text.find("Kerbfälle: Ermüdungsfestigkeiten"_cp);
    ASSERT_NE(table, std::string::npos);
    const std::size_t table_end = text.find("#END_OF_TEXT", table);
    const std::string rows = text.substr(table, table_end - table);
    EXPECT_NE(rows.find("\n  2, 3  -150.0    19.0   160.0"), std::string::npos) << rows;
    for (const char* alone : {"\n     2  -150.0", "\n     3  -150.0", "\n    2  -150.0", "\n    3  -150.0"})
        EXPECT_EQ(rows.find(alone), std::string::npos) << rows;
    const std::size_t input_note = text.find("Pkt. 2, 3 fallen zusammen", table_end);
    EXPECT_LT(input_note, checks);
    std::size_t words = 0;
    const std::vector<std::string> faults = Faults_Of_Text(text, &words);
    EXPECT_TRUE(faults.empty()) << First_Faults(faults);
}

// A box girder in 162 is refused ("nur Doppel-T-Trägerprofile"), its input protocol still drawn
// (a file cannot hold it: the position is stored as a welded I girder and turned into the box
// here, webs 15 mm under the edges of flanges 346 mm wide, overhangs 20 mm, as the sweep made
// it) under a special rail 55 mm wide on clamps.  The row of the bolt distances below the flange
// stood with the flange's rest from the left bolt to the edge, 35.5 mm, on the inner face of the
// left web, the row planned clear of the faces of one web at the girder's axis; both webs count
// now and the page check finds nothing in the figure.
TEST_F(PrintListPagesOfPositions, RefusedBoxGirderKeepsItsRailRowClearOfTheWebs) {
    Free_Position_Record(&record);
    record = PositionRecord{};
    Use_Application(162);
    FILE* f = std::fopen(STEGBLECH_SOURCE_DIR "/tests/shell/files/162_rail_on_clamps_of_a_girder_turned_into_a_box.INP", "r");
    ASSERT_NE(f, nullptr);
    const int read = Read_Position_Input(f, &record);
    Read_Position_NAD(f);
    std::fclose(f);
    ASSERT_EQ(read, POSITION_INPUT_READ);
    ASSERT_EQ(record.rail.fastening, RAIL_FLOATING);
    record.girder_profile.type = PROFILE_BOX;
    record.girder_profile.b_ueo = record.girder_profile.b_ueu = 20.0;
    Check_Profile_Record(&record.girder_profile, nullptr, 0, "");
    Reset_OLI_Heading_Writer();
    const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
    EXPECT_NE(text.find("Doppel-T"), std::string::npos);
    std::size_t words = 0;
    const std::vector<std::string> faults = Faults_Of_Text(text, &words);
    EXPECT_TRUE(faults.empty()) << First_Faults(faults);
}
