// Flange-induced buckling (EN 1993-1-5 section 8), the class-4 panel test, transverse stiffeners
// (section 9) and torsional buckling of longitudinal stiffeners, against values worked out by
// hand, and their protocol lines.
#include "plate_buckling/flange_induced_buckling.h"
#include "plate_buckling/stiffener_torsion.h"
#include "plate_buckling/transverse_stiffeners.h"

#include <algorithm>

#include "formula_fixture.h"

namespace {

class StiffenerChecks : public FormulaFixture {};

TEST_F(StiffenerChecks, FlangeInducedBucklingLimits) {
    PlateRecord web = Plate(10, 1000, 2000);
    // Web in bending classified without stress: 100 <= 124ε = 100.9, class 3, k = 0.55:
    // 0.55·210000/355·(10 000/6000)^½ = 420.03 >= 100.
    EXPECT_EQ(Check_Flange_Induced_Buckling(&web, 1, 6000, 100, -100, 1, 1.0, 0, 0, nullptr, 0), 0);
    // A_fc = 200 000 mm²: 325.35·0.05^½ = 72.75 < 100.
    EXPECT_EQ(Check_Flange_Induced_Buckling(&web, 1, 200000, 100, -100, 1, 1.0, 0, 0, nullptr, 0), 1);
    // Curved web, r = 5000: divided by (1 + 1000·210000/(3·5000·355))^½ = 6.359: 66.05 < 100.
    EXPECT_EQ(Check_Flange_Induced_Buckling(&web, 1, 6000, 100, -100, 1, 1.0, 5000, 0, nullptr, 0), 1);
    // Class 1 web (t = 20, d/t = 50), k = 0.55: 0.55·591.55·(20 000/6000)^½ = 594.0.
    PlateRecord thick = Plate(20, 1000, 2000);
    EXPECT_EQ(Check_Flange_Induced_Buckling(&thick, 1, 6000, 100, -100, 1, 1.0, 0, 0, nullptr, 0), 0);
    // k follows the moment resistance the checks use, the elastic one (EN 1993-1-5 8(1): 0.55),
    // not the web's class: webs in bending of class 1 and 2 (S355, ε = 0.8136, 72ε = 58.58, 83ε =
    // 67.53) against a heavy compression flange, E/f_y = 591.55.
    const struct {
        double t, A_fc;
        int exceeded;
    } webs[] = {
        // class 1, 50 <= 58.58: 0.55·591.55·(20 000/300 000)^½ = 84.01 >= 50 (k = 0.3: 45.82 < 50)
        {20, 300000, 0},
        // class 2, 62.5: 0.55·591.55·(16 000/250 000)^½ = 82.31 >= 62.5 (k = 0.4: 59.86 < 62.5)
        {16, 250000, 0},
        // class 2 against a heavier flange: (16 000/500 000)^½ 325.35 = 58.20 < 62.5
        {16, 500000, 1},
    };
    for (const auto& w : webs) {
        PlateRecord plate = Plate(w.t, 1000, 2000);
        EXPECT_EQ(Check_Flange_Induced_Buckling(&plate, 1, w.A_fc, 100, -100, 1, 1.0, 0, 0, nullptr, 0), w.exceeded)
            << "t = " << w.t << ", A_fc = " << w.A_fc;
    }
    EXPECT_EQ(Check_Flange_Induced_Buckling(&web, 1, 0, 100, -100, 1, 1.0, 0, 0, f(), 2), 0);
    EXPECT_TRUE(Print_Lines().empty());
    // No yield strength: the class cannot be found, the check fails.
    PlateRecord no_steel = Plate(10, 1000, 2000, 0.0);
    EXPECT_EQ(Check_Flange_Induced_Buckling(&no_steel, 1, 6000, 100, -100, 1, 1.0, 0, 0, nullptr, 0), 1);
    // The class-4 panel test.
    EXPECT_EQ(Is_Panel_Class_4(&web, 1, 100, 100, 0, 1.0, nullptr, 0), 1);
    EXPECT_EQ(Is_Panel_Class_4(&thick, 1, 100, -100, 1, 1.0, nullptr, 0), 0);
}

TEST_F(StiffenerChecks, FlangeInducedBucklingLines) {
    PlateRecord web = Plate(10, 1000, 2000);
    Check_Flange_Induced_Buckling(&web, 1, 6000, 100, -100, 1, 1.0, 0, 0, f(), 2);
    Check_Flange_Induced_Buckling(&web, 1, 200000, 100, -100, 1, 1.0, 0, 0, f(), 0);
    std::vector<std::string> expected = {
        "Flanschinduziertes Stegbeulen:",
        "h╬\\w╬r/t╬\\w╬r = 100.00  <  (k"_cp + D + "E)/f╬\\y╬r"_cp + D + "√(A╬\\w╬r/A╬\\fc╬r) = 420.03  "_cp + OK +
            "╬r  mit k = 0.55 (elastische Momententragfähigkeit),  A╬\\w╬r = 100.00 cm²,  A╬\\fc╬r = 60.00 cm²"_cp,
        "h╬\\w╬r/t╬\\w╬r = 100.00  >  (k"_cp + D + "E)/f╬\\y╬r"_cp + D + "√(A╬\\w╬r/A╬\\fc╬r) = 72.75  "_cp + NOT_OK +
            "╬r"_cp,
    };
    EXPECT_EQ(Print_Lines(), expected);
    EXPECT_NEAR(Get_OLI_Left_Indent(), 0.0, 1e-9);
}

TEST_F(StiffenerChecks, TransverseStiffenerAxialForceIncludesThePlate) {
    // Web 1000 × 10, a_1 = a_2 = 1500, S355, σ = 320 on both edges; flat 70 × 7 (I_st = 20.01 cm⁴,
    // e_max = z_st = 35 mm).  N_Ed is the panel's compressive force 320·1000·10 = 3200 kN (not
    // less than 320·10 000/2 = 1600 kN), σ_m = (2/1500)·3.2·10⁶/1000 = 4.267 N/mm²,
    // u = max(1, π²·210000·35·1.1/(300·1000·355)) = 1, w_0 = 1000/300:
    // I_st,req = 4.267/210000·(1000/π)⁴·(1 + 1) = 41.72 cm⁴ > 20.01 cm⁴.  Deviation force
    // q = σ_m (w_0 + b/300) π/4 = 22.340 N/mm: stress q (b/π)² 35/I_st = 395.95 > 322.73 N/mm²,
    // deflection q (b/π)⁴/(E I_st) = 5.458 > b/300 = 3.333 mm; I_T/I_p = 0.93 % >= 0.90 %, edge
    // support I_st = 87.70 >= 0.75·1000·10³ = 75.00 cm⁴.
    PlateRecord web = Plate(10, 1000, 1500);
    ProfileRecord flat = Flat_Bar(70, 7);
    EXPECT_EQ(Check_Transverse_Stiffener(&flat, &web, 0, 320, 320, 1.1, 0, f(), 1), 1);
    const std::string red_inertia = std::string(Get_Red_Colour_Code()) + "Erforderliches Trägheitsmoment nicht eingehalten"_cp +
                                    Get_Colour_Off_Code() + " " + FAILED;
    std::vector<std::string> expected = {
        "Quersteifen:",
        "Lagerung des Beulfelds:",
        "╬SAnnahme: Quersteifen ohne Normalkraft, benachbarte Beulfelder gleich groß."_cp,
        "I╬\\st╬r = 20.01 cm╬/4╬r (einseitig, Steife allein)  <  ╠╬\\m╬r/E "_cp + D + " (b/╔)╬/4╬r "_cp + D + " (1+w╬\\0╬r"_cp + D + "300"_cp + D +
            "u/b) = 41.72 cm╬/4╬r  "_cp + NOT_OK + "╬r"_cp,
        red_inertia,
        "╠╬\\st╬r = M╬\\st╬r/W╬\\st╬r = 395.95 N/mm²  >  ╠╬\\st╬r = f╬\\y╬r/└╬\\M1╬r = 322.73 N/mm²  "_cp + NOT_OK + "╬r"_cp,
        std::string(Get_Red_Colour_Code()) + "maximale Spannung überschritten"_cp + Get_Colour_Off_Code() + " " + FAILED,
        "w╬\\st╬r = q"_cp + D + "(b/╔)╬/4╬r/(E"_cp + D + "I╬\\st╬r) = 5.458 mm  >  w╬\\zul╬r = b/300 = 3.33 mm  "_cp + NOT_OK +
            "╬r"_cp,
        std::string(Get_Red_Colour_Code()) + "maximale Durchbiegung überschritten"_cp + Get_Colour_Off_Code() + " " + FAILED,
        "Drillknicken:",
        "I╬\\T,st╬r/I╬\\p,st╬r = 0.93%  >  5.3"_cp + D + "f╬\\y╬r/E = 0.90%  "_cp + OK + "╬r"_cp,
        "Mindestträgheitsmoment zur Gewährleistung der Randlagerung:"_cp,
        // the transverse stiffener's second moment, I_st (not the longitudinal stiffener's I_sl)
        "I╬\\st╬r = 87.70 cm╬/4╬r (einseitig, mit 2"_cp + D + "15¥t Stegblech)  >  0.75"_cp + D + "h╬\\w╬r"_cp + D + "t· = 75.00 cm╬/4╬r  "_cp + OK +
            "╬r  für a/h╬\\w╬r = 1.50 ‗ √2"_cp,
    };
    EXPECT_EQ(Print_Lines(), expected);
    EXPECT_NEAR(Get_OLI_Left_Indent(), 0.0, 1e-9);
}

// The short list (level 0) gives each required second moment by its symbol where the longer lists
// give its formula, so the two lines of the same stiffener read apart.  The stiffener above:
// I_st = 20.01 < I_st,erf = 41.72 cm⁴ (rigid support, EN 1993-1-5 9.2.1), and I_st = 87.70 >=
// I_st,min = 0.75·1000·10³ = 75.00 cm⁴ (edge support, 9.3.3(3)).
TEST_F(StiffenerChecks, ShortListNamesTheRequiredSecondMoments) {
    PlateRecord web = Plate(10, 1000, 1500);
    ProfileRecord flat = Flat_Bar(70, 7);
    EXPECT_EQ(Check_Transverse_Stiffener(&flat, &web, 0, 320, 320, 1.1, 0, f(), 0), 1);
    const std::vector<std::string> lines = Print_Lines();
    const auto has = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("I╬\\st╬r = 20.01 cm╬/4╬r (einseitig, Steife allein)  <  I╬\\st,erf╬r = 41.72 cm╬/4╬r  "_cp + NOT_OK)) << ::testing::PrintToString(lines);
    EXPECT_TRUE(has("I╬\\st╬r = 87.70 cm╬/4╬r (einseitig, mit 2╬/.╬r15¥t Stegblech)  >  I╬\\st,min╬r = 75.00 cm╬/4╬r  "_cp + OK)) << ::testing::PrintToString(lines);
}

