// Fastener views of the connection drawings: one bolt, rivet, injection bolt, pin or anchor bolt
// in side view (cut along its axis through the plate stack that the calling drawing describes)
// or in plan view (looking onto head or nut), written into the open figure of the print list
// at that figure's scale.  Lengths are mm of the drawing.
//
// State: the primary-fastener flag (initially 1).  While it is 1 a fastener is drawn with the
// heavy pen and, in side view, with its size label "M.."; while it is 0 with the thin pen and
// without label.  A drawing that clears it sets it back to 1 afterwards.
//
// Colours are rows of the plot colour table: bodies, heads and nuts 10 with pattern 34, washers
// in side view 4 and in plan 13 with pattern 26, every outline black.
#pragma once

#include <cstdio>

#include "fasteners/fasteners.h"

void Set_Primary_Fastener_Flag(int value);
int Get_Primary_Fastener_Flag(void);

// A hexagonal head or nut of width w (across corners) in side view hanging down from the face at
// y: a body of height h between the chamfer zones f (far side) and g (near face), filled in the
// colour with the pattern, outlined, with its two visible prism edges at x -+ w/4.
void Draw_Hex_Head_Elevation(int colour, int pattern, double x, double y, double h, double f, double g, double w);

// The fastener in side view with its axis at x.  y is the upper face of plate 1 (the face
// towards plate 2) - for a pin the middle of the eye bar it passes, on which the pin is centred;
// T the thickness below that face that the fastener passes (for a pin the middle eye bar), t2
// the thickness of plate 2 above it (t2 = 0: no plate 2, no nut), tp the filler between them,
// gap the gap between eye bars, thread_in_shear the thread lies in the shear plane; u is the
// length of 1 cm of paper.  Kinds above 4 draw nothing.  The stream is not written to.
void Draw_Fastener_Elevation(FILE* stream, double u, double x, double y, const FastenerRecord* fastener, double T,
                             double t2, double tp, double gap, int thread_in_shear);

// The fastener in plan centred at (x, y): the washer under the head (two washer sides only),
// the hexagon of width d_e across corners and the dashed shank circle; with dimensions the
// washer diameter at x + offset + d_e/2 and the width across corners above the hexagon.
void Draw_Fastener_Plan_View(FILE* stream, double offset, double x, double y, const FastenerRecord* fastener,
                             int with_dimensions);
