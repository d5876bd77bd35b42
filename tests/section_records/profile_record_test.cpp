// Profile record: reset, copy and comparison, the family test and the plate geometry (junction
// fillets, web inclination, trapezoid area, plate thicknesses, symmetric completion).
#include "section_records/profile_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "records_fixture.h"
#include "section_records/rolled_profiles.h"

namespace {

using Profile = RecordsFixture;

ProfileRecord Make(int type, double h, double t_w, double b_fo, double t_fo, double b_fu, double t_fu) {
    ProfileRecord p;
    Reset_Profile_Record(&p);
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_fo = b_fo, p.t_fo = t_fo, p.b_fu = b_fu, p.t_fu = t_fu;
    return p;
}

TEST_F(Profile, ResetAndTypeNames) {
    ProfileRecord p;
    std::memset(&p, 0x33, sizeof p);
    Reset_Profile_Record(&p);
    EXPECT_EQ(p.source, 0);
    EXPECT_EQ(p.type, 0);
    EXPECT_DOUBLE_EQ(p.I_y, 0.0);
    EXPECT_EQ(std::string(p.name), std::string(39, ' '));
    EXPECT_DOUBLE_EQ(p.material.E, 210000.0);
    EXPECT_EQ(p.manager_catalogue, 0);  // no profile manager on this machine
    EXPECT_EQ(std::string(ProfileTypeNameTable[0]), "Default   ");
    EXPECT_EQ(std::string(ProfileTypeNameTable[15]), "½I-Profil "_cp);
    EXPECT_EQ(std::string(ProfileTypeNameTable[16]), "Hohlkasten");
    EXPECT_EQ(std::string(ProfileTypeNameTable[17]), "Trapez    ");
}

TEST_F(Profile, CopyKeepsTheDestinationsCatalogueFlag) {
    ProfileRecord a = Make(PROFILE_I, 500, 10, 200, 16, 250, 20), b;
    std::memcpy(a.name, "Schweisstraeger", 15);
    a.I_y = 1.5e8;
    a.material.grade = 2;
    a.manager_catalogue = 1;
    Copy_Profile_Record(&a, &b);
    EXPECT_EQ(b.manager_catalogue, 0);
    EXPECT_DOUBLE_EQ(b.I_y, 1.5e8);
    EXPECT_EQ(b.material.grade, 2);
    EXPECT_EQ(std::string(b.name), std::string(a.name));
    b.manager_catalogue = 1;
    EXPECT_EQ(Compare_Profile_Records(&a, &b), 1);
}

TEST_F(Profile, Compare) {
    ProfileRecord a = Make(PROFILE_I, 500, 10, 200, 16, 250, 20), b = a;
    b.h += 0.005;
    EXPECT_EQ(Compare_Profile_Records(&a, &b), 1);
    b.h = a.h + 0.02;
    EXPECT_EQ(Compare_Profile_Records(&a, &b), 0);
    b = a;
    b.r_o = 30.0;  // radii count only for rolled shapes
    EXPECT_EQ(Compare_Profile_Records(&a, &b), 1);
    b.a_o = 5.0;
    EXPECT_EQ(Compare_Profile_Records(&a, &b), 0);
    b = a;
    b.name[0] = 'X';
    EXPECT_EQ(Compare_Profile_Records(&a, &b), 0);
    b = a;
    b.material.user_values = 1;
    EXPECT_EQ(Compare_Profile_Records(&a, &b), 0);
    // Imported sections: source and material alone.
    a.source = b.source = PROFILE_IMPORTED;
    b = a;
    std::memcpy(b.name, "Anderer Querschnitt", 19);
    b.h = 999.0;
    EXPECT_EQ(Compare_Profile_Records(&a, &b), 1);
    EXPECT_EQ(Compare_Profile_Records(&a, nullptr), 0);
}

TEST_F(Profile, Families) {
    struct Case {
        int family;
        std::vector<int> members;
    } cases[] = {{4, {4, 5, 7, 10, 13}}, {12, {6, 12}}, {9, {8, 9}}, {11, {11, 15}}, {3, {3}}, {17, {17}}};
    for (const auto& c : cases)
        for (int type = 0; type < PROFILE_TYPE_COUNT; ++type) {
            bool member = std::find(c.members.begin(), c.members.end(), type) != c.members.end();
            EXPECT_EQ(Is_Profile_Type_of_Family(c.family, type), member ? 1 : 0) << c.family << " " << type;
        }
}

TEST_F(Profile, JunctionFillets) {
    const double a_leg = 5.0 * std::sqrt(2.0);  // fillet weld a = 5 mm: leg 7.07 mm
    struct Case {
        const char* what;
        int source, type, rolled, butt_o, butt_u;
        double b_fo, b_fu;
        double upper, lower, upper2, lower2;
    } cases[] = {
        {"rolled I", 1, 4, 1, 0, 0, 200, 200, 18, 18, 4, 4},
        {"rolled I, lower flange too narrow", 1, 4, 1, 0, 0, 200, 45, 18, 0, 4, 0},  // 10 + 2*18 > 45
        {"welded I", 0, 4, 0, 0, 0, 200, 200, a_leg, a_leg, 0, 0},
        {"welded I, butt weld below", 0, 4, 0, 0, 1, 200, 200, a_leg, 0, 0, 0},
        {"rolled angle", 1, 3, 1, 0, 0, 100, 0, 18, 0, 4, 4},
        {"welded angle", 0, 3, 0, 0, 0, 100, 0, 0, 0, 0, 0},
        {"rolled U", 1, 12, 1, 0, 0, 80, 0, 18, 0, 4, 0},
        {"welded U", 0, 12, 0, 0, 0, 80, 0, 0, 0, 0, 0},
        {"rolled tube", 1, 9, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {"welded hollow section", 0, 8, 0, 0, 0, 200, 200, 0, 0, 0, 0},
        {"rolled T", 1, 11, 1, 0, 0, 200, 0, 18, 0, 4, 0},
        {"box", 0, 16, 0, 0, 0, 400, 400, 0, 0, 0, 0},
        {"rolled Z", 1, 14, 1, 0, 0, 100, 0, 18, 18, 4, 4},
        {"imported", 2, 4, 1, 0, 0, 200, 200, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        ProfileRecord p = Make(c.type, 300, 10, c.b_fo, 15, c.b_fu, 15);
        p.source = c.source, p.rolled = c.rolled, p.butt_o = c.butt_o, p.butt_u = c.butt_u;
        p.r_o = p.r_u = 18, p.r2_o = p.r2_u = 4, p.a_o = p.a_u = 5;
        double f[4] = {-1, -1, -1, -1};
        Get_Profile_Junction_Fillets(&p, &f[0], &f[1], &f[2], &f[3]);
        EXPECT_NEAR(f[0], c.upper, 1e-12) << c.what;
        EXPECT_NEAR(f[1], c.lower, 1e-12) << c.what;
        EXPECT_NEAR(f[2], c.upper2, 1e-12) << c.what;
        EXPECT_NEAR(f[3], c.lower2, 1e-12) << c.what;
    }
    Get_Profile_Junction_Fillets(nullptr, nullptr, nullptr, nullptr, nullptr);  // any output may be null
}

TEST_F(Profile, WebInclinationAndTrapezoidArea) {
    ProfileRecord box = Make(PROFILE_BOX, 500, 10, 300, 20, 300.0005, 20);
    EXPECT_DOUBLE_EQ(Calc_Profile_Web_Inclination(&box), 0.0);
    box.b_fu = 400;  // half difference 50 over the clear depth 460
    EXPECT_NEAR(Calc_Profile_Web_Inclination(&box), std::atan(50.0 / 460.0), 1e-15);
    ProfileRecord trapezoid = Make(PROFILE_TRAPEZOID, 100, 6, 60, 6, 150, 0);
    EXPECT_NEAR(std::tan(Calc_Profile_Web_Inclination(&trapezoid)), 0.45, 1e-12);  // 45 / 100
    trapezoid.b_fu = 40;  // narrow foot: webs lean inwards
    EXPECT_NEAR(std::tan(Calc_Profile_Web_Inclination(&trapezoid)), -0.10, 1e-12);
    ProfileRecord i = Make(PROFILE_I, 500, 10, 200, 16, 250, 20);
    EXPECT_DOUBLE_EQ(Calc_Profile_Web_Inclination(&i), 0.0);

    EXPECT_DOUBLE_EQ(Calc_Trapezoid_Area(100, 50, 50.0005), 5000.0);
    EXPECT_DOUBLE_EQ(Calc_Trapezoid_Area(100, 50, 70), 6000.0);
}

TEST_F(Profile, PlateThicknesses) {
    struct Case {
        int source, type;
        double h, t_w, t_fo, t_fu;
        double max, min;
    } cases[] = {
        {0, PROFILE_FLAT_BAR, 100, 10, 0, 0, 10, 10},   {0, PROFILE_ROUND_BAR, 30, 0, 0, 0, 30, 30},
        {0, PROFILE_TUBE, 168.3, 8, 0, 0, 8, 8},        {0, PROFILE_ANGLE, 100, 10, 12, 0, 12, 10},
        {0, PROFILE_I, 500, 10, 16, 25, 25, 10},        {0, PROFILE_BOX, 800, 12, 30, 20, 30, 12},
        {0, PROFILE_TRAPEZOID, 200, 6, 8, 0, 8, 6},     {2, PROFILE_I, 500, 10, 16, 25, 0, 0},
        {0, PROFILE_DEFAULT, 500, 10, 16, 25, 0, 0},
    };
    for (const auto& c : cases) {
        ProfileRecord p = Make(c.type, c.h, c.t_w, 200, c.t_fo, 200, c.t_fu);
        p.source = c.source;
        EXPECT_DOUBLE_EQ(Get_Profile_Max_Thickness(&p), c.max) << c.type;
        EXPECT_DOUBLE_EQ(Get_Profile_Min_Thickness(&p), c.min) << c.type;
    }
}

TEST_F(Profile, SymmetricCompletion) {
    ProfileRecord i = Make(PROFILE_I, 500, 10, 200, 16, 250, 20);
    i.a_o = 5, i.a_u = 3;
    Make_Profile_Symmetric(&i);
    EXPECT_DOUBLE_EQ(i.b_fu, 200);
    EXPECT_DOUBLE_EQ(i.t_fu, 16);
    EXPECT_DOUBLE_EQ(i.a_u, 5);

    ProfileRecord box = Make(PROFILE_BOX, 500, 10, 200, 16, 250, 20);
    box.a_o = 5, box.a_u = 3;
    Make_Profile_Symmetric(&box);
    EXPECT_DOUBLE_EQ(box.b_fu, 200);
    EXPECT_DOUBLE_EQ(box.a_u, 3);  // a box has no weld data to copy

    ProfileRecord angle = Make(PROFILE_ANGLE, 100, 10, 80, 8, 0, 0);
    angle.rolled = 1, angle.r2_o = 6, angle.r2_u = 0;
    Make_Profile_Symmetric(&angle);
    EXPECT_DOUBLE_EQ(angle.t_fo, 10);
    EXPECT_DOUBLE_EQ(angle.r2_u, 6);

    ProfileRecord rolled = Make(PROFILE_I, 500, 10, 200, 16, 250, 20);
    rolled.source = PROFILE_ROLLED;
    Make_Profile_Symmetric(&rolled);
    EXPECT_DOUBLE_EQ(rolled.b_fu, 250);  // only parametric profiles
}

}  // namespace
