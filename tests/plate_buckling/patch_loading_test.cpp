// Resistance of a web to transverse forces (EN 1993-1-5 section 6) against values worked out by
// hand, and its protocol lines.
#include "plate_buckling/patch_loading.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "formula_fixture.h"

namespace {

class PatchLoading : public FormulaFixture {
protected:
    // Web 1000 × 10, a = 2000, S355; flange 300 × 20; s_s = 100; type (a); γM1 = 1.1.
    void SetUp() override {
        FormulaFixture::SetUp();
        web = Plate(10, 1000, 2000);
        Clear_Patch_Load_Record(&r);
        r.web = &web;
        r.b_f = 300;
        r.t_f = 20;
        r.s_s = 100;
        r.F_Ed = 500e3;
        r.gamma_M1 = 1.1;
    }
    // The web, the loaded flange b_f × t_f, the stiff bearing length and the load.
    void Set_Load(PlateRecord* plate, double b_f, double t_f, double s_s, double F_Ed) {
        r.web = plate;
        r.b_f = b_f;
        r.t_f = t_f;
        r.s_s = s_s;
        r.F_Ed = F_Ed;
    }
    PlateRecord web;
    PatchLoadRecord r;
};

// k_F = 6 + 2·0.5² = 6.5; F_cr = 0.9·6.5·210000·10³/1000 = 1228.5 kN (6.5);
// m_1 = 300/10 = 30, m_2 = 0.02·(1000/20)² = 50; l_y = 100 + 2·20·(1 + 80^½) = 497.77 mm;
// F_y = 355·10·497.77 = 1767.1 kN; λ_F = (1767.1/1228.5)^½ = 1.1993; χ_F = 0.5/1.1993 = 0.41690;
// L_eff = 207.52 mm; F_Rd = 355·207.52·10/1.1 = 669.72 kN; 500/669.72 = 0.74658.
const double kReferenceRatio = 500.0 / 669.7208469100186;

TEST_F(PatchLoading, ReferenceWebTypeA) {
    Use_Neutral_Set();
    EXPECT_NEAR(Check_Web_Patch_Loading(&r, nullptr, 0), kReferenceRatio, 1e-9);
    // A double load 2 F_Ed over s_s = 300: l_y = 697.77, λ_F = 1.4200, χ_F = 0.35212,
    // F_Rd = 792.93 kN, 1000/792.93 = 1.2611 governs.
    r.s_s_double = 300;
    EXPECT_NEAR(Check_Web_Patch_Loading(&r, nullptr, 0), 1000.0 / 792.9311797130183, 1e-9);
}

TEST_F(PatchLoading, LoadedLengthAndSlendernessRules) {
    Use_Neutral_Set();
    // Stocky web 400 × 20, a = 800, flange 400 × 40, s_s = 200: with m_2 = 2 λ_F = 0.435 < 0.5, so
    // m_2 = 0: l_y = 200 + 80 (1 + 20^½) = 637.77, F_cr = 0.9·6.5·210000·8000/400 = 24 570 kN,
    // λ_F = (4528.2/24570)^½ = 0.4293, χ_F = 1, F_Rd = 355·637.77·20/1.1 = 4116.5 kN.
    PlateRecord stocky = Plate(20, 400, 800);
    Set_Load(&stocky, 400, 40, 200, 1000e3);
    EXPECT_NEAR(Check_Web_Patch_Loading(&r, nullptr, 0), 1000.0 / 4116.5211113088735, 1e-9);
    // l_y held to a: a = 600, s_s = 500: 897.77 > 600; k_F = 6 + 2 (1000/600)² = 11.556,
    // F_cr = 2184 kN, F_y = 2130 kN, λ_F = 0.98756, χ_F = 0.50630, F_Rd = 980.38 kN.
    PlateRecord short_web = Plate(10, 1000, 600);
    Set_Load(&short_web, 300, 20, 500, 500e3);
    EXPECT_NEAR(Check_Web_Patch_Loading(&r, nullptr, 0), 500.0 / 980.3777312178039, 1e-9);
}

// The stiff bearing length counts at most h_w (EN 1993-1-5, 6.3(1)), for a single load and for the
// total of two loads over the distance of the outer loads (6.3(2)).  Web 400 × 20, a = 2000, flange
// 400 × 40, s_s = 600 > h_w: k_F = 6 + 2·0.2² = 6.08, F_cr = 0.9·6.08·210000·20³/400 = 22 982.4 kN,
// m_1 = 20, m_2 = 0.02·10² = 2.
// Held to s_s = 400: l_y = 400 + 80·(1 + 22^½) = 855.23 mm, F_y = 6072.2 kN, λ_F = 0.51401 > 0.5,
// χ_F = 0.97274, F_Rd = 355·0.97274·855.23·20/1.1 = 5369.66 kN (with 600: 5964.56 kN, 11 % more).
// Double load 2 F at a_R = 600 > h_w, within one load's l_y = 855.23 mm (EN 1993-1-5 6.3(2)):
// s_s = h_w = 400 as well, the same F_Rd = 5369.66 kN for 4000 kN (over s_s = 600 it gave
// 5964.56 kN, 11 % too much).
TEST_F(PatchLoading, StiffBearingLengthOfASingleLoadIsHeldToTheWebDepth) {
    Use_Neutral_Set();
    PlateRecord stocky = Plate(20, 400, 2000);
    Set_Load(&stocky, 400, 40, 600, 2000e3);
    EXPECT_NEAR(Check_Web_Patch_Loading(&r, f(), 1), 2000.0 / 5369.656127663332, 1e-9);
    ASSERT_FALSE(Print_Lines().empty());
    EXPECT_EQ(Print_Lines().front(), "s╬\\s╬r = 600.0 mm > h╬\\w╬r  ê  s╬\\s╬r = h╬\\w╬r = 400.0 mm"_cp);
    // The pair 600 apart is farther than h_w = 400: its bearing length is held to h_w too, and the
    // print says so under the header.
    r.s_s_double = 600;
    Clear_List();
    EXPECT_NEAR(Check_Web_Patch_Loading(&r, f(), 1), 4000.0 / 5369.656127663332, 1e-9);
    const std::vector<std::string> lines = Print_Lines();
    const std::string header =
        "Doppellast 2"_cp + D + "F╬\\z,Ed╬r = 4000.0 kN, s╬\\s╬r = a╬\\R╬r = 600.0 mm < l╬\\y╬r = 855.2 mm:"_cp;
    const auto at = std::find(lines.begin(), lines.end(), header);
    ASSERT_NE(at, lines.end());
    ASSERT_NE(at + 1, lines.end());
    EXPECT_EQ(*(at + 1), "s╬\\s╬r = 600.0 mm > h╬\\w╬r  ê  s╬\\s╬r = h╬\\w╬r = 400.0 mm"_cp);
    // Within h_w (the reference web, a_R = 300 < 1000) no such line.
    Clear_List();
    PlateRecord reference = Plate(10, 1000, 2000);
    Set_Load(&reference, 300, 20, 100, 500e3);
    r.s_s_double = 300;
    Check_Web_Patch_Loading(&r, f(), 1);
    for (const std::string& line : Print_Lines()) EXPECT_EQ(line.find("zusätzlich"_cp), std::string::npos) << line;
}

// Two loads a_R apart (EN 1993-1-5 6.3(2)): their total only where they stand closely spaced, here
// where the loaded length of one load reaches the other (a_R < l_y), over s_s = a_R but never
// less than one load's s_s (two loads at one place are 2 F over s_s); farther apart, or in two
// panels, each load acts alone and a line says why.  Reference web (k_F = 6.5, F_cr = 1228.5 kN,
// m_1 = 30, m_2 = 50), F = 500 kN over s_s = 100: one load l_y = 100 + 40 (1 + 80^½) = 497.77 mm,
// F_Rd = 669.72 kN, 0.74658 (ReferenceWebTypeA).  The pair 2F = 1000 kN:
//   a_R = 300:  l_y = 697.77, λ_F = 1.4200, χ_F = 0.35212, F_Rd = 792.93 kN   -> 1.26114;
//   a_R = 497:  l_y = 894.77, F_y = 3176.4 kN, λ_F = (3176.4/1228.5)^½ = 1.6080, χ_F = 0.31095,
//               F_Rd = 355·0.31095·894.77·10/1.1 = 897.91 kN                  -> 1.11369;
//   a_R = 600 >= l_y = 497.77: the loads act alone                          -> 0.74658;
//   a_R = 50 < s_s: 2F over s_s = 100, F_Rd = 669.72 kN (over 50 mm: 447.77 mm) -> 1.49316;
//   a_R = 2100 > a = 2000: a transverse stiffener between them              -> 0.74658.
// The verdict jumps where a_R passes l_y (1.114 just inside, 0.747 outside): the clause takes the
// total over the centre distance, so the pair's l_y there (894.8 mm) is short of two loads'
// (995.5 mm) and its F_cr that of one load.  It never rises as the loads move apart.
TEST_F(PatchLoading, APairIsCheckedWhereOneLoadsLoadedLengthReachesTheOther) {
    Use_Neutral_Set();
    const struct {
        double a_R, ratio;
        std::string line;  // the pair's heading, or the line why each load acts alone
    } cases[] = {
        {300, 1.261143495910862,
         "Doppellast 2"_cp + D + "F╬\\z,Ed╬r = 1000.0 kN, s╬\\s╬r = a╬\\R╬r = 300.0 mm < l╬\\y╬r = 497.8 mm:"_cp},
        {497, 1.113691753601334,
         "Doppellast 2"_cp + D + "F╬\\z,Ed╬r = 1000.0 kN, s╬\\s╬r = a╬\\R╬r = 497.0 mm < l╬\\y╬r = 497.8 mm:"_cp},
        {600, kReferenceRatio,
         "Doppellast: a╬\\R╬r = 600.0 mm ‗ l╬\\y╬r = 497.8 mm  ê  die Lasten wirken einzeln (EN 1993-1-5 6.3(2))"_cp},
        {50, 1.4931594329396118,
         "Doppellast 2"_cp + D + "F╬\\z,Ed╬r = 1000.0 kN, a╬\\R╬r = 50.0 mm < s╬\\s╬r  ê  s╬\\s╬r = 100.0 mm:"_cp},
        {2100, kReferenceRatio, "Doppellast: a╬\\R╬r = 2100.0 mm > a = 2000.0 mm  ê  je Beulfeld eine Last"_cp},
    };
    for (const auto& c : cases) {
        r.s_s_double = c.a_R;
        Clear_List();
        EXPECT_NEAR(Check_Web_Patch_Loading(&r, f(), 1), c.ratio, 1e-9) << c.a_R;
        const std::vector<std::string> lines = Print_Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.a_R;
        // Every case checks the single load first.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "Einzellast F╬\\z,Ed╬r = 500.0 kN, s╬\\s╬r = 100.0 mm:"_cp) << c.a_R;
    }
    // The rule alone: the pair's bearing length and the kind of each case.
    const struct {
        double a_R, s_s, l_y, a;
        LoadPairKind kind;
        double s_pair;
    } rules[] = {
        {0.0, 100, 500, 2000, LOAD_PAIR_NONE, 0.0},
        {300, 100, 500, 2000, LOAD_PAIR_TOGETHER, 300},
        {50, 100, 500, 2000, LOAD_PAIR_TOGETHER, 100},
        {1200, 100, 1500, 2000, LOAD_PAIR_TOGETHER, 1000},  // held to h_w = 1000
        {500, 100, 500, 2000, LOAD_PAIR_APART, 0.0},
        {2100, 100, 2500, 2000, LOAD_PAIR_TWO_PANELS, 0.0},
        {2100, 100, 2500, std::numeric_limits<double>::infinity(), LOAD_PAIR_TOGETHER, 1000},
    };
    for (const auto& c : rules) {
        const LoadPair pair = Decide_Load_Pair(c.a_R, c.s_s, c.l_y, c.a, 1000);
        EXPECT_EQ(pair.kind, c.kind) << c.a_R << " " << c.l_y << " " << c.a;
        EXPECT_DOUBLE_EQ(pair.s_s, c.s_pair) << c.a_R << " " << c.l_y << " " << c.a;
    }
    // The single load's l_y as the check takes it.
    EXPECT_NEAR(Calc_Single_Load_Loaded_Length(&r), 100 + 40 * (1 + std::sqrt(80.0)), 1e-9);
}

TEST_F(PatchLoading, NationalRulesOfTheGermanSet) {
    ASSERT_NE(Get_NAD_Set_Flags(), 0);
    // Only the formulas are admitted: a given α_cr falls back to k_F and the record says so.
    r.cr_method = 2;
    r.alpha_cr_known = 3.0;
    // m_2 = 0: l_y = 100 + 40 (1 + 30^½) = 359.09, λ_F = (1274.8/1228.5)^½ = 1.01866,
    // χ_F = 0.49084, F_Rd = 355·176.26·10/1.1 = 568.8 kN.
    double l_y = 100 + 40 * (1 + std::sqrt(30.0));
    double lambda = std::sqrt(355.0 * 10 * l_y / 1228500.0);
    double F_Rd = 355.0 * (0.5 / lambda) * l_y * 10 / 1.1;
    EXPECT_NEAR(Check_Web_Patch_Loading(&r, nullptr, 0), 500e3 / F_Rd, 1e-9);
    EXPECT_EQ(r.cr_method, 0);
    // Stiffened web 1000 × 20 (flat 100 × 10 at b_1 = 200): k_F = 4.4478 from the two partial
    // critical loads, F_cr = 0.9·4.4478·210000·20³/1000 = 6725.1 kN, l_y = 100 + 40 (1 + 15^½)
    // = 294.92, λ_F = 0.55800, φ_p = (1 + 0.21·(0.558 - 0.8) + 0.558)/2 = 0.75359,
    // 1/(φ_p + (φ_p² - λ_F)^½) = 1.1722 held to 1: F_Rd = 355·294.92·20/1.1 = 1903.57 kN.
    PlateRecord thick = Plate(20, 1000, 2000);
    BucklingStiffenerGroup group = Group(1, 100, 10);
    r.web = &thick;
    r.group = &group;
    r.stiffener_distance_b1 = 200;
    r.stiffener_next_width = 300;
    r.F_Ed = 1000e3;
    EXPECT_NEAR(Check_Web_Patch_Loading(&r, nullptr, 0), 1000.0 / 1903.5702457480966, 1e-6);
    // A stiffener too far from the loaded flange (b_1/h_w = 0.4 > 0.3) does not enter k_F: the web
    // counts as unstiffened, with the curve χ_F = 0.5/λ_F of unstiffened webs (with the curve of
    // stiffened webs, 1/(φ + (φ² - λ_F)^½) = 0.80065, F_Rd would read 927.8 kN).  As the first
    // case: F_Rd = 568.8 kN.
    r.web = &web;
    r.stiffener_distance_b1 = 400;
    r.stiffener_next_width = 600;
    r.F_Ed = 500e3;
    EXPECT_NEAR(Check_Web_Patch_Loading(&r, nullptr, 0), 500e3 / F_Rd, 1e-9);
}

TEST_F(PatchLoading, FailuresAreFailedChecksWithTheirMessage) {
    Use_Neutral_Set();
    // A negative load: nothing to verify.
    r.F_Ed = -0.01;
    EXPECT_EQ(Check_Web_Patch_Loading(&r, f(), 2), 0.0);
    EXPECT_TRUE(Print_Lines().empty());
    // A web without thickness: not 0 (which would read as fulfilled) but -1 with the message.
    r.F_Ed = 500e3;
    PlateRecord none = Plate(0, 1000, 2000);
    r.web = &none;
    EXPECT_EQ(Check_Web_Patch_Loading(&r, f(), 0), -1.0);
    // α_cr given as 0: no critical load, no resistance: -1.
    r.web = &web;
    r.cr_method = 2;
    r.alpha_cr_known = 0.0;
    EXPECT_EQ(Check_Web_Patch_Loading(&r, f(), 0), -1.0);
    std::vector<std::string> expected = {
        std::string(Get_Red_Colour_Code()) + "Abmessungen des Beulfelds überprüfen"_cp + Get_Colour_Off_Code() + " " +
            FAILED,
        Get_Text_Capacity_Not_Determinable(),
    };
    EXPECT_EQ(Print_Lines(), expected);
}

// A web without transverse stiffeners (a infinite, h_w/a = 0) takes the limit of k_F in
// EN 1993-1-5 Figure 6.1, and type (c) does not use a at all; neither prints a made-up length.
// Web 1000 × 10, flange 300 × 20, s_s = 100, S355, F = 500 kN, γM1 = 1.1 (m_1 = 30, m_2 = 50):
//  type (a): k_F = 6 + 2·0² = 6, F_cr = 0.9·6·210000·10³/1000 = 1134.0 kN, l_y = 497.77 mm (not
//   cut at a), F_y = 1767.1 kN, λ_F = 1.2483, χ_F = 0.40054, F_Rd = 643.45 kN, 500/643.45 = 0.7771;
//  type (b): k_F = 3.5, F_cr = 661.5 kN, λ_F = 1.6344, χ_F = 0.30592, F_Rd = 491.44 kN;
//  type (c), c = 0: k_F = 2 + 6·100/1000 = 2.6, F_cr = 491.4 kN, l_e = 2.6·210000·10²/(2·355·1000)
//   = 76.90 mm, l_y = min(76.90 + 20·(15 + 3.845² + 50)^½, 76.90 + 20·80^½) = 255.55 mm,
//   F_y = 907.19 kN, λ_F = 1.3587, χ_F = 0.36799, F_Rd = 303.49 kN, whatever a is.
TEST_F(PatchLoading, WebWithoutTransverseStiffenersAndTypeCPrintNoLength) {
    Use_Neutral_Set();
    PlateRecord unbounded = Plate(10, 1000, std::numeric_limits<double>::infinity());
    r.web = &unbounded;
    EXPECT_NEAR(Check_Web_Patch_Loading(&r, nullptr, 0), 500.0 / 643.4469766828839, 1e-9);
    r.load_type = 1;
    EXPECT_NEAR(Check_Web_Patch_Loading(&r, nullptr, 0), 500.0 / 491.44074605663354, 1e-9);
    r.load_type = 2;
    for (double a : {600.0, 2000.0, std::numeric_limits<double>::infinity()}) {
        unbounded.length = a;
        EXPECT_NEAR(Check_Web_Patch_Loading(&r, nullptr, 0), 500.0 / 303.48935633432444, 1e-9) << a;
    }
    unbounded.length = std::numeric_limits<double>::infinity();
    r.load_type = 0;
    Check_Web_Patch_Loading(&r, f(), 2);
    r.load_type = 2;
    unbounded.length = 2000.0;
    Check_Web_Patch_Loading(&r, f(), 2);
    Check_Web_Patch_Loading(&r, f(), 1);
    const std::vector<std::string> lines = Print_Lines();
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("Beulfeld h╬\\w╬r = 1000.0 mm, t╬\\w╬r = 10.0 mm, ohne Quersteifen: a unbegrenzt"_cp));
    EXPECT_TRUE(has("Beulwert k╬\\F╬r = 6.0 + 2"_cp + D + "(h╬\\w╬r/a)² = 6.00 mit h╬\\w╬r/a = 0 (ohne Quersteifen)  (Typ (a))"_cp));
    EXPECT_TRUE(has("Beulfeld h╬\\w╬r = 1000.0 mm, t╬\\w╬r = 10.0 mm (Typ (c): a geht nicht ein)"_cp));
    EXPECT_TRUE(has("kritische Beullast F╬\\cr╬r = 0.9"_cp + D + "k╬\\F╬r"_cp + D + "E"_cp + D +
                    "t╬\\w╬r·/h╬\\w╬r = 491.4 kN,  k╬\\F╬r = 2.60"_cp));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Beulfeld a"), std::string::npos) << line;
        EXPECT_EQ(line.find(",  a = "), std::string::npos) << line;
        EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    }
}

