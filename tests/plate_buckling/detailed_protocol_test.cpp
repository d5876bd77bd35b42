// The detailed protocol (level 2) of the formula functions on the paths that the value tests
// leave out: stiffened critical stresses, the stiffener share of k_F with the national rule, the
// interaction of plate-like and column-like behaviour, the flange part of the shear resistance,
// patch loading with the m_2 rule, the classification of a girder and the rigid end post.  The
// numbers are the hand values of the value tests.
#include "plate_buckling/plate_buckling.h"

#include "formula_fixture.h"

namespace {

class DetailedProtocol : public FormulaFixture {
protected:
    // The first n lines written so far (all when fewer).
    std::vector<std::string> First_Lines(std::size_t n) const {
        std::vector<std::string> lines = Print_Lines();
        if (lines.size() > n) lines.resize(n);
        return lines;
    }
    std::string Euler(const char* index, const char* value, const char* b) const {
        return "╠╬\\"_cp + std::string(index) + "╬r = ╔²"_cp + D + "E/(12"_cp + D + "(1−ã²))"_cp + D + "(t/b')² = "_cp +
               value + " N/mm²,  b' = "_cp + b + " mm";
    }
    std::string Red(const char* text) const {
        return std::string(Get_Red_Colour_Code()) + text + Get_Colour_Off_Code() + " " + FAILED;
    }
};

TEST_F(DetailedProtocol, StiffenedColumnAndOrthotropicPlate) {
    PlateRecord strip = Plate(10, 400, 1000);
    ProfileRecord flat = Flat_Bar(100, 10);
    Calc_Column_Critical_Stress(&strip, &flat, f(), 150, 0, 100, 2, 0, 0);
    PlateRecord plate = Plate(10, 1000, 1000);
    BucklingStiffenerGroup three = Group(3, 100, 10);
    Calc_Plate_Critical_Stress(&plate, 1, &three, 100, 100, 1000, 100, 0, 0, 0, 0, 1, f(), 2);
    std::vector<std::string> expected = {
        "mitwirkende Breite der Steife b╬\\sl╬r = 410.0 mm ╬S(s. Plattenbeulen)╬r"_cp,
        "kritische Beulspannung ╠╬\\cr,c,sl╬r = (╔²"_cp + D + "E"_cp + D + "I╬\\sl╬r)/(A╬\\sl╬r"_cp + D +
            "a²) = 1340.8 N/mm²,  I╬\\sl╬r = 329.9 cm╬/4╬r,  A╬\\sl╬r = 51.0 cm²"_cp,
        "    ê  ╠╬\\cr,c╬r = ╠╬\\cr,c,sl╬r"_cp + D +
            "╠╬\\1╬r/╠╬\\sl╬r = 2011.3 N/mm²,  ╠╬\\1╬r = 150.0 N/mm²,  ╠╬\\sl╬r = 100.0 N/mm²"_cp,
        "╬SEC 3-1-5, Anhang A.1 (Äquivalente orthotrope Platte):"_cp,
        "Beulwert k╬\\╠╬r = 2"_cp + D + "((1+║²)²+└−1)/(║²"_cp + D + "(Ê+1)"_cp + D +
            "(1+¢)) = 82.65, ║ = 1.00, └ = 104.44, ¢ = 0.30, Ê = 1.000"_cp,
        "kritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r"_cp + D + "╠╬\\E╬r = 1568.6 N/mm²  mit "_cp + Euler("E", "19.0", "1000.0"),
    };
    EXPECT_EQ(Print_Lines(), expected);
}

TEST_F(DetailedProtocol, StiffenerShareAndNationalRuleOfKF) {
    PlateRecord web = Plate(10, 1000, 2000);
    BucklingStiffenerGroup group = Group(1, 100, 10);
    // The values of PatchCoefficient.LongitudinalStiffenerNearTheLoadedFlange and
    // NationalRuleCombinesTwoPartialCriticalLoads: strip 10 + 2·122.04 = 254.08 mm (9.1(2), the whole
    // b1 towards the loaded flange), I_sl,1 = 3 025 192 mm⁴, I_pl = 1000·10³/(12·0.91) = 91 575 mm⁴,
    // ratio 33.04; γ_s,1 = 33.04, k_F,sl = 1.920, k_F = 8.420, F_cr,1 = 1598.1 kN, F_cr = 920.05 kN,
    // k_F = 4.847.
    Calc_Patch_Buckling_Coefficient(0, &web, &group, 200, 300, 100, 0, 20, f(), 2);  // German set
    std::vector<std::string> expected = {
        "Beulwert k╬\\F╬r = 6.0 + 2"_cp + D + "(h╬\\w╬r/a)² = 6.50  (Typ (a))"_cp,
        "mitwirkende Breite der Steife b╬\\sl╬r = 254.1 mm"_cp,
        "Mindeststeifigkeit der Längssteife I╬\\sl╬r/I╬\\pl╬r = 33.0  >  25  "_cp + OK +
            "╬r  mit I╬\\sl╬r = 302.52 cm╬/4╬r,  I╬\\pl╬r = 9.16 cm╬/4╬r"_cp,
        "Steifenanteil k╬\\F,sl╬r = (5.44"_cp + D + "b╬\\1╬r/a−0.21)"_cp + D +
            "√└╬\\s╬r = 1.92,  └╬\\s╬r = └╬\\s,1╬r = 33.04"_cp,
        "  wobei └╬\\s,1╬r = 10.9"_cp + D + "I╬\\sl,1╬r/(h╬\\w╬r"_cp + D + "t╬\\w╬r·) = 33.04  <  └╬\\s,2╬r = 13"_cp + D +
            "(a/h╬\\w╬r)· + 210"_cp + D + "(0.3−b╬\\1╬r/a) = 146.00,  I╬\\sl,1╬r = 302.5 cm╬/4╬r"_cp,
        "Beulwert mit Steifenanteil k╬\\F╬r = 6.50 + 1.92 = 8.42"_cp,
        "k╬\\F,1╬r = k╬\\F╬r = 8.42"_cp,
        "k╬\\F,2╬r = (0.8"_cp + D + "(s╬\\s╬r+2"_cp + D + "t╬\\f╬r)/a+0.6)"_cp + D + "(a/b╬\\1╬r)╬/0.6"_cp + D +
            "╬/(s╬\\s╬r╬/+2"_cp + D + "╬/t╬\\f╬r╬/)/a+0.5╬r = 2.29"_cp,
        "F╬\\cr,1╬r = k╬\\F,1╬r"_cp + D + "╠╬\\E,1╬r"_cp + D + "t╬\\w╬r"_cp + D + "h╬\\w╬r = 1598.1 kN,  "_cp +
            Euler("E,1", "19.0", "1000.0"),
        "F╬\\cr,2╬r = k╬\\F,2╬r"_cp + D + "╠╬\\E,2╬r"_cp + D + "t╬\\w╬r"_cp + D + "b╬\\1╬r = 2168.6 kN,  "_cp +
            Euler("E,2", "474.5", "200.0"),
        "F╬\\cr╬r = F╬\\cr,1╬r"_cp + D + "F╬\\cr,2╬r / (F╬\\cr,1╬r+F╬\\cr,2╬r) = 920.1 kN"_cp,
        "Beulwert k╬\\F╬r = F╬\\cr╬r/(╠╬\\E╬r"_cp + D + "t╬\\w╬r"_cp + D + "h╬\\w╬r) = 4.85,  ╠╬\\E╬r = ╠╬\\E,1╬r"_cp,
    };
    EXPECT_EQ(Print_Lines(), expected);
}

TEST_F(DetailedProtocol, InteractionOfPlateAndColumnBehaviour) {
    PlateRecord short_panel = Plate(10, 1000, 612.3724356957945);
    Calc_Panel_Reduction_Factor(&short_panel, 1, 1, 100, 100, 1000, 1.0, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, f(), 2);
    std::vector<std::string> expected = {
        "Plattenbeulen:",
        "zweiseitig gestütztes Blechfeld: Beulwert k╬\\╠╬r = 4.00,  Ê = 1.000"_cp,
        "kritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r"_cp + D + "╠╬\\E╬r = 75.9 N/mm²  mit "_cp + Euler("E", "19.0", "1000.0"),
        "bezogener Schlankheitsgrad ┼╬\\p╬r = √(f╬\\y╬r/╠╬\\cr,p╬r) = 2.162"_cp,
        "Abminderungsfaktor ╦ = (┼╬\\p╬r−0.055"_cp + D + "(3+Ê))/┼╬\\p╬r² = 0.415 ¾ 1  für ┼╬\\p╬r > 0.5 + √(0.085−0.055"_cp +
            D + "Ê) = 0.673,  Ê = 1.000"_cp,
        "Interaktion zwischen plattenartigem und knickstabähnlichen Verhalten:"_cp,
        "kritische Beulspannung "_cp + Euler("cr,c", "50.6", "612.4"),
        "bezogener Schlankheitsgrad ┼╬\\c╬r = √(f╬\\y╬r/╠╬\\cr,c╬r) = 2.648"_cp,
        "Abminderungsfaktor ╝╬\\c╬r = 1/(Ñ+√(Ñ²−┼╬\\c╬r²)) = 0.131 ¾ 1  für ┼╬\\c╬r > 0.2"_cp,
        "  mit Ñ = 0.5"_cp + D + "(1+║"_cp + D + "(┼╬\\c╬r−0.2)+┼╬\\c╬r²) = 4.264,  ║ = 0.21 für Knicklinie 'a'"_cp,
        "endgültiger Abminderungsfaktor ╦╬\\c╬r = (╦−╝╬\\c╬r)"_cp + D + "Ð"_cp + D +
            "(2−Ð) + ╝╬\\c╬r = 0.344  mit  Ð = ╠╬\\cr,p╬r/╠╬\\cr,c╬r−1 = 0.500,  0 ¾ Ð ¾ 1"_cp,
    };
    EXPECT_EQ(Print_Lines(), expected);
    EXPECT_NEAR(Get_OLI_Left_Indent(), 0.0, 1e-9);
}

TEST_F(DetailedProtocol, FlangePartOfTheShearResistance) {
    Set_Eta(1.2);
    PlateRecord web = Plate(10, 1000, 2000), flange = Plate(20, 300, 2000);
    ShearBucklingRecord r{};
    r.web = &web;
    r.flange_1 = r.flange_2 = &flange;
    r.A_f1 = r.A_f2 = 6000;
    r.h_w = 1000;
    r.web_count = 1;
    r.support_stiffener = 1;
    r.gamma_M0 = 1.0;
    r.gamma_M1 = 1.1;
    Calc_Shear_Buckling_Resistance(&r, f(), 2);
    // b_f is limited to 15 eps t_f on each side of the web (EN 1993-1-5 5.4(1)), so the limit holds
    // the web too: t_w + 2 x 15 x 0.8136 x 20 = 10 + 488.2 = 498.2 mm (S355), and its formula says so.
    const std::string flange_line = "Flansch %d: ╬tt╬\\f╬r = 20.0 mm,  b╬\\f╬r = 300.0 mm ¾ t╬\\w╬r+2"_cp + D + "15"_cp + D + "t╬\\f╬r"_cp +
                                    D + "¥ = 498.2 mm,  a = 2000.0 mm"_cp;
    const std::string c_line = "           ╬tc = a"_cp + D + "(0.25+(1.6"_cp + D + "b╬\\f╬r"_cp + D + "t╬\\f╬r²"_cp + D +
                               "f╬\\y╬r)/(t╬\\w╬r"_cp + D + "h╬\\w╬r²"_cp + D + "f╬\\y╬r)) = 538.4 mm"_cp;
    std::string flange_1 = flange_line, flange_2 = flange_line;
    flange_1.replace(flange_1.find("%d"), 2, "1");
    flange_2.replace(flange_2.find("%d"), 2, "2");
    std::vector<std::string> expected = {
        "Beitrag der Flansche:",
        "aufnehmbares Moment alleine der wirksamen Flächen der Flansche:"_cp,
        "M╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r = 2172.6 kNm"_cp,
        "  mit M╬\\f,k╬r = min(A╬\\f1╬r,A╬\\f2╬r)"_cp + D + "(h╬\\w╬r+(t╬\\f1╬r+t╬\\f2╬r)/2)"_cp + D +
            "f╬\\y╬r = 2172.6 kNm,  t╬\\f1╬r = 20.0 mm,  t╬\\f2╬r = 20.0 mm"_cp,
        "",
        "|M╬\\Ed╬r| = 0.00 kNm < M╬\\f,Rd╬r = 2172.60 kNm:"_cp,
        flange_1,
        c_line,
        flange_2,
        c_line,
        "Beanspruchbarkeit V╬\\bf,Rd╬r = (b╬\\f╬r"_cp + D + "t╬\\f╬r²"_cp + D + "f╬\\y╬r)/(c"_cp + D + "└╬\\M1╬r)"_cp + D +
            "(1−(M╬\\Ed╬r/M╬\\f,Rd╬r)²) = 71.93 kN"_cp,
        "Beitrag des Stegs:",
    };
    EXPECT_EQ(First_Lines(expected.size()), expected);
    std::vector<std::string> lines = Print_Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2],
              "Bemessungswert der Beanspruchbarkeit V╬\\b,Rd╬r = V╬\\bw,Rd╬r + V╬\\bf,Rd╬r = 1344.8 kN  <  lim V╬\\b,Rd╬r  ê  "_cp
              "V╬\\b,Rd╬r = 1344.8 kN"_cp);
    EXPECT_NEAR(Get_OLI_Left_Indent(), 0.0, 1e-9);
}

