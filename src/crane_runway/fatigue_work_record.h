// Working record of the fatigue check after EN 1993-1-9: the copies of what the check needs of
// the position (rail, girder, first longitudinal stiffener group, transverse stiffeners, end-plate
// connection, crane-runway values, damage-equivalence factors), one working row per notch point
// and the fatigue load rows with the stresses at the points.
//
// The record is a plain structure on the caller's stack, built afresh for every notch-point
// generation and every fatigue calculation.  It owns nothing but the pointer to the load rows,
// which the fatigue check driver allocates and frees.  Lengths in mm, forces in N and N·mm,
// stresses in N/mm².
#pragma once

#include "section_records/section_records.h"
#include "variant_records/variant_records.h"

enum {
    NOTCH_ROWS = 50,               // working rows, one per notch-point slot
    NOTCH_ROW_TEXT_SIZE = 32,      // detail_text of a working row, with the terminator
    WORK_STIFFENER_SLOTS = 200,
    WORK_BOLT_ROW_SPACINGS = 20,
};

// Bits of NotchWorkRow::flags: the plate bits of the generation (NOTCH_TOP_FLANGE, ...,
// NOTCH_END_PLATE of the notch points) and the check bits of the detail categories.
enum {
    CHECK_SIGMA_X = 0x1,           // delta sigma_x is checked with delta_sigma_x_C
    AT_BOTTOM_FLANGE_ROOT = 0x2,   // takes the bottom-flange stresses of point 0
    WELD_POINT = 0x4,              // shear or vertical stress of a weld
    LOCAL_WHEEL_STRESSES = 0x8,    // the local stresses of the wheel load act here
    BOLT_POINT = 0x10,             // bolts in shear
    RAISED_Z_CATEGORY = 0x200,     // delta_sigma_z_D belongs to 10^7 cycles
    NOT_WELDED = 0x800,            // the mean-stress influence may be taken into account
    PRINCIPAL_RANGE = 0x2000,      // delta sigma_x is checked as the principal-stress range of
                                   // delta sigma_x and delta tau (a weld that ends in the web)
};

// Positions of the four local stresses of the wheel load per point.
enum { LOCAL_SIGMA_OZ = 0, LOCAL_TAU_O = 1, LOCAL_SIGMA_UX = 2, LOCAL_SIGMA_UY = 3 };

struct NotchWorkRow {
    int flags;
    double y, z;                   // y from the web centre line (negative right), z down from the top
    double delta_sigma_x_C;        // detail categories (N/mm², 0: no check)
    double delta_sigma_y_C;
    double delta_sigma_z_C;
    double delta_tau_C;
    double delta_sigma_z_D;        // marker 1.0 of a starred category while categories are assigned,
                                   // afterwards the fatigue limit of delta_sigma_z_C
    double delta_sigma_x_Ed, delta_sigma_z_Ed, delta_sigma_y_Ed, delta_tau_Ed;  // design ranges
    double U_sigma_x, U_sigma_z, U_sigma_y, U_tau, U_interaction;
    double delta_sigma_x_f, delta_sigma_z_f, delta_sigma_y_f, delta_tau_f;      // times lambda
    double principal_sigma_x, principal_tau;  // the ranges a principal-stress range was formed of
    char detail_text[NOTCH_ROW_TEXT_SIZE];  // " 8.1(2) 8.1(6)": EN 1993-1-9 table references
    int kind;                      // point kind of the notch point, -1 void
};

// One fatigue load row: the six forces in the order of the position's LoadRow, then per notch
// point the stresses of the section engine (sigma_x, tau_xz and its third value, sigma_v) and the
// torsional shear stress of the row's M_x at the point's plate face (M_x t / I_T).
struct FatigueLoadRow {
    double N, V_z, M_y, V_y, M_z, M_x;
    double sigma_x[NOTCH_ROWS];
    double tau_xz[NOTCH_ROWS];
    double sigma_third[NOTCH_ROWS];
    double tau_torsion[NOTCH_ROWS];
};