// One reading of the faces in every criterion of an intermediate transverse stiffener.  Web
// 1000 × 10, S355 (ε = 0.8136, 15 ε t = 122.04 mm), a_1 = a_2 = 1500, σ = 320 on both edges:
// σ_m = 4.2667 N/mm², w_0 = 1000/300 (as in TransverseStiffenerAxialForceIncludesThePlate).
// 9.2.1(5) takes the stiffener without the web: one profile about its own centroid, a pair about
// the web's mid-plane, which is the pair's centroid - the clause's centroidal reading, and for a
// pair the same as the flat-on-each-face formula I = 2 (t b³/12 + b t (b/2 + t_w/2)²), since the
// web strip of 9.1(2) lies on that axis and would add only its own b_w t_w³/12 (left out, on the
// safe side).  e_max runs to the extreme fibre from the same axis: b/2 for one flat, t_w/2 + b
// for a pair.
//   flat 70 × 7, one face: I_st = 7·70³/12 = 20.01 cm⁴, e_max 35, u = 1: I_req = 41.72 cm⁴, fails.
//   flat 70 × 7, pair: I_st = 2 (200 083 + 490·40²) = 196.82 cm⁴; e_max = 75:
//     u = π²·210000·75·1.1/(300·1000·355) = 1.6055, I_req = 4.2667/210000·(1000/π)⁴·2.6055
//     = 54.35 cm⁴: holds.  9.3.3(3) with the strip b_sl = 7 + 2·122.04 = 251.08 mm on the
//     mid-plane: 196.82 + 25.108·1.0³/12 = 198.91 cm⁴ >= 0.75·1000·10³ = 75.00 cm⁴ (one face:
//     87.70 cm⁴ about the centroid of flat and strip).
//   flat 40 × 5, pair: I_st = 2 (5·40³/12 + 200·25²) = 30.33 cm⁴ < 41.72 (e_max 45, u = 0.963
//     -> 1); q = σ_m (w_0 + b/300) π/4 = 22.340 N/mm, M_st = q (b/π)² = 2.2635 kNm,
//     σ_st = M_st·45/30.33·10⁴ = 335.80 > 355/1.1 = 322.73 N/mm², w_st = q (b/π)⁴/(E I_st)
//     = 3.600 > 3.33 mm: the stress and the deflection of the pair fail with its own z_st = 45.
// Torsional buckling takes one profile either way (each flat of a pair may twist off on its
// own): I_T/I_p = 0.93 % for the 70 × 7.  The rigid end post is two double-sided stiffeners
// by 9.3.1(3) whatever the intermediate ones: A_u = 2 A_st = 2·490 = 9.80 cm² < 4·1000·10²/100
// = 40 cm², the stiffener's own area (its strut section with 30 ε t_w of web, 2·490 +
// (244.09 + 7)·10 = 34.91 cm², belongs to the strut check of 9.4, not to this minimum).
TEST_F(StiffenerChecks, TransverseStiffenerFacesOneReadingInEveryCriterion) {
    PlateRecord web = Plate(10, 1000, 1500);
    const struct {
        double h, t;
        int faces, end_post, result;
        std::vector<std::string> lines;  // found among the lines, in this order
    } cases[] = {
        {70, 7, 1, 0, 1,
         {"I╬\\st╬r = 20.01 cm╬/4╬r (einseitig, Steife allein)  <  "_cp, "u/b) = 41.72 cm╬/4╬r  "_cp + NOT_OK,
          "I╬\\T,st╬r/I╬\\p,st╬r = 0.93%"_cp, "I╬\\st╬r = 87.70 cm╬/4╬r (einseitig, mit 2"_cp}},
        {70, 7, 2, 0, 0,
         {"I╬\\st╬r = 196.82 cm╬/4╬r (beidseitig, Steifenpaar um die Stegmittelebene)  >  "_cp,
          "u/b) = 54.35 cm╬/4╬r  "_cp + OK, "u = ╔²"_cp, ") = 1.61  mit  u ‗ 1,  e╬\\max╬r = 75.0 mm"_cp,
          "I╬\\T,st╬r/I╬\\p,st╬r = 0.93%"_cp,
          "I╬\\st╬r = 198.91 cm╬/4╬r (beidseitig, Steifenpaar mit 2"_cp + D + "15¥t Stegblech)  >  0.75"_cp}},
        {40, 5, 2, 0, 1,
         {"I╬\\st╬r = 30.33 cm╬/4╬r (beidseitig, Steifenpaar um die Stegmittelebene)  <  "_cp,
          "╠╬\\st╬r = M╬\\st╬r/W╬\\st╬r = 335.80 N/mm²  >  "_cp, "z╬\\st╬r = 45.0 mm"_cp,
          "w╬\\st╬r = q"_cp + D + "(b/╔)╬/4╬r/(E"_cp + D + "I╬\\st╬r) = 3.600 mm  >  "_cp}},
        // the end post: 2 A_st in either reading, the one-face list says why
        {70, 7, 1, 1, 1,
         {"Die Auflagersteife ist doppelseitig auszuführen, auch wenn die Quersteifen im Feld einseitig sind."_cp,
          "2"_cp + D + "A╬\\st╬r = 9.80 cm²  <  4"_cp + D + "h╬\\w╬r"_cp + D + "t²/e = 40.00 cm²"_cp}},
        {70, 7, 2, 1, 1,
         {"2"_cp + D + "A╬\\st╬r = 9.80 cm²  <  4"_cp + D + "h╬\\w╬r"_cp + D + "t²/e = 40.00 cm²"_cp}},
    };
    for (const auto& c : cases) {
        Clear_List();
        ProfileRecord flat = Flat_Bar(c.h, c.t);
        EXPECT_EQ(Check_Transverse_Stiffener(&flat, &web, 0, 320, 320, 1.1, c.end_post, f(), 2, nullptr, c.faces),
                  c.result)
            << c.h << " x " << c.t << ", faces " << c.faces;
        std::string text;
        for (const std::string& l : Print_Lines()) text += l + "\n";
        std::size_t at = 0;
        for (const std::string& part : c.lines) {
            const std::size_t found = text.find(part, at);
            EXPECT_NE(found, std::string::npos) << c.h << " x " << c.t << ", faces " << c.faces << ": " << part << "\n"
                                                << text;
            if (found != std::string::npos) at = found;
        }
        // one reading throughout: no line of the other one
        EXPECT_EQ(text.find(c.faces == 2 ? "einseitig," : "beidseitig,"), std::string::npos) << text;
        EXPECT_EQ(text.find("doppelseitig auszuführen"_cp) != std::string::npos, c.faces == 1 && c.end_post == 1)
            << text;
    }
}

