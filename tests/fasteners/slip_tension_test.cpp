// Slip resistance (EN 1993-1-8 3.9), tension and punching shear resistance (Table 3.4) of the
// fastener of a bolted joint: tables of cases with the hand value beside each.
#include "fasteners/slip_tension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "fasteners/joint_fixture.h"
#include "fasteners/joint_support.h"

namespace {

class SlipTension : public JointFixture {
protected:
    // M20 10.9 with large key width, slip-resistant: preloaded, F_p,C = 0.7 x 1000 x 245 = 171.5 kN.
    BoltedJointRecord Slip_Joint() {
        BoltedJointRecord j = Bolt_Joint(6, 6);
        j.fastener.large_key_width = 1, j.fastener.slip_resistant = 1;
        Check_Fastener_Record(&j.fastener, nullptr, 0);
        j.tension_category = TENSION_CATEGORY_NONE;
        return j;
    }
};

struct SlipCase {
    const char* name;
    std::function<void(BoltedJointRecord&)> setup;
    int result_uls;
    double F_s_Rd;      // ULS, gamma_M3 1.25
    double F_s_Rd_ser;  // SLS, gamma_M3,ser 1.1
};

TEST_F(SlipTension, SlipResistance) {
    const double F_pC = 171500.0;
    const std::vector<SlipCase> cases = {
        // k_s n mu F_p,C / gamma: 1.0 x 1 x 0.5 x 171.5 / 1.25 = 68.6 kN
        {"normal hole, class A", [](BoltedJointRecord&) {}, 0, 68600.0, 0.5 * F_pC / 1.1},
        // long slot across the force: k_s 0.7
        {"long slot across", [](BoltedJointRecord& j) { j.fastener.kind_of_hole = HOLE_LONG_SLOT_ACROSS; }, 0, 48020.0,
         0.7 * 0.5 * F_pC / 1.1},
        // a given preload of 150 kN counts at ULS only: 0.5 x 150 / 1.25
        {"given preload 150 kN", [](BoltedJointRecord& j) { j.fastener.F_pC = 150000.0; }, 0, 60000.0,
         0.5 * F_pC / 1.1},
        // a given preload above F_p,C + 0.1 N is ignored
        {"given preload 200 kN", [](BoltedJointRecord& j) { j.fastener.F_pC = 200000.0; }, 0, 68600.0,
         0.5 * F_pC / 1.1},
        // 0.5 (171.5 - 0.8 x 50) / 1.25 = 52.6 kN; SLS with F_t,Ed,ser 30 kN
        {"tension 50 kN, category D", [](BoltedJointRecord& j) {
             j.tension_category = TENSION_CATEGORY_D, j.F_t_Ed = 50000.0, j.F_t_Ed_ser = 30000.0;
         }, 0, 52600.0, 0.5 * (F_pC - 24000.0) / 1.1},
        // without a tension category the force does not reduce
        {"tension without category", [](BoltedJointRecord& j) { j.F_t_Ed = 50000.0, j.F_t_Ed_ser = 30000.0; }, 0,
         68600.0, 0.5 * F_pC / 1.1},
        // class D: mu 0.2; double shear: n 2
        {"class D", [](BoltedJointRecord& j) { j.slip_class = 3; }, 0, 0.2 * F_pC / 1.25, 0.2 * F_pC / 1.1},
        {"double shear", [](BoltedJointRecord& j) { j.shear_planes = 2; }, 0, 137200.0, F_pC / 1.1},
        // tension above F_p,C / 0.8 = 214.375 kN: 171.5 - 0.8 x 250 = -28.5 kN leaves no clamping
        // force, F_s,Rd = 0 (not 0.5 x (-28.5) / 1.25 = -11.40 kN) and no resistance for the step
        {"tension 250 kN", [](BoltedJointRecord& j) {
             j.tension_category = TENSION_CATEGORY_E, j.F_t_Ed = j.F_t_Ed_ser = 250000.0;
         }, JOINT_STEP_NO_RESISTANCE, 0.0, 0.0},
        // just below: 171.5 - 0.8 x 214 = 0.3 kN, 0.5 x 0.3 / 1.25 = 0.12 kN, 0.5 x 0.3 / 1.1 = 0.136 kN
        {"tension 214 kN", [](BoltedJointRecord& j) {
             j.tension_category = TENSION_CATEGORY_E, j.F_t_Ed = j.F_t_Ed_ser = 214000.0;
         }, 0, 120.0, 0.5 * 300.0 / 1.1},
        // a slip class outside the table is no slip factor: fault, nothing indexed
        {"slip class 7", [](BoltedJointRecord& j) { j.slip_class = 7; }, 1, 0.0, 0.0},
        {"slip class -1", [](BoltedJointRecord& j) { j.slip_class = -1; }, 1, 0.0, 0.0},
        {"not slip-resistant", [](BoltedJointRecord& j) { j.fastener.slip_resistant = 0; }, 1, 0.0, 0.0},
        {"rivet", [](BoltedJointRecord& j) { j.fastener.kind = FASTENER_RIVET; }, 0, 0.0, 0.0},
        // no partial factor: no resistance, a fault
        {"gamma_M3 0", Link_Zero_Factors, 1, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        BoltedJointRecord j = Slip_Joint();
        c.setup(j);
        EXPECT_EQ(Calc_Slip_Resistance_ULS(&j, nullptr, 2), c.result_uls) << c.name;
        EXPECT_NEAR(j.F_s_Rd, c.F_s_Rd, 0.01) << c.name;
        EXPECT_EQ(Calc_Slip_Resistance_SLS(&j, nullptr, 2), c.result_uls) << c.name;
        EXPECT_NEAR(j.F_s_Rd_ser, c.F_s_Rd_ser, 0.01) << c.name;
    }
}

TEST_F(SlipTension, SlipLines) {
    BoltedJointRecord j = Slip_Joint();
    j.fastener.F_pC = 150000.0;
    j.fastener.kind_of_hole = HOLE_LONG_SLOT_ACROSS;
    Calc_Slip_Resistance_ULS(&j, f(), 2);
    j.fastener.kind_of_hole = HOLE_NORMAL;
    j.tension_category = TENSION_CATEGORY_D, j.F_t_Ed = 50000.0, j.F_t_Ed_ser = 30000.0;
    Calc_Slip_Resistance_SLS(&j, f(), 1);
    Calc_Slip_Resistance_ULS(&j, f(), 0);
    // a tension of 250 kN above F_p,C / 0.8: 0.5 x (171.5 - 0.8 x 250) / 1.1 = -12.95 kN, held at 0
    j.F_t_Ed_ser = 250000.0;
    Calc_Slip_Resistance_SLS(&j, f(), 2);
    j.slip_class = 9;
    Calc_Slip_Resistance_ULS(&j, f(), 0);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "Bemessungswert des Gleitwiderstands:",
                  "großes Langloch s zur Kraftrichtung  ê  Beiwert k╬\\s╬r = 0.70"_cp,
                  "Anzahl Reibflächen n = 1"_cp,
                  "Vorspannkraft F╬\\p,C╬r = 150.0 kN"_cp,
                  "Gleitwiderstand im GZT:  F╬\\s,Rd╬r = (k╬\\s╬r╬/.╬rn╬/.╬rã╬/.╬rF╬\\p,C╬r) / └╬\\M3╬r = 42.00 kN"_cp,
                  // the serviceability check names the tension it takes: F_t,Ed,ser = 30 kN, 0.5 x (171.5 -
                  // 0.8 x 30) / 1.1 = 67.05 kN (it printed F_t,Ed = 50.0 kN beside that formula)
                  "Vorspannkraft F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN,  Zugkraft F╬\\t,Ed,ser╬r = 30.0 kN"_cp,
                  "Gleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.)",
                  "  F╬\\s,Rd,ser╬r = (k╬\\s╬r╬/.╬rn╬/.╬rã╬/.╬r(F╬\\p,C╬r−0.8╬/.╬rF╬\\t,Ed,ser╬r)) / └╬\\M3,ser╬r = 67.05 kN,  k╬\\s╬r = 1.00,  n = 1"_cp,
                  "Bemessungswert des Gleitwiderstands im GZG:",
                  "normales Lochspiel  ê  Beiwert k╬\\s╬r = 1.00"_cp,
                  "Anzahl Reibflächen n = 1"_cp,
                  "Vorspannkraft F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN,  f╬\\ub╬r = 1000.0 N/mm²,  "_cp
                  "A╬\\s╬r = 245.0 mm²,  Zugkraft F╬\\t,Ed,ser╬r = 250.0 kN"_cp,
                  "Gleitwiderstand im GZG (kombinierte Scher- und Zugbeanspr.): ",
                  "  F╬\\s,Rd,ser╬r = (k╬\\s╬r╬/.╬rn╬/.╬rã╬/.╬r(F╬\\p,C╬r−0.8╬/.╬rF╬\\t,Ed,ser╬r)) / └╬\\M3,ser╬r = -12.95 kN"_cp
                  " < 0  ê  F╬\\s,Rd,ser╬r = 0 (Vorspannung durch F╬\\t,Ed,ser╬r aufgehoben)"_cp,
                  Red_Line("Gleitflächenklasse 9 nicht definiert"_cp)}));
}

