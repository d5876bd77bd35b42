// The shipped national-annex sets: read and written again unchanged, and the German values of
// EN 1990, EN 1992, EN 1995 and EN 1996 as the active set "Deutschland" hands them out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "nad/nad_set.h"
#include "nad/nad_set_file.h"
#include "nad_fixture.h"
#include "test_support.h"

namespace {

using NadShippedSets = NADFixture;

std::string Rewritten(const std::string& path) {
    FILE* in = std::fopen(path.c_str(), "r");
    EXPECT_NE(in, nullptr) << path;
    if (in == nullptr) return std::string();
    static NADSet set;
    Set_NAD_Neutral_Defaults(&set);
    EXPECT_EQ(Read_NAD_Set_File(in, &set), NAD_SET_FILE_READ) << path;
    std::fclose(in);
    return Text_Written_By([](FILE* out) { EXPECT_EQ(Write_NAD_Set_File(out, &set), 0); });
}

}  // namespace

TEST_F(NadShippedSets, ReadingAndWritingGivesTheSameFile) {
    for (const char* name : {"Deutschland", "Standard"}) {
        std::string path = Shipped_Data() + "/NAD/" + name + ".NAD";
        std::string original = Read_File(path);
        ASSERT_FALSE(original.empty()) << path;
        EXPECT_EQ(Rewritten(path), original) << path;
    }
}

TEST_F(NadShippedSets, EveryPartOfTheGermanSetIsRead) {
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_Load_Problems(), 0);
    EXPECT_EQ(Get_NAD_EC0()->version, 5);
    EXPECT_EQ(Get_NAD_EC2()->version, 20);
    EXPECT_EQ(Get_NAD_EC5()->version, 17);
    // The set's flags word reaches every record.
    EXPECT_EQ(Get_NAD_Set_Flags(), 1);
    EXPECT_EQ(Get_NAD_EC2()->flags, 1);
    EXPECT_EQ(Get_NAD_EC5()->flags, 1);
    EXPECT_EQ(Get_NAD_EC6()->flags, 1);
    EXPECT_EQ(Get_NAD_EC1_Tables()->variant, 2);
}

// DIN EN 1990/NA, tables NA.A.1.1 and NA.A.1.2(B): buildings.
TEST_F(NadShippedSets, GermanFactorsOfEn1990) {
    const NADEC0Record& r = *Get_NAD_EC0();
    struct Case {
        const char* what;
        double value, expected;
    } cases[] = {
        {"gamma_G,sup persistent", r.building_factors[EC0_PERSISTENT][EC0_BUILDING_PERMANENT][EC0_SUP], 1.35},
        {"gamma_G,inf persistent", r.building_factors[EC0_PERSISTENT][EC0_BUILDING_PERMANENT][EC0_INF], 1.00},
        {"gamma_Q persistent", r.building_factors[EC0_PERSISTENT][EC0_BUILDING_VARIABLE][EC0_SUP], 1.50},
        {"gamma_Q,inf persistent", r.building_factors[EC0_PERSISTENT][EC0_BUILDING_VARIABLE][EC0_INF], 0.00},
        {"gamma_G,sup accidental", r.building_factors[EC0_ACCIDENTAL][EC0_BUILDING_PERMANENT][EC0_SUP], 1.00},
        {"gamma_A accidental", r.building_factors[EC0_ACCIDENTAL][EC0_BUILDING_ACCIDENTAL][EC0_SUP], 1.00},
        {"psi0 category A", r.building_psi[EC0_CATEGORY_A_B][EC0_PSI0], 0.70},
        {"psi1 category A", r.building_psi[EC0_CATEGORY_A_B][EC0_PSI1], 0.50},
        {"psi2 category A", r.building_psi[EC0_CATEGORY_A_B][EC0_PSI2], 0.30},
        {"psi0 category E", r.building_psi[EC0_CATEGORY_E][EC0_PSI0], 1.00},
        {"psi2 category E", r.building_psi[EC0_CATEGORY_E][EC0_PSI2], 0.80},
        {"psi0 snow up to 1000 m", r.building_psi[EC0_SNOW_UP_TO_1000_M][EC0_PSI0], 0.50},
        {"psi2 snow up to 1000 m", r.building_psi[EC0_SNOW_UP_TO_1000_M][EC0_PSI2], 0.00},
        {"psi2 snow, seismic", r.building_psi[EC0_SNOW_UP_TO_1000_M][EC0_PSI2_SEISMIC], 0.50},
        {"psi1 snow above 1000 m", r.building_psi[EC0_SNOW_ABOVE_1000_M][EC0_PSI1], 0.50},
        {"psi0 wind", r.building_psi[EC0_WIND][EC0_PSI0], 0.60},
        {"psi1 temperature", r.building_psi[EC0_TEMPERATURE][EC0_PSI1], 0.50},
        {"psi2 settlements", r.building_psi[EC0_SETTLEMENTS][EC0_PSI2], 1.00},
        {"psi0 other actions", r.building_psi[EC0_OTHER_ACTIONS][EC0_PSI0], 0.80},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value, c.expected) << c.what;
}

