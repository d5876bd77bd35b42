// The connection jobs of the verification set (verification/<case>/joint.job): each reproduces a
// published worked example of EN 1993-1-8.  The files are what the program saves of the records
// built here (read, computed and written, as the connection window saves a job), so that they
// hold what the checks derive and opening one and saving it unchanged gives the same file;
// STEGBLECH_WRITE_VERIFICATION=1 writes them anew.  The values the sources print are compared
// by scripts/verify.sh from the print lists (verification/<case>/case.txt); this test checks the
// files and one key resistance of each, worked by hand below.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "support/connection_example_jobs.h"
#include "test_support.h"
#include "tstub_fixture.h"

namespace {

std::string Verification_File(const std::string& name) {
    return std::string(STEGBLECH_SOURCE_DIR) + "/verification/" + name + "/joint.job";
}

// A plate of the list grade (0 S235, 1 S275, 2 S355) completed for its thickness.
void Set_Plate(PlateRecord* plate, double t, int grade) {
    plate->thickness = t;
    Set_Material_Defaults(&plate->material);
    plate->material.grade = grade;
    Check_Material_for_Thickness(&plate->material, t, nullptr, 0, nullptr);
}

// The parts of a job that Start_Job switches on.
enum JobParts { BOLTS = 1, WELDS = 2, TENSION_TSTUB = 4, COMPRESSED_TSTUB = 8 };

// A job of the defaults with only the given parts switched on, the design forces given and
// each part with its own material.
void Start_Job(ConnectionJobRecord* job, int parts) {
    Set_Connection_Job_Defaults(job);
    job->boltedJointOn = (parts & BOLTS) != 0, job->weldJointOn = (parts & WELDS) != 0;
    job->tensionTStubOn = (parts & TENSION_TSTUB) != 0, job->compressionTStubOn = (parts & COMPRESSED_TSTUB) != 0;
    job->designForcesGiven = 1, job->commonMaterial = 0;
}

// A fillet weld of throat a and length l (taken at full length), opening angle 90°, on one
// side, between plates 1 and 2 of thicknesses t1 and t2 in S355 with the user's strengths
// f_y = 355 and f_u = 510 N/mm².
void Fillet_Weld_Of_S355_Plates(WeldCheckRecord* w, double a, double l, double t1, double t2) {
    w->weld.weld_type = WELD_FILLET;
    w->weld.throat = a, w->weld.weld_length = l, w->weld.full_length = 1;
    w->weld.opening_angle = 90.0;
    w->side = 0;
    PlateRecord* plates[2] = {&w->plate1, &w->plate2};
    const double thickness[2] = {t1, t2};
    for (int i = 0; i < 2; ++i) {
        Set_Plate(plates[i], thickness[i], 2);
        MaterialRecord& m = plates[i]->material;
        m.user_values = 1;
        m.f_y_1 = m.f_y_2 = m.f_y_3 = 355.0;
        m.f_u_1 = m.f_u_2 = m.f_u_3 = 510.0;
        Check_Material_for_Thickness(&m, thickness[i], nullptr, 0, nullptr);
    }
}

// A bolted joint alone: a bolt M20 8.8 of the catalogue with the shear plane in the thread,
// category A (no tension category), plate 1 of thickness t1 in S275 (the plate the source checks)
// and plate 2 not checked, single shear, design force per bolt F_v (N).
void Bolted_Joint_Alone(ConnectionJobRecord* job, double t1, double F_v) {
    Start_Job(job, BOLTS);
    BoltedJointRecord& b = job->boltedJoint;
    b.fastener = Connection_Example_Bolt_M20_109();
    b.fastener.class_index = 5;  // 8.8
    Check_Fastener_Record(&b.fastener, nullptr, 0);
    Set_Plate(&b.plate1, t1, 1);
    Set_Plate(&b.plate2, t1, 1);
    b.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE | JOINT_PLATE2_UNCHECKED;
    b.shear_category = SHEAR_CATEGORY_A, b.tension_category = TENSION_CATEGORY_NONE;
    b.shear_planes = 1;
    b.check_punching = 0, b.check_tension = 0;
    b.F_v_Ed = F_v, b.F_t_Ed = 0.0;
    Connection_Example_Print_Settings(&job->printSettings);
}

// Steel Buildings in Europe, Multi-Storey Steel Buildings, Part 5: Joint Design, 2.4 Worked
// Example - Partial depth end plate, sheet 4 of 7 (p. 5-17): M20 8.8 in a 12 mm S275 end plate,
// e1 = 40, e2 = 30, p1 = 70 mm, 12 bolts for V_Ed = 550 kN (45.83 kN per bolt).  The gauge is
// not on that sheet; p2 = 90 mm (the guide's least gauge) keeps 1.4 p2/d0 - 1.7 = 4.03 above
// 2.8 e2/d0 - 1.7, as the source's k1 of the edge bolts assumes.
void Build_End_Plate_Bolts(ConnectionJobRecord* job) {
    Bolted_Joint_Alone(job, 12.0, 550000.0 / 12.0);
    BoltedJointRecord& b = job->boltedJoint;
    b.e1_1 = 40.0, b.e1_2 = 40.0, b.e2 = 30.0, b.p1 = 70.0, b.p2 = 90.0;
}

// The same guide, 3.4 Worked Example - Fin plate, sheet 4 of 13 (p. 5-41), bearing of the bolts
// on the 10 mm S275 fin plate, vertical: e1 = 40, p1 = 70, e2 = 50, p2 = 60 mm, 10 bolts for
// V_Ed = 350 kN (35 kN per bolt); and sheet 6 of 13 (p. 5-43), block tearing of the fin plate
// under eccentric load with A_nt = 770 mm², A_nv = 2210 mm².
void Build_Fin_Plate_Vertical(ConnectionJobRecord* job) {
    Bolted_Joint_Alone(job, 10.0, 35000.0);
    BoltedJointRecord& b = job->boltedJoint;
    b.e1_1 = 40.0, b.e1_2 = 40.0, b.e2 = 50.0, b.p1 = 70.0, b.p2 = 60.0;
    b.check_block_tearing = 1, b.A_nt = 770.0, b.A_nv = 2210.0, b.V_eff_Ed = 350000.0;
}

// Sheet 4 of 13 again, bearing of the same bolts horizontally: the force runs across the bolt
// rows, so e1 = 50 (the vertical e2), p1 = 60, e2 = 40, p2 = 70 mm.
void Build_Fin_Plate_Horizontal(ConnectionJobRecord* job) {
    Bolted_Joint_Alone(job, 10.0, 35000.0);
    BoltedJointRecord& b = job->boltedJoint;
    b.e1_1 = 50.0, b.e1_2 = 50.0, b.e2 = 40.0, b.p1 = 60.0, b.p2 = 70.0;
}

// The same guide, 5.4 Worked Example - Column splice, sheet 4 of 8 (p. 5-96): block tearing of
// the 12 mm S275 flange cover plate under the concentric tying force, A_nt = 1056 mm²,
// A_nv = 4008 mm², F_Ed = 43 kN over four bolts M20 8.8 with e1 = 40, p1 = 160, e2 = 55,
// p2 = 150 mm.
void Build_Column_Splice(ConnectionJobRecord* job) {
    Bolted_Joint_Alone(job, 12.0, 43000.0 / 4.0);
    BoltedJointRecord& b = job->boltedJoint;
    b.e1_1 = 40.0, b.e1_2 = 40.0, b.e2 = 55.0, b.p1 = 160.0, b.p2 = 150.0;
    b.joint_flags |= JOINT_CENTRIC_GROUP;
    b.check_block_tearing = 1, b.A_nt = 1056.0, b.A_nv = 4008.0, b.V_eff_Ed = 43000.0;
}

// The same guide, 6.5 Worked Example - Column base, sheet 2 of 3 (p. 5-106): concrete C30/37
// under a base plate 600 × 600 mm of an HE 320 B column (t_f = 20.5 mm, b = 300 mm), β_j = 2/3
// and the concentration factor α = 1.5 (A_c1/A_c0 = 2.25).  The flange's T-stub is entered with
// c1 = (600 - 320)/2 = 140 mm beside the flange and half the plate (300 mm) across it; the plate
// thickness (40 mm S355) and the force (1000 kN) are not on that sheet and enter only values
// that are not compared.
void Build_Column_Base(ConnectionJobRecord* job) {
    Start_Job(job, COMPRESSED_TSTUB);
    CompressedTStubRecord& c = job->compressionTStub;
    c.plate.width = 600.0, c.plate.length = 300.0;
    Set_Plate(&c.plate, 40.0, 2);
    c.fck = 30.0, c.spreadRatio = 2.25, c.betaJ = 2.0 / 3.0;
    c.c1 = 140.0, c.c2 = 0.0;
    c.tColumnPlate = 20.5, c.bColumnPlate = 300.0;
    c.compressionForce = 1000000.0;
    Connection_Example_Print_Settings(&job->printSettings);
}

// "Thickness design of column base plate" (structville.com, 5 October 2017): a UC 203x203x60 on
// C25 concrete, f_cd = 0.85 · 25/1.5 = 14.167 N/mm² taken as the bearing strength (entered as
// β_j = 2/3 with A_c1/A_c0 = 2.25), c = 46.924 mm and t_p = 18.447 mm in S275.  One flange as the
// compressed T-stub: t_s = t_f = 14.2 mm, b_s = b = 205.8 mm, projections that do not cap c
// (c_1 = 70.2 mm, c_2 = (209.6 - 2 · 14.2)/2 = 90.6 mm, plate 350 mm wide and 175 mm long).
void Build_Column_Base_Thickness(ConnectionJobRecord* job) {
    Start_Job(job, COMPRESSED_TSTUB);
    CompressedTStubRecord& c = job->compressionTStub;
    c.plate.width = 350.0, c.plate.length = 175.0;
    Set_Plate(&c.plate, 18.447, 1);
    c.fck = 25.0, c.spreadRatio = 2.25, c.betaJ = 2.0 / 3.0;
    c.c1 = 70.2, c.c2 = 0.0;
    c.tColumnPlate = 14.2, c.bColumnPlate = 205.8;
    c.compressionForce = 400000.0;
    Connection_Example_Print_Settings(&job->printSettings);
}

// N. S. Trahair, M. A. Bradford, D. A. Nethercot, L. Gardner, The Behaviour and Design of Steel
// Structures to EC3, 4th edition, worked example of chapter 9 (welded connection): two 6 mm
// fillet welds (throat 6/√2 = 4.243 mm), one on each side of an S355 plate, each 268.7 mm long
// and taken at full length, carry Q (kN) along the welds and 0.05 Q (kNm) in the plate's plane;
// f_u = 510 N/mm² (EN 1993-1-1 Table 3.1 as the source reads it, entered as the user's
// strength), β_w = 0.9, γ_M2 = 1.25.  The source finds Q_w = 398.1 kN by the simplified method
// and 441.0 kN by the directional method; each job loads the welds with its Q.  The plate
// thicknesses are not on the stored page: 20 mm (the part welded to) and 10 mm (the plate),
// which pass the constructive limits and enter no compared value.
void Weld_Group_Trahair(ConnectionJobRecord* job, double Q_kN, int directional) {
    Start_Job(job, WELDS);
    WeldCheckRecord& w = job->weldJoint;
    Fillet_Weld_Of_S355_Plates(&w, 6.0 / std::sqrt(2.0), 268.7, 20.0, 10.0);
    w.options = directional ? WELD_OPTION_DIRECTIONAL : 0;
    w.input_mode = WELD_INPUT_FORCES;
    w.vp_ed = Q_kN * 1000.0;
    w.ms_ed = 0.05 * Q_kN * 1000.0;  // N·m
    Connection_Example_Print_Settings(&job->printSettings);
}
void Build_Weld_Group_Simplified(ConnectionJobRecord* job) { Weld_Group_Trahair(job, 398.1, 0); }
void Build_Weld_Group_Directional(ConnectionJobRecord* job) { Weld_Group_Trahair(job, 441.0, 1); }

// The same guide, 4.4 Worked Example - Angle web cleats, sheet 7 of 15 (p. 5-74): bearing of
// the bolts M20 8.8 of the supporting side on a 10 mm S275 cleat, e1 = 40, p1 = 70, e2 = 40 mm,
// 12 bolts for V_Ed = 550 kN.  The cross-centres across the column (p2) only have to keep
// 1.4 p2/d0 - 1.7 above 2.5, as the source's k1 of the edge bolts assumes: p2 = 109 mm, the
// gauge of the tying check (sheet 11 of 15).
void Build_Cleat_Bearing(ConnectionJobRecord* job) {
    Bolted_Joint_Alone(job, 10.0, 550000.0 / 12.0);
    BoltedJointRecord& b = job->boltedJoint;
    b.e1_1 = 40.0, b.e1_2 = 40.0, b.e2 = 40.0, b.p1 = 70.0, b.p2 = 109.0;
}

// The same example, sheets 11 and 12 of 15 (p. 5-78, 5-79): tying resistance of the two 10 mm
// S275 cleats in bending as an equivalent T-stub (EN 1993-1-8 Table 6.2, alternative mode 1 with
// e_w), six rows of two bolts M20 8.8 as one group with both end rows at the cleat's ends:
// e1 = 40 to the first row's end and e1' = 40 beyond the last row, p = 70, m = 31, e = 40 mm.  The tying check takes f_u = 430 N/mm² and γMu = 1.1 where
// Table 6.2 has f_y and γM0, and γMu in the bolts' tension resistance: the cleat's strength is
// entered as the user's value 430 N/mm² for the plastic moment, with the user's partial factors
// γM0 = γM2 = 1.1.  F_Ed = 370 kN over 12 bolts.
void Build_Cleat_Tying(ConnectionJobRecord* job) {
    Start_Job(job, TENSION_TSTUB);
    job->partialFactors.mode = 0;
    job->partialFactors.gamma_M0 = 1.1, job->partialFactors.gamma_M2 = 1.1;
    TStubRecord& t = job->tensionTStub;
    Reset_TStub_Record(&t);
    Set_TStub_Defaults(&t);
    t.flangeKind = TSTUB_COLUMN_FLANGE;
    t.boltsPerRow = 2, t.rowCount = 6, t.rowsIndividually = 0;
    t.innerRow = 0, t.nextToStiffener = 0;
    t.e = 40.0, t.m = 31.0, t.p = 70.0, t.e1 = 40.0, t.e1Last = 40.0, t.mx = 0.0;
    Set_Plate(&t.flange, 10.0, 1);
    t.flange.material.user_values = 1;
    t.flange.material.f_y_1 = t.flange.material.f_u_1 = 430.0;
    t.flange.material.f_y_2 = t.flange.material.f_u_2 = 430.0;
    t.flange.material.f_y_3 = t.flange.material.f_u_3 = 430.0;
    Check_Material_for_Thickness(&t.flange.material, 10.0, nullptr, 0, nullptr);
    t.flange.length = 430.0;
    t.fastener = Connection_Example_Bolt_M20_109();
    t.fastener.class_index = 5;  // 8.8
    Check_Fastener_Record(&t.fastener, nullptr, 0);
    t.modeOneProcedure = 1;
    t.weldCheckOff = 1;
    for (int i = 0; i < 6; ++i) t.loads[i] = 370000.0 / 12.0;
    Connection_Example_Print_Settings(&job->printSettings);
}

// The same example, sheets 12 and 14 of 15 (p. 5-79, 5-81): the tying force F_Ed = 370 kN on the
// six bolts M20 8.8 through the beam web (9 mm, S275) and both cleats, in double shear, with the
// guide's γMu = 1.1 for the bolts and the bearing (the user's partial factor γM2 = 1.1, γM0 = 1.0):
// bearing on the beam web with the force across the single vertical line of bolts, e1 = e2,b = 40
// to the web's end, e2 = 90 (top edge), p2 = 70 mm between the bolts; and block tearing of the two
// cleats (case 2, concentric), A_nt = 5380 mm², A_nv = 580 mm².  There is no second bolt in the
// force direction; p1 = 100 mm is entered so that the inner-bolt value 100/66 - 0.25 = 1.27 does
// not govern.
void Build_Cleat_Tying_Bolts(ConnectionJobRecord* job) {
    Bolted_Joint_Alone(job, 9.0, 370000.0 / 6.0);
    job->partialFactors.mode = 0;
    job->partialFactors.gamma_M0 = 1.0, job->partialFactors.gamma_M2 = 1.1;
    BoltedJointRecord& b = job->boltedJoint;
    Set_Plate(&b.plate2, 20.0, 1);
    b.shear_planes = 2;
    b.e1_1 = 40.0, b.e1_2 = 40.0, b.e2 = 90.0, b.p1 = 100.0, b.p2 = 70.0;
    b.joint_flags |= JOINT_CENTRIC_GROUP;
    b.check_block_tearing = 1, b.A_nt = 5380.0, b.A_nv = 580.0, b.V_eff_Ed = 370000.0;
}

// Steel Buildings in Europe, Single-Storey Steel Buildings, Part 5: Detailed Design of Trusses,
// Appendix B, Worked Example: Design of a truss node with gusset, sheets 4, 9 and 33 of 44
// (p. 5-83, 5-88, 5-112): bearing of the bolts M24 10.9 (d0 = 26 mm) on the 15 mm S355 gusset
// plate of connection N1 in the horizontal direction (Table B.16), p1 = p2 = 65 mm; the source
// takes f_u = 510 N/mm² for S355 (EN 1993-1-1 Table 3.1 as first printed), entered as the user's
// strength with f_y = 355 N/mm².  The bolts are of category C in the source; the bearing check is
// the same for a bearing-type joint.  Force per bolt: the source's horizontal components
// F_V,b1,h,Ed = 84.37 kN and F_V,b2,h,Ed = 182.86 kN (Table B.14).
void Truss_Gusset_Bearing(ConnectionJobRecord* job, double e1, double e2, double p1, double F_v) {
    Bolted_Joint_Alone(job, 15.0, F_v);
    BoltedJointRecord& b = job->boltedJoint;
    b.fastener.size_index = 8;   // M24
    b.fastener.class_index = 6;  // 10.9
    Check_Fastener_Record(&b.fastener, nullptr, 0);
    PlateRecord* plates[2] = {&b.plate1, &b.plate2};
    for (PlateRecord* plate : plates) {
        Set_Plate(plate, 15.0, 2);
        MaterialRecord& m = plate->material;
        m.user_values = 1;
        m.f_y_1 = m.f_y_2 = m.f_y_3 = 355.0;
        m.f_u_1 = m.f_u_2 = m.f_u_3 = 510.0;
        Check_Material_for_Thickness(&m, 15.0, nullptr, 0, nullptr);
    }
    b.e1_1 = e1, b.e1_2 = e1, b.e2 = e2, b.p1 = p1, b.p2 = 65.0;
}
// Bolts b4 (end, e1 = 54, e2 = 76 mm) and b1/b3 (inner, p1 = 65 mm): the program checks the bolt
// with the smaller α_b of end and inner bolts, here the inner bolts' 0.58.
void Build_Truss_Gusset_Inner(ConnectionJobRecord* job) { Truss_Gusset_Bearing(job, 54.0, 76.0, 65.0, 84370.0); }
// Bolt b2 (end, e1 = 80, e2 = 124 mm), α_b = 1.0: no bolt follows it in the force direction within
// this component's check, so p1 = 200 mm (the largest spacing of Table B.15) keeps the inner-bolt
// value p1/(3 d0) - 1/4 = 2.31 from governing.
void Build_Truss_Gusset_End(ConnectionJobRecord* job) { Truss_Gusset_Bearing(job, 80.0, 124.0, 200.0, 182860.0); }

// Sheet 25 of 44 (p. 5-104), Table B.11: bearing of the same bolts on the angle of connection N3,
// vertical component, bolts b5/b6 (end, e1 = 33 mm) and b1 to b4 (inner, p1 = L = 68.24 mm),
// p2 = 65 mm, e2 = 67.5 mm.  The angle is 15 mm thick (two L 150 x 150 x 15 for the compressed
// diagonals, p. 5-13; A = 4302 mm² on sheet 28), S355 with the source's f_u = 510 N/mm².  The angle's bolt forces (Table B.8)
// are not stored; 100 kN per bolt enters no compared value.
void Build_Truss_Angle_Vertical(ConnectionJobRecord* job) { Truss_Gusset_Bearing(job, 33.0, 67.5, 68.24, 100000.0); }

// Sheet 24 of 44 (p. 5-103), Table B.10: the same angle, horizontal component, bolts b1 to b3
// (inner, p2 = L = 68.24 mm) and b4 to b6 (edge, e2 = 33 mm), p1 = 65 mm; the table gives no end
// distance in this direction (no end bolt), so e1 = 100 mm keeps e1/(3 d0) = 1.28 from governing.
void Build_Truss_Angle_Horizontal(ConnectionJobRecord* job) {
    Truss_Gusset_Bearing(job, 100.0, 33.0, 65.0, 100000.0);
    job->boltedJoint.p2 = 68.24;
}

// Sheet 25 of 44 (p. 5-104): the slip resistance of the same bolts, preloaded, one friction
// surface (n = 1), F_s,Rd = k_s n μ F_p,C/γ_M3 = 98.84 kN, which is k_s = 1 (normal holes) and
// μ = 0.5 (class A surfaces): 1 · 1 · 0.5 · 0.7 · 1000 · 353/1.25 = 98.84 kN.  Category C on the
// gusset geometry of the inner-bolt job, the net section not checked; a preloadable HV set.
void Build_Truss_Slip(ConnectionJobRecord* job) {
    Truss_Gusset_Bearing(job, 54.0, 76.0, 65.0, 84370.0);
    BoltedJointRecord& b = job->boltedJoint;
    b.fastener.large_key_width = 1, b.fastener.slip_resistant = 1;  // an HV set (EN 14399-4)
    Check_Fastener_Record(&b.fastener, nullptr, 0);
    b.shear_category = SHEAR_CATEGORY_C;
    b.slip_class = 0;  // A
    b.check_slip = 1, b.check_net_section = 0;
}

// Sheets 4 and 7 of 44 (p. 5-83, 5-86): the two fillet welds (90°, L_w = 560 mm) of the 15 mm
// gusset to the 7.5 mm web of the chord, S355 with f_u = 510 N/mm², directional method: the
// forces per unit length on each throat a σ⊥ = a τ⊥ = -122.08 N/mm and a τ∥ = 581.44 N/mm are
// entered as such (the program's F_Ed(σ_s), F_Ed(τ_s), F_Ed(τ_p) on the throat area); the
// throat chosen by the source, a = 4 mm.
void Build_Truss_Gusset_Welds(ConnectionJobRecord* job) {
    Start_Job(job, WELDS);
    WeldCheckRecord& w = job->weldJoint;
    Fillet_Weld_Of_S355_Plates(&w, 4.0, 560.0, 7.5, 15.0);
    w.options = WELD_OPTION_DIRECTIONAL;
    w.input_mode = WELD_INPUT_FORCES_PER_LENGTH;
    w.f_sigma_s = -122.08 * 1000.0;  // N/m
    w.f_tau_s = -122.08 * 1000.0;
    w.f_tau_p = 581.44 * 1000.0;
    Connection_Example_Print_Settings(&job->printSettings);
}

// The same guide, Appendix A, Worked Example: Design of a continuous chord connection using splice
// plate connections, sheet 19 of 24 (p. 5-72): slip resistance of the flange splice's bolts M22
// 10.9 (A_s = 303 mm², F_p,C = 212.1 kN), normal holes, class A surfaces (μ = 0.5), single lap
// (n = 1), γ_M3 = 1.25.  Bolt pattern of Table A.5 (pitch 70 mm along, 100 mm across the force);
// the end and edge distances and the plates (the 11.5 mm flange of the IPE 330 chord and its
// cover plate, S355) are not on the stored sheets and enter no compared value: e1 = 50,
// e2 = 40 mm, both plates 11.5 mm.
void Build_Chord_Splice_Slip(ConnectionJobRecord* job) {
    Truss_Gusset_Bearing(job, 50.0, 40.0, 70.0, 84020.0);
    BoltedJointRecord& b = job->boltedJoint;
    b.fastener.size_index = 7;  // M22
    b.fastener.large_key_width = 1, b.fastener.slip_resistant = 1;  // an HV set (EN 14399-4)
    Check_Fastener_Record(&b.fastener, nullptr, 0);
    b.plate1.thickness = b.plate2.thickness = 11.5;
    Check_Material_for_Thickness(&b.plate1.material, 11.5, nullptr, 0, nullptr);
    Check_Material_for_Thickness(&b.plate2.material, 11.5, nullptr, 0, nullptr);
    b.p2 = 100.0;
    b.shear_category = SHEAR_CATEGORY_C;
    b.slip_class = 0;  // A
    b.check_slip = 1, b.check_net_section = 0;
}

struct VerificationJob {
    const char* name;
    void (*build)(ConnectionJobRecord*);
};
const VerificationJob VerificationJobs[] = {
    {"en1993-1-8_sbe-msb05_we2.4-bolts", Build_End_Plate_Bolts},
    {"en1993-1-8_sbe-msb05_we3.4-vertical", Build_Fin_Plate_Vertical},
    {"en1993-1-8_sbe-msb05_we3.4-horizontal", Build_Fin_Plate_Horizontal},
    {"en1993-1-8_sbe-msb05_we5.4-splice", Build_Column_Splice},
    {"en1993-1-8_sbe-msb05_we6.5-base", Build_Column_Base},
    {"en1993-1-8_sbe-msb05_we4.4-cleat-bearing", Build_Cleat_Bearing},
    {"en1993-1-8_sbe-msb05_we4.4-cleat-tying", Build_Cleat_Tying},
    {"en1993-1-8_sbe-msb05_we4.4-tying-bolts", Build_Cleat_Tying_Bolts},
    {"en1993-1-8_structville_base-plate-thickness", Build_Column_Base_Thickness},
    {"en1993-1-8_trahair-ec3_weld-group-simplified", Build_Weld_Group_Simplified},
    {"en1993-1-8_trahair-ec3_weld-group-directional", Build_Weld_Group_Directional},
    {"en1993-1-8_sbe-ssb05_b-gusset-inner", Build_Truss_Gusset_Inner},
    {"en1993-1-8_sbe-ssb05_b-gusset-end", Build_Truss_Gusset_End},
    {"en1993-1-8_sbe-ssb05_b-slip", Build_Truss_Slip},
    {"en1993-1-8_sbe-ssb05_b-angle-vertical", Build_Truss_Angle_Vertical},
    {"en1993-1-8_sbe-ssb05_b-gusset-welds", Build_Truss_Gusset_Welds},
    {"en1993-1-8_sbe-ssb05_b-angle-horizontal", Build_Truss_Angle_Horizontal},
    {"en1993-1-8_sbe-ssb05_a-flange-slip", Build_Chord_Splice_Slip},
};

class VerificationJobFiles : public TStubFixture {};

TEST_F(VerificationJobFiles, FilesAreWhatTheProgramSavesOfTheRecords) {
    const bool write = std::getenv("STEGBLECH_WRITE_VERIFICATION") != nullptr;
    for (const VerificationJob& v : VerificationJobs) {
        const std::string text = Saved_Of_Built_Job(v.build);
        if (write) Write_File(Verification_File(v.name), text);
        const std::string file = Read_File(Verification_File(v.name));
        EXPECT_EQ(file, text) << v.name;
        EXPECT_EQ(Saved_By_The_Program(file), file) << v.name << " saved unchanged";
    }
}

// Key resistances, worked from EN 1993-1-8 Table 3.4 and 3.10.2 (γM0 = 1.0, γM2 = 1.25):
//   F_v,Rd = 0.6 · 800 · 245 / 1.25 = 94.08 kN (shear plane in the thread)
//   end plate: k1 = 2.8 · 30/22 - 1.7 = 2.118, α_b = 40/66 = 0.606,
//     F_b,Rd = 2.118 · 0.606 · 430 · 20 · 12 / 1.25 = 105.98 kN
//   fin plate vertical: k1 = min(2.8 · 50/22 - 1.7, 1.4 · 60/22 - 1.7) = 2.118, α_b = 0.606,
//     F_b,Rd = 2.118 · 0.606 · 430 · 20 · 10 / 1.25 = 88.32 kN;
//     V_eff,Rd = 0.5 · 430 · 770 / 1.25 + 275 · 2210 / (√3 · 1.0) = 132.44 + 350.89 = 483.33 kN
//   fin plate horizontal: k1 = min(2.8 · 40/22 - 1.7, 1.4 · 70/22 - 1.7, 2.5) = 2.5,
//     α_b = min(50/66, 60/66 - 0.25) = 0.659, F_b,Rd = 2.5 · 0.659 · 430 · 20 · 10 / 1.25 = 113.36 kN
//   splice cover plate: k1 = 2.5, α_b = 40/66 = 0.606, F_b,Rd = 2.5 · 0.606 · 430 · 20 · 12 / 1.25 = 125.09 kN;
//     concentric block tearing V_eff,Rd = 430 · 1056 / 1.25 + 275 · 4008 / √3 = 363.26 + 636.36 = 999.62 kN
//   cleat, supporting side: k1 = 2.5, α_b = 0.606, F_b,Rd = 2.5 · 0.606 · 430 · 20 · 10 / 1.25 = 104.24 kN
//   tying bolts with γM2 = 1.1: F_v,Rd = 0.6 · 800 · 245 / 1.1 = 106.91 kN per shear plane,
//     F_b,Rd = 2.5 · (40/66) · 430 · 20 · 9 / 1.1 = 106.61 kN,
//     V_eff,Rd = 430 · 5380 / 1.1 + 275 · 580 / √3 = 2103.09 + 92.09 = 2195.18 kN
//   truss gusset, M24 10.9 (A_s = 353 mm², d0 = 26 mm) on 15 mm S355 with f_u = 510 N/mm²:
//     F_v,Rd = 0.5 · 1000 · 353 / 1.25 = 141.20 kN; k1 = min(2.8 e2/d0 - 1.7, 1.4 · 65/26 - 1.7 = 1.8, 2.5) = 1.8
//     inner bolts: α_b = 65/78 - 0.25 = 0.5833, F_b,Rd = 1.8 · 0.5833 · 510 · 24 · 15 / 1.25 = 154.22 kN
//     end bolt b2: α_b = min(80/78, 1000/510, 1) = 1.0, F_b,Rd = 1.8 · 1.0 · 510 · 24 · 15 / 1.25 = 264.38 kN
//     angle, vertical: α_b = min(33/78 = 0.4231, 68.24/78 - 0.25 = 0.6249), k1 = min(2.8 · 67.5/26 - 1.7, 1.8, 2.5) = 1.8,
//       F_b,Rd = 1.8 · 0.4231 · 510 · 24 · 15 / 1.25 = 111.85 kN
//     angle, horizontal: α_b = 65/78 - 0.25 = 0.5833, k1 = min(2.8 · 33/26 - 1.7 = 1.8538, 1.4 · 68.24/26 - 1.7 = 1.9745, 2.5),
//       F_b,Rd = 1.8538 · 0.5833 · 510 · 24 · 15 / 1.25 = 158.84 kN
TEST_F(VerificationJobFiles, KeyResistancesAgreeWithTheHandWorking) {
    struct Expected {
        const char* name;
        double F_v_Rd, F_b_Rd, V_eff_Rd;
    } const cases[] = {
        {"en1993-1-8_sbe-msb05_we2.4-bolts", 94080.0, 105984.0, 0.0},
        {"en1993-1-8_sbe-msb05_we3.4-vertical", 94080.0, 88320.0, 483326.0},
        {"en1993-1-8_sbe-msb05_we3.4-horizontal", 94080.0, 113364.0, 0.0},
        {"en1993-1-8_sbe-msb05_we5.4-splice", 94080.0, 125091.0, 999618.0},
        {"en1993-1-8_sbe-msb05_we4.4-cleat-bearing", 94080.0, 104242.0, 0.0},
        {"en1993-1-8_sbe-msb05_we4.4-tying-bolts", 106909.0, 106611.0, 2195179.0},
        {"en1993-1-8_sbe-ssb05_b-gusset-inner", 141200.0, 154224.0, 0.0},
        {"en1993-1-8_sbe-ssb05_b-gusset-end", 141200.0, 264384.0, 0.0},
        {"en1993-1-8_sbe-ssb05_b-angle-vertical", 141200.0, 111855.0, 0.0},
        {"en1993-1-8_sbe-ssb05_b-angle-horizontal", 141200.0, 158837.0, 0.0},
    };
    for (const Expected& e : cases) {
        ConnectionJobRecord job;
        Init_Connection_Job(&job);
        Reset_Connection_Job(&job);
        ASSERT_EQ(Load_Connection_Job_File(Verification_File(e.name).c_str(), &job), 0) << e.name;
        Calculate_Connection_Job(&job, nullptr);
        EXPECT_NEAR(job.boltedJoint.F_v_Rd, e.F_v_Rd, 1.0) << e.name;
        EXPECT_NEAR(job.boltedJoint.bearing[0].F_b_Rd, e.F_b_Rd, 0.002 * e.F_b_Rd) << e.name;
        if (e.V_eff_Rd > 0.0) {
            EXPECT_NEAR(job.boltedJoint.V_eff_Rd, e.V_eff_Rd, 50.0) << e.name;
        }
        Free_Connection_Job(&job);
    }
}

// The cleats under tying (Build_Cleat_Tying above) as the file holds them: free at both ends
// (e1 = e1' = 40), Σl_eff = 2 (e1 + p/2) + 4p = 430 mm and, with e_w = 9.25, n = 38.75:
// M_pl,1,Rd = 0.25 · 430 · 10² · 430 / 1.1 = 4.20227 kNm,
// F_T,1,Rd = (8n − 2e_w) M_pl,1,Rd / (2mn − e_w (m + n)) = 291.5 · 4.20227e6 / 1757.31 = 697.07 kN.
TEST_F(VerificationJobFiles, CleatUnderTyingIsFreeAtBothEnds) {
    ConnectionJobRecord job;
    Init_Connection_Job(&job);
    Reset_Connection_Job(&job);
    ASSERT_EQ(Load_Connection_Job_File(Verification_File("en1993-1-8_sbe-msb05_we4.4-cleat-tying").c_str(), &job), 0);
    EXPECT_EQ(job.tensionTStub.e1Last, 40.0);
    Calculate_Connection_Job(&job, nullptr);
    EXPECT_NEAR(job.tensionTStub.leff1, 430.0, 1e-6);
    EXPECT_NEAR(job.tensionTStub.resistance, 697070.0, 10.0);
    Free_Connection_Job(&job);
}

// The base plate of the structville example, worked from EN 1992-1-1 3.1.6(1) (German annex
// α_cc = 0.85, γ_c = 1.5) and EN 1993-1-8 6.2.5:
//   f_cd = 0.85 · 25 / 1.5 = 14.1667 N/mm², f_jd = 2/3 · 1.5 · 14.1667 = 14.1667 N/mm²
//   c = 18.447 · (275 / (3 · 14.1667 · 1.0))^1/2 = 18.447 · 2.54372 = 46.924 mm (the source's c)
//   l_eff = 205.8 + 2 · 46.924 = 299.648 mm, b_eff = 46.924 + 14.2 + 46.924 = 108.048 mm
//   F_c,Rd = 14.1667 · 299.648 · 108.048 = 458.66 kN
TEST_F(VerificationJobFiles, BasePlateBearingWidthAgreesWithTheHandWorking) {
    ConnectionJobRecord job;
    Init_Connection_Job(&job);
    Reset_Connection_Job(&job);
    ASSERT_EQ(Load_Connection_Job_File(Verification_File("en1993-1-8_structville_base-plate-thickness").c_str(), &job), 0);
    Calculate_Connection_Job(&job, nullptr);
    EXPECT_NEAR(job.compressionTStub.cMax, 46.924, 0.01);
    EXPECT_NEAR(job.compressionTStub.lEff, 299.648, 0.02);
    EXPECT_NEAR(job.compressionTStub.bEff, 108.048, 0.02);
    EXPECT_NEAR(job.compressionTStub.resistance, 458660.0, 100.0);
    Free_Connection_Job(&job);
}

// The weld pair of the Trahair et al. example, worked from EN 1993-1-8 4.5.3 (f_u = 510 N/mm²,
// β_w = 0.9, γ_M2 = 1.25, a = 6/√2 = 4.2426 mm, l = 268.7 mm, two welds):
//   per unit length: bending 3 M_s/l² = 3 · 0.05 Q·10^6 / 268.7² = 2.0775 Q, shear Q·10³/(2 l) = 1.8608 Q
//   simplified, Q = 398.1 kN: F_w,Ed = 398.1 · (2.0775² + 1.8608²)^1/2 = 1110.33 N/mm,
//     f_vw,d = 510 / (√3 · 0.9 · 1.25) = 261.73 N/mm², F_w,Rd = 261.73 · 4.2426 = 1110.44 N/mm
//   directional, Q = 441.0 kN: σ_⊥ = τ_⊥ = 441.0 · 2.0775 · sin 45° / 4.2426 = 152.70 N/mm²,
//     τ_∥ = 441.0 · 1.8608 / 4.2426 = 193.42 N/mm²,
//     (152.70² + 3 (152.70² + 193.42²))^1/2 = 453.33 N/mm² = f_u/(β_w γ_M2) = 453.33 N/mm²
TEST_F(VerificationJobFiles, WeldPairAgreesWithTheHandWorking) {
    struct Expected {
        const char* name;
        double f_w_ed, f_w_rd, sigma_1;
    } const cases[] = {
        {"en1993-1-8_trahair-ec3_weld-group-simplified", 1110330.0, 1110440.0, 0.0},
        {"en1993-1-8_trahair-ec3_weld-group-directional", 0.0, 0.0, 453.33},
    };
    for (const Expected& e : cases) {
        ConnectionJobRecord job;
        Init_Connection_Job(&job);
        Reset_Connection_Job(&job);
        ASSERT_EQ(Load_Connection_Job_File(Verification_File(e.name).c_str(), &job), 0) << e.name;
        Calculate_Connection_Job(&job, nullptr);
        if (e.f_w_ed > 0.0) {
            EXPECT_NEAR(job.weldJoint.f_w_ed, e.f_w_ed, 50.0) << e.name;  // N/m
            EXPECT_NEAR(job.weldJoint.f_w_rd, e.f_w_rd, 50.0) << e.name;
        } else {
            EXPECT_NEAR(job.weldJoint.sigma_1_w_ed, e.sigma_1, 0.05) << e.name;
            EXPECT_NEAR(job.weldJoint.f_1wd, e.sigma_1, 0.05) << e.name;
        }
        EXPECT_NEAR(job.weldJoint.u_max, 1.0, 0.001) << e.name;
        Free_Connection_Job(&job);
    }
}

// The slip resistance of the truss node's bolts, worked from EN 1993-1-8 3.9.1 (M24 10.9,
// A_s = 353 mm², normal holes k_s = 1, one friction surface, class A μ = 0.5, γ_M3 = 1.25):
//   F_p,C = 0.7 · 1000 · 353 = 247.1 kN, F_s,Rd = 1 · 1 · 0.5 · 247.1 / 1.25 = 98.84 kN
TEST_F(VerificationJobFiles, SlipResistanceAgreesWithTheHandWorking) {
    ConnectionJobRecord job;
    Init_Connection_Job(&job);
    Reset_Connection_Job(&job);
    ASSERT_EQ(Load_Connection_Job_File(Verification_File("en1993-1-8_sbe-ssb05_b-slip").c_str(), &job), 0);
    Calculate_Connection_Job(&job, nullptr);
    EXPECT_NEAR(job.boltedJoint.F_p_C, 247100.0, 1.0);
    EXPECT_NEAR(job.boltedJoint.F_s_Rd, 98840.0, 1.0);
    EXPECT_NEAR(job.boltedJoint.bearing[0].F_b_Rd, 154224.0, 10.0);
    Free_Connection_Job(&job);
    // The chord splice's M22 10.9 (A_s = 303 mm²): F_p,C = 0.7 · 1000 · 303 = 212.1 kN,
    // F_s,Rd = 1 · 1 · 0.5 · 212.1 / 1.25 = 84.84 kN (the source prints 84.54 kN).
    Init_Connection_Job(&job);
    Reset_Connection_Job(&job);
    ASSERT_EQ(Load_Connection_Job_File(Verification_File("en1993-1-8_sbe-ssb05_a-flange-slip").c_str(), &job), 0);
    Calculate_Connection_Job(&job, nullptr);
    EXPECT_NEAR(job.boltedJoint.F_p_C, 212100.0, 1.0);
    EXPECT_NEAR(job.boltedJoint.F_s_Rd, 84840.0, 1.0);
    Free_Connection_Job(&job);
}

// The gusset's welds of the truss node, worked from EN 1993-1-8 4.5.3.2(6) with a = 4 mm:
//   σ⊥ = τ⊥ = -122.08/4 = -30.52 N/mm², τ∥ = 581.44/4 = 145.36 N/mm²,
//   σ_1 = (30.52² + 3 · (30.52² + 145.36²))^1/2 = 1036.26/4 = 259.07 N/mm²,
//   f_1w,d = 510/(0.9 · 1.25) = 453.33 N/mm² (β_w = 0.9 for S355, Table 4.1), U_1 = 0.5715;
//   σ_2 = 30.52 N/mm², f_2w,d = 0.9 · 510/1.25 = 367.2 N/mm², U_2 = 0.0831
TEST_F(VerificationJobFiles, GussetWeldsAgreeWithTheHandWorking) {
    ConnectionJobRecord job;
    Init_Connection_Job(&job);
    Reset_Connection_Job(&job);
    ASSERT_EQ(Load_Connection_Job_File(Verification_File("en1993-1-8_sbe-ssb05_b-gusset-welds").c_str(), &job), 0);
    Calculate_Connection_Job(&job, nullptr);
    EXPECT_NEAR(job.weldJoint.sigma_1_w_ed, 259.07, 0.01);
    EXPECT_NEAR(job.weldJoint.f_1wd, 453.33, 0.01);
    EXPECT_NEAR(job.weldJoint.sigma_2_w_ed, 30.52, 0.01);
    EXPECT_NEAR(job.weldJoint.f_2wd, 367.2, 0.01);
    EXPECT_NEAR(job.weldJoint.u_max, 0.5715, 0.0005);
    Free_Connection_Job(&job);
}

}  // namespace
