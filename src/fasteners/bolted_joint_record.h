// Bolted joint record: one shear or tension joint of identical fasteners (bolts, rivets,
// injection bolts, pins or anchor bolts) between two plates, with the design forces per
// fastener, the switches that select the checks of EN 1993-1-8, the link block a caller fills
// before a check run and the results of the last run; and its text sub-record (version 7).
//
// The record is a plain value: it owns its fastener and plates; partial_factors only refers to
// a PartialFactorSet that the caller keeps alive for the run.  Lengths in mm, areas in mm²,
// forces in N, strengths in N/mm², pin moments in N·m.
#pragma once

#include <cstdio>

#include "fasteners/fastener_record.h"
#include "section_records/section_records.h"

enum {
    BOLTED_JOINT_RECORD_VERSION = 7,
    SLIP_CLASS_COUNT = 4,  // slip-surface classes A to D (EN 1993-1-8 Table 3.7)
};

// Shear categories (shear_category) and tension categories (tension_category), Table 3.2.
enum {
    SHEAR_CATEGORY_NONE = 0,
    SHEAR_CATEGORY_A = 1,
    SHEAR_CATEGORY_B = 2,
    SHEAR_CATEGORY_C = 3,
    TENSION_CATEGORY_NONE = 0,
    TENSION_CATEGORY_D = 4,
    TENSION_CATEGORY_E = 5,
};

// Bits of joint_flags.
enum {
    JOINT_THREAD_IN_SHEAR_PLANE = 0x8,  // otherwise the shank
    JOINT_SINGLE_LAP_ONE_ROW = 0x10,    // single-lap joint with one bolt row in force direction
    JOINT_CENTRIC_GROUP = 0x40,         // symmetric bolt group under centric load (block tearing)
    JOINT_PLATE2_UNCHECKED = 0x800,
    JOINT_PIN_NO_SHEAR = 0x1000,        // pin check: shear of the pin left out
    JOINT_PIN_NO_BEARING = 0x2000,      // pin check: bearing left out
    JOINT_PIN_MOMENT_GIVEN = 0x4000,    // pin check: M_Ed = pin_extra_value
    JOINT_PIN_IS_BOLT = 0x8000,         // pin check: the pin is a bolt
    JOINT_PLATE1_UNCHECKED = 0x10000,
};

// Bits of result_flags; JOINT_FAULT marks every faulty or unverifiable joint.
enum {
    JOINT_FAULT = 0x1,
    JOINT_FAULT_SHEAR = 0x2,
    JOINT_FAULT_TENSION = 0x4,
    JOINT_FAULT_BENDING = 0x80,
    JOINT_FAULT_BEARING = 0x100,
    JOINT_FAULT_GEOMETRY = 0x200,
    JOINT_FAULT_PUNCHING = 0x400,
    JOINT_FAULT_SCREW_IN = 0x20000,
};

// Resistances of one plate (entry 0 plate 1, entry 1 plate 2).
struct JointBearingResult {
    double F_b_Rd;      // bearing resistance
    double F_b_Rd_ser;  // pins: bearing resistance at the serviceability limit state
};

// Contact stress of a pin and its admissible value in one plate.
struct JointContactResult {
    double sigma_h_Ed;
    double f_h_Rd;
};

// Room for the text of an unmet input condition (code page 850 with mark-up), with its end.
constexpr int JOINT_CONDITION_SIZE = 160;

