// Position input file: files written by hand for each variant, the round trip of the record, the
// versions the reader accepts and the updates of old content, read failures that leave the
// defaults, and the save that replaces the input file only by a complete file.
#include "shell/position_input_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>

#include "crane_runway/crane_runway.h"
#include "shell/position_fixture.h"

namespace {

using PositionFile = PositionFixture;

std::string Hand_File(const char* name) {
    return Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/tests/shell/files/" + name);
}

// Plate buckling: a welded girder 1200 x 10 with flanges 420 x 20 and 380 x 25, two web
// stiffeners 160 x 16, S355, user partial factors, two load combinations.
TEST_F(PositionFile, HandWrittenPlateBucklingFile) {
    Use_Application(160);
    ASSERT_EQ(Read_Position_Text(Hand_File("position_160.inp"), &record), POSITION_INPUT_READ);
    const PositionRecord& r = record;
    EXPECT_EQ(r.write_results_file, 1);
    EXPECT_EQ(r.online_recalc, 1);
    EXPECT_EQ(r.crane_runway + r.single_panel + r.biaxial_loading, 0);
    EXPECT_EQ(r.partial_factors.mode, 0);
    EXPECT_DOUBLE_EQ(r.partial_factors.gamma_M0, 1.05);
    EXPECT_EQ(r.girder_material.grade, 2);
    EXPECT_EQ(Trimmed(r.girder_material.name), "S 355 J2");
    const ProfileRecord& g = r.girder_profile;
    EXPECT_EQ(g.type, PROFILE_I);
    EXPECT_DOUBLE_EQ(g.h, 1200.0);
    EXPECT_DOUBLE_EQ(g.t_w, 10.0);
    EXPECT_DOUBLE_EQ(g.b_fo, 420.0);
    EXPECT_DOUBLE_EQ(g.t_fo, 20.0);
    EXPECT_DOUBLE_EQ(g.b_fu, 380.0);
    EXPECT_DOUBLE_EQ(g.t_fu, 25.0);
    EXPECT_EQ(Trimmed(g.name), "Blechtraeger 1");
    // A = 1155 x 10 + 420 x 20 + 380 x 25 = 29450 mm² (the welds add nothing).
    EXPECT_NEAR(g.A, 29450.0, 1.0);
    EXPECT_EQ(r.plate_buckling.method, PLATE_BUCKLING_METHOD_REDUCED_STRESS);
    EXPECT_DOUBLE_EQ(r.plate_buckling.shear_lag_length, 12000.0);
    EXPECT_EQ(r.plate_buckling.shear_lag, 1);
    EXPECT_EQ(r.plate_buckling.support_stiffener, 1);
    EXPECT_EQ(r.plate_buckling.orthotropic_plate, 1);
    ASSERT_EQ(r.force_count, 2);
    EXPECT_STREQ(r.force_rows[0].name, "LK 1 Eigengewicht + Verkehr");
    EXPECT_DOUBLE_EQ(r.force_rows[0].My, 1.5e9);
    EXPECT_STREQ(r.force_rows[1].name, "LK 2");
    EXPECT_DOUBLE_EQ(r.force_rows[1].N, -500000.0);
    EXPECT_DOUBLE_EQ(r.force_rows[1].Vz, 250000.0);
    EXPECT_DOUBLE_EQ(r.force_rows[1].My, 8e8);
    EXPECT_EQ(r.gzt_count, 0);
    EXPECT_EQ(r.forces_on_unstiffened_section, 1);
    EXPECT_EQ(r.print_settings.detail_level, 3);
    EXPECT_DOUBLE_EQ(r.print_settings.scale, 10.0);
    EXPECT_DOUBLE_EQ(r.print_settings.tolerance, 2.0);
    ASSERT_NE(r.print_settings.remarks, nullptr);
    EXPECT_STREQ(r.print_settings.remarks, "Beulnachweis Steg A3");
    EXPECT_EQ(r.longitudinal_stiffeners, 1);
    EXPECT_EQ(r.transverse_stiffeners, 0);
    const StiffenerGroup& web = r.stiffener_groups[0];
    EXPECT_EQ(web.count, 2);
    EXPECT_DOUBLE_EQ(web.first_distance, 300.0);
    EXPECT_DOUBLE_EQ(web.spacing, 250.0);
    EXPECT_EQ(web.profile.type, PROFILE_FLAT_BAR);
    EXPECT_DOUBLE_EQ(web.profile.h, 160.0);
    EXPECT_DOUBLE_EQ(web.profile.t_w, 16.0);
    EXPECT_EQ(r.stiffener_groups[1].count, 0);
    EXPECT_EQ(Trimmed(r.transverse_profile.name), "\xAB IPE270");
    EXPECT_DOUBLE_EQ(r.transverse_profile.h, 180.0);
    EXPECT_DOUBLE_EQ(r.transverse_spacing, 3500.0);
}

// Fatigue: HE 400 A crane runway, rail A 65 with 12.5 % wear on HV clamp bolts M20 10.9, crane
// class S4 with e_y = 20 mm, transverse stiffeners every 6 m, two notch points of its own.
TEST_F(PositionFile, HandWrittenFatigueFile) {
    Use_Application(162);
    ASSERT_EQ(Read_Position_Text(Hand_File("position_162.inp"), &record), POSITION_INPUT_READ);
    const PositionRecord& r = record;
    EXPECT_EQ(r.crane_runway, 1);
    EXPECT_EQ(r.partial_factors.mode, 1);
    EXPECT_EQ(r.girder_profile.source, PROFILE_ROLLED);
    EXPECT_EQ(Trimmed(r.girder_profile.name), "HE400A");
    EXPECT_NEAR(r.girder_profile.r_o, 27.0, 1e-3);
    const RailRecord& rail = r.rail;
    EXPECT_EQ(rail.kind, RAIL_FORM_A);
    EXPECT_EQ(rail.size_index, 2);
    EXPECT_EQ(rail.wear, 1);
    EXPECT_DOUBLE_EQ(rail.foot_width, 175.0);  // A 65 after DIN 536-1: b 175, k 65 mm
    EXPECT_DOUBLE_EQ(rail.head_width, 65.0);
    EXPECT_EQ(rail.fastening, RAIL_SHEAR_RIGID);
    EXPECT_EQ(rail.connection, 0);
    EXPECT_DOUBLE_EQ(rail.bolt_edge_distance, 30.0);
    EXPECT_EQ(rail.clamp_bolts.class_index, 6);
    EXPECT_DOUBLE_EQ(rail.clamp_bolts.d, 20.0);
    EXPECT_EQ(rail.crane_class, 4);
    const FatigueParameters& f = r.fatigue;
    EXPECT_EQ(f.gamma_mf_settings.assessment_concept, 1);
    EXPECT_EQ(f.gamma_mf_settings.consequence_class, 0);
    // Standard gamma_Mf: safe life, low consequence, EN 1993-1-9 Table 3.1: 1.15 (the file said 1.0).
    EXPECT_DOUBLE_EQ(f.gamma_mf_settings.gamma_Mf, 1.15);
    EXPECT_EQ(f.lambda_standard, 0);
    EXPECT_DOUBLE_EQ(f.lambda_sigma, 0.8);
    EXPECT_DOUBLE_EQ(f.lambda_tau_plus, 0.8);
    // The validation rebuilds the notch points from the geometry (the two of the file are not
    // kept as they were): the first lies at the left edge of the top flange, y = -b/2 = -150 mm
    // for HE 400 A, z = 0.
    ASSERT_GT(f.notch_point_count, 2);
    EXPECT_DOUBLE_EQ(f.notch_points[0].y_f, -150.0);
    EXPECT_DOUBLE_EQ(f.notch_points[0].z_f, 0.0);
    EXPECT_EQ(f.check_stress_ranges, 1);
    ASSERT_EQ(r.force_count, 2);
    EXPECT_STREQ(r.force_rows[0].name, "Kran vorwaerts");
    EXPECT_DOUBLE_EQ(r.force_rows[0].My, 1.003e8);
    EXPECT_DOUBLE_EQ(r.force_rows[1].My, -2.01e7);
    EXPECT_DOUBLE_EQ(r.F_z_Ed, 85000.0);
    EXPECT_DOUBLE_EQ(r.H_Ed, 0.0);  // the fatigue check takes no lateral load
    EXPECT_DOUBLE_EQ(r.e_y, 20.0);
    EXPECT_DOUBLE_EQ(r.n_y, 20.0);
    EXPECT_EQ(r.check_location, 1);
    // "tabellarisch" is kept; the run prints the governing notch point and says so
    EXPECT_EQ(r.print_settings.detail_level, 3);
    EXPECT_EQ(r.transverse_stiffeners, 1);
    EXPECT_DOUBLE_EQ(r.transverse_profile.h, 120.0);
    // The cut-out of 20 mm stays as entered; the checks take it as wide as the root radius
    // r = 27 mm of the rolled girder and the list says so.
    EXPECT_DOUBLE_EQ(r.transverse_cutout, 20.0);
    EXPECT_NEAR(Cleared_Stiffener_Cutout(&r.girder_profile, r.transverse_cutout), 27.0, 1e-5);
    EXPECT_DOUBLE_EQ(r.transverse_weld_web, 4.0);
    EXPECT_DOUBLE_EQ(r.transverse_weld_flange, 4.0);
    EXPECT_DOUBLE_EQ(r.transverse_spacing, 6000.0);
}

// Load introduction: a plate 25 mm welded with a_w = 6 mm on HE 300 B at the girder end, ribs,
// one serviceability and two ultimate combinations.
TEST_F(PositionFile, HandWrittenLoadIntroductionFile) {
    Use_Application(163);
    ASSERT_EQ(Read_Position_Text(Hand_File("position_163.inp"), &record), POSITION_INPUT_READ);
    const PositionRecord& r = record;
    EXPECT_EQ(r.crane_runway, 0);
    EXPECT_EQ(Trimmed(r.girder_profile.name), "HE300B");
    const LoadIntroductionParameters& p = r.load_introduction;
    EXPECT_EQ(p.check_uls, 1);
    EXPECT_EQ(p.check_sls, 1);
    EXPECT_EQ(p.load_kind, LOAD_WELDED_PLATE);
    EXPECT_EQ(p.check_location, 2);
    EXPECT_DOUBLE_EQ(p.t_p_or_b_eff, 25.0);
    EXPECT_DOUBLE_EQ(p.a_w, 6.0);
    EXPECT_DOUBLE_EQ(p.end_distance, 150.0);
    EXPECT_EQ(Trimmed(p.load_carrier_profile.name), "IPE300");
    EXPECT_EQ(p.with_ribs, 1);
    // A rib without length reaches over the clear web height 300 - 2 x 19 = 262 mm.
    EXPECT_EQ(p.ribs_full_height, 1);
    EXPECT_EQ(r.wheel_load_position, 0);
    // s_s = t_p + 2·√2·a_w = 25 + 2.828427 x 6 = 41.971 mm (EN 1993-1-5 6.3).
    EXPECT_NEAR(r.s_s, 41.9706, 1e-3);
    ASSERT_EQ(r.force_count, 1);
    EXPECT_STREQ(r.force_rows[0].name, "GZG 1");
    EXPECT_DOUBLE_EQ(r.force_rows[0].Vz, 40000.0);
    ASSERT_EQ(r.gzt_count, 2);
    EXPECT_STREQ(r.gzt_rows[1].name, "GZT 2");
    EXPECT_DOUBLE_EQ(r.gzt_rows[1].N, -20000.0);
    EXPECT_DOUBLE_EQ(r.gzt_rows[1].Vy, 5000.0);
    EXPECT_DOUBLE_EQ(r.gzt_rows[1].Mz, 2e6);
    EXPECT_DOUBLE_EQ(r.F_z_Ed, 60000.0);
    EXPECT_DOUBLE_EQ(r.F_z_Ed_uls, 90000.0);
    EXPECT_EQ(r.transverse_stiffeners, 1);
    // The rib's own dimensions stay as given: width 140, thickness 15, no length, no cut-out.
    EXPECT_DOUBLE_EQ(r.transverse_profile.h, 140.0);
    EXPECT_DOUBLE_EQ(r.transverse_profile.t_w, 15.0);
    EXPECT_DOUBLE_EQ(r.transverse_profile.b_fo, 0.0);
    EXPECT_DOUBLE_EQ(r.transverse_cutout, 0.0);
    EXPECT_DOUBLE_EQ(r.transverse_weld_flange, 6.0);
    EXPECT_DOUBLE_EQ(r.transverse_spacing, 3000.0);
}

// Written and read back, a record comes back as the validated record it was written from: every
// stored field equal (its text), the profiles with their derived section values.
TEST_F(PositionFile, RoundTripGivesTheValidatedRecord) {
    for (int application : {160, 162, 163}) {
        Defaults(application);
        record.write_results_file = 1;
        record.online_recalc = 1;
        record.longitudinal_stiffeners = 1;
        record.stiffener_groups[0].count = 2;
        record.stiffener_groups[0].extra_length = 40.0;
        record.stiffener_groups[2].side = STIFFENER_BOTH_SIDES;
        record.transverse_weld_flange = 3.0;
        record.print_settings.tolerance = 1.5;
        Init_Load_Tables(&record, 3);
        std::snprintf(record.force_rows[2].name, LOAD_ROW_NAME_SIZE, "%s", "dritte Kombination");
        record.force_rows[2].My = 2.5e8;
        record.force_rows[2].Mx = -1.25e6;
        // Every item of the crane block distinct from its reset value, so that an item the
        // reader dropped or shifted shows in the text compared below.  The validation clears
        // the lateral and ultimate loads outside the load-introduction variant.
        record.F_z_Ed = 50000.0;
        record.H_Ed = 4000.0, record.a_R = 7.5, record.e_y = 3.5, record.n_y = 21.0;
        record.check_location = 2, record.bottom_flange_reinforced = 1, record.x_e = 333.0;
        record.forces_on_unstiffened_section = 1;
        record.F_z_Ed_uls = 70000.0, record.H_Ed_uls = 6000.0;
        // A bearing length rather than the crossing girder: the girder's s_s = t_w + 2 t_f +
        // (4 - 2 sqrt 2) r follows the catalogue radius (24.000001 mm, written with six decimals)
        // into its seventh digit, which a text round trip cannot keep.
        if (application == 163) record.load_introduction.load_kind = LOAD_SUPPORT;
        const std::string text = File_Text(&record);
        PositionRecord back{};
        ASSERT_EQ(Read_Position_Text(text, &back), POSITION_INPUT_READ) << application;
        EXPECT_EQ(File_Text(&back), File_Text(&record)) << application;
        EXPECT_EQ(Compare_Profile_Records(&back.girder_profile, &record.girder_profile), 1) << application;
        EXPECT_NEAR(back.girder_profile.I_y, record.girder_profile.I_y, 1e-6 * record.girder_profile.I_y) << application;
        EXPECT_EQ(Compare_Partial_Factor_Sets(&back.partial_factors, &record.partial_factors), 1) << application;
        EXPECT_EQ(back.longitudinal_stiffeners, 1) << application;
        EXPECT_EQ(back.stiffener_groups[0].count, 2) << application;
        EXPECT_DOUBLE_EQ(back.stiffener_groups[0].extra_length, 40.0) << application;
        EXPECT_EQ(back.stiffener_groups[2].side, record.stiffener_groups[2].side) << application;
        EXPECT_DOUBLE_EQ(back.transverse_weld_flange, record.transverse_weld_flange) << application;
        ASSERT_EQ(back.force_count, record.force_count) << application;
        EXPECT_STREQ(back.force_rows[2].name, "dritte Kombination") << application;
        EXPECT_DOUBLE_EQ(back.force_rows[2].Mx, -1.25e6) << application;
        EXPECT_DOUBLE_EQ(back.F_z_Ed, 50000.0) << application;
        EXPECT_DOUBLE_EQ(back.a_R, 7.5) << application;
        EXPECT_DOUBLE_EQ(back.e_y, 3.5) << application;
        EXPECT_DOUBLE_EQ(back.n_y, 21.0) << application;
        EXPECT_EQ(back.check_location, 2) << application;
        EXPECT_EQ(back.bottom_flange_reinforced, 1) << application;
        EXPECT_DOUBLE_EQ(back.x_e, 333.0) << application;
        EXPECT_EQ(back.forces_on_unstiffened_section, 1) << application;
        EXPECT_DOUBLE_EQ(back.F_z_Ed_uls, application == 163 ? 70000.0 : 0.0) << application;
        EXPECT_DOUBLE_EQ(back.H_Ed, application == 163 ? 4000.0 : 0.0) << application;
        EXPECT_DOUBLE_EQ(back.H_Ed_uls, application == 163 ? 6000.0 : 0.0) << application;
        EXPECT_DOUBLE_EQ(back.print_settings.tolerance, 1.5) << application;
        EXPECT_EQ(back.print_settings.detail_level, record.print_settings.detail_level) << application;
        EXPECT_EQ(back.write_results_file + back.online_recalc, 2) << application;
        Free_Position_Record(&back);
    }
}

// Every number of the file is held to the range of the page field that shows it: a file with a
// value outside is refused, as the page refuses it when it is typed, and the reason names the
// value with its field and the range in the page's words.  The file's units are N and mm; the
// page's kN, kNm and cm: the limit of a load, 1 000 000 kN, is 1e9 N, that of a row's moment,
// 10 000 000 kNm, is 1e13 N mm.  A number beyond 1e15 is refused before any field is looked at,
// named whole in its short form (1e43 N written with its 44 digits is "1e+43", never the first
// 40 of them).
TEST_F(PositionFile, ValuesOutsideTheirFieldsRangeAreRefused) {
    const struct {
        const char* name;
        int application;
        void (*spoil)(PositionRecord*);
        int code;
        const char* reason;  // the range's reason, or the large number's
    } cases[] = {
        {"F_z,Ed of 44 digits", 163, [](PositionRecord* r) { r->F_z_Ed_uls = 1e43; },
         POSITION_INPUT_NUMBER_TOO_LARGE, "1e+43"},
        // 1e12 N / 1000 = 1e9 kN, a thousand times the limit
        {"F_z,Ed of 13 digits", 163, [](PositionRecord* r) { r->F_z_Ed_uls = 1e12; },
         POSITION_INPUT_OUT_OF_RANGE, "Lasttabellen: F_z,Ed = 1000000000 kN (erlaubt: zwischen 0 und 1000000 kN)"},
        // 1 000 001 kN: the last six decimals of the file are not taken for the bound, and the
        // value is named with its digits (never "1e+06", which reads as the bound itself)
        {"F_z,Ed,ser just beyond", 163, [](PositionRecord* r) { r->F_z_Ed = 1.000001e9; },
         POSITION_INPUT_OUT_OF_RANGE, "Lasttabellen: F_z,Ed,ser = 1000001 kN (erlaubt: zwischen 0 und 1000000 kN)"},
        // 1000000000.000001 N = 1000000.000000001 kN: one unit of the file's last decimal beyond
        {"F_z,Ed one unit of the file beyond", 163, [](PositionRecord* r) { r->F_z_Ed_uls = 1000000000.000001; },
         POSITION_INPUT_OUT_OF_RANGE,
         "Lasttabellen: F_z,Ed = 1000000.000000001 kN (erlaubt: zwischen 0 und 1000000 kN)"},
        {"web thickness one unit of the file beyond", 160, [](PositionRecord* r) { r->girder_profile.t_w = 250.000001; },
         POSITION_INPUT_OUT_OF_RANGE,
         "Trägerquerschnitt: t_w = 250.000001 mm (erlaubt: größer als 0 und höchstens 250 mm)"_cp},
        // zero where the range opens above 0: the web, a partial factor, the girder's E, the
        // plate of a welded-on load (163, no crane runway), a stiffener's foot
        // the print list's detail level as the print-settings pages offer it (0 minimal to 4
        // governing; a 162 file with 3, the tabular print of 160 and 163, is read: see
        // TabularPrintIn162IsKept)
        {"detail level 7", 162, [](PositionRecord* r) { r->print_settings.detail_level = 7; },
         POSITION_INPUT_OUT_OF_RANGE, "Druckeinstellungen: Ausgabeumfang = 7 (erlaubt: zwischen 0 und 4)"},
        {"detail level -1", 160, [](PositionRecord* r) { r->print_settings.detail_level = -1; },
         POSITION_INPUT_OUT_OF_RANGE, "Druckeinstellungen: Ausgabeumfang = -1 (erlaubt: zwischen 0 und 4)"},
        // the end result's tolerance as the print-settings dialog takes it (it was held to 0 to
        // 10 % on reading: 47 % became 10 %, -3.5 % became 0 %, each another verdict)
        {"tolerance 47 %", 163, [](PositionRecord* r) { r->print_settings.tolerance = 47.0; },
         POSITION_INPUT_OUT_OF_RANGE, "Druckeinstellungen: Toleranz = 47 % (erlaubt: zwischen 0 und 10 %)"},
        {"tolerance -3.5 %", 162, [](PositionRecord* r) { r->print_settings.tolerance = -3.5; },
         POSITION_INPUT_OUT_OF_RANGE, "Druckeinstellungen: Toleranz = -3.5 % (erlaubt: zwischen 0 und 10 %)"},
        {"tolerance 10 %", 160, [](PositionRecord* r) { r->print_settings.tolerance = 10.0; }, POSITION_INPUT_READ, ""},
        {"web thickness 0", 160, [](PositionRecord* r) { r->girder_profile.t_w = 0.0; },
         POSITION_INPUT_OUT_OF_RANGE, "Trägerquerschnitt: t_w = 0 mm (erlaubt: größer als 0 und höchstens 250 mm)"_cp},
        {"gamma_M1 0", 163, [](PositionRecord* r) { r->partial_factors.gamma_M1 = 0.0; },
         POSITION_INPUT_OUT_OF_RANGE, "Teilsicherheitsbeiwerte: └_M1 = 0 (erlaubt: größer als 0 und höchstens 5)"_cp},
        {"E 0", 160, [](PositionRecord* r) { r->girder_material.E = 0.0; },
         POSITION_INPUT_OUT_OF_RANGE,
         "Werkstoff des Trägers: E = 0 N/mm² (erlaubt: größer als 0 und höchstens 300000 N/mm²)"_cp},
        {"welded-on plate 0", 163, [](PositionRecord* r) {
             r->crane_runway = 0, r->load_introduction.load_kind = LOAD_WELDED_PLATE;
             r->load_introduction.t_p_or_b_eff = 0.0, r->load_introduction.a_w = 4.0;
         }, POSITION_INPUT_OUT_OF_RANGE, "Parameter der Lasteinleitung: t_p = 0 mm (erlaubt: größer als 0 und höchstens 250 mm)"_cp},
        {"stiffener's thickness 0", 160, [](PositionRecord* r) {
             r->longitudinal_stiffeners = 1, r->stiffener_groups[0].count = 1;
             r->stiffener_groups[0].first_distance = 300.0;
             Set_Profile_Default_Flat_Bar(&r->stiffener_groups[0].profile);
             r->stiffener_groups[0].profile.t_w = 0.0;
         }, POSITION_INPUT_OUT_OF_RANGE, "Steifen: t_w = 0 mm (erlaubt: größer als 0 und höchstens 250 mm)"_cp},
        // the number of stiffeners of a group as its field takes it: 15 in 160's web (a single
        // panel's), 5 in a flange group and in the web of 162 and 163; beyond is refused, never cut
        // (switched off, a count is hidden and not looked at)
        {"sixteen web stiffeners in 160", 160, [](PositionRecord* r) {
             r->longitudinal_stiffeners = 1, r->single_panel = 1, r->stiffener_groups[0].count = 16;
         }, POSITION_INPUT_OUT_OF_RANGE, "Steifen: n_st (Steg) = 16 (erlaubt: zwischen 0 und 15)"},
        {"fifteen web stiffeners in 160", 160, [](PositionRecord* r) {
             r->single_panel = 1, r->stiffener_groups[0].count = 15;
         }, POSITION_INPUT_READ, ""},
        {"six web stiffeners in 162", 162, [](PositionRecord* r) {
             r->longitudinal_stiffeners = 1, r->stiffener_groups[0].count = 6;
         }, POSITION_INPUT_OUT_OF_RANGE, "Steifen: n_st (Steg) = 6 (erlaubt: zwischen 0 und 5)"},
        {"six web stiffeners in 163", 163, [](PositionRecord* r) {
             r->longitudinal_stiffeners = 1, r->stiffener_groups[0].count = 6;
         },
         POSITION_INPUT_OUT_OF_RANGE, "Steifen: n_st (Steg) = 6 (erlaubt: zwischen 0 und 5)"},
        {"six stiffeners in a box's bottom flange", 160, [](PositionRecord* r) {
             r->longitudinal_stiffeners = 1, r->stiffener_groups[2].count = 6;
         },
         POSITION_INPUT_OUT_OF_RANGE, "Steifen: n_st (Untergurt) = 6 (erlaubt: zwischen 0 und 5)"},
        {"sixteen web stiffeners switched off", 160, [](PositionRecord* r) { r->stiffener_groups[0].count = 16; },
         POSITION_INPUT_READ, ""},
        {"F_z of the fatigue check", 162, [](PositionRecord* r) { r->F_z_Ed = -3e9; },
         POSITION_INPUT_OUT_OF_RANGE, "Lasttabellen: F_z = 3000000 kN (erlaubt: zwischen 0 und 1000000 kN)"},
        // -1.2e13 N mm / 1e6 = -1.2e7 kNm
        {"moment of a row", 160, [](PositionRecord* r) { r->force_rows[0].My = -1.2e13; },
         POSITION_INPUT_OUT_OF_RANGE,
         "Lasttabellen: M_y (Schnittgrößen, Zeile 1) = -12000000 kNm (erlaubt: vom Betrag höchstens 10000000 kNm)"_cp},
        {"normal force of a GZT row", 163, [](PositionRecord* r) { r->gzt_rows[0].N = 2e9; },
         POSITION_INPUT_OUT_OF_RANGE,
         "Lasttabellen: N (GZT, Zeile 1) = 2000000 kN (erlaubt: vom Betrag höchstens 1000000 kN)"_cp},
        {"flange width", 160, [](PositionRecord* r) { r->girder_profile.b_fo = 6000.0; },
         POSITION_INPUT_OUT_OF_RANGE,
         "Trägerquerschnitt: b_fo = 6000 mm (erlaubt: größer als 0 und höchstens 5000 mm)"_cp},
        {"web thickness of the welded girder", 160, [](PositionRecord* r) { r->girder_profile.t_w = -12.0; },
         POSITION_INPUT_OUT_OF_RANGE, "Trägerquerschnitt: t_w = -12 mm (erlaubt: größer als 0 und höchstens 250 mm)"_cp},
        {"E a zero too many", 160, [](PositionRecord* r) { r->girder_material.E = 2100000.0; },
         POSITION_INPUT_OUT_OF_RANGE,
         "Werkstoff des Trägers: E = 2100000 N/mm² (erlaubt: größer als 0 und höchstens 300000 N/mm²)"_cp},
        // 1.5e6 mm = 150000 cm = 1.5 km
        {"wheel spacing beyond any girder", 163, [](PositionRecord* r) { r->a_R = 1.5e6; },
         POSITION_INPUT_OUT_OF_RANGE, "Lasttabellen: a_R = 150000 cm (erlaubt: zwischen 0 und 10000 cm)"},
        // a clamp bolt's distance from the rail foot's edge keeps its sign (it was taken as 25)
        {"clamp bolt's distance negative", 162, [](PositionRecord* r) {
             r->crane_runway = 1, r->wheel_load_position = 0, r->rail.bolt_edge_distance = -25.0;
         }, POSITION_INPUT_OUT_OF_RANGE, "Kranschiene: e_s = -25 mm (erlaubt: zwischen 0 und 500 mm)"},
        {"eccentricity", 162, [](PositionRecord* r) { r->e_y = -600.0; },
         POSITION_INPUT_OUT_OF_RANGE, "Lasttabellen: e_y = -600 mm (erlaubt: vom Betrag höchstens 500 mm)"_cp},
        {"damage factor", 162, [](PositionRecord* r) { r->fatigue.lambda_sigma = 3.0; },
         POSITION_INPUT_OUT_OF_RANGE, "Ermüdungsparameter: ┼_╠ = 3 (erlaubt: zwischen 0 und 2)"_cp},
        {"panel length", 160, [](PositionRecord* r) { r->transverse_spacing = 150000.0; },
         POSITION_INPUT_OUT_OF_RANGE, "Steifen: a = 15000 cm (erlaubt: größer als 0 und höchstens 10000 cm)"_cp},
        // a buckling panel of no length (every check of 160 divides by a; the validation named it
        // only after the file was read) and intermittent rail welds without segments in 163
        {"panel length 0", 160, [](PositionRecord* r) { r->transverse_spacing = 0.0; },
         POSITION_INPUT_OUT_OF_RANGE, "Steifen: a = 0 cm (erlaubt: größer als 0 und höchstens 10000 cm)"_cp},
        {"panel length 0 of a single panel", 160, [](PositionRecord* r) {
             r->single_panel = 1, r->transverse_spacing = 0.0;
         }, POSITION_INPUT_OUT_OF_RANGE, "Steifen: a = 0 cm (erlaubt: größer als 0 und höchstens 10000 cm)"_cp},
        {"segments of intermittent rail welds 0", 163, [](PositionRecord* r) {
             r->crane_runway = 1, r->wheel_load_position = 0;
             r->rail.connection = 2, r->rail.weld_segment_length = 0.0;
         }, POSITION_INPUT_OUT_OF_RANGE, "Kranschiene: l_w = 0 mm (erlaubt: größer als 0 und höchstens 10000 mm)"_cp},
        {"segments of staggered rail welds 0", 163, [](PositionRecord* r) {
             r->crane_runway = 1, r->wheel_load_position = 0;
             r->rail.connection = 3, r->rail.weld_segment_length = 0.0;
         }, POSITION_INPUT_OUT_OF_RANGE, "Kranschiene: l_w = 0 mm (erlaubt: größer als 0 und höchstens 10000 mm)"_cp},
        // continuous welds have no segments; 162's page asks for none
        {"continuous rail welds without segments", 163, [](PositionRecord* r) {
             r->crane_runway = 1, r->wheel_load_position = 0;
             r->rail.connection = 1, r->rail.weld_segment_length = 0.0;
         }, POSITION_INPUT_READ, ""},
        {"intermittent rail welds of 162 without segments", 162, [](PositionRecord* r) {
             r->rail.connection = 2, r->rail.weld_segment_length = 0.0;
         }, POSITION_INPUT_READ, ""},
        {"transverse stiffeners of 162 not spaced", 162, [](PositionRecord* r) { r->transverse_spacing = 0.0; },
         POSITION_INPUT_READ, ""},
        // the welds of 162's transverse stiffeners exist, as their page fields say (a throat of
        // 0 is one not given, in files of the page that did not offer it: read, and the
        // calculation refuses it naming the throat); a rib of 163 may stand unwelded on the flanges
        {"transverse stiffener weld of 162 to the web negative", 162, [](PositionRecord* r) {
             r->transverse_stiffeners = 1, r->transverse_weld_web = -1.0, r->transverse_weld_flange = 5.0;
         }, POSITION_INPUT_OUT_OF_RANGE, "Steifen: a_st,w = -1 mm (erlaubt: größer als 0 und höchstens 250 mm)"_cp},
        {"transverse stiffener weld of 162 to the flanges beyond", 162, [](PositionRecord* r) {
             r->transverse_stiffeners = 1, r->transverse_weld_web = 5.0, r->transverse_weld_flange = 251.0;
         }, POSITION_INPUT_OUT_OF_RANGE, "Steifen: a_st,f = 251 mm (erlaubt: größer als 0 und höchstens 250 mm)"_cp},
        {"transverse stiffener welds of 162 not given", 162, [](PositionRecord* r) {
             r->transverse_stiffeners = 1, r->transverse_weld_web = r->transverse_weld_flange = 0.0;
         }, POSITION_INPUT_READ, ""},
        {"rib of 163 welded to the flanges negative", 163, [](PositionRecord* r) {
             r->transverse_weld_flange = -1.0;
         }, POSITION_INPUT_OUT_OF_RANGE, "Steifen: a_st,f = -1 mm (erlaubt: zwischen 0 und 250 mm)"},
        // a box's flange overhang is a width that may be 0
        {"overhang beyond any flange", 160, [](PositionRecord* r) { r->girder_profile.b_ueo = 6000.0; },
         POSITION_INPUT_OUT_OF_RANGE, "Trägerquerschnitt: b_üo = 6000 mm (erlaubt: zwischen 0 und 5000 mm)"_cp},
        // the rail's clamp bolts as their block holds them: own strengths up to 1500 N/mm² (8000,
        // class 8.8 with a zero too many), an own shank of M5 up to M100
        {"clamp bolt's own strength", 162, [](PositionRecord* r) {
             r->rail.clamp_bolts.own_strengths = 1, r->rail.clamp_bolts.f_ub = 8000.0;
         }, POSITION_INPUT_OUT_OF_RANGE, "Kranschiene: f_ub = 8000 N/mm² (erlaubt: größer als 0 und höchstens 1500 N/mm²)"_cp},
        {"clamp bolt's own shank", 163, [](PositionRecord* r) {
             r->rail.clamp_bolts.nonstandard_size = 1, r->rail.clamp_bolts.d = 160.0;
         }, POSITION_INPUT_OUT_OF_RANGE, "Kranschiene: d = 160 mm (erlaubt: zwischen 5 und 100 mm (M5 bis M100))"},
    };
    for (const auto& c : cases) {
        Defaults(c.application);
        c.spoil(&record);
        const std::string text = File_Text(&record);
        PositionRecord back{};
        EXPECT_EQ(Read_Position_Text(text, &back), c.code) << c.name;
        const std::string reason = c.code == POSITION_INPUT_OUT_OF_RANGE ? Position_Input_Out_Of_Range()
                                                                           : Get_Refused_Position_Number();
        if (c.code != POSITION_INPUT_READ) {
            EXPECT_EQ(reason, std::string(c.reason)) << c.name;
        }
        Free_Position_Record(&back);
    }
}

// What the engineer entered is read and written again as it stands, where the run takes it
// otherwise and says so in the list (ProgramStart.ValuesTakenOtherwiseAreSaidInTheList): 162's
// tabular print level (a 160 export's), a cut-out narrower than the fillet (HE 400 A, r = 27 mm;
// it was saved as 27), a rail foot 0.0005 mm wider than the flange (refused by the validation,
// once saved as 300), and the side of stiffeners on a box girder, where the page offers none
// (once saved as "right").
TEST_F(PositionFile, EnteredValuesAreReadAndWrittenAsTheyStand) {
    const struct {
        const char* what;
        int application;
        void (*enter)(PositionRecord*);
        void (*check)(const PositionRecord&);
    } cases[] = {
        {"tabular print of 162", 162, [](PositionRecord* r) { r->print_settings.detail_level = 3; },
         [](const PositionRecord& r) { EXPECT_EQ(r.print_settings.detail_level, 3); }},
        {"cut-out of 10 mm, 162", 162,
         [](PositionRecord* r) {
             r->transverse_stiffeners = 1;
             r->transverse_cutout = 10.0;
         },
         [](const PositionRecord& r) { EXPECT_DOUBLE_EQ(r.transverse_cutout, 10.0); }},
        {"rib cut-out of 10 mm, 163", 163,
         [](PositionRecord* r) {
             r->crane_runway = 0, r->load_introduction.load_kind = LOAD_WELDED_PLATE;
             r->load_introduction.t_p_or_b_eff = 20.0, r->load_introduction.a_w = 5.0;
             r->transverse_stiffeners = 1, r->load_introduction.with_ribs = 1;
             r->transverse_weld_web = 5.0;
             r->transverse_cutout = 10.0;
         },
         [](const PositionRecord& r) { EXPECT_DOUBLE_EQ(r.transverse_cutout, 10.0); }},
        {"rail foot 0.0005 mm wider than the flange", 162, [](PositionRecord* r) { r->rail.foot_width = 300.0005; },
         [](const PositionRecord& r) { EXPECT_DOUBLE_EQ(r.rail.foot_width, 300.0005); }},
        {"stiffener sides on a box", 160,
         [](PositionRecord* r) {
             r->girder_profile.type = PROFILE_BOX;
             r->longitudinal_stiffeners = 1;
             r->stiffener_groups[0].count = 1, r->stiffener_groups[0].first_distance = 300.0;
             Set_Profile_Default_Flat_Bar(&r->stiffener_groups[0].profile);
             r->stiffener_groups[0].side = STIFFENER_BOTH_SIDES;
             r->stiffener_groups[1].side = STIFFENER_LEFT;
         },
         [](const PositionRecord& r) {
             EXPECT_EQ(r.stiffener_groups[0].side, STIFFENER_BOTH_SIDES);
             EXPECT_EQ(r.stiffener_groups[1].side, STIFFENER_LEFT);
             EXPECT_EQ(Stiffener_Side_As_Checked(&r, 0), STIFFENER_RIGHT);
             EXPECT_EQ(Stiffener_Side_As_Checked(&r, 1), STIFFENER_RIGHT);
         }},
    };
    for (const auto& c : cases) {
        Defaults(c.application);
        c.enter(&record);
        const std::string text = File_Text(&record);
        c.check(record);
        PositionRecord back{};
        ASSERT_EQ(Read_Position_Text(text, &back), POSITION_INPUT_READ) << c.what << ": " << Position_Input_Out_Of_Range();
        c.check(back);
        EXPECT_EQ(File_Text(&back), text) << c.what;
        Free_Position_Record(&back);
    }
}

// A file holds only what the pages can make together (variant_records/input_combinations.h):
// a combination that no page offers is refused with its reason, never computed as another.  The
// defaults' rail is a flat bar 50 x 30 on continuous fillet welds a_w = 5 mm, written on its
// fastening line as " 1 1 5.000000 60.000000 0 25.000000" (fastening, connection, a_w, l_w, pad,
// e_s); each case rewrites that line.  A fillet weld's throat is at least 3 mm (EN 1993-1-8
// 4.5.2(2)); a rail the page hides (the wheel on the bottom flange) is not looked at.
TEST_F(PositionFile, CombinationsNoPageOffersAreRefused) {
    const std::string line = " 1 1 5.000000 60.000000 0 25.000000\n";
    const struct {
        const char* name;
        int application;
        int bottom;              // the wheel on the bottom flange
        const char* fastening;   // the rail's fastening line as the file holds it
        int code;
        const char* reason;
    } cases[] = {
        {"flat bar floating on a pad", 163, 0, " 2 0 5.000000 60.000000 1 25.000000\n", POSITION_INPUT_COMBINATION,
         "Kranschiene: Flachstahl schwimmend mit Klemmen ist nicht möglich (Flachstahl nur schubfest mit Kehlnähten)"_cp},
        {"flat bar floating on a pad, 162", 162, 0, " 2 0 5.000000 60.000000 1 25.000000\n", POSITION_INPUT_COMBINATION,
         "Kranschiene: Flachstahl schwimmend mit Klemmen ist nicht möglich (Flachstahl nur schubfest mit Kehlnähten)"_cp},
        {"flat bar on HV bolts", 162, 0, " 1 0 5.000000 60.000000 0 25.000000\n", POSITION_INPUT_COMBINATION,
         "Kranschiene: Flachstahl schubfest mit HV-Schrauben ist nicht möglich (Flachstahl nur schubfest mit Kehlnähten)"_cp},
        {"floating on welds", 163, 0, " 2 1 5.000000 60.000000 0 25.000000\n", POSITION_INPUT_COMBINATION,
         "Kranschiene: Flachstahl schwimmend mit Kehlnähten ist nicht möglich (Flachstahl nur schubfest mit Kehlnähten)"_cp},
        {"welded flat bar a_w = 0", 163, 0, " 1 1 0.000000 60.000000 0 25.000000\n", POSITION_INPUT_COMBINATION,
         "Kranschiene: Kehlnaht a_w = 0 mm ist zu dünn (mindestens 3 mm, EN 1993-1-8 4.5.2(2))"_cp},
        {"welded flat bar a_w = 0, 162", 162, 0, " 1 2 0.000000 60.000000 0 25.000000\n", POSITION_INPUT_COMBINATION,
         "Kranschiene: Kehlnaht a_w = 0 mm ist zu dünn (mindestens 3 mm, EN 1993-1-8 4.5.2(2))"_cp},
        {"a_w one unit below 3 mm", 163, 0, " 1 1 2.999999 60.000000 0 25.000000\n", POSITION_INPUT_COMBINATION,
         "Kranschiene: Kehlnaht a_w = 2.999999 mm ist zu dünn (mindestens 3 mm, EN 1993-1-8 4.5.2(2))"_cp},
        {"a_w 3 mm", 163, 0, " 1 1 3.000000 60.000000 0 25.000000\n", POSITION_INPUT_READ, ""},
        // staggered intermittent welds: the page asks for them in 163 only
        {"staggered welds in 162", 162, 0, " 1 3 5.000000 60.000000 0 25.000000\n", POSITION_INPUT_COMBINATION,
         "Kranschiene: versetzte unterbrochene Kehlnähte sind im Ermüdungsnachweis nicht möglich (nur gegenüberliegende)"_cp},
        {"staggered welds in 163", 163, 0, " 1 3 5.000000 60.000000 0 25.000000\n", POSITION_INPUT_READ, ""},
        {"no fastening", 163, 0, " 0 1 5.000000 60.000000 0 25.000000\n", POSITION_INPUT_DAMAGED, ""},
        {"hidden rail", 163, 1, " 2 0 5.000000 60.000000 1 25.000000\n", POSITION_INPUT_READ, ""},
    };
    for (const auto& c : cases) {
        Defaults(c.application);
        record.crane_runway = 1, record.wheel_load_position = c.bottom;
        if (c.bottom) record.a_R = 3000.0, record.n_y = 20.0;
        std::string text = File_Text(&record);
        const std::size_t at = text.find(line);
        ASSERT_NE(at, std::string::npos) << c.name;
        text.replace(at, line.size(), c.fastening);
        PositionRecord back{};
        EXPECT_EQ(Read_Position_Text(text, &back), c.code) << c.name;
        EXPECT_EQ(std::string(Position_Input_Combination()), c.reason) << c.name;
        Free_Position_Record(&back);
    }
}

// The faces of the transverse stiffeners are a choice of 160's page (one face or both): the
// file keeps it, and a value the page does not offer is refused with its reason where the page
// shows it; 162 and 163, whose stiffeners are drawn and checked on both faces, do not look at it.
TEST_F(PositionFile, TransverseFacesAreTheChoicesOfThePage) {
    const struct {
        int application, transverse, faces, code;
        const char* reason;
    } cases[] = {
        {160, 1, TRANSVERSE_BOTH_FACES, POSITION_INPUT_READ, ""},
        {160, 1, TRANSVERSE_ONE_FACE, POSITION_INPUT_READ, ""},
        {160, 1, 3, POSITION_INPUT_COMBINATION, "Quersteifen: Anordnung 3 gibt es nicht (1 einseitig, 2 beidseitig)"},
        {160, 1, 0, POSITION_INPUT_COMBINATION, "Quersteifen: Anordnung 0 gibt es nicht (1 einseitig, 2 beidseitig)"},
        {160, 0, 3, POSITION_INPUT_READ, ""},  // no transverse stiffeners: not shown
        {162, 1, 3, POSITION_INPUT_READ, ""},
    };
    for (const auto& c : cases) {
        Defaults(c.application);
        record.transverse_stiffeners = c.transverse;
        record.transverse_spacing = 2500.0;
        record.transverse_faces = c.faces;
        const std::string text = File_Text(&record);
        PositionRecord back{};
        EXPECT_EQ(Read_Position_Text(text, &back), c.code) << c.application << " " << c.faces;
        EXPECT_EQ(std::string(Position_Input_Combination()), c.reason) << c.application << " " << c.faces;
        if (c.code == POSITION_INPUT_READ) {
            EXPECT_EQ(back.transverse_faces, c.faces) << c.application << " " << c.faces;
        }
        Free_Position_Record(&back);
    }
}

// The profile types that the pages offer: a girder of 162 or 163 is an I section, a stiffener one
// of the stiffener shapes; another type in the file is refused by name.
TEST_F(PositionFile, ProfileTypesNoPageOffersAreRefused) {
    const struct {
        const char* name;
        int application;
        void (*spoil)(PositionRecord*);
        const char* reason;
    } cases[] = {
        {"box girder in 162", 162, [](PositionRecord* r) { r->girder_profile.type = PROFILE_BOX; },
         "Trägerquerschnitt: Profiltyp Hohlkasten ist hier nicht möglich"_cp},
        {"tube as a web stiffener", 160, [](PositionRecord* r) {
             r->longitudinal_stiffeners = 1, r->stiffener_groups[0].count = 1;
             r->stiffener_groups[0].first_distance = 300.0;
             ProfileRecord& p = r->stiffener_groups[0].profile;
             p.source = PROFILE_PARAMETRIC, p.type = PROFILE_TUBE, p.h = 100.0, p.t_w = 10.0;
         }, "Längssteifen: Profiltyp Rohr ist hier nicht möglich"_cp},
    };
    for (const auto& c : cases) {
        Defaults(c.application);
        c.spoil(&record);
        const std::string text = File_Text(&record);
        PositionRecord back{};
        EXPECT_EQ(Read_Position_Text(text, &back), POSITION_INPUT_COMBINATION) << c.name;
        EXPECT_EQ(std::string(Position_Input_Combination()), c.reason) << c.name;
        Free_Position_Record(&back);
    }
}

// 163's page greys "Nachweis im Trägerfeld" for a support (it stands over no free span; its
// reaction is checked at the intermediate support, type (b) of EN 1993-1-5 Figure 6.1, or at the
// girder end, type (c)): a file that holds a support in the span is refused with that reason, not
// taken to the intermediate support.  The defaults of 163 (no crane runway, b_eff = 20 mm, a_w =
// 5 mm, c = 100 mm) as a support at the intermediate support, the load line " patch kind location
// b_eff a_w c" rewritten.  Where the page hides the choice (the patch loading not checked, a crane
// runway whose load is the wheel) the file is read.
TEST_F(PositionFile, ASupportInTheSpanIsRefused) {
    const std::string written = " 1 2 1 20.000000 5.000000 100.000000\n";
    const std::string refused =
        "Nachweis der Querbelastung: Nachweis im Trägerfeld ist bei der Art der Belastung Auflager nicht möglich "_cp
        "(ein Auflager steht über keinem freien Trägerfeld: Nachweis am Zwischenauflager oder am Trägerende)"_cp;
    const struct {
        const char* name;
        int crane;
        const char* line;
        int code;
        int location;  // read back (after the validation)
    } cases[] = {
        {"support in the span", 0, " 1 2 0 20.000000 5.000000 100.000000\n", POSITION_INPUT_COMBINATION, 0},
        {"support at the intermediate support", 0, " 1 2 1 20.000000 5.000000 100.000000\n", POSITION_INPUT_READ, 1},
        {"support at the girder end", 0, " 1 2 2 20.000000 5.000000 100.000000\n", POSITION_INPUT_READ, 2},
        {"other load in the span", 0, " 1 3 0 20.000000 5.000000 100.000000\n", POSITION_INPUT_READ, 0},
        {"crossing girder in the span", 0, " 1 0 0 20.000000 5.000000 100.000000\n", POSITION_INPUT_READ, 0},
        // the location hidden with the patch loading: the validation keeps the support off the span
        {"support, no patch loading", 0, " 0 2 0 20.000000 5.000000 100.000000\n", POSITION_INPUT_READ, 1},
        // a crane runway carries the wheel: the kind of load is not shown
        {"crane runway", 1, " 1 2 0 20.000000 5.000000 100.000000\n", POSITION_INPUT_READ, 0},
    };
    for (const auto& c : cases) {
        Defaults(163);
        record.crane_runway = c.crane;
        LoadIntroductionParameters& li = record.load_introduction;
        li.check_patch_loading = 1, li.load_kind = LOAD_SUPPORT, li.check_location = 1;
        li.t_p_or_b_eff = 20.0, li.a_w = 5.0, li.end_distance = 100.0;
        std::string text = File_Text(&record);
        const std::size_t at = text.find(written);
        ASSERT_NE(at, std::string::npos) << c.name;
        text.replace(at, written.size(), c.line);
        PositionRecord back{};
        EXPECT_EQ(Read_Position_Text(text, &back), c.code) << c.name;
        EXPECT_EQ(std::string(Position_Input_Combination()), c.code == POSITION_INPUT_READ ? "" : refused) << c.name;
        if (c.code == POSITION_INPUT_READ) {
            EXPECT_EQ(back.load_introduction.check_location, c.location) << c.name;
        }
        Free_Position_Record(&back);
    }
}

// A NUL byte inside a name would end the name early (a profile "HE4<NUL>00A" printed "HE4", a
// load row "ab<NUL>cd" printed "ab"): the file is damaged, and the reason names the line.
TEST_F(PositionFile, ANulByteInANameIsDamage) {
    Defaults(160);
    std::snprintf(record.force_rows[0].name, sizeof record.force_rows[0].name, "%s", "abXcd");
    std::string text = File_Text(&record);
    const std::size_t at = text.find("abXcd");
    ASSERT_NE(at, std::string::npos);
    text[at + 2] = '\0';
    const long line = 1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    PositionRecord back{};
    EXPECT_EQ(Read_Position_Text(text, &back), POSITION_INPUT_DAMAGED);
    EXPECT_EQ(std::string(Position_Input_Damage()), "Zeile " + std::to_string(line) + " enthält ein NUL-Zeichen"_cp);
    Free_Position_Record(&back);
}

// A box girder's flange overhangs as wide as real boxes have them are read back: a flange of
// 2000 mm on webs 1400 mm apart overhangs 283 mm on either side (the overhang was held to the
// 250 mm of a weld throat or radius, and such a position, computed and saved, could not be read).
TEST_F(PositionFile, BoxFlangeOverhangsAreWidths) {
    for (const double overhang : {0.0, 283.0, 5000.0}) {
        Defaults(160);
        record.girder_profile.b_ueo = overhang;
        record.girder_profile.b_ueu = overhang;
        const std::string text = File_Text(&record);
        PositionRecord back{};
        EXPECT_EQ(Read_Position_Text(text, &back), POSITION_INPUT_READ) << overhang << " " << Position_Input_Out_Of_Range();
        EXPECT_DOUBLE_EQ(back.girder_profile.b_ueo, overhang);
        Free_Position_Record(&back);
    }
}

// A number is written whole, however large its field lets it be: the largest loads (1 000 000 kN
// = 1e9 N), the largest moment of a row (10 000 000 kNm = 1e13 N mm, 14 digits before the point)
// and the largest worn rail section (I'_t = 8.8e9 mm⁴) are written with all their digits, read
// back equal and written again the same (within the one unit of the sixth decimal that a length
// derived from a catalogue's float may move).
TEST_F(PositionFile, TheLargestValuesAreWrittenWhole) {
    Defaults(163);
    record.F_z_Ed = record.F_z_Ed_uls = 1e9;
    record.H_Ed = record.H_Ed_uls = 1e9;
    record.force_rows[0].N = -1e9;
    record.force_rows[0].My = 1e13;
    record.gzt_rows[0].Mx = -1e13;
    record.rail.kind = RAIL_SPECIAL;
    record.rail.I_t = 8.8e9;
    const std::string text = File_Text(&record);
    for (const char* whole : {" 1000000000.000000 ", " -1000000000.000000 ", " 10000000000000.000000",
                              " -10000000000000.000000", " 8800000000.000000"})
        EXPECT_NE(text.find(whole), std::string::npos) << whole;
    PositionRecord back{};
    ASSERT_EQ(Read_Position_Text(text, &back), POSITION_INPUT_READ) << Position_Input_Out_Of_Range();
    EXPECT_EQ(back.F_z_Ed, 1e9);
    EXPECT_EQ(back.F_z_Ed_uls, 1e9);
    EXPECT_EQ(back.H_Ed_uls, 1e9);
    EXPECT_EQ(back.force_rows[0].N, -1e9);
    EXPECT_EQ(back.force_rows[0].My, 1e13);
    EXPECT_EQ(back.gzt_rows[0].Mx, -1e13);
    EXPECT_EQ(back.rail.I_t, 8.8e9);
    EXPECT_EQ(First_Record_Text_Difference(text, File_Text(&back)), std::string::npos);
    Free_Position_Record(&back);
}

// A number is written with six decimals of its unit ("%lf"): the smallest amount other than 0 that
// the file holds is 0.000001.  The smallest values come back as they were written (e_y =
// 0.000001 mm, F_z,Ed = 0.000001 N, a row's M_y = -0.000001 N mm).  A smaller amount would be
// written as 0 - t_w = 1e-7 mm as "0.000000", a web that is not there - and so is no value of any
// field: the reader refuses it where a file holds it (written by hand as "1e-07"), naming the
// amount in the page's unit (1e-6 N = 1e-9 kN), as the page refuses it typed.
TEST_F(PositionFile, ANumberTheFileWouldWriteAs0IsRefused) {
    Defaults(163);
    record.e_y = 1e-6, record.F_z_Ed_uls = 1e-6, record.force_rows[0].My = -1e-6;
    const std::string smallest = File_Text(&record);
    PositionRecord back{};
    ASSERT_EQ(Read_Position_Text(smallest, &back), POSITION_INPUT_READ) << Position_Input_Out_Of_Range();
    EXPECT_EQ(back.e_y, 1e-6);
    EXPECT_EQ(back.F_z_Ed_uls, 1e-6);
    EXPECT_EQ(back.force_rows[0].My, -1e-6);
    Free_Position_Record(&back);

    const struct {
        const char* name;
        int application;
        void (*mark)(PositionRecord*);  // sets the value to 12.345678 in the file's unit
        const char* reason;
    } cases[] = {
        {"web of 1e-7 mm", 160, [](PositionRecord* r) { r->girder_profile.t_w = 12.345678; },
         "Trägerquerschnitt: t_w = 1e-07 mm (erlaubt: größer als 0 und höchstens 250 mm; ein Betrag unter 1e-06 mm "_cp
         "ist in der Datei 0)"},
        {"wheel load of 1e-7 N", 163, [](PositionRecord* r) { r->F_z_Ed_uls = 12.345678; },
         "Lasttabellen: F_z,Ed = 1e-10 kN (erlaubt: zwischen 0 und 1000000 kN; ein Betrag unter 1e-09 kN ist in der "
         "Datei 0)"},
    };
    for (const auto& c : cases) {
        Defaults(c.application);
        c.mark(&record);
        std::string text = File_Text(&record);
        const std::size_t at = text.find(" 12.345678");
        ASSERT_NE(at, std::string::npos) << c.name;
        ASSERT_EQ(text.find(" 12.345678", at + 1), std::string::npos) << c.name;
        text.replace(at, 10, " 1e-07");
        PositionRecord refused{};
        EXPECT_EQ(Read_Position_Text(text, &refused), POSITION_INPUT_OUT_OF_RANGE) << c.name;
        EXPECT_EQ(std::string(Position_Input_Out_Of_Range()), c.reason) << c.name;
        Free_Position_Record(&refused);
    }
}

// " -1" stands for a position without data: the defaults of the variant, and a successful read.
TEST_F(PositionFile, MinusOneGivesTheVariantDefaults) {
    for (int application : {160, 162, 163}) {
        const std::string defaults = File_Text(&Defaults(application));
        Free_Position_Record(&record);
        record = PositionRecord{};
        ASSERT_EQ(Read_Position_Text(" -1", &record), POSITION_INPUT_READ) << application;
        EXPECT_EQ(File_Text(&record), defaults) << application;
        EXPECT_TRUE(Boxes().empty()) << application;
    }
}

// A file of a newer program is refused with the warning of the version check (input or import
// wording, none in the batch run), 9999 and above pass; every failure leaves the defaults.
TEST_F(PositionFile, NewerVersionIsRefused) {
    const std::string defaults = File_Text(&Defaults(162));
    const std::string body = File_Text(&record).substr(4);  // the lines after " 23\n"
    struct Case {
        const char* version;
        int import, batch;
        int result;
        const char* box;
    } cases[] = {
        {" 24\n", 0, 0, POSITION_INPUT_TOO_NEW,
         "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\nBitte aktualisieren Sie das Programm."},
        {" 24\n", 1, 0, POSITION_INPUT_TOO_NEW,
         "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\nBitte fordern Sie eine neue "
         "Programmversion an."},
        {" 24\n", 0, 1, POSITION_INPUT_TOO_NEW, nullptr},
        {" 9999\n", 0, 0, POSITION_INPUT_READ, nullptr},
    };
    for (const auto& c : cases) {
        Reset_Platform();
        ImportModeFlag = c.import;
        Set_Batch_Refresh_Flag(c.batch);
        PositionRecord r{};
        EXPECT_EQ(Read_Position_Text(c.version + body, &r), c.result) << c.version << c.import << c.batch;
        EXPECT_EQ(File_Text(&r), defaults) << c.version;
        std::vector<std::string> boxes = Boxes();
        if (c.box == nullptr) {
            EXPECT_TRUE(boxes.empty()) << c.version << c.batch;
        } else {
            ASSERT_EQ(boxes.size(), 1u) << c.version;
            EXPECT_EQ(boxes[0], c.box);
        }
        Free_Position_Record(&r);
    }
    Set_Batch_Refresh_Flag(0);
}

// A file that cannot be read in full, or no file at all, is a failure of its own kind and leaves
// the defaults of the variant, never a record filled as far as the file went.
TEST_F(PositionFile, ReadFailuresLeaveTheDefaults) {
    Use_Application(160);
    const std::string full = Hand_File("position_160.inp");
    const std::string defaults = File_Text(&Defaults(160));
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"version only", " 22\n"},
        {"cut after the girder", full.substr(0, full.find("Blechtraeger") + 200)},
        {"cut in the stiffener lines", full.substr(0, full.find(" 2 300.000000"))},
        {"a switch of 2", " 22\n 0 2 0 0 1\n" + full.substr(full.find(" 0 0 0 0 0 0\n"))},
        {"a word for a number", " 22\n 0 1 0 x 1\n"},
    };
    for (const auto& c : cases) {
        PositionRecord r{};
        EXPECT_EQ(Read_Position_Text(c.text, &r), POSITION_INPUT_DAMAGED) << c.what;
        EXPECT_EQ(File_Text(&r), defaults) << c.what;
        Free_Position_Record(&r);
    }
    PositionRecord r{};
    EXPECT_EQ(Read_Position_Input(nullptr, &r), POSITION_INPUT_MISSING);
    EXPECT_EQ(File_Text(&r), defaults);
    Free_Position_Record(&r);
}

