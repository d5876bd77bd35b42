// The print lists of the shipped example positions (examples/160, 162, 163) at the detail levels
// 0 (minimal), 1 (standard) and 2 (detailed), and of 160 also at level 3 (the result table of the
// combinations), compared byte for byte with reviewed files in tests/shell/expected/.  The
// engineering values in them were checked by hand when the files were reviewed (see the example
// notes in tests/shell/example_positions_test.cpp); with STEGBLECH_UPDATE_EXPECTED set the files
// are written anew: render them (build/stegblech-pdf) and review them before keeping them.
#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "plate_buckling/plate_buckling.h"
#include "printlist/figure_render.h"
#include "shell/position_fixture.h"

class ExamplePrintLists : public PositionFixture {
protected:
    // The print list of the shipped example at the detail level, as the batch run writes it, with
    // the record changed first when asked.
    std::string List_Of_Example(int application, int level, void (*change)(PositionRecord*) = nullptr) {
        if (!Read_Example(application)) return "";
        if (change != nullptr) change(&record);
        record.print_settings.detail_level = level;
        Reset_OLI_Heading_Writer();
        return Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
    }
};

TEST_F(ExamplePrintLists, MatchTheReviewedFiles) {
    const struct {
        int application;
        int level;
        const char* verdict;  // a text the list must hold (code page 850)
    } cases[] = {
        {160, 0, nullptr},
        {160, 1, "Maximale Ausnutzung"},
        {160, 2, "Maximale Ausnutzung"},
        {160, 3, "Ausnutzungen"},
        {162, 0, nullptr},
        {162, 1, "Ermüdungsnachweis"_cp},
        {162, 2, "Nachweis der Kerbspannungen"},
        {163, 0, nullptr},
        {163, 1, "Stegpressung (GZT)"},
        {163, 2, "Querlastbeulen (GZT)"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Read_Example(c.application));
        record.print_settings.detail_level = c.level;
        Reset_OLI_Heading_Writer();  // each list numbers its chapters from 1, as a run does
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        EXPECT_EQ(record.check_error, 0) << c.application << " level " << c.level;
        EXPECT_EQ(record.print_settings.detail_level, c.level);
        if (c.verdict != nullptr) {
            EXPECT_NE(text.find(c.verdict), std::string::npos) << c.application << " level " << c.level;
        }
        Expect_Matches_Expected_File_In(
            "shell", text, "example_" + std::to_string(c.application) + "_level" + std::to_string(c.level) + ".oli");
    }
}

// The plate-buckling example (examples/160) by the reduced-stress method: with two compressed
// stiffeners, both lumped sit at the resultant of the two columns' forces (EN 1993-1-5 A.2.1).
// Combination 1: the columns A_sl,1 = 4956 mm² at 300 mm (σ_sl = 101.9 N/mm²) and A_sl,2 =
// 4380 mm² at 600 mm (39.2 N/mm²) below the web's upper edge:
// e = (101.9·4956·300 + 39.2·4380·600)/(101.9·4956 + 39.2·4380) = 376.1 mm (weighted by the
// stresses alone, as if the areas were equal: 383.3 mm).
TEST_F(ExamplePrintLists, ReducedStressMethodLumpsTheStiffenersAtTheirForces) {
    const std::string text = List_Of_Example(160, 2, [](PositionRecord* r) { r->plate_buckling.method = 2; });
    EXPECT_EQ(record.check_error, 0);
    EXPECT_NE(text.find("beide Steifen mit b╬\\1╬r = 376.1 mm"_cp), std::string::npos);
}

// The plate-buckling example (examples/160) with α_cr from the eigenvalue tool for combined
// loading, A_eff under N alone and W_eff under M alone.  Combination 3 (N = -1200 kN, M = 2000
// kNm): in the pass of A_eff the web's sub-panel 3 (900 × 12 mm, between the lower stiffener and
// the lower flange) carries the uniform N stress, so its σ_cr is that of uniform compression
// (EN 1993-1-5 4.4(2), Table 4.1, k_σ = 4):
//   σ_cr = 4·189 800·(12/900)² = 134.97 N/mm², λ_p = (355/134.97)^½ = 1.6218,
//   ρ = (1.6218 - 0.055·4)/1.6218² = 0.5330, b_c,eff = 0.5330·900 = 479.7 mm.
// The tool's own model of that panel under uniform compression, a second call, must give the
// same σ_cr (the energy method lies above the closed value: within 1 %).  The combination's
// α_cr (found for N + M, where this sub-panel is mostly in tension) scaled the N stress to
// 28.372·29.4 = 832.8 N/mm² instead, which left the sub-panel whole (ρ = 1).
TEST_F(ExamplePrintLists, EffectiveAreaPassesTakeTheToolsFactorsOfTheirOwnStresses) {
    double a = 0.0;
    const std::string text = List_Of_Example(160, 2, [](PositionRecord* r) {
        r->plate_buckling.coefficient_source = 1;
        r->plate_buckling.tool_combined_loading = 1;
    });
    a = record.transverse_spacing;
    EXPECT_EQ(record.check_error, 0);
    const size_t pass = text.find("Effektive Querschnittsfläche╬r für N╬\\Ed╬r = -1200.0 kN (Druck)"_cp);
    ASSERT_NE(pass, std::string::npos);
    const size_t panel = text.find("Einzelfeld 3:", pass);
    ASSERT_NE(panel, std::string::npos);
    const std::string critical = "kritische Beulspannung ╠╬\\cr,p╬r = ║╬\\cr╬r╬/.╬r╠╬\\Ed╬r = "_cp;
    const size_t at = text.find(critical, panel);
    ASSERT_NE(at, std::string::npos);
    const double sigma_cr = std::stod(text.substr(at + critical.size()));
    EXPECT_GE(sigma_cr, 134.97 - 0.05);
    EXPECT_LE(sigma_cr, 1.01 * 134.97);
    // The second method: the tool on the plate 900 × 12 × a alone under 100 N/mm² uniform.
    PlateRecord plate;
    Reset_Plate_Record(&plate);
    Copy_Material_Record(&record.girder_profile.material, &plate.material);
    plate.thickness = 12.0;
    plate.width = 900.0;
    plate.length = a;
    const double alpha_uniform =
        Calc_Alpha_Cr_With_Eigenvalue_Tool(&plate, 100.0, 100.0, 0.0, 0.0, 0, 0.0, 0.0, nullptr, 0, nullptr);
    EXPECT_NEAR(sigma_cr, alpha_uniform * 100.0, 0.05 + 0.001 * sigma_cr);
    const std::string width = "wirksame Breite b╬\\c,eff╬r = ╦╬/.╬rb = "_cp;
    const size_t w = text.find(width, at);
    ASSERT_NE(w, std::string::npos);
    EXPECT_NEAR(std::stod(text.substr(w + width.size())), 479.7, 0.01 * 479.7);
}