// A channel stands on its flanges' tips: it bends about its own z axis, as the edge support's
// second moment takes it (and e_max = b_fo + y_s measures along y).  U 200 × 100 × 6 × 8 with
// its values by hand: A = 184·6 + 2·800 = 2704 mm², centroid 30.81 mm from the back of its
// web, I_z = 184·6³/12 + 1104·27.81² + 2 (8·100³/12 + 800·19.19²) = 277.97 cm⁴ (I_y = 1786.89
// cm⁴, the web parallel to the plate).  Web 2000 × 10, a = 1500, σ = 320: σ_m = 4.2667,
// e_max = 69.19, u = 0.741 -> 1, w_0 = 1500/300 = 5: I_req = 4.2667/210000·(2000/π)⁴·(1 +
// 300·5/2000) = 584.02 cm⁴, above I_z (the channel fails) and below I_y.
TEST_F(StiffenerChecks, TransverseChannelBendsAboutItsOwnZAxis) {
    PlateRecord web = Plate(10, 2000, 1500);
    ProfileRecord u;
    Reset_Profile_Record(&u);
    u.type = PROFILE_U;
    u.h = 200, u.t_w = 6, u.b_fo = u.b_fu = 100, u.t_fo = u.t_fu = 8;
    u.A = 2704.0;
    const double y_c = (1104.0 * 3.0 + 1600.0 * 50.0) / 2704.0;
    u.y_s = -y_c, u.z_s = 100.0;
    u.I_y = 6.0 * 184.0 * 184.0 * 184.0 / 12.0 + 2.0 * (100.0 * 512.0 / 12.0 + 800.0 * 96.0 * 96.0);
    u.I_z = 184.0 * 216.0 / 12.0 + 1104.0 * (y_c - 3.0) * (y_c - 3.0) +
            2.0 * (8.0 * 1e6 / 12.0 + 800.0 * (50.0 - y_c) * (50.0 - y_c));
    EXPECT_EQ(Check_Transverse_Stiffener(&u, &web, 0, 320, 320, 1.1, 0, f(), 1), 1);
    std::string text;
    for (const std::string& l : Print_Lines()) text += l + "\n";
    EXPECT_NE(text.find("I╬\\st╬r = 277.97 cm╬/4╬r (einseitig, Steife allein)  <  "_cp), std::string::npos) << text;
    EXPECT_NE(text.find("u/b) = 584.02 cm╬/4╬r  "_cp + NOT_OK), std::string::npos) << text;
}