// The writer ends every line with a line end, so a file cut anywhere but at a line end is
// damaged, also where the cut leaves numbers that parse: the shipped example of each variant
// cut inside the last number of its record (the panel spacing "2500.000000" left as "25", which
// read as a panel 2.5 cm long), and cut after other bytes that are no line end.
TEST_F(PositionFile, CutFilesAreRefused) {
    for (int application : {160, 162, 163}) {
        Use_Application(application);
        const std::string full =
            Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/examples/" + std::to_string(application) + "/P001_01.INP");
        const std::string defaults = File_Text(&Defaults(application));
        ASSERT_EQ(full.back(), '\n') << application;
        PositionRecord r{};
        ASSERT_EQ(Read_Position_Text(full, &r), POSITION_INPUT_READ) << application;
        Free_Position_Record(&r);
        // The record ends with its last number line; two empty lines and the national annex follow.
        const std::size_t record_end = full.find("\n\n\nACTIV_NADNAME");
        ASSERT_NE(record_end, std::string::npos) << application;
        // The panel spacing, 2500, 6000 or 3000 mm, loses its last nine characters and the faces
        // of the transverse stiffeners behind it.
        ASSERT_EQ(full.substr(record_end - 11, 11), "00.000000 1") << application;
        const std::string last_number_cut = full.substr(0, record_end - 11);
        r = PositionRecord{};
        EXPECT_EQ(Read_Position_Text(last_number_cut, &r), POSITION_INPUT_DAMAGED) << application;
        EXPECT_EQ(File_Text(&r), defaults) << application;
        Free_Position_Record(&r);
        // A line without the faces that this version holds, ended as a whole line: damaged.
        r = PositionRecord{};
        EXPECT_EQ(Read_Position_Text(full.substr(0, record_end - 2) + "\n", &r), POSITION_INPUT_DAMAGED) << application;
        Free_Position_Record(&r);
        // Every cut in the last 300 bytes (the last lines of the record and the national annex),
        // every 13th before them (each read that fails resets the record, which takes its time).
        int refused = 0, cuts = 0;
        for (std::size_t length = 1; length < full.size(); ++length) {
            if (full[length - 1] == '\n' || (length + 300 < full.size() && length % 13 != 0)) continue;
            ++cuts;
            r = PositionRecord{};
            const int result = Read_Position_Text(full.substr(0, length), &r);
            EXPECT_EQ(result, POSITION_INPUT_DAMAGED) << application << " cut after " << length << " bytes";
            refused += result == POSITION_INPUT_DAMAGED ? 1 : 0;
            Free_Position_Record(&r);
        }
        EXPECT_EQ(refused, cuts) << application;
    }
}

