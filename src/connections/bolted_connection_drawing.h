// Drawing of a bolted connection in the print list: a scaled section through the plate stack
// along the force direction - plate 1 and plate 2 broken at the holes, filler plates, the resin
// of injection bolts, the fasteners in side view - with thicknesses, end distances and spacings
// dimensioned; for a pin whose eye bars follow geometry option A or B also the plan of eye
// bar 1 as the section A-A.
#pragma once

#include <cstdio>

#include "fasteners/fasteners.h"

// Extents of the drawing (mm): W along the plates, H along the fastener axis, and the layout
// values the drawing places its parts by.
struct BoltedConnectionLayout {
    double W, H;
    double T;              // thickness below the upper face of plate 1 that the fastener passes
    double x_axis;         // centre of the bolt group (pins: the pin axis)
    double y1;             // upper face of plate 1
    double first, last;    // the bolt axes (equal with one row)
    double r;              // half the hole length along the force
    double e1_drawn, e12_drawn;  // drawn end distances (3d where none is given)
};

// The layout of a joint whose input check passed; 1 for a fastener kind outside 0..4, else 0.
int Calc_Bolted_Connection_Layout(const BoltedJointRecord* joint, BoltedConnectionLayout* layout);

// Writes the drawing at the scale 1:scale (below 0.001: fitted into 14 cm x 19.4 cm).  The joint
// is checked on a copy (Check_Bolted_Joint_Input without print list and messages); a joint with
// faulty input writes nothing, not even an empty figure.
void Draw_Bolted_Connection(const BoltedJointRecord* joint, FILE* stream, double scale);
