// Plot exchange file: the text file of the detail drawing for the environment's plot viewer
// (header tables of colours, pens, line types, fonts, fillings, coordinate system and layers,
// then entity records, then the end mark), and its one state: the open stream, the scale, the
// current pen, filling, line type and font, and the running point and entity identifiers.
// While no plot file is open every record writer does nothing.
#pragma once

#include <cstdio>

struct PlotFileState {
    FILE* stream;      // open plot file; null: no plot output
    double scale;      // plot units per drawing unit
    int colour_count;  // colours of the colour table (5)
    int pen;           // 0 .. 7 (colour_count + 1) - 1
    int filling;       // -1 none, else 0 .. 3 (colour_count + 1) - 1
    int line_type;     // 0 .. 3
    int font;          // 0 .. 11
    int next_point;    // identifier of the next point (1 after each header)
    int next_entity;   // identifier of the next entity (1 after each header)
};

// The state (read only).
const PlotFileState& Get_Plot_File_State(void);
// Start values: no stream (an open one is left alone, not closed), colour count 5, pen, filling,
// line type and font 0, identifiers 1.  For tests.
void Reset_Plot_File_State(void);

// Writer of the header items 1 to 8 for Begin_Plenko_Plot_File_With_Header: stream, title,
// minus the smallest x and minus the smallest y of the turned drawing, and its width and height
// times the scale.
typedef void (*PlenkoHeaderWriter)(FILE* stream, const char* title, double origin_x, double origin_y,
                                   double width, double height);

// Keeps stream and scale; with a stream, turns the corners (x0, y0), (x1, y0), (x0, y1), (x1, y1)
// by angle (radians), writes the colour header for their extent and the start of the entities,
// and sets pen, filling, line type, font to 0 and both identifiers to 1.  The title is plain text
// (never a format), cut to 254 characters.  A null stream switches plot output off.
void Begin_Plenko_Plot_File(FILE* stream, double x0, double y0, double x1, double y1, double scale,
                            double angle, const char* title);
// The same with the grey header (five grey colours, one more pen, eight fillings).
void Begin_Plenko_Grey_Plot_File(FILE* stream, double x0, double y0, double x1, double y1, double scale,
                                 double angle, const char* title);
// The same with the caller's writer of the header items 1 to 8.
void Begin_Plenko_Plot_File_With_Header(FILE* stream, double x0, double y0, double x1, double y1,
                                        double scale, double angle, const char* title,
                                        PlenkoHeaderWriter header_writer);
// Writes "*EOI" and closes the plot file (a file opened with Open_Whole_File then takes its
// target's place); 0, or EOF when a write or the close failed; 0 when none was open.  The stream
// is null afterwards.
int End_Plenko_Plot_File(void);

// Current pen, filling, line type and font, clamped to their ranges (a negative filling gives
// -1: no area records).  They change the state whether or not a file is open.
void Set_Plenko_Pen(int n);
void Set_Plenko_Filling(int n);
void Set_Plenko_Line_Type(int n);
void Set_Plenko_Font(int n);
// Writes "-setlayer" with n clamped to 0 .. 4 (Schnitt, Bewehrung, Vermaßung, Schraffur, Texte).
void Set_Plenko_Layer(int n);

// ---- Entity records (coordinates are final plot coordinates) ----

// Line record from the first point to the second with the current pen and line type, then the
// point record of the second point: one entity and two points.
void Write_Plenko_Line_Record(double x0, double y0, double x1, double y1);
// Text record in the current font with the alignment 1 to 9; the angle in degrees.  The text is
// written as data.  The fixed form writes angle_text ("0." or "90.") in place of the angle.
void Write_Plenko_Text_Record(const char* text, int alignment, double x, double y, double angle);
void Write_Plenko_Text_Record_Fixed(const char* text, int alignment, double x, double y, const char* angle_text);
void Write_Plenko_Group_Open(void);
void Write_Plenko_Group_Close(void);

// Area record in the current filling: the head announces the further contours (holes) and the
// edge count of the first contour; returns 1 when the head was written (file open and filling
// not negative), else 0 and the caller writes no contours.
int Begin_Plenko_Area(int further_contours, int first_edge_count);
// Edge count of the next contour (after the first).
void Write_Plenko_Contour_Count(int edge_count);
// Contours as closed chains of edges, point k joined to point k + 1 and the last to the first:
// polygon outlines (flag 1), rectangles (four corners; the closing edge with four decimals),
// and circles (two arcs of radius r, from the point (cx, y_top) and from (cx, y_bottom)).
void Write_Plenko_Polygon_Contour(int count, const double* xs, const double* ys);
void Write_Plenko_Rectangle_Contour(const double xs[4], const double ys[4]);
void Write_Plenko_Circle_Contour(double cx, double y_top, double y_bottom, double r);