// A whole file of this version ends with the national-annex section that the writer always
// writes.  Cut at any line end from the end of the record on (before the two empty lines, between
// them, after the key line, inside an own set's old block), the record still parses, but the set
// the file names is lost: the file is damaged and leaves the defaults.  The whole file, and an old
// program's file with only the old block, read.
TEST_F(PositionFile, FilesCutAtALineEndBeforeTheirAnnexEndAreRefused) {
    for (int application : {160, 162, 163}) {
        Use_Application(application);
        const std::string full =
            Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/examples/" + std::to_string(application) + "/P001_01.INP");
        const std::string defaults = File_Text(&Defaults(application));
        auto read_whole = [&](const std::string& text, PositionRecord* r) {
            return Read_From_Text(text, [&](FILE* f) { return Read_Position_Input_File(f, r); });
        };
        PositionRecord r{};
        ASSERT_EQ(read_whole(full, &r), POSITION_INPUT_READ) << application;
        Free_Position_Record(&r);
        const std::size_t record_end = full.find("\n\n\nACTIV_NADNAME");
        ASSERT_NE(record_end, std::string::npos);
        int cuts = 0;
        for (std::size_t length = record_end + 1; length < full.size(); ++length) {
            if (full[length - 1] != '\n') continue;
            ++cuts;
            r = PositionRecord{};
            EXPECT_EQ(read_whole(full.substr(0, length), &r), POSITION_INPUT_DAMAGED) << application << " cut after "
                                                                                    << length << " bytes";
            EXPECT_EQ(File_Text(&r), defaults) << application;
            Free_Position_Record(&r);
        }
        EXPECT_EQ(cuts, 4) << application;  // after the record, after each empty line, after the key line
        // An own set's old block behind the name, whole and cut after its first load factor line.
        const std::string own = full + "\nACTIV_NAD_EC2\n Lastfaktoren 1\n";
        std::string factors;
        for (int i = 0; i < EC0_SITUATIONS; ++i) {
            for (int k = 0; k < EC0_BUILDING_KINDS; ++k) factors += " 1.350000 1.000000";
            factors += "\n";
        }
        std::string triples;
        for (int i = 0; i < EC0_BUILDING_ACTIONS; ++i) triples += " 0.700000 0.500000 0.300000\n";
        r = PositionRecord{};
        EXPECT_EQ(read_whole(own + factors + triples, &r), POSITION_INPUT_READ) << application;
        Free_Position_Record(&r);
        r = PositionRecord{};
        EXPECT_EQ(read_whole(own + factors, &r), POSITION_INPUT_DAMAGED) << application;
        Free_Position_Record(&r);
        // A file of an older program: the old block in place of the name section.
        const std::string old_program = full.substr(0, record_end + 1) + "\n\nACTIV_NAD_EC2\n 0\n";
        r = PositionRecord{};
        EXPECT_EQ(read_whole(old_program, &r), POSITION_INPUT_READ) << application;
        Free_Position_Record(&r);
    }
}