// The wheel load of the fatigue example (examples/162) worked by hand.  HE 400 A: t_w 11, t_f 19,
// r 27 mm; rail A 75 worn by 25 %: h_r 76.2 mm, foot b_r 200 mm, A_r 65.0 cm², I_r 381 cm⁴,
// fixed shear-rigid; F_z,Ed = 110 kN.
//   EN 1993-6 Table 5.1: b_eff = b_r + h_r + t_f = 200 + 76.2 + 19 = 295.2 mm (not above b = 300),
//   A_f = 295.2 · 19 = 5608.8 mm², I_f,eff = 295.2 · 19³ / 12 = 168 731 mm⁴.  The worn rail's
//   centroid: the new A 75 (A 71.6 cm², centroid 85 - 49.7 = 35.3 mm above the foot) less the worn
//   slab 75 × 8.8 mm at 80.6 mm: (7160 · 35.3 - 660 · 80.6) / 6500 = 30.70 mm above the foot, 45.50
//   below the worn top.  Centroid of rail and flange strip from the rail top z_c = (6500 · 45.50 +
//   5608.8 · 85.7) / 12 108.8 = 64.120 mm; I_rf = 3 810 000 + 6500 · 18.621² + 5608.8 · 21.580² +
//   168 731 = 8 844 382 mm⁴ = 884.44 cm⁴; l_eff = 3.25 · (I_rf / t_w)^(1/3) = 302.2 mm.
//   Load lengths: s_s = l_eff - 2 t_f = 264.2 mm at the flange's outer face, s_w = l_eff + 2 r =
//   356.2 mm at the root of the web.
//   Local stresses (EN 1993-6 5.7.1, 5.7.2): at the rail σ_oz = -110 000 / (264.21 · 11) =
//   -37.8 N/mm², τ_o = 0.2 · 37.85 = 7.6 N/mm² (given for information: no notch point lies at
//   the flange's outer face); at the web σ_oz = -110 000 / (356.21 · 11) =
//   -28.1 N/mm², τ_o = 5.6 N/mm².
//   The wheel entered centric bends the web by e_y = t_w/2 = 5.5 mm (EN 1993-6 5.7.3; class S2
//   keeps e_y below b_k/4): I_T = flange 300 × 19 by St. Venant's series 65.85 + rail A 75 237.0 =
//   302.85 cm⁴, a = 6000, h_w = 352: x = π 352/6000 = 0.18431, η = (0.75 · 6000 · 11³/3 028 500 ·
//   sinh² x/(sinh 2x − 2x))^½ = 2.8433, σ_T = 6 · 110 000 · 5.5/(6000 · 11²) · η tanh η = 5.0 ·
//   2.8242 = 14.12 N/mm².
//   Web points 5 and 16 (no global shear): Δσ_z = 28.07 + 14.12 = 42.19, Δτ = 2 · 5.615 = 11.23
//   N/mm²; with λ of class S3 for the wheel passages (EN 1991-3 Table 2.12: λ_σ 0.397, λ_τ 0.575):
//   Δσ_z,f = 0.397 · 42.19 = 16.8 N/mm², Δτ_f = 0.575 · 11.23 = 6.5 N/mm²; γ_Mf = 1.15 with
//   Δσ_C 160 and Δτ_C 100 N/mm²: U_Δσz = 1.15 · 16.75 / 160 = 0.120, U_Δτ = 1.15 · 6.46 / 100 = 0.074.
TEST_F(ExamplePrintLists, FatigueExampleWheelLoadWorkedByHand) {
    const std::string text = List_Of_Example(162, 2);
    EXPECT_EQ(record.check_error, 0);
    const struct {
        const char* what;
        const char* line;  // code page 850
    } cases[] = {
        {"F_z", "vertikale Radlast F╬\\z╬r = 110.0 kN"_cp},
        {"I_rf", "I╬\\rf╬r = 884.44 cm"_cp},
        {"l_eff", "(I╬\\rf╬r/t╬\\w╬r)╬/1/3╬r = 302.2 mm"_cp},
        {"s_s", "s╬\\s╬r = l╬\\eff╬r − 2╬/.╬rt╬\\f╬r = 264.2 mm"_cp},
        {"s_w", "s╬\\w╬r = l╬\\eff╬r + 2╬/.╬rr = 356.2 mm"_cp},
        {"rail", "an der Schiene ╠╬\\oz╬r = -37.8 N/mm², Í╬\\o╬r = 7.6 N/mm² (Angabe, kein Kerbpunkt)"_cp},
        {"web", "am Trägersteg ╠╬\\oz╬r = -28.1 N/mm², Í╬\\o╬r = 5.6 N/mm²"_cp},
        {"local formula", "lokale Spannungen ╠╬\\oz╬r = −F/(s╬/.╬rt), Í╬\\o╬r = 0.2╬/.╬r|╠╬\\oz╬r| (EN 1993-6 5.7.1, 5.7.2) "_cp
                          "mit F = 110.0 kN, t = t╬\\w╬r = 11.0 mm ..."_cp},
        {"web bending", "= (6╬/.╬rM╬\\T╬r)/(a╬/.╬rt╬\\w╬r²)╬/.╬r┴╬/.╬rtanh(┴) = 14.1 N/mm²"_cp},
        {"ranges", "úÍ = 11.2 N/mm²╬tú╠╬\\z╬r = 42.2 N/mm²"_cp},
        {"fatigue ranges", "úÍ╬\\E,2╬r = 6.5 N/mm²╬tú╠╬\\E,2,z╬r = 16.8 N/mm²"_cp},
        {"U shear", "U╬\\úÍ╬r = 0.074"_cp},
        {"U local", "U╬\\ú╠z╬r = 0.120"_cp},
    };
    for (const auto& c : cases) EXPECT_NE(text.find(c.line), std::string::npos) << c.what;
}

// The standard list of the fatigue example (level 1) names what its numbers come from.
//   Behind l_eff the I_rf of rail and flange strip worked above: 884.44 cm⁴, and t_w = 11.0 mm.
//   The net section at the clamp bolts' holes (points 33 and 34, d_0 = 18 mm through the top flange
//   at y = ±75 mm): the gross HE 400 A has A = 158.98 cm², z_s = 195.0 mm below its top and
//   I_y = 45 069.80 cm⁴ (as printed above it; catalogue 159.0 cm², 45 070 cm⁴).  Less two holes
//   2 · 18 · 19 = 684 mm² at 9.5 mm below the top: A = 15 898 - 684 = 15 214 mm² = 152.14 cm²,
//   z_s = (15 898 · 195.0 - 684 · 9.5) / 15 214 = 203.34 mm,
//   I_y = 45 069.80e4 + 15 898 · 8.340² - 684 · 193.84² - 2 · 18 · 19³ / 12 = 42 608.26 cm⁴.
TEST_F(ExamplePrintLists, FatigueExampleNamesInertiaAndNetSectionAtTheStandardLevel) {
    const std::string text = List_Of_Example(162, 1);
    EXPECT_EQ(record.check_error, 0);
    EXPECT_NE(text.find("(I╬\\rf╬r/t╬\\w╬r)╬/1/3╬r = 302.2 mm,  I╬\\rf╬r = 884.44 cm╬/4╬r,  t╬\\w╬r = 11.0 mm"_cp),
              std::string::npos);
    const std::string head = "Nettoquerschnitt an den Schraubenlöchern (d╬\\0╬r = 18.0 mm): A = "_cp;
    const std::size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos);
    double A = 0.0, z_s = 0.0, I_y = 0.0;
    ASSERT_EQ(std::sscanf(text.c_str() + at + head.size(), "%lf cm\xFD,  z\xCE\\s\xCEr = %lf mm, I\xCE\\y\xCEr = %lf", &A,
                          &z_s, &I_y),
              3);
    EXPECT_NEAR(A, 152.14, 0.005);
    EXPECT_NEAR(z_s, 203.34, 0.05);
    EXPECT_NEAR(I_y, 42608.26, 0.02);
}

