// Diagram frame and curve figure: an x-y diagram in the print list.  The frame opens a figure
// sized from a settings record (paper size, margins, value ranges, axis directions, tick steps,
// grid, axis titles), draws both axes with arrow heads, titles, ticks, tick labels and an
// optional dotted grid, and leaves the figure open for the caller's curves in value
// coordinates; End_OLI_Diagram closes it.  The curve figure writes a small complete figure of
// one curve with axes through the origin.
//
// OliDiagramOpenFlag (1 at start) tells whether the last frame was begun: End_OLI_Diagram and
// Write_OLI_Curve_Figure write only while it is 1.
#pragma once

#include <cstdio>

struct OliDiagramFrame {
    double width, height;            // paper size of the whole figure, print units
    double top_margin, right_margin, bottom_margin, left_margin;
    double x_min, x_max, y_min, y_max;  // value ranges
    int x_direction;   // 1: x grows to the right; other values reverse it (3 also right-aligns the title)
    int y_direction;   // 0: y grows upwards; other values reverse it (2 also moves the title's anchor)
    double x_tick, y_tick;           // tick steps; 0 or less: no ticks
    int grid;                        // non-zero: a dotted grid line through every tick
    char x_title[100];
    char y_title[100];
};

// The record set to 5 x 5 paper, margins 0.5, ranges 0 to 100, x direction 1, y direction 0,
// no ticks, no grid, empty titles; returns it.
OliDiagramFrame* Init_OLI_Diagram_Frame(OliDiagramFrame* record);
// Begins the figure and draws axes, titles and ticks: 0; 1 when a range rounds to 0 or less at
// 3 decimals (nothing is written and the open flag is cleared).  At most 10,000 ticks are drawn
// on each side of an axis.
int Begin_OLI_Diagram(FILE* stream, const OliDiagramFrame* record);
// " -1" to the graphic stream while the open flag is 1.
void End_OLI_Diagram(void);
// One complete figure of the curve through the points with axes through the origin, width x
// height print units plus a margin of 1; nothing while the open flag is 0, and nothing for
// points that span no range in x or in y (their scale would be infinite).
void Write_OLI_Curve_Figure(FILE* stream, int count, const double* xs, const double* ys, int x_direction,
                            int y_direction, double width, double height);
// The open flag, and its reset to 1.
int Get_OLI_Diagram_Open_Flag(void);
void Reset_OLI_Diagram_State(void);