// ---- Files of older versions ----

// The parts of an old file whose layout follows the file's version, written by hand; the
// sub-records with versions of their own come from the defaults of the variant.
struct OldFile {
    int version;
    int crane_runway;
    int uls = 1, sls = 1;   // load-introduction switches
    int faces = TRANSVERSE_BOTH_FACES;  // the transverse stiffeners' faces, from version 23
    std::string Text(PositionRecord* r) const {
        const int v = version;
        auto section = [](auto write) { return Text_Written_By(write); };
        std::string t = " " + std::to_string(v) + "\n 0 0 " + std::to_string(crane_runway) + " 0 0\n 0 0 0 0 0 0\n";
        t += section([&](FILE* f) { Write_Partial_Factor_Set(f, &r->partial_factors); });
        t += section([&](FILE* f) { Write_Material_Record(f, &r->girder_material); });
        // Flat-bar rail 60 mm wide, worn height 24 mm, continuous welds.
        std::string material = section([&](FILE* f) { Write_Material_Record(f, &r->rail.material); });
        t += " 0 0 60.000000 24.000000 0 0 0 0\n" + material + " 1 1 5.000000 0.000000";
        if (v >= 8) t += " 0 25.000000\n" + section([&](FILE* f) { Write_Fastener_Record(f, &r->rail.clamp_bolts); });
        if (v >= 9) t += " 2";
        if (v >= 12) t += " 60.000000";
        if (v >= 15) t += " 0";
        if (v >= 16) t += " 32.000000";
        t += "\n";
        t += section([&](FILE* f) { Write_Profile_Record(f, &r->girder_profile); });
        // Plate-buckling section: stiffener rows up to 5, panel length up to 8.
        std::string flat_100 = section([&](FILE* f) {
            ProfileRecord p;
            Reset_Profile_Record(&p);
            p.type = PROFILE_FLAT_BAR, p.h = 100.0, p.t_w = 10.0;
            Write_Profile_Record(f, &p);
        });
        if (v <= 5) {
            for (int k = 0; k < 3; ++k) {
                t += k == 0 ? " 2 150.000000 100.000000 0.000000" : " 0 0.000000 0.000000 0.000000";
                if (v == 4 || v == 5) t += " 0";
                t += "\n" + flat_100;
            }
            t += " 1\n";
        } else {
            t += " 0.000000 0.000000 0.000000\n";
        }
        if (v <= 8) t += " 3300.000000\n";
        t += " 0.000000 0 0.000000 1 0 0 1 1 0.000000 0 0 1 0";
        if (v >= 1) t += " 0 0";
        if (v >= 2 && v <= 5) t += " 1\n" + section([&](FILE* f) { Write_Profile_Record(f, &r->transverse_profile); });
        if (v >= 3) t += " 0 0";
        if (v >= 5) {
            t += " 0";
            for (int i = 0; i < (v >= 20 ? 4 : 1); ++i) t += " 0 0 0 0";
        }
        t += "\n";
        if (v > 8) {
            // Fatigue section with two free notch points: sigma_z categories from 13, the mean-stress
            // switch from 11, the stress-range switch from 17.
            t += " 0 1 1 1.150000 1\n 0 0 0 0\n 1 1 0 2\n";
            for (int i = 0; i < 2; ++i) t += std::string(" 1 -1 0 0 0 0 0") + (v > 12 ? " 0" : "") + "\n";
            if (v > 10) t += std::string(" 0") + (v > 16 ? " 1" : "") + "\n";
        }
        if (v > 9) {
            t += " " + std::to_string(uls) + " " + std::to_string(sls) + "\n";
            if (v >= 18) {
                t += " 1 1 0 20.000000 5.000000 100.000000\n" +
                     section([&](FILE* f) { Write_Profile_Record(f, &r->load_introduction.load_carrier_profile); });
            }
            if (v >= 19) t += " 0\n";
        }
        t += section([&](FILE* f) { Write_Load_Tables(f, r); });
        t += section([&](FILE* f) { Write_Print_Settings(f, &r->print_settings); });
        if (v <= 5) return t;
        t += " 1 1\n";
        for (int k = 0; k < 3; ++k) {
            t += k == 0 ? " 2 150.000000 100.000000 0" : " 0 0.000000 0.000000 0";
            if (v > 6) t += " 12.500000";
            t += "\n" + flat_100;
        }
        t += section([&](FILE* f) { Write_Profile_Record(f, &r->transverse_profile); });
        if (v <= 6) return t;
        t += " 15.000000 4.000000";
        if (v > 20) t += " 7.000000";
        if (v > 8) t += " 3100.000000";
        if (v > 22) t += " " + std::to_string(faces);
        return t + "\n";
    }
};

