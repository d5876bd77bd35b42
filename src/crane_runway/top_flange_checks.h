// Local checks of a girder under a crane wheel or another transverse load on its top flange:
// web pressure at the web junction in the ultimate limit state (EN 1993-6 5.7, 6.7), elastic
// behaviour of crane runways and flange bending of other girders in the serviceability limit
// state, each under the load alone and with the global stresses of every load combination, the
// load transfer by ribs, and the fastening of the rail.  No state.
#pragma once

#include <cstdio>

#include "variant_records/variant_records.h"

// Heading level of the sections the load-introduction checks write (set by the calculation).
extern int LoadIntroductionHeadingLevel;

// Runs the checks for a load on the top flange (load_application_side 0; nothing otherwise).
// flipped: the girder was turned over for a hanging load (printed My and Vz negated).  Results
// go to the load-introduction parameters (U_ribs, U_local_max) and the rows' local
// utilisations.  Returns 0, or 1 when an allowed stress cannot be determined or a sub-check failed.
int Check_Crane_Runway_Local_Effects(PositionRecord* position, FILE* stream, int level, int flipped);