// The tables of the fatigue check keep one column per stress: every point's Δσ_x stands in the
// same field of its line (the k-th tab of a block goes to the k-th column), whether or not the
// point carries the wheel's local ranges and the mark of their factors (points 5 and 16) or only
// the longitudinal range (points 1, 10, 11, 20 at the flange tips).
TEST_F(ExamplePrintLists, FatigueTablesSetEachRangeInItsColumn) {
    const std::string tab = "╬t"_cp;
    for (int level : {1, 2}) {
        const std::string text = List_Of_Example(162, level);
        const struct {
            const char* title;
            const char* value;  // the Δσ_x of a point line
        } tables[] = {
            {"/ Spannungsschwingbreiten", "ú╠╬\\x╬r ="_cp},
            {"Spannungsschwingbreiten infolge Ermüdung"_cp, "ú╠╬\\E,2,x╬r ="_cp},
            {"zul. Kerbspannungen", "ú╠╬\\C,x╬r/└╬\\Mf╬r ="_cp},
        };
        for (const auto& t : tables) {
            const std::size_t begin = text.find(t.title);
            ASSERT_NE(begin, std::string::npos) << t.title;
            const std::size_t end = text.find("#END_OF_TEXT", begin);
            std::stringstream block(text.substr(begin, end - begin));
            std::set<std::size_t> fields;
            int points = 0;
            for (std::string line; std::getline(block, line);) {
                const std::size_t v = line.find(t.value);
                if (v == std::string::npos || line.find(tab) == std::string::npos) continue;
                std::size_t tabs = 0;
                for (std::size_t k = line.find(tab); k < v; k = line.find(tab, k + 1)) ++tabs;
                fields.insert(tabs);
                ++points;
            }
            EXPECT_EQ(points, 8) << t.title << " level " << level;
            EXPECT_EQ(fields.size(), 1u) << t.title << " level " << level;
        }
    }
}

// The serviceability check of examples/163 (HE 300 B, t_w 11 mm, the rail of examples/162, so
// l_eff = 302.2 mm as worked above) has no internal forces of its own: the list says so with the
// forces at zero and that the wheel's local stresses alone enter, before the check at the top
// edge of the web: σ_oz = -110 000 / (302.21 · 11) = -33.1 N/mm² (EN 1993-6 5.7.1).
TEST_F(ExamplePrintLists, ServiceabilityCheckWithoutForcesSaysSo) {
    const std::string text = List_Of_Example(163, 1);
    EXPECT_EQ(record.check_error, 0);
    const std::size_t sls = text.find("Elastisches Verhalten (GZG)");
    ASSERT_NE(sls, std::string::npos);
    const char* const in_order[] = {
        "Schnittgrößen (GZG): N╬\\Ed,ser╬r = 0.0 kN, M╬\\y,Ed,ser╬r = 0.0 kNm, V╬\\z,Ed,ser╬r = 0.0 kN"_cp,
        "In den Nachweis gehen nur die lokalen Spannungen aus der Radlast ein."_cp,
        "Radlastpressung an der Stegoberkante:",
        "lokale Spannungen ╠╬\\oz,Ed,ser╬r = -33.1 N/mm²"_cp,
    };
    // Serviceability values as EN 1993-6 7.3 names them (sigma_Ed,ser); the ultimate limit state
    // before them keeps Ed.
    EXPECT_LT(text.find("lokale Spannungen ╠╬\\oz,Ed╬r"_cp), sls);
    std::size_t at = sls;
    for (const char* line : in_order) {
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << line;
    }
    // The ultimate limit state has its forces (M_y,Ed 100 kNm, V_z,Ed 130 kN): no such note there.
    EXPECT_EQ(text.find("Schnittgrößen (GZT)"_cp), std::string::npos);
}

// The legend under the result table of the combinations (examples/160 at level 3) separates
// its items; they ran together when every item after the first was taken for the first.
TEST_F(ExamplePrintLists, ResultTableLegendSeparatesItsItems) {
    const std::string text = List_Of_Example(160, 3);
    EXPECT_NE(text.find("U╬\\p╬r: Ausnutzung aus Plattenbeulen;  U╬\\v╬r: Ausnutzung aus Schubbeulen;  "_cp
                        "U: Gesamtausnutzung"),
              std::string::npos);
}

// Shear buckling of sub-panel 3 of examples/160 (web 1500 x 12 mm, S 355, a = 2500 mm, γM1 1.1,
// sub-panel depth 900 mm): the sub-panel gives λ_w only (EN 1993-1-5 5.3(5)), V_bw,Rd of 5.2 takes
// the whole web:  h_wi/t_w = 900/12 = 75.00;  a/h_wi = 2500/900 = 2.78;
//   V_bw,Rd = 0.815 · 355 · 1500 · 12 / (√3 · 1.1) = 2733 kN (with h_wi = 900 mm it would be 1640 kN).
// Final reduction factor after EN 1993-1-5 4.5.4(1) reads ρ_c = (ρ - χ_c) ξ (2 - ξ) + χ_c.
TEST_F(ExamplePrintLists, SubPanelDepthAndWebDepthAreNamedApart) {
    const std::string text = List_Of_Example(160, 1);
    EXPECT_EQ(record.check_error, 0);
    const char* const lines[] = {
        "Schubbeulen: h╬\\wi╬r/t╬\\w╬r = 75.00"_cp,
        "Schubbeulwert für a/h╬\\wi╬r = 2.78 > 1:  k╬\\Í╬r = 5.34 + 4/(a/h╬\\wi╬r)² = 5.86"_cp,
        "  mit h╬\\w╬r = 1500.0 mm (ganzer Steg, ╝╬\\w╬r aus h╬\\wi╬r = 900.0 mm),  t╬\\w╬r = 12.0 mm"_cp,
        "endgültiger Abminderungsfaktor ╦╬\\c╬r = (╦−╝╬\\c╬r)"_cp,
    };
    for (const char* line : lines) EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("╦╬\\╬r = (╦╬\\╬r-"_cp), std::string::npos);
}

// Patch loading of examples/163 at level 1 names every value behind λ_F.  Web 262 x 11 mm,
// no transverse stiffeners: a unbounded, h_w/a = 0, k_F = 6 + 2·0² = 6 (EN 1993-1-5 Figure 6.1,
// type (a)), no made-up length printed; F_cr = 0.9 · 6 · 210 000 · 11³ / 262 = 5760.9 kN (6.5).
TEST_F(ExamplePrintLists, PatchLoadingPrintsItsCriticalLoadAndPanelLength) {
    const std::string text = List_Of_Example(163, 1);
    EXPECT_EQ(record.check_error, 0);
    const char* const lines[] = {
        "Steg ohne Quersteifen: Beulfeldlänge a unbegrenzt, h╬\\w╬r/a = 0"_cp,
        "kritische Beullast F╬\\cr╬r = 0.9╬/.╬rk╬\\F╬r╬/.╬rE╬/.╬rt╬\\w╬r·/h╬\\w╬r = 5760.9 kN,  k╬\\F╬r = 6.00  "_cp
        "(ohne Quersteifen: h╬\\w╬r/a = 0)"_cp,
    };
    for (const char* line : lines) EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("26200.0 mm"), std::string::npos);
}