// What each version step reads and brings up to date.
TEST_F(PositionFile, RailNotchPointsLeaveTheTableOfAGirderThatIsNoCraneRunway) {
    // The crane-runway example stores 34 notch points; 33 and 34 are the rail's clamp bolts at
    // y = -+75 mm on the top face (kind 3, "infolge Kranbahn").  Switched to a girder under a
    // single load (crane runway 0 on line 2) with a web stiffener that the validation refuses
    // (flat 100 x 20 at 20 mm from the top: 1 mm from the 19 mm flange, less than half its
    // thickness and the fillet), the table is not generated anew: the stored rail rows stayed and
    // the input protocol listed them.  Now they are free rows; points 1 to 32 keep kind,
    // coordinates and choice, the rail rows keep theirs for the rail switched on again.
    Use_Application(162);
    std::string text = Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/examples/162/P001_01.INP");
    const std::string switches = " 23\n 0 0 1 0 0\n";
    const std::string stiffeners = "\n 0 1\n 0 100.000000 100.000000 0 0.000000\n";
    ASSERT_EQ(text.rfind(switches, 0), 0u);
    ASSERT_NE(text.find(stiffeners), std::string::npos);
    text.replace(0, switches.size(), " 23\n 0 0 0 0 0\n");
    text.replace(text.find(stiffeners), stiffeners.size(), "\n 1 1\n 1 20.000000 100.000000 0 4.000000\n");
    ASSERT_EQ(Read_Position_Text(text, &record), POSITION_INPUT_READ);
    const FatigueParameters& f = record.fatigue;
    ASSERT_EQ(record.crane_runway, 0);
    ASSERT_EQ(f.notch_point_count, 34);
    EXPECT_NE(Check_Position_Input(&record, nullptr, 0, 0), 0);  // the stiffener stops it
    for (int i : {32, 33}) {
        EXPECT_EQ(f.notch_points[i].point_kind, NOTCH_FREE) << i + 1;
        EXPECT_EQ(f.notch_points[i].selected, 1) << i + 1;
        EXPECT_DOUBLE_EQ(f.notch_points[i].y_f, i == 32 ? -75.0 : 75.0) << i + 1;
    }
    // The girder's points and the transverse stiffener's as stored (kinds 0 and 1).
    for (int i = 0; i < 32; ++i) EXPECT_EQ(f.notch_points[i].point_kind, i < 20 ? NOTCH_GIRDER : NOTCH_TRANSVERSE_STIFFENER) << i + 1;
    EXPECT_EQ(f.notch_points[0].selected, 1);
    EXPECT_EQ(f.notch_points[1].selected, 0);
    const std::string table = Print_List_Of([&](FILE* s) { Write_Fatigue_Notch_Table(&f, s); });
    EXPECT_EQ(table.find("infolge Kranbahn"), std::string::npos) << table;
    EXPECT_NE(table.find("am Obergurt"), std::string::npos) << table;
    // The check takes no rail row either, whatever the stored table holds.
    PositionRecord& r = record;
    r.fatigue.notch_points[32].point_kind = NOTCH_CRANE_RUNWAY;
    FatigueWorkRecord work;
    Build_Fatigue_Work_Record(&r, &work);
    EXPECT_EQ(work.rows[32].kind, NOTCH_FREE);
    EXPECT_EQ(work.rows[0].kind, NOTCH_GIRDER);
    r.crane_runway = 1;
    Build_Fatigue_Work_Record(&r, &work);
    EXPECT_EQ(work.rows[32].kind, NOTCH_CRANE_RUNWAY);
    r.crane_runway = 0;
    // Saved and read again: the free rows read, and stay free.
    const std::string saved = File_Text(&record);
    PositionRecord again{};
    ASSERT_EQ(Read_Position_Text(saved, &again), POSITION_INPUT_READ);
    EXPECT_EQ(again.fatigue.notch_point_count, 34);
    EXPECT_EQ(again.fatigue.notch_points[32].point_kind, NOTCH_FREE);
    EXPECT_EQ(again.fatigue.notch_points[33].point_kind, NOTCH_FREE);
    EXPECT_EQ(again.fatigue.notch_points[19].point_kind, NOTCH_GIRDER);
    Free_Position_Record(&again);
}

