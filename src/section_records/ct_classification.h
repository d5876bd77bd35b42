// Classification of single plate parts by their width-to-thickness ratio c/t: steel after
// EN 1993-1-1 Table 5.2 (with k_sigma of EN 1993-1-5 Table 4.2 for outstands under a stress
// gradient), aluminium after EN 1999-1-1 Table 6.2.  The class of a plate part loaded by an
// axial force, and the precondition of the stiffener checks that a stiffener is not prone to
// local buckling.  No state.
#pragma once

#include <cstdio>

#include "section_records/material_record.h"

// Kinds of plate part (CTPartKind).
enum {
    CT_INTERNAL = 0,       // supported along both edges ("beidseitig")
    CT_OUTSTAND = 1,       // supported along one edge ("einseitig")
    CT_CIRCULAR_TUBE = 2,  // wall of a circular hollow section, c/t = d/t
    CT_ANGLE_1 = 3,        // angle in compression, class-3 limit 15 eps
    CT_ANGLE_2 = 4,        // angle in compression, class-3 limit 11.5 eps
};

// Class 1 to 4 of a plate part c wide and t thick (mm) in uniform compression under the
// compressive force F (N); its sigma_com,Ed = F / (c t) raises the class-3 limit when below
// f_y / gamma_M0.  0 when c or t is below 0.001 or nothing is compressed.  Prints the class
// line (Calc_CT_Class) with a stream and a level of 1 or more.
int Classify_Plate_Part(int part_kind, double c, double t, const MaterialRecord* material, double F,
                        double gamma_M0, FILE* stream, int level);
// 1 when a flat stiffener part c × t under the compressive force F is in class 4 (prone to local
// buckling), else 0.  With a stream writes the verdict line "Steifen nicht beulgefährdet".
int Check_Stiffener_Class(double c, double t, const MaterialRecord* material, double F, double gamma_M0,
                          FILE* stream, int level);
