// Points on the lines of the thin-walled model and the placement of a model: points and line
// coordinates of a line's centre line and of its outline-bounded plate, the chords of an outline
// segment, the plate-element fields of a line, the extent of the section and the shift and
// rotation of all nodes.  Line coordinates: s (or u) along the line, -1 at the start node and
// +1 at the end node; v across it, 0 the centre line, -1 and +1 the two edges.
#pragma once

#include "section_engine/dwqb_model.h"

// Point of the line's centre line at s in [-1, 1] (on an arc at the angle s times the half
// opening angle).  Returns the line; a null line gives (0, 0).  Either out pointer may be null.
const DWQBLine* Calc_DWQB_Line_Point(const DWQBLine* line, double s, double* y, double* z);

// The inverse: line coordinates (s, v) of the point (y, z); v = 0 where the thickness is 0, both
// 0 for a straight line of no length or a null line.  Returns the line.
const DWQBLine* Calc_DWQB_Line_Local_Coordinates(const DWQBLine* line, double y, double z, double* s, double* v);

// Point of the plate that the line's outline bounds, at s along it and v across it: the
// centre-line point C at s over the range of the end caps, and the outline point E of the side
// of v at s over the range of that side's edge segments (fillets included); the result is
// C + |v| (E - C).  Needs the outlines of an outline analysis.  A null line gives (0, 0).
void Calc_DWQB_Line_Outline_Point(const DWQBLine* line, double s, double v, double* y, double* z);

// Callback of Walk_DWQB_Outline_Segment: one chord from (y_a, z_a) to (y_e, z_e) with its
// across-values and along-positions on the carrying line; 0 stops the walk.
typedef int (*DWQBSegmentChordCallback)(double y_a, double z_a, double y_e, double z_e, double v_a, double v_e,
                                        double u_a, double u_e, void* user);

// Cuts the segment into n chords (n < 0: its own subdivision count, at least 1; a straight
// segment: one chord) and calls back for each.  The last callback result; 0 for a null segment
// or callback, or as soon as a callback returns 0.
int Walk_DWQB_Outline_Segment(const DWQBOutlineSegment* segment, int n, DWQBSegmentChordCallback callback,
                              void* user);

// The plate-element fields of the line with this id (kind, chain positions of the element's
// first and last line, whether the first runs against and the last with the element, the cut
// fractions at both ends, flat width c and thickness t).  1 when the line exists, else 0 with
// nothing written.  Any out pointer may be null.
int Get_DWQB_Line_Plate_Element(int id, int* kind, int* first_chain, int* first_reversed, double* start_cut,
                                int* last_chain, int* last_forward, double* end_cut, double* c, double* t);

// The bounding box of the section.  0 when the box of DWQBResults is not empty in y and in z
// (returned as it is); otherwise 1 after computing it into DWQBResults: without outline mode
// from the lines' end nodes widened by t_m / 2 across the chord, in outline mode from the end
// points and chord points of all outline segments in use (the topology and outlines are built
// for it).  Any out pointer may be null.
int Calc_DWQB_Section_Extent(double* y_min, double* z_min, double* y_max, double* z_max);

// Moves every node by (dy, dz), then rotates it by gamma about the origin (y' = cos y - sin z,
// z' = sin y + cos z), and recomputes the geometry of every line with both nodes (its own arc
// height and thicknesses).  Returns 1.
int Place_DWQB_Model(double dy, double dz, double gamma);