TEST_F(PositionFile, VersionRules) {
    struct Case {
        int application;
        OldFile file;
        int crane_runway, wear;
        double rail_height;
        int sls;
        double extra_length, transverse_spacing, weld_flange, cutout;
        int notch_points;  // from the file's fatigue section (2), or the reset (0)
        // the transverse stiffeners' faces: up to 22 one face, as those files were computed (the
        // safe side of every check of an intermediate stiffener); 23 reads the file's
        int faces = TRANSVERSE_ONE_FACE;
    } cases[] = {
        // 5: stiffeners and transverse stiffener inside the plate-buckling section, no fatigue or
        // load-introduction section; fatigue assumes 12.5 % rail wear: h = 24 / 0.875.
        {162, {5, 0}, 0, 1, 24.0 / 0.875, 1, 0.0, 3300.0, 0.0, 0.0, 0},
        // 6: stiffener lines without extra length; the file ends after the transverse profile.
        {160, {6, 0}, 0, 2, 32.0, 1, 0.0, 3300.0, 0.0, 0.0, 0},
        // 8: extra length, cut-out and weld; the panel length still in the plate-buckling section.
        {160, {8, 0}, 0, 2, 32.0, 1, 12.5, 3300.0, 0.0, 15.0, 0},
        // 9: the fatigue section and the panel length at the end; the fatigue variant's cut-out
        // stays as the file holds it (the checks take the root radius of HE 400 A, 27 mm).
        {162, {9, 0}, 0, 1, 24.0 / 0.875, 1, 12.5, 3100.0, 0.0, 15.0, 2},
        // 14: the load-introduction variant becomes a crane runway; 25 % wear: h = 24 / 0.75.
        {163, {14, 0, 1, 0}, 1, 2, 32.0, 0, 12.5, 3100.0, 0.0, 15.0, 2},
        // 16: still a crane runway whatever the file says; the rail keeps its own wear and height.
        {163, {16, 0, 1, 1}, 1, 0, 32.0, 1, 12.5, 3100.0, 0.0, 15.0, 2},
        // 18: without crane runway the serviceability check goes off.
        {163, {18, 0, 1, 1}, 0, 0, 32.0, 0, 12.5, 3100.0, 0.0, 15.0, 2},
        // 19: nothing changes.
        {163, {19, 0, 1, 1}, 0, 0, 32.0, 1, 12.5, 3100.0, 0.0, 15.0, 2},
        // 20: the transverse weld to the flange is not in the file; 21 reads it.
        {160, {20, 0}, 0, 0, 32.0, 1, 12.5, 3100.0, 0.0, 15.0, 2},
        {160, {21, 0}, 0, 0, 32.0, 1, 12.5, 3100.0, 7.0, 15.0, 2},
        {160, {22, 0}, 0, 0, 32.0, 1, 12.5, 3100.0, 7.0, 15.0, 2},
        {160, {23, 0}, 0, 0, 32.0, 1, 12.5, 3100.0, 7.0, 15.0, 2, TRANSVERSE_BOTH_FACES},
        {160, {23, 0, 1, 1, TRANSVERSE_ONE_FACE}, 0, 0, 32.0, 1, 12.5, 3100.0, 7.0, 15.0, 2},
    };
    for (const auto& c : cases) {
        const int v = c.file.version;
        Defaults(c.application);
        // the load carrier of the files that hold one: IPE 300 (h = 300 mm)
        ASSERT_EQ(Set_Rolled_Profile_by_Name(&record.load_introduction.load_carrier_profile, "IPE300"), 0);
        const std::string text = c.file.Text(&record);
        PositionRecord r{};
        ASSERT_EQ(Read_Position_Text(text, &r), POSITION_INPUT_READ) << v << " " << Position_Input_Out_Of_Range() << "\n" << text;
        EXPECT_EQ(r.crane_runway, c.crane_runway) << v;
        EXPECT_EQ(r.rail.wear, c.wear) << v;
        EXPECT_NEAR(r.rail.height, c.rail_height, 1e-6) << v;
        if (c.application == 163) {
            EXPECT_EQ(r.load_introduction.check_sls, c.sls) << v;
        }
        EXPECT_EQ(r.longitudinal_stiffeners, 1) << v;
        EXPECT_EQ(r.transverse_stiffeners, 1) << v;
        EXPECT_EQ(r.stiffener_groups[0].count, 2) << v;
        EXPECT_DOUBLE_EQ(r.stiffener_groups[0].first_distance, 150.0) << v;
        EXPECT_DOUBLE_EQ(r.stiffener_groups[0].spacing, 100.0) << v;
        EXPECT_DOUBLE_EQ(r.stiffener_groups[0].profile.h, 100.0) << v;
        EXPECT_DOUBLE_EQ(r.stiffener_groups[0].extra_length, c.extra_length) << v;
        EXPECT_DOUBLE_EQ(r.transverse_spacing, c.transverse_spacing) << v;
        EXPECT_DOUBLE_EQ(r.transverse_weld_flange, c.weld_flange) << v;
        EXPECT_EQ(r.transverse_faces, c.faces) << v;
        if (c.application != 163) {
            EXPECT_NEAR(r.transverse_cutout, c.cutout, 1e-5) << v;
        }
        // The fatigue variant's validation rebuilds the notch points from the geometry (checked
        // in HandWrittenFatigueFile); the other variants keep what the file held.
        if (c.application != 162) {
            EXPECT_EQ(r.fatigue.notch_point_count, c.notch_points) << v;
        }
        // Up to version 17 the file holds no load carrier: the default HE 280 A (h 270, b 280,
        // t_w 8, t_f 13, r 24: A = 2 x 280 x 13 + (270 - 26) x 8 + (4 - pi) x 24^2 = 7,280 + 1,952
        // + 494.4 = 9,726.4 mm^2); from 18 on the file's IPE 300 (its section values are worked
        // out where it is used).
        const ProfileRecord& carrier = r.load_introduction.load_carrier_profile;
        EXPECT_EQ(Trimmed(carrier.name), v >= 18 ? "IPE300" : "HE280A") << v;
        EXPECT_DOUBLE_EQ(carrier.h, v >= 18 ? 300.0 : 270.0) << v;
        if (v < 18) {
            EXPECT_NEAR(carrier.A, 9726.4, 1.0) << v;
        }
        Free_Position_Record(&r);
    }
}

