// Weld symbols and radius labels of the print figures: a leader from the weld, a horizontal
// reference line, the throat as "a%.0lf" and the triangle of a one- or two-sided fillet weld;
// a rolled radius as "r%.0lf" in the same place.  Drawing units and plot colours as the print
// primitives; the output is bracketed by the save and restore commands of the graphic state.
//
// Types give the direction of the leader and of the reference line: 0 toward +x and -y, 1 toward
// -x and -y, 2 toward -x and +y, 3 toward +x and +y.  size is the symbol's scale in drawing
// units (its offsets are multiples of size / 10).
#pragma once

// One-sided fillet-weld symbol of throat a whose leader starts at (x, y); letter the height in
// drawing units of the lettering its throat is set in (at the least share the layout draws the
// figure at; 0: not known), which stands on the reference line clear of its strokes, the line
// as long as it takes; fill the triangle's colour (negative: not filled), pen the lines' pen
// (negative: only the text), colour the lines' colour.  Nothing for a throat below 0.001 or a
// type outside 0 to 3.
void Draw_Print_Fillet_Weld_Symbol(double x, double y, double a, int type, double size, double letter, int fill,
                                   int pen, int colour);
// The same symbol of a two-sided fillet weld: the reference line one unit further from the weld
// and the triangle reaching to both sides of it.
void Draw_Print_Double_Fillet_Weld_Symbol(double x, double y, double a, int type, double size, double letter, int fill,
                                          int pen, int colour);
// "r%.0lf" with the radius where the weld symbol writes its throat; no leader.  Nothing for r
// below 0.001; a type outside 0 to 3 writes only the state commands and the line type.
void Draw_Print_Radius_Label(double x, double y, double r, int type, double size, int fill, int pen, int colour);
