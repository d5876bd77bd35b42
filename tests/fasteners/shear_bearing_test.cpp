// Shear and bearing resistance of a fastener (EN 1993-1-8 Tables 3.4, 3.10), the long-joint
// reduction (3.8) and the screw-in depth: tables of cases with the hand value beside each.
#include "fasteners/shear_bearing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "fasteners/joint_fixture.h"

namespace {

using JointResistance = JointFixture;

struct JointCase {
    const char* name;
    std::function<void(BoltedJointRecord&)> setup;
    int result;
    double F;  // N
};

// An anchor bolt by hand: A_s 245 mm², f_ub 400 N/mm², thread in the shear plane.
void Make_Anchor(BoltedJointRecord& j, double f_yb) {
    j.fastener.kind = FASTENER_ANCHOR_BOLT;
    j.fastener.A_s = 245.0, j.fastener.f_ub = 400.0, j.fastener.f_yb = f_yb;
    j.joint_flags |= JOINT_THREAD_IN_SHEAR_PLANE;
}

// A rivet RSt 38 (f_ur 370 N/mm²) in a hole of 21 mm.
void Make_Rivet(BoltedJointRecord& j) {
    Reset_Fastener_Record(&j.fastener);
    j.fastener.kind = FASTENER_RIVET, j.fastener.material_choice = 1, j.fastener.d0 = 21.0;
    Check_Fastener_Record(&j.fastener, nullptr, 0);
}

// A bolt of non-standard diameter 12.5 mm (nearest M12) with own strengths of 8.8 and the
// nominal clearance given.
void Make_M12_Like(BoltedJointRecord& j, double clearance) {
    FastenerRecord& f = j.fastener;
    Reset_Fastener_Record(&f);
    f.nonstandard_size = 1, f.d = 12.5, f.delta_d = clearance, f.A = M_PI * 12.5 * 12.5 / 4.0, f.A_s = 84.3;
    f.own_strengths = 1, f.f_yb = 640.0, f.f_ub = 800.0;
    Check_Fastener_Record(&f, nullptr, 0);
}

TEST_F(JointResistance, ShearResistancePerShearPlane) {
    const double A20 = M_PI * 100.0;  // shank of M20
    const std::vector<JointCase> cases = {
        // 0.6 f_ub A_s / gamma_M2 = 0.6 x 800 x 245 / 1.25
        {"M20 8.8 thread", [](BoltedJointRecord& j) { j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE; }, 0, 94080.0},
        // 0.6 x 400 x 245 / 1.25 (4.6 keeps alpha_v 0.6)
        {"M20 4.6 thread", [](BoltedJointRecord& j) {
             j.fastener.class_index = 0, Check_Fastener_Record(&j.fastener, nullptr, 0);
             j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE;
         }, 0, 47040.0},
        // 0.5 x 1000 x 245 / 1.25
        {"M20 10.9 thread", [](BoltedJointRecord& j) {
             j.fastener.class_index = 6, Check_Fastener_Record(&j.fastener, nullptr, 0);
             j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE;
         }, 0, 98000.0},
        // 0.6 x 1000 x pi x 20² / 4 / 1.25
        {"M20 10.9 shank", [](BoltedJointRecord& j) {
             j.fastener.class_index = 6, Check_Fastener_Record(&j.fastener, nullptr, 0);
         }, 0, 0.6 * 1000.0 * A20 / 1.25},
        // beta_p = 9 d / (8 d + 3 t_p) = 180 / 190 with t_p 10 > d/3
        {"filler 10 mm", [](BoltedJointRecord& j) {
             j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE, j.filler_present = 1, j.t_filler = 10.0;
         }, 0, 94080.0 * 180.0 / 190.0},
        // t_p = d/3 + 0.001 is not above the limit
        {"filler d/3", [](BoltedJointRecord& j) {
             j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE, j.filler_present = 1, j.t_filler = 20.0 / 3.0 + 0.001;
         }, 0, 94080.0},
        // beta_Lf = 1 - (40 d - 15 d) / (200 d) = 0.875
        {"long joint 40 d", [](BoltedJointRecord& j) {
             j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE, j.p1 = 70.0, j.L_j = 800.0;
         }, 0, 94080.0 * 0.875},
        // Table 3.4 gives F_v,Rd whatever the hole (its notes reduce bearing and slip only): a
        // standard oversized hole (4 mm for M20) and a slot along the force keep 0.6 x 800 x pi x
        // 20² / 4 / 1.25 = 120.64 kN of the shank
        {"M20 oversized hole", [](BoltedJointRecord& j) {
             j.fastener.kind_of_hole = HOLE_OVERSIZED, Check_Fastener_Record(&j.fastener, nullptr, 0);
         }, 0, 0.6 * 800.0 * A20 / 1.25},
        {"bolt in slot along the force", [](BoltedJointRecord& j) { j.fastener.kind_of_hole = HOLE_SHORT_SLOT_ALONG; },
         0, 0.6 * 800.0 * A20 / 1.25},
        // an injection bolt in a slot along the force keeps its resistance: 0.5 x 1000 x 245 / 1.25
        {"injection bolt in slot along", [](BoltedJointRecord& j) {
             j.fastener.kind = FASTENER_INJECTION_BOLT, j.fastener.class_index = 6;
             Check_Fastener_Record(&j.fastener, nullptr, 0);
             j.fastener.kind_of_hole = HOLE_SHORT_SLOT_ALONG, j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE;
         }, 0, 98000.0},
        // 0.6 f_ur pi d0² / 4 / gamma_M2 = 0.6 x 370 x 346.361 / 1.25
        {"rivet d0 21", Make_Rivet, 0, 0.6 * 370.0 * M_PI * 441.0 / 4.0 / 1.25},
        // the rivet's diameter is its hole: beta_p = 189 / (168 + 30), beta_Lf = 0.875 at 40 d0
        {"rivet with filler in a long joint", [](BoltedJointRecord& j) {
             Make_Rivet(j);
             j.filler_present = 1, j.t_filler = 10.0, j.p1 = 70.0, j.L_j = 840.0;
         }, 0, 0.6 * 370.0 * M_PI * 441.0 / 4.0 / 1.25 * 189.0 / 198.0 * 0.875},
        // alpha_v = 0.44 - 0.0003 x 235 = 0.3695 (f_yb raised to 235): 0.3695 x 400 x 245 / 1.25
        {"anchor f_yb 200", [](BoltedJointRecord& j) { Make_Anchor(j, 200.0); }, 0, 0.3695 * 400.0 * 245.0 / 1.25},
        // alpha_v = 0.44 - 0.0003 x 640 = 0.248
        {"anchor f_yb 700", [](BoltedJointRecord& j) { Make_Anchor(j, 700.0); }, 0, 0.248 * 400.0 * 245.0 / 1.25},
        // 0.6 x 800 x 84.3 / 1.25 x 0.85 (M12 in a 2 mm hole, class 8.8)
        {"M12 rule", [](BoltedJointRecord& j) {
             Make_M12_Like(j, 2.0), j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE;
         }, 0, 0.6 * 800.0 * 84.3 / 1.25 * 0.85},
        {"no M12 rule with 2.5 mm", [](BoltedJointRecord& j) {
             Make_M12_Like(j, 2.5), j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE;
         }, 0, 0.6 * 800.0 * 84.3 / 1.25},
        // no gamma_M2: no resistance, a fault (never an infinite resistance)
        {"gamma_M2 0", Link_Zero_Factors, 1, 0.0},
    };
    for (const auto& c : cases) {
        BoltedJointRecord j = Bolt_Joint(6, 5);
        c.setup(j);
        EXPECT_EQ(Calc_Shear_Resistance(&j, nullptr, 2), c.result) << c.name;
        EXPECT_NEAR(j.F_v_Rd, c.F, 0.01) << c.name;
    }
}

// Pin d 30 mm, f_up 360: 0.6 x 360 x pi x 30² / 4 / 1.25 = 122145 N (Table 3.10).
TEST_F(JointResistance, ShearResistanceOfAPin) {
    BoltedJointRecord j = Pin_Joint(30.0, 31.0, 235.0, 360.0, 20.0, 10.0, 2.0);
    EXPECT_EQ(Calc_Shear_Resistance(&j, f(), 2), 0);
    EXPECT_NEAR(j.F_v_Rd, 122145.1, 0.1);
    EXPECT_EQ(Print_Lines(), (std::vector<std::string>{
                                 "Querschnittsfläche des Bolzens:  A = ╔╬/.╬rd²/4 = 7.07 cm²"_cp,
                                 "Abschertragfähigkeit je Scherfuge:  F╬\\v,Rd╬r = (0.6╬/.╬rf╬\\up╬r╬/.╬rA) / └╬\\M2╬r = 122.15 kN,  f╬\\up╬r = 360.0 N/mm²"_cp}));
}

TEST_F(JointResistance, ShearLinesAtLevels1And2) {
    BoltedJointRecord j = Bolt_Joint(6, 6);
    j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE;
    Calc_Shear_Resistance(&j, f(), 1);
    j.shear_planes = 2;
    Calc_Shear_Resistance(&j, f(), 2);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "Abschertragfähigkeit F╬\\v,Rd╬r = ║╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / └╬\\M2╬r = 98.00 kN,  ║╬\\v╬r = 0.50"_cp,
                  "Gewinde in der Scherfuge: ║╬\\v╬r = 0.5 für FK 10.9,  A = 2.45 cm²"_cp,
                  "Abschertragfähigkeit je Scherfuge:  F╬\\v,Rd╬r = ║╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / └╬\\M2╬r = 98.00 kN,  f╬\\ub╬r = 1000.0 N/mm²"_cp}));
}

