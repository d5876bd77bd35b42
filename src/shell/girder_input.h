// The girder block of register 1 of every variant: the cross-section (or, in the plate-buckling
// variant, a single buckling panel), the detail sketch beside it, and the column of transverse and
// longitudinal stiffeners.  Built anew after every change, in dialog units (kN, cm).
//
// State: none of its own; the dialog values of dialog_values.h.
#pragma once

#include "shell/position_operations.h"

// The block from (x, *y) downwards: left column the girder and the sketch (a square of
// width / 2 - 40 pixels, at most 300), right column at x + width / 2 the stiffeners; *y becomes
// the lower end of both.
void Build_Girder_Input(PositionRecord* record, int area, int x, int* y, int line_step, int half_step, int width,
                        int enabled);
// The stiffener column: transverse stiffeners (rib plate of the load introduction, stiffener
// profile, cut-out and welds by variant, spacing a in cm), then the longitudinal stiffeners of
// the web (or of web and flanges of a box girder).  Stiffener switches of a girder that cannot
// carry stiffeners (T shapes, hollow sections) are cleared.  group_mode is passed on for the
// callers' layouts (0 from the girder block).
void Build_Stiffener_Input(PositionRecord* record, int area, int x, int* y, int line_step, int half_step, int width,
                           int enabled, int group_mode);
// The owner-drawn sketch of the block (user data: the record): the detail with the stiffener
// chains, drawn from the record in its own units and left in dialog units afterwards.
void Draw_Input_Page_Sketch(int x1, int y1, int x2, int y2, void* record);
