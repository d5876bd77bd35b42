// Weld-line groups: the reset, the check of one weld of a group (with the conversion of M_y and
// the effective length stored without the validation), the slot table of the profile types and
// the default welded profile connection.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "weld_fixture.h"

namespace {

class WeldLineGroup : public WeldFixture {
protected:
    void SetUp() override {
        WeldFixture::SetUp();
        Init_Weld_Line_Group(&group);
        group.gamma_m2 = 1.25;
        group.plate = Plate(0, 10);
        Reset_Material_Record(&second);
        Check_Material_for_Thickness(&second, 10, nullptr, 0, "");
    }
    WeldLineGroupRecord group;
    MaterialRecord second;  // S235
};

TEST_F(WeldLineGroup, ResetAndMissingInput) {
    WeldLineGroupRecord g;
    std::memset(static_cast<void*>(&g), 0x5A, sizeof g);
    EXPECT_EQ(Init_Weld_Line_Group(&g), 0);
    EXPECT_DOUBLE_EQ(g.opening_angle, 90.0);
    EXPECT_DOUBLE_EQ(g.throat[19], 0.0);
    EXPECT_EQ(g.line_number[7], 0);
    EXPECT_DOUBLE_EQ(g.mx_ed, 0.0);
    EXPECT_DOUBLE_EQ(g.max_utilisation, 0.0);
    EXPECT_DOUBLE_EQ(g.gov_f_w_rd, 0.0);
    EXPECT_DOUBLE_EQ(g.line_tau_z_max[3], 0.0);

    EXPECT_EQ(Check_Weld_Line_Group(&group, 4, 0, 0, &second, nullptr, 0), 0);    // c is tested first
    EXPECT_EQ(Check_Weld_Line_Group(&group, 4, 0, 100, &second, nullptr, 0), 1);  // no thickness t2
    EXPECT_EQ(Check_Weld_Line_Group(&group, 0, 10, 100, &second, nullptr, 0), 0);
}

TEST_F(WeldLineGroup, LargestUtilisationOfTheSimplifiedChecks) {
    // Simplified method, stress c in the weld: U = c a / (f_vw,d a) with f_vw,d = 360 / sqrt 3 /
    // (0.8 * 1.25) = 207.85 N/mm² (S235).
    const double f_vwd = 360 / std::sqrt(3.0);
    EXPECT_EQ(Check_Weld_Line_Group(&group, 4, 10, 0.8 * f_vwd, &second, nullptr, 0), 0);
    EXPECT_EQ(Check_Weld_Line_Group(&group, 4, 10, 0.6 * f_vwd, &second, nullptr, 0), 0);
    EXPECT_NEAR(group.max_utilisation, 0.8, 1e-9);
    Init_Weld_Line_Group(&group);
    group.gamma_m2 = 1.25, group.plate = Plate(0, 10);
    EXPECT_EQ(Check_Weld_Line_Group(&group, 4, 10, 0.6 * f_vwd, &second, nullptr, 0), 0);
    EXPECT_NEAR(group.max_utilisation, 0.6, 1e-9);
}

TEST_F(WeldLineGroup, DirectionalChecksOfOneSide) {
    group.directional_method = 1;
    struct Case {
        const char* what;
        int ends_deducted, skip_checks;
        double n_ed, my_ed;
        double u;  // by hand: f_1w,d = 360 / (0.8 * 1.25) = 360 N/mm², a = 4, alpha 45
    } cases[] = {
        // N/2 = 50 kN over l_eff = 100: F_N = 500 N/mm, sigma = tau = 500 / sqrt 2 / 4 = 88.39,
        // sigma_1 = 2 * 88.39 = 176.78
        {"full length", 0, 0, 100e3, 0, 2 * 500 / std::sqrt(2.0) / 4 / 360},
        // l_eff = 100 - 2 * 4 = 92: F_N = 543.48 N/mm
        {"ends deducted", 1, 0, 100e3, 0, 2 * (50e3 / 92) / std::sqrt(2.0) / 4 / 360},
        // without the validation the check stores l_eff itself (before: "Kräfte nicht ermittelbar")
        {"constructive checks skipped", 1, 1, 100e3, 0, 2 * (50e3 / 92) / std::sqrt(2.0) / 4 / 360},
        // M_y = 1 kNm about the axis across the weld, half per seam: 6 * 0.5e6 / 100² = 300 N/mm
        {"moment", 0, 0, 0, 1e6, 2 * 300 / std::sqrt(2.0) / 4 / 360},
    };
    for (const auto& c : cases) {
        group.ends_deducted = c.ends_deducted, group.skip_constructive_checks = c.skip_checks;
        group.n_ed = c.n_ed, group.my_ed = c.my_ed;
        group.max_utilisation = 0;
        EXPECT_EQ(Check_Weld_Line_Group(&group, 4, 10, 100, &second, f(), 1), 0) << c.what;
        EXPECT_NEAR(group.max_utilisation, c.u, 1e-9) << c.what;
    }
}

TEST_F(WeldLineGroup, SlotTables) {
    double lengths[WELD_LINE_SLOTS];
    int numbers[WELD_LINE_SLOTS];
    ProfileRecord flat;
    Reset_Profile_Record(&flat);
    flat.type = PROFILE_FLAT_BAR, flat.h = 200, flat.t_w = 20;
    EXPECT_EQ(Get_Profile_Weld_Lines(&flat, lengths, numbers), 4);
    EXPECT_EQ(std::vector<double>(lengths, lengths + 5), (std::vector<double>{20, 200, 200, 20, 0}));
    EXPECT_EQ(std::vector<int>(numbers, numbers + 5), (std::vector<int>{1, 2, 3, 4, 0}));

    ProfileRecord tube = flat;
    tube.type = PROFILE_TUBE, tube.h = 100, tube.t_w = 4;
    EXPECT_EQ(Get_Profile_Weld_Lines(&tube, lengths, numbers), 1);
    EXPECT_NEAR(lengths[0], M_PI * 100, 1e-9);

    ProfileRecord box = flat;
    box.type = PROFILE_BOX;
    lengths[3] = 7, numbers[3] = 7;
    EXPECT_EQ(Get_Profile_Weld_Lines(&box, lengths, numbers), -1);
    EXPECT_DOUBLE_EQ(lengths[3], 0.0);
    EXPECT_EQ(numbers[3], 0);
    EXPECT_EQ(Get_Profile_Weld_Lines(&box, nullptr, numbers), 0);

    // HE400A: flange 300 mm, tips t_f - r2 = 19 mm, web d_w = 298 mm.
    ProfileRecord he;
    Reset_Profile_Record(&he);
    Set_Rolled_Profile_by_Name(&he, "HE400A");
    Check_Profile_Record(&he, nullptr, 0, "");
    EXPECT_EQ(Get_Profile_Weld_Lines(&he, lengths, numbers), 12);
    EXPECT_NEAR(lengths[2], 298.0, 1e-4);
    EXPECT_EQ(numbers[2], 4);
    EXPECT_EQ(numbers[11], 12);
    double given[WELD_LINE_TABLE_SLOTS] = {999, 50};
    Limit_Weld_Line_Lengths(&he, given);
    EXPECT_NEAR(given[0], 300.0, 1e-4);
    EXPECT_DOUBLE_EQ(given[1], 50.0);
}

TEST_F(WeldLineGroup, DefaultConnection) {
    WeldLineGroupRecord g;
    EXPECT_EQ(Set_Default_Welded_Profile_Connection(&g), 0);
    EXPECT_DOUBLE_EQ(g.gamma_m2, 1.25);  // the German annex
    EXPECT_EQ(g.profile.type, PROFILE_H);
    EXPECT_EQ(std::string(g.profile.name).substr(0, 6), "HE400A");
    EXPECT_NEAR(g.profile.d_w, 298.0, 1e-4);
    EXPECT_DOUBLE_EQ(g.plate.thickness, 24.0);
    EXPECT_DOUBLE_EQ(g.throat[0], 10.0);
    EXPECT_DOUBLE_EQ(g.throat[2], 5.0);
    EXPECT_DOUBLE_EQ(g.throat[5], 0.0);
    EXPECT_EQ(g.all_around, 1);
    EXPECT_DOUBLE_EQ(g.n_ed, -1190000.0);
    EXPECT_DOUBLE_EQ(g.mx_ed, 0.0);
    EXPECT_DOUBLE_EQ(g.opening_angle, 90.0);
}

}  // namespace