// A filler plate reduces the shear resistance, and the list names the reduced value with the
// digits of every other F_v,Rd line (it printed "F_v,Rd = 89.128 kN" before "F_v,Rd = 89.13 kN").
// M20 8.8, thread in the shear plane: 0.6 x 800 x 245 / 1.25 = 94080 N; filler t_p = 10 mm > d/3:
// beta_p = 9 d / (8 d + 3 t_p) = 180 / 190 = 0.947 (EN 1993-1-8 3.6.1(12)); 94080 x 180 / 190 =
// 89128.4 N = 89.13 kN.
TEST_F(JointResistance, FillerLineGivesTheResistanceWithTheDigitsOfTheList) {
    BoltedJointRecord j = Bolt_Joint(6, 5);
    j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE, j.filler_present = 1, j.t_filler = 10.0;
    ASSERT_EQ(Calc_Shear_Resistance(&j, f(), 1), 0);
    EXPECT_NEAR(j.F_v_Rd, 89128.4, 0.1);
    bool filler_line = false;
    for (const std::string& line : Print_Lines()) {
        if (line.find("Futterblech") == std::string::npos) continue;
        filler_line = true;
        const std::string end = "Abminderungsfaktor ╗╬\\p╬r = 0.95  ê  F╬\\v,Rd╬r = 89.13 kN"_cp;
        EXPECT_GE(line.size(), end.size());
        EXPECT_EQ(line.substr(line.size() - std::min(line.size(), end.size())), end) << line;
    }
    EXPECT_TRUE(filler_line);
}

