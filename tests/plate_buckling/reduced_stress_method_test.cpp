// The reduced-stress method (EN 1993-1-5 section 10) on the working record: the girder types it
// takes, the load factor α_ult from the governing edge, a critical load factor that cannot be
// found, girders without a lower flange, stiffened webs checked sub-panel by sub-panel, and box
// girders whose flange panels and overhangs buckle over their whole widths under the stresses of
// the section with the effective widths for shear lag.
//
// Panels: S355 (f_y = 355 N/mm²), γM0 = 1.0, γM1 = 1.1, rigid end post, the "Deutschland" set.
#include "plate_buckling/reduced_stress_method.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "plate_buckling/load_case_check.h"
#include "printlist/printlist.h"

namespace {

class ReducedStressMethod : public CalcFixture {
protected:
    // The girder set up before, under M = 400 kNm and F_z,Ed = 500 kN over s_s = 100 on the upper
    // flange (a pair at a_R when a_R > 0), its buckling coefficients by the eigenvalue tool
    // (source 1) or the formulas (0), checked anew at level 1 into an empty list.
    void Run_Under_Moment_And_Wheel_Load(int source, double a_R = 0.0) {
        calc->coefficient_source = source;
        Reset_Eigenvalue_Cache();
        calc->M_y_Ed = -400e6;
        calc->F_z_Ed = 500e3;
        calc->s_s = 100;
        calc->a_R = a_R;
        Clear_List();
        Run(1);
    }
    // The load amplifiers α_cr that the list prints (",  α_cr = …"), in their order.
    std::vector<double> Printed_Alpha_Cr() {
        const std::string key = ",  ║╬\\cr╬r = "_cp;
        std::vector<double> alpha_cr;
        for (const std::string& l : Print_Lines())
            if (l.find(key) != std::string::npos) alpha_cr.push_back(std::stod(l.substr(l.find(key) + key.size())));
        return alpha_cr;
    }
    // A single plate 1000 × 10, a = 2000, loaded by given stresses.
    // A girder of the type with h, t_w and the flanges b_fo × t_fo, b_fu × t_fu, a = 2000, rigid
    // end post.
    void Girder(int type, double h, double t_w, double b_fo = 0, double t_fo = 0, double b_fu = 0, double t_fu = 0) {
        ProfileRecord& p = calc->girder;
        Reset_Profile_Record(&p);
        p.type = type;
        p.h = h;
        p.t_w = t_w;
        p.b_fo = b_fo;
        p.t_fo = t_fo;
        p.b_fu = b_fu;
        p.t_fu = t_fu;
        Make_S355(&p);
        calc->panel_length = 2000;
        calc->support_stiffener = 1;
        calc->gamma_M0 = 1.0;
        calc->gamma_M1 = 1.1;
    }
    void Given_Panel(double sigma_o, double sigma_u, double tau, double sigma_z = 0, int load_at_bottom = 0) {
        Girder(PROFILE_FLAT_BAR, 1000, 10);
        calc->given_stresses = 1;
        calc->sigma_o = sigma_o;
        calc->sigma_u = sigma_u;
        calc->tau = tau;
        calc->sigma_z = sigma_z;
        calc->load_at_bottom = load_at_bottom;
        calc->s_s = 200;
    }
    // The record of the plate 1000 × 10, a = 2000 (internal, γM0 = 1.0, γM1 = 1.1) with its edge
    // stresses and one stiffener 100 × t_st at distance from edge 1.
    void One_Stiffener_Plate(ReducedStressPlateRecord* r, double sigma_1, double sigma_2, double distance, double t_st) {
        Reset_Reduced_Stress_Plate_Record(r);
        r->plate = &panel_plate;
        r->support = 1;
        r->sigma_1 = sigma_1;
        r->sigma_2 = sigma_2;
        r->gamma_M0 = 1.0;
        r->gamma_M1 = 1.1;
        r->stiffeners = Group(1, 100, t_st);
        r->stiffeners.distance[0] = distance;
        r->stiffeners.panel_number[0] = 1, r->stiffeners.panel_number[1] = 2;
    }
    int Run(int level = 0) { return Check_Plate_Buckling_Reduced_Stress(calc.get(), level > 0 ? f() : nullptr, level, 0); }
    bool Has_Text(const std::string& text) const {
        for (const std::string& l : Print_Lines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // The number after text in the first line holding it; NaN without such a line.
    double Number_After(const std::string& text) const {
        for (const std::string& l : Print_Lines()) {
            const size_t at = l.find(text);
            if (at != std::string::npos) return std::stod(l.substr(at + text.size()));
        }
        return std::nan("");
    }

    // The first line holding text below the heading "Gesamtfeld:" (the whole stiffened plate,
    // after its sub-panels) from text on; empty without such a line.
    std::string Whole_Plate_Line(const std::string& text) const {
        bool whole = false;
        for (const std::string& l : Print_Lines()) {
            whole = whole || l.find("Gesamtfeld:") != std::string::npos;
            const size_t at = whole ? l.find(text) : std::string::npos;
            if (at != std::string::npos) return l.substr(at);
        }
        return "";
    }
    // The number after text there; NaN without such a line.
    double Whole_Plate_Number_After(const std::string& text) const {
        const std::string l = Whole_Plate_Line(text);
        return l.empty() ? std::nan("") : std::stod(l.substr(text.size()));
    }

    PlateRecord panel_plate = Plate(10, 1000, 2000);
};

TEST_F(ReducedStressMethod, AlphaUltFromTheGoverningEdge) {
    // σ_o = 50 (compression), σ_u = -100 and σ_z = 100 at the lower edge over s_s = 200:
    // von Mises at the upper edge (50² + 0)^½ = 50, at the loaded lower edge
    // ((-100)² + 100² - (-100)(100))^½ = 173.21: α_ult = 355/173.21 = 2.0496 (the smaller edge
    // would give 7.10).  With the load at the upper edge: (50² + 100² - 50·100)^½ = 86.60 against
    // 100 at the lower edge: α_ult = 3.550.
    const struct { int load_at_bottom; double alpha_ult; } cases[] = {{1, 2.0496}, {0, 3.550}};
    for (const auto& c : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Given_Panel(50, -100, 0, 100, c.load_at_bottom);
        Run(2);
        EXPECT_NEAR(Number_After("f╬\\y╬r/╠╬\\v╬r = "_cp), c.alpha_ult, 0.0006) << c.load_at_bottom;
    }
}

TEST_F(ReducedStressMethod, CriticalLoadFactorNotFoundFailsTheCheck) {
    // A given α_cr of 0 leaves no slenderness: the check cannot be determined and must not pass.
    Given_Panel(100, 100, 0);
    calc->coefficient_source = 2;
    calc->alpha_cr_given[0] = 0.0;
    EXPECT_EQ(Run(1), PLATE_BUCKLING_ERROR);
    EXPECT_DOUBLE_EQ(calc->utilisation, -1.0);
    EXPECT_FALSE(Has_Text("Gesamtausnutzung"));
}

TEST_F(ReducedStressMethod, GivenCriticalLoadFactor) {
    // Uniform compression 100 with α_cr = 1.0 given: α_ult = 3.55, λ̄_p = 1.8841,
    // ρ = (1.8841 - 0.22)/1.8841² = 0.46878, U = 100·1.1/(0.46878·355) = 0.66100.
    Given_Panel(100, 100, 0);
    calc->coefficient_source = 2;
    calc->alpha_cr_given[0] = 1.0;
    EXPECT_EQ(Run(), PLATE_BUCKLING_FULFILLED);
    EXPECT_NEAR(calc->utilisation, 0.66100, 0.0005);
}

TEST_F(ReducedStressMethod, TGirderHasNoLowerFlangeToCheck) {
    // T 800 high (web 12, flange 300 × 20) under a moment compressing the flange: the web tip is
    // in tension, there is no lower flange.  The check must end with a finite utilisation.
    Girder(PROFILE_T, 800, 12, 300, 20);
    calc->M_y_Ed = -300e6;
    const int status = Run(1);
    EXPECT_NE(status, PLATE_BUCKLING_ERROR);
    EXPECT_TRUE(std::isfinite(calc->utilisation));
    EXPECT_GT(calc->utilisation, 0.0);
    EXPECT_FALSE(Has_Text("Flansch unten"));
}

TEST_F(ReducedStressMethod, TypesAndBiaxialLoading) {
    const struct { int type; int biaxial; const char* text; } cases[] = {
        {PROFILE_TUBE, 0, "ist für diesen Profiltyp nicht zugelassen"_cp},
        {PROFILE_I, 1, "bei zweiachsiger Beanspruchung ist für diesen Profiltyp nicht möglich"_cp},
    };
    for (const auto& c : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        calc->girder.type = c.type;
        calc->biaxial = c.biaxial;
        calc->M_y_Ed = -1000e6;
        EXPECT_EQ(Run(1), PLATE_BUCKLING_ERROR) << c.type;
        EXPECT_TRUE(Has_Text(c.text)) << c.text;
    }
}

TEST_F(ReducedStressMethod, PlateInTensionNeedsNoCheck) {
    Given_Panel(-50, -80, 0);
    EXPECT_EQ(Run(1), PLATE_BUCKLING_FULFILLED);
    EXPECT_DOUBLE_EQ(calc->utilisation, 0.0);
    EXPECT_TRUE(Has_Text("Nachweis nicht erforderlich"));
}

TEST_F(ReducedStressMethod, StiffenedWebInBending) {
    // Worked girder (web 1500 × 10, a = 3000) with two flat stiffeners 120 × 12 at 300 and 600
    // from the upper flange, M_Ed = 3000 kNm compressing the upper flange.  σ at the flange faces
    // ±3000·10⁶·750/1.444 17·10¹⁰ = ±155.80.  The method takes the sub-panels between the
    // stiffeners' centre lines (a flat stiffener covers no width in its clear-width mode):
    // 0 … 300, 300 … 600, 600 … 1500.  The lowest runs from σ = 155.80 (1 - 2·600/1500) = 31.16
    // to -155.80: it is partly compressed and checked; the overall panel follows with stiffener 1
    // next to the more compressed edge.  Every sub-panel and the overall panel print a heading.
    Worked_Girder();
    Web_Stiffeners(2, Flat_Stiffener(120, 12), 300, 300);
    calc->M_y_Ed = -3000e6;
    const int status = Run(1);
    EXPECT_NE(status, PLATE_BUCKLING_ERROR);
    EXPECT_GT(calc->utilisation, 0.0);
    for (const char* text : {"Einzelfeld 1:", "Einzelfeld 2:", "Einzelfeld 3:", "Gesamtfeld:"})
        EXPECT_TRUE(Has_Text(text)) << text;
    // The three sub-panel widths of the table of the check.
    const double widths[] = {300, 300, 900};
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(SubpanelResults.b[j], widths[j], 1e-9) << j;
}

TEST_F(ReducedStressMethod, TwoStiffenersUnderUniformCompressionLumpAtTheirResultant) {
    // Web 1500 × 12 (flanges 400 × 25, a = 3000) with two flats 120 × 12 at 300 and 600 from the
    // upper flange, N_Ed = 2000 kN alone: the same σ at both stiffeners, so the narrowest pair of
    // sub-panels (300 + 300) makes stiffener 1 the governing one and stiffener 2 the second.
    // Columns of EN 1993-1-5 Figure A.1 (ψ = 1: half of each adjacent sub-panel, gross):
    //   A_sl,1 = 12·(150 + 150) + 120·12 = 5040 mm² at 300 mm,
    //   A_sl,2 = 12·(150 + 450) + 1440  = 8640 mm² at 600 mm.
    // A.2.1(4), both lumped at the resultant of the column forces (equal σ):
    //   b_1 = (5040·300 + 8640·600)/(5040 + 8640) = 6 696 000/13 680 = 489.5 mm, b_2 = 1010.5 mm,
    // between the two stiffeners (measured from the lower edge as under a gradient, it was 631.6).
    Worked_Girder();
    calc->girder = Welded_I(1550, 12, 400, 25);
    Web_Stiffeners(2, Flat_Stiffener(120, 12), 300, 300);
    calc->N_Ed = 2000e3;
    EXPECT_NE(Run(2), PLATE_BUCKLING_ERROR);
    const std::string lumped = "beide Steifen mit b╬\\1╬r = "_cp;
    EXPECT_NEAR(Number_After(lumped), 489.5, 0.05);
    EXPECT_NEAR(Number_After(lumped + "489.5 mm, b╬\\2╬r = "_cp), 1010.5, 0.05);
}

// Two flats 120 × 12 at 300 and 600 mm below the upper flange of a web 1500 × 12, N_Ed = 3000 kN
// tension and M_Ed = 3000 kNm compressing the top: about -73 ± 150 N/mm² at the web's edges, so
// the upper flat is compressed (some 17 N/mm²) and the lower one stretched (some -43 N/mm²).
// One stiffener in the compression zone: its strut of EN 1993-1-5 A.2.2 lies b_1 = 300 mm from
// the upper edge and b_2 = 1500 - 300 = 1200 mm from the lower one (b_1 + b_2 = b); the
// stretched flat is no support (it was taken as one, b_2 = 300 mm, a stiffer foundation).
TEST_F(ReducedStressMethod, StiffenerAloneInTheCompressionZoneReachesToTheEdges) {
    Worked_Girder();
    calc->girder = Welded_I(1550, 12, 400, 25);
    Web_Stiffeners(2, Flat_Stiffener(120, 12), 300, 300);
    calc->N_Ed = -3000e3;
    calc->M_y_Ed = -3000e6;
    EXPECT_NE(Run(2), PLATE_BUCKLING_ERROR);
    const std::string governing = "maßgebende Drucksteife mit b╬\\1╬r = "_cp;
    EXPECT_NEAR(Number_After(governing), 300.0, 0.05);
    EXPECT_NEAR(Number_After(governing + "300.0 mm, b╬\\2╬r = "_cp), 1200.0, 0.05);
}

// A plate 1000 × 10 (a = 2000, S355) with two flats 100 × 10 at 300 and 600 mm from its upper
// edge under σ_o = 150 and σ_u = -99.9 N/mm²: σ = 150 - 249.9·0.6 = +0.06 N/mm² at the lower flat,
// which is thus in the compression zone however little.  EN 1993-1-5 A.2.1(4): with two
// stiffeners in the compression zone σ_cr,p is the least of each stiffener with the other as a
// rigid support and of both lumped.  The method took the lower flat as the upper one's rigid
// support (b_1 = b_2 = 300 mm) but left out the flat alone and the lumped pair below
// σ = 0.1 N/mm², saying "only one stiffener in the compression zone".  The lumped strut lies at
// the resultant of the two columns' forces, b_1 = 300 + 300·F_2/(F_1 + F_2): F_2/F_1 ≈
// (0.06·2201)/(75·3867) = 0.00046, b_1 = 300.1 mm, b_2 = 699.9 mm (A_sl of each flat with its
// printed strip, 100·10 + 10·b_sl: 286.7 and 120.1 mm).  At σ = 0.48 N/mm² (σ_u = -99.2) the
// method took all three before; there the utilisation is within a few per cent (the lower flat's
// strip grows with its stress), where the upper flat alone between rigid supports gave far less.
TEST_F(ReducedStressMethod, SecondStiffenerBarelyCompressedLumpsWithTheFirst) {
    const std::string strut = "╠╬\\cr,p╬r = ╠╬\\cr,p,sl╬r"_cp + std::string(MultiplyDotText) + "╠╬\\1╬r/╠╬\\sl╬r = "_cp;
    auto run = [&](double sigma_u, double* least, double* first) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Given_Panel(150, sigma_u, 0);
        Web_Stiffeners(2, Flat_Stiffener(100, 10), 300, 300);
        EXPECT_NE(Run(2), PLATE_BUCKLING_ERROR) << sigma_u;
        EXPECT_FALSE(Has_Text("Nur eine Längssteife in der Druckzone"_cp)) << sigma_u;
        const std::string lumped = Whole_Plate_Line("beide Steifen mit b╬\\1╬r = "_cp);
        EXPECT_NE(lumped.find("b╬\\1╬r = "_cp + std::string(sigma_u < -99.5 ? "300.1" : "301.4")), std::string::npos) << lumped;
        *least = Whole_Plate_Number_After("maßgebend: min ╠╬\\cr,p╬r = "_cp);
        *first = Whole_Plate_Number_After(strut);
        return calc->utilisation;
    };
    double least = 0.0, first = 0.0, least_clearly = 0.0, first_clearly = 0.0;
    const double u_barely = run(-99.9, &least, &first), u_clearly = run(-99.2, &least_clearly, &first_clearly);
    EXPECT_LT(least, 0.9 * first);
    EXPECT_NEAR(u_barely, u_clearly, 0.05 * u_clearly);
}

TEST_F(ReducedStressMethod, UndeterminedOverallPanelMakesTheStiffenedPlateUndetermined) {
    // The overall panel gets the given α_cr 0 (sub-panels use the formulas): every sub-panel is
    // still checked and printed, the result is -1.
    ReducedStressPlateRecord r;
    One_Stiffener_Plate(&r, 100, 100, 500, 10);
    r.coefficient_source = 2;
    r.alpha_cr = 0.0;
    EXPECT_DOUBLE_EQ(Check_Stiffened_Plate_Reduced_Stress(&r, f(), 1), -1.0);
    for (const char* text : {"Einzelfeld 1:", "Einzelfeld 2:", "Gesamtfeld:"}) EXPECT_TRUE(Has_Text(text)) << text;
}

TEST_F(ReducedStressMethod, TransverseStressActsOnTheWholeStiffenedPlateAtItsLoadedEdge) {
    // Plate 1000 × 10, a = 2000, S355, γM1 = 1.1, one flat 100 × 10 at mid-width; σ 10 at the
    // compressed edge, -50 at the other, which carries σ_z = 100 over l_eff = 200 (a load hung on
    // the tension flange); α_cr of the whole stress field given as 1.0.  Mirrored in the second row.
    // EN 1993-1-5 10(3), (5): σ_z acts on the whole plate at its edge (it was left to the
    // sub-panels because that edge is not the more compressed one: α_ult = 35.5, U = 0.155).
    //   σ_v at the loaded edge ((-50)² + 100² - (-50)·100)^½ = 17 500^½ = 132.29 against 10:
    //   α_ult = 355/132.29 = 2.6836, λ̄_p = 2.6836^½ = 1.6382;
    //   Annex B: φ = (1 + 0.34·(1.6382 - 0.8) + 1.6382)/2 = 1.4616,
    //   ρ_z = 1/(1.4616 + (1.4616² - 1.6382)^½) = 1/(1.4616 + 0.7057) = 0.4614; across the plate
    //   σ_cr,c = 189 800·(10/1000)² = 18.98, σ_cr,p = 1.0·100 = 100 > 2·18.98: ξ = 1, ρ_c = ρ_z.
    //   σ_z,Rd = 0.4614·322.73 = 148.91; tensile edge ρ = 1, V = 1:
    //   X = -50/322.73 = -0.1549, Z = 100/148.91 = 0.6715,
    //   U = (0.1549² + 0.6715² + 0.1549·0.6715)^½ = 0.5790^½ = 0.761.
    // The compressed edge stays below: ρ_x = 1/λ̄_p = 0.610 (ψ = -5, taken as -3), σ_Rd = 197.0,
    // (10/197.0)² + 0.6715² - 0.610·0.4614·(10/197.0)·0.6715 = 0.444 < 0.579.
    const struct { double sigma_1, sigma_2; int bottom; } cases[] = {{10, -50, 1}, {-50, 10, 0}};
    for (const auto& c : cases) {
        Clear_List();
        ReducedStressPlateRecord r;
        One_Stiffener_Plate(&r, c.sigma_1, c.sigma_2, 500, 10);
        r.sigma_z = 100;
        r.load_length = 200;
        r.load_at_bottom = c.bottom;
        r.coefficient_source = 2;
        r.alpha_cr = 1.0;
        const double U = Check_Stiffened_Plate_Reduced_Stress(&r, f(), 2);
        EXPECT_NEAR(Whole_Plate_Number_After("f╬\\y╬r/╠╬\\v╬r = "_cp), 2.684, 0.0006) << c.bottom;
        EXPECT_NEAR(Whole_Plate_Number_After("╦╬\\z╬r = 1/(┌╬\\p╬r + √(┌╬\\p╬r²−┼╬\\p╬r)) = "_cp), 0.461, 0.0006)
            << c.bottom;
        // "Nachweis am Zugrand u: (...)^½ = 0.579^½ = 0.761 ≤ 1 ok"
        const std::string verdict = Whole_Plate_Line(c.bottom ? "Nachweis am Zugrand u: " : "Nachweis am Zugrand o: ");
        const size_t at = verdict.rfind(" = ");
        ASSERT_NE(at, std::string::npos) << c.bottom;
        EXPECT_NEAR(std::stod(verdict.substr(at + 3)), 0.761, 0.0006) << verdict;
        EXPECT_GE(U, 0.7605) << c.bottom;
    }
}

TEST_F(ReducedStressMethod, PatchCoefficientOfTheWholePlateTakesTheStiffenerAtTheLoadedEdge) {
    // Plate 1000 × 10, a = 2000, one flat 100 × 10 (10 wide at the plate) 150 mm from the edge
    // opposite the load, σ_z = 100 on l_eff = 200 at the more compressed edge (100 against 50),
    // α_cr by the formulas.  EN 1993-1-5 6.4(3): b_1 is the clear depth of the loaded sub-panel,
    // 1000 - 150 - 5 = 845 mm: b_1/a = 0.4225 > 0.3, the stiffener does not enter k_F:
    //   k_F = 6 + 2·(1000/2000)² = 6.50.
    // The load on edge 2 took b_1 from edge 1 (145 mm, b_1/a = 0.07): a stiffener share
    // 850 mm from the load.  Mirrored in the second row (already right).
    const struct { double sigma_1, sigma_2, distance; int bottom; } cases[] = {{50, 100, 150, 1}, {100, 50, 850, 0}};
    for (const auto& c : cases) {
        Clear_List();
        ReducedStressPlateRecord r;
        One_Stiffener_Plate(&r, c.sigma_1, c.sigma_2, c.distance, 10);
        r.sigma_z = 100;
        r.load_length = 200;
        r.s_s = 200;
        r.load_at_bottom = c.bottom;
        Check_Stiffened_Plate_Reduced_Stress(&r, f(), 2);
        const std::string k_F = Whole_Plate_Line("Beulwert k╬\\F╬r = "_cp);
        const size_t at = k_F.rfind(" = ");
        ASSERT_NE(at, std::string::npos) << c.bottom;
        EXPECT_NEAR(std::stod(k_F.substr(at + 3)), 6.50, 0.005) << k_F;
        EXPECT_NEAR(Whole_Plate_Number_After("b╬\\1╬r/a = "_cp), 0.42, 0.005) << c.bottom;
        EXPECT_EQ(Whole_Plate_Line("Beulwert mit Steifenanteil"), "") << c.bottom;
    }
}

TEST_F(ReducedStressMethod, LoadOnTheLowerFlangeTakesItsThickness) {
    // Welded I 1550 high, web 10, flanges 400 × 25 above and 400 × 40 below (h_w = 1485),
    // a = 3000, a flat 120 × 12 at 1185 mm below the upper flange, 300 mm above the lower one,
    // given σ 50/50 and σ_z = 100 on the lower flange over s_s = 200.  The national rule for a
    // stiffener near the loaded flange takes t_f of that flange and b_1 the loaded sub-panel's
    // clear depth, 300 - 12/2 = 294 mm: x = (s_s + 2·t_f)/a = (200 + 2·40)/3000 = 0.09333,
    //   k_F,2 = (0.8·0.09333 + 0.6)·(3000/294)^(0.6·0.09333+0.5) = 0.67467·10.204^0.556 = 2.45
    //   (the upper flange's 25 mm gave 2.39).
    Worked_Girder();
    calc->girder = Welded_I(1550, 10, 400, 25);
    calc->girder.t_fu = 40;
    Make_S355(&calc->girder);
    Web_Stiffeners(1, Flat_Stiffener(120, 12), 1185, 0);
    calc->given_stresses = 1;
    calc->sigma_o = calc->sigma_u = 50;
    calc->sigma_z = 100;
    calc->s_s = 200;
    calc->load_at_bottom = 1;
    EXPECT_NE(Run(2), PLATE_BUCKLING_ERROR);
    const std::string k_F2 = Whole_Plate_Line("k╬\\F,2╬r = "_cp);
    const size_t at = k_F2.rfind(" = ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NEAR(std::stod(k_F2.substr(at + 3)), 2.45, 0.005) << k_F2;
}

TEST_F(ReducedStressMethod, CriticalLoadFactorFromTheEigenvalueTool) {
    // Uniform compression 100 N/mm² on 1000 × 10, a = 2000: the buckling mode of two half-waves
    // gives k_σ = 4, α_cr = 4·189 804·(10/1000)²/100 = 0.7592 (the tool's series converges from
    // above, within 0.5 %); U as with the formulas, 0.74594 (see the given stress columns).
    Given_Panel(100, 100, 0);
    calc->coefficient_source = 1;
    Reset_Eigenvalue_Cache();
    EXPECT_EQ(Run(), PLATE_BUCKLING_FULFILLED);
    EXPECT_NEAR(calc->alpha_cr_given[0], 0.7592, 0.004);
    EXPECT_NEAR(calc->utilisation, 0.74594, 0.003);
}

// A box under a wheel pair: the reduced-stress method checks the web under the whole load as patch
// loading does (each web may carry all of it), no refusal.  Box 1000 high, webs 10 at the edges
// of flanges 600 × 20, S355, a = 2000, F_z,Ed = 300 kN over s_s = 200 on the upper flange:
//   the web's σ_z = 300 000/((200 + 2·20)·10) = 125.0 N/mm² over l_eff = 240 mm;
//   one load's l_y (EN 1993-1-5 6.5, type (a), m_2 = 0): the flange counts 15 ε t_f = 244.08 mm
//   inside the web, nothing outside (no overhang), m_1 = 254.08/10 = 25.408, l_y = 200 + 2·20
//   (1 + √25.408) = 441.6 mm; a_R = 480 mm lies beyond it, so the loads act each alone (6.3(2))
//   (the whole flange width in m_1 gave l_y = 522.3 mm and took them together).
TEST_F(ReducedStressMethod, BoxWebCarriesTheWholeTransverseLoad) {
    Girder(PROFILE_BOX, 1000, 10, 600, 20, 600, 20);
    calc->F_z_Ed = 300e3;
    calc->s_s = 200;
    calc->a_R = 480;
    Clear_List();
    EXPECT_EQ(Run(2), PLATE_BUCKLING_FULFILLED);
    std::string text;
    for (const std::string& l : Print_Lines()) text += l + "\n";
    EXPECT_NE(text.find("Querlastbeulen: Träger mit zwei Stegen, jeder Steg wird für die ganze Querlast nachgewiesen"_cp),
              std::string::npos) << text;
    EXPECT_NE(text.find("╠╬\\z,Ed╬r = 125.0 N/mm², l╬\\eff╬r = 240.0 mm"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("a╬\\R╬r = 480.0 mm ‗ l╬\\y╬r = 441.6 mm  ê  die Lasten wirken einzeln"_cp), std::string::npos)
        << text;
    EXPECT_EQ(text.find("nicht berechnet"), std::string::npos) << text;
    EXPECT_GT(calc->utilisation, 0.0);
}

TEST_F(ReducedStressMethod, BoxGirderCornerStressesUnderBiaxialBending) {
    // Box 1000 high, webs 10 thick at the outer edges of flanges 600 × 20, N = 1000 kN (compression),
    // M_z = 100 kNm: A = 2·600·20 + 2·960·10 = 43 200 mm², σ_N = 23.15 N/mm²;
    // I_z = 2·20·600³/12 + 2·960·10·295² + 2·960·10³/12 = 2.391 04·10⁹ mm⁴,
    // σ at the outer corners ±10⁸·300/I_z = ±12.55: corners 10.6 and 35.7 N/mm², equal at the
    // upper and lower flange (M_y = 0).
    Girder(PROFILE_BOX, 1000, 10, 600, 20, 600, 20);
    calc->biaxial = 1;
    calc->N_Ed = 1000e3;
    calc->M_z_Ed = 100e6;
    Run(1);
    const double ol = Number_After("╠╬\\ol╬r = "_cp), o_r = Number_After("╠╬\\or╬r = "_cp);
    const double ul = Number_After("╠╬\\ul╬r = "_cp), ur = Number_After("╠╬\\ur╬r = "_cp);
    EXPECT_NEAR(std::min(ol, o_r), 10.6, 0.051);
    EXPECT_NEAR(std::max(ol, o_r), 35.7, 0.051);
    EXPECT_DOUBLE_EQ(ol, ul);
    EXPECT_DOUBLE_EQ(o_r, ur);
}

// The corners lie at the webs' outer faces, b_f/2 either side of the box's middle, whatever the
// overhangs or the other flange's width: the record's y_s refers to the edge of the widest plate
// (an overhang's, the wider flange's), which took the corners 100 mm off in both boxes below.
// Webs 10 thick, h = 1000, N = 1000 kN (compression), M_z = 100 kNm, M_y = 0 (σ_o = σ_u = σ_N).
//   Flanges 600 × 20 with overhangs b_ü = 100 (each flange 800 wide): A = 2·800·20 + 2·960·10
//   = 51 200 mm², σ_N = 19.53; I_z = 2·20·800³/12 + 2·960·10·295² + 2·960·10³/12 = 3.377 71·10⁹,
//   corners ±300·10⁸/I_z = ±8.88: 10.65 and 28.41 N/mm² on both flanges (with y_s = -400 they
//   read 13.61 and 31.37).
//   Flanges 400 × 20 above, 600 × 20 below (webs running from the one's edges to the other's):
//   symmetric about the middle, so each flange's corners lie σ_N either side alike, spread as
//   the flanges' widths, 400 : 600.  Webs 960·(1 + (100/980)²)^½ = 964.99 long between the
//   flanges, y from 196.02 to 293.98: A = 8000 + 12 000 + 2·9649.9 = 39 299.8, σ_N = 25.45;
//   I_z = 20·400³/12 + 20·600³/12 + 2·9649.9·(196.02² + 196.02·293.98 + 293.98²)/3 = 1.6407·10⁹,
//   corners ±200·10⁸/I_z = ±12.19 above, ±300·10⁸/I_z = ±18.29 below (with y_s = -300 the upper
//   corners read σ_N - 6.1 and σ_N + 18.3).
TEST_F(ReducedStressMethod, BoxCornerStressesReferToTheWebsWhateverTheOverhangs) {
    const struct {
        double b_fo, b_fu, b_ue, sigma_N, upper, lower;
    } cases[] = {{600, 600, 100, 19.53, 8.88, 8.88}, {400, 600, 0, 25.45, 12.19, 18.29}};
    for (const auto& c : cases) {
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Girder(PROFILE_BOX, 1000, 10, c.b_fo, 20, c.b_fu, 20);
        calc->girder.b_ueo = calc->girder.b_ueu = c.b_ue;
        calc->biaxial = 1;
        calc->N_Ed = 1000e3;
        calc->M_z_Ed = 100e6;
        Clear_List();
        Run(1);
        const double ol = Number_After("╠╬\\ol╬r = "_cp), o_r = Number_After("╠╬\\or╬r = "_cp);
        const double ul = Number_After("╠╬\\ul╬r = "_cp), ur = Number_After("╠╬\\ur╬r = "_cp);
        EXPECT_NEAR((ol + o_r) / 2.0, c.sigma_N, 0.06) << c.b_fo;
        EXPECT_NEAR((ul + ur) / 2.0, c.sigma_N, 0.06) << c.b_fo;
        EXPECT_NEAR(std::fabs(o_r - ol) / 2.0, c.upper, 0.06) << c.b_fo;
        EXPECT_NEAR(std::fabs(ur - ul) / 2.0, c.lower, 0.06) << c.b_fo;
        EXPECT_NEAR((o_r - ol) * c.b_fu, (ur - ul) * c.b_fo, 0.2 * c.b_fu) << c.b_fo;
    }
}

TEST_F(ReducedStressMethod, BoxFlangesBuckleWholeUnderTheStressesOfShearLag) {
    // Box 1000 high, webs 10 at the edges of flanges 600 × 12 (S355, a = 2000, γM1 = 1.1),
    // M = 1500 kNm compressing the upper flange, overhangs b_ü beyond the webs, L_e for shear lag
    // (span, β_1).  Shear lag enters the elastic stresses through the section with the effective
    // widths β b_0 (EN 1993-1-5 3.2.1, Table 3.1); every flange panel buckles over its whole width.
    //   L_e = 1000, no overhangs: b_0 = 295, κ = 0.295, β = 1/(1 + 6.4 κ²) = 0.64228; each flange
    //   keeps 10 + 0.64228·590 = 388.95 mm of plate: A = 2·388.95·12 + 2·976·10 = 28 854.6 mm²,
    //   I = 2 (388.95·12³/12 + 4667.4·494²) + 2·10·976³/12 = 3.827 63·10⁹ mm⁴, σ_o = 1.5·10⁹·500/I
    //   = 195.9, flange mid-plane σ = 1.5·10⁹·494/I = 193.59 N/mm².  Flange panel b = 580, ψ = 1:
    //   σ_cr = 4·189 800 (12/580)² = 324.98, λ_p = (355/324.98)^½ = 1.04516, ρ = (λ_p - 0.22)/λ_p²
    //   = 0.75539, U = 193.59·1.1/(0.75539·355) = 0.79411 (the web, ψ = -1, σ_cr = 23.9·189 800
    //   (10/976)² = 476.2, λ_p = 0.863 < 0.874, ρ = 1: U = 191.24·1.1/355 = 0.5926).  Narrowed
    //   first to 2·β^κ·295 + 10 = 527.76 mm and buckled over 507.76 mm the flange gave U = 0.5960.
    //   L_e = 1000, b_ü = 250: the overhangs take their own b_0 = 250, κ = 0.25, β = 1/1.4 =
    //   0.71429, 178.57 mm each: A = 2·12·(388.95 + 357.14) + 19 520 = 37 426.1 mm², I = 5.919 47·10⁹
    //   mm⁴, σ_o = 126.7, σ = 125.18 N/mm².  Overhang as outstand (Table 4.2, ψ = 1, k_σ = 0.43)
    //   over its whole 250 mm: σ_cr = 0.43·189 800 (12/250)² = 188.04, λ_p = 1.37401,
    //   ρ = (λ_p - 0.188)/λ_p² = 0.62821, U = 125.18·1.1/(0.62821·355) = 0.61744 (panel 0.5135).
    //   Without shear lag, b_ü = 250: A = 45 920 mm², I = 7.992 39·10⁹ mm⁴, σ_o = 93.8, σ = 92.71,
    //   U = 92.71·1.1/(0.62821·355) = 0.45730 (the overhangs went unchecked: U was 0.3803).
    const struct {
        double L_e, b_ue, sigma_o, U;
    } cases[] = {{1000, 0, 195.9, 0.79411}, {1000, 250, 126.7, 0.61744}, {0, 250, 93.8, 0.45730}};
    for (const auto& c : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Girder(PROFILE_BOX, 1000, 10, 600, 12, 600, 12);
        calc->girder.b_ueo = calc->girder.b_ueu = c.b_ue;
        calc->shear_lag_length = c.L_e;
        calc->M_y_Ed = -1500e6;
        EXPECT_EQ(Run(1), PLATE_BUCKLING_FULFILLED) << c.L_e << " " << c.b_ue;
        EXPECT_NEAR(Number_After("╠╬\\o╬r = "_cp), c.sigma_o, 0.051) << c.L_e << " " << c.b_ue;
        EXPECT_NEAR(calc->utilisation, c.U, 0.0005) << c.L_e << " " << c.b_ue;
    }
}

TEST_F(ReducedStressMethod, IGirderOutstandsBuckleWholeUnderTheStressesOfShearLag) {
    // Welded I 1000 high, web 980 × 12, flanges 400 × 10 (S355, a = 2000, γM1 = 1.1), M = 700 kNm
    // compressing the upper flange, L_e = 2000 mm: b_0 = 200, κ = 0.1, β = 1/1.064 = 0.93985
    // (EN 1993-1-5 3.2.1).  Section of the stresses with flanges 375.94 mm wide: A = 19 278.8 mm²,
    // I = 2·(375.94·10³/12 + 3759.4·495²) + 12·980³/12 = 2.783 55·10⁹ mm⁴, σ_o = 7·10⁸·500/I =
    // 125.7, flange mid-plane σ = 124.48 N/mm².  Outstand over its whole c = (400 - 12)/2 = 194 mm
    // (Table 4.2, ψ = 1, k_σ = 0.43): σ_cr = 0.43·189 800 (10/194)² = 216.85, λ_p = 1.27948,
    // ρ = (λ_p - 0.188)/λ_p² = 0.66673, U = 124.48·1.1/(0.66673·355) = 0.57852 (the web: σ_cr =
    // 23.9·189 800 (12/980)² = 680.1, ρ = 1, U = 0.3818).  Buckled over the narrowed outstand
    // (375.94 - 12)/2 = 181.97 mm it gave 0.5489; without shear lag in the stresses 0.5550.
    Girder(PROFILE_I, 1000, 12, 400, 10, 400, 10);
    calc->shear_lag_length = 2000;
    calc->M_y_Ed = -700e6;
    EXPECT_EQ(Run(1), PLATE_BUCKLING_FULFILLED);
    EXPECT_NEAR(Number_After("╠╬\\o╬r = "_cp), 125.7, 0.051);
    EXPECT_NEAR(calc->utilisation, 0.57852, 0.0005);
}

TEST_F(ReducedStressMethod, ShearLagOnAStiffenedBoxFlange) {
    // The box of BoxFlangesBuckleWholeUnderTheStressesOfShearLag (M = 1500 kNm, L_e = 1000 mm)
    // with a flat stiffener 100 × 10 inside the upper flange in its middle (z = 12 + 50 = 62 mm).
    // EN 1993-1-5 3.2.1: A_sl = 1000/2 within b_0 = 295, α_0 = (1 + 500/(295·12))^½ = 1.06829,
    // κ = 0.31515, β = 1/(1 + 6.4 κ²) = 0.61139 for the plate and the stiffener between the webs'
    // centre lines; the lower flange β = 0.64228 as there.  Section of the stresses: upper plate
    // 10 + 0.61139·590 = 370.72 mm (4448.6 mm² at z = 6), stiffener 611.39 mm² at z = 62, lower
    // plate 388.95 mm (4667.3 mm² at z = 994), webs 19 520 mm² at z = 500: A = 29 247.3 mm²,
    // z_s = 494.54 mm, I = 3.891 18·10⁹ mm⁴: σ_o = 1.5·10⁹·494.54/I = 190.6, σ_u = -194.8 N/mm².
    // The stiffener keeps its place (a flange narrowed first moved it by the removed edge strip).
    Girder(PROFILE_BOX, 1000, 10, 600, 12, 600, 12);
    CalcStiffenerGroup& group = calc->groups[CALC_GROUP_UPPER_FLANGE];
    group.count = 1;
    group.stiffener = Flat_Stiffener(100, 10);
    group.distance[0] = 290;
    group.panel_number[0] = 1, group.panel_number[1] = 2;
    calc->shear_lag_length = 1000;
    calc->M_y_Ed = -1500e6;
    EXPECT_EQ(Run(1), PLATE_BUCKLING_FULFILLED);
    EXPECT_EQ(group.distance[0], 290.0);
    EXPECT_NEAR(Number_After("╠╬\\o╬r = "_cp), 190.6, 0.051);
    EXPECT_NEAR(Number_After("╠╬\\u╬r = "_cp), -194.8, 0.051);
    EXPECT_GT(calc->utilisation, 0.0);
}

TEST_F(ReducedStressMethod, BothWebsOfABiaxialBoxUnderTorsion) {
    // Box 1000 high, webs 960 × 10 at the edges of flanges 600 × 20, N = 1000 kN, V_z = 500 kN,
    // M_x = ±200 kNm.  τ_z = 500 000/(2·10·960) = 26.04 N/mm²; Bredt: A_m = (1000 - 20)(600 - 10) =
    // 578 200 mm², W_t = 2·10·A_m = 1.1564·10⁷ mm³, τ_T = 200·10⁶/W_t = 17.30 N/mm²: one web carries
    // 26.04 + 17.30 = 43.3, the other 26.04 - 17.30 = 8.7 N/mm².  Each web is checked with its own
    // shear (EN 1993-1-5 10), so turning the torsion round mirrors the girder and leaves U as it
    // was; with only the web of the larger direct stress (here: equal, the left one) U fell with
    // the sign of M_x (0.396 to 0.182 by the formulas).  So with the formulas and with the
    // eigenvalue tool, which finds each web's α_cr under its own stresses.
    for (int source : {0, 1}) {
        double U[2] = {};
        for (int k = 0; k < 2; ++k) {
            Clear_List();
            Reset_Plate_Buckling_Calc_Record(calc.get());
            Girder(PROFILE_BOX, 1000, 10, 600, 20, 600, 20);
            calc->biaxial = 1;
            calc->coefficient_source = source;
            calc->eigen_combined = source;
            calc->N_Ed = 1000e3;
            calc->V_z_Ed = 500e3;
            calc->M_x_Ed = k == 0 ? 200e6 : -200e6;
            Run(2);
            U[k] = calc->utilisation;
            EXPECT_TRUE(Has_Text("Steg links")) << source;
            EXPECT_TRUE(Has_Text("Steg rechts")) << source;
            EXPECT_TRUE(Has_Text(", Í = 43.3 N/mm²"_cp)) << source << k;
            EXPECT_TRUE(Has_Text(", Í = 8.7 N/mm²"_cp)) << source << k;
        }
        EXPECT_GT(U[0], 0.0) << source;
        EXPECT_NEAR(U[0], U[1], 1e-6) << source;
    }
}

TEST_F(ReducedStressMethod, ClosedStiffenerInTheTensionZone) {
    // A plate 1000 × 10 with one U stiffener at 700 from edge 1, σ_1 = 100, σ_2 = -100: the
    // stiffener's faces lie at x = 700 ± 50 and more, where σ < 0: local buckling is excluded
    // without a class check and the prerequisites hold.
    ReducedStressPlateRecord r;
    One_Stiffener_Plate(&r, 100, -100, 700, 6);
    ProfileRecord& u = r.stiffeners.stiffener;
    u.type = PROFILE_U;
    u.b_fo = 40;
    u.t_fo = 6;
    Check_Stiffened_Plate_Reduced_Stress(&r, f(), 1);
    EXPECT_TRUE(Has_Text("Beulfelder der Steife 1:"));
    EXPECT_TRUE(Has_Text("lokales Beulen ausgeschlossen"));
    EXPECT_EQ(r.prerequisites_failed, 0);
}

TEST_F(ReducedStressMethod, PrerequisitesOfTheWeb) {
    // Worked girder in bending (M = 3000 kNm) with transverse stiffeners of flat bars 30 × 3:
    // I_st about the web face ≈ 3·30³/3 = 27 000 mm⁴, far below the minimum of 9.3.3(3),
    // 0.75 h_w t³ = 0.75·1500·10³ = 1.125·10⁶ mm⁴ (a/h_w = 2 >= √2): the prerequisites fail and the combination is not fulfilled, whatever
    // U; with the prerequisite checks switched off they are not examined.
    const struct { int skip; int failed; int status; } cases[] = {
        {0, 1, PLATE_BUCKLING_NOT_FULFILLED},
        {1, 0, PLATE_BUCKLING_FULFILLED},
    };
    for (const auto& c : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        calc->M_y_Ed = -3000e6;
        calc->has_transverse = 1;
        calc->transverse = Flat_Stiffener(30, 3);
        calc->skip_prerequisites = c.skip;
        EXPECT_EQ(Run(1), c.status) << c.skip;
        EXPECT_EQ(calc->prerequisites_failed, c.failed) << c.skip;
        EXPECT_LT(calc->utilisation, 1.0) << c.skip;
        EXPECT_EQ(Has_Text("Voraussetzungen"), c.failed == 1) << c.skip;
    }
}

TEST_F(ReducedStressMethod, WidthModeIsTheCallersAgain) {
    // The section values of the method use the clear widths of the stiffeners (mode 0); the next
    // load combination, and every caller after it, must find the mode it had before (a leaked
    // mode 0 would make a closed stiffener narrower in the geometry check of the next one).  Also
    // on the early return of a failed geometry check (first stiffener 5 < 12/2 mm from the flange).
    struct Case {
        int mode;
        double first;  // distance of the first stiffener from the flange
    } cases[] = {{1, 300}, {0, 300}, {1, 5}};
    for (const Case& c : cases) {
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        Web_Stiffeners(2, Flat_Stiffener(120, 12), c.first, 300);
        calc->M_y_Ed = -3000e6;
        Set_Stiffener_Width_Mode(c.mode);
        Run();
        EXPECT_EQ(Get_Stiffener_Width_Mode(), c.mode) << c.mode << " " << c.first;
        EXPECT_EQ(Get_Plastic_Moduli_Wanted(), 0) << c.mode << " " << c.first;
    }
}

TEST_F(ReducedStressMethod, ForcesLineStopsAtNinetyNineCharacters) {
    // All six forces of a box girder under biaxial loading make a line longer than 99 stored
    // bytes (mark-up included): it is cut there and ends in " ...".  Three forces fit whole.
    const struct { bool all_six; bool cut; } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Girder(PROFILE_BOX, 1000, 10, 600, 20, 600, 20);
        calc->biaxial = 1;
        calc->N_Ed = 1000e3, calc->M_y_Ed = -500e6, calc->V_z_Ed = 300e3;
        if (c.all_six) calc->M_z_Ed = 100e6, calc->V_y_Ed = 200e3, calc->M_x_Ed = 50e6;
        Run(2);
        // The record holds the checks' compression-positive forces; the line gives the input's sign.
        const std::string start = "N╬\\Ed╬r = -1000.0 kN, M╬\\y,Ed╬r = 500.0 kNm"_cp;
        std::string forces;
        for (const std::string& l : Print_Lines())
            if (l.rfind(start, 0) == 0) forces = l;
        ASSERT_FALSE(forces.empty()) << c.all_six;
        const std::string tail = " ...";
        const bool cut = forces.size() >= tail.size() && forces.compare(forces.size() - tail.size(), tail.size(), tail) == 0;
        EXPECT_EQ(cut, c.cut) << forces;
        if (c.cut) {
            EXPECT_EQ(forces.size(), 99u + tail.size()) << forces;
        }
    }
}

// The stiffener notes of a box girder name their plate as the plate headings do, a biaxial box's
// webs by their side.  Box 1000 high, webs 10 at the edges of flanges 600 × 20 (S355, E = 210 000),
// N = 1000 kN compressing every plate, biaxial: flat web stiffeners 100 × 10 hold
// (I_T/I_p = 33 333/3 341 667 = 0.998 % >= 5.3·355/210 000 = 0.896 %, EN 1993-1-5 9.2.1(8)), the
// upper flange's flat 120 × 10 fails (40 000/5 770 000 = 0.693 %) and is the prerequisite noted.
TEST_F(ReducedStressMethod, BoxGirderStiffenerNotesNameTheirPlate) {
    Girder(PROFILE_BOX, 1000, 10, 600, 20, 600, 20);
    calc->biaxial = 1;
    calc->N_Ed = 1000e3;
    CalcStiffenerGroup& web = calc->groups[CALC_GROUP_WEB];
    web.count = 1;
    web.stiffener = Flat_Stiffener(100, 10);
    web.distance[0] = 480;
    web.panel_number[0] = 1, web.panel_number[1] = 2;
    CalcStiffenerGroup& flange = calc->groups[CALC_GROUP_UPPER_FLANGE];
    flange = web;
    flange.stiffener = Flat_Stiffener(120, 10);
    flange.distance[0] = 290;
    Reset_Failed_Prerequisite();
    Run(1);
    for (const char* heading :
         {"Längssteifen (Steg links):"_cp, "Längssteifen (Steg rechts):"_cp, "Längssteifen (Flansch oben):"_cp})
        EXPECT_TRUE(Has_Text(heading)) << heading;
    EXPECT_FALSE(Has_Text("Längssteifen:"_cp));
    EXPECT_EQ(std::string(Get_Failed_Prerequisite()),
              "Drillknicken der Längssteifen (Flansch oben): I╬\\T,st╬r/I╬\\p,st╬r = 0.66 % < 5.3"_cp + D +
                  "f╬\\y╬r/E = 0.90 %"_cp);
}

}  // namespace

namespace {

TEST_F(ReducedStressMethod, TransverseLoadSpreadsOverABearingLengthHeldToTheWebDepth) {
    // Welded I 1550 high, web 10, flanges 400 × 25 (h_w = 1500 mm), a = 3000, F_z,Ed = 200 kN on
    // the upper flange, no other force.  The stiff bearing length counts up to h_w only
    // (EN 1993-1-5 6.3(1)), for one load and for the total of a pair spread over a_R (6.3(2)),
    // which acts where the loads stand within one load's l_y = 100 + 2·25 (1 + 40^½) = 466.23 mm
    // (m_2 = 0 in the German set):
    //   s_s = 100, pair a_R = 2000 >= l_y:  single l_eff = 100 + 2·25 = 150 mm,
    //     σ_z = 200 000/(150·10) = 133.3 N/mm²; the loads act alone (taken as a pair 2F = 400 kN
    //     over h_w = 1500, σ_z = 26.7 N/mm²);
    //   s_s = 100, pair a_R = 400 < l_y: the pair over a_R, σ_z = 400 000/(400·10) = 100.0 N/mm²;
    //   s_s = 1800 > h_w, single load: l_eff = 1500 + 2·25 = 1550 mm,
    //     σ_z = 200 000/(1550·10) = 12.9 N/mm² (over 1850 mm it was 10.8).
    const struct {
        double s_s, a_R;
        double l_single, sigma_single, l_pair, sigma_pair;  // pair NaN: no pair
    } cases[] = {
        {100, 2000, 150, 133.3, std::nan(""), std::nan("")},
        {100, 400, 150, 133.3, 400, 100.0},
        {1800, 0, 1550, 12.9, std::nan(""), std::nan("")},
    };
    for (const auto& c : cases) {
        Worked_Girder();
        calc->F_z_Ed = 200e3;
        calc->s_s = c.s_s;
        calc->a_R = c.a_R;
        Clear_List();
        EXPECT_NE(Run(2), PLATE_BUCKLING_ERROR) << c.s_s << " " << c.a_R;
        std::vector<double> sigma, length;
        for (const std::string& l : Print_Lines()) {
            const size_t at = l.find("╠╬\\z,Ed╬r = "_cp);
            const size_t at_l = l.find(", l╬\\eff╬r = "_cp);
            if (at == std::string::npos || at_l == std::string::npos) continue;
            sigma.push_back(std::stod(l.substr(at + std::string("╠╬\\z,Ed╬r = "_cp).size())));
            length.push_back(std::stod(l.substr(at_l + std::string(", l╬\\eff╬r = "_cp).size())));
        }
        ASSERT_EQ(sigma.size(), std::isnan(c.l_pair) ? 1u : 2u) << c.s_s << " " << c.a_R;
        EXPECT_NEAR(sigma[0], c.sigma_single, 0.05) << c.a_R;
        EXPECT_NEAR(length[0], c.l_single, 0.05) << c.a_R;
        if (!std::isnan(c.l_pair)) {
            EXPECT_NEAR(sigma[1], c.sigma_pair, 0.05) << c.a_R;
            EXPECT_NEAR(length[1], c.l_pair, 0.05) << c.a_R;
        }
        if (c.a_R > 1000) {
            EXPECT_TRUE(Has_Text("Doppellast: a╬\\R╬r = 2000.0 mm ‗ l╬\\y╬r = 466.2 mm  ê  die Lasten wirken einzeln"_cp));
        }
    }
}

}  // namespace

namespace {

TEST_F(ReducedStressMethod, TransverseStressKeepsItsShareOfAlphaCrWhereTheToolWasChosen) {
    // The eigenvalue tool models direct stress and shear but no transverse stress: with it the
    // web's α_cr was that of σ_x alone (9.70) while σ_z = 333 N/mm² buckles it at a sixth of
    // that.  Worked girder, M = 400 kNm, F_z,Ed = 500 kN over s_s = 100 on the upper flange.
    // α_cr of (10.6) from the critical stresses, σ_E = 189 805 (10/1500)² = 8.4358 N/mm²:
    //   σ_x = ±400·10⁶·750/1.444 17·10¹⁰ = ±20.77 (ψ = -1), k_σ = 23.9, α_cr,x = 201.62/20.77 = 9.705;
    //   σ_z = 500 000/((100 + 2·25)·10) = 333.3 over l_eff = 150, k_F = 6 + 2 (1500/3000)² = 6.5,
    //   σ_cr,z = 6.5·8.4358·1500/150 = 548.33 (referred to l_eff like σ_z), α_cr,z = 1.6450 = F_cr/F_Ed
    //   (ψ_z = 1);
    //   1/α_cr = 2/(4·1.6450) + ((2/(4·1.6450))² + 2/(2·9.705²))^½ = 0.30395 + 0.32094 = 0.62489,
    //   α_cr = 1.6002, with the tool chosen as with the formulas.
    std::vector<double> utilisation;
    for (int source : {1, 0}) {
        Worked_Girder();
        Run_Under_Moment_And_Wheel_Load(source);
        const std::vector<double> alpha_cr = Printed_Alpha_Cr();  // the last plate checked: the web
        ASSERT_FALSE(alpha_cr.empty()) << source;
        EXPECT_NEAR(alpha_cr.back(), 1.600, 0.0006) << source;
        EXPECT_EQ(Has_Text("Laststeigerungsfaktor ║╬\\cr╬r nach (10.6): das Y3-Werkzeug erfasst keine Querlasten"_cp),
                  source == 1);
        // The tool's factors stand before the checks: the web's line names the α_cr it takes and
        // shows no factor of the tool, which would be that of σ_x alone (9.698) and is not used.
        EXPECT_EQ(Has_Text("Steg: ║╬\\cr╬r nach (10.6) (das Y3-Werkzeug erfasst keine Querlasten)"_cp), source == 1);
        EXPECT_FALSE(Has_Text("Steg: ║╬\\cr╬r = "_cp)) << source;
        utilisation.push_back(calc->utilisation);
    }
    EXPECT_DOUBLE_EQ(utilisation[0], utilisation[1]);
}

}  // namespace

namespace {

TEST_F(ReducedStressMethod, TwoLoadsAreCheckedOneAndBothWhereTheToolWasChosen) {
    // With the tool chosen the two loads were taken as one, 2F over a_R, in a single check; the
    // web under σ_z takes α_cr of (10.6) from the formulas there, and so the passes of the
    // formulas (EN 1993-1-5 6.3(2)): one load over l_eff, then both over a_R, the loads standing
    // within one load's l_y = 466.23 mm.  Worked girder, M = 400 kNm, F_z,Ed = 500 kN over
    // s_s = 100, a_R = 400 mm:
    //   one load: α_cr = 1.6002 (see above);
    //   both: σ_z = 1 000 000/(400·10) = 250.0, σ_cr,z = 6.5·8.4358·1500/400 = 205.62, α_cr,z =
    //   0.82247 = F_cr/(2 F_Ed) whatever a_R, 1/α_cr = 0.5/0.82247 + ((0.5/0.82247)² +
    //   1/9.705²)^½ = 0.60792 + 0.61659, α_cr = 0.8166.
    // The single load alone: α_ult = 355/(20.77² + 333.3² - 20.77·333.3)^½ = 1.0976, λ̄_p = 0.8282,
    // ρ_z = 0.956, ρ_x = 1, U = (0.0644² + (333.3/308.5)² - 0.956·0.0644·1.0804)^½ = 1.051; the
    // pair's check can only add to it.  The tool chosen gives what the formulas give.
    std::vector<double> utilisation;
    for (int source : {1, 0, -1}) {
        Worked_Girder();
        Run_Under_Moment_And_Wheel_Load(source < 0 ? 0 : source, source < 0 ? 0.0 : 400.0);  // -1: the single load alone
        const std::vector<double> alpha_cr = Printed_Alpha_Cr();
        ASSERT_GE(alpha_cr.size(), 2u) << source;
        if (source >= 0) {
            EXPECT_NEAR(alpha_cr[alpha_cr.size() - 2], 1.600, 0.0006) << source;
            EXPECT_NEAR(alpha_cr.back(), 0.8166, 0.0006) << source;
        } else {
            EXPECT_NEAR(alpha_cr.back(), 1.600, 0.0006);
        }
        utilisation.push_back(calc->utilisation);
    }
    EXPECT_DOUBLE_EQ(utilisation[0], utilisation[1]);
    EXPECT_GE(utilisation[1], utilisation[2] - 1e-9);
    EXPECT_NEAR(utilisation[2], 1.051, 0.0006);
}

}  // namespace

namespace {

TEST_F(ReducedStressMethod, SubpanelsUnderTheTransverseStressGetNoFactorOfTheTool) {
    // Worked girder with two flat web stiffeners 120 × 12 at 300 and 600 mm below the upper
    // flange, M = 400 kNm, F_z,Ed = 500 kN over s_s = 100 on the upper flange: σ_z reaches every
    // sub-panel (the strip load on a half plane at depth z, its stress above 0.1 N/mm² down to
    // the lower sub-panel).  Each panel under σ_z takes α_cr of (10.6) from the formulas, so the
    // list of the tool's factors names no factor for them, and the check gives what the formulas
    // give, the tool chosen or not.
    std::vector<double> utilisation;
    for (int source : {1, 0}) {
        Worked_Girder();
        Web_Stiffeners(2, Flat_Stiffener(120, 12), 300, 300);
        Run_Under_Moment_And_Wheel_Load(source);
        EXPECT_EQ(Has_Text("Steg: ║╬\\cr╬r nach (10.6),  ║╬\\cr,1╬r nach (10.6),  ║╬\\cr,2╬r nach (10.6),  "_cp
                           "║╬\\cr,3╬r nach (10.6) (das Y3-Werkzeug erfasst keine Querlasten)"_cp),
                  source == 1);
        EXPECT_FALSE(Has_Text("║╬\\cr,1╬r = "_cp)) << source;
        utilisation.push_back(calc->utilisation);
    }
    EXPECT_GT(utilisation[1], 0.0);
    EXPECT_DOUBLE_EQ(utilisation[0], utilisation[1]);
}

}  // namespace

namespace {

// The limit stresses of (10.5) name the factors they take as the page names them above: the
// final ρ_c and ρ_c,z of the plate/column interaction (4.5.4), not the plate's ρ and ρ_z printed
// before it.  A whole plate with ρ = 0.487 and ρ_c = 0.198 printed σ_Rd = ρ·f_y/γ_M1 = 70.4 N/mm²
// (0.198 x 355/1.0) and V = ρ·ρ_z = 0.077.  Worked girder, M = 400 kNm, F_z,Ed = 500 kN over
// s_s = 100: each σ_z,Rd is the last printed ρ_c,z times f_y/γ_M1 = 355/1.1 = 322.73 N/mm².
TEST_F(ReducedStressMethod, LimitStressesNameTheFinalReductionFactors) {
    Worked_Girder();
    Run_Under_Moment_And_Wheel_Load(0);
    const std::string final_z = "endgültiger Abminderungsfaktor ╦╬\\c,z╬r"_cp, limit = "╠╬\\z,Rd╬r = ╦╬\\c,z╬r"_cp;
    double rho_cz = std::nan("");
    int limits = 0;
    for (const std::string& l : Print_Lines()) {
        if (l.find(final_z) != std::string::npos) rho_cz = std::stod(l.substr(l.find(" = ", l.find(")")) + 3));
        const size_t at = l.find(limit);
        if (at == std::string::npos) continue;
        ++limits;
        const size_t value = l.find(" = ", at + limit.size());
        ASSERT_NE(value, std::string::npos) << l;
        EXPECT_NEAR(std::stod(l.substr(value + 3)), rho_cz * 355.0 / 1.1, 0.06 + 0.0005 * 322.73) << l;
    }
    EXPECT_GT(limits, 0);
    EXPECT_FALSE(Has_Text("╦╬\\z╬r╬/.╬rf╬\\y╬r/└╬\\M1╬r"_cp));
    EXPECT_FALSE(Has_Text("mit V = ╦╬/.╬r╦╬\\z╬r"_cp));
}

// The column of EN 1993-1-5 4.5.3(3) is extrapolated to the edge of the panel with the largest
// compression, whichever edge that is.  Worked girder (web 1500 × 10, flanges 400 × 25, S355,
// a = 3000) with one flat 120 × 12 on one face 300 mm below the top flange, N = 3000 kN and
// M = 1500 kNm compressing the top; turned over, the flat lies 300 mm above the bottom flange and
// the moment compresses the bottom.  Gross section with the flat: A = 20 000 + 15 000 + 1440 =
// 36 440 mm², z_s = (10 000·12.5 + 10 000·1537.5 + 15 000·775 + 1440·325)/36 440 = 757.22 mm from
// the top, I_y = 1.47217·10¹⁰ mm⁴: σ = 82.33 ± 1500·10⁶ z/I_y gives 156.94 at the compressed
// edge of the web, 4.10 at the other, σ_sl = 126.37 at the flat.
// Column (Figure A.1, gross): 300·(3 − ψ₁)/(5 − ψ₁) with ψ₁ = 126.37/156.94 = 0.8052 → 156.96,
// 1200·2/(5 − ψ₂) with ψ₂ = 4.10/126.37 = 0.0324 → 483.13: b_sl = 640.09, A_sl = 6400.9 + 1440 =
// 7840.9 mm², centroid 1440·65/7840.9 = 11.94 mm off the web's mid-plane, I_sl = 53 341 +
// 6400.9·11.94² + 1 728 000 + 1440·53.06² = 674.8 cm⁴; σ_cr,sl = π²·210 000·674.8·10⁴/(7840.9·
// 3000²) = 198.19, σ_cr,c = 198.19·156.94/126.37 = 246.1 N/mm² (the less compressed edge gave
// 198.19·4.10/126.37 = 6.4 and ρ_c = ρ).
// Plate (A.2.2, a = 3000 < a_c = 3783.6): σ_cr,sl = 198.19 + 210 000·10³·1500·3000²/(4π²·0.91·
// 7840.9·300²·1200²) = 275.85, σ_cr,p = 275.85·156.94/126.37 = 342.58; α_cr = 342.58/156.94 =
// 2.1829, α_ult = 355/156.94 = 2.2620, λ̄ = 1.0180, ρ = (1.0180 − 0.055·3.0261)/1.0180² = 0.8217
// (4.2, ψ = 0.0261).  χ_c: e = 53.06, i = (674.8·10⁴/7840.9)^½ = 29.34, α_e = 0.49 + 0.09·53.06/
// 29.34 = 0.6528, Φ = 0.5(1 + 0.6528·0.8180 + 1.0363) = 1.2851, χ_c = 1/(1.2851 + (1.2851² −
// 1.0363)^½) = 0.4832.  ξ = 342.58/246.13 − 1 = 0.3919, ρ_c = (0.8217 − 0.4832)·0.3919·1.6081 +
// 0.4832 = 0.6966 (4.5.4), σ_Rd = 0.6966·355/1.1 = 224.8, σ_Ed/σ_Rd = 156.94/224.8 = 0.698.
TEST_F(ReducedStressMethod, ColumnIsExtrapolatedToTheMostCompressedEdge) {
    for (int turned : {0, 1}) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        Web_Stiffeners(1, Flat_Stiffener(120, 12), turned ? 1200 : 300, 0);
        calc->N_Ed = 3000e3;
        calc->M_y_Ed = turned ? 1500e6 : -1500e6;
        EXPECT_NE(Run(2), PLATE_BUCKLING_ERROR) << turned;
        const std::string column = Whole_Plate_Line("╠╬\\cr,c╬r = ╠╬\\cr,c,sl╬r"_cp);
        ASSERT_FALSE(column.empty()) << turned;
        // The edge named is the one the panel prints with 156.9 N/mm².
        const std::string edge = turned ? "2" : "1";
        EXPECT_NE(column.find("╠╬\\"_cp + edge + "╬r/╠╬\\sl╬r = 246.1 N/mm²,  ╠╬\\"_cp + edge + "╬r = 156.9 N/mm²"_cp),
                  std::string::npos) << column;
        EXPECT_NEAR(Whole_Plate_Number_After("╦╬\\c╬r = (╦−╝╬\\c╬r)╬/.╬rÐ╬/.╬r(2−Ð) + ╝╬\\c╬r = "_cp), 0.697, 0.0005)
            << turned;
        EXPECT_NEAR(Whole_Plate_Number_After("Nachweis: ╠╬\\Ed╬r/╠╬\\Rd╬r = "_cp), 0.698, 0.0005) << turned;
    }
}

}  // namespace

namespace {

// EN 1993-1-5 10(5), (10.6) under a transverse load: α_cr,z is the factor on the load that makes
// the panel buckle, F_cr/F_Ed.  σ_z,Ed = F/(t_w l_eff) is the stress under the load and k_F σ_E
// the critical load F_cr of 6.4(1) spread over the depth b: σ_cr,z is referred to l_eff as σ_z,Ed
// is, k_F σ_E b/l_eff (α_cr,z was F_cr/F_Ed·l_eff/b).  Welded I, web 1200 × 10, flanges 400 × 25,
// S355, a = 2400, rigid end post, M = 1200 kNm, V = 400 kN, F = 300 kN over s_s = 200 on the
// upper flange; the formulas, and the tool chosen (which takes the formulas under σ_z):
//   I_y = 10·1200³/12 + 2 (400·25³/12 + 10 000·612.5²) = 8.944 17·10⁹ mm⁴, σ_x = ±1200·10⁶·600/I_y
//   = ±80.50 (ψ = -1), τ = 400 000/12 000 = 33.33, l_eff = 200 + 2·25 = 250, σ_z = 300 000/2500 = 120.0;
//   σ_E = 189 804·(10/1200)² = 13.1806; α_cr,x = 23.9·13.1806/80.50 = 3.9133, k_τ = 5.34 + 4/4 = 6.34,
//   α_cr,τ = 6.34·13.1806/33.33 = 2.5069; k_F = 6 + 2 (1200/2400)² = 6.5,
//   σ_cr,z = 6.5·13.1806·1200/250 = 411.23, α_cr,z = 411.23/120 = 3.4269 (F_cr/F_Ed = 6.5·13.1806·
//   1200·10/300 000; with 0.9 of 6.4(1) for π²/(12(1-ν²)) = 0.9038: 3.41), before 85.67/120 = 0.714;
//   (10.6): S = 0.5/3.4269 = 0.14590, 1/α_cr = 0.14590 + (0.14590² + 1/3.9133² + 1/2.5069²)^½
//   = 0.14590 + 0.49568 = 0.64158, α_cr = 1.5586 (0.647 before);
//   α_ult = 355/(80.50² + 120² - 80.50·120 + 3·33.33²)^½ = 355/120.64 = 2.9427, λ̄_p = (2.9427/1.5586)^½
//   = 1.3740 (2.133 before); ρ_x = (1.3740 - 0.055·2)/1.3740² = 0.6695 (4.4(2), ψ = -1), ρ_z (Annex B)
//   φ = (1 + 0.34·0.5740 + 1.3740)/2 = 1.28461, ρ_z = 1/(1.28461 + (1.28461² - 1.3740)^½) = 0.55245,
//   χ_w = 1.37/(0.7 + 1.3740) = 0.66055 (the column factors stay out: ξ = 1 both ways);
//   (10.5) with f_y/γ_M1 = 322.73: (80.50/216.07)² + (120/178.29)² - 0.6695·0.55245·(80.50/216.07)
//   ·(120/178.29) + (33.33/123.08)² = 0.13881 + 0.45301 - 0.09275 + 0.07335 = 0.57242, U = 0.757
//   (the list said 1.212, "nicht ok").
TEST_F(ReducedStressMethod, TransverseCriticalStressIsReferredToTheLoadedLength) {
    std::vector<double> utilisation;
    for (int source : {0, 1}) {
        calc->girder = Welded_I(1250, 10, 400, 25);
        calc->panel_length = 2400;
        calc->support_stiffener = 1;
        calc->gamma_M0 = 1.0;
        calc->gamma_M1 = 1.1;
        calc->coefficient_source = source;
        Reset_Eigenvalue_Cache();
        calc->M_y_Ed = -1200e6;
        calc->V_z_Ed = 400e3;
        calc->F_z_Ed = 300e3;
        calc->s_s = 200;
        Clear_List();
        Run(2);
        // The web's lines, below its heading "Steg:".
        auto web_number_after = [&](const std::string& text) {
            bool web = false;
            for (const std::string& l : Print_Lines()) {
                web = web || l == "Steg:";
                const size_t at = web ? l.find(text) : std::string::npos;
                if (at != std::string::npos) return std::stod(l.substr(at + text.size()));
            }
            return std::nan("");
        };
        EXPECT_NEAR(web_number_after("║╬\\cr,z╬r = ╠╬\\cr,z╬r/╠╬\\z,Ed╬r = "_cp), 3.427, 0.0006) << source;
        EXPECT_NEAR(web_number_after("k╬\\F╬r"_cp + std::string(MultiplyDotText) + "╠╬\\E╬r"_cp + MultiplyDotText +
                                     "b/l╬\\eff╬r = "_cp),
                    411.2, 0.06)
            << source;
        EXPECT_NEAR(web_number_after("┼╬\\p╬r = ┼╬\\c╬r = ┼╬\\w╬r = √(║╬\\ult╬r/║╬\\cr╬r) = "_cp), 1.374, 0.0006)
            << source;
        EXPECT_NEAR(calc->utilisation, 0.757, 0.0006) << source;
        utilisation.push_back(calc->utilisation);
    }
    EXPECT_DOUBLE_EQ(utilisation[0], utilisation[1]);
}

// The same reference in the sub-panels of a stiffened plate and for the whole plate: α_cr,z =
// F_cr/F at the panel's loaded edge.  Plate 1000 × 10, a = 2000, one flat 100 × 10 850 mm below the
// loaded edge (clear depths 845 and 145), σ 100/50, σ_z = 100 over l_eff = 200 (F/t = 20 000 N/mm):
//   whole plate: σ_E = 18.9804, k_F = 6 + 2 (1000/2000)² = 6.5 (b_1/a = 0.42 > 0.3: no stiffener
//   share), σ_cr,z = 6.5·18.9804·1000/200 = 616.86, α_cr,z = 6.169 (0.617 before);
//   loaded sub-panel 845: σ_E = 189 804·(10/845)² = 26.5817, k_F = 6 + 2·0.4225² = 6.3570,
//   α_cr,z = 6.3570·26.5817·845/(200·100) = 7.139;
//   far sub-panel 145 at 855 mm from the load: the force left there is F (1 - 855/1000) = 0.145 F,
//   σ_E = 902.74, k_F = 6.0105, α_cr,z = 6.0105·902.74·145/(20 000·0.145) = 271.3.
TEST_F(ReducedStressMethod, SubpanelsAndWholePlateReferTheirCriticalTransverseStressToTheLoad) {
    ReducedStressPlateRecord r;
    One_Stiffener_Plate(&r, 100, 50, 850, 10);
    r.sigma_z = 100;
    r.load_length = 200;
    r.s_s = 200;
    Clear_List();
    Check_Stiffened_Plate_Reduced_Stress(&r, f(), 2);
    std::vector<double> alpha_z;
    const std::string key = "║╬\\cr,z╬r = ╠╬\\cr,z╬r/╠╬\\z,Ed╬r = "_cp;
    for (const std::string& l : Print_Lines())
        if (l.find(key) != std::string::npos) alpha_z.push_back(std::stod(l.substr(l.find(key) + key.size())));
    ASSERT_EQ(alpha_z.size(), 3u);
    EXPECT_NEAR(alpha_z[0], 7.139, 0.0006);
    EXPECT_NEAR(alpha_z[1], 271.3, 0.06);
    EXPECT_NEAR(alpha_z[2], 6.169, 0.0006);
}

}  // namespace

// Web 1600 × 10 (flanges 500 × 30, a = 3000, S355) with three flats 80 × 8 at 400, 800 and
// 1200 mm, N_Ed = 6000 kN alone: all three stiffeners are compressed, which A.2 does not treat; the
// plate is the orthotropic one of A.1 whether or not it is chosen (it was checked with the upper
// stiffener alone between rigid neighbours under the line "Annahme: Nur eine Längssteife in der
// Druckzone" and passed).  By hand: σ_x = 6000 kN/479.2 cm² = 125.21 N/mm², α_ult = 2.8353;
// A.1 σ_cr,p = 95.996 (γ = 31.591, δ = 0.12, k_σ,p = 12.948), α_cr,p = 0.76667, λ_p = 1.9231,
// ρ = 0.46053; the column of the upper flat (b_sl = 402 mm, A_sl = 4660 mm², I_sl = 1.49284·10⁶
// mm⁴) σ_cr,c = 73.774, λ_c = 2.1937, α_e = 0.68520, χ_c = 0.15552; ξ = 0.30122, ρ_c = 0.31160:
// σ_x/(ρ_c f_y/γM1) = 125.21/100.56 = 1.245 > 1.  The check fails as with A.1 chosen.
TEST_F(ReducedStressMethod, ThreeCompressedStiffenersMakeAnOrthotropicPlate) {
    auto set_up = [&](int orthotropic) {
        Worked_Girder();
        calc->girder = Welded_I(1660, 10, 500, 30);
        Web_Stiffeners(3, Flat_Stiffener(80, 8), 400, 400);
        calc->orthotropic[CALC_GROUP_WEB] = orthotropic;
        calc->N_Ed = 6000e3;
    };
    set_up(1);
    Run(0);
    const double chosen = calc->utilisation;
    set_up(0);
    EXPECT_EQ(Run(1), PLATE_BUCKLING_NOT_FULFILLED);
    EXPECT_GT(calc->utilisation, 1.0);
    EXPECT_NEAR(calc->utilisation, chosen, 1e-9);
    EXPECT_TRUE(Has_Text("3 Längssteifen in der Druckzone: äquivalente orthotrope Platte nach Anhang A.1"_cp));
    EXPECT_FALSE(Has_Text("Annahme: Nur eine Längssteife"_cp));
}
