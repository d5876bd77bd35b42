// The plate-buckling check of the stiffened girder web by the effective cross-section method of
// EN 1993-1-5 ("Verfahren der wirksamen Querschnittsfläche") for one load combination: gross
// section, design stresses and class, shear lag (section 3), effective widths of the plate parts
// with column-like behaviour (section 4) and the iteration of the effective section, η1 (4.6),
// shear buckling (section 5) with its interaction (7.1), patch loading (section 6) with its
// interactions (7.2), and the overall utilisation.
//
// The method relies on module state of other operations (SubpanelResults, the stiffener-width
// mode, the plastic-moduli switch, the stiffness note flag), so one check runs at a time.  The
// stiffener-width mode is the caller's again after every return; the plastic moduli are
// switched off.
#pragma once

#include <cstdio>

#include "plate_buckling/calc_record.h"

// Status of a check method for the per-load-combination driver.
enum {
    PLATE_BUCKLING_FULFILLED = 0,      // checked and U <= 1, or nothing to check
    PLATE_BUCKLING_ERROR = 1,          // not applicable or not determinable; utilisation -1
    PLATE_BUCKLING_NOT_FULFILLED = 2,  // checked: U > 1 or a prerequisite not fulfilled
};

// Runs the check on calc (filled by the driver) and writes its protocol at level (null stream:
// compute only; 0 result lines only; 1 short; 2 and more detailed).  figures draws the effective
// section beside its values (at level above 0), scale is its scale (0: chosen), intermediate
// prints the plastic moduli and every iteration step (level 2 and more).  Writes eta[0..5],
// utilisation and prerequisites_failed (and, with the eigenvalue tool, alpha_cr_given and
// alpha_cr_panel; with shear lag distance[0] of the flange groups; the zone tables); clears them
// first.  Returns one of the PLATE_BUCKLING_* statuses.
int Check_Plate_Buckling_Effective_Area(PlateBucklingCalcRecord* calc, FILE* stream, int level, int figures,
                                        double scale, int intermediate);
// The analysis of the stiffened gross section that the runs keep (taken again for the same
// girder, stiffeners and switches) forgotten.
void Reset_Kept_Stiffened_Analysis(void);