TEST_F(SlipTension, TensionResistance) {
    struct Case {
        const char* name;
        std::function<void(BoltedJointRecord&)> setup;
        int result;
        double F_t_Rd;
    } cases[] = {
        // k2 f_ub A_s / gamma_M2 = 0.9 x 1000 x 245 / 1.25
        {"M20 10.9", [](BoltedJointRecord&) {}, 0, 176400.0},
        // k2 = 1 with the joint's k2 switch
        {"k2 = 1", [](BoltedJointRecord& j) { j.k2_one = 1; }, 0, 196000.0},
        // rivet: 0.6 f_ur A_0 / gamma_M2 = 0.6 x 370 x pi x 21² / 4 / 1.25
        {"rivet d0 21", [](BoltedJointRecord& j) {
             Reset_Fastener_Record(&j.fastener);
             j.fastener.kind = FASTENER_RIVET, j.fastener.material_choice = 1, j.fastener.d0 = 21.0;
             Check_Fastener_Record(&j.fastener, nullptr, 0);
         }, 0, 0.6 * 370.0 * M_PI * 441.0 / 4.0 / 1.25},
        {"injection bolt", [](BoltedJointRecord& j) { j.fastener.kind = FASTENER_INJECTION_BOLT; }, 0, -7.0},
        // no gamma_M2: a fault, never a resistance 0 that skips the check
        {"gamma_M2 0", [this](BoltedJointRecord& j) { factors.gamma_M2 = 0.0, (void)j; }, 1, 0.0},
        // a preloaded slip-resistant bolt (category E) keeps 0.9 x 1000 x 245 / 1.25 = 176.40 kN of
        // Table 3.4, not the design preload 0.7 x 1000 x 245 / 1.1 = 155.9 kN; gamma_M7 is not taken
        {"slip-resistant, gamma_M7 0", [this](BoltedJointRecord& j) {
             j.fastener.large_key_width = 1, j.fastener.slip_resistant = 1;
             Check_Fastener_Record(&j.fastener, nullptr, 0);
             factors.gamma_M7 = 0.0;
         }, 0, 176400.0},
        {"slip-resistant", [](BoltedJointRecord& j) {
             j.fastener.large_key_width = 1, j.fastener.slip_resistant = 1;
             Check_Fastener_Record(&j.fastener, nullptr, 0);
         }, 0, 176400.0},
    };
    for (const auto& c : cases) {
        factors.gamma_M2 = 1.25, factors.gamma_M7 = 1.1;
        BoltedJointRecord j = Bolt_Joint(6, 6);
        j.F_t_Rd = -7.0;
        c.setup(j);
        EXPECT_EQ(Calc_Tension_Resistance(&j, nullptr, 1), c.result) << c.name;
        EXPECT_NEAR(j.F_t_Rd, c.F_t_Rd, 0.01) << c.name;
    }
    BoltedJointRecord j = Bolt_Joint(6, 6);
    Calc_Tension_Resistance(&j, f(), 0);
    Calc_Tension_Resistance(&j, f(), 2);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "Zugtragfähigkeit einer Schraube:  F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / └╬\\M2╬r = 176.40 kN,  k╬\\2╬r = 0.90,  f╬\\ub╬r = 1000.0 N/mm²"_cp}));
}

