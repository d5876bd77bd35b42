// Check of one buckling panel by the reduced-stress method of EN 1993-1-5 section 10: the whole
// stress field of a web panel, sub-panel or flange (longitudinal stresses at its two edges, shear,
// transverse stress of a patch load) with one load amplifier α_ult, one α_cr, the slenderness
// λ̄_p = (α_ult/α_cr)^½, a reduction factor per stress component and the interaction (10.5).
// Stresses in N/mm², compression positive; lengths in mm.
#pragma once

#include <cstdio>

#include "plate_buckling/stiffener_group.h"
#include "section_records/section_records.h"

// One panel as the reduced-stress method hands it over.
struct ReducedStressPanelRecord {
    PlateRecord* plate;      // t, width b, length a and material; used as scratch (width, length)
    int support_kind;        // 1 internal element, 0 outstand
    double sigma_1;          // longitudinal stress at the first (upper, "o") edge
    double sigma_2;          // longitudinal stress at the second (lower, "u") edge
    double tau_Ed;           // shear stress
    double sigma_z_Ed;       // transverse stress of a patch load
    int column_check;        // non-zero: column-like behaviour along the panel is examined
    double gamma_M0;         // not read by the check
    double gamma_M1;
    BucklingStiffenerGroup stiffeners;
    double stiffener_edge_distance_1;  // b_1 of the governing (most compressed) stiffener
    double stiffener_edge_distance_2;  // b_2 of it
    double sigma_sl;                   // stress at the governing stiffener
    double second_edge_distance_1;     // b_1 of the second stiffener
    double second_edge_distance_2;     // b_2 of the second stiffener
    double second_sigma_sl;            // stress at the second stiffener
    int second_towards_edge_2;         // 1: the second lies between the governing one and edge 2
    double loaded_b1;                  // k_F (EN 1993-1-5 6.4(3)): clear depth of the loaded sub-panel,
    double loaded_b2;                  // and of the next one; both 0: b_1, b_2 of the governing stiffener
    double l_eff;            // effective loaded length of the transverse load
    double load_spacing;     // second load of a double transverse load (eigenvalue tool only)
    int cr_method;           // α_cr: 0 EN 1993-1-5 formulas, 1 eigenvalue tool, 2 given
    double alpha_cr_known;   // α_cr given (method 2) or already known from the tool (method 1)
    int support_stiffener;   // end-support stiffener kind for χ_w
    int with_plate_strips;   // handed to the eigenvalue tool unchanged
    int load_type;           // patch-load type a, b, c (0, 1, 2) of EN 1993-1-5 Fig. 6.1
    double s_s;              // stiff bearing length
    double c;                // distance of the load from the panel end (type c)
    double t_f;              // thickness of the loaded flange
    int sigma_z_edge;        // edge of the transverse stress: 0 first, 1 second, else inside the panel
    int orthotropic_plate;   // equivalent orthotropic plate (Annex A.1) with three stiffeners or more
};

// A record with every field 0 and no plate.
void Reset_Reduced_Stress_Panel_Record(ReducedStressPanelRecord* record);

// Utilisation U of the interaction criterion (10.5) at the most critical point of the panel (the
// compressed side, or a tensile edge with ρ = 1 where that gives more): 0 when nothing acts or no check
// is needed; -1 with the red "nicht ermittelbar" line when α_cr cannot be determined (tool
// failure, a given value not above 0.001, no usable combination of the critical stresses), so
// that the panel never passes unchecked.  The protocol goes to stream (null: none) at level
// (0/1 short, 2 and more the derivation).  The record's plate is changed (width and length).
double Check_Panel_By_Reduced_Stresses(ReducedStressPanelRecord* record, FILE* stream, int level);
