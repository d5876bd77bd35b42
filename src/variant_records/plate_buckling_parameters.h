// Plate-buckling parameters: method and options of the plate-buckling check of the stiffened
// girder web (EN 1993-1-5) with the governing result of the last calculation run; their lines
// in the position input file (with the branches of old files, which also carried stiffener and
// panel data of the position), their lines in the input protocol and the conversion to and from
// the units of the input register.
//
// N and mm in the record.  State: StressColumnFlags, one check box per given stress
// combination of the input register, computed once per run (StressColumnFlagsSet) and then
// left to the register; Reset_Stress_Column_Flags for tests.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

enum {
    PLATE_BUCKLING_STRESS_COMBINATIONS = 4,
    PLATE_BUCKLING_METHOD_EFFECTIVE_AREA = 1,
    PLATE_BUCKLING_METHOD_REDUCED_STRESS = 2,
};

// The int fields other than the four choices (check location, support stiffener, method,
// coefficient source) are switches: 0 or 1.
struct PlateBucklingParameters {
    double shear_lag_length;          // L_e between points of zero moment
    int check_location;               // 0 girder panel, 1 intermediate support, 2 free girder end
    double free_edge_distance;        // c from the free edge (location 2)
    int support_stiffener;            // 0 none, 1 rigid, 2 non-rigid
    int method;                       // 1 effective cross-section, 2 reduced stresses
    int no_iteration;                 // no iteration for stress redistribution
    int stability_check;              // member stability after EN 1993-1-1 6.3
    int separate_effective_values;    // A_eff from compression, W_eff from bending alone
    int shear_lag;
    int coefficient_source;           // 0 EN 1993-1-5, 1 eigenvalue tool, 2 alpha_cr given
    int tool_combined_loading;
    int orthotropic_plate;            // EN 1993-1-5 Annex A.1 with three or more stiffeners
    int suppress_local_buckling;
    double given_alpha_cr[3];         // panel or web; top and bottom flange of a box girder
    int given_stresses;               // check up to four given stress combinations
    double sigma_top[PLATE_BUCKLING_STRESS_COMBINATIONS];     // sigma_Ed,o, compression positive
    double sigma_bottom[PLATE_BUCKLING_STRESS_COMBINATIONS];  // sigma_Ed,u
    double tau[PLATE_BUCKLING_STRESS_COMBINATIONS];           // tau_Ed
    double sigma_z[PLATE_BUCKLING_STRESS_COMBINATIONS];       // sigma_Ed,z
    int transverse_load;              // patch loading is verified
    int skip_prerequisites;
    int class4_only;
    double flange_radius;             // r of the compression flange of a curved web; 0 straight
    double max_utilisation;           // result of the last run, not stored
    int result_flags;                 // result of the last run, not stored
};

// The fields of the position that the protocol reads and that files up to version 9 carried
// within the plate-buckling lines.  The owner of the position copies them in and out.
struct PlateBucklingPositionFields {
    int is_variant_160;
    int plate_field_mode;                       // a single buckling panel instead of a girder
    int girder_profile_type;                    // 16: box girder
    int has_longitudinal_stiffeners;            // 0 or 1
    int stiffener_count[3];                     // web, top flange, bottom flange
    double stiffener_first_distance[3];
    double stiffener_spacing[3];
    ProfileRecord stiffener_profile[3];
    int has_transverse_stiffeners;              // 0 or 1
    ProfileRecord transverse_stiffener_profile;
    double transverse_stiffener_spacing;        // panel length a
    int load_application_side;                  // 0 top flange, 1 bottom flange
    double wheel_load;                          // F_z,Ed (N)
    double stiff_bearing_length;                // s_s
    double wheel_axle_spacing;                  // a_R of two single loads
};

// Check boxes of the four given stress combinations on the input register.
extern int StressColumnFlags[PLATE_BUCKLING_STRESS_COMBINATIONS];
extern int StressColumnFlagsSet;  // 1 once the flags were computed in this run

// Every field to its default: effective-area method with stability check, eigenvalue tool for
// combined loading without local buckling, everything else 0.
void Init_Plate_Buckling_Parameters(PlateBucklingParameters* parameters);
// max_utilisation and result_flags 0 before a calculation run; returns its argument.
PlateBucklingParameters* Clear_Plate_Buckling_Max_Utilisation(PlateBucklingParameters* parameters);

// The section in the position input file (it ends without a line feed: the next section follows
// on the same line).  0, or 1 at the first failed write.
int Write_Plate_Buckling_Parameters(FILE* stream, const PlateBucklingParameters* parameters);
// Reads the section of a position file of record version `version` (currently 22); old versions
// also fill `position` (stiffener rows, panel length, transverse stiffener).  The caller has
// reset both before.  0, or 1 on a short read, a failing profile, a stiffener count outside
// 0..199, a choice outside its list (after the adjustments of old files for the support
// stiffener), a switch other than 0 and 1 or a number that is no finite value.
int Read_Plate_Buckling_Parameters(FILE* stream, PlateBucklingParameters* parameters,
                                   PlateBucklingPositionFields* position, int version);

// The parameter lines of the input protocol; nothing for a null stream or another variant.
void Print_Plate_Buckling_Parameters(const PlateBucklingParameters* parameters,
                                     const PlateBucklingPositionFields* position, FILE* stream);

// To the register: L_e and r in cm; the first call of the run ticks the columns of the stress
// combinations in use.  From the register: back to mm; the four stresses of an unticked column
// become 0.  Both return their argument.
PlateBucklingParameters* Scale_Plate_Buckling_Parameters_For_Dialog(PlateBucklingParameters* parameters);
PlateBucklingParameters* Scale_Plate_Buckling_Parameters_From_Dialog(PlateBucklingParameters* parameters);

// Column flags and the once-flag back to 0 (tests).
void Reset_Stress_Column_Flags(void);