// DIN EN 1992-1-1/NA: tables 2.1DE, 4.4DE, 6.2.5 and the fixed fire factor of EN 1992-1-2.
TEST_F(NadShippedSets, GermanParametersOfEn1992) {
    const NADEC2Record& r = *Get_NAD_EC2();
    struct Case {
        const char* what;
        double value, expected;
    } cases[] = {
        {"gamma_c persistent", r.gamma_c[EC2_PERSISTENT], 1.5},
        {"gamma_s persistent", r.gamma_s[EC2_PERSISTENT], 1.15},
        {"gamma_c accidental", r.gamma_c[EC2_ACCIDENTAL], 1.3},
        {"gamma_s accidental", r.gamma_s[EC2_ACCIDENTAL], 1.0},
        {"alpha_cc", r.alpha_cc, 0.85},
        {"c_min,dur XC1 [cm]", r.c_min_dur[EC2_XC1], 1.0},
        {"c_min,dur XC4 [cm]", r.c_min_dur[EC2_XC4], 2.5},
        {"c_min,dur XD1 [cm]", r.c_min_dur[EC2_XD1], 4.0},
        {"delta c_dur,gamma XD1 [cm]", r.dc_dur_gamma[EC2_XD1], 1.0},
        {"delta c_dur,gamma XS2 [cm]", r.dc_dur_gamma[EC2_XS2], 0.5},
        {"delta c_dev [cm]", r.dc_dev, 1.5},
        {"gamma_cE", r.gamma_ce, 1.5},
        {"C_Rd,c numerator", r.c_rd_c, 0.15},
        {"k1 shear", r.k1_shear, 0.12},
        {"c serrated joint", r.joint_c[EC2_JOINT_INDENTED], 0.5},
        {"nu rough joint", r.joint_nu[EC2_JOINT_ROUGH], 0.5},
        {"mu smooth joint", r.joint_mu[EC2_JOINT_SMOOTH], 0.6},
        {"c very smooth joint", r.joint_c[EC2_JOINT_VERY_SMOOTH], 0.0},
        {"theta_0 = 1/n", r.theta_0_denominator, 200},
        {"gamma_M,fi", r.gamma_m_fi, 1.0},
        {"gamma_c accidental, bridges", r.gamma_c_bridge[EC2_ACCIDENTAL], 1.3},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-6) << c.what;
    EXPECT_NEAR(r.cot_theta_min, 1.0 / std::sqrt(3.0), 1e-6);  // 30 degrees
    EXPECT_DOUBLE_EQ(r.cot_theta_max, 3.0);
}

// DIN EN 1995-1-1/NA: gamma_M of every timber material 1.3, k_cr and k_shape after the annex.
TEST_F(NadShippedSets, GermanParametersOfEn1995) {
    const NADEC5Record& r = *Get_NAD_EC5();
    for (double g : {r.gamma_M_solid, r.gamma_M_glulam, r.gamma_M_lvl, r.gamma_M_particle, r.gamma_M_connections})
        EXPECT_DOUBLE_EQ(g, 1.3);
    EXPECT_DOUBLE_EQ(r.gamma_M_accidental, 1.0);
    EXPECT_EQ(r.na1_load_duration, 1);
    EXPECT_EQ(r.k_cr_mode, 2);
    EXPECT_EQ(r.w_net_fin_combination, 2);
    EXPECT_DOUBLE_EQ(r.k_shape_factor, 0.05);
    EXPECT_DOUBLE_EQ(r.k_shape_max, 1.3);
    EXPECT_EQ(r.na20_reduction + r.na21_increase + r.na816_tension + r.na86_hole, 4);
    EXPECT_DOUBLE_EQ(r.k_mod[EC5_MEDIUM_TERM][EC5_SERVICE_CLASS_1], 0.80);
    EXPECT_DOUBLE_EQ(r.k_def[EC5_SERVICE_CLASS_3], 2.00);
}

TEST_F(NadShippedSets, GermanPartialFactorsOfEn1996) {
    const NADEC6Record& r = *Get_NAD_EC6();
    EXPECT_DOUBLE_EQ(r.gamma_M_persistent, 1.5);
    EXPECT_DOUBLE_EQ(r.gamma_M_accidental, 1.3);
    EXPECT_DOUBLE_EQ(r.gamma_M_seismic, 1.2);
    EXPECT_DOUBLE_EQ(r.gamma_M_sls, 1.0);
}

TEST_F(NadShippedSets, NeutralSetHoldsTheNeutralValues) {
    ASSERT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC2()->gamma_c[EC2_ACCIDENTAL], 1.2);
    EXPECT_DOUBLE_EQ(Get_NAD_EC2()->alpha_cc, 1.0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC5()->gamma_M_lvl, 1.2);
    EXPECT_DOUBLE_EQ(Get_NAD_EC6()->gamma_M_accidental, 1.5);
    EXPECT_EQ(Get_NAD_EC5()->flags, 0);
}