TEST_F(StiffenerChecks, TransverseStiffenerCarriesTheForceOfTheLongitudinalStiffeners) {
    // Web 1000 × 10, a_1 = a_2 = 1500, in bending σ = 200 / -200; longitudinal flats 100 × 10
    // (1000 mm²) at 200 and 800 mm from the upper edge: σ = 120 and -120 there.  The panel's
    // compressive force: the web's triangle 200·500·10/2 = 500 kN and the upper flat 120·1000 =
    // 120 kN, N_c = 620 kN, against 200·(5000 + 1000)/2 = 600 kN: N_Ed = 620 kN,
    // σ_m = (2/1500)·620 000/1000 = 0.8267 N/mm²; the transverse flat 120 × 12 (e_max = 60):
    // u = π²·210000·60·1.1/(300·1000·355) = 1.2845, I_st,req = 0.8267/210000·(1000/π)⁴·(1 + 1.2845)
    // = 9.23 cm⁴ (the web's half alone, 250 kN, would ask 3.72 cm⁴).
    PlateRecord web = Plate(10, 1000, 1500);
    ProfileRecord strong = Flat_Bar(120, 12);
    BucklingStiffenerGroup group = Group(2, 100, 10);
    group.distance[0] = 200;
    group.distance[1] = 600;
    EXPECT_EQ(Check_Transverse_Stiffener(&strong, &web, 0, 200, -200, 1.1, 0, f(), 2, &group), 0);
    const std::vector<std::string> lines = Print_Lines();
    const auto has = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("u/b) = 9.23 cm╬/4╬r"_cp));
    EXPECT_TRUE(has("N╬\\Ed╬r = max(N╬\\c╬r; ╠╬\\c╬r"_cp + D + "A╬\\c╬r/2) = 620.0 kN"_cp));
    EXPECT_TRUE(has("Druckkraft des Beulfelds N╬\\c╬r = 620.0 kN,  gedrückte Fläche A╬\\c╬r = 60.00 cm²,  ╠╬\\c╬r = 200.0 N/mm²"_cp));
}