TEST_F(JointResistance, BearingResistance) {
    // F_b,Rd = k1 alpha_b f_u d t / gamma_M2 with f_u 360, d 20, t 10, gamma_M2 1.25: 57600 k1 alpha_b.
    const double base = 360.0 * 20.0 * 10.0 / 1.25;
    const std::vector<JointCase> cases = {
        // alpha_b = min(40/66, 800/360, 1) = 0.606, k1 = min(2.8 x 35/22 - 1.7 = 2.75, 2.5) = 2.5: 87.27 kN
        {"e1 40 e2 35", [](BoltedJointRecord& j) { j.e1_1 = 40.0, j.e2 = 35.0; }, 0, base * 2.5 * 40.0 / 66.0},
        // k1 = 1.4 x 60/22 - 1.7 = 2.118; alpha_d,i = 70/66 - 1/4 = 0.81 > 0.606: 73.94 kN
        {"with p1 70 p2 60", [](BoltedJointRecord& j) { j.e1_1 = 40.0, j.e2 = 35.0, j.p1 = 70.0, j.p2 = 60.0; }, 0,
         base * (1.4 * 60.0 / 22.0 - 1.7) * 40.0 / 66.0},
        // single lap, one row: k1 alpha_b = 1.515 limited to 1.5: 86.40 kN
        {"single lap one row", [](BoltedJointRecord& j) {
             j.e1_1 = 40.0, j.e2 = 35.0, j.joint_flags = JOINT_SINGLE_LAP_ONE_ROW;
         }, 0, base * 1.5},
        // no distances: alpha_b = 1 (not limited by f_ub/f_u), k1 = 2.5
        {"no distances", [](BoltedJointRecord&) {}, 0, base * 2.5},
        // e2 0.05 mm enters no limit: k1 = 2.5
        {"e2 0.05", [](BoltedJointRecord& j) { j.e2 = 0.05; }, 0, base * 2.5},
        // A4-70 bolts in S235 plates: the plate bears with its own f_u = 360 (f_u,red of EN 1993-1-4
        // 5.2.3 belongs to stainless plates): e1 45, alpha_b = min(45/66 = 0.682, 700/360, 1):
        // 2.5 x 0.682 x 360 x 20 x 10 / 1.25 = 98.18 kN (90.95 kN with f_u,red = 333.5)
        {"stainless 70 in S235", [](BoltedJointRecord& j) {
             j.fastener.class_index = 8, Check_Fastener_Record(&j.fastener, nullptr, 0);
             j.e1_1 = 45.0;
         }, 0, base * 2.5 * 45.0 / 66.0},
        // the same bolt in a 1.4301 plate (f_y 210, f_u 520): f_u,red = min(520, 0.5 x 210 + 0.6 x 520
        // = 417): 2.5 x 0.682 x 417 x 20 x 10 / 1.25 = 113.73 kN (700/417 > 1)
        {"stainless 70 in 1.4301", [](BoltedJointRecord& j) {
             j.fastener.class_index = 8, Check_Fastener_Record(&j.fastener, nullptr, 0);
             j.plate1.material.grade = 26, Check_Material_for_Thickness(&j.plate1.material, 10.0, nullptr, 0, "");
             j.e1_1 = 45.0;
         }, 0, 2.5 * 45.0 / 66.0 * 417.0 * 20.0 * 10.0 / 1.25},
        // a carbon-steel bolt in the stainless plate bears on the same reduced strength:
        // alpha_b = min(0.682, 800/417, 1), 113.73 kN
        {"8.8 in 1.4301", [](BoltedJointRecord& j) {
             j.plate1.material.grade = 26, Check_Material_for_Thickness(&j.plate1.material, 10.0, nullptr, 0, "");
             j.e1_1 = 45.0;
         }, 0, 2.5 * 45.0 / 66.0 * 417.0 * 20.0 * 10.0 / 1.25},
        // standard oversized hole, d0 = 24: alpha_b = 40/72, k1 = 2.8 x 35/24 - 1.7, then x 0.8
        {"M20 oversized hole", [](BoltedJointRecord& j) {
             j.fastener.kind_of_hole = HOLE_OVERSIZED, Check_Fastener_Record(&j.fastener, nullptr, 0);
             j.e1_1 = 40.0, j.e2 = 35.0;
         }, 0, base * (2.8 * 35.0 / 24.0 - 1.7) * 40.0 / 72.0 * 0.8},
        {"short slot across", [](BoltedJointRecord& j) {
             j.fastener.kind_of_hole = HOLE_SHORT_SLOT_ACROSS, Check_Fastener_Record(&j.fastener, nullptr, 0);
         }, 0, base * 2.5 * 0.6},
        {"bolt in slot along", [](BoltedJointRecord& j) { j.fastener.kind_of_hole = HOLE_SHORT_SLOT_ALONG; }, 0, 0.0},
        // countersunk head 6 mm in single shear: t = 10 - 6/2
        {"countersunk single shear", [](BoltedJointRecord& j) {
             j.fastener.countersunk = 1, j.fastener.t_ks = 6.0, Check_Fastener_Record(&j.fastener, nullptr, 0);
         }, 0, base * 2.5 * 0.7},
        // t_p 10 > d/3: β_p = 180/190 reduces F_v,Rd only (3.6.1(12)); bearing keeps k1 alpha_b = 2.5
        {"filler 10 mm", [](BoltedJointRecord& j) { j.filler_present = 1, j.t_filler = 10.0; }, 0, base * 2.5},
        // alpha_b 0.606, k1 2.5; β_Lf 0.875 at L_j = 40 d reduces F_v,Rd only (3.8(1))
        {"long joint", [](BoltedJointRecord& j) { j.e1_1 = 40.0, j.e2 = 35.0, j.p1 = 70.0, j.L_j = 800.0; }, 0,
         base * 2.5 * 40.0 / 66.0},
        // non-standard M12 in a 2 mm oversized hole keeps its bearing resistance (no factor 0.8)
        {"M12 rule in oversized hole", [](BoltedJointRecord& j) {
             Make_M12_Like(j, 1.0);
             j.fastener.kind_of_hole = HOLE_OVERSIZED, j.fastener.extra_clearance = 2.0;
             Check_Fastener_Record(&j.fastener, nullptr, 0);
         }, 0, 2.5 * 360.0 * 12.5 * 10.0 / 1.25},
        // rivet: d = d0 = 21, alpha_b = alpha_d,i = 70/63 - 1/4 = 0.861 (f_ur/f_u = 1.03), k1 = 2.5;
        // the long joint (L_j = 20 d0) leaves bearing unreduced
        {"rivet in a long joint", [](BoltedJointRecord& j) { Make_Rivet(j), j.p1 = 70.0, j.L_j = 420.0; }, 0,
         2.5 * (70.0 / 63.0 - 0.25) * 360.0 * 21.0 * 10.0 / 1.25},
        // 1.5 t d f_y,min / gamma_M0 = 1.5 x 20 x 30 x 235
        {"pin", [this](BoltedJointRecord& j) { j = Pin_Joint(30.0, 31.0, 355.0, 490.0, 20.0, 10.0, 2.0); }, 0,
         211500.0},
        {"gamma_M2 0", Link_Zero_Factors, 1, 0.0},
    };
    for (const auto& c : cases) {
        BoltedJointRecord j = Bolt_Joint(6, 5);
        c.setup(j);
        j.bearing[0].F_b_Rd = -7.0;
        EXPECT_EQ(Calc_Bearing_Resistance(&j, nullptr, 2, 1), c.result) << c.name;
        EXPECT_NEAR(j.bearing[0].F_b_Rd, c.F, 0.05) << c.name;
    }
}

