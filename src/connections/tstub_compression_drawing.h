// Drawing of the equivalent T-stub in compression in the print list: one scaled section, upside
// down - the column plate (or web) at the bottom standing under the plate with its two fillet
// welds, the plate, the surface of the concrete or grout bedding above it - with the plate
// thickness, the projections c1 and c2, the column plate's thickness and the plate length
// dimensioned.
#pragma once

#include <cstdio>

#include "connections/compressed_tstub.h"

struct CompressedTStubFigure {
    double W, H;        // extents, mm: W the drawn plate length or c1 + t_s + c2; H = 2.2 t
    double l;           // drawn plate length
    double c2;          // c2, or for a base plate l_p - (c1 + t_s)
    double x_P, x_Q;    // plate ends
    double x_a, x_b;    // faces of the column plate
};

// The figure's geometry from the record (no check).
CompressedTStubFigure Calc_Compressed_TStub_Figure(const CompressedTStubRecord* record);

// Writes the drawing at the scale 1:scale (below 0.001: fitted into 14 cm x 20.6 cm).  The
// record is checked on a copy without print list and messages; a record that fails writes
// nothing.
void Draw_TStub_In_Compression(const CompressedTStubRecord* record, FILE* stream, double scale);