TEST_F(StiffenerChecks, TransverseStiffenerOtherCriteria) {
    PlateRecord web = Plate(10, 1000, 1500);
    ProfileRecord strong = Flat_Bar(120, 12);
    // Every criterion holds for a flat 120 × 12 under σ = 320.
    EXPECT_EQ(Check_Transverse_Stiffener(&strong, &web, 0, 320, 320, 1.1, 0, nullptr, 0), 0);
    // Both edges in tension: no deviation force, the rigid criterion holds.
    ProfileRecord flat = Flat_Bar(70, 7);
    EXPECT_EQ(Check_Transverse_Stiffener(&flat, &web, 0, -10, -20, 1.1, 0, nullptr, 0), 0);
    // Rigid end post: 2·A_st = 28.80 cm² < 4·1000·10²/100 = 40 cm².
    EXPECT_EQ(Check_Transverse_Stiffener(&strong, &web, 0, 320, 320, 1.1, 1, nullptr, 0), 1);
    // a_1 = 1000 < 2^½ b: I_min = 1.5·1000³·10³/1000² = 150 cm⁴ > I_sl of the flat 70 × 7.
    PlateRecord short_web = Plate(10, 1000, 1000);
    EXPECT_EQ(Check_Transverse_Stiffener(&flat, &short_web, 0, -10, -20, 1.1, 0, nullptr, 0), 1);
    // Without E: only the purple note, the result 0.
    PlateRecord no_E = Plate(10, 1000, 1500);
    no_E.material.E = 0.0;
    EXPECT_EQ(Check_Transverse_Stiffener(&strong, &no_E, 0, 320, 320, 1.1, 0, f(), 1), 0);
    std::vector<std::string> expected = {"Quersteifen:", "Die Quersteifen sind gesondert nachzuweisen " + WARN};
    EXPECT_EQ(Print_Lines(), expected);
}

