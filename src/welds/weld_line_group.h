// Weld-line groups: a profile welded to a plate by up to 20 weld lines around it, with the design
// internal forces of the connection and the results.  The crane-runway load-introduction checks
// verify the welds of a rib one by one (Check_Weld_Line_Group); the weld-line cross-section
// check treats all lines of a group as one cross-section of lines.  Also the slot table of the
// weld lines that each profile type offers and the default welded profile connection.
//
// Units: N and mm (moments N·mm).  The record is a plain value owned by its caller.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

enum { WELD_LINE_SLOTS = 20, WELD_LINE_TABLE_SLOTS = 12 };

// How the shear forces reach the lines of a weld-line cross-section.
enum {
    WELD_SHEAR_CONVENTIONAL = 0,  // V_z to the lines along z, V_y to the lines along y
    WELD_SHEAR_OWN_STIFFNESS = 1, // in proportion to the lines' own stiffness
    WELD_SHEAR_ELASTIC = 2,       // elastically over the whole line cross-section
};

struct WeldLineGroupRecord {
    double gamma_m2;               // gamma_M2 of the welds
    PlateRecord plate;             // the plate the profile is welded to (t1; plate 1 of the checks)
    double opening_angle;          // degrees; 90 after the reset
    int weld_type;                 // WELD_FILLET .. WELD_PLUG
    int full_penetration;          // butt welds: fully penetrated
    int ends_deducted;             // a fillet weld loses its end craters
    int butt_section;              // the lines are full-penetration butt welds over the plates
    ProfileRecord profile;         // the welded profile
    double throat[WELD_LINE_SLOTS];       // a per slot; not above 0.1 mm: no line
    double weld_length[WELD_LINE_SLOTS];  // given length; not above 0.1 mm: the full length
    int line_number[WELD_LINE_SLOTS];     // printed after "Naht" / "Linie", drawn in the figure
    int line_at_middle[WELD_LINE_SLOTS];  // the line lies in the middle plane of its plate
    int all_around;                // one weld all around the profile
    int shear_distribution;        // WELD_SHEAR_*
    int skip_length_check;         // the effective-length limits are not checked
    int skip_constructive_checks;  // the constructive limits are not checked (nor validated)
    int no_symmetry;               // the symmetry of a doubly symmetric I-section is not used
    double contact_share;          // share of compression carried by contact (at most 0.75)
    int check_mode;                // > 0 verify welds; 0 stresses only; < 0 cross-section of plates
    int directional_method;        // directional method (else simplified)
    double n_ed;                   // N_Ed, N (tension positive)
    double my_ed, mz_ed;           // M_y,Ed, M_z,Ed, N·mm
    double vy_ed, vz_ed;           // V_y,Ed, V_z,Ed, N
    double mx_ed;                  // M_x,Ed, N·mm
    double max_utilisation;        // largest utilisation of the last check
    double line_utilisation[WELD_LINE_SLOTS];
    double gov_sigma_perp, gov_tau_perp, gov_tau_par;  // governing weld point, N/mm²
    double gov_sigma_1, gov_f_1wd;
    double gov_sigma_2, gov_f_2wd;
    double gov_sigma_x;
    double gov_tau_y, gov_tau_z;   // tau_z holds tau_w,t of round sections
    double gov_f_w_ed, gov_f_w_rd; // N/m
    double line_sigma_max[WELD_LINE_SLOTS], line_sigma_min[WELD_LINE_SLOTS];  // line mode
    double line_tau_y_max[WELD_LINE_SLOTS], line_tau_z_max[WELD_LINE_SLOTS];
};

// Profile and plate reset, every number 0, opening angle 90.  Returns 0.
int Init_Weld_Line_Group(WeldLineGroupRecord* group);
// Verifies one weld of the group with throat a (mm) between the group's plate and a part of
// thickness t2 (mm) and the second material.  c is the weld length l_w (mm) with the
// directional method (the group's forces are the loading: N, V_z along the weld, V_y across it,
// M_y about the axis across it), else the stress in the weld (N/mm²).  max_utilisation keeps the
// largest utilisation.  Returns 0 when verified or nothing to verify (c or a below 0.001), 1
// when t2 is missing or the check reported an error.
int Check_Weld_Line_Group(WeldLineGroupRecord* group, double a, double t2, double c,
                          const MaterialRecord* second_material, FILE* stream, int level);

// Clears both arrays and fills the slots of the profile's type with the full length and the
// number of each weld line.  Returns the number of slots to walk, 0 for a null lengths array,
// -1 for types 0 and above 15.
int Get_Profile_Weld_Lines(const ProfileRecord* profile, double lengths[WELD_LINE_SLOTS],
                           int numbers[WELD_LINE_SLOTS]);
// Replaces every given length of slots 0 to 11 above the full length of its slot by that length.
void Limit_Weld_Line_Lengths(const ProfileRecord* profile, double lengths[WELD_LINE_TABLE_SLOTS]);
// The default welded profile connection: HE400A on a 24 mm plate, fillet welds all around (10 mm
// at the flanges, 5 mm at the web), directional method, the design forces of the example.
// Returns the result of the plate check (0, or 1 when the plate is rejected).
int Set_Default_Welded_Profile_Connection(WeldLineGroupRecord* group);