// One sign convention through the plate-buckling list of examples/160: the forces keep the input's
// sign (N > 0 tension, M_y > 0 tension at the lower edge) in the headings and in the body, the
// stresses of the check are compression positive.  Combination 1: N = -500 kN, M_y = 3200 kNm.
//   Axial pass: N_Ed = -500.0 kN, compression.  Bending pass under the moment that the section
//   carries, M_Ed' = M_Ed - ΔM_Ed = 3192.8 kNm (EN 1993-1-5 4.6(1) eq. (4.14), below).
//   Flange share (EN 1993-1-5 5.4(2)) under the compression: f_N,f = 1 - 500 000/((2·400·25)·355/1.0)
//   = 1 - 500 000/7 100 000 = 0.930.
//   Shift of the centroid (web 1500 × 12, flanges 400 × 25, flats 120 × 12 at 300 and 600 mm below
//   the web's top, gross A = 40 880 mm², z_s = 753.86 mm): under N alone one ρ_c = 0.5424 for the
//   compression zone but its edge parts (EN 1993-1-5 4.5.1(4)): top edge 147 mm whole (z 25 … 172),
//   ρ_c·147 = 79.73 and ρ_c·144 = 78.11 beside flat 1, ρ_c·144 and ρ_c·239.6 = 129.96 beside flat 2,
//   the plate under each flat ρ_c·12 = 6.51 mm, the flats ρ_c·1440 = 781.1 mm², bottom edge 239.6 mm
//   whole (z 1285.4 … 1525): A_eff = 30 748 mm², z_s,eff = 740.63 mm (with the plate under the
//   flats whole 30 880 mm², 739.49 mm).  ΔM_Ed = N·Δz_s = (-500)·(740.63 - 753.86)·10⁻³ = +6.62
//   kNm, so M_Ed' = 3200.00 - 6.62 = 3193.38 kNm, of the sign of M_Ed.
TEST_F(ExamplePrintLists, PlateBucklingForcesKeepTheInputSign) {
    const std::string text = List_Of_Example(160, 2);
    EXPECT_EQ(record.check_error, 0);
    const char* const lines[] = {
        "Vorzeichen: N > 0 Zug, M╬\\y╬r > 0 Zug am unteren Rand; Spannungen im Beulnachweis: Druck positiv"_cp,
        "Lk 1: N╬\\Ed╬r = -500.0 kN, M╬\\y,Ed╬r = 3200.0 kNm"_cp,
        "Effektive Querschnittsfläche╬r für N╬\\Ed╬r = -500.0 kN (Druck), M╬\\Ed╬r = 0"_cp,
        "Effektives Widerstandsmoment╬r für M╬\\Ed╬r' = M╬\\Ed╬r − úM╬\\Ed╬r = 3193.4 kNm, N╬\\Ed╬r = 0"_cp,
        "N╬\\Ed╬r = -500.0 kN (Druck):  f╬\\N,f╬r = 1 − |N╬\\Ed╬r|/((A╬\\f1╬r+A╬\\f2╬r)╬/.╬rf╬\\y╬r/└╬\\M0╬r) = 0.930"_cp,
        "|M╬\\Ed╬r| = 3200.00 kNm < M╬\\f,Rd╬r"_cp,
        "úM╬\\Ed╬r = 6.62 kNm"_cp,
        "M╬\\Ed╬r' = M╬\\Ed╬r − úM╬\\Ed╬r = 3193.38 kNm"_cp,
    };
    for (const char* line : lines) EXPECT_NE(text.find(line), std::string::npos) << line;
    // No force of the opposite sign: the compression-positive values of the checks stay inside.
    const char* const gone[] = {
        "für N╬\\Ed╬r = 500.0 kN"_cp, "für M╬\\Ed╬r = -3200.0 kNm"_cp, "= -3193.38 kNm"_cp, "N╬\\Ed╬r > 0:"_cp,
    };
    for (const char* line : gone) EXPECT_EQ(text.find(line), std::string::npos) << line;
}

// The figure of the bending pass shows the stresses of the moment that pass carries, M_Ed' =
// M_Ed - ΔM_Ed, once: combination 1 of examples/160, M_Ed' = 3200 - 6.62 = 3193.38 kNm (worked in
// PlateBucklingForcesKeepTheInputSign) on the effective section printed beside it (z_s,eff = 762.7
// mm, I_y,eff = 1 515 959.80 cm⁴, h = 1550 mm): top 3193.38e6·762.7/1.51595980e10 = 160.66, bottom
// 3193.38e6·(1550 - 762.7)/1.51595980e10 = 165.85 N/mm², drawn as "161" and "-166".  Taking ΔM_Ed
// off a second time (3186.76 kNm) gives 160.33 at the top, "160".
TEST_F(ExamplePrintLists, BendingPassFigureTakesTheShiftedMomentOnce) {
    const std::string text = List_Of_Example(160, 2);
    const std::string caption = "Bild: Effektiver Querschnitt für M╬\\Ed╬r' = 3193.4 kNm, N╬\\Ed╬r = 0"_cp;
    const size_t at = text.find(caption);
    ASSERT_NE(at, std::string::npos);
    // The figure's commands follow its caption, up to the next figure's caption.
    const size_t to = text.find("Bild: "_cp, at + caption.size());
    const std::string figure = text.substr(at, to == std::string::npos ? std::string::npos : to - at);
    EXPECT_NE(figure.find("«161»"_cp), std::string::npos);
    EXPECT_NE(figure.find("«-166»"_cp), std::string::npos);
    EXPECT_EQ(figure.find("«160»"_cp), std::string::npos);
}

// The crane-runway lists state their one convention where the combinations are listed: the
// stresses of 162 and 163 are tension positive (σ_x = -77.9 N/mm² at the top of the fatigue
// example under M_y = +180 kNm, σ_oz of the wheel negative).
TEST_F(ExamplePrintLists, CraneRunwayListsStateTheirSignConvention) {
    for (int application : {162, 163}) {
        const std::string text = List_Of_Example(application, 1);
        EXPECT_EQ(record.check_error, 0) << application;
        EXPECT_NE(text.find("Vorzeichen: N > 0 Zug, M╬\\y╬r > 0 Zug am unteren Rand; Spannungen: Zug positiv"_cp),
                  std::string::npos)
            << application;
    }
}

// The material values behind the checks, once below the steel grade.
//   examples/160, S 355, web 12 and flanges 25 mm: all in t ≤ 40 mm, f_y = 355 N/mm² (EN 1993-1-1
//   Table 3.1), ε = (235/355)^½ = 0.8136; E = 210 000, G = E/(2·1.3) = 80 769 N/mm²; η = 1.20 of
//   the German annex to EN 1993-1-5 5.1(2) for steel up to S 460.
//   The same with the upper flange 50 mm thick: 40 < t ≤ 80 mm gives f_y = 335 N/mm²,
//   ε = (235/335)^½ = 0.8376.
//   examples/162, S 235 (HE 400 A, t ≤ 19 mm): f_y = 235, ε = 1.00; the wheel load is taken as
//   entered, no dynamic factor is applied by the program.
TEST_F(ExamplePrintLists, MaterialValuesOfTheChecksArePrinted) {
    std::string text = List_Of_Example(160, 1);
    const char* const lines_160[] = {
        "f╬\\y╬r = 355 N/mm² für t ¾ 40 mm (EN 1993-1-1 Tab. 3.1),  ¥ = √(235/f╬\\y╬r) = 0.81"_cp,
        "E = 210000 N/mm²,  G = E/(2╬/.╬r(1+ã)) = 80769 N/mm²,  ã = 0.3"_cp,
        "┴ = 1.20 (EN 1993-1-5 5.1(2), NA: Deutschland)"_cp,
    };
    for (const char* line : lines_160) EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("40 < t ¾ 80 mm"_cp), std::string::npos);

    text = List_Of_Example(160, 1, [](PositionRecord* r) { r->girder_profile.t_fo = 50.0; });
    EXPECT_NE(text.find("f╬\\y╬r = 355 N/mm² für t ¾ 40 mm (EN 1993-1-1 Tab. 3.1)"_cp), std::string::npos);
    EXPECT_NE(text.find("f╬\\y╬r = 335 N/mm² für 40 < t ¾ 80 mm,  ¥ = √(235/f╬\\y╬r) = 0.84"_cp),
              std::string::npos);

    text = List_Of_Example(162, 1);
    EXPECT_NE(text.find("f╬\\y╬r = 235 N/mm² für t ¾ 40 mm (EN 1993-1-1 Tab. 3.1),  ¥ = √(235/f╬\\y╬r) = 1.00"_cp),
              std::string::npos);
    EXPECT_NE(text.find("Radlast wie eingegeben: der Schwingbeiwert ┐╬\\fat╬r (EN 1991-3 2.12.1) wird nicht angesetzt, "_cp
                        "F╬\\z╬r muss ihn enthalten"_cp),
              std::string::npos);
    // The η of plate buckling (EN 1993-1-5 5.1(2)) is not 162's (the web bending names its own η).
    EXPECT_EQ(text.find("┴ = 1.20 (EN 1993-1-5"_cp), std::string::npos);
}