// Two single loads of the kind "Sonstiges" of a girder that is no crane runway: up to load-table
// version 8 a load on the top flange was one load whatever a_R held (the page did not ask for it;
// 1500 mm unless set), on the bottom flange the pair at a_R was checked.  An older file reads as
// it computed: a_R 0 (one load) on the top flange, a_R kept on the bottom flange; a table of
// version 9 keeps a_R on either flange, as do the other load kinds and a crane runway.
TEST_F(PositionFile, OlderLoadTablesKeepTheirSingleLoadOnTheTopFlange) {
    const struct {
        int table_version, crane, kind, bottom;
        double a_R;  // mm after reading
    } cases[] = {
        {8, 0, LOAD_OTHER, 0, 0.0},    {8, 0, LOAD_OTHER, 1, 250.0},          {9, 0, LOAD_OTHER, 0, 250.0},
        {9, 0, LOAD_OTHER, 1, 250.0},  {8, 0, LOAD_WELDED_PLATE, 0, 250.0},   {8, 1, LOAD_OTHER, 0, 250.0},
    };
    for (const auto& c : cases) {
        Defaults(163);
        record.crane_runway = c.crane;
        record.load_introduction.load_kind = c.kind;
        record.wheel_load_position = c.bottom;
        record.s_s = 100.0;
        record.a_R = 250.0;
        std::string text = File_Text(&record);
        const std::string table = Text_Written_By([&](FILE* f) { Write_Load_Tables(f, &record); });
        const std::size_t at = text.find(table);
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(table.rfind(" 9\n", 0), 0u) << table;
        text.replace(at, 3, " " + std::to_string(c.table_version) + "\n");
        PositionRecord back{};
        ASSERT_EQ(Read_Position_Text(text, &back), POSITION_INPUT_READ) << c.table_version << " " << c.bottom;
        EXPECT_DOUBLE_EQ(back.a_R, c.a_R) << c.table_version << " " << c.crane << " " << c.kind << " " << c.bottom;
        EXPECT_EQ(back.wheel_load_position, c.bottom);
        Free_Position_Record(&back);
    }
}