TEST_F(DetailedProtocol, PatchLoadingWithTheM2RuleAndADoubleLoad) {
    Use_Neutral_Set();
    PlateRecord stocky = Plate(20, 400, 800);
    PatchLoadRecord r;
    Clear_Patch_Load_Record(&r);
    r.web = &stocky;
    r.b_f = 400;
    r.t_f = 40;
    r.s_s = 200;
    r.F_Ed = 1000e3;
    r.gamma_M1 = 1.1;
    Check_Web_Patch_Loading(&r, f(), 2);
    const std::string L = "wirksame Lastausbreitungslänge l╬\\y╬r = s╬\\s╬r + 2"_cp + D + "t╬\\f╬r"_cp + D;
    std::vector<std::string> expected = {
        "Beulfeld a = 800.0 mm, h╬\\w╬r = 400.0 mm, t╬\\w╬r = 20.0 mm"_cp,
        "Beulwert k╬\\F╬r = 6.0 + 2"_cp + D + "(h╬\\w╬r/a)² = 6.50  (Typ (a))"_cp,
        "kritische Beullast F╬\\cr╬r = 0.9"_cp + D + "k╬\\F╬r"_cp + D + "E"_cp + D + "t╬\\w╬r·/h╬\\w╬r = 24570.0 kN"_cp,
        L + "(1+√(m╬\\1╬r+m╬\\2╬r)) = 655.2 mm,  m╬\\1╬r = b╬\\f╬r/t╬\\w╬r = 20.00,  m╬\\2╬r = 0.02"_cp + D +
            "(h╬\\w╬r/t╬\\f╬r)² = 2.00"_cp,
        "Fließlast F╬\\y╬r = f╬\\y╬r"_cp + D + "t╬\\w╬r"_cp + D + "l╬\\y╬r = 4652.2 kN"_cp,
        "bezogener Schlankheitsgrad ┼╬\\F╬r = √(F╬\\y╬r/F╬\\cr╬r) = 0.435"_cp,
        "┼╬\\F╬r = 0.435 ¾ 0.5  ê  m╬\\2╬r = 0"_cp,
        L + "(1+√m╬\\1╬r) = 637.8 mm,  m╬\\1╬r = b╬\\f╬r/t╬\\w╬r = 20.00"_cp,
        "Fließlast F╬\\y╬r = f╬\\y╬r"_cp + D + "t╬\\w╬r"_cp + D + "l╬\\y╬r = 4528.2 kN"_cp,
        "bezogener Schlankheitsgrad ┼╬\\F╬r = √(F╬\\y╬r/F╬\\cr╬r) = 0.429"_cp,
        "Abminderungsfaktor ╝╬\\F╬r = 0.5/┼╬\\F╬r = 1.165  >  1  ê  ╝╬\\F╬r = 1.000"_cp,
        "wirksame Beullänge L╬\\eff╬r = ╝╬\\F╬r"_cp + D + "l╬\\y╬r = 637.8 mm"_cp,
        "Beulwiderstand F╬\\z,Rd╬r = f╬\\y╬r"_cp + D + "L╬\\eff╬r"_cp + D + "t╬\\w╬r/└╬\\M1╬r = 4116.52 kN"_cp,
        "╬_Nachweis"_cp,
        "F╬\\z,Ed╬r/F╬\\z,Rd╬r = 0.243  <  1  "_cp + OK,
    };
    EXPECT_EQ(Print_Lines(), expected);

    // The reference web with a double load over 300 mm, level 1.
    Clear_List();
    PlateRecord web = Plate(10, 1000, 2000);
    r.web = &web;
    r.b_f = 300;
    r.t_f = 20;
    r.s_s = 100;
    r.s_s_double = 300;
    r.F_Ed = 500e3;
    Check_Web_Patch_Loading(&r, f(), 1);
    const std::string R = "Beulwiderstand F╬\\z,Rd╬r = f╬\\y╬r"_cp + D + "L╬\\eff╬r"_cp + D + "t╬\\w╬r/└╬\\M1╬r = "_cp;
    std::vector<std::string> doubled = {
        "Einzellast F╬\\z,Ed╬r = 500.0 kN, s╬\\s╬r = 100.0 mm:"_cp,
        "kritische Beullast F╬\\cr╬r = 0.9"_cp + D + "k╬\\F╬r"_cp + D + "E"_cp + D +
            "t╬\\w╬r·/h╬\\w╬r = 1228.5 kN,  k╬\\F╬r = 6.50,  a = 2000.0 mm"_cp,
        "bezogener Schlankheitsgrad ┼╬\\F╬r = √(F╬\\y╬r/F╬\\cr╬r) = 1.199,  F╬\\y╬r = 1767.1 kN,  m╬\\1╬r = 30.00,  "_cp
        "m╬\\2╬r = 50.00"_cp,
        "Abminderungsfaktor ╝╬\\F╬r = 0.417"_cp,
        R + "669.72 kN,  L╬\\eff╬r = ╝╬\\F╬r"_cp + D + "l╬\\y╬r = 207.5 mm,  l╬\\y╬r = 497.8 mm"_cp,
        "Nachweis╬r: F╬\\z,Ed╬r/F╬\\z,Rd╬r = 0.747  <  1  "_cp + OK,
        // The loads 300 mm apart stand within one load's l_y = 497.8 mm: both act together.
        "Doppellast 2"_cp + D + "F╬\\z,Ed╬r = 1000.0 kN, s╬\\s╬r = a╬\\R╬r = 300.0 mm < l╬\\y╬r = 497.8 mm:"_cp,
        "kritische Beullast F╬\\cr╬r = 0.9"_cp + D + "k╬\\F╬r"_cp + D + "E"_cp + D +
            "t╬\\w╬r·/h╬\\w╬r = 1228.5 kN,  k╬\\F╬r = 6.50,  a = 2000.0 mm"_cp,
        // l_y = 300 + 2·20·(1 + (30 + 50)^½) = 697.8 mm, F_y = 355·10·697.8 = 2477.1 kN, λ_F = (2477.1/1228.5)^½ = 1.420
        "bezogener Schlankheitsgrad ┼╬\\F╬r = √(F╬\\y╬r/F╬\\cr╬r) = 1.420,  F╬\\y╬r = 2477.1 kN,  m╬\\1╬r = 30.00,  "_cp
        "m╬\\2╬r = 50.00"_cp,
        "Abminderungsfaktor ╝╬\\F╬r = 0.352"_cp,
        R + "792.93 kN,  L╬\\eff╬r = ╝╬\\F╬r"_cp + D + "l╬\\y╬r = 245.7 mm,  l╬\\y╬r = 697.8 mm"_cp,
        "Nachweis╬r: F╬\\z,Ed╬r/F╬\\z,Rd╬r = 1.261  >  1  "_cp + NOT_OK,
    };
    EXPECT_EQ(Print_Lines(), doubled);
    EXPECT_NEAR(Get_OLI_Left_Indent(), 0.0, 1e-9);
}

