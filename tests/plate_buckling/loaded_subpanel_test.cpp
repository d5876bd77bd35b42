// b₁ of EN 1993-1-5 6.4(3) and of the German annex's F_cr,2: the clear depth between the loaded
// flange and the nearest longitudinal stiffener, whichever stiffener-width mode a method works in
// (the reduced-stress method divides its plate at the stiffeners' centre lines), in both methods
// and for a load on either flange.
#include <cmath>
#include <string>

#include "calc_fixture.h"
#include "plate_buckling/effective_area.h"
#include "plate_buckling/reduced_stress_method.h"

namespace {

class LoadedSubpanel : public CalcFixture {
protected:
    void TearDown() override {
        Reset_Stiffener_Width_Mode();
        CalcFixture::TearDown();
    }
};

// Flats 120 × 12 on a web 1500 deep, 12 thick: footprint 12 mm in either width mode.
// One flat 300 mm below the upper flange: b₁ = 300 − 6 = 294, b₂ = 1500 − 300 − 6 = 1194 (the
// same with the load below and the flat 300 mm above the lower flange, distance 1200).  Two flats
// at 300 and 700: load above b₁ = 294, b₂ = 400 − 12 = 388; load below b₁ = 1500 − 700 − 6 = 794,
// b₂ = 388.
TEST_F(LoadedSubpanel, ClearDepthBesideTheLoadedFlange) {
    const struct {
        int n;
        double first, spacing;
        int bottom;
        double b1, b2;
    } cases[] = {
        {1, 300, 0, 0, 294, 1194}, {1, 1200, 0, 1, 294, 1194}, {2, 300, 400, 0, 294, 388}, {2, 300, 400, 1, 794, 388},
    };
    for (int mode = 0; mode < 2; ++mode) {
        Set_Stiffener_Width_Mode(mode);
        for (const auto& k : cases) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", n " + std::to_string(k.n) + ", bottom " +
                         std::to_string(k.bottom));
            BucklingStiffenerGroup g;
            Reset_Buckling_Stiffener_Group(&g);
            g.count = k.n;
            g.stiffener = Flat_Stiffener(120, 12);
            g.distance[0] = k.first;
            g.distance[1] = k.spacing;
            double b2 = 0.0;
            EXPECT_NEAR(Calc_Loaded_Subpanel_Depth(&g, 1500, 12, k.bottom, &b2), k.b1, 1e-9);
            EXPECT_NEAR(b2, k.b2, 1e-9);
        }
    }
}

// Web 1500 × 12, flanges 400 × 25, S355, a = 2500, flat 120 × 12 300 mm from the loaded flange,
// F = 400 kN over s_s = 200, the "Deutschland" set.  b₁ = 294 mm, b₁/a = 0.1176, b₁/h_w = 0.196.
// γ_s: strip 12 + 2·15εt = 304.90 mm, centroid 24.64 mm from the far face,
// I_sl,1 = 172.8 + 14.4·(7.2 − 2.464)² + 36.588·(1.2²/12 + 1.864²) = 627.30 cm⁴,
// γ_s,1 = 10.92·627.30·10⁴/(1500·12³) = 26.428 < γ_s,2 = 13(a/h_w)³ + 210(0.3 − b₁/a) =
// 13·4.6296 + 210·0.1824 = 98.49; k_F = 6 + 2(1500/2500)² + (5.44·0.1176 − 0.21)·26.428^½ = 6.72 +
// 2.2092 = 8.9292; σ_E,1 = 189 800·(12/1500)² = 12.147, F_cr,1 = 8.9292·12.147·12·1500 = 1952.4 kN.
// x = (s_s + 2t_f)/a = 0.1: k_F,2 = (0.8·0.1 + 0.6)(2500/294)^0.56 = 2.2547, σ_E,2 = 189 800·
// (12/294)² = 316.20, F_cr,2 = 2.2547·316.20·12·294 = 2515.2 kN;
// F_cr = 1952.4·2515.2/(1952.4 + 2515.2) = 1099.2 kN (to the centre line, b₁ = 300: 1088.5).
TEST_F(LoadedSubpanel, BothMethodsTakeTheClearDepthForTheAnnexsCriticalLoad) {
    for (int method = 0; method < 2; ++method) {
        for (int bottom = 0; bottom < 2; ++bottom) {
            SCOPED_TRACE(std::string(method ? "reduced stresses" : "effective area") + (bottom ? ", below" : ", above"));
            Reset_Plate_Buckling_Calc_Record(calc.get());
            Reset_Kept_Calc_Profile_Checks();
            Reset_Kept_Stiffened_Analysis();
            Worked_Girder();
            calc->girder = Welded_I(1550, 12, 400, 25);
            calc->panel_length = 2500;
            Web_Stiffeners(1, Flat_Stiffener(120, 12), bottom ? 1200 : 300, 0);
            calc->M_y_Ed = (bottom ? 2500e6 : -2500e6);
            calc->V_z_Ed = 500e3;
            calc->F_z_Ed = 400e3;
            calc->s_s = 200;
            calc->load_at_bottom = bottom;
            Clear_List();
            if (method == 0)
                Check_Plate_Buckling_Effective_Area(calc.get(), f(), 2, 0, 0, 0);
            else
                Check_Plate_Buckling_Reduced_Stress(calc.get(), f(), 2, 0);
            EXPECT_NEAR(Last_Printed(std::string("F╬\\cr,2╬r = k╬\\F,2╬r"_cp) + D + "╠╬\\E,2╬r"_cp + D + "t╬\\w╬r"_cp + D +
                                     "b╬\\1╬r = "_cp),
                        2515.2, 0.1);
            EXPECT_NEAR(Last_Printed("(F╬\\cr,1╬r+F╬\\cr,2╬r) = "_cp), 1099.2, 0.1);
        }
    }
}

}  // namespace