// The local shear stress of examples/163 with its formula and value (EN 1993-6 5.7.2): HE 300 B,
// t_w 11 mm, s_w 356.2 mm, F_z,Ed = 150 kN: σ_oz = -150 000/(11·356.2) = -38.28 N/mm²,
// τ_oxz = 0.2·(-38.28) = -7.66 N/mm².
TEST_F(ExamplePrintLists, LocalShearStressShowsItsFormulaWithValues) {
    const std::string text = List_Of_Example(163, 2);
    EXPECT_NE(text.find("zugehörige lokale Schubspannung (EN 1993-6 5.7.2) Í╬\\oxz,Ed╬r = 0.2╬/.╬r╠╬\\oz,Ed╬r = "_cp
                        "0.2╬/.╬r(-38.3 N/mm²) = -7.7 N/mm²"_cp),
              std::string::npos);
}

// A failed prerequisite is named in the end result with its two values.
//   Longitudinal stiffeners 150 × 12 instead of 120 × 12 (EN 1993-1-5 9.2.1(8)):
//   St. Venant's I_T = 150·12³/3·(1 - 192/π⁵·0.08·1.004524) = 86 400·0.949580 = 82 044 mm⁴,
//   I_p = 12·150³/3 + 150·12³/12 = 13 521 600 mm⁴, I_T/I_p = 0.607 % < 5.3·f_y/E = 5.3·355/210 000
//   = 0.896 %.
//   Transverse stiffeners 120 × 20 instead of 180 × 20 at the rigid end post (EN 1993-1-5 9.3.1):
//   2·A_st = 2·120·20 = 4800 mm² = 48.00 cm² < 4·h_w·t_w²/e = 4·1500·12²/150 = 57.60 cm²
//   (e = 0.1·h_w = 150 mm); the stiffener's other conditions hold (I_T/I_p = 320 000·(1 -
//   0.627411/6·1.004524)/11 600 000 = 286 387/11 600 000 = 2.47 % > 0.90 %).
TEST_F(ExamplePrintLists, FailedPrerequisiteIsNamedWithItsValues) {
    const struct {
        const char* what;
        void (*change)(PositionRecord*);
        const char* named;  // code page 850
    } cases[] = {
        {"torsion of the longitudinal stiffeners", [](PositionRecord* r) { r->stiffener_groups[0].profile.h = 150.0; },
         "Drillknicken der Längssteifen: I╬\\T,st╬r/I╬\\p,st╬r = 0.61 % < 5.3╬/.╬rf╬\\y╬r/E = 0.90 %"_cp},
        {"area of the rigid end post", [](PositionRecord* r) { r->transverse_profile.h = 120.0; },
         "starre Auflagersteife: 2╬/.╬rA╬\\st╬r = 48.00 cm² < 4╬/.╬rh╬\\w╬r╬/.╬rt²/e = 57.60 cm²"_cp},
    };
    for (const auto& c : cases) {
        const std::string text = List_Of_Example(160, 1, c.change);
        const size_t end = text.find("Endergebnis");
        ASSERT_NE(end, std::string::npos) << c.what;
        const size_t line = text.find("Voraussetzung nicht erfüllt in Lk "_cp, end);
        ASSERT_NE(line, std::string::npos) << c.what;
        EXPECT_NE(text.find(c.named, line), std::string::npos) << c.what;
        EXPECT_NE(text.find("(Voraussetzungen nicht erfüllt)"_cp, end), std::string::npos) << c.what;
    }
}

// A closed stiffener whose wall is of class 4 is named in the end result with its number, the wall
// and its c/t against the class-3 limit of an internal part (EN 1993-1-1 Table 5.2) that the local
// buckling check applies.  Single panel 1000 × 10 of S355, a = 2000 mm, reduced-stress method with
// given stresses, one trapezoidal stiffener at 300 mm: foot b_fu = 300, flange b_fo = 100,
// h = 200, walls t_w = t_fo = 4 mm.
//   tan θ = (300 - 100)/(2·200) = 0.5, cos θ = 0.894427; width at the plate
//   w = b_fu + t tan θ - t_w/cos θ = 300 + 5 - 4.472 = 300.528 mm;
//   plate between the webs c/t = 300.528/10 = 30.05, flange (w - 2·0.5·(200 + 5 - 2))/4 =
//   97.528/4 = 24.38, webs ((10 - 4)/2 + 200)/cos θ/4 = 226.961/4 = 56.74: the webs fail, the
//   upper one (web 1) first.  Each web is classed by the stresses at its own two edges (EN 1993-1-1
//   Table 5.2): it runs from the plate at a face to the flange e = 0.5·(200 + 5 - 2) = 101.5 mm
//   further in.  ε = (235/355)^½ = 0.81362.  Uniform σ = 100 N/mm²: ψ = 1, limit 42ε = 34.17.
//   σ = 100 at the top, 0 at the bottom: upper face at 300 - 150.264 = 149.736 mm, web 1 from
//   σ = 100 - 0.1·149.736 = 85.03 to 100 - 0.1·251.236 = 74.88, ψ = 0.8806,
//   limit 42ε/(0.67 + 0.33·0.8806) = 34.172/0.96061 = 35.57 (the foot's ψ = 54.97/85.03 = 0.6465
//   would give 38.68).
// With σ +100 on top and -100 at the bottom the lower sub-panel (stiffener foot at about 450 mm to
// 1000 mm) is almost wholly in tension: ψ = -100/9.9 ≈ -10, beyond EN 1993-1-5 Table 4.1, so k_σ of
// ψ = -3 (5.98·16 = 95.68) applies and α_cr = 95.68·189 800·(10/549.7)²/9.9 ≈ 600 (not 0): every
// panel gets its critical stress and the end result names only the stiffener's wall.
TEST_F(ExamplePrintLists, FailedClosedStiffenerWallIsNamedWithItsLimit) {
    const struct {
        double sigma_bottom;
        const char* named;  // code page 850
    } cases[] = {
        {100.0, "lokales Beulen der geschlossenen Steife 1, Steg 1: c/t = 56.74 > 42¥ = 34.17"_cp},
        {0.0, "lokales Beulen der geschlossenen Steife 1, Steg 1: c/t = 56.74 > 42¥/(0.67+0.33Ê) = 35.57 "_cp
                 "(Ê = 0.88)"_cp},
        {-100.0, "lokales Beulen der geschlossenen Steife 1, Steg 1: c/t = 56.74"_cp},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Read_Example(160));
        PositionRecord& r = record;
        const MaterialRecord steel = r.girder_profile.material;
        r.single_panel = 1;
        Reset_Profile_Record(&r.girder_profile);
        r.girder_profile.type = PROFILE_FLAT_BAR;
        r.girder_profile.h = 1000.0;
        r.girder_profile.t_w = 10.0;
        r.girder_profile.material = steel;
        r.transverse_spacing = 2000.0;
        r.transverse_stiffeners = 0;
        StiffenerGroup& g = r.stiffener_groups[0];
        g.count = 1;
        g.first_distance = 300.0;
        ProfileRecord& st = g.profile;
        const MaterialRecord stiffener_steel = st.material;
        Reset_Profile_Record(&st);
        st.type = PROFILE_TRAPEZOID;
        st.h = 200.0, st.b_fu = 300.0, st.b_fo = 100.0, st.t_w = 4.0, st.t_fo = 4.0;
        st.material = stiffener_steel;
        PlateBucklingParameters& pb = r.plate_buckling;
        pb.method = PLATE_BUCKLING_METHOD_REDUCED_STRESS;
        pb.given_stresses = 1;
        pb.sigma_top[0] = 100.0;
        pb.sigma_bottom[0] = c.sigma_bottom;
        r.print_settings.detail_level = 1;
        Reset_OLI_Heading_Writer();
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&r, s, 0); });
        const size_t end = text.find("Endergebnis");
        ASSERT_NE(end, std::string::npos) << c.sigma_bottom;
        const size_t line = text.find("Voraussetzung nicht erfüllt"_cp, end);
        ASSERT_NE(line, std::string::npos) << c.sigma_bottom;
        EXPECT_NE(text.find(c.named, line), std::string::npos) << c.sigma_bottom << "\n" << text.substr(line, 300);
        EXPECT_EQ(text.find("nicht ermittelbar"), std::string::npos) << c.sigma_bottom;
    }
}

