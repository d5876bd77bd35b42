// Value distribution diagrams: values over a vertical coordinate inside a box (a stress
// distribution over the height of a section): each value drawn horizontally from a zero line,
// the area hatched and outlined, a value axis with ticks at round steps along the top edge (only
// within the drawn range of values), a vertical caption beside the diagram and an optional
// title under the box.  The figure adds
// fixed distances (0.04, 0.06, 0.02) and text heights to its coordinates: it is laid out for a
// figure whose model unit is the print unit.  It brackets its output with
// Save/Restore_OLI_Graphic_State and never changes the caller's values.
#pragma once

// Points at the given positions, the smallest mapped to y0 (the box's bottom, raised by 1.3 h
// for a title) and the largest to y1; n from 2 to 100.  1 when drawn; 0 (nothing written) for
// n outside 2 to 100, a position range below 0.1, or a box narrower or lower than 0.1.
int Draw_OLI_Value_Distribution(double x0, double y0, double x1, double y1, const double* positions,
                                const double* values, int n, const char* caption, const char* title, double h);
// The same with the points evenly spaced over the box's height; p0 and p1, the range of the
// positions, only take part in the checks.
int Draw_OLI_Value_Distribution_Even(double x0, double y0, double x1, double y1, double p0, double p1,
                                     const double* values, int n, const char* caption, const char* title, double h);
