// Stiffener and flange geometry against values worked out by hand, the stiffened-section resets
// and the rejection of trapezoid stiffeners with a narrow foot.
#include "section_records/stiffener_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "records_fixture.h"
#include "section_records/stiffened_section.h"

namespace {

class StiffenerGeometry : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        Reset_Stiffener_Width_Mode();
    }
    void TearDown() override {
        Reset_Stiffener_Width_Mode();
        RecordsFixture::TearDown();
    }
};

ProfileRecord Make(int type, double h, double t_w, double b_fo, double t_fo, double b_fu, double t_fu) {
    ProfileRecord p;
    Reset_Profile_Record(&p);
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_fo = b_fo, p.t_fo = t_fo, p.b_fu = b_fu, p.t_fu = t_fu;
    return p;
}

// Trapezoid h 100, t_w 6, b_fo 60, t_fo 6, b_fu 150 on a 10 mm plate: each web leans out by
// (150 - 60) / 2 = 45 over 100, tan a = 0.45, cos a = 1 / sqrt(1.2025); horizontal web
// thickness w = 6 sqrt(1.2025) = 6.579514; travel from the plate's mid-plane (5 below the foot)
// to the flange's centre line (3 below the top): 0.45 (100 + 5 - 3) = 45.9; the webs' centre
// lines at the plate's mid-plane lie 150 + 2 (0.45 * 5) - w = 147.920486 apart.
TEST_F(StiffenerGeometry, TrapezoidOnAPlate) {
    ProfileRecord p = Make(PROFILE_TRAPEZOID, 100, 6, 60, 6, 150, 0);
    double alpha = -1, w = -1, o = -1, half = -1;
    Calc_Inclined_Web_Geometry(&p, 10.0, &alpha, &w, &o, &half);
    EXPECT_NEAR(std::tan(alpha), 0.45, 1e-12);
    EXPECT_NEAR(w, 6.579514, 1e-6);
    EXPECT_NEAR(o, 45.9, 1e-9);
    EXPECT_NEAR(half, 73.960243, 1e-6);
    for (int mode : {0, 1}) {
        Set_Stiffener_Width_Mode(mode);
        EXPECT_NEAR(Calc_Stiffener_Width_at_Plate(&p, 10.0), 147.920486, 1e-6) << mode;
    }
    EXPECT_NEAR(Get_Stiffener_Web_Thickness(&p), 6.579514, 1e-6);
    double legs[4] = {-1, -1, -1, -1};
    Calc_Closed_Stiffener_Legs(&p, 10.0, &legs[0], &legs[1], &legs[2], &legs[3]);
    EXPECT_NEAR(legs[1], 6.579514, 1e-6);
    EXPECT_NEAR(legs[3], 73.960243, 1e-6);

    // Without zeroing: outputs that are not asked for stay untouched by the unzeroed form.
    Calc_Inclined_Web_Geometry(p, 10.0, nullptr, nullptr, &o, nullptr);
    EXPECT_NEAR(o, 45.9, 1e-9);
    Calc_Inclined_Web_Geometry(nullptr, 10.0, &alpha, &w, &o, &half);
    EXPECT_DOUBLE_EQ(alpha + w + o + half, 0.0);
}

// A box with equal flanges has vertical webs: w = t_w, o = 0, half = (b_fu - t_w) / 2.
TEST_F(StiffenerGeometry, BoxWithEqualFlanges) {
    ProfileRecord box = Make(PROFILE_BOX, 600, 12, 400, 20, 400, 20);
    double alpha, w, o, half;
    Calc_Inclined_Web_Geometry(&box, 20.0, &alpha, &w, &o, &half);
    EXPECT_DOUBLE_EQ(alpha, 0.0);
    EXPECT_DOUBLE_EQ(w, 12.0);
    EXPECT_DOUBLE_EQ(o, 0.0);
    EXPECT_DOUBLE_EQ(half, 194.0);
}