// A trapezoid stiffener whose foot on the plate is narrower than its far flange forms no closed
// section: the list names both widths, as the other refused stiffeners are named, says "Fehler in
// den Eingabedaten" and computes nothing (162 once printed "Querschnittswerte nicht ermittelbar"
// and ran on to "Nachweis erbracht", 160 gave that line alone with an empty load combination;
// the input protocol's figure still says that it has no section values).
TEST_F(ExamplePrintLists, TrapezoidStiffenerOnItsNarrowSideComputesNothing) {
    const struct {
        int application;
        double foot, top;  // mm
        const char* named;  // code page 850
    } cases[] = {
        {160, 100.0, 200.0, "Längssteife: Trapezsteife: Fußbreite b = 100.0 mm < Flanschbreite b╬\\f╬r = 200.0 mm"_cp},
        {162, 90.0, 180.0, "Längssteife: Trapezsteife: Fußbreite b = 90.0 mm < Flanschbreite b╬\\f╬r = 180.0 mm"_cp},
        {163, 90.0, 180.0, "Längssteife: Trapezsteife: Fußbreite b = 90.0 mm < Flanschbreite b╬\\f╬r = 180.0 mm"_cp},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Read_Example(c.application));
        PositionRecord& r = record;
        r.longitudinal_stiffeners = 1;
        StiffenerGroup& g = r.stiffener_groups[0];
        g.count = 1;
        g.first_distance = 150.0;
        g.extra_length = 4.0;
        ProfileRecord& st = g.profile;
        const MaterialRecord steel = r.girder_profile.material;
        Reset_Profile_Record(&st);
        st.type = PROFILE_TRAPEZOID;
        st.h = 80.0, st.b_fu = c.foot, st.b_fo = c.top, st.t_w = 6.0, st.t_fo = 6.0;
        st.material = steel;
        Reset_OLI_Heading_Writer();
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&r, s, 0); });
        EXPECT_NE(text.find(c.named), std::string::npos) << c.application << "\n" << text;
        EXPECT_NE(text.find("Fehler in den Eingabedaten !!"), std::string::npos) << c.application;
        EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos) << c.application;
        EXPECT_EQ(text.find("max U"), std::string::npos) << c.application;
    }
}

// A web stiffener whose flange reaches into the girder's flange is refused by the run of every
// variant, with the distance and the least distance t_f + c + e in the list; clear by 1 mm it is
// taken.  Half I h 100, t_w 10, flange 108 x 12 (e = 108/2 = 54 mm) as the single web stiffener:
//   examples/160, welded, flanges 25 mm, fillet welds a = 5: c = 5·√2 = 7.07, least 86.07 mm
//   examples/162, HE 400 A, t_f = 19, r = 27:                            least 19 + 27 + 54 = 100
//   examples/163, HE 300 B, t_f = 19, r = 27:                            least 100
TEST_F(ExamplePrintLists, StiffenerReachingIntoTheFlangeIsNotComputed) {
    const struct {
        int application;
        double least;
        const char* named;  // code page 850, at least - 0.5
    } cases[] = {
        {160, 86.0711, "Abstand der Längssteife zum Obergurt d╬\\st,0╬r = 85.6 mm nicht größer als t╬\\f╬r + c + e = 25.0 + "_cp
                       "7.1 + 54.0 = 86.1 mm, die Steife reicht in den Gurt"_cp},
        {162, 100.0, "Abstand der Längssteife zum Obergurt d╬\\st,0╬r = 99.5 mm nicht größer als t╬\\f╬r + c + e = 19.0 + "_cp
                     "27.0 + 54.0 = 100.0 mm, die Steife reicht in den Gurt"_cp},
        {163, 100.0, "Abstand der Längssteife zum Obergurt d╬\\st,0╬r = 99.5 mm nicht größer als t╬\\f╬r + c + e = 19.0 + "_cp
                     "27.0 + 54.0 = 100.0 mm, die Steife reicht in den Gurt"_cp},
    };
    for (const auto& c : cases) {
        for (double delta : {-0.5, 1.0}) {
            ASSERT_TRUE(Read_Example(c.application));
            PositionRecord& r = record;
            r.longitudinal_stiffeners = 1;
            StiffenerGroup& g = r.stiffener_groups[0];
            g.count = 1;
            g.first_distance = c.least + delta;
            g.spacing = 0.0;
            if (c.application == 162) g.extra_length = 5.0;  // the stiffener's weld throat, asked for in 162
            ProfileRecord& st = g.profile;
            const MaterialRecord steel = r.girder_profile.material;
            Reset_Profile_Record(&st);
            st.type = PROFILE_HALF_I;
            st.h = 100.0, st.t_w = 10.0, st.b_fo = 108.0, st.t_fo = 12.0;
            st.material = steel;
            Reset_OLI_Heading_Writer();
            const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&r, s, 0); });
            if (delta < 0.0) {
                EXPECT_NE(text.find(c.named), std::string::npos) << c.application << "\n" << text;
                EXPECT_NE(text.find("Fehler in den Eingabedaten !!"), std::string::npos) << c.application;
                EXPECT_EQ(text.find("max U"), std::string::npos) << c.application;
            } else {
                EXPECT_EQ(text.find("zum Obergurt"), std::string::npos) << c.application << "\n" << text;
                EXPECT_EQ(text.find("Fehler in den Eingabedaten !!"), std::string::npos) << c.application << "\n" << text;
            }
            EXPECT_DOUBLE_EQ(r.stiffener_groups[0].first_distance, c.least + delta);
        }
    }
}

// A failed end result of the crane-runway variants names the check that reaches max U; the load
// introduction names it also when the check is met.
//   examples/162 with the moments tripled (M_y = 540 and -120 kNm): at the rail bolt's hole,
//   point 33 (net section I_y = 42 608 cm⁴, z_s = 203.3 mm), Δσ_x = 660·10⁶·203.3/426.08·10⁶ =
//   314.9 N/mm²; with λ_σ = 0.315 (EN 1991-3 Table 2.12) Δσ_E,2 = 99.2 N/mm², and detail category
//   90 with γ_Mf = 1.15: U_Δσx = 1.15·99.2/90 = 1.267 (1.268 from the unrounded section).
//   examples/163 with the ultimate wheel load times 7 (1050 kN): at the web root of HE 300 B,
//   σ_oz = -1 050 000/(11·356.2) = -268.0, τ_oxz = 0.2·268.0 = 53.6, σ_x = -100·10⁶·104/251.7·10⁶
//   = -41.3 and τ_xz = 40.9 N/mm² (V S/(I t) of Lk 1): σ_v = (41.3² + 268.0² - 41.3·268.0 +
//   3·(40.9 + 53.6)²)^½ = 298.7 N/mm², U = 298.7/235 = 1.271; the wheel alone with its web
//   bending at e_y = b_k/4 = 18.75 mm (A 75; the example's 76.47 N/mm² at 150 kN, a = 8843 mm
//   without stiffeners, times 7 = 535.26) governs: (268.0 + 535.26)/235 = 3.418.
TEST_F(ExamplePrintLists, FailedCraneRunwayEndResultNamesTheGoverningCheck) {
    std::string text = List_Of_Example(162, 1, [](PositionRecord* r) {
        for (int i = 0; i < r->force_count; ++i) r->force_rows[i].My *= 3.0;
    });
    size_t end = text.find("Endergebnis");
    ASSERT_NE(end, std::string::npos);
    const std::string fatigue = "maßgebend: Schwingbreite ú╠╬\\x╬r in Pkt. 33 (U╬\\ú╠x╬r = "_cp;
    size_t at = text.find(fatigue, end);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NEAR(std::stod(text.substr(at + fatigue.size())), 1.2675, 0.002);

    // (Patch loading left out: the wheel pair 2·1050 kN over l_y = 498.4 mm would govern with
    // 2100/1171.35 = 1.793.)
    text = List_Of_Example(163, 1, [](PositionRecord* r) {
        r->F_z_Ed_uls *= 7.0;
        r->load_introduction.check_patch_loading = 0;
    });
    end = text.find("Endergebnis");
    ASSERT_NE(end, std::string::npos);
    const std::string local = "maßgebend: lokale Normalspannung (U = "_cp;
    at = text.find(local, end);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NEAR(std::stod(text.substr(at + local.size())), 3.418, 0.002);
    EXPECT_NE(text.find("= 298.7 N/mm²"_cp), std::string::npos);  // the combination's σ_v, U 1.271
    // A fulfilled end result of the load introduction names its governing check too (its max U is
    // the largest of checks of different kinds): the example's 150 kN give σ_oz = -268.0/7 =
    // -38.29, τ_oxz = 7.66 N/mm², with σ_x and τ_xz as above σ_v = (41.3² + 38.29² - 41.3·38.29 +
    // 3·(40.9 + 7.66)²)^½ = 93.08 N/mm², U = 93.08/235 = 0.396; the wheel alone with its web
    // bending governs: (38.29 + 76.47)/235 = 0.488.
    text = List_Of_Example(163, 1);
    end = text.find("Endergebnis");
    ASSERT_NE(end, std::string::npos);
    at = text.find(local, end);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NEAR(std::stod(text.substr(at + local.size())), 0.488, 0.001);
    EXPECT_NE(text.find("U = 0.396"), std::string::npos);
}

