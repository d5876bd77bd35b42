// Position record: the defaults of the three variants, the two start states (new position and
// defaults after a failed read), the reset, the section values of the girder with its web
// stiffeners and the loaded-row test.
#include "shell/position_operations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/position_fixture.h"

namespace {

using Position = PositionFixture;

std::string Trimmed(const char* text) {
    std::string s(text);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The presets that every variant gives its stiffener profiles (cp850 "½" is the byte 0xAB).
void Expect_Stiffener_Presets(const PositionRecord& r, double transverse_h, double group_h, double distance) {
    EXPECT_EQ(r.transverse_profile.type, PROFILE_FLAT_BAR);
    EXPECT_DOUBLE_EQ(r.transverse_profile.h, transverse_h);
    EXPECT_DOUBLE_EQ(r.transverse_profile.t_w, 20.0);
    EXPECT_EQ(Trimmed(r.transverse_profile.name), "\xAB IPE270");
    EXPECT_EQ(r.longitudinal_stiffeners, 0);
    for (const StiffenerGroup& g : r.stiffener_groups) {
        EXPECT_EQ(g.count, 0);
        EXPECT_EQ(g.profile.type, PROFILE_FLAT_BAR);
        EXPECT_DOUBLE_EQ(g.profile.h, group_h);
        EXPECT_DOUBLE_EQ(g.profile.t_w, 20.0);
        EXPECT_EQ(Trimmed(g.profile.name), "L 70 X 7");
        EXPECT_DOUBLE_EQ(g.first_distance, distance);
        EXPECT_DOUBLE_EQ(g.spacing, distance);
        EXPECT_EQ(g.side, STIFFENER_RIGHT);
    }
}

TEST_F(Position, PlateBucklingDefaults) {
    Use_Application(160);
    ASSERT_EQ(Reset_Position_To_Defaults(&record), 0);
    const PositionRecord& r = record;
    EXPECT_EQ(r.plate_buckling_variant, 1);
    EXPECT_EQ(r.fatigue_variant + r.load_introduction_variant, 0);
    EXPECT_EQ(r.girder_material.grade, 2);
    EXPECT_DOUBLE_EQ(r.girder_material.f_y, 355.0);  // S355, t <= 40 mm (EN 10025-2)
    const ProfileRecord& g = r.girder_profile;
    EXPECT_EQ(g.source, PROFILE_PARAMETRIC);
    EXPECT_EQ(g.type, PROFILE_I);
    EXPECT_DOUBLE_EQ(g.h, 1000.0);
    EXPECT_DOUBLE_EQ(g.t_w, 8.0);
    EXPECT_DOUBLE_EQ(g.b_fo, 400.0);
    EXPECT_DOUBLE_EQ(g.t_fu, 15.0);
    EXPECT_EQ(Trimmed(g.name), "HE400A");
    EXPECT_EQ(r.crane_runway, 0);
    ASSERT_EQ(r.force_count, 1);
    EXPECT_DOUBLE_EQ(r.force_rows[0].N, -1000000.0);
    EXPECT_DOUBLE_EQ(r.force_rows[0].My, 1.5e9);
    EXPECT_EQ(r.gzt_count, 0);
    EXPECT_EQ(r.forces_on_unstiffened_section, 1);
    EXPECT_EQ(r.plate_buckling.method, PLATE_BUCKLING_METHOD_EFFECTIVE_AREA);
    EXPECT_EQ(r.plate_buckling.support_stiffener, 1);
    EXPECT_EQ(r.plate_buckling.stability_check, 1);
    EXPECT_EQ(r.plate_buckling.separate_effective_values, 1);
    EXPECT_EQ(r.plate_buckling.orthotropic_plate, 1);
    EXPECT_EQ(r.transverse_stiffeners, 0);
    EXPECT_DOUBLE_EQ(r.transverse_spacing, 4000.0);
    EXPECT_DOUBLE_EQ(r.transverse_cutout, 0.0);
    Expect_Stiffener_Presets(r, 180.0, 150.0, 200.0);
    // The print-settings reset chose "tabellarisch" for 160; the defaults ask for "standard".
    EXPECT_EQ(r.print_settings.detail_level, 1);
    EXPECT_DOUBLE_EQ(r.print_settings.scale, 5.0);
    EXPECT_EQ(r.print_settings.design_values, 0);
}

TEST_F(Position, FatigueDefaults) {
    Use_Application(162);
    ASSERT_EQ(Reset_Position_To_Defaults(&record), 0);
    const PositionRecord& r = record;
    EXPECT_EQ(r.fatigue_variant, 1);
    const ProfileRecord& g = r.girder_profile;
    // HE 400 A after EN 10365: h 390, b 300, t_w 11, t_f 19 mm.
    EXPECT_EQ(g.source, PROFILE_ROLLED);
    EXPECT_EQ(g.type, PROFILE_H);
    EXPECT_NEAR(g.h, 390.0, 1e-3);
    EXPECT_NEAR(g.b_fo, 300.0, 1e-3);
    EXPECT_NEAR(g.t_w, 11.0, 1e-3);
    EXPECT_NEAR(g.t_fo, 19.0, 1e-3);
    EXPECT_EQ(Trimmed(g.name), "HE400A");
    EXPECT_EQ(g.material.grade, 0);  // the girder material (S235) copied in
    EXPECT_EQ(r.crane_runway, 1);
    // Flat bar 50 x 30 with 25 % wear: worn height 22.5 mm.
    EXPECT_EQ(r.rail.kind, RAIL_FLAT_BAR);
    EXPECT_DOUBLE_EQ(r.rail.foot_width, 50.0);
    EXPECT_DOUBLE_EQ(r.rail.worn_height, 22.5);
    ASSERT_EQ(r.force_count, 2);
    EXPECT_DOUBLE_EQ(r.force_rows[0].My, 1.003e8);
    EXPECT_DOUBLE_EQ(r.force_rows[1].My, -2.01e7);
    EXPECT_DOUBLE_EQ(r.F_z_Ed, 79600.0);
    EXPECT_DOUBLE_EQ(r.n_y, 20.0);
    EXPECT_EQ(r.forces_on_unstiffened_section, 1);
    EXPECT_EQ(r.fatigue.gamma_mf_settings.assessment_concept, 0);
    EXPECT_EQ(r.fatigue.gamma_mf_settings.consequence_class, 1);
    EXPECT_EQ(r.fatigue.gamma_mf_settings.gamma_Mf_standard, 1);
    EXPECT_EQ(r.fatigue.lambda_standard, 1);
    EXPECT_EQ(r.fatigue.notch_categories_standard, 1);
    EXPECT_DOUBLE_EQ(r.transverse_cutout, 30.0);
    EXPECT_DOUBLE_EQ(r.transverse_spacing, 3000.0);
    Expect_Stiffener_Presets(r, 120.0, 100.0, 100.0);
}

TEST_F(Position, LoadIntroductionDefaults) {
    Use_Application(163);
    ASSERT_EQ(Reset_Position_To_Defaults(&record), 0);
    const PositionRecord& r = record;
    EXPECT_EQ(r.load_introduction_variant, 1);
    // HE 300 B: h 300, b 300, t_w 11, t_f 19 mm.
    EXPECT_EQ(r.girder_profile.type, PROFILE_H);
    EXPECT_NEAR(r.girder_profile.h, 300.0, 1e-3);
    EXPECT_NEAR(r.girder_profile.t_w, 11.0, 1e-3);
    EXPECT_EQ(Trimmed(r.girder_profile.name), "HE300B");
    EXPECT_EQ(r.crane_runway, 0);
    // the rail of a girder switched to a crane runway, as in the fatigue variant: flat bar
    // 50 x 30 worn by 25 % (h' 22.5 mm), clamp bolts M16 8.8 at 25 mm, crane class S2
    EXPECT_EQ(r.rail.kind, RAIL_FLAT_BAR);
    EXPECT_DOUBLE_EQ(r.rail.worn_height, 22.5);
    EXPECT_EQ(r.rail.clamp_bolts.size_index, 5);
    EXPECT_EQ(r.rail.clamp_bolts.class_index, 5);
    EXPECT_DOUBLE_EQ(r.rail.bolt_edge_distance, 25.0);
    EXPECT_EQ(r.rail.crane_class, 2);
    EXPECT_EQ(r.force_count, 1);
    ASSERT_EQ(r.gzt_count, 1);
    EXPECT_DOUBLE_EQ(r.gzt_rows[0].Vz, 130000.0);
    EXPECT_DOUBLE_EQ(r.gzt_rows[0].My, 1e8);
    EXPECT_DOUBLE_EQ(r.F_z_Ed_uls, 100000.0);
    EXPECT_DOUBLE_EQ(r.n_y, 20.0);
    EXPECT_DOUBLE_EQ(r.a_R, 1500.0);
    const LoadIntroductionParameters& p = r.load_introduction;
    EXPECT_EQ(p.check_sls, 0);
    EXPECT_DOUBLE_EQ(p.t_p_or_b_eff, 20.0);
    EXPECT_DOUBLE_EQ(p.a_w, 5.0);
    EXPECT_EQ(p.check_location, 0);
    EXPECT_DOUBLE_EQ(p.end_distance, 100.0);
    EXPECT_EQ(r.transverse_stiffeners, 1);
    EXPECT_DOUBLE_EQ(r.transverse_weld_web, 6.0);
    EXPECT_DOUBLE_EQ(r.transverse_weld_flange, 6.0);
    EXPECT_DOUBLE_EQ(r.transverse_cutout, 30.0);
    Expect_Stiffener_Presets(r, 120.0, 100.0, 100.0);
}

// A new position has no variant defaults: a reset girder and blank load rows.
TEST_F(Position, NewPositionHasNoVariantDefaults) {
    struct Case {
        int application;
        int force_rows, gzt_rows;
    } cases[] = {{160, 1, 0}, {162, 2, 0}, {163, 1, 1}};
    for (const auto& c : cases) {
        Use_Application(c.application);
        Init_Position_Record(&record);
        EXPECT_EQ(record.girder_profile.type, 0) << c.application;
        EXPECT_EQ(Trimmed(record.girder_profile.name), "") << c.application;
        ASSERT_EQ(record.force_count, c.force_rows) << c.application;
        EXPECT_EQ(record.gzt_count, c.gzt_rows) << c.application;
        for (int i = 0; i < record.force_count; ++i) {
            EXPECT_STREQ(record.force_rows[i].name, " ") << c.application;
            EXPECT_EQ(Test_Load_Row_Nonzero(&record.force_rows[i], 0), 0) << c.application;
        }
        EXPECT_EQ(record.print_settings.design_values, 0) << c.application;
        // Partial factors of the national annex "Deutschland": gamma_M0 1.0, gamma_M1 1.1, gamma_M2 1.25.
        EXPECT_EQ(record.partial_factors.mode, 1) << c.application;
        EXPECT_DOUBLE_EQ(record.partial_factors.gamma_M0, 1.0) << c.application;
        EXPECT_DOUBLE_EQ(record.partial_factors.gamma_M1, 1.1) << c.application;
        EXPECT_DOUBLE_EQ(record.partial_factors.gamma_M2, 1.25) << c.application;
        EXPECT_EQ(record.girder_material.grade, 0) << c.application;
        EXPECT_EQ(record.online_recalc + record.write_results_file, 0) << c.application;
    }
}

// The reset sets the variant flags and the neutral state; what the user chose for the position
// beyond the girder (factors, material, print settings, online switch) stays.
TEST_F(Position, ResetKeepsFactorsMaterialAndPrintSettings) {
    Defaults(160);
    record.partial_factors.mode = 0;
    record.partial_factors.gamma_M0 = 1.05;
    record.girder_material.grade = 4;
    record.print_settings.detail_level = 2;
    record.online_recalc = 1;
    record.write_results_file = 1;
    record.crane_runway = 1;
    record.biaxial_loading = 1;
    record.longitudinal_stiffeners = 1;
    record.stiffener_groups[0].count = 3;
    record.end_plate_joint.enabled = 1;
    Use_Application(0);
    Reset_Position_Record(&record);
    EXPECT_EQ(record.plate_buckling_variant + record.fatigue_variant + record.load_introduction_variant, 0);
    EXPECT_EQ(Application145Flag, 0);
    EXPECT_DOUBLE_EQ(record.partial_factors.gamma_M0, 1.05);
    EXPECT_EQ(record.girder_material.grade, 4);
    EXPECT_EQ(record.print_settings.detail_level, 2);
    EXPECT_EQ(record.online_recalc, 1);
    EXPECT_EQ(record.write_results_file, 1);
    EXPECT_EQ(record.crane_runway + record.biaxial_loading + record.longitudinal_stiffeners, 0);
    EXPECT_EQ(record.stiffener_groups[0].count, 0);
    EXPECT_EQ(record.stiffener_groups[0].profile.type, PROFILE_FLAT_BAR);
    EXPECT_EQ(record.girder_profile.type, 0);
    EXPECT_EQ(record.end_plate_joint.enabled, 0);
    EXPECT_EQ(record.end_plate_joint.reserved_one, 1);
    EXPECT_EQ(record.force_count, 1);
    EXPECT_EQ(record.gzt_count, 0);
}

// Without a variant the defaults are only the reset and the validation.
TEST_F(Position, DefaultsWithoutVariantOnlyReset) {
    Use_Application(0);
    Set_Variant_Defaults(&record);
    EXPECT_EQ(record.girder_profile.source, PROFILE_PARAMETRIC);
    EXPECT_DOUBLE_EQ(record.transverse_spacing, 0.0);
    EXPECT_EQ(record.forces_on_unstiffened_section, 0);
    EXPECT_DOUBLE_EQ(record.force_rows[0].N, 0.0);
}

TEST_F(Position, LoadRowNonzero) {
    struct Case {
        const char* what;
        LoadRow row;
        int in_plane, all;
    } cases[] = {
        {"only Mx 0.002", {" ", 0, 0, 0, 0, 0, 0.002}, 0, 1},
        {"N exactly 0.001", {" ", 0.001, 0, 0, 0, 0, 0}, 0, 0},
        {"N -0.0011", {" ", -0.0011, 0, 0, 0, 0, 0}, 1, 1},
        {"only Vz", {" ", 0, 5.0, 0, 0, 0, 0}, 1, 1},
        {"only My", {" ", 0, 0, -2.0, 0, 0, 0}, 1, 1},
        {"only Vy", {" ", 0, 0, 0, 1.0, 0, 0}, 0, 1},
        {"only Mz", {" ", 0, 0, 0, 0, 1.0, 0}, 0, 1},
        {"blank", {" ", 0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Test_Load_Row_Nonzero(&c.row, 1), c.in_plane) << c.what;
        EXPECT_EQ(Test_Load_Row_Nonzero(&c.row, 0), c.all) << c.what;
    }
    EXPECT_EQ(Test_Load_Row_Nonzero(nullptr, 0), 0);
}

// HE 400 A has A = 159.0 cm² (EN 10365); a flat bar 100 x 20 on its web adds 20 cm².  With the
// switch on but no stiffener in the web group the section is the bare girder.
TEST_F(Position, StiffenedGirderSectionValues) {
    Defaults(162);
    struct Case {
        int longitudinal, web_count;
        double area;  // mm²
    } cases[] = {{0, 1, 15900.0}, {1, 0, 15900.0}, {1, 1, 17900.0}, {1, 2, 19900.0}};
    for (const auto& c : cases) {
        record.longitudinal_stiffeners = c.longitudinal;
        record.stiffener_groups[0].count = c.web_count;
        record.stiffener_groups[0].first_distance = 150.0;
        record.stiffener_groups[0].spacing = 80.0;
        ProfileRecord girder;
        Copy_Profile_Record(&record.girder_profile, &girder);
        ASSERT_EQ(Calc_Stiffened_Girder_Section_Values(&record, &girder, nullptr, 0, 0), 0) << c.web_count;
        EXPECT_NEAR(girder.A, c.area, 0.005 * c.area) << c.longitudinal << " " << c.web_count;
    }
}

}  // namespace
