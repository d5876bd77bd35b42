// Line primitives of the graphics writer: the straight line (command 1) with its plot line
// record, the figure's bounding box, rectangles (outline, filled with command 24, filled with a
// blank hole), the arrow line and the boxed labels.  Coordinates are model units.
#pragma once

// The bounding box back to min 1e100, max -1e100; its four values (null pointers skipped).
void Reset_OLI_Bounding_Box(void);
void Get_OLI_Bounding_Box(double* min_x, double* min_y, double* max_x, double* max_y);

// Line between two model points: widens the box, writes " 1  x0 y0 x1 y1" (turned, scaled) and,
// with an open plot file, a line record with the point record of its end; a line whose two ends
// print as the same point (within 5e-7 print units each way) widens the box only.
void Draw_OLI_Line(double x0, double y0, double x1, double y1);
// Line from (cx + x0, cy + y0) to (cx + x1, cy + y1), each pair turned on its own; no plot record.
void Draw_OLI_Offset_Line(double x0, double y0, double x1, double y1, double cx, double cy);
// Line with an open arrow head at (x0, y0); head sizes in model units.
void Draw_OLI_Arrow_Line(double x0, double y0, double x1, double y1, double head_length, double head_width);
// Rectangle outlines as four lines: left side up, top, right side down, bottom.
void Draw_OLI_Rectangle(double x0, double y0, double x1, double y1);
void Draw_OLI_Centred_Rectangle(double x, double y, double width, double height);
// Filled rectangle (" 24" with first x, second y, second x, first y of the window's order) and,
// with an open plot file and a filling, an area record.
void Fill_OLI_Rectangle(double x0, double y0, double x1, double y1);
void Fill_OLI_Centred_Rectangle(double x, double y, double width, double height);
// Filled rectangle, then pattern 0 (it stays set) and the inner rectangle blank when it lies
// strictly inside; one plot area with the hole.
void Fill_OLI_Rectangle_With_Hole(double x0, double y0, double x1, double y1, double hx0, double hy0, double hx1,
                                  double hy1);
// Text centred in a blank framed box of half height 0.8 height / scale.
void Draw_OLI_Label_Box(const char* text, double x, double y, double height, double scale);
// Pen 2, then the label box (formatted: at most 254 characters of a constant format).
void Write_OLI_Boxed_Text(double x, double y, double height, double scale, const char* text);
void Write_OLI_Boxed_Text_Format(double x, double y, double height, double scale, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// Text height, then the label box at the figure's y scale.
void Write_OLI_Boxed_Label(double x, double y, double height, const char* text);
void Write_OLI_Boxed_Number(double x, double y, double height, int number);