// One flat 80 × 10 of the girder's steel at 119 mm below the top on the side given, welded on
// with 4 mm fillets (162 takes their toes as notch points; 160 and 163 do not look at them),
// N = 100 kN in every row of both tables, the forces referred to the unstiffened section,
// intermediate results.
void One_Flat_Stiffener_Under_Axial_Force(PositionRecord* r, int side) {
    r->longitudinal_stiffeners = 1;
    StiffenerGroup& g = r->stiffener_groups[0];
    g.count = 1, g.first_distance = 119.0, g.spacing = 0.0, g.side = side, g.extra_length = 4.0;
    const MaterialRecord steel = r->girder_profile.material;
    Reset_Profile_Record(&g.profile);
    g.profile.type = PROFILE_FLAT_BAR, g.profile.h = 80.0, g.profile.t_w = 10.0;
    g.profile.material = steel;
    r->forces_on_unstiffened_section = 1;
    r->print_settings.intermediate_results = 1;
    for (int i = 0; i < r->force_count; ++i) r->force_rows[i].N = 100e3;
    for (int i = 0; i < r->gzt_count; ++i) r->gzt_rows[i].N = 100e3;
}

// The crane-runway lists take y positive to the left of the girder as drawn (their figure's y_s
// arrow, the notch points: point 1 of examples/162 at y = -150 on the right of the top flange):
// the section values of the check chapter and the moments referred to the stiffened section
// give the centroid's shift in that sign.  Examples 162 (HE 400 A) and 163 (HE 300 B) with one
// flat 80 × 10 at 119 mm below the top, N = 100 kN in every row and the forces referred to the
// unstiffened section:
//   A(HE 400 A) = 2·300·19 + (390 - 38)·11 + (4 - π)·27² = 15 897.8 mm²,
//   A(HE 300 B) = 2·300·19 + (300 - 38)·11 + (4 - π)·27² = 14 907.8 mm² (t_w = 11 in both);
//   the flat's centroid lies t_w/2 + 40 = 45.5 mm off the web's axis, on the right (y < 0) or
//   the left (y > 0): Δy_s = ∓800·45.5/(15 897.8 + 800) = ∓2.180 mm (162),
//   ∓800·45.5/(14 907.8 + 800) = ∓2.317 mm (163).
//   N at the old centroid, M_z stretching y < 0: M_z' = M_z + N·Δy_s = 100 kN·(∓2.180 mm) =
//   ∓0.22 kNm (162), ∓0.23 kNm (163).
TEST_F(ExamplePrintLists, CraneRunwayListsTakeOneSignOfY) {
    static int side = 0;
    const struct {
        int application;
        int side;
        const char* y_s;       // the section values' centroid shift (code page 850)
        const char* delta_y;   // Δy_s of the moments referred to the stiffened section
        const char* moment;    // M_z' (162, fatigue loads) or M_z,Ed' (163) of the first row
    } cases[] = {
        {162, STIFFENER_RIGHT, "y╬\\s╬r = -2.2 mm, I╬\\z╬r"_cp, "(úy╬\\s╬r = -2.2 mm)"_cp, "M╬\\z╬r' = -0.22 kNm"_cp},
        {162, STIFFENER_LEFT, "y╬\\s╬r = 2.2 mm, I╬\\z╬r"_cp, "(úy╬\\s╬r = 2.2 mm)"_cp, "M╬\\z╬r' = 0.22 kNm"_cp},
        {163, STIFFENER_RIGHT, "y╬\\s╬r = -2.3 mm, I╬\\z╬r"_cp, "(úy╬\\s╬r = -2.3 mm)"_cp, "M╬\\z,Ed╬r' = -0.23 kNm"_cp},
        {163, STIFFENER_LEFT, "y╬\\s╬r = 2.3 mm, I╬\\z╬r"_cp, "(úy╬\\s╬r = 2.3 mm)"_cp, "M╬\\z,Ed╬r' = 0.23 kNm"_cp},
    };
    for (const auto& c : cases) {
        side = c.side;
        const std::string text =
            List_Of_Example(c.application, 2, [](PositionRecord* r) { One_Flat_Stiffener_Under_Axial_Force(r, side); });
        const std::string what = std::to_string(c.application) + " side " + std::to_string(c.side);
        EXPECT_EQ(record.check_error, 0) << what;
        EXPECT_NE(text.find(c.y_s), std::string::npos) << what;
        EXPECT_NE(text.find(c.delta_y), std::string::npos) << what;
        EXPECT_NE(text.find(c.moment), std::string::npos) << what;
    }
    // The notch points keep their y from the input table to the checks: point 33, the rail bolt
    // hole on the right (input row 33: y = -75, z = 0).
    const std::string text = List_Of_Example(162, 2);
    EXPECT_NE(text.find("   33   -75.0     0.0"), std::string::npos);
    EXPECT_NE(text.find("Pkt.╬t33:╬ty╬\\f╬r/z╬\\f╬r = -75.0/0.0 mm"_cp), std::string::npos);
}

