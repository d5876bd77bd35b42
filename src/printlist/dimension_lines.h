// Dimension lines of the graphics writer: a line parallel to the measured distance, one height
// unit longer at each end, with extension strokes, end marks (oblique ticks or small circles)
// and the length above it (a small second text carries tenths or halves); number formats for
// whole units with tenths, units with halves and metres with centimetres; staggered texts over
// short dimensions; and chains that sort a point set and dimension every gap.
//
// Side codes: 0 text centred above the line, -1 before the start point, 1 after the end point,
// -2 and 2 centred when it fits, else before the start or after the end.  Style bits of the
// graphic state: 1 no stroke or mark at the start, 2 none at the end, 8 circular end marks, 16
// lengths stay in the plain unit.
#pragma once

#include <cstddef>

struct PointerArray;

// Core writer: texts as given, threshold a model length, side -1, 0 or 1; h in print units.
// Returns the text's offset level 0, 2.0 or 3.2 (0 and nothing drawn below a length of 0.01).
double Draw_OLI_Dimension(double x0, double y0, double x1, double y1, double h, const char* main_text,
                          const char* small_text, double threshold, int side);
// The line and marks of Draw_OLI_Dimension with the text's centre placed by hand: along the
// line from its middle and across it to the side where Draw_OLI_Dimension sets its text (0.16
// there for h 0.1), both in print units.
void Draw_OLI_Dimension_Text_At(double x0, double y0, double x1, double y1, double h, const char* main_text,
                                const char* small_text, double along, double across);
// The texts of Draw_OLI_Dimension_Line for a length: whole units, and tenths (a blank for none).
void Format_Dimension_Line_Texts(double length, char* label, std::size_t label_size, char* small_text,
                                 std::size_t small_size);

// Fitting a dimension's text on the printed page.  A dimension text asked at 2.1 h is set at
// least at the smallest lettering (0.25 cm); its width follows the advances of the print
// list's face, with the tenths as a superscript after it.  The writer centres the label on the
// dimension, the tenths after it: the text fits between the extension lines when each half of
// the dimension's printed length (in cm) holds the longer half of the text (the label's half and
// the tenths) and a gap of 0.1 of its size.
constexpr double kDimensionTextGapShare = 0.1;
double Dimension_Text_Size(double h);
double Dimension_Text_Width(const char* main_text, const char* small_text, double size);
bool Dimension_Text_Fits(double printed_length, const char* main_text, const char* small_text, double h);

// Whole units with a tenths digit.
double Draw_OLI_Dimension_Line(double x0, double y0, double x1, double y1, double h, int side_code);
// The same line moved by the offset to the left of the direction from the first point.
double Draw_OLI_Dimension_Line_Offset(double x0, double y0, double x1, double y1, double offset, double h,
                                      int side_code);
// The length divided by the divisor: with halves, or tenths for a negative divisor; values of
// 100 and more in hundreds unless style bit 16 is set.
double Draw_OLI_Dimension_In_Units(int side_code, double x0, double y0, double x1, double y1, double h,
                                   double divisor);
// Nothing (0) for a divisor within 0.00001 of 0, else Draw_OLI_Dimension_In_Units.
double Draw_OLI_Dimension_In_Units_Guarded(double x0, double y0, double x1, double y1, double h, double divisor,
                                           int side_code);
// Metres with two decimals, centimetres below 1 metre, a small "5" for halves.
double Draw_OLI_Dimension_Metres(double x0, double y0, double x1, double y1, double h);

// Appends a new (x, y) pair (runtime allocator) to the array; 1, or 0 with the array unchanged.
int Add_Dimension_Point(PointerArray* points, double x, double y);
// Chains over a point array: the unit "cm" dimensions in units of the divisor, "mm" whole units
// with tenths, anything else (null too) metres.  The chain frees every point and clears the
// array; each returns the largest level (0 for a null array or fewer than two points, which are
// left untouched).
// At an angle: the points moved onto the line through (x0, y0) in the direction of the angle,
// sorted by x ascending; the sorted form takes the order 1 x descending, 2 x ascending,
// 3 y descending, 4 y ascending, other: as they are.
double Draw_OLI_Dimension_Chain_At_Angle(PointerArray* points, const char* unit, double x0, double y0, double angle,
                                         double h, double divisor, int side_code);
double Draw_OLI_Dimension_Chain_Sorted(PointerArray* points, const char* unit, double x0, double y0, double angle,
                                       double h, double divisor, int side_code, int order);
// Along an axis: kind 0 x descending, 2 x ascending (horizontal at y = position), 1 y
// descending, 3 y ascending (vertical at x = position); coinciding points are skipped; another
// kind returns 0 and leaves the points alone.
double Draw_OLI_Dimension_Chain_Axis(PointerArray* points, const char* unit, int kind, double position, double h,
                                     double divisor, int side_code);
// Metre chain over two coordinate arrays, projected onto the line (x0, y0)-(x1, y1) and sorted
// along it; the caller's arrays stay unchanged.
void Draw_OLI_Dimension_Chain_On_Line(int count, const double* xs, const double* ys, double x0, double y0, double x1,
                                      double y1, double h);
// Orders of (x, y) pairs for Sort_Ptr_Array: -1 when the first belongs before the second,
// 1 when after, 0 when equal.
int Compare_Point_X_Descending(const void* a, const void* b);
int Compare_Point_X_Ascending(const void* a, const void* b);
int Compare_Point_Y_Descending(const void* a, const void* b);
int Compare_Point_Y_Ascending(const void* a, const void* b);