TEST_F(StiffenerChecks, TorsionalBucklingOfLongitudinalStiffeners) {
    ProfileRecord flat = Flat_Bar(100, 10);
    // I_T/I_p = 31 233/3 341 667 = 0.935 % against 5.3·355/210000 = 0.896 %: holds;
    // against 5.3·460/210000 = 1.161 %: fails.
    PlateRecord s355 = Plate(10, 1000, 2000);
    PlateRecord s460 = Plate(10, 1000, 2000, 460);
    EXPECT_EQ(Check_Stiffener_Torsional_Buckling(&flat, &s355, nullptr, 0), 0);
    EXPECT_EQ(Check_Stiffener_Torsional_Buckling(&flat, &s460, nullptr, 0), 1);
    // A closed trapezoid without an earlier stiffness failure: 0 and no lines.
    ProfileRecord trapezoid = flat;
    trapezoid.type = PROFILE_TRAPEZOID;
    EXPECT_EQ(Check_Stiffener_Torsional_Buckling(&trapezoid, &s355, f(), 2), 0);
    EXPECT_TRUE(Print_Lines().empty());
    // Level 1, failed criterion: the red line and 1.
    Check_Stiffener_Torsional_Buckling(&flat, &s460, f(), 1);
    // The stiffness flag of the run: closed stiffener at level 2 gets the red note.
    StiffenerStiffnessFailedFlag = 1;
    EXPECT_EQ(Check_Stiffener_Torsional_Buckling(&trapezoid, &s355, f(), 2), 1);
    // No torsion constant: the purple note and the flag as result.
    ProfileRecord no_IT = flat;
    no_IT.I_T = 0.0;
    Reset_Stiffener_Stiffness_Flag();
    EXPECT_EQ(Check_Stiffener_Torsional_Buckling(&no_IT, &s355, f(), 1), 0);
    std::vector<std::string> expected = {
        "Längssteifen:"_cp,
        "Drillknicken:",
        "I╬\\T,st╬r/I╬\\p,st╬r = 0.93%  <  5.3"_cp + D + "f╬\\y╬r/E = 1.16%  "_cp + NOT_OK + "╬r"_cp,
        std::string(Get_Red_Colour_Code()) + "Drillknicken kann nicht ausgeschlossen werden" + Get_Colour_Off_Code() + " " +
            FAILED,
        "Längssteifen:"_cp,
        std::string(Get_Red_Colour_Code()) + "Erforderliche Mindeststeifigkeit der Steifen nicht eingehalten" +
            Get_Colour_Off_Code() + " " + FAILED,
        "Längssteifen:"_cp,
        "Drillknicken der Steifen ist gesondert zu untersuchen " + WARN,
    };
    EXPECT_EQ(Print_Lines(), expected);
    EXPECT_NEAR(Get_OLI_Left_Indent(), 0.0, 1e-9);
}