struct FatigueWorkRecord {
    int has_rail;
    RailRecord rail;
    ProfileRecord girder_profile;
    double gamma_Mf;
    int stiffener_count;
    ProfileRecord stiffener_profile;
    double stiffener_positions[WORK_STIFFENER_SLOTS];  // first from the underside of the top flange, then spacings
    double stiffener_weld_throat;
    int stiffener_side;            // 0 right, 1 left, 2 both
    int has_transverse_stiffeners;
    ProfileRecord transverse_stiffener_profile;
    double transverse_stiffener_cutout;
    double transverse_stiffener_weld_throat;      // a_st,qf: the welds to the flanges
    double transverse_stiffener_web_weld_throat;  // a_st,qw: the welds to the web
    double transverse_stiffener_spacing;
    int has_end_plate;             // an end-plate connection gives notch points of kind 4
    int bolt_row_count;
    int end_plate_gross_section;   // 1 gross ("Brutto"), 0 net ("Netto")
    double bolt_first_row_offset;
    double bolt_first_row_level;
    double bolt_row_spacings[WORK_BOLT_ROW_SPACINGS];
    double bolt_tension_area;
    double bolt_shear_area;
    double end_plate_gross_area;
    double end_plate_net_area;
    double end_plate_thickness;
    double end_plate_width;
    double bolt_edge_distance;     // e_2 of the bolts
    int end_plate_bottom_points_apart;  // the bottom-flange points 4, 5 at b_fu/4 instead of 0
    double end_plate_weld_top, end_plate_weld_bottom, end_plate_weld_web;
    int load_application_side;     // 0 top flange, otherwise bottom flange
    double wheel_load_fatigue;     // F; 0.001 or less: no local wheel-load stresses
    double wheel_eccentricity;
    double wheel_flange_edge_distance;
    double load_length_s_s;
    double bottom_flange_stresses[6];  // sigma_ox at 0, 1, 2, then sigma_oy at 0, 1, 2
    double lambda_sigma, lambda_tau, lambda_sigma_plus, lambda_tau_plus;
    double local_stresses[4][NOTCH_ROWS];  // LOCAL_* per point
    int load_row_count;
    int forces_refer_to_unstiffened_centroid;
    FatigueLoadRow* load_rows;
    int notch_point_count;         // 0..50
    int notch_points_left_out;     // points the geometry asks for beyond the 50 slots
    NotchWorkRow rows[NOTCH_ROWS];
    int mean_stress_influence;
    int check_stress_ranges;
    double max_utilisation;
    int governing_indices[5];      // rows of the largest U_sigma_x, U_sigma_z, U_sigma_y, U_tau, U_i
    // The range furthest beyond its limit of EN 1993-1-9 8(1) (largest range/limit): 0 delta
    // sigma_x, 1 delta tau, 2 delta sigma_z, 3 delta sigma_y; -1 when no range exceeds its limit.
    int exceeded_range_kind;
    double exceeded_range;         // N/mm²
    double exceeded_range_limit;   // N/mm²: 1.5 f_y, or 1.5 f_y/√3 for delta tau
    int exceeded_range_point;      // its notch point, 1-based slot; 0 none
};

// A working row cleared: every value 0, kind -1, empty text.
void Reset_Notch_Work_Row(NotchWorkRow* row);
// Every field 0 (profiles and rail by their resets), gross end-plate section, every row cleared.
void Reset_Fatigue_Work_Record(FatigueWorkRecord* work);
// true for a point that takes the local bottom-flange stresses of a wheel under the bottom flange
// (girder points on the bottom flange and the wheel's points, with the wheel-stress bit).
bool Takes_Bottom_Flange_Stresses(const FatigueWorkRecord& work, const NotchWorkRow& row);
// Whether the position has the part that points of this kind belong to: the rail of a crane
// runway, the transverse stiffeners, the web's longitudinal stiffeners, the end-plate connection
// (girder points and free slots: true).
bool Has_Notch_Point_Part(const PositionRecord& position, int point_kind);
// Resets the work record and fills it from the position (load rows are attached by the driver);
// the transverse category of a point that takes bottom-flange stresses is its longitudinal one.
// A stored point of a part the position does not have (a rail point of a girder that is no
// crane runway) is a free row.  Always 0.
int Build_Fatigue_Work_Record(const PositionRecord* position, FatigueWorkRecord* work);
