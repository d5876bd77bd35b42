// Line outlines with fillets: for every line of the model a closed outline of ten segments
// around the plate region the line occupies (both edges, corners with the neighbouring lines,
// sharp or rounded, free ends cut square or at an angle and optionally rounded, and the cuts
// from each end node to its corners).  The cuts divide the section into one region per line,
// so the regions of all lines tile the cross-section without overlap.
//
// Slots, in the positive sense around the region: 0 node cut at the start node (side v = -1),
// 1 fillet half there, 2 edge v = -1, 3 fillet half at the end node (v = -1), 4 node cut there,
// 5 node cut at the end node (v = +1), 6 fillet half there, 7 edge v = +1, 8 fillet half at the
// start node (v = +1), 9 node cut there.
#pragma once

#include "section_engine/dwqb_model.h"

// Point of an outline segment at s (-1 start, +1 end); null segment gives (0, 0); either out
// pointer may be null.
void Calc_DWQB_Outline_Segment_Point(double s, const DWQBOutlineSegment* segment, double* y,
                                     double* z);