// EN 1993-1-5 9.2.1(8) names St. Venant's torsion constant; the section values of a flat bar took
// its thin limit h t³/3 from h/t = 5 on (the stocky ones had a table).  Flats of S355 whose values
// come from the profile check, against 5.3 f_y/E = 5.3·355/210 000 = 0.896 % (t <= 40) and
// 5.3·335/210 000 = 0.845 % (250 × 45, t > 40).  I_p = t h³/3 + h t³/12 about the edge at the
// plate; I_T = h t³/3 [1 - 192/π⁵ (t/h) Σ tanh(kπh/2t)/k⁵] with Σ = 31/32 ζ(5) = 1.004524 (k odd,
// tanh = 1 to 10⁻⁴ from h/t = 3):
//   136 × 13: factor 1 - 0.627411·0.095588·1.004524 = 0.939756, I_T = 99 597.3·0.939756 = 93 597,
//     I_p = 10 900 309 + 24 899 = 10 925 208: 0.857 % < 0.896 %, not excluded (h t³/3: 0.912 %, "ok");
//   180 × 20: factor 0.929972, I_T = 446 387, I_p = 38 880 000 + 120 000: 1.145 % (h t³/3: 1.231 %);
//   250 × 45: factor 0.886555, I_T = 6 732 278, I_p = 234 375 000 + 1 898 438: 2.849 % (3.214 %).
TEST_F(StiffenerChecks, FlatStiffenersTakeStVenantsTorsionConstant) {
    auto flat = [](double h, double t) {
        ProfileRecord p;
        Reset_Profile_Record(&p);
        p.type = PROFILE_FLAT_BAR;
        p.h = h;
        p.t_w = t;
        Set_Material_Defaults(&p.material);
        p.material.grade = 2;
        EXPECT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0);
        return p;
    };
    PlateRecord web = Plate(10, 1200, 2400);
    const struct {
        double h, t, I_T;
        bool longitudinal;
        int result;
        const char* line;
    } cases[] = {
        {136, 13, 93597, true, 1, "I╬\\T,st╬r/I╬\\p,st╬r = 0.86%  <  5.3"_cp},
        {180, 20, 446387, false, 0, "I╬\\T,st╬r/I╬\\p,st╬r = 1.14%  >  5.3"_cp},
        {250, 45, 6732278, false, 0, "I╬\\T,st╬r/I╬\\p,st╬r = 2.85%  >  5.3"_cp},
    };
    for (const auto& c : cases) {
        ProfileRecord p = flat(c.h, c.t);
        EXPECT_NEAR(p.I_T, c.I_T, 2e-5 * c.I_T) << c.h << " x " << c.t;
        Clear_List();
        if (c.longitudinal)
            EXPECT_EQ(Check_Stiffener_Torsional_Buckling(&p, &web, f(), 1), c.result) << c.h;
        else
            Check_Transverse_Stiffener(&p, &web, 0, 0, 0, 1.1, 0, f(), 1);
        std::string text;
        for (const std::string& l : Print_Lines()) text += l + "\n";
        EXPECT_NE(text.find(c.line), std::string::npos) << c.h << " x " << c.t << "\n" << text;
        EXPECT_EQ(text.find("Drillknicken kann nicht ausgeschlossen werden") != std::string::npos, c.result == 1) << c.h;
    }
}

