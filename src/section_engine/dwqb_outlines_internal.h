// Outline construction of the thin-walled engine, shared inside the folder: the build of the
// ten-slot outlines of all lines (slots as dwqb_outlines.h numbers them), one corner at a
// node, and the chords of a line's centre line.
#pragma once

#include "section_engine/dwqb_outlines.h"

// Builds the outlines of all lines; needs the winged-edge links.  Returns DWQB_STATUS_OK, or
// DWQB_STATUS_TOPOLOGY when the links of a line were inconsistent and some of its slots stayed
// unset (the console names the line).  Corners whose intersection cannot be solved fall back
// to simpler corners with a console message and do not fail the build.
int Set_Line_Outlines(void);

// One corner at a node: line A's edge runs into it (side 5: A's end node, v = -1; side 10:
// A's start node, v = +1), line B's edge runs out of it (side 5: B's start node, v = -1;
// side 10: B's end node, v = +1).  Writes A's fillet half a1 and node cut a2 and B's node cut
// b1 and fillet half b2.  A or B may be null (a free end of the other).
void Line_Outline(const DWQBNode* node, DWQBLine* a, int side_a, int a1, int a2, DWQBLine* b,
                  int side_b, int b1, int b2);

// Callback of Walk_Line_Geometry_Chords: one chord with its along-parameters; 0 stops.
typedef int (*DWQBChordCallback)(double y_prev, double z_prev, double y, double z, double u_prev,
                                 double u, void* user);

// Splits the centre line into n chords (n < 0: the geometry's subdivision count; at least 1)
// and calls back for each; 0 for a null geometry or callback or as soon as a callback returns
// 0, else the last callback's result.
int Walk_Line_Geometry_Chords(const DWQBLineGeometry* g, int n, DWQBChordCallback callback,
                              void* user);

// An outline segment in use: set and not empty.
inline bool DWQB_Segment_In_Use(const DWQBOutlineSegment& s) {
    return (s.flags & DWQB_SEGMENT_SET) && !(s.flags & DWQB_SEGMENT_EMPTY);
}