TEST_F(PatchLoading, ProtocolLines) {
    Use_Neutral_Set();
    Check_Web_Patch_Loading(&r, f(), 1);
    Check_Web_Patch_Loading(&r, f(), 2);
    std::vector<std::string> expected = {
        // level 1 names F_cr = 0.9·6.5·210000·10³/1000 = 1228.5 kN with k_F = 6 + 2 (1000/2000)² = 6.50 and a,
        // and beside λ_F = (1767.1/1228.5)^½ = 1.199 the m_1 = 300/10 = 30 and m_2 = 0.02 (1000/20)² = 50
        "kritische Beullast F╬\\cr╬r = 0.9"_cp + D + "k╬\\F╬r"_cp + D + "E"_cp + D +
            "t╬\\w╬r·/h╬\\w╬r = 1228.5 kN,  k╬\\F╬r = 6.50,  a = 2000.0 mm"_cp,
        "bezogener Schlankheitsgrad ┼╬\\F╬r = √(F╬\\y╬r/F╬\\cr╬r) = 1.199,  F╬\\y╬r = 1767.1 kN,  m╬\\1╬r = 30.00,  "_cp
        "m╬\\2╬r = 50.00"_cp,
        "Abminderungsfaktor ╝╬\\F╬r = 0.417"_cp,
        "Beulwiderstand F╬\\z,Rd╬r = f╬\\y╬r"_cp + D + "L╬\\eff╬r"_cp + D + "t╬\\w╬r/└╬\\M1╬r = 669.72 kN,  L╬\\eff╬r = ╝╬\\F╬r"_cp +
            D + "l╬\\y╬r = 207.5 mm,  l╬\\y╬r = 497.8 mm"_cp,
        "Nachweis╬r: F╬\\z,Ed╬r/F╬\\z,Rd╬r = 0.747  <  1  "_cp + OK,
        // level 2
        "Beulfeld a = 2000.0 mm, h╬\\w╬r = 1000.0 mm, t╬\\w╬r = 10.0 mm"_cp,
        "Beulwert k╬\\F╬r = 6.0 + 2"_cp + D + "(h╬\\w╬r/a)² = 6.50  (Typ (a))"_cp,
        "kritische Beullast F╬\\cr╬r = 0.9"_cp + D + "k╬\\F╬r"_cp + D + "E"_cp + D + "t╬\\w╬r·/h╬\\w╬r = 1228.5 kN"_cp,
        "wirksame Lastausbreitungslänge l╬\\y╬r = s╬\\s╬r + 2"_cp + D + "t╬\\f╬r"_cp + D +
            "(1+√(m╬\\1╬r+m╬\\2╬r)) = 497.8 mm,  m╬\\1╬r = b╬\\f╬r/t╬\\w╬r = 30.00,  m╬\\2╬r = 0.02"_cp + D +
            "(h╬\\w╬r/t╬\\f╬r)² = 50.00"_cp,
        "Fließlast F╬\\y╬r = f╬\\y╬r"_cp + D + "t╬\\w╬r"_cp + D + "l╬\\y╬r = 1767.1 kN"_cp,
        "bezogener Schlankheitsgrad ┼╬\\F╬r = √(F╬\\y╬r/F╬\\cr╬r) = 1.199"_cp,
        "Abminderungsfaktor ╝╬\\F╬r = 0.5/┼╬\\F╬r = 0.417"_cp,
        "wirksame Beullänge L╬\\eff╬r = ╝╬\\F╬r"_cp + D + "l╬\\y╬r = 207.5 mm"_cp,
        "Beulwiderstand F╬\\z,Rd╬r = f╬\\y╬r"_cp + D + "L╬\\eff╬r"_cp + D + "t╬\\w╬r/└╬\\M1╬r = 669.72 kN"_cp,
        "╬_Nachweis"_cp,
        "F╬\\z,Ed╬r/F╬\\z,Rd╬r = 0.747  <  1  "_cp + OK,
    };
    EXPECT_EQ(Print_Lines(), expected);
}

}  // namespace
