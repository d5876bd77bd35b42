// Buckling panel figure: the web panel of the girder in elevation (panel length a by clear web
// height h_w) between its flanges, with a crane rail on the top flange, the longitudinal
// stiffeners of the web as strips and the panel's dimensions, drawn into the print list.
#pragma once

#include <cstdio>

#include "variant_records/variant_records.h"

// Draws the buckling panel of the position's girder into the print list.  size: the scale
// denominator n that the detail cross-section figure used (its scale_used); a panel shorter than
// the girder is drawn at that scale, a longer one at its own scale for 14.6 x 6.6 cm.  Nothing is
// drawn for a null position or stream, for size below 0.001, or for a girder that is neither a
// flat bar nor of the I family.  Returns 1 when the figure was written, -1 when the stream
// reported a write error, 0 when nothing was drawn.
int Draw_Buckling_Panel_Figure(const PositionRecord* position, FILE* stream, double size);
