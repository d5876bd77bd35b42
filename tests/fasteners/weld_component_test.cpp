// Basic weld component: resistance of a fillet seam after EN 1993-1-8 4.5.3 worked by hand,
// one- and two-sided, per metre and in total, and the input check.
#include "fasteners/weld_component.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fasteners/joint_fixture.h"

namespace {

class WeldComponent : public JointFixture {
protected:
    // S235 plates of 10 and 12 mm (f_u 360, beta_w as the material gives), gamma_M2 1.25.
    WeldComponentRecord Seam(double a, double l_w, int one_sided, int method) {
        WeldComponentRecord r;
        Set_Weld_Component_Defaults(&r);
        r.standard_factors = 0;
        r.gamma_M2 = 1.25;
        r.weld.throat = a;
        r.weld.weld_length = l_w;
        r.plate1.thickness = 10.0;
        r.plate2.thickness = 12.0;
        r.one_sided = one_sided;
        r.method = method;
        return r;
    }
};

TEST_F(WeldComponent, SimplifiedResistanceOfFilletSeams) {
    // f_vw,d = f_u / (sqrt 3 beta_w gamma_M2); F_w,Rd = f_vw,d a per mm, l_eff = l_w (full length).
    struct Case {
        double a, l_w;
        int one_sided;
        double per_mm_factor;  // F_w,Rd / (f_vw,d a): 1000 per metre or l_eff, doubled two-sided
    } cases[] = {
        {4.0, 0.0, 1, 1000.0},     // one-sided, no length: N/m
        {4.0, 0.0, 0, 2000.0},     // two-sided: doubled per metre
        {4.0, 130.0, 1, 130.0},    // one-sided seam of 130 mm: total in N
        {5.0, 130.0, 0, 260.0},    // two-sided, a 5 mm
    };
    for (const Case& c : cases) {
        WeldComponentRecord r = Seam(c.a, c.l_w, c.one_sided, 0);
        ASSERT_EQ(Check_Weld_Component_Input(&r, nullptr, 0, 0), 0) << c.a << " " << c.l_w;
        ASSERT_EQ(Calc_Weld_Component_Resistance(&r, nullptr, 0), 0) << c.a << " " << c.l_w;
        const double beta_w = r.plate1.material.beta_w;
        const double f_vwd = 360.0 / (std::sqrt(3.0) * beta_w * 1.25);
        EXPECT_NEAR(r.F_w_Rd, f_vwd * c.a * c.per_mm_factor, 0.5) << c.a << " " << c.l_w << " " << c.one_sided;
    }
    // S235 (beta_w 0.8): a one-sided 4 mm seam carries 207.85 N/mm² x 4 mm = 831.4 kN/m.
    WeldComponentRecord r = Seam(4.0, 0.0, 1, 0);
    Calc_Weld_Component_Resistance(&r, nullptr, 0);
    EXPECT_NEAR(r.F_w_Rd, 831384.0, 1.0);
}

TEST_F(WeldComponent, DirectionalStrengthsDoubleForTwoSidedSeams) {
    // f_1w,d = f_u / (beta_w gamma_M2) = 360 / (0.8 x 1.25) = 360 N/mm².
    WeldComponentRecord one = Seam(4.0, 0.0, 1, 1), two = Seam(4.0, 0.0, 0, 1);
    ASSERT_EQ(Calc_Weld_Component_Resistance(&one, nullptr, 0), 0);
    ASSERT_EQ(Calc_Weld_Component_Resistance(&two, nullptr, 0), 0);
    EXPECT_NEAR(one.f1w_d, 360.0, 0.01);
    EXPECT_NEAR(two.f1w_d, 720.0, 0.01);
    EXPECT_NEAR(two.f2w_d, 2.0 * one.f2w_d, 0.01);
}

TEST_F(WeldComponent, InputCheckNamesTheFaultyPlate) {
    WeldComponentRecord r = Seam(4.0, 0.0, 0, 0);
    r.plate2.thickness = 0.0;
    EXPECT_EQ(Check_Weld_Component_Input(&r, f(), 0, 0), 1);
    bool named = false;
    for (const std::string& line : Print_Lines()) named = named || line.find("Blech 2: ") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_EQ(Check_Weld_Component_Input(nullptr, nullptr, 0, 0), 0);
}

TEST_F(WeldComponent, TextRecordRoundTrip) {
    WeldComponentRecord r = Seam(5.0, 120.0, 1, 1);
    r.packing_plate = 1, r.t_p = 6.0;
    const std::string text = Text_Written_By([&](FILE* f) { Write_Weld_Component(f, &r); });
    WeldComponentRecord back;
    Reset_Weld_Component(&back);
    ASSERT_EQ(Read_From_Text(text, [&](FILE* f) { return Read_Weld_Component(f, &back); }), 0);
    EXPECT_EQ(back.weld.throat, 5.0);
    EXPECT_EQ(back.weld.weld_length, 120.0);
    EXPECT_EQ(back.plate2.thickness, 12.0);
    EXPECT_EQ(back.one_sided, 1);
    EXPECT_EQ(back.method, 1);
    EXPECT_EQ(back.standard_factors, 0);
    EXPECT_EQ(back.gamma_M2, 1.25);
    EXPECT_EQ(back.t_p, 6.0);
    EXPECT_EQ(Text_Written_By([&](FILE* f) { Write_Weld_Component(f, &back); }), text);
    // A short record fails; version 0 reads nothing more.
    EXPECT_EQ(Read_From_Text(" 4\n 1.25 1", [&](FILE* f) { return Read_Weld_Component(f, &back); }), 1);
    EXPECT_EQ(Read_From_Text(" 0\n", [&](FILE* f) { return Read_Weld_Component(f, &back); }), 0);
}

}  // namespace
