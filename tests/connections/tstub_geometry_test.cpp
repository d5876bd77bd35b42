// Effective lengths of bolt rows after EN 1993-1-8 Tables 6.4 to 6.6, the factor α of
// Figure 6.11, the extended part of end plates and rows of four bolts; each case with the
// working from the table's formulas.
#include "connections/tstub_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tstub_fixture.h"

namespace {

class TStubGeometry : public TStubFixture {};

// λ1 = 0.375 and λ2 = 0.375 (m = 30, e = 50, m2 = 30).  Read from Figure 6.11 between the rows
// λ2 = 0.3 and 0.4: the curve α = 7 passes λ1 ≈ 0.355 and α = 2π ≈ 0.458, so α ≈ 7 - 0.02/0.103 ×
// 0.717 ≈ 6.86.  The curve equation λ1 = λ1,lim + (1 - λ1,lim) ((λ2,lim - λ2)/λ2,lim)^(α/√2),
// λ1,lim = 1.25/(α - 2.75), λ2,lim = α λ1,lim / 2, solved for λ1 = 0.375 by halving to the end:
// α = 6.9447.
constexpr double AlphaOfCase = 6.9447;

TEST_F(TStubGeometry, AlphaFromFigure611) {
    EXPECT_NEAR(Calc_TStub_Alpha(nullptr, 0, 30.0, 50.0, 30.0), AlphaOfCase, 0.01);
    EXPECT_NEAR(Calc_TStub_Alpha(nullptr, 0, 30.0, 50.0, 30.0), 6.86, 0.15);  // the chart reading
    // λ1 = 0.8 lies above the 4.45 curve (λ1,lim = 0.735) for λ2 = 2 beyond λ2,lim = 1.636
    EXPECT_DOUBLE_EQ(Calc_TStub_Alpha(nullptr, 0, 80.0, 20.0, 200.0), 4.45);
    // λ1 = 0.2 lies below the 8 curve (λ1,lim = 0.238) for λ2 = 1 beyond λ2,lim = 0.952
    EXPECT_DOUBLE_EQ(Calc_TStub_Alpha(nullptr, 0, 20.0, 80.0, 100.0), 8.0);
    EXPECT_DOUBLE_EQ(Calc_TStub_Alpha(nullptr, 0, 0.0, 50.0, 30.0), -1.0);
    EXPECT_DOUBLE_EQ(Calc_TStub_Alpha(nullptr, 0, 30.0, 0.0005, 30.0), -1.0);
}

TEST_F(TStubGeometry, AlphaPrintNamesTheComputedValue) {
    // λ1 = 0.8 above the 4.45 curve
    Calc_TStub_Alpha(f(), 1, 80.0, 20.0, 200.0);
    EXPECT_EQ(Print_Lines(), std::vector<std::string>{"Beiwert für ausgesteifte Stützenflansche/Stirnbleche ║ = 4.45 (berechnet)"_cp});
}

struct LengthCase {
    const char* name;
    int kind;           // flange kind
    int rows;           // rowCount
    int inner, next;    // innerRow, nextToStiffener
    int individually;   // rowsIndividually
    double e1, p, m2;
    double leff1, leff2;
};

// m = 30, e = 50 for every case; 2πm = 188.50, πm = 94.25, 4m + 1.25e = 182.5, 2m + 0.625e = 91.25.
const LengthCase LengthCases[] = {
    // Table 6.4, inner row alone: cp 2πm = 188.50, nc 4m + 1.25e = 182.5
    {"column inner row", TSTUB_COLUMN_FLANGE, 1, 1, 0, 1, 0.0, 0.0, 0.0, 182.5, 182.5},
    // end row alone, e1 = 60: cp min(188.50, πm + 2e1 = 214.25) = 188.50;
    // nc min(182.5, 2m + 0.625e + e1 = 151.25) = 151.25
    {"column end row with e1", TSTUB_COLUMN_FLANGE, 1, 0, 0, 1, 60.0, 0.0, 0.0, 151.25, 151.25},
    // end row without a free end: 2πm / 4m + 1.25e
    {"column end row without e1", TSTUB_COLUMN_FLANGE, 1, 0, 0, 1, 0.0, 0.0, 0.0, 182.5, 182.5},
    // Table 6.5, inner row next to a stiffener alone: cp 2πm = 188.50, nc αm = 6.9447 × 30 = 208.34
    {"column inner row at stiffener", TSTUB_COLUMN_FLANGE, 1, 1, 1, 1, 0.0, 0.0, 30.0, 188.50, 208.34},
    // end row next to a stiffener, e1 = 60: cp 188.50, nc e1 + αm - (2m + 0.625e) = 60 + 208.34 - 91.25 = 177.09
    {"column end row at stiffener", TSTUB_COLUMN_FLANGE, 1, 0, 1, 1, 60.0, 0.0, 30.0, 177.09, 177.09},
    // group of 3, p = 70, e1 = 60: end row cp min(πm + p = 164.25, 2e1 + p = 190) = 164.25,
    // nc min(2m + 0.625e + 0.5p = 126.25, e1 + 0.5p = 95) = 95; the middle row cp 2p = 140, nc p = 70;
    // the third row ends the group with no free end beyond it: an end row of Table 6.4 with e1
    // unlimited, cp πm + p = 164.25, nc 2m + 0.625e + 0.5p = 126.25 (not 2p / p of an inner row).
    // Σcp = 164.25 + 140 + 164.25 = 468.50, Σnc = 95 + 70 + 126.25 = 291.25; alone Σ = 151.25 + 2 × 182.5
    {"column group", TSTUB_COLUMN_FLANGE, 3, 0, 0, 0, 60.0, 70.0, 0.0, 291.25, 291.25},
    // group of 3 next to a stiffener: the stiffener row cp πm + p = 164.25,
    // nc 0.5p + αm - (2m + 0.625e) = 35 + 208.34 - 91.25 = 152.09;
    // Σcp = 164.25 + 164.25 + 140 = 468.50, Σnc = 95 + 152.09 + 70 = 317.09
    {"column group at stiffener", TSTUB_COLUMN_FLANGE, 3, 0, 1, 0, 60.0, 70.0, 30.0, 317.09, 317.09},
    // Table 6.6, end plate: first row below the tension flange alone, as the column row at a stiffener
    {"end plate row below flange", TSTUB_END_PLATE, 1, 1, 1, 1, 0.0, 0.0, 30.0, 188.50, 208.34},
    // group of 2 of an end plate, no free end: both rows end the group (Table 6.6, end row and
    // "other end bolt-row"), each cp πm + p = 164.25, nc 2m + 0.625e + 0.5p = 126.25:
    // Σcp = 328.50, Σnc = 252.50 (alone 2 × 182.5 = 365)
    {"end plate group", TSTUB_END_PLATE, 2, 0, 0, 0, 0.0, 70.0, 0.0, 252.50, 252.50},
    // group of 3 of an end plate that holds the first row below the tension flange; the switch of
    // a single row (inner or end row) left on "end row" plays no part in a group: end row cp 164.25,
    // nc 126.25; flange row cp πm + p = 164.25, nc 0.5p + αm - (2m + 0.625e) = 35 + 208.34 - 91.25
    // = 152.09; inner row cp 140, nc 70: Σcp = 468.50, Σnc = 126.25 + 152.09 + 70 = 348.34
    {"end plate group below the flange", TSTUB_END_PLATE, 3, 0, 1, 0, 0.0, 70.0, 30.0, 348.34, 348.34},
    // EN 1993-1-8 6.2.6.4.2: every row alone and the group, the smaller governs - whatever the
    // switch for rows taken alone says.  The group at the stiffener above with the switch on: the
    // rows alone give Σmin(nc, cp) = min(151.25, 188.50) + min(208.34, 188.50) + min(182.5, 188.50)
    // = 522.25 and Σnc = 151.25 + 208.34 + 182.5 = 542.09; the group (317.09) governs both modes.
    {"column group at stiffener, rows alone switched on", TSTUB_COLUMN_FLANGE, 3, 0, 1, 1, 60.0, 70.0, 30.0, 317.09, 317.09},
    // two rows 200 mm apart, no free end, switch off: as a group each of the two end rows gives
    // cp πm + p = 294.25, nc 2m + 0.625e + 0.5p = 191.25: Σnc = 382.5; alone
    // each row gives min(4m + 1.25e = 182.5, 2πm = 188.50) = 182.5, Σ = 365 governs both modes.
    {"column rows farther apart than a group", TSTUB_COLUMN_FLANGE, 2, 0, 0, 0, 0.0, 200.0, 0.0, 365.0, 365.0},
};

TEST_F(TStubGeometry, TwoBoltRows) {
    for (const auto& c : LengthCases) {
        TStubRecord t = TStub(c.kind, 50.0, 30.0, 20.0);
        t.rowCount = c.rows, t.innerRow = c.inner, t.nextToStiffener = c.next, t.rowsIndividually = c.individually;
        t.e1 = c.e1, t.p = c.p, t.m2 = c.m2;
        Calc_TStub_Effective_Lengths(&t, c.kind, t.fastener.d_p, nullptr, 0, 0);
        // α of the halving is found to 0.1 % of λ1, about ±0.003: ±0.1 mm on αm
        EXPECT_NEAR(t.leff1, c.leff1, 0.1) << c.name;
        EXPECT_NEAR(t.leff2, c.leff2, 0.1) << c.name;
    }
}

// A group free at both ends (an angle cleat, a short splice or partial-depth end plate): six
// rows of two bolts, p = 70, e = 40, m = 31, e1 = 40 to the free end before row 1 and e1' beyond
// row 6.  EN 1993-1-8 Table 6.4, end rows as part of a group:
//   e1 = 40: cp min(πm + p = 167.39, 2e1 + p = 150) = 150, nc min(2m + 0.625e + 0.5p = 122, e1 + 0.5p = 75) = 75
//   e1' = 50: cp min(167.39, 170) = 167.39, nc min(122, 85) = 85
//   no free end: cp πm + p = 167.39, nc 2m + 0.625e + 0.5p = 122
//   the four inner rows: cp 2p = 140, nc p = 70
// Rows alone (an end row nc min(4m + 1.25e = 174, 2m + 0.625e + e1 = 127 / 137), cp min(2πm =
// 194.78, πm + 2e1 = 177.39 / 197.39); an inner row 174) sum to 950 and more: the group governs.
//   e1' = 40: Σnc = 2 (e1 + p/2) + 4p = 75 + 280 + 75 = 430
//   e1' = 50: Σnc = 75 + 280 + 85 = 440
//   none:     Σnc = 75 + 280 + 122 = 477 (the last row's end without a free end)
// The end plate between the flanges takes the same rows (Table 6.4's end rows with e1).  The run
// of rows 4 to 6 (a group of its own, 6.2.7.2(7)): row 4 ends it without a free end (nc 122),
// row 5 is inner (70), row 6 at e1' (75 / 85; without e1' 122).  A last row beside a stiffener
// has no free end beyond it: there e1' plays no part.
TEST_F(TStubGeometry, GroupFreeAtBothEnds) {
    struct Case {
        const char* name;
        int kind;
        double e1_last;
        double leff;  // Σl_eff,1 = Σl_eff,2 of the group
        double run;   // Σl_eff,nc of rows 4 to 6
    } const cases[] = {
        {"column flange, e1' = 40", TSTUB_COLUMN_FLANGE, 40.0, 430.0, 122.0 + 70.0 + 75.0},
        {"column flange, e1' = 50", TSTUB_COLUMN_FLANGE, 50.0, 440.0, 122.0 + 70.0 + 85.0},
        {"column flange, no second free end", TSTUB_COLUMN_FLANGE, 0.0, 477.0, 122.0 + 70.0 + 122.0},
        {"end plate, e1' = 40", TSTUB_END_PLATE, 40.0, 430.0, 122.0 + 70.0 + 75.0},
    };
    for (const Case& c : cases) {
        TStubRecord t = TStub(c.kind, 40.0, 31.0, 10.0);
        t.rowCount = 6, t.rowsIndividually = 0, t.innerRow = 0, t.nextToStiffener = 0;
        t.e1 = 40.0, t.e1Last = c.e1_last, t.p = 70.0;
        Calc_TStub_Effective_Lengths(&t, c.kind, t.fastener.d_p, nullptr, 0, 0);
        EXPECT_NEAR(t.leff1, c.leff, 1e-6) << c.name;
        EXPECT_NEAR(t.leff2, c.leff, 1e-6) << c.name;
        double leff1 = 0.0, leff2 = 0.0;
        Calc_TStub_Row_Run_Lengths(&t, c.kind, 4, 6, &leff1, &leff2, nullptr, 0);
        EXPECT_NEAR(leff2, c.run, 1e-6) << c.name;
    }
    // next to a stiffener (m2 = 30) the same group takes its stiffener row, e1' or not
    double with_stiffener[2];
    for (int i = 0; i < 2; ++i) {
        TStubRecord t = TStub(TSTUB_COLUMN_FLANGE, 40.0, 31.0, 10.0);
        t.rowCount = 6, t.rowsIndividually = 0, t.nextToStiffener = 1, t.m2 = 30.0;
        t.e1 = 40.0, t.e1Last = i == 0 ? 0.0 : 40.0, t.p = 70.0;
        Calc_TStub_Effective_Lengths(&t, TSTUB_COLUMN_FLANGE, t.fastener.d_p, nullptr, 0, 0);
        with_stiffener[i] = t.leff2;
    }
    EXPECT_GT(with_stiffener[0], 0.0);
    EXPECT_EQ(with_stiffener[1], with_stiffener[0]);
    // e1' = 15 mm lies inside the washer radius d_p/2 = 18.5 of the M20: no lengths, as for e1
    TStubRecord t = TStub(TSTUB_COLUMN_FLANGE, 40.0, 31.0, 10.0);
    t.rowCount = 6, t.rowsIndividually = 0, t.e1 = 40.0, t.e1Last = 15.0, t.p = 70.0;
    Calc_TStub_Effective_Lengths(&t, TSTUB_COLUMN_FLANGE, t.fastener.d_p, nullptr, 0, 0);
    EXPECT_EQ(t.leff1, -1.0);
}

TEST_F(TStubGeometry, CircularPatternsOnly) {
    // a single end row with e1 = 60 and circular patterns only: l_eff,1 = l_eff,cp = 2πm = 188.50
    TStubRecord t = TStub(TSTUB_COLUMN_FLANGE, 50.0, 30.0, 20.0);
    t.e1 = 60.0;
    Calc_TStub_Effective_Lengths(&t, TSTUB_COLUMN_FLANGE, t.fastener.d_p, nullptr, 0, 1);
    EXPECT_NEAR(t.leff1, 2.0 * M_PI * 30.0, 0.001);
    EXPECT_NEAR(t.leff2, 151.25, 0.001);
}

struct ExtendedCase {
    const char* name;
    int stiffener;
    double w;
    double leff1, leff2;
};

// Extended part of an end plate: e = 40, e_x = e1 = 50, m_x = 30, b_p = 200.
const ExtendedCase ExtendedCases[] = {
    // w = 0 means b_p - 2e = 120.  cp = min(2πm_x = 188.50, πm_x + w = 214.25, πm_x + 2e = 174.25) = 174.25;
    // nc = min(4m_x + 1.25e_x = 182.5, e + 2m_x + 0.625e_x = 131.25, 0.5b_p = 100,
    //          0.5w + 2m_x + 0.625e_x = 151.25) = 100
    {"without stiffener", 0, 0.0, 100.0, 100.0},
    // w = 60 given: 0.5w + 2m_x + 0.625e_x = 121.25, still above 0.5b_p = 100
    {"w given", 0, 60.0, 100.0, 100.0},
    // end-plate stiffener: cp = min(188.50, 174.25) = 174.25, nc = min(182.5, 131.25) = 131.25
    {"with stiffener", 1, 0.0, 131.25, 131.25},
};

TEST_F(TStubGeometry, ExtendedEndPlate) {
    for (const auto& c : ExtendedCases) {
        TStubRecord t = TStub(TSTUB_END_PLATE_EXTENDED, 40.0, 30.0, 20.0);
        t.e1 = 50.0, t.mx = 30.0, t.bp = 200.0, t.w = c.w, t.endPlateStiffener = c.stiffener;
        Calc_TStub_Effective_Lengths(&t, TSTUB_END_PLATE_EXTENDED, t.fastener.d_p, nullptr, 0, 0);
        EXPECT_NEAR(t.leff1, c.leff1, 0.01) << c.name;
        EXPECT_NEAR(t.leff2, c.leff2, 0.01) << c.name;
    }
}

struct FourBoltCase {
    const char* name;
    int kind, method, inner, next;
    double leff1, leff2;
};

// Four bolts per row: m = 30, w2 = 40 (outer to inner bolt), w3 = e = 30, m2 = 35, e1 = 50;
// πm = 94.25.  Extended part: m_x = 30, e_x = 50, b_p = 300, so w1 = b_p - 2(w2 + w3) = 160.
const FourBoltCase FourBoltCases[] = {
    // method 2, inner row at the flange: α of λ1 = 30/100 = 0.3, λ2 = 0.35 is 7.93, αm = 238.0;
    // cp = min(4πm = 376.99, 2(πm + w2) = 268.50, πm + 2(w2 + w3) = 234.25) = 234.25;
    // nc = min(αm = 238.0, 4m + 1.25(w2 + w3) = 207.5) = 207.5
    {"method 2 inner row at flange", TSTUB_END_PLATE, 2, 1, 1, 207.5, 207.5},
    // method 2, end row alone: cp = min(4πm, 2πm + 2w2 = 268.50) = 268.50;
    // nc = min(207.5, 2m + 0.625(w2 + w3) + e1 = 60 + 43.75 + 50 = 153.75) = 153.75
    {"method 2 end row", TSTUB_END_PLATE, 2, 0, 0, 153.75, 153.75},
    // method 1, inner row at the flange: cp = min(268.50, 234.25) = 234.25; nc the yield-line
    // pattern: A = 3m + 4w2 + 4w3 = 370, B = m + w2 + w3 = 100, sin β = 0.5√(A/B) = 0.96177,
    // cos α = 0.5√(A m)/B = 0.52678, sin γ = m/√(m² + m2²) = 0.65079, C = m + 2(w2 + w3) = 170,
    // l = 0.5m[(1 + sin α)/cos α + cos α √(m² + m2²)/(m sin γ) + cos β/sin β + C cos α/(m sin²β)
    //          + m2/m + C/m2] = 15 × (3.4790 + 1.2448 + 0.2845 + 3.2269 + 1.1667 + 4.8571) = 214.37
    {"method 1 inner row at flange", TSTUB_END_PLATE, 1, 1, 1, 214.37, 214.37},
    // method 2, extended part without stiffener: L1 = 2(πm_x + w2) = 268.50, L2 = πm_x + 2w2 + w1 =
    // 334.25 (not below L1, left out), L3 = πm_x + 2(w2 + w3) = 234.25, L4 = 4πm_x = 376.99: cp 234.25;
    // N1 = 4m_x + 1.25e_x + w2 = 222.5, N2 = 2m_x + 0.625e_x + w2 + 0.5w1 = 211.25, N3 = 2m_x +
    // 0.625e_x + w2 + w3 = 161.25, N4 = 8m_x + 2.5e_x = 365, N5 = w2 + w3 + 0.5w1 = 150: nc 150
    {"method 2 extended part", TSTUB_END_PLATE_EXTENDED, 2, 0, 1, 150.0, 150.0},
};

TEST_F(TStubGeometry, FourBoltRows) {
    for (const auto& c : FourBoltCases) {
        TStubRecord t = TStub(c.kind, 30.0, 30.0, 20.0);
        t.boltsPerRow = 4, t.fourBoltMethod = c.method;
        t.innerRow = c.inner, t.nextToStiffener = c.next;
        t.wOuter = 40.0, t.m2 = 35.0, t.e1 = 50.0, t.mx = 30.0, t.bp = 300.0;
        Calc_TStub_Effective_Lengths(&t, c.kind, t.fastener.d_p, nullptr, 0, 0);
        EXPECT_NEAR(t.leff1, c.leff1, 0.02) << c.name;
        EXPECT_NEAR(t.leff2, c.leff2, 0.02) << c.name;
    }
    // a group of four-bolt rows has no lengths of its own rows: it is refused (no lengths at all)
    TStubRecord t = TStub(TSTUB_END_PLATE, 30.0, 30.0, 20.0);
    t.boltsPerRow = 4, t.fourBoltMethod = 2, t.rowCount = 2, t.p = 80.0, t.wOuter = 40.0;
    Calc_TStub_Effective_Lengths(&t, TSTUB_END_PLATE, t.fastener.d_p, nullptr, 0, 0);
    EXPECT_LE(t.leff1, 0.0);
    EXPECT_LE(t.leff2, 0.0);
    EXPECT_NE(Check_TStub_Bolt_Positions(&t, TSTUB_END_PLATE, t.fastener.d_p, nullptr, 0), 0);
}

TEST_F(TStubGeometry, FourBoltRowProtocol) {
    // method 2, inner row at the flange (the first case of the table above) at level 2
    BoltRowGeometry row{};
    row.single = 1, row.innerRow = 1, row.nextToStiffener = 1;
    row.m = 30.0, row.e = 30.0, row.m2 = 35.0, row.wOuter = 40.0;
    Calc_Four_Bolt_Row_Effective_Lengths(&row, 2, f(), 2);
    std::vector<std::string> lines = Print_Lines();
    auto heading = std::find(lines.begin(), lines.end(), "innere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife"_cp);
    ASSERT_NE(heading, lines.end());
    ASSERT_GE(lines.end() - heading, 8);
    EXPECT_EQ(std::vector<std::string>(heading + 1, heading + 5),
              (std::vector<std::string>{
                  "l╬\\eff,cp,1╬r = 4╬/.╬r╔╬/.╬rm = 377.0 mm"_cp,
                  "l╬\\eff,cp,2╬r = 2╬/.╬r(╔╬/.╬rm + w╬\\2╬r) = 268.5 mm"_cp,
                  "l╬\\eff,cp,3╬r = ╔╬/.╬rm + 2╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 234.2 mm"_cp,
                  "l╬\\eff,cp,si╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r) = 234.2 mm"_cp,
              }));
    EXPECT_EQ(heading[6], "l╬\\eff,nc,2╬r = 4╬/.╬rm + 1.25╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 207.5 mm"_cp);
    EXPECT_EQ(heading[7], "l╬\\eff,nc,si╬r = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r) = 207.5 mm"_cp);
}

TEST_F(TStubGeometry, BoltPositionErrorLeavesLengthsUndetermined) {
    // m = 15 lies inside the washer radius d_p/2 = 18.5 of an M20 bolt
    TStubRecord t = TStub(TSTUB_COLUMN_FLANGE, 50.0, 15.0, 20.0);
    Calc_TStub_Effective_Lengths(&t, TSTUB_COLUMN_FLANGE, t.fastener.d_p, nullptr, 0, 0);
    EXPECT_EQ(t.leff1, -1.0);
    EXPECT_EQ(t.leff2, -1.0);
    // given lengths are left as they are
    TStubRecord g = Given_TStub(150.0, 50.0, 30.0, 20.0);
    Calc_TStub_Effective_Lengths(&g, TSTUB_COLUMN_FLANGE, g.fastener.d_p, nullptr, 0, 0);
    EXPECT_EQ(g.leff1, 150.0);
}

TEST_F(TStubGeometry, Distances) {
    // e_min = e, reduced by (b1 - b2)/2 = 10 for a narrower second flange; the extended part takes e1 and m_x
    EXPECT_DOUBLE_EQ(Calc_TStub_Edge_Distance(TSTUB_COLUMN_FLANGE, 0.0, 0.0, 50.0, 60.0, nullptr, 0), 50.0);
    EXPECT_DOUBLE_EQ(Calc_TStub_Edge_Distance(TSTUB_COLUMN_FLANGE, 200.0, 180.0, 50.0, 60.0, nullptr, 0), 40.0);
    EXPECT_DOUBLE_EQ(Calc_TStub_Edge_Distance(TSTUB_END_PLATE_EXTENDED, 0.0, 0.0, 50.0, 60.0, nullptr, 0), 60.0);
    EXPECT_DOUBLE_EQ(Calc_TStub_Web_Distance(TSTUB_END_PLATE_EXTENDED, 0.0, 0.0, 0.0, 0.0, 25.0, 30.0, nullptr, 0), 25.0);
    EXPECT_DOUBLE_EQ(Calc_TStub_Web_Distance(TSTUB_COLUMN_FLANGE, 0.0, 0.0, 0.0, 0.0, 25.0, 30.0, nullptr, 0), 30.0);
    // m = 0.5(b_f - t_w) - w_s - e = 0.5(300 - 11) - 10 - 50 = 84.5
    EXPECT_DOUBLE_EQ(Calc_TStub_Web_Distance(TSTUB_COLUMN_FLANGE, 300.0, 11.0, 10.0, 50.0, 0.0, 0.0, nullptr, 0), 84.5);
}

}  // namespace
