// Longitudinal stiffeners in pairs, one flat on each face of the web at the same level (side 2 of
// the group), against the same flat on one face: the stiffener with its plate strip as a column
// (EN 1993-1-5 4.5.3), as a strut on an elastic foundation (A.2.2), its area factor β_A (4.5.2),
// its second moment in shear buckling and the minimum stiffness (A.3, 9.1(2)), and both methods on
// a girder.
//
// Flats 100 × 12 S355 on a web 12 mm thick: A = 12.00 cm² each, I = 1.2·10³/12 = 100 cm⁴ about
// their own centroid, 6 + 50 = 56 mm from the web's mid-plane (one face: 50 mm from the face).
// E = 210 000, ν = 0.3, σ_E = π²E/(12(1 − ν²))·(t/b)² = 189 800·(t/b)², ε = 0.8136.
#include <cmath>
#include <string>

#include "calc_fixture.h"
#include "plate_buckling/effective_area.h"
#include "plate_buckling/reduced_stress_method.h"

namespace {

class TwoSidedStiffeners : public CalcFixture {
protected:
    // One flat 100 × 12 on one face (side 0) or a pair on both faces (side 2).
    static BucklingStiffenerGroup Flats(int side) {
        BucklingStiffenerGroup g;
        Reset_Buckling_Stiffener_Group(&g);
        g.count = 1;
        g.stiffener = Flat_Stiffener(100, 12);
        g.side = side;
        return g;
    }
    // The number after key in the first print line holding it; NaN without one.
    double Printed(const std::string& key) const {
        for (const std::string& l : Print_Lines()) {
            const size_t at = l.find(key);
            if (at != std::string::npos) return std::stod(l.substr(at + key.size()));
        }
        return std::nan("");
    }
};

struct PairCase {
    int side;
    double A_sl, I_sl, e, alpha, sigma_cr_c, chi_c, sigma_cr_sl, beta_A;
};

// Strip b_sl = 408.7 mm with the footprint (plate record 396.7 mm wide), t = 12, a = 2700.
// One face: A_sl = 12.00 + 40.87·1.2 = 61.04 cm²; centroid from the web's far face
// z = (1200·62 + 4904.4·6)/6104.4 = 17.01 mm; I_sl = 100 + 12·4.499² + 490.44·(1.2²/12 + 1.101²)
// = 408.2 cm⁴; e = max(17.01 − 6, 62 − 17.01) = 44.99 mm, i = (408.2/61.04)^½ = 25.86 mm,
// α_e = 0.49 + 0.09·44.99/25.86 = 0.6466 (4.5.3(4)).
// Pair: A_sl = 2·12.00 + 49.04 = 73.04 cm²; I_sl = 2(100 + 12·5.6²) + 40.87·1.2³/12 = 958.5 cm⁴
// about the mid-plane, where the centroids of plate, pair and column coincide: e = 0, α_e = 0.49.
// σ_cr,c = π²E I_sl/(A_sl a²) = 2 072 622·I_sl/(A_sl·7.29·10⁶): 190.13 (one face), 373.09 (pair).
// χ_c at λ_c = 0.8: Φ = 0.5(1 + α_e·0.6 + 0.64); one face Φ = 1.01398, χ_c = 1/(Φ + (Φ² − 0.64)^½)
// = 0.61088; pair Φ = 0.967, χ_c = 1/(0.967 + 0.54322) = 0.66215.
// A.2.2 with b₁ = 360, b₂ = 1440 (centre lines), b = 1800: a_c = 4.33(I_sl b₁² b₂²/(t³ b))^¼ = 3337
// (one face), 4131 mm (pair) > a, so σ_cr,sl = π²E I_sl/(A_sl a²) + E t³ b a²/(4π²(1 − ν²) A_sl b₁²
// b₂²) = 190.13 + 80.80 = 270.93 (one face), 373.09 + 67.52 = 440.61 (pair).
// β_A with b_eff = 300 of b = 396.7, W = 12: (A_s + 12·312)/(A_s + 12·408.7) = 4944/6104.4 =
// 0.80991 (A_s = 1200), 6144/7304.4 = 0.84114 (A_s = 2400).
const PairCase kPairCases[] = {
    {0, 61.04, 408.2, 44.99, 0.6466, 190.13, 0.61088, 270.93, 0.80991},
    {2, 73.04, 958.5, 0.0, 0.49, 373.09, 0.66215, 440.61, 0.84114},
};

TEST_F(TwoSidedStiffeners, APairIsOneStiffenerSymmetricAboutTheWeb) {
    for (const PairCase& k : kPairCases) {
        SCOPED_TRACE("side " + std::to_string(k.side));
        const BucklingStiffenerGroup g = Flats(k.side);
        const int faces = Stiffener_Faces(&g);
        const PlateRecord strip = Plate(12, 396.7, 2700);
        double I = 0.0;
        Calc_Stiffener_Second_Moment(1, &g.stiffener, &I, 408.7, 12, faces);
        EXPECT_NEAR(I * 1e-4, k.I_sl, 0.05);
        Clear_List();
        EXPECT_NEAR(Calc_Column_Critical_Stress(&strip, &g.stiffener, f(), 0, 0, 100, 2, 0, 0, faces), k.sigma_cr_c,
                    0.02);
        EXPECT_NEAR(Printed(",  A╬\\sl╬r = "_cp), k.A_sl, 0.05);
        Clear_List();
        EXPECT_NEAR(Calc_Column_Reduction_Factor(&strip, &g.stiffener, f(), 0.8, 2, faces), k.chi_c, 2e-5);
        EXPECT_NEAR(Printed("║ = ║'+0.09/(i/e) = "_cp), k.alpha, 5e-4);
        EXPECT_NEAR(Printed("  e = "), k.e, 0.05);
        EXPECT_NEAR(Calc_Relative_Slenderness(&g.stiffener, nullptr, 0, 12, 396.7, 300, 355, 355, 0, 0, 0, faces),
                    std::sqrt(k.beta_A), 2e-5);
        // The strut on an elastic foundation takes the group's sides itself; b₁, b₂ are handed
        // over clear of the footprint.
        EXPECT_NEAR(Calc_Plate_Critical_Stress(&strip, 1, &g, 100, 100, 1800, 100, 354, 1434, 0, 0, 0, nullptr, 0),
                    k.sigma_cr_sl, 0.02);
    }
}

// Shear buckling (A.3) of the web 1800 × 12, a = 2700, α = 1.5, with the stiffener 360 mm below
// the flange: strip 12 + 2·15εt = 12 + 2·146.45 = 304.90 mm (both sub-panels run to a flange).
// I_sl: one face 387.77 cm⁴ (centroid 19.83 mm from the far face), pair 2(100 + 12·5.6²) +
// 30.49·1.2³/12 = 957.03 cm⁴; I_sl/(t³h_w) = 1.24669 and 3.07687;
// k_τ = 4.1 + (6.3 + 0.18 s)/α² + 2.2 s^⅓ = 9.3675 and 10.3460.
// Minimum stiffness: I_pl = 1800·12³/(12·0.91) = 28.48 cm⁴, I_sl/I_pl = 13.61 < 25 and 33.60 ≥ 25.
TEST_F(TwoSidedStiffeners, ShearBucklingTakesThePairsSecondMoment) {
    const struct {
        int side;
        double k_tau, ratio;
        bool failed;
    } cases[] = {{0, 9.3675, 13.61, true}, {2, 10.3460, 33.60, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE("side " + std::to_string(k.side));
        const BucklingStiffenerGroup g = Flats(k.side);
        const PlateRecord web = Plate(12, 1800, 2700);
        Reset_Stiffener_Stiffness_Flag();
        Clear_List();
        EXPECT_NEAR(Calc_Shear_Buckling_Coefficient(&web, &g, 354, 1434, 1, 0, f(), 2), k.k_tau, 5e-4);
        EXPECT_NEAR(Printed("I╬\\sl╬r/I╬\\pl╬r = "_cp), k.ratio, 0.05);
        EXPECT_EQ(StiffenerStiffnessFailedFlag != 0, k.failed);
    }
}

}  // namespace

// The girder of both methods: web 1800 × 12, flanges 450 × 30, S355, a = 2700, rigid end post,
// flats 100 × 12 with their centre line 360 mm below the upper flange, M = 5000 kNm compressing
// the upper flange, V = 900 kN.  Gross section with a pair: A = 1800·12 + 2·450·30 + 2·100·12 =
// 51 000 mm² (498.00 cm² with one flat).  Shear buckling of the whole web (A.3, values above):
// k_τ = 10.35 (9.37), τ_cr = 10.346·189 800·(12/1800)² = 87.27 N/mm², λ_w = 0.76(355/87.27)^½ =
// 1.5328, χ_w = 1.37/(0.7 + 1.5328) = 0.6136, V_bw,Rd = 0.6136·355·1800·12/(√3·1.1) = 2469.4 kN
// (one flat: τ_cr = 79.02, λ_w = 1.6109, χ_w = 0.5929, 2386.0 kN).  The stiffener's effective
// area is ρ_c A_st with A_st = 24.00 cm² of the pair (12.00 cm² of one flat).
class TwoSidedGirder : public TwoSidedStiffeners {
protected:
    void Girder(int side) {
        Worked_Girder();
        calc->girder = Welded_I(1860, 12, 450, 30);
        calc->panel_length = 2700;
        Web_Stiffeners(1, Flat_Stiffener(100, 12), 360, 0);
        calc->groups[CALC_GROUP_WEB].side = side;
        calc->M_y_Ed = -5000e6;
        calc->V_z_Ed = 900e3;
    }
};

TEST_F(TwoSidedGirder, BothMethodsTakeThePairOnBothFaces) {
    const struct {
        int side;
        double A, k_tau, V_bw, A_st;
    } cases[] = {{0, 498.00, 9.37, 2386.0, 12.00}, {2, 510.00, 10.35, 2469.4, 24.00}};
    for (const auto& k : cases) {
        for (int method = 0; method < 2; ++method) {
            SCOPED_TRACE("side " + std::to_string(k.side) + (method ? ", reduced stresses" : ", effective area"));
            Reset_Plate_Buckling_Calc_Record(calc.get());
            Reset_Kept_Calc_Profile_Checks();
            Reset_Kept_Stiffened_Analysis();
            Girder(k.side);
            Clear_List();
            if (method == 0)
                Check_Plate_Buckling_Effective_Area(calc.get(), f(), 3, 0, 0, 1);
            else
                Check_Plate_Buckling_Reduced_Stress(calc.get(), f(), 3, 1);
            EXPECT_NEAR(Printed("A = "), k.A, 0.005);
            EXPECT_NEAR(Last_Printed("╬/1/3╬r = "_cp), k.k_tau, 0.005);
            if (method == 1) continue;
            EXPECT_NEAR(Last_Printed(std::string("/ (√3"_cp) + D + "└╬\\M1╬r) = "_cp), k.V_bw, 0.1);
            const double rho_c = Last_Printed("(2−Ð) + ╝╬\\c╬r = "_cp);
            EXPECT_NEAR(Last_Printed(std::string("A╬\\st,eff╬r = ╦"_cp) + D + "A╬\\st╬r = "_cp) / rho_c, k.A_st, 0.02);
        }
    }
}