TEST_F(StiffenerChecks, TorsionalBucklingTakesTheStiffenersOwnThickness) {
    // S355 with the user's strengths 345 / 335 / 295 N/mm² (t <= 40 / <= 80 / > 80 mm).  A web
    // 45 mm thick (f_y = 335) carries flat stiffeners 366 × 35 (f_y = 345 of their own thickness).
    // EN 1993-1-5 9.2.1(8) takes f_y of the stiffener: 5.3·345/210 000 = 0.871 %, while the web's
    // f_y would give 5.3·335/210 000 = 0.845 %.  I_p = 35·366³/3 + 366·35³/12 = 5732.998·10⁵ mm⁴,
    // I_T = 366·35³/3 (1 - 0.63·35/366) = 49.156·10⁵ mm⁴: I_T/I_p = 0.857 % < 0.871 %: torsional
    // buckling is not excluded for a transverse and for a longitudinal stiffener alike (with the
    // web's 335 N/mm² both passed).
    MaterialRecord steel;
    Set_Material_Defaults(&steel);
    steel.grade = 2;
    steel.user_values = 1;
    steel.f_y_1 = 345, steel.f_u_1 = 470, steel.f_y_2 = 335, steel.f_u_2 = 470, steel.f_y_3 = 295, steel.f_u_3 = 450;
    ASSERT_EQ(Check_Material_for_Thickness(&steel, 120, nullptr, 0, ""), 0);
    EXPECT_EQ(steel.f_y, 295.0);  // the girder's record at its thickest plate
    PlateRecord web = Plate(45, 2000, 3000);
    Copy_Material_for_Plate(&steel, &web.material, web.thickness);
    EXPECT_EQ(web.material.f_y, 335.0);
    ProfileRecord flat = Flat_Bar(366, 35);
    EXPECT_EQ(Get_Stiffener_Yield_Strength(&flat, &web), 345.0);
    EXPECT_EQ(Check_Stiffener_Torsional_Buckling(&flat, &web, f(), 1), 1);
    EXPECT_EQ(Check_Transverse_Stiffener(&flat, &web, 0, 0, 0, 1.1, 0, f(), 1), 1);
    const std::string line = "I╬\\T,st╬r/I╬\\p,st╬r = 0.86%  <  5.3"_cp + D + "f╬\\y╬r/E = 0.87%  "_cp + NOT_OK +
                             "╬r  f╬\\y╬r = 345 N/mm² (Steife)"_cp;
    const std::vector<std::string> lines = Print_Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 2);
}

}  // namespace
