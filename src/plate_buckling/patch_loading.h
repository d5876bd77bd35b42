// Resistance of a girder web to transverse forces (patch loading) after EN 1993-1-5 section 6:
// critical load F_cr, effective loaded length l_y, slenderness λ_F, reduction factor χ_F,
// effective length L_eff and design resistance F_z,Rd = f_yw L_eff t_w/γM1, for a single load
// and, when a second bearing length is given, a double load 2 F_z,Ed.  No state.
#pragma once

#include <cstdio>

#include "plate_buckling/stiffener_group.h"
#include "section_records/section_records.h"

// Input of Check_Web_Patch_Loading, cleared by Clear_Patch_Load_Record.
struct PatchLoadRecord {
    unsigned load_type;              // EN 1993-1-5 Figure 6.1: 0 type (a), 1 (b), 2 and above (c)
    PlateRecord* web;                // t_w, width h_w, length a (infinite: no transverse
                                     // stiffeners, h_w/a = 0); E, ν, f_yw
    double b_f;                      // width of the loaded flange, mm
    double t_f;                      // its thickness, mm
    double f_yf;                     // its yield strength (of its own thickness), N/mm²; below
                                     // 0.001: the web's f_yw
    double s_s;                      // stiff bearing length of the single load, mm
    double c;                        // distance of the load from the panel end (type c), mm
    double s_s_double;               // distance a_R of the two loads of a pair; <= 0.001: one load
    double F_Ed;                     // design transverse force of one load, N
    double gamma_M1;
    BucklingStiffenerGroup* group;   // longitudinal stiffeners of the web, may be null
    double stiffener_distance_b1;    // b_1: first stiffener from the loaded flange, mm
    double stiffener_next_width;     // the sub-panel beyond that stiffener, mm
    double alpha_cr_known;           // α_cr given or known (below 0.001: none)
    double tool_load_length;         // length over which the eigenvalue tool spreads the load, mm
    int cr_method;                   // 0 k_F formulas, 1 eigenvalue tool (it models no transverse
                                     // load: k_F is taken, with a line saying so), 2 α_cr given
    int reserved;                    // cleared, not read
};

// The stiff bearing length s_s as far as it may be counted on a web of depth h_w: not longer than
// h_w (EN 1993-1-5 6.3(1)), for a single load as for the total of two loads that spreads over the
// distance a_R of their centres (6.3(2)).  Every check that spreads a transverse load over s_s
// takes it from here.
double Counted_Stiff_Bearing_Length(double s_s, double h_w);

// How two equal transverse loads a_R apart are verified.  EN 1993-1-5 6.3(2) asks for their total
// where the loads stand closely spaced: here where the effective loaded length l_y of one load
// (6.5) reaches the other, a_R < l_y, and both stand in one panel (a_R <= a).  The total then
// bears on the distance of the load centres, never on less than one load's own s_s (two loads
// at one place are 2 F over s_s) and not on more than h_w (6.3(1)).  Farther apart each load acts
// alone: its own check covers it.  The pair's utilisation falls as a_R grows and the larger of
// both is taken, so moving the loads together never lowers the verdict; at a_R = l_y it drops to
// the single load's: the pair's loaded length there, min(l_y, h_w) + l_y - s_s, is short of twice
// one load's and its F_cr that of one load, the jump the clause's centre distance and 6.3(1) make.
enum LoadPairKind { LOAD_PAIR_NONE = 0, LOAD_PAIR_TOGETHER, LOAD_PAIR_APART, LOAD_PAIR_TWO_PANELS };
struct LoadPair {
    LoadPairKind kind;
    double s_s;  // LOAD_PAIR_TOGETHER: the stiff bearing length of the total 2 F, mm
};
// The pair of loads a_R apart (a_R <= 0.001: none) with one load's bearing length s_s and
// effective loaded length l_y on a panel a long (infinite: no transverse stiffeners) of depth h_w.
LoadPair Decide_Load_Pair(double a_R, double s_s, double l_y, double a, double h_w);
// The line saying why each load of a pair acts alone (LOAD_PAIR_APART, LOAD_PAIR_TWO_PANELS);
// nothing for the other kinds or a null stream.
void Write_Loads_Act_Alone(FILE* stream, const LoadPair& pair, double a_R, double l_y, double a);
// The line that heads the check of the total 2 F (LOAD_PAIR_TOGETHER): 2 F in N, a_R, one
// load's s_s and l_y.
void Write_Load_Pair_Heading(FILE* stream, const LoadPair& pair, double F_total, double a_R, double s_s, double l_y);

// Every field 0, the pointers null.
void Clear_Patch_Load_Record(PatchLoadRecord* record);
// The largest F/F_z,Rd of the loads verified: the single load, and the pair 2 F where
// Decide_Load_Pair takes the loads s_s_double apart together (else a line says why each acts
// alone); 0 for a negative load (nothing printed); -1 when a resistance cannot be determined
// (unusable panel, critical load not found, no resistance), with a red line.  Writes cr_method = 0
// into the record when the national annex admits only the k_F formulas.
double Check_Web_Patch_Loading(PatchLoadRecord* record, FILE* stream, int level);
// The effective loaded length l_y (EN 1993-1-5 6.5) of the record's single load as
// Check_Web_Patch_Loading takes it, printing nothing; 0 when it cannot be determined.
double Calc_Single_Load_Loaded_Length(const PatchLoadRecord* record);
