// Labels and annotations of drawings in the print list: a distance arrow with texts on both
// sides, a reinforcement label (bar line with ticks and four texts: area, diameter and spacing
// with the diameter symbol, cover, grade and position number), a bold text of four offset
// copies, and two leader labels (a leader line to a point, an underline and a formatted text,
// one with a small triangular marker after the text).
#pragma once

// Reinforcement tables of the reinforcement label.
enum { OLI_REBAR_DIAMETERS = 10, OLI_REBAR_GRADES = 3 };
// Bar diameter in mm of the index 0 to 9 (6 to 28); 0 outside the table.
int Get_OLI_Rebar_Diameter(int index);
// Steel grade text of the index 0 to 2; null outside the table.
const char* Get_OLI_Rebar_Grade(int index);

// Line between the points with open heads at both ends, broken around the second text when
// the first is empty; the first text on the left of the line, the second on the right (or on
// the line when the first is empty).
void Draw_OLI_Distance_Arrow(double x0, double y0, double x1, double y1, const char* first_text,
                             const char* second_text);
// Reinforcement label between two points at least 5 model units apart, size unit s in print
// units: the area ("%5.2f cm²") and the diameter symbol with "diameter/spacing" above the bar,
// cover and second value ("C=%.0fcm V=%.0f", the cover in m) and the grade with the position
// number below it.  Nothing for points closer than 5, or a grade or diameter index outside its
// table.
void Draw_OLI_Rebar_Label(double x0, double y0, double x1, double y1, double s, int grade, int diameter_index,
                          double spacing, double area, double cover, double second_value, int position);
// The text four times, 0.01 print units apart in x and y; one plot group while a plot file is open.
void Write_OLI_Text_Bold(double x, double y, const char* text);
// Leader from the target (x0, y0) to the nearer end of an underline from the knee (x1, y1) to
// the right, and the formatted text (trailing blanks removed, at most 254 characters) above it
// (below when the figure's y axis points down), in the text height in force.
void Write_OLI_Leader_Label(double x0, double y0, double x1, double y1, double h, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// The same with the text height h, the text after the knee and, when no_marker is 0, a small
// filled triangle after the text.
void Write_OLI_Leader_Label_Marked(double x0, double y0, double x1, double y1, int no_marker, double h,
                                   const char* format, ...) __attribute__((format(printf, 7, 8)));
