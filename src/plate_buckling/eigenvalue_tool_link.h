// The entry of the energy-method eigenvalue tool (src/plate_buckling/eigen/) that the formula
// functions call for the critical load amplifier α_cr of a panel.
#pragma once

#include <cstdio>

#include "plate_buckling/stiffener_group.h"
#include "section_records/section_records.h"

// α_cr of the rectangular panel (thickness, width b across which the normal stress varies from
// sigma_2 at the start edge to sigma_1, length a) under the combined load state: normal stresses,
// shear tau, a transverse edge stress F over s_s (load_kind: the loaded edge; a second load at
// load_spacing when above 0.001), with the longitudinal stiffeners of the group.  0 when no load
// acts; a value of 0.001 or less means not determinable.  Writes its own error lines.
double Calc_Alpha_Cr_With_Eigenvalue_Tool(const PlateRecord* plate, double sigma_1, double sigma_2, double tau,
                                          double F, int load_kind, double s_s, double load_spacing,
                                          const BucklingStiffenerGroup* stiffener_group, int with_plate_strips,
                                          FILE* print_stream);
