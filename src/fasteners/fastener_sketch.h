// Screen sketch of one fastener in side view through the plates it joins: a bolt (also an
// injection or anchor bolt) with head, nut and washers, a rivet with two round heads, or a pin
// through an eye plate between two fork plates.  Steel parts pale green, washers pale red,
// outlines black.
#pragma once

#include "fasteners/fastener_record.h"

// x is the fastener's axis, y the joint's reference line; scale turns the record's mm into
// pixels.  Bolts and rivets: t_upper the plate above y (y its lower face), gap the distance to
// the plate below of t_lower (0 or less: none).  Pins: t_upper the eye plate centred on y,
// t_lower each fork plate, t_side the clear distance between eye and fork plates.  Pixels.
void Draw_Fastener_Sketch(int x, int y, double scale, const FastenerRecord* record, int t_upper, int t_lower, int gap,
                          int t_side);
// A head or nut in side view: width centred on x, standing on y, height up; chamfer_1 cuts the
// lower end, chamfer_2 the upper (0 or less: square); the face edges at x -+ width / 4.
void Draw_Hexagon_Side_View(int x, int y, int height, int chamfer_1, int chamfer_2, int width, int colour);
// A countersunk head: top_width on y, bottom_width on y + height (a negative height goes up).
void Draw_Countersink(int x, int y, int bottom_width, int height, int top_width, int colour);
