// World-view drawing: a model drawn on the screen in its own coordinates.  One static transform
// maps world points (model units, turned by an angle and scaled) to screen pixels; the family of
// Draw_World_... and Fill_World_... functions draws through it with the pen width and line style
// set here.  Beside it: dimension lines written the way construction drawings write lengths,
// small screen text functions, the HSL lightening of colours, a bit-row record and two icon
// popups that open with a zoom animation.
//
// Screen coordinates of the transform are rounded half away from zero.  Every function leaves the
// drawing colour as it found it unless it says otherwise.
#pragma once

// ---- The transform ----
// x0, y0: world origin; angle in radians; sx, sy pixels per world unit (initially 0, 0, 0, 1, 1).
// A world point goes to X = (sin a (y - y0) + cos a (x - x0)) sx, Y = (cos a (y - y0) - sin a (x - x0)) sy.
void Set_Screen_Transform(double x0, double y0, double angle, double sx, double sy);
double Get_Screen_Scale_X(void);
double Get_Screen_Scale_Y(void);
// Both pointers: the point transformed in place; only x: x scaled by sx; only y: y scaled by sy.
void To_Screen_Value(double* x, double* y);
// The inverse of the transform in place; a lone x becomes x / sx + x0, a lone y y / sy + y0.
void From_Screen(double* x, double* y);
// Pixel distance between the world point (x, y) transformed and the screen point (px, py).
double Screen_Distance(double x, double y, double px, double py);

// ---- Pen, line style and fill patterns ----
void Set_World_Pen_Width(int width);  // pixels (also the size of point markers); initially 1
void Set_World_Line_Style(int style); // stored and handed to pxSLn; initially 0 (solid)
int Get_World_Line_Style(void);
// Fill patterns of the screen (pxSUFA): dots on every other row, an ornament, hatching.
void Set_Dotted_Fill_Pattern(void);
void Set_Ornament_Fill_Pattern(void);
void Set_Hatched_Fill_Pattern(void);

// ---- Drawing in world coordinates ----
// Line in the pen width: nothing for width 0, one pixel line for 1, a thick line for a solid
// style or a width above 3, else (2 or 3 dashed) parallel dashed lines each starting its pattern.
void Draw_World_Line(double x1, double y1, double x2, double y2);
// Point marker: a filled disc of half the pen width when that is above 1, else one pixel.
void Draw_World_Marker(double x, double y);
// Band of the width (world units) along the line, filled; with a pattern (16 rows) filled in it.
void Fill_World_Band(double x1, double y1, double x2, double y2, double width, const unsigned short* pattern);
// Circle as 72 lines of 5 degrees / filled 72-gon.
void Draw_World_Circle(double x, double y, double r);
void Fill_World_Circle(double x, double y, double r);
// Arrow from (x1, y1) to its tip (x2, y2) with a head of the length and width (world units, cut
// to the line's length); filled flag 1: a filled head, else two lines.
void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int filled);
// Axis cross at (x, y) turned by angle: arrows of length1 and length2 pixels (at the scale given),
// label1 at the end of the first, label2 beside the second.
void Draw_World_Axis_Cross(double x, double y, const char* label1, const char* label2, double length1,
                           double length2, double angle, double scale);
void Draw_World_Axis_Cross_2(double x, double y, const char* label1, const char* label2, int unused1, int unused2,
                             double length1, double length2, double angle, double scale);
// The texts of a length as construction drawings write it: below 1 in hundredths ("12" with the
// small "5" for 0.125), from 1 on with two decimals ("2.45" and "5" for 2.4567; "2.46" for
// 2.4581).  main holds 32 bytes, small 4.  Returns 0 and empty texts when the length (rounded to
// three decimals) is below 0.01.
int Format_Length_Dimension_Texts(double length, char* main, char* small);
// Dimension line of the distance between the two points, offset pixels beside them.  mode 1:
// x1 and x2 are screen values, mode 0: y1 and y2 are; other modes: world points.
void Draw_World_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double offset);
// Dimension line with the given texts (text2 the small one after text1; either may be empty).
void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2, const char* text1,
                          const char* text2, double offset);