// EN 1993-1-8 3.6.1(12) and 3.8(1): β_p and β_Lf reduce the shear resistance F_v,Rd, not the
// bearing resistance.  M16 8.8 (d0 = 18), S235 (f_u = 360), e1 = 40: alpha_b = min(40/54 = 0.741,
// 800/360, 1) = 0.741, k1 = 2.5.
//  - single lap, plate 6 mm, packing t_p = 12 > d/3 = 5.33: F_b,Rd = 2.5 × 0.741 × 360 × 16 × 6 /
//    1.25 = 51.20 kN (β_p = 9 × 16 / (8 × 16 + 3 × 12) = 0.878 would give 44.96 kN); F_v,Rd =
//    0.6 × 800 × 157 / 1.25 × 0.878 = 52.94 kN keeps β_p (A_s = 157 mm², thread in the shear plane).
//  - 15 bolts in line at p1 = 80, plate 12 mm: L_j = 14 × 80 = 1120 mm, β_Lf = 1 - (1120 - 240) /
//    3200 = 0.725 -> 0.75; F_b,Rd = 2.5 × 0.741 × 360 × 16 × 12 / 1.25 = 102.40 kN (not 76.80);
//    alpha_b stays 40/54: alpha_d,i = 80/54 - 1/4 = 1.23.  F_v,Rd = 60.29 × 0.75 = 45.22 kN.
TEST_F(JointResistance, PackingsAndLongJointsReduceShearNotBearing) {
    struct Case {
        const char* name;
        double t1;                // plate 1, mm
        double t_filler, p1, L_j;  // packing (0: none), spacing and joint length
        double F_b, F_v;           // kN
    } cases[] = {
        {"packing 12 mm", 6.0, 12.0, 0.0, 0.0, 51.20, 0.6 * 800.0 * 157.0 / 1.25 * 144.0 / 164.0 * 0.001},
        {"15 bolts at 80 mm", 12.0, 0.0, 80.0, 1120.0, 102.40, 0.6 * 800.0 * 157.0 / 1.25 * 0.75 * 0.001},
    };
    for (const Case& c : cases) {
        BoltedJointRecord j = Bolt_Joint(5, 5, c.t1, 12.0);  // M16 8.8
        j.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE;
        j.shear_planes = 1;
        j.e1_1 = 40.0;
        j.filler_present = c.t_filler > 0.0, j.t_filler = c.t_filler;
        j.p1 = c.p1, j.L_j = c.L_j;
        EXPECT_EQ(Calc_Bearing_Resistance(&j, nullptr, 2, 1), 0) << c.name;
        EXPECT_NEAR(j.bearing[0].F_b_Rd * 0.001, c.F_b, 0.01) << c.name;
        EXPECT_EQ(Calc_Shear_Resistance(&j, nullptr, 2), 0) << c.name;
        EXPECT_NEAR(j.F_v_Rd * 0.001, c.F_v, 0.01) << c.name;
    }
}