TEST_F(SlipTension, PunchingResistance) {
    // 0.6 pi d_m t_p f_u / gamma_M2 with d_m = (30 + 32.95) / 2 = 31.475 (M20, ordinary key width)
    const double B_10_S235 = 0.6 * M_PI * 31.475 * 10.0 * 360.0 / 1.25;  // 170.87 kN
    struct Case {
        const char* name;
        std::function<void(BoltedJointRecord&)> setup;
        double B_p_Rd;
    } cases[] = {
        {"10 mm S235", [](BoltedJointRecord&) {}, B_10_S235},
        // plate 1 10 mm f_u 490 (4900 N/mm) against plate 2 12 mm f_u 360 (4320 N/mm): plate 2
        {"weaker plate 2", [this](BoltedJointRecord& j) {
             j.plate1.material.f_u = 490.0;
             j.plate2 = S235_Plate(12.0);
         }, 0.6 * M_PI * 31.475 * 12.0 * 360.0 / 1.25},
        // double shear takes plate 2 although plate 1 is thinner
        {"double shear", [this](BoltedJointRecord& j) { j.plate1 = S235_Plate(8.0), j.shear_planes = 2; }, B_10_S235},
        // countersunk bolt with d_m 25 mm below (d_s + d_e) / 2
        {"countersunk", [](BoltedJointRecord& j) {
             j.fastener.countersunk = 1, j.fastener.d_m = 25.0;
         }, 0.6 * M_PI * 25.0 * 10.0 * 360.0 / 1.25},
        // M12 of ISO 4014 grade B: s = 18, e_min = 19.85 (ISO 4014; the table held 20.88 > 18/cos 30° =
        // 20.78), d_m = (18 + 19.85) / 2 = 18.925 mm: 0.6 pi 18.925 x 10 x 360 / 1.25 = 102.74 kN
        {"M12", [](BoltedJointRecord& j) {
             j.fastener.size_index = 4;
             Check_Fastener_Record(&j.fastener, nullptr, 0);
         }, 0.6 * M_PI * 18.925 * 10.0 * 360.0 / 1.25},
        // no punching check in a threaded hole: B_p_Rd stays
        {"threaded hole", [](BoltedJointRecord& j) { j.fastener.threaded_hole = 1; }, -7.0},
        {"anchor bolt", [](BoltedJointRecord& j) { j.fastener.kind = FASTENER_ANCHOR_BOLT; }, -7.0},
    };
    for (const auto& c : cases) {
        BoltedJointRecord j = Bolt_Joint(6, 5);
        j.B_p_Rd = -7.0;
        c.setup(j);
        EXPECT_EQ(Calc_Punching_Resistance(&j, nullptr, 1), 0) << c.name;
        EXPECT_NEAR(j.B_p_Rd, c.B_p_Rd, 0.01) << c.name;
    }
    BoltedJointRecord j = Bolt_Joint(6, 5);
    factors.gamma_M2 = 0.0;
    EXPECT_EQ(Calc_Punching_Resistance(&j, nullptr, 1), 1);
    factors.gamma_M2 = 1.25;
    Calc_Punching_Resistance(&j, f(), 0);
    Calc_Punching_Resistance(&j, f(), 2);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "B╬\\p,Rd╬r = 170.87 kN"_cp,
                  "Durchstanztragfähigkeit einer Schraube:  B╬\\p,Rd╬r = 0.6╬/.╬r╔╬/.╬rd╬\\m╬r╬/.╬rt╬\\p╬r╬/.╬rf╬\\u╬r / └╬\\M2╬r = 170.87 kN,  d╬\\m╬r = 31.5 mm,  t╬\\p╬r = 10.0 mm"_cp}));
}

}  // namespace
