// One plate of the girder (web, or a flange of a box girder) as the reduced-stress method of
// EN 1993-1-5 section 10 hands it to the plate check, and the check of a plate with longitudinal
// stiffeners: each sub-panel as an unstiffened plate, the local buckling of closed stiffeners,
// then the whole stiffened plate with its governing stiffener.
//
// Orientation: edge 1 is the start of the plate's width (web: upper edge; box flange: the left
// web), edge 2 its end; the stiffener distances run from edge 1.  Stresses in N/mm², compression
// positive; lengths in mm.  State: entries b of SubpanelResults (sub-panel widths).
#pragma once

#include <cstdio>

#include "plate_buckling/reduced_stress_panel.h"

struct ReducedStressPlateRecord {
    PlateRecord* plate;        // material, thickness t, width b (across), length a
    int support;               // 1 internal plate, 0 outstand
    double sigma_1;            // longitudinal stress at edge 1
    double sigma_2;            // at edge 2
    double tau;
    double sigma_z;            // transverse stress at the loaded edge; 0: none
    int column_check;          // 1: column-like behaviour is examined
    double gamma_M0;
    double gamma_M1;
    CalcStiffenerGroup stiffeners;  // count 0 for an unstiffened plate and a sub-panel
    double stiffener_b1;       // sub-panel widths beside the governing stiffener
    double stiffener_b2;
    double stiffener_sigma;    // stress at the governing stiffener's centre line
    double second_b1;          // exactly two stiffeners: the same of the other one, else 0
    double second_b2;
    double second_sigma;
    int second_towards_edge_2; // 1: the other one lies between the governing one and edge 2
    double loaded_b1;          // k_F: widths of the loaded sub-panel and the next; 0: stiffener_b1, _b2
    double loaded_b2;
    double load_length;        // length over which sigma_z acts
    double load_distance;      // a_R of a double load; 0 single load
    int coefficient_source;    // 0 formulas, 1 eigenvalue tool, 2 alpha_cr given
    double alpha_cr;           // sources 1 and 2
    int support_stiffener;
    int extra_option;          // handed to the eigenvalue tool; 0 here
    int check_location;        // 0 span, 1 intermediate support, 2 girder end
    double s_s;
    double end_distance;       // c at the girder end
    double t_f;                // thickness of the loaded flange
    int load_at_bottom;        // the transverse load acts at edge 2 instead of edge 1
    int skip_prerequisites;
    int orthotropic;
    int prerequisites_failed;  // out: local buckling of a closed stiffener not excluded
};

// Every field 0, the stiffener profile reset.  A null record is ignored.
void Reset_Reduced_Stress_Plate_Record(ReducedStressPlateRecord* record);
// Utilisation of one plate after EN 1993-1-5 section 10 (the panel check on the record's
// fields); below -0.001 when it cannot be determined (also without a plate).  Prints its lines.
double Check_Plate_Reduced_Stress(const ReducedStressPlateRecord* record, FILE* stream, int level);
// The largest utilisation of the sub-panels and of the whole stiffened plate, -1 when any of them
// cannot be determined (all are checked and printed first).  Sets prerequisites_failed when the
// local buckling of a closed stiffener (C, U, trapezoid) cannot be excluded.  For plates with at
// least one stiffener; rewrites the record's fields for its own calls.
double Check_Stiffened_Plate_Reduced_Stress(ReducedStressPlateRecord* record, FILE* stream, int level);