TEST_F(JointResistance, BearingOfPlate2) {
    struct Case {
        const char* name;
        std::function<void(BoltedJointRecord&)> setup;
        double F;
    } cases[] = {
        // a bolt in a threaded hole bears on l_e = 15 mm: 2.5 x 360 x 20 x 15 / 1.25
        {"threaded hole", [](BoltedJointRecord& j) {
             j.fastener.threaded_hole = 1, j.fastener.l_e = 15.0, Check_Fastener_Record(&j.fastener, nullptr, 0);
         }, 216000.0},
        // double shear with a countersunk head only: plate 2 not reduced
        {"countersunk head only, double shear", [](BoltedJointRecord& j) {
             j.fastener.countersunk = 1, j.fastener.t_ks = 6.0, Check_Fastener_Record(&j.fastener, nullptr, 0);
             j.shear_planes = 2;
         }, 144000.0},
        // e1,2 = 50: alpha_b = 50/66
        {"own end distance", [](BoltedJointRecord& j) { j.e1_1 = 30.0, j.e1_2 = 50.0; }, 144000.0 * 50.0 / 66.0},
    };
    for (const auto& c : cases) {
        BoltedJointRecord j = Bolt_Joint(6, 5);
        c.setup(j);
        EXPECT_EQ(Calc_Bearing_Resistance(&j, nullptr, 2, 2), 0) << c.name;
        EXPECT_NEAR(j.bearing[1].F_b_Rd, c.F, 0.05) << c.name;
        EXPECT_EQ(j.bearing[0].F_b_Rd, 0.0) << c.name;
    }
}