TEST_F(StiffenerGeometry, WidthAtThePlateByMode) {
    ProfileRecord u = Make(PROFILE_U, 120, 7, 50, 9, 0, 0);
    ProfileRecord flat = Make(PROFILE_FLAT_BAR, 100, 10, 0, 0, 0, 0);
    ProfileRecord angle = Make(PROFILE_ANGLE, 100, 10, 80, 8, 0, 0);
    struct Case {
        const ProfileRecord* p;
        const char* what;
        double mode0, mode1, legs;
    } cases[] = {
        {&u, "U 120 x 50", 111.0, 120.0, 9.0},  // between the legs' centre lines: 120 - 9
        {&flat, "flat 100 x 10", 0.0, 10.0, 10.0},
        {&angle, "angle", 0.0, 10.0, 10.0},
        {nullptr, "none", 0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        Set_Stiffener_Width_Mode(0);
        EXPECT_DOUBLE_EQ(Calc_Stiffener_Width_at_Plate(c.p, 12.0), c.mode0) << c.what;
        Set_Stiffener_Width_Mode(1);
        EXPECT_DOUBLE_EQ(Calc_Stiffener_Width_at_Plate(c.p, 12.0), c.mode1) << c.what;
        EXPECT_DOUBLE_EQ(Get_Stiffener_Web_Thickness(c.p), c.legs) << c.what;
    }
    EXPECT_EQ(Get_Stiffener_Width_Mode(), 1);
    double alpha, w, o, half;
    Calc_Closed_Stiffener_Legs(&u, 12.0, &alpha, &w, &o, &half);
    EXPECT_DOUBLE_EQ(half, 55.5);  // (120 - 9) / 2
    EXPECT_DOUBLE_EQ(w, 0.0);
    Calc_Closed_Stiffener_Legs(&flat, 12.0, &alpha, &w, &o, &half);
    EXPECT_DOUBLE_EQ(half, 0.0);
    EXPECT_EQ(Is_Closed_Stiffener_Type(&u), 1);
    EXPECT_EQ(Is_Closed_Stiffener_Type(&flat), 0);
}

TEST_F(StiffenerGeometry, FlangeOutstands) {
    ProfileRecord i = Make(PROFILE_I, 500, 10, 200, 16, 300, 16);
    EXPECT_DOUBLE_EQ(Calc_Min_Flange_Outstand(&i), 95.0);  // (200 - 10) / 2
    i.b_fu = 150;
    EXPECT_DOUBLE_EQ(Calc_Min_Flange_Outstand(&i), 70.0);  // (150 - 10) / 2
    i.b_fu = 5;
    EXPECT_DOUBLE_EQ(Calc_Min_Flange_Outstand(&i), 0.0);

    // Welded, a = 5: the web's footprint is 10 + 2 * 5 sqrt 2 = 24.142 mm; with twice the web
    // thickness it needs 44.142 mm of flange.
    struct Case {
        int source, rolled, butt_o;
        double b_fo;
        int expected;
    } cases[] = {
        {0, 0, 0, 44.0, 1}, {0, 0, 0, 44.2, 0},
        {0, 0, 1, 29.9, 1}, {0, 0, 1, 30.1, 0},  // butt weld: 10 + 20
        {0, 1, 0, 55.9, 1}, {0, 1, 0, 56.1, 0},  // rolled, r = 13: 10 + 26 + 20
        {1, 1, 0, 20.0, 0},                      // rolled from the catalogue: never
    };
    for (const auto& c : cases) {
        ProfileRecord p = Make(PROFILE_H, 300, 10, c.b_fo, 15, 300, 15);
        p.source = c.source, p.rolled = c.rolled, p.butt_o = c.butt_o;
        p.a_o = p.a_u = 5.0, p.r_o = p.r_u = 13.0;
        EXPECT_EQ(Is_Flange_Outstand_Below_Web_Thickness(&p), c.expected) << c.b_fo << " " << c.rolled;
    }
    ProfileRecord t = Make(PROFILE_T, 300, 10, 20, 15, 0, 0);
    EXPECT_EQ(Is_Flange_Outstand_Below_Web_Thickness(&t), 0);
}

TEST_F(StiffenerGeometry, TrapezoidWithNarrowFootIsRejected) {
    ProfileRecord p = Make(PROFILE_TRAPEZOID, 100, 6, 100, 6, 60, 0);
    EXPECT_EQ(Check_Trapezoid_Stiffener_Geometry(&p, f(), 1, "Steifen: "), 1);
    std::vector<std::string> lines = {"Steifen: Trapezsteife: Fußbreite b = 60.0 mm < Flanschbreite b╬\\f╬r = 100.0 mm  "_cp +
                                      std::string(Get_Verdict_Not_Ok())};
    EXPECT_EQ(Print_Lines(), lines);
    std::vector<std::string> boxes = {"Steifen: Trapezsteife: Fußbreite b = 60.0 mm < Flanschbreite bf = 100.0 mm"_cp};
    EXPECT_EQ(Boxes(), boxes);
    p.b_fu = 99.9995;  // equal within 0.001 mm: a rectangle
    EXPECT_EQ(Check_Trapezoid_Stiffener_Geometry(&p, f(), 1, ""), 0);
    p.b_fu = 150;
    EXPECT_EQ(Check_Trapezoid_Stiffener_Geometry(&p, f(), 1, ""), 0);
    ProfileRecord u = Make(PROFILE_U, 120, 7, 50, 9, 0, 0);
    EXPECT_EQ(Check_Trapezoid_Stiffener_Geometry(&u, f(), 1, ""), 0);
    EXPECT_EQ(Print_Lines().size(), 1u);
}

TEST_F(StiffenerGeometry, StiffenedSectionResets) {
    StiffenedSection* s = new StiffenedSection;
    std::memset(s, 0x7F, sizeof *s);
    Reset_Stiffened_Section(s);
    EXPECT_EQ(s->girder.type, 0);
    EXPECT_EQ(std::string(s->girder.name), std::string(39, ' '));
    for (const SectionStiffenerGroup& g : s->groups) {
        EXPECT_EQ(g.count, 0);
        EXPECT_EQ(g.side, 0);
        EXPECT_DOUBLE_EQ(g.stiffener.material.E, 210000.0);
        EXPECT_DOUBLE_EQ(g.distance[199], 0.0);
        EXPECT_EQ(g.panel_number[200], 0);
    }
    for (const IneffectiveZoneTable& z : s->zones) {
        EXPECT_DOUBLE_EQ(z.width[200], 0.0);
        EXPECT_DOUBLE_EQ(z.centre[0], 0.0);
    }
    EXPECT_EQ(s->mirrored, 0);
    EXPECT_EQ(s->point_count, 0);
    EXPECT_EQ(s->points[49].location, 0);
    EXPECT_DOUBLE_EQ(s->points[49].sigma_v, 0.0);
    delete s;

    SectionForceSet forces = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Clear_Section_Force_Set(&forces), &forces);
    EXPECT_DOUBLE_EQ(forces.N + forces.M_y + forces.V_z + forces.M_z + forces.V_y + forces.M_x, 0.0);
    EXPECT_EQ(Clear_Section_Force_Set(nullptr), nullptr);
}

}  // namespace
