// Call points of the checks that the input validation relies on and that do not stand yet: the
// notch points of the fatigue check and the effective loaded lengths of the crane-runway and
// load-introduction checks.  Each does nothing yet and says so; when its check arrives, the call
// point calls it, and the validation stays as it is.
#pragma once

#include <cstdio>

#include "shell/position_operations.h"

// Rebuilds the notch-point list of the fatigue check from the geometry (EN 1993-1-9).  Does
// nothing yet: the fatigue check does not stand.  Returns 0 (non-zero would be a fault).
int Pending_Update_Fatigue_Notch_Points(PositionRecord* record);

// Each of the following gives a length in *length and returns 1, or returns 0 when the length is
// not known; the validation then keeps the value it has.  With a stream and level above 1 the
// check writes its own protocol lines (the value and its derivation).  All three return 0 yet.

// Effective loaded length under the rail in the web (EN 1993-6, 5.7.1), mm.
int Pending_Rail_Web_Effective_Length(const ProfileRecord* girder, const RailRecord* rail, FILE* stream, int level,
                                      double* length);
// Effective length of the bottom flange under a wheel (EN 1993-6, 5.8), mm; a value below -0.001
// means that it cannot be determined.
int Pending_Bottom_Flange_Effective_Length(const ProfileRecord* girder, int check_location, double n_y, double a_R,
                                           double x_e, FILE* stream, int level, double* length);
// Stiff bearing length through a flange of an I profile (EN 1993-1-5, 6.3), mm: the upper flange
// when upper_flange is set, else the lower one.
int Pending_Stiff_Bearing_Length(const ProfileRecord* profile, int upper_flange, FILE* stream, int level,
                                 double* length);