// Texts at world points in a font code (bold flag: a second copy one pixel to the right).
void Draw_World_Text(double x, double y, const char* text, int font, int bold);
void Draw_World_Text_Plain(double x, double y, const char* text, int font);
void Draw_World_Text_Bold(double x, double y, const char* text, int font);
// The text ends at the point.
void Draw_World_Text_Right(double x, double y, const char* text, int font);
// The text placed about the point by the anchors: vertical 0 top, 4 middle, other base line;
// horizontal 1 right, 4 centre, other left.
void Draw_World_Text_Anchored(double x, double y, const char* text, int font, int vertical, int horizontal);
// pxBTxt mode byte of the anchors (201 top left ... 228 base line right).
int World_Text_Anchor_Mode(int vertical, int horizontal);
void Draw_World_Rectangle(double x1, double y1, double x2, double y2);
void Draw_World_Centred_Rectangle(double x, double y, double width, double height);
void Fill_World_Rectangle(double x1, double y1, double x2, double y2);
void Fill_World_Centred_Rectangle(double x, double y, double width, double height);
// Fills the rectangle in the window background (environment colour -1).
void Clear_World_Rectangle(double x1, double y1, double x2, double y2);
void Draw_World_Polygon(int n, const double* x, const double* y);
void Fill_World_Polygon(int n, const double* x, const double* y);

// ---- Screen texts ----
// The field of n characters (8 pixels each) around the text position (x, y is the base line):
// filled in the colour, which stays set / in the window background, the colour kept.
void Fill_Screen_Text_Field(int x, int y, double n, int colour);
void Erase_Screen_Text_Field(int x, int y, double n);
// Text in the font and colour.
void Draw_Screen_Font_Text(int x, int y, const char* text, int font, int colour);
// Text coloured by state: -1 inactive (environment colour -6, grey), 0 normal (black), any
// other highlighted (environment colour -9, dark blue).
void Draw_Screen_State_Text(int x, int y, const char* text, int font, int state);
// Width of the text in the font + 3 pixels, + 2 more for a bold font.
int Measure_Font_Text(const char* text, int font);
// A 35 x 20 button of the sheet on top with the tooltip "optische Kontrolle"; returns its handle.
int Add_Optical_Check_Button(int x, int y, int event);

// ---- Colours ----
// Lightness of the HSL model (CSS Color) multiplied by (1 + percent / 100), components rounded
// half away from zero; not clamped above 1 (components above 255 clamp when a colour is made).
void Lighten_RGB(int* red, int* green, int* blue, double percent);
// The screen colour of a colour lightened so.
int Lighten_Colour(int colour, double percent);

// ---- Bit row ----
struct BitRow {
    int bits;
    int second;
    int zero;
    unsigned char* bytes;  // (bits + 7) / 8 bytes, zeroed; owned (Free_Bit_Row)
};
void Init_Bit_Row(BitRow* row, int bits, int second);
void Free_Bit_Row(BitRow* row);

// ---- Icon popups ----
struct PopupIconChoice {
    int anchor_x, anchor_y;        // the point the popup grows from
    int x, y;                      // top left corner of the popup (moved onto the screen)
    const char* title;
    int icon_width, icon_height;   // pixels
    int count;                     // icons
    const char* const* tooltips;   // count texts
    const char* picture;           // bitmap file: the icons side by side (row) / one below the other (list)
};
// Shows the icons in a row under the title and waits for a choice: 1..count the icon, 99 a click
// outside, -1 the event count + 1.  The mouse starts where it was left in the last popup.
int Popup_Icon_Row(PopupIconChoice choice);
// The same with the icons one below the other, each with its tooltip written beside it.
int Popup_Icon_List(PopupIconChoice choice);

// Back to the initial transform, pen, style and remembered popup offsets (tests).
void Reset_World_View(void);
