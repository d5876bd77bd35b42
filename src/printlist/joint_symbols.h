// Joint symbols and the hatched band.  The joint symbol draws one of eight small symbols at a
// point: a banded bar with a centre line in two mirrored forms (kinds 0 and 1), a hexagon with
// a centre cross, plain or with an inner hexagon (2 and 3), a line with end ticks with or
// without a flag (5 and 4), and a centre cross with a filled dot with or without a flag (7 and
// 6); flags and quarter patterns turn with the window's y direction so that the symbol looks
// the same on paper.  The hatched band fills a band beside a line with a hatch pattern in the
// print list and writes its hatch lines one by one into the plot file.  Both bracket their
// output with Save/Restore_OLI_Graphic_State and set plot pens, line types and fillings while a
// plot file is open.
#pragma once

// Symbol of the kind (0 to 7; other kinds draw nothing inside the bracket) at (x, y), size s
// and length (kinds 4 and 5) in model units.  The first argument is not read.
void Draw_OLI_Joint_Symbol(int unused, int kind, double s, double x, double y, double length);
// Band of width w beside the line (x0, y0)-(x1, y1) on the side 0 to 3 (0/1 below/above a
// horizontal line, 2/3 right/left of the direction); another side or a width of 0 makes a band
// of width 0 without plot hatch lines.  The plot file gets the hatch lines one by one, each cut
// to the band.
void Draw_OLI_Hatched_Band(double x0, double y0, double x1, double y1, double w, int side);