// Bearing at e2 = 35, p2 = 60 mm, d0 = 22 mm (EN 1993-1-8 Table 3.4): k_m,i = 1.4·60/22 - 1.7 = 2.12,
// k_m,a = min(2.8·35/22 - 1.7, 2.12) = min(2.75, 2.12) = 2.12, k_m = min(k_m,a, k_m,i, 2.5) = 2.12,
// named by the values it is taken from (not by k_m itself).
TEST_F(JointResistance, BearingLinesAtLevels1And2) {
    BoltedJointRecord j = Bolt_Joint(6, 5);
    j.e1_1 = 40.0, j.e2 = 35.0, j.p1 = 70.0, j.p2 = 60.0;
    Calc_Bearing_Resistance(&j, f(), 1, 1);
    Calc_Bearing_Resistance(&j, f(), 2, 1);
    j.p1 = j.p2 = 0.0, j.joint_flags = JOINT_SINGLE_LAP_ONE_ROW;
    Calc_Bearing_Resistance(&j, f(), 1, 1);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / └╬\\M2╬r = 73.94 kN,  k╬\\m╬r = 2.12,  ║╬\\b╬r = 0.61"_cp,
                  "in Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3╬/.╬rd╬\\0╬r)−1/4 = 0.81  (innen liegende Schraube)"_cp,
                  "in Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.61  (am Rand liegende Schraube)"_cp,
                  "  ê  ║╬\\b╬r = 0.61  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 2.22  oder  1.0)"_cp,
                  "quer zur Kraftrichtung wirkend:  k╬\\m,i╬r = 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r−1.7 = 2.12  (innen liegende Schraube)"_cp,
                  "quer zur Kraftrichtung wirkend:  k╬\\m,a╬r = min(2.8╬/.╬re╬\\2╬r/d╬\\0╬r−1.7, 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r−1.7) = 2.12  (am Rand liegende Schraube)"_cp,
                  "  ê  k╬\\m╬r = 2.12  (der kleinste Wert von  k╬\\m,a╬r  oder  k╬\\m,i╬r  oder  2.5)"_cp,
                  "Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / └╬\\M2╬r = 73.94 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm"_cp,
                  // EN 1993-1-8 3.6.1(10): the single-lap joint with one row asks for washers on both sides,
                  // for the bolt of 8.8 hardened ones (3.6.1(11))
                  "1-schnittiger Anschluss mit einer Schraubenreihe: Unterlegscheiben unter Kopf und Mutter erforderlich (EN 1993-1-8 3.6.1(10)), gehärtet für FK 8.8 (3.6.1(11))"_cp,
                  "Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / └╬\\M2╬r = 86.40 kN,  k╬\\m╬r╬/.╬r║╬\\b╬r = 1.50"_cp}));
}

