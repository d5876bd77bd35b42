// Position record: the types of the whole input and result state of the one position the program
// edits - which variant runs, the girder with its material, profile and stiffeners, the crane
// rail, the parameters of the three checks, the two load-combination tables with the crane-load
// block, the results of the last calculation and the print settings.  The types lie here, below
// the checks that read them; the operations on the record (reset, defaults, load tables) belong
// to the shell (shell/position_operations.h).
//
// Units in the record: N, mm, N·mm, N/mm².  The record owns its load tables, its result rows and
// the remarks of its print settings (heap blocks); a record is never copied as a value.
#pragma once

#include <cstdio>

#include "fasteners/fasteners.h"
#include "printlist/printlist.h"
#include "section_records/section_records.h"
#include "variant_records/fatigue_parameters.h"
#include "variant_records/load_introduction_parameters.h"
#include "variant_records/plate_buckling_parameters.h"
#include "variant_records/rail_record.h"

enum {
    LOAD_ROW_NAME_SIZE = 48,       // name bytes of a load combination, with the terminator
    LOAD_ROW_FILE_NAME_MAX = 40,   // characters of a name in files
    STIFFENER_GROUP_COUNT = 3,     // web, top flange, bottom flange
    GIRDER_STIFFENERS_MAX = 5,     // longitudinal stiffeners of one group of a girder
    PANEL_STIFFENERS_MAX = 15,     // of the web group of a single buckling panel
    END_PLATE_ROW_SPACINGS = 20,
    CRANE_LOAD_EFFECTS = 6,        // sigma_ox at points 0, 1, 2, then sigma_oy at 0, 1, 2
};

// Sides of longitudinal stiffeners on the web.
enum { STIFFENER_RIGHT = 0, STIFFENER_LEFT = 1, STIFFENER_BOTH_SIDES = 2 };
// Faces of the web that the intermediate transverse stiffeners of 160 stand on: one profile on
// one face, or a pair, one profile on each face (the number of profiles at a stiffener's place).
// The choices and their names are variant_records/input_combinations.h's.
enum { TRANSVERSE_ONE_FACE = 1, TRANSVERSE_BOTH_FACES = 2 };

// One load combination ("Lastkombination"): its name and the six design internal forces, stored
// in the order N, Vz, My, Vy, Mz, Mx (N and N·mm).
struct LoadRow {
    char name[LOAD_ROW_NAME_SIZE];
    double N, Vz, My, Vy, Mz, Mx;
};

// 1 when a force of the row exceeds 0.001 in magnitude: with in_plane set only N, My and Vz
// count, else all six.  0 for a null row.
int Test_Load_Row_Nonzero(const LoadRow* row, int in_plane);

// A group of equal longitudinal stiffeners on one plate of the girder.
struct StiffenerGroup {
    int count;              // n_st
    ProfileRecord profile;  // the stiffeners' section
    double first_distance;  // d_st,0 from the top edge of the girder (plate; right flange edge)
    double spacing;         // d_st of neighbouring stiffeners
    double extra_length;    // a_st, mm: throat of the web stiffeners' welds to the web (fatigue variant, page
                            // field "Schweißnahtdicke"); in the input file from version 7 on
    int side;               // STIFFENER_RIGHT, STIFFENER_LEFT, STIFFENER_BOTH_SIDES
};

// Result of one load-combination row, filled by the check of the variant.  A utilisation below
// -0.001 marks a check that cannot be carried out.
struct CheckResultRow {
    double u_p;      // plate buckling
    double u_v;      // shear buckling
    double u_pvi;    // interaction plate / shear buckling
    double u_f;      // transverse-load buckling
    double u_5;      // not shown by the driver
    double u_vfi;    // interaction shear / transverse load
    double reserved[2];
    double u_total;  // utilisation of the row
    int prerequisite_flags;  // non-zero: a prerequisite of the check is not fulfilled
};

// A bolted end-plate joint that no page switches on; reset with the record, never stored.
struct EndPlateJoint {
    int enabled;
    int reserved_one;            // 1 after the reset
    PlateRecord end_plate;
    int bolted;
    FastenerRecord bolts;
    int thread_in_shear_plane;
    double distances[5];         // [2] horizontal edge, [3] vertical edge, [4] end distance of the last row
    int bolt_rows;
    double row_spacings[END_PLATE_ROW_SPACINGS];
    int distance_check_mode;     // 2: the EC 3-1-8 minimum distances are only a note
    double extra[3];
    int triangular_rib;
    PlateRecord rib_plate;
    double rib_value;
};

struct PositionRecord {
    PartialFactorSet partial_factors;
    MaterialRecord girder_material;
    int write_results_file;       // write the results file after a plate-buckling print list
    int crane_runway;             // the transverse load is a crane wheel load on a rail
    RailRecord rail;
    int single_panel;             // a single buckling panel ("Beulfeld") instead of a girder
    ProfileRecord girder_profile;
    int longitudinal_stiffeners;
    StiffenerGroup stiffener_groups[STIFFENER_GROUP_COUNT];
    int transverse_stiffeners;
    ProfileRecord transverse_profile;
    double transverse_cutout;     // c_st,q
    double transverse_weld_web;   // a_st,qw
    double transverse_weld_flange;  // a_st,qf
    double transverse_spacing;    // a: length of the buckling panel
    int transverse_faces;         // TRANSVERSE_ONE_FACE or _BOTH_FACES: what 160's page says; in the
                                  // input file from version 23 on, older files one face
    int biaxial_loading;          // Mz, Vy and Mx of the load rows count as well
    int load_introduction_variant;  // application 163
    LoadIntroductionParameters load_introduction;
    int plate_buckling_variant;   // application 160
    PlateBucklingParameters plate_buckling;
    int fatigue_variant;          // application 162
    FatigueParameters fatigue;
    // Crane-load block (Read_Load_Tables / Write_Load_Tables).
    int wheel_load_position;      // 0 top flange, 1 bottom flange
    double F_z_Ed;                // N; load introduction: serviceability value
    double H_Ed;
    double F_z_Ed_uls;            // load introduction: ultimate values
    double H_Ed_uls;
    double e_y;                   // eccentricity of the wheel load, mm
    double n_y;                   // distance of the wheels from the flange edge
    double a_R;                   // distance of two wheel axles
    int check_location;           // 1 outside the end regions, 0 / 3 girder end (un)supported, 2 buffer stop
    int bottom_flange_reinforced;
    double x_e;                   // distance of the wheel from the girder end or buffer stop
    double s_s;                   // rigid load-introduction length
    double crane_load_effects[CRANE_LOAD_EFFECTS];  // N/mm², never stored
    EndPlateJoint end_plate_joint;
    // Load tables: heap arrays of LoadRow owned by the record.
    int force_count;
    int forces_on_unstiffened_section;  // forces refer to the centroid of the unstiffened section
    LoadRow* force_rows;
    int gzt_count;
    LoadRow* gzt_rows;            // null when gzt_count is below 1
    // Results of the last calculation.
    CheckResultRow* force_results;
    CheckResultRow* gzt_results;
    double max_utilisation;
    int governing_row;            // 1-based; -1 none
    int governing_prereq_row;     // 1-based; -1 none
    int check_error;
    // The first input error of the last calculation as the pages show it ("Kranklasse S4:
    // Exzentrizität der Kranbahnlast zu gering"), code page 850; empty when the input was valid.
    char input_error[160];
    PrintSettings print_settings;
    int online_recalc;
};