TEST_F(DetailedProtocol, ClassificationOfAGirder) {
    ProfileRecord p = I_Girder(355);
    // N = 1000 kN: σ = 45.45 N/mm²; flanges 7.25 <= 9ε = 7.32; web 100 > 42ε (355/45.45)^½ = 95.50.
    Classify_Section_For_Buckling(&p, 1e6, 0, 0, 0, 1.0, nullptr, nullptr, nullptr, f(), 2, "");
    std::vector<std::string> expected = {
        "Querschnittsklasse für ¥ = √(235/f╬\\y╬r) = 0.81: "_cp,
        "Flansch oben: Querschnittsklasse 1 für c/t = 7.25 < 7.32 (einseitig gestützt)"_cp,
        "Flansch unten: Querschnittsklasse 1 für c/t = 7.25 < 7.32 (einseitig gestützt)"_cp,
        "Steg: Querschnittsklasse 4 für 95.50 < c/t = 100.00 (beidseitig gestützt)"_cp,
        "Gesamt: Querschnittsklasse 4",
    };
    EXPECT_EQ(Print_Lines(), expected);
    EXPECT_NEAR(Get_OLI_Left_Indent(), 0.0, 1e-9);
}

TEST_F(DetailedProtocol, RigidEndPost) {
    PlateRecord web = Plate(10, 1000, 1500);
    ProfileRecord strong = Flat_Bar(120, 12);
    EXPECT_EQ(Check_Transverse_Stiffener(&strong, &web, 0, 320, 320, 1.1, 1, f(), 2), 1);
    std::vector<std::string> lines = Print_Lines();
    ASSERT_GE(lines.size(), 6u);
    std::vector<std::string> last(lines.end() - 6, lines.end());
    // e = 0.1·1000 = 100 mm; 2·A_st = 2·1440 = 28.80 cm² < 4·1000·10²/100 = 40.00 cm².  The
    // intermediate stiffeners stand on one face (the default): the end post is double-sided
    // still, and the list says so.
    std::vector<std::string> expected = {
        "Mindestquerschnittsfläche einer starren Auflagersteife:"_cp,
        "Es sind zwei doppelseitige Quersteifen im Abstand e ‗ 0.1"_cp + D +
            "h╬\\w╬r = 100.0 mm voneinander anzuordnen."_cp,
        "Jede der beiden Quersteifen hat die Mindestquerschnittsfläche aufzuweisen."_cp,
        "Die Auflagersteife ist doppelseitig auszuführen, auch wenn die Quersteifen im Feld einseitig sind."_cp,
        "2"_cp + D + "A╬\\st╬r = 28.80 cm²  <  4"_cp + D + "h╬\\w╬r"_cp + D + "t²/e = 40.00 cm²  "_cp + NOT_OK +
            "╬r  mit e = 100.0 mm"_cp,
        Red("Erforderliche Querschnittsfläche nicht eingehalten"_cp),
    };
    EXPECT_EQ(last, expected);
    EXPECT_NEAR(Get_OLI_Left_Indent(), 0.0, 1e-9);
}

}  // namespace