TEST_F(JointResistance, LongJointReduction) {
    struct Case {
        double L_j_over_d, p1, F;
    } cases[] = {
        {15.0, 70.0, 100000.0},          // beta_Lf = 1
        {40.0, 70.0, 87500.0},           // 1 - 25/200 = 0.875
        {65.0, 70.0, 75000.0},           // exactly 0.75
        {80.0, 70.0, 75000.0},           // 0.675 raised to 0.75
        {3.5, 70.0, 100000.0},           // L_j = p1: one spacing only, a short joint
        {80.0, 0.1, 100000.0},           // no spacing: short
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Calc_Long_Joint_Reduction("v", nullptr, 2, c.p1, c.L_j_over_d * 20.0, 20.0, 100000.0), c.F, 1e-6)
            << c.L_j_over_d;
    Calc_Long_Joint_Reduction("v", f(), 1, 70.0, 800.0, 20.0, 100000.0);
    Calc_Long_Joint_Reduction("b", f(), 2, 70.0, 1600.0, 20.0, 100000.0);
    Calc_Long_Joint_Reduction("b", f(), 2, 70.0, 300.0, 20.0, 100000.0);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "langer Anschluss in Kraftrichtung:  ╗╬\\Lf╬r = 0.875  ê  F╬\\v,Rd╬r = ╗╬\\Lf╬r╬/.╬r100.00 = 87.50 kN"_cp,
                  "langer Anschluss in Kraftrichtung:  ╗╬\\Lf╬r = 1−(L╬\\j╬r−15╬/.╬rd)/(200╬/.╬rd) = 0.675 < 0.75 = ╗╬\\Lf╬r  ê  F╬\\b,Rd╬r = ╗╬\\Lf╬r╬/.╬r100.00 = 75.00 kN"_cp,
                  "langer Anschluss in Kraftrichtung:  ╗╬\\Lf╬r = 1−(L╬\\j╬r−15╬/.╬rd)/(200╬/.╬rd) = 1.000 ‗ 1  ê  keine Abminderung"_cp}));
}

TEST_F(JointResistance, ScrewInDepth) {
    // M20 10.9 in S235: min l_e = 20 x 600/360 x (0.3 + 0.0008 x 1000) = 36.67 mm.
    struct Case {
        double l_e, f_u_plate;
        int result;
    } cases[] = {
        {40.0, 360.0, 0},
        {36.66, 360.0, 0},   // short by less than 0.01 mm: taken as equal
        {36.65, 360.0, 1},
        {30.0, 360.0, 1},
        {40.0, 1000.0, 0},   // plate as strong as the bolt is admissible (min l_e 13.2 mm)
        {40.0, 1100.0, 1},   // stronger plate: not admitted
    };
    for (const auto& c : cases) {
        BoltedJointRecord j = Bolt_Joint(6, 6);
        j.fastener.l_e = c.l_e;
        j.plate2.material.f_u = c.f_u_plate;
        EXPECT_EQ(Check_Screw_In_Depth(&j.plate2, &j, nullptr, 1), c.result) << c.l_e << " " << c.f_u_plate;
    }
    BoltedJointRecord pin = Pin_Joint(30.0, 31.0, 235.0, 360.0, 20.0, 10.0, 2.0);
    EXPECT_EQ(Check_Screw_In_Depth(&pin.plate2, &pin, f(), 1), 0);
    BoltedJointRecord j = Bolt_Joint(6, 6);
    j.fastener.l_e = 36.66;
    Check_Screw_In_Depth(&j.plate2, &j, f(), 1);
    j.fastener.l_e = 0.0;
    Check_Screw_In_Depth(&j.plate2, &j, f(), 0);
    j.plate2.material.f_u = 1100.0;
    Check_Screw_In_Depth(&j.plate2, &j, f(), 2);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  std::string("min úe = d╬/.╬r600/f╬\\u╬r╬/.╬r(0.3+0.4╬/.╬rf╬\\ub╬r/500) = 36.66 mm  ¾  úe = 36.7 mm  "_cp) +
                      Get_Verdict_Ok_Purple(),
                  "min úe = 36.67 mm"_cp,
                  std::string("Festigkeiten f╬\\u╬r = 1100.0 N/mm² > f╬\\ub╬r = 1000.0 N/mm² nicht zugelassen "_cp) +
                      Get_Verdict_Failed_Marks()}));
}

}  // namespace
