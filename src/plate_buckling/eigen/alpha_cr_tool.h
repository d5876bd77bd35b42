// Critical load amplifier alpha_cr of one web panel by the eigenvalue tool: the panel of a
// plate-buckling check (a PlateRecord with its longitudinal stiffeners, stresses in N/mm2,
// lengths in mm) under linearly varying direct stress, shear and a patch load, turned into the
// tool's model and solved with a growing series until two results agree; every result is kept
// in a cache for the whole run.
//
// State: the cache of at most 99 results (never evicted), and the two stiffener formulas of
// EN 1993-1-5 Annex A that the stiffener lines take from the formula functions of this folder.
#pragma once

#include <cstdio>

#include "plate_buckling/stiffener_group.h"
#include "section_records/section_records.h"

// Second moment *I_sl of n stiffeners of the profile (faces 2: each a pair, one profile on each
// face) with a plate of width b and thickness t about their common centroid (mm4), and the width of plate belonging to one stiffener after
// EN 1993-1-5 Table 4.1 (edge stresses sigma_a, sigma_b, stiffener stress sigma_s, clear
// sub-panel widths d1, d2).
typedef void (*StiffenerSecondMomentFunction)(int n, const ProfileRecord* stiffener, double* I_sl, double b, double t,
                                              int faces);
typedef double (*StiffenerStripWidthFunction)(const PlateRecord* plate, const BucklingStiffenerGroup* group,
                                              double sigma_a, double sigma_b, double sigma_s, double d1, double d2);
// Replaces the formula functions (at start Calc_Stiffener_Second_Moment and
// Calc_Stiffener_Plate_Strip_Width); null pointers take them away.  Without the second moment a
// stiffened panel cannot be modelled: its alpha_cr is 0 (not determinable).
void Set_Eigen_Tool_Stiffener_Formulas(StiffenerSecondMomentFunction second_moment,
                                       StiffenerStripWidthFunction strip_width);

// alpha_cr of the panel: plate (t, width b = panel depth, length a), direct stress sigma_1 at the
// edge opposite to the one the spacings start from and sigma_2 at that edge (compression
// positive), shear tau, patch-load edge stress F on the edge load_kind over s_s at mid-length
// (two loads load_spacing apart when load_spacing > 0.001), the stiffeners (null: none), the
// caller's option word with_plate_strips and the protocol stream (null: none).  Returns
// alpha_cr > 0.001 when found; 0 when no load acts or the tool computed nothing; the tool's
// value otherwise (negative when only the reversed load state buckles).  Writes a protocol line
// only when the computation failed or missed its tolerance.  Shows the wait animation outside
// the batch run.
double Calc_Alpha_Cr_With_Eigenvalue_Tool(const PlateRecord* plate, double sigma_1, double sigma_2, double tau,
                                          double F, int load_kind, double s_s, double load_spacing,
                                          const BucklingStiffenerGroup* stiffener_group, int with_plate_strips,
                                          FILE* print_stream);
// Looks the load state up in the cache and, when alpha_cr > 0.001 and it is missing, stores it.
// Returns the stored alpha_cr on a hit, -1 otherwise (also after storing).
double Lookup_Eigenvalue_Cache(const PlateRecord* plate, int load_kind, const BucklingStiffenerGroup* group,
                               double sigma_1, double sigma_2, double tau, double F, double s_s, double load_spacing,
                               double alpha_cr, int with_plate_strips);
// Empties the cache (tests; the program keeps it for the whole run).
void Reset_Eigenvalue_Cache(void);
