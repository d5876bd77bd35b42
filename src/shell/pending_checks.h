// Call points of the checks and the figure that the calculation driver runs and that do not stand
// in this tree yet: the plate-buckling check of one load combination (EN 1993-1-5), the
// load-introduction check of a crane wheel or another transverse load (EN 1993-6, EN 1993-1-5)
// and the elevation of the buckling panel.  Each does nothing and reports "nothing checked"
// (result row left as it is, 0 returned); each call in the driver is one line, so that the real
// function takes its place unchanged.
#pragma once

#include <cstdio>

#include "shell/position_operations.h"

// Plate-buckling check of the web for one load combination: row (null for a given stress
// column), its result row, the 0-based index, stream (null: compute only), protocol level,
// sketches and additional-information switches.  0, or non-zero when the check cannot be done.
int Pending_Check_Plate_Buckling_Load_Case(PositionRecord* record, LoadRow* row, CheckResultRow* result,
                                           unsigned index, FILE* stream, int level, int sketches,
                                           int additional);
// Load-introduction check over all load combinations; 0, or 1 when a part of it failed.
int Pending_Check_Load_Introduction(PositionRecord* record, FILE* stream, int level);
// Elevation of the buckling panel at the scale denominator of the detail figure; the result of
// the last graphic write, 0 when nothing was drawn.
int Pending_Draw_Buckling_Panel_Figure(PositionRecord* record, FILE* stream, double size);
