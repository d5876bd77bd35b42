// The profile as a section of the cross-section library: the shape chosen for a profile, the
// user grade of a material with its own strengths, and the stresses of forces in the library's
// model against hand values of the closed formulas σ = N/A ± M/W and τ = 1.5 V/A.
#include "records_fixture.h"

namespace {

class ProfileDescriptorTest : public RecordsFixture {
protected:
    void TearDown() override {
        Reset_Profile_Section_Descriptor();
        Reset_Material_Grade_Ids();
        Reset_Steel_Grades();
        Reset_Section_Generator();
        RecordsFixture::TearDown();
    }
    static ProfileRecord Steel(ProfileRecord p) {
        Set_Material_Defaults(&p.material);
        Check_Material_for_Thickness(&p.material, 10.0, nullptr, 0, nullptr);
        return p;
    }
};

TEST_F(ProfileDescriptorTest, ShapeKindAndDimensionsOfParametricProfiles) {
    struct Case {
        const char* what;
        ProfileRecord profile;
        int mode;
        int kind;
        double start0, start1;  // the descriptor's first two dimensions in cm
    } cases[] = {
        // I with equal flanges: kind 0, height and width × 0.1.
        {"equal I", Make_Profile(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7), 0, DESCRIPTOR_I, 30.0, 15.0},
        // The equality test is exact: 0.0001 mm more width makes the general I (kind 12).
        {"I 200/200.0001", Make_Profile(PROFILE_I, 300, 8, 200, 12, 200.0001, 12), 0, DESCRIPTOR_I_UNEQUAL, 30.0, 20.0},
        // A flat bar in mode 2 is a hollow rectangle of the bar's height and thickness.
        {"flat bar mode 2", Make_Profile(PROFILE_FLAT_BAR, 100, 10, 0, 0, 0, 0), 2, DESCRIPTOR_RECTANGULAR_HOLLOW, 10.0, 1.0},
        {"tube", Make_Profile(PROFILE_TUBE, 168.3, 8, 0, 0, 0, 0), 0, DESCRIPTOR_ROUND_TUBE, 16.83, 16.83},
    };
    for (const Case& c : cases) {
        const ProfileRecord p = Steel(c.profile);
        const SectionDescriptor* d = Make_Profile_Section_Descriptor(&p, c.mode);
        ASSERT_NE(d, nullptr) << c.what;
        EXPECT_EQ(d->kind, c.kind) << c.what;
        EXPECT_NEAR(d->start[0], c.start0, 1e-9) << c.what;
        EXPECT_NEAR(d->start[1], c.start1, 1e-9) << c.what;
    }
}

TEST_F(ProfileDescriptorTest, ProfilesWithoutLibraryShapeGiveNoDescriptor) {
    ProfileRecord none = Steel(Make_Profile(PROFILE_DEFAULT, 300, 8, 150, 10, 150, 10));
    EXPECT_EQ(Make_Profile_Section_Descriptor(&none, 0), nullptr);
    ProfileRecord unknown = Steel(Make_Profile(PROFILE_I, 0, 0, 0, 0, 0, 0));
    unknown.source = PROFILE_ROLLED;
    std::snprintf(unknown.name, sizeof unknown.name, "IPE 999");
    EXPECT_EQ(Make_Profile_Section_Descriptor(&unknown, 0), nullptr);
    double s = -1;
    EXPECT_EQ(Calc_Profile_Model_Stresses(&none, 10, 0, 0, 0, 0, 0, 0, 0, &s, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(s, 0.0);
}

TEST_F(ProfileDescriptorTest, OwnStrengthsShareOneUserGradePerKind) {
    ProfileRecord p = Steel(Make_Profile(PROFILE_FLAT_BAR, 100, 10, 0, 0, 0, 0));
    p.material.user_values = 1;
    p.material.f_y = 300, p.material.f_u = 420, p.material.E = 200000;
    ASSERT_NE(Make_Profile_Section_Descriptor(&p, 0), nullptr);
    EXPECT_EQ(UserGradeNumberList, 101);
    EXPECT_EQ(UserGradeNumberCatalogue, -1);
    const int id = 101 | 0x18000;
    EXPECT_EQ(Get_Material_Grade_Id(&p.material), id);
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy_By_Id(id, 10), 300);
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy_By_Id(id, 60), 300);  // both yield strengths
    EXPECT_STREQ(Get_Steel_Grade_Name_By_Id(id), "frei");

    p.material.f_y = 320;  // a second material of the same kind overwrites the same grade
    ASSERT_NE(Make_Profile_Section_Descriptor(&p, 0), nullptr);
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy_By_Id(id, 10), 320);
    EXPECT_EQ(Get_User_Steel_Grade_Count(), 1);
}

// The flat bar stands: its height h = 100 mm lies along z, so M_y bends it about its strong axis
// (a bar lying flat would give M/W = 1e6/(100·10²/6) = 600 N/mm² instead of 60).
TEST_F(ProfileDescriptorTest, StressesOfAFlatBarFollowTheClosedFormulas) {
    // Flat bar 100 × 10 mm: A = 1000 mm², W_y = 10·100²/6 = 16666.7 mm³.
    const ProfileRecord p = Steel(Make_Profile(PROFILE_FLAT_BAR, 100, 10, 0, 0, 0, 0));
    struct Case {
        const char* what;
        double N, M_y, V_z;
        double sigma_max, sigma_min, tau_max;
    } cases[] = {
        // N/A = 100e3/1000 = 100; M/W = 1e6/16666.7 = 60.
        {"N and M_y", 100, 1, 0, 160, 40, 0},
        // Shear only: τ = 1.5·10e3/1000 = 15.
        {"V_z", 0, 0, 10, 0, 0, 15},
        // Compression and bending: -50 ± 60.
        {"compression", -50, 1, 0, 10, -110, 0},
    };
    for (const Case& c : cases) {
        double s_max = -1, s_min = -1, tau = -1;
        ASSERT_EQ(Calc_Profile_Model_Stresses(&p, c.N, c.M_y, 0, 0, c.V_z, 0, 0, 0, &s_max, &s_min, &tau, nullptr), 0)
            << c.what;
        EXPECT_NEAR(s_max, c.sigma_max, 0.01) << c.what;
        EXPECT_NEAR(s_min, c.sigma_min, 0.01) << c.what;
        EXPECT_NEAR(tau, c.tau_max, 0.01) << c.what;
    }
}

TEST_F(ProfileDescriptorTest, ZeroForcesGiveZeroStressesWithoutADescriptor) {
    // Type 0 cannot be described: with all forces below 0.001 the result is still 0.
    const ProfileRecord none = Steel(Make_Profile(PROFILE_DEFAULT, 0, 0, 0, 0, 0, 0));
    double out[4] = {-1, -1, -1, -1};
    EXPECT_EQ(Calc_Profile_Model_Stresses(&none, 0.0009, 0, 0, 0, 0, 0, 0, -0.0009, &out[0], &out[1], &out[2], &out[3]), 0);
    for (double v : out) EXPECT_EQ(v, 0.0);
}

}  // namespace
