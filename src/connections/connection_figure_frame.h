// Frame of the connection drawings in the print list, shared inside the folder: the scale factor
// of a figure, its opening with the common set-up commands and the scale caption, its closing,
// and the few drawing terms every connection figure uses (pen, line type, black lines, filled
// and outlined areas, dimension lines of text height 0.1).
//
// Lengths are mm of the structure; F is the figure's scale in cm of paper per mm and u = 1/F
// the length in mm that covers 1 cm of paper.
#pragma once

#include <cstdio>

// F for the scale number s of 1:s (0.1 / s), or for s below 0.001 the exact factor that fits the
// extents W x H into the available width and height in cm.
double Connection_Figure_Factor(double scale, double W, double H, double width_cm, double height_cm);

// Begin_OLI_Figure over the window (x0, y0)-(x1, y1) at F, the extended commands, the saved
// state, the set-up commands of a print figure and dimension style 8; with a given scale
// (above 0.001) the green caption "Maßstab 1:s" anchored at (cx, cy).  The connection drawings
// pass their largest y as y0: the graphics writer sets that corner at the bottom left, so the
// drawings' y runs down the page and their texts and dimensions read upright.
void Open_Connection_Figure(FILE* stream, double x0, double y0, double x1, double y1, double F, double scale,
                            double cx, double cy);
// Restores the state, ends the figure (" -1") and sets the page position below it.
void Close_Connection_Figure(FILE* stream);

// " 4 pen"; the line types 0 solid, 2 dashed ("0.1 0.1"), 4 dash-dot ("0.28 0.05 0.04 0.05").
void Set_Connection_Pen(int pen);
void Set_Connection_Line_Type(int type);
// A line in black with the current pen and line type, kept with the figure's lines (as are the
// edges of the outlines and rectangles below) for the texts set after it.
void Draw_Connection_Line(double x0, double y0, double x1, double y1);
// Filled in the plot colour with the pattern; Outline closes the polyline in black.
void Fill_Connection_Area(int n, double* xs, double* ys, int colour, int pattern);
void Outline_Connection_Area(int n, const double* xs, const double* ys);
// Filled and outlined.
void Draw_Connection_Area(int n, double* xs, double* ys, int colour, int pattern);
// The axis-parallel rectangle filled; each edge drawn in black as its flag says (bottom, right,
// top, left).
void Draw_Connection_Rectangle(double x0, double y0, double x1, double y1, int colour, int pattern, bool bottom,
                               bool right, bool top, bool left);
// Dimension line of text height 0.1 with the side code.  The points are taken in the order
// whose text reads upright (horizontal lines right to left, others with y growing), the side
// code mirrored when they are swapped.  With side code 2 or -2 a text that does not fit
// between its extension lines on the printed page (Dimension_Text_Fits) is set beyond the end
// the side code names; where that place is taken by a text of the figure, lies over another
// dimension line of the figure or is crossed by a line drawn so far, beyond the other end, else
// one or two rows (0.4 cm, the first clear of its own extension strokes) further out over its
// middle.  At a scale given in the print settings a side code 0 text that does not fit goes the
// same way as side code 2.  Every text set here and the dimension's line and strokes are kept
// for the following ones.
void Draw_Connection_Dimension(double x0, double y0, double x1, double y1, int side);
// Announces a dimension line drawn later in the figure, so that texts set outside before it
// keep clear of its place.
void Plan_Connection_Dimension(double x0, double y0, double x1, double y1);
// Keeps the box of a label of the size (cm) set centred on its base line at (x, y), so that
// dimension texts set later keep clear of it; the caller writes the label.
void Keep_Connection_Label(double x, double y, const char* text, double size);
// True when such a label stays clear of the texts kept so far in the figure (the scale caption
// too), of the lines drawn so far through the drawing terms below and the dimensions, and
// within the figure's window.
bool Connection_Label_Is_Free(double x, double y, const char* text, double size);
// A plate's number at x for the plate from y_a to y_b (mm), in the figure's lettering of 0.3 cm:
// centred in the plate where the plate is at least 0.85 of the lettering thick on the page (the
// digits with a gap to both faces) or where it has no free face (side 0), else beside the face
// towards side (-1 smaller y, 1 larger y), so that no face runs through the digits, its box kept for the later texts; there where
// that place is clear of the texts kept so far, else in the plate.
void Write_Connection_Plate_Number(double x, double y_a, double y_b, int side, const char* text);
// True when a plate of the thickness (mm) holds its number inside on the page (0.85 of the
// figure's lettering), as Write_Connection_Plate_Number sets it; true without a figure open.
bool Connection_Plate_Holds_Number(double thickness);
// Width (mm) of a label in the figure's lettering of 0.3 cm on the page; 0 without a figure open.
double Connection_Label_Width(const char* text);

// Where a dimension text of the side code 2 or -2 goes at the figure factor F (length in mm):
// inside, or along the line from its middle (cm on the page, towards the end the side code
// names); standard when the graphics writer's own placement is kept.
struct ConnectionTextPlace {
    bool inside;
    bool standard;
    double along;
};
ConnectionTextPlace Place_Connection_Dimension_Text(double length, double F, int side);
