// The plate-buckling check of the girder web (and of the flanges of a box girder) by the
// reduced-stress method of EN 1993-1-5 section 10 for one load combination or one column of
// given stresses: section and design stresses, cross-section class, critical load factors from
// the eigenvalue tool (coefficient source 1), the flanges of I and T girders as outstands, every
// plate of the girder (stiffened plates sub-panel by sub-panel), the prerequisites (torsional
// buckling of stiffeners, flange-induced buckling, transverse stiffeners) and the overall
// utilisation.  Relies on module state of other operations (SubpanelResults, stiffener-width
// mode, stiffness note flag): one check runs at a time; the width mode is restored on return.
#pragma once

#include <cstdio>

#include "plate_buckling/calc_record.h"

// Runs the check on calc (filled by the driver); protocol at level (null stream: compute only;
// 1 short, 2 and more detailed), intermediate prints the plastic moduli.  Writes utilisation
// (-1 when the check cannot be determined), prerequisites_failed and, with the eigenvalue tool,
// alpha_cr_given / alpha_cr_panel.  Returns PLATE_BUCKLING_FULFILLED (also when nothing needs
// checking), PLATE_BUCKLING_NOT_FULFILLED (U > 1 or a prerequisite failed) or
// PLATE_BUCKLING_ERROR (not applicable or not determinable).
int Check_Plate_Buckling_Reduced_Stress(PlateBucklingCalcRecord* calc, FILE* stream, int level, int intermediate);