struct BoltedJointRecord {
    FastenerRecord fastener;
    PlateRecord plate1;         // eye bar 1 of a pin joint; steel plate of an anchor-bolt joint
    PlateRecord plate2;         // eye bar 2 (each of its plates); concrete section for anchors
    int filler_present;         // filler plate between the plates; grout layer for anchors
    double t_filler;
    int shear_category;         // SHEAR_CATEGORY_*
    int tension_category;       // TENSION_CATEGORY_*
    int joint_flags;            // JOINT_* bits
    double e1_1;                // end distance in plate 1; pins: pin axis to the tension edge
    double e1_2;                // end distance in plate 2
    double e2;                  // edge distance across the force; pins: to the side edge
    double p1;                  // spacing in force direction
    double p2;                  // spacing across the force direction
    int spacings_unchecked;
    double A_net;               // net area along the critical line (category C)
    int shear_planes;           // 1 single shear, 2 double shear
    int slip_class;             // 0..3: A..D
    double pin_gap;             // gap between the eye bars
    int pin_geometry_option;    // 0 none, 1 option A, 2 option B (Table 3.9)
    int check_punching;
    int check_shear;
    int check_bearing;
    double slot_bearing_share;  // percent of the bearing resistance in slots along the force
    int check_slip;
    int check_net_section;
    int check_tension;
    int check_block_tearing;
    double A_nt;                // block tearing: net area in tension
    double A_nv;                // block tearing: net area in shear
    int check_angle;            // angle connected by one leg
    int angle_bolts;
    double A_net_L;
    double L_j;                 // joint length between the end fasteners
    double F_v_Ed;              // per fastener; pins: design force of the eye bar
    double F_v_Ed_ser;
    double sum_F_v_Ed;          // on the net section (category C)
    double F_t_Ed;
    double F_t_Ed_ser;
    double V_eff_Ed;
    double N_Ed;
    double pin_extra_value;     // pins with JOINT_PIN_MOMENT_GIVEN: M_Ed in N·m
    double reserved_value;
    // Link block, filled by the caller before every check run.
    int common_material;
    int forces_given;
    int linked;
    const PartialFactorSet* partial_factors;  // not owned
    double tolerance;           // the job's tolerance on U in per cent (print settings); 0 unless linked
    int k2_one;
    // Results of the last check run.
    int result_flags;
    double F_v_Rd;
    JointBearingResult bearing[2];
    double F_t_Rd;
    double B_p_Rd;
    double U_shear_tension;
    double F_p_C;
    double F_s_Rd;
    double F_s_Rd_ser;
    double N_net_Rd;
    double V_eff_Rd;
    double N_u_Rd;
    double F_b_Rd_resin;
    double M_Rd_pin;
    double M_Rd_ser_pin;
    double U_pin_interaction;
    JointContactResult contact[2];
    double U_max;  // -1: faulty or not determinable
    const char* governing_check;  // name of the check that gave U_max (a static text); null: none
    char unmet_condition[JOINT_CONDITION_SIZE];  // the first input condition not met, with its values
};

// Resets the fastener and both plates and sets every other field to its reset value (shear
// category A, tension category D, single shear, every check switch on but block tearing and
// angle, link block and results empty).  A null record is ignored.
void Reset_Bolted_Joint(BoltedJointRecord* record);
// Every result real (F_v_Rd .. U_max) to 0, no governing check and no unmet condition;
// result_flags stay.  A null record is ignored.
void Clear_Bolted_Joint_Results(BoltedJointRecord* record);
// Resets the destination, then copies the fastener, both plates and every field from
// filler_present to reserved_value of the source; link block and results stay reset.  Nothing
// for a null destination; a null source leaves the destination reset.
void Copy_Bolted_Joint_Record(const BoltedJointRecord* source, BoltedJointRecord* destination);

// Text sub-record of version 7.  Write: 1 for a null stream or record or a failed write, else
// 0.  Read: versions 0 to 7 (newer refused through Check_File_Version), older ones converted;
// notify permits the conversion notices (never in the batch run).  The record is reset first;
// 1 on any failure, the record then holding what was read so far.  A slip class outside 0..3,
// a category, shear-plane count or pin option outside its range or a real that is no finite
// number is a read error.
int Write_Bolted_Joint_Record(FILE* stream, const BoltedJointRecord* record);
int Read_Bolted_Joint_Record(FILE* stream, BoltedJointRecord* record, int notify);

// Hole diameter d0 of the joint's fastener (Get_Fastener_Hole_Diameter) and its nominal
// diameter for the shear and bearing rules: d0 of a rivet, the pin diameter of a pin, else d.
double Get_Joint_Fastener_Diameter(const FastenerRecord* fastener);

// Clearance of a normal hole of the fastener's size: 0 for a fitted bolt, the catalogue value of
// a standard size (2 mm with the 2 mm switch), else the record's delta_d.  The check of a
// fastener stores the oversized clearance in delta_d for an oversized hole of a standard size;
// the joint rules compare a hole with this normal clearance.
double Get_Normal_Hole_Clearance(const FastenerRecord* fastener);

// Partial factors of the run; 0 without a linked set.
double Joint_Gamma_M0(const BoltedJointRecord* record);
double Joint_Gamma_M2(const BoltedJointRecord* record);
double Joint_Gamma_M3(const BoltedJointRecord* record);
double Joint_Gamma_M3_ser(const BoltedJointRecord* record);
double Joint_Gamma_M4(const BoltedJointRecord* record);
double Joint_Gamma_M6_ser(const BoltedJointRecord* record);
double Joint_Gamma_M7(const BoltedJointRecord* record);
