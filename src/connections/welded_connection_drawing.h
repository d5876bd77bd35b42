// Drawing of a welded plate connection in the print list: for fillet and butt welds a section
// through the joint with plate 1, plate 2 at the opening angle, a packing plate and the weld
// seams with their throat; for slot and plug welds a plan of the two lapped plates with the
// slot or hole and the weld.
//
// Geometry: plate 1 lies on top, plate 2 hangs below it.  The opening angle is the angle of the
// corner in which the weld of a one-sided weld lies (the left corner for a weld on the left or
// on both sides, the right corner for a weld on the right only), so plate 2 leans away from
// the weld for angles below 90 degrees.
#pragma once

#include <cstdio>

#include "welds/welds.h"

struct WeldedConnectionLayout {
    double W, H;        // extents, mm
    double tA, tB;      // the plate lying on top (plates in line: the thicker) and the other
    int labelA, labelB; // their numbers
    double L;           // drawn length of plate 2 below the packing plate; plates in line: of each
    double phi_left;    // angle between plate 1's left part and plate 2, radians
    double leg_left, leg_right;  // legs of the fillet seams in the two corners
    double tp;          // packing plate (fillet welds only)
    int packing_wide;   // the packing plate stands 2a out on both sides (the seams sit on it)
};

// The layout of a validated joint; 1 for a weld type outside 0..3, else 0.
int Calc_Welded_Connection_Layout(const WeldCheckRecord* joint, WeldedConnectionLayout* layout);

// For a figure at the scale F (cm of paper per mm) given in the print settings: the stubs of a
// T or angle joint lengthened to at least 2 cm on the paper (plate 2 down by L, plate 1 on each
// side of it), plates in line to 1.5 cm each, with W and H; the thicknesses, the angle and the
// seams stay to scale.  Slot and plug welds and a layout already that long stay as they are.
void Stretch_Welded_Connection_Layout(WeldedConnectionLayout* layout, double F);

// Writes the drawing at the scale 1:scale (below 0.001: fitted into 14 cm x 20.6 cm).  The joint
// is validated on a copy without print list and messages; a joint that fails writes nothing.  At
// a given scale the stubs are stretched as above, a plate number that does not fit in its plate
// stands beside it and a throat shorter than 0.5 cm on the paper gets "a = ..." on a leader; a
// slot or plug plan draws its plates to the measure max(d, 0.8 cm on the paper) around the hole
// and "a = ... mm" on a leader where the weld's band cannot hold it.
void Draw_Welded_Connection(const WeldCheckRecord* joint, FILE* stream, double scale);