// ---- Save ----

class PositionSave : public PositionFixture {
protected:
    void SetUp() override {
        PositionFixture::SetUp();
        Set_Base_Path((folder.path() + "/P001").c_str());
        Defaults(160);
    }
    void TearDown() override {
        Reset_Position_Files();
        PositionFixture::TearDown();
    }
    std::string Input() const { return Read_File(folder.file("P001_01.INP")); }
    bool Exists(const std::string& name) const {
        FILE* f = std::fopen(folder.file(name).c_str(), "rb");
        if (f != nullptr) std::fclose(f);
        return f != nullptr;
    }
    TempFolder folder;
};

TEST_F(PositionSave, SaveReplacesTheInputFile) {
    Write_File(folder.file("P001_01.INP"), "old content\n");
    ASSERT_EQ(Save_Position_Input_File(&record, "_01.INP"), 0);
    const std::string saved = Input();
    EXPECT_EQ(saved.substr(0, saved.find("\n\nACTIV_NADNAME")), File_Text(&record));
    EXPECT_NE(saved.find("\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n"), std::string::npos);
    EXPECT_FALSE(Exists("P001_01.INP.NEU"));
    EXPECT_TRUE(Boxes().empty());
    // The saved file reads back to the record.
    PositionRecord back{};
    ASSERT_EQ(Read_Position_Text(saved, &back), POSITION_INPUT_READ);
    EXPECT_EQ(File_Text(&back), File_Text(&record));
    Free_Position_Record(&back);
}

// A save whose writing fails (here: the file-size limit of the process is reached) keeps the old
// input file as it was, leaves no new file behind and says so.
TEST_F(PositionSave, FailedSaveKeepsTheOldFile) {
    const std::string old = "the input file of the last save\n";
    Write_File(folder.file("P001_01.INP"), old);
    struct rlimit saved_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved_limit), 0);
    void (*saved_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved_limit;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = Save_Position_Input_File(&record, "_01.INP");
    setrlimit(RLIMIT_FSIZE, &saved_limit);
    std::signal(SIGXFSZ, saved_handler);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Input(), old);
    EXPECT_FALSE(Exists("P001_01.INP.NEU"));
    // Nothing but the input file is left in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 1);
    ASSERT_EQ(Boxes().size(), 1u);
    // The box names the cause (the size limit makes the write fail with EFBIG).
    EXPECT_EQ(Boxes()[0],
              "Die Eingabedaten konnten nicht gespeichert werden!\n(Datei zu groß)\nDie bisherige Eingabedatei bleibt erhalten."_cp);
}

// What a save writes must open again.  A record that the reader would refuse (a value that
// writes as "inf", which the reader takes for a damaged file) is not written: the old input file
// stays byte for byte and the box names the part of the file at which reading would stop.  A flat
// bar rail of b = 1e200 mm: I_z = b^3 h_r / 12 = 1e600 * h_r / 12 overflows to inf, which the
// rail's reader refuses (its properties are computed again when read).
TEST_F(PositionSave, SaveRefusesWhatTheReaderWouldRefuse) {
    const struct {
        const char* name;
        void (*spoil)(PositionRecord*);
        const char* part;
    } cases[] = {
        {"gamma_Mf inf", [](PositionRecord* r) { r->fatigue.gamma_mf_settings.gamma_Mf = INFINITY; }, "Ermüdungsparameter"_cp},
        {"flat bar 1e200 wide",
         [](PositionRecord* r) {
             r->rail.kind = RAIL_FLAT_BAR;
             r->rail.foot_width = 1e200;
             r->rail.height = 50.0;
         },
         "Kranschiene"},
        // a tolerance beyond the dialog's 10 % (the reader once held it to 10 %)
        {"tolerance 15 %", [](PositionRecord* r) { r->print_settings.tolerance = 15.0; },
         "Druckeinstellungen: Toleranz = 15 % (erlaubt: zwischen 0 und 10 %)"},
    };
    const std::string old = "the input file of the last save\n";
    for (const auto& c : cases) {
        Defaults(160);
        Reset_Platform();
        Write_File(folder.file("P001_01.INP"), old);
        c.spoil(&record);
        EXPECT_EQ(Save_Position_Input_File(&record, "_01.INP"), 1) << c.name;
        EXPECT_EQ(Input(), old) << c.name;
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
        EXPECT_EQ(files, 1) << c.name;
        ASSERT_EQ(Boxes().size(), 1u) << c.name;
        EXPECT_EQ(Boxes()[0], "Die Eingabedaten konnten nicht gespeichert werden!\n(Die Eingabedaten k\x94nnten nicht "
                              "wieder gelesen werden: " + std::string(c.part) + ")\nDie bisherige Eingabedatei bleibt erhalten.")
            << c.name;
    }
}

// No new file can be made (its folder is missing): nothing is written, the failure is reported
// (in the batch run without a box).
TEST_F(PositionSave, SaveWithoutFolderFails) {
    Set_Base_Path((folder.path() + "/missing/P001").c_str());
    EXPECT_EQ(Save_Position_Input_File(&record, "_01.INP"), 1);
    EXPECT_EQ(Boxes().size(), 1u);
    Set_Batch_Refresh_Flag(1);
    Reset_Platform();
    EXPECT_EQ(Save_Position_Input_File(&record, "_01.INP"), 1);
    EXPECT_TRUE(Boxes().empty());
    Set_Batch_Refresh_Flag(0);
}

}  // namespace
