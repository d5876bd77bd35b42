// Effective widths of one stiffened plate (the web, or a flange of a box girder) after EN 1993-1-5
// section 4: every sub-panel between the longitudinal stiffeners by Table 4.1, the local
// buckling of the plate parts of closed stiffeners, and for every compressed stiffener the
// reduction factor ρ_c of the stiffened plate (4.5, plate-like and column-like behaviour) applied
// to the stiffener and its adjacent effective widths, with the stress limit ρ_c f_y/γM1.
//
// Results go to SubpanelResults (calc_record.h).  No state of its own.
#pragma once

#include <cstdio>

#include "plate_buckling/calc_record.h"
#include "plate_buckling/panel_reduction.h"

// One plate part handed to the effective-width operations: the record of the formula functions
// (support = support_kind, stability = classify_without_stress, coefficient_source = cr_method,
// alpha_cr = alpha_cr_known, option = with_plate_strips, b_e1 = b_e1_out, b_t = b_t_eff_out,
// width = panel_width, b_1 / b_2 = stiffener_edge_distance_1 / _2, b_adjacent =
// stiffener_plate_width, stiffeners = group, orthotropic = orthotropic_plate).
using PlatePartRecord = BucklingPanelRecord;

// The part's plate holds the panel length a in its width and the plate's width b across the
// stiffeners in its length; sigma_1 / sigma_2 are the stresses at the start / end edge.  Writes
// b, b_c, b_eff, b_start, b_end of every sub-panel and A_st_eff of every stiffener into
// SubpanelResults (b_start / b_end next to a compressed stiffener multiplied by its ρ_c).  Sets
// part->prerequisites_failed when the local buckling of a closed stiffener cannot be excluded or
// a stiffener's stress exceeds ρ_c f_y/γM1 (both skipped with skip_prerequisites).  The part's
// input fields are the caller's again on return.  0 on success, 1 when an effective width or a
// reduction factor cannot be determined; 0 at once for a negative stiffener count.
int Check_Stiffened_Plate_Part(PlatePartRecord* part, FILE* stream, int level);
