// Flange and plastic moment resistances (EN 1993-1-5 5.4, 7.1; EN 1993-1-1 6.2.9.1) against
// values worked out by hand, and their protocol lines.
#include "plate_buckling/moment_resistances.h"

#include "formula_fixture.h"

namespace {

class MomentResistances : public FormulaFixture {
protected:
    // A = 22 000 mm², W_pl = 2·300·20·510 + 10·1000²/4 = 8 620 000 mm³, S355.
    static ProfileRecord Girder() { return I_Girder(355); }
};

TEST_F(MomentResistances, FlangeMomentResistance) {
    PlateRecord flange = Plate(20, 300, 2000);
    // M_f,k = 6000·355·(1000 + 20) = 2172.6 kNm.
    EXPECT_NEAR(Calc_Flange_Moment_Resistance(&flange, 6000, &flange, 6000, 1000, 1.0, 0, nullptr, 0), 2172.6e6, 1);
    EXPECT_NEAR(Calc_Flange_Moment_Resistance(&flange, 6000, &flange, 6000, 1000, 1.1, 0.1, nullptr, 0), 2172.6e6 / 1.1,
                1);
    // N_Ed = 1000 kN: f_N,f = 1 - 10⁶/(2·6000·355) = 0.76526.
    EXPECT_NEAR(Calc_Flange_Moment_Resistance(&flange, 6000, &flange, 6000, 1000, 1.0, 1e6, nullptr, 0), 1662.6e6, 1);
    // One flange without area: the other alone, the lever arm still with both thicknesses.
    EXPECT_NEAR(Calc_Flange_Moment_Resistance(&flange, 0, &flange, 4000, 1000, 1.0, 0, nullptr, 0),
                4000.0 * 355 * 1020, 1);
    EXPECT_EQ(Calc_Flange_Moment_Resistance(&flange, 0, &flange, 0, 1000, 1.0, 0, f(), 2), 0.0);
    EXPECT_TRUE(Print_Lines().empty());
    // N_Ed above the flanges' resistance: 1 - 5·10⁶/(2·6000·355) = 1 - 1.17371 = -0.174 leaves
    // the flanges no moment at all, M_f,Rd = 0 (not -0.174·2172.6 = -377.1 kNm), for compression
    // and tension alike; at N_Ed = 2·6000·355 = 4260 kN exactly f_N,f = 0 too.
    EXPECT_EQ(Calc_Flange_Moment_Resistance(&flange, 6000, &flange, 6000, 1000, 1.0, 5e6, nullptr, 0), 0.0);
    EXPECT_EQ(Calc_Flange_Moment_Resistance(&flange, 6000, &flange, 6000, 1000, 1.0, -5e6, nullptr, 0), 0.0);
    EXPECT_NEAR(Calc_Flange_Moment_Resistance(&flange, 6000, &flange, 6000, 1000, 1.0, 4.26e6, nullptr, 0), 0.0, 1);
    Calc_Flange_Moment_Resistance(&flange, 6000, &flange, 6000, 1000, 1.0, 5e6, f(), 2);
    EXPECT_EQ(Print_Lines().back(),
              "  N╬\\Ed╬r = -5000.0 kN (Druck):  f╬\\N,f╬r = 1 − |N╬\\Ed╬r|/((A╬\\f1╬r+A╬\\f2╬r)"_cp + D +
                  "f╬\\y╬r/└╬\\M0╬r) = -0.174 < 0  ê  f╬\\N,f╬r = 0 (Flansche durch N╬\\Ed╬r ausgeschöpft)"_cp);
    EXPECT_EQ(Print_Lines().front(), "M╬\\f,Rd╬r = f╬\\N,f╬r"_cp + D + "M╬\\f,k╬r/└╬\\M0╬r = 0.0 kNm"_cp);
    // EN 1993-1-5 5.4(2) takes the axial force of either sign: a tension of 1000 kN (negative,
    // compression positive) leaves 1 - 10⁶/(2·6000·355) = 0.76526 of M_f,k too: 1662.6 kNm.
    EXPECT_NEAR(Calc_Flange_Moment_Resistance(&flange, 6000, &flange, 6000, 1000, 1.0, -1e6, nullptr, 0), 1662.6e6, 1);
    Calc_Flange_Moment_Resistance(&flange, 6000, &flange, 6000, 1000, 1.0, -1e6, f(), 2);
    EXPECT_EQ(Print_Lines().back(),
              "  N╬\\Ed╬r = 1000.0 kN (Zug):  f╬\\N,f╬r = 1 − |N╬\\Ed╬r|/((A╬\\f1╬r+A╬\\f2╬r)"_cp + D +
                  "f╬\\y╬r/└╬\\M0╬r) = 0.765"_cp);
}

TEST_F(MomentResistances, PlasticMomentWithAxialForce) {
    ProfileRecord girder = Girder();
    // 8 620 000·355 = 3060.1 kNm.
    EXPECT_NEAR(Calc_Plastic_Moment_Resistance(&girder, 1000, 1.0, 0, nullptr, 0), 3060.1e6, 1);
    // N_Ed = 1000 kN <= N_c,lim = min(0.25·7810, 0.5·1000·10·355) = 1775 kN: no reduction.
    EXPECT_NEAR(Calc_Plastic_Moment_Resistance(&girder, 1000, 1.0, 1e6, nullptr, 0), 3060.1e6, 1);
    // N_Ed = 2000 kN: n = 0.25608, a = 10 000/22 000 = 0.4545, f = 0.74392/0.77273 = 0.96272.
    EXPECT_NEAR(Calc_Plastic_Moment_Resistance(&girder, 1000, 1.0, 2e6, nullptr, 0), 2946.0118e6, 100);
    // A tension of 2000 kN reduces it alike (EN 1993-1-1 6.2.9.1(4), (5) hold for either sign).
    EXPECT_NEAR(Calc_Plastic_Moment_Resistance(&girder, 1000, 1.0, -2e6, nullptr, 0), 2946.0118e6, 100);
    EXPECT_NEAR(Calc_Plastic_Moment_Resistance(&girder, 1000, 1.0, -1e6, nullptr, 0), 3060.1e6, 1);
    // Slender flanges: a held to 0.5.
    ProfileRecord slender = girder;
    slender.A = 40000;
    EXPECT_NEAR(Calc_Plastic_Moment_Resistance(&slender, 1000, 1.0, 4e6, nullptr, 0),
                (1.0 - 4e6 / (40000 * 355.0)) / 0.75 * 3060.1e6, 100);
    // N_Ed = ±9000 kN beyond N_pl,Rd = 22 000·355 = 7810 kN: n = 1.15237, (1 - n)/(1 - 0.5 a) =
    // -0.15237/0.77273 = -0.19718 leaves nothing of W_pl, M_pl,Rd = 0 (not -603.4 kNm).
    EXPECT_EQ(Calc_Plastic_Moment_Resistance(&girder, 1000, 1.0, 9e6, nullptr, 0), 0.0);
    EXPECT_EQ(Calc_Plastic_Moment_Resistance(&girder, 1000, 1.0, -9e6, nullptr, 0), 0.0);
    EXPECT_EQ(Calc_Plastic_Moment_Resistance(nullptr, 1000, 1.0, 0, nullptr, 0), 0.0);
    EXPECT_EQ(Calc_Plastic_Moment_Resistance(&girder, 1000, 0.0, 0, nullptr, 0), 0.0);
}

// The protocol at level 2: M_pl,Rd reduced by N_Ed = 2000 kN > N_c,lim (EN 1993-1-1 6.2.9.1(4)),
// N_c,lim = min(0.25 · 7810, 0.5 · 1000 · 10 · 355 / 1.0) = min(1952.5, 1775) = 1775 kN, its
// min( ) closed before the value.
TEST_F(MomentResistances, ProtocolLines) {
    PlateRecord flange = Plate(20, 300, 2000);
    Calc_Flange_Moment_Resistance(&flange, 6000, &flange, 6000, 1000, 1.0, 1e6, f(), 1);
    Calc_Flange_Moment_Resistance(&flange, 6000, &flange, 6000, 1000, 1.0, 0, f(), 2);
    ProfileRecord girder = Girder();
    Calc_Plastic_Moment_Resistance(&girder, 1000, 1.0, 2e6, f(), 2);
    std::vector<std::string> expected = {
        "M╬\\f,Rd╬r = f╬\\N,f╬r"_cp + D + "M╬\\f,k╬r/└╬\\M0╬r = 1662.6 kNm,  M╬\\f,k╬r = 2172.6 kNm,  f╬\\N,f╬r = 0.77"_cp,
        "M╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r = 2172.6 kNm"_cp,
        "  mit M╬\\f,k╬r = min(A╬\\f1╬r,A╬\\f2╬r)"_cp + D + "(h╬\\w╬r+(t╬\\f1╬r+t╬\\f2╬r)/2)"_cp + D +
            "f╬\\y╬r = 2172.6 kNm,  t╬\\f1╬r = 20.0 mm,  t╬\\f2╬r = 20.0 mm"_cp,
        "",
        "M╬\\pl,Rd╬r = f╬\\N,pl╬r"_cp + D + "W╬\\pl╬r"_cp + D + "f╬\\y╬r/└╬\\M0╬r = 2946.0 kNm,  W╬\\pl╬r = 8620.0 cm·"_cp,
        "  mit N╬\\pl,Rd╬r = A"_cp + D + "f╬\\y╬r/└╬\\M0╬r = 7810.00 kN,  N╬\\c,lim╬r = min(0.25"_cp + D +
            "N╬\\pl,Rd╬r,0.5"_cp + D + "h╬\\w╬r"_cp + D + "t╬\\w╬r"_cp + D + "f╬\\y╬r/└╬\\M0╬r) = 1775.00 kN"_cp,
        "  |N╬\\Ed╬r| > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1−n)/(1−0.5"_cp + D + "a) = 0.963  <  1,  n = |N╬\\Ed╬r|/N╬\\pl,Rd╬r = 0.256,  a = (A−2"_cp + D + "b"_cp + D + "t╬\\f╬r)/A = 0.455 ¾ 0.5"_cp,
        "",
    };
    EXPECT_EQ(Print_Lines(), expected);
}

// The factor's own value where it leaves 0..1, then the bound it is held at.
//   N_Ed = 9000 kN > N_pl,Rd = 7810 kN: n = 9000/7810 = 1.15237, a = 0.45455,
//   (1 - 1.15237)/(1 - 0.22727) = -0.197 < 0, M_pl,Rd = 0.
//   A section of 23 000 mm² (h_w t_w = 10 000 < A - 2 b t_f = 11 000, as with fillets), N_Ed =
//   1800 kN just above N_c,lim = min(0.25·8165, 1775) = 1775 kN: n = 1800/8165 = 0.22045,
//   a = 11 000/23 000 = 0.47826, 0.77955/0.76087 = 1.025 > 1, f_N,pl = 1: 8620·355 = 3060.1 kNm.
TEST_F(MomentResistances, ProtocolLinesOfAFactorBeyondItsBounds) {
    ProfileRecord girder = Girder();
    Calc_Plastic_Moment_Resistance(&girder, 1000, 1.0, 9e6, f(), 2);
    ProfileRecord filleted = Girder();
    filleted.A = 23000;
    EXPECT_NEAR(Calc_Plastic_Moment_Resistance(&filleted, 1000, 1.0, 1.8e6, f(), 2), 3060.1e6, 1);
    const std::string N_c_lim = "N╬\\c,lim╬r = min(0.25"_cp + D + "N╬\\pl,Rd╬r,0.5"_cp + D + "h╬\\w╬r"_cp + D +
                                "t╬\\w╬r"_cp + D + "f╬\\y╬r/└╬\\M0╬r) = 1775.00 kN"_cp;
    const std::string factor = "  |N╬\\Ed╬r| > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1−n)/(1−0.5"_cp + D + "a) = "_cp;
    const std::string a_line = "a = (A−2"_cp + D + "b"_cp + D + "t╬\\f╬r)/A = "_cp;
    std::vector<std::string> expected = {
        "M╬\\pl,Rd╬r = f╬\\N,pl╬r"_cp + D + "W╬\\pl╬r"_cp + D + "f╬\\y╬r/└╬\\M0╬r = 0.0 kNm,  W╬\\pl╬r = 8620.0 cm·"_cp,
        "  mit N╬\\pl,Rd╬r = A"_cp + D + "f╬\\y╬r/└╬\\M0╬r = 7810.00 kN,  "_cp + N_c_lim,
        factor + "-0.197 < 0  ê  f╬\\N,pl╬r = 0 (Querschnitt durch N╬\\Ed╬r ausgeschöpft),  "_cp +
            "n = |N╬\\Ed╬r|/N╬\\pl,Rd╬r = 1.152,  "_cp + a_line + "0.455 ¾ 0.5"_cp,
        "",
        "M╬\\pl,Rd╬r = f╬\\N,pl╬r"_cp + D + "W╬\\pl╬r"_cp + D + "f╬\\y╬r/└╬\\M0╬r = 3060.1 kNm,  W╬\\pl╬r = 8620.0 cm·"_cp,
        "  mit N╬\\pl,Rd╬r = A"_cp + D + "f╬\\y╬r/└╬\\M0╬r = 8165.00 kN,  "_cp + N_c_lim,
        factor + "1.025  >  1  ê  f╬\\N,pl╬r = 1,  n = |N╬\\Ed╬r|/N╬\\pl,Rd╬r = 0.220,  "_cp + a_line + "0.478 ¾ 0.5"_cp,
        "",
    };
    EXPECT_EQ(Print_Lines(), expected);
}

}  // namespace