// The fatigue list names the crane's fatigue loads (characteristic, with phi_fat, before the
// factors lambda) and the nominal ranges under them without the "Ed" of a design value: F_z,
// N, M_y, M_y' = M_y - N·Δz_s, Δσ_x, Δτ, Δσ_z, σ_ux, the load label "Fz" of the figure; the
// plate-buckling (160) and load-introduction (163) lists keep their design values' Ed.  The
// 162 cases reach every path that prints a load or a range: the example at each level; a
// one-sided stiffener with N (the moments referred to the stiffened section); an underslung
// crane (the local stresses of the bottom flange, EN 1993-6 5.8); a single load on a girder
// that is no crane runway (its figure).
TEST_F(ExamplePrintLists, FatigueListsCarryNoDesignIndexOnLoadsAndRanges) {
    const auto no_index = [](const std::string& text, const std::string& what) {
        for (const char* index : {",Ed", "╬\\Ed"_cp})
            EXPECT_EQ(text.find(index), std::string::npos)
                << what << ": " << index << " at ..."
                << text.substr(std::max<std::size_t>(std::min(text.find(index), text.size()), 60) - 60, 120);
    };
    for (int level : {0, 1, 2}) {
        const std::string text = List_Of_Example(162, level, [](PositionRecord* r) {
            r->print_settings.intermediate_results = 1;
            r->fatigue.check_stress_ranges = 1;
        });
        const std::string what = "162 level " + std::to_string(level);
        EXPECT_EQ(record.check_error, 0) << what;
        no_index(text, what);
        EXPECT_NE(text.find("╬HBelastung: Ermüdungslasten (charakteristisch, mit ┐╬\\fat╬r╬H, ohne ┼)"_cp),
                  std::string::npos)
            << what;
        EXPECT_NE(text.find("Lk 1: ╬tM╬\\y╬r = 180.00 kNm"_cp), std::string::npos) << what;
        EXPECT_NE(text.find("vertikale Radlast F╬\\z╬r = 110.0 kN"_cp), std::string::npos) << what;
        EXPECT_NE(text.find("wird nicht angesetzt, F╬\\z╬r muss ihn enthalten"_cp), std::string::npos) << what;
        if (level >= 1) {
            // Point 5 under the wheel (worked in FatigueExampleWheelLoadWorkedByHand): the ranges.
            EXPECT_NE(text.find("ú╠╬\\x╬r = 72.7 N/mm²╬túÍ = 11.2 N/mm²╬tú╠╬\\z╬r = 42.2 N/mm²"_cp), std::string::npos)
                << what;
            // The range check says which loads its ranges come from.
            const std::size_t check = text.find("Kontrolle der Spannungsschwingbreiten:\n"_cp);
            ASSERT_NE(check, std::string::npos) << what;
            EXPECT_EQ(text.find(" mit den Schwingbreiten der eingegebenen Lasten (EN 1993-1-9 8(1) verlangt die der "_cp
                                "häufigen Lasten Ê╬\\1╬r╬/.╬rQ╬\\k╬r)\n"_cp,
                                check),
                      check + std::string("Kontrolle der Spannungsschwingbreiten:\n").size())
                << what;
        }
    }
    const std::string referred = List_Of_Example(
        162, 2, [](PositionRecord* r) { One_Flat_Stiffener_Under_Axial_Force(r, STIFFENER_RIGHT); });
    no_index(referred, "162 referred moments");
    EXPECT_NE(referred.find("M╬\\y╬r' = M╬\\y╬r−N"_cp), std::string::npos);
    EXPECT_NE(referred.find("Lk 1: ╬tN = 100.00 kN, M╬\\y╬r = 180.00 kNm"_cp), std::string::npos);

    const std::string underslung = List_Of_Example(162, 2, [](PositionRecord* r) {
        r->wheel_load_position = 1, r->n_y = 40.0, r->a_R = 3000.0, r->check_location = 1;
        r->print_settings.intermediate_results = 1;
    });
    no_index(underslung, "162 underslung crane");
    EXPECT_NE(underslung.find("lokale Spannungen aus der Kranbahn am Unterflansch (Ermüdungslasten)"_cp), std::string::npos);
    EXPECT_NE(underslung.find("Vertikallast F╬\\z╬r = 110.0 kN"_cp), std::string::npos);
    EXPECT_NE(underslung.find("╠╬\\ux╬r(0) = "_cp), std::string::npos);

    const std::string single = List_Of_Example(162, 2, [](PositionRecord* r) {
        r->crane_runway = 0, r->wheel_load_position = 0, r->F_z_Ed = 50e3, r->s_s = 40.0;
        r->print_settings.sketches = 1;
    });
    no_index(single, "162 single load");
    EXPECT_NE(single.find("vertikale Einzellast F╬\\z╬r = 50.0 kN"_cp), std::string::npos);
    EXPECT_NE(single.find("\xAE" "Fz\xAF"), std::string::npos);  // the figure's load label

    // The design values of the other variants keep their index.
    const std::string buckling = List_Of_Example(160, 1);
    EXPECT_NE(buckling.find("N╬\\Ed╬r"_cp), std::string::npos);
    const std::string introduction = List_Of_Example(163, 1);
    EXPECT_NE(introduction.find("M╬\\y,Ed╬r"_cp), std::string::npos);
    EXPECT_NE(introduction.find("F╬\\z,Ed,GZT╬r"_cp), std::string::npos);
}

// examples/160 made a box girder with a stiffened upper flange: webs 1500 × 12 at the edges of
// flanges 800 × 25 (S355), the web's two flats 120 × 12 and one flat 150 × 12 in the middle of
// the upper flange (400 mm from its edge).  Each torsion line of EN 1993-1-5 9.2.1(8) names the
// plate as the check's plate headings do, and the end result names it with the failed condition:
//   web 120 × 12:    I_T = 120·12³/3·(1 - 192/π⁵·0.1·1.004524) = 69 120·0.936975 = 64 764 (St.
//                    Venant), I_p = 12·120³/3 + 120·12³/12 = 6 929 280 mm⁴,
//                    0.935 % >= 5.3·355/210 000 = 0.896 %
//   flange 150 × 12: I_T = 86 400·(1 - 192/π⁵·0.08·1.004524) = 86 400·0.949580 = 82 044,
//                    I_p = 13 521 600 mm⁴, 0.607 % < 0.896 %
TEST_F(ExamplePrintLists, BoxGirderStiffenerNotesNameTheirPlate) {
    const std::string limit = "  5.3╬/.╬rf╬\\y╬r/E = 0.90%  "_cp;
    const std::string web = "I╬\\T,st╬r/I╬\\p,st╬r = 0.93%  >"_cp + limit + Get_Verdict_Ok();
    const std::string flange = "I╬\\T,st╬r/I╬\\p,st╬r = 0.61%  <"_cp + limit + Get_Verdict_Not_Ok();
    const struct {
        int level;
        std::vector<std::string> lines;  // in this order
    } cases[] = {
        {0, {" Längssteifen (Steg): "_cp + web, " Längssteifen (Flansch oben): "_cp + flange}},
        {1, {" Längssteifen (Steg):\n"_cp, " Drillknicken:\n", " "_cp + web, " Längssteifen (Flansch oben):\n"_cp,
             " Drillknicken:\n", " "_cp + flange}},
        {2, {" Längssteifen (Steg):\n"_cp, " Drillknicken:\n", " "_cp + web, " Längssteifen (Flansch oben):\n"_cp,
             " Drillknicken:\n", " "_cp + flange}},
    };
    for (const auto& c : cases) {
        const std::string text = List_Of_Example(160, c.level, [](PositionRecord* r) {
            ProfileRecord& g = r->girder_profile;
            g.type = PROFILE_BOX;
            g.b_fo = g.b_fu = 800.0;
            StiffenerGroup& f = r->stiffener_groups[1];
            f = r->stiffener_groups[0];
            f.count = 1;
            f.first_distance = 400.0;
            f.spacing = 0.0;
            f.profile.h = 150.0;
        });
        EXPECT_EQ(record.check_error, 0) << c.level;
        std::size_t at = 0;
        for (const std::string& line : c.lines) {
            at = text.find(line, at);
            ASSERT_NE(at, std::string::npos) << c.level << ": " << line;
        }
        EXPECT_EQ(text.find("Längssteifen:\n Drillknicken"_cp), std::string::npos) << c.level;
        const std::size_t end = text.find("Voraussetzung nicht erfüllt in Lk "_cp, text.find("Endergebnis"));
        ASSERT_NE(end, std::string::npos) << c.level;
        EXPECT_NE(text.find("Drillknicken der Längssteifen (Flansch oben): I╬\\T,st╬r/I╬\\p,st╬r = 0.61 % < "_cp
                            "5.3╬/.╬rf╬\\y╬r/E = 0.90 %"_cp,
                            end),
                  std::string::npos)
            << c.level;
    }
}
