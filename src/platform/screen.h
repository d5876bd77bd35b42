// Stand-in for the GUI library's screen: an in-memory software framebuffer of NPIXEL_X x NPIXEL_Y
// pixels with the library's pixel primitives, fonts and colour values.  Coordinates are int
// screen pixels, y downwards; corner pairs are inclusive.  Colour values are 0xRRGGBB (so a
// valid colour is never negative).  Every primitive draws in the drawing colour, clipped to the
// viewport (pxView), and combines with the framebuffer by the raster operation (pxSBop).
// Texts are code page 850 and drawn with fixed-pitch bitmap fonts (platform/screen_font.h):
// small 6 x 12, normal 8 x 13, large 9 x 15 pixels per character.
#pragma once

// pxFgc, pxText, Save_Screen_Rectangle, Restore_Screen_Rectangle, Draw_Prop_Sheet_Box live
// there, the bitmap pictures in platform/bitmaps.h; both draw into this screen.
#include "platform/screen_boxes.h"
#include "platform/bitmaps.h"

// Screen size in pixels (the GUI library's NPIXEL_X and NPIXEL_Y): 1280 x 1024.
int Get_NPIXEL_X(void);
int Get_NPIXEL_Y(void);
extern const int RFONT_HEIGHT;  // height in pixels of a text line of the normal font
extern const int BLACK_CI;      // colour value of black
extern int WHITE_CI;            // colour value of white, set by the program at its start

// ---- Colours ----
int Nearest_RGB_Color(int red, int green, int blue);   // colour of an RGB triple (components clamped to 0..255)
int Nearest_Color_Index(int red, int green, int blue); // the same value (the stand-in has no palette)
// Colour of an environment colour code: -1 window background (RGB 236 236 236), -6 inactive
// text (96 96 96), -9 highlighted text (0 0 160), -21 accent fill (200 220 240), other
// negative codes grey 192; a non-negative code is taken as 0xRRGGBB.
int GetRVQColor(int environment_code);
void pxQCR(int colour, int* red, int* green, int* blue);  // components of a colour; null pointers skipped

// ---- Drawing state ----
void pxCol(int colour);            // drawing colour of lines, fills and texts (pxFgc the same)
int pxQFgc(void);                  // the drawing colour
void pxQFgc(int* colour);          // the drawing colour into *colour
void pxView(int x1, int y1, int x2, int y2);          // viewport: clip rectangle, cut to the screen
void pxQVwp(int* x1, int* y1, int* x2, int* y2);      // the viewport
void pxFlsh(void);  // hands what was drawn to the window, if any (platform/input_events.h)
// Buffering switch of the library (no visible effect in memory): sets it, returns the one before.
int pxBuff(int state);
// Raster operation of the following pixels: 0 copy the colour, 3 exclusive-or it into the pixel.
void pxSBop(int operation);
// Line style of pxLine and pxTkLn: 0 solid, 1 dotted, 2 short dashes, 3 dashes (12 on, 4 off),
// 4 dash-dot; pxSULn takes a 32-bit pattern (bit 31 first).  Each call restarts the pattern.
void pxSLn(int style);
void pxSULn(unsigned pattern);
// Fill pattern of pxRect and pxFill: 16 rows of 16 bits (bit 15 the leftmost pixel), repeated
// over the screen from its origin (row y & 15, column x & 15); set bits are painted, clear bits
// left alone.  pxSUFA sets the rows and switches the pattern on (null: off); pxSFA(0) fills
// solid again, pxSFA(1) switches the rows set last back on.
void pxSUFA(const unsigned short* rows);
void pxSFA(int style);

// ---- Fonts ----
// Codes 0x1000 normal, 0x1001 large, 0x1002 small (any other low part: normal); bit 0x10000
// bold (drawn twice, one pixel apart, one pixel wider); 0x20000 a grey shadow one pixel down and
// right; 0x40000 a white one.  Our own code 0x1F00, beyond the codes the pages pass, selects the
// narrow digits (5 pixels a character).  Pop_RFont selects a font for one drawing, Push_RFont
// restores the one before; pxSFnt sets the current font without remembering the old one.
void Pop_RFont(int code);
void Push_RFont(void);
void pxSFnt(int code);
int Get_Current_RFont(void);

// Text extent of text in the current font, relative to the origin on the base line:
// left 0, top minus the ascent, right the width in pixels, bottom the descent.
void pxQTxX(const char* text, int* left, int* top, int* right, int* bottom);

// ---- Primitives ----
void pxPixel(int x, int y);
void pxDot(int x, int y);                      // one pixel
void pxLine(int x1, int y1, int x2, int y2);   // one pixel wide, in the line style
void pxTkLn(int x1, int y1, int x2, int y2, int width);  // line of width pixels (square pen)
void pxRect(int x1, int y1, int x2, int y2);   // filled rectangle (both corners included)
void pxBox(int x1, int y1, int x2, int y2);    // filled rectangle, the same as pxRect
void pxFrame(int x1, int y1, int x2, int y2);  // rectangle outline
// Filled polygon of count points (the boundary included; even-odd rule inside).
void pxFill(int count, const int* xs, const int* ys);
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);  // filled triangle
void pxPoly(int count, const int* xy, int filled);  // xy holds count pairs; outline or filled
void pxCircle(int x, int y, int radius, int filled);
void pxCrcl(int x, int y, int radius);         // circle outline
// Arc of the circle about (x, y), counterclockwise as seen on the screen from start to end
// (degrees, 0 along +x, 90 upwards); end below start runs on through 360.
void pxArc(int x, int y, int radius, double start_degrees, double end_degrees);
// Arc about (cx, cy) from the point (sx, sy) to the angle of (ex, ey), radius |S - C|: of the two
// arcs between the points, the one that the direction (u, v) from the centre points into
// (screen directions, y downwards); width is the pen width in pixels.
void pxArc(int u, int v, int cx, int cy, int sx, int sy, int ex, int ey, int width);
// One-bit mask: rows of (x2 - x1 + 8) / 8 bytes, leftmost pixel in the high bit; set bits are
// painted in the drawing colour, clear bits left alone.  mode is accepted and ignored.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char* bits, int mode);

// ---- Texts ----
void pxTxt(int x, int y, const char* text);    // base line at y, text starts at x
// n characters of the text placed in the rectangle by the flags: horizontal bit 1 left,
// 2 centre, 4 right (none: centre); vertical 0x08 top, 0x10 middle, 0x20 base line on y2
// (none: middle); 256 turns the text to read upwards, 512 upside down, 1024 downwards.  The
// rectangle only places the text; the viewport clips.
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int flags);
// The library's framed area (frame style, rectangle, flag): a grey frame, doubled for styles
// above 2.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flag);

// ---- Framebuffer access for tests and tools ----
int Screen_Pixel(int x, int y);                 // colour at a pixel (-1 outside)
const int* Screen_Pixels(void);                 // the whole screen, rows of Get_NPIXEL_X() values
// Fills the whole screen, resets viewport, font,
// colour (black), line style, fill pattern (solid), raster operation and the graphic text settings.
void Screen_Clear(int colour);
int Screen_Save_Png(const char* path);          // 0 on success

// WCAG 2 contrast of two colours (0xRRGGBB): (L1 + 0.05) / (L2 + 0.05) of their relative
// luminances, the lighter above; 1 to 21.
double Colour_Contrast(int a, int b);
// A text of a sketch, which may fall on a fill: when the colour most pixels under the text's box
// have gives the drawing colour less than 4.5:1, the box (one pixel wider all round) is filled
// white first.  The box is that of n characters of the current font at x, with y the base line
// (placement 0, as pxTxt) or the middle (placement 1, as pxBTxt with 0x10).
void Back_Screen_Text(int x, int y, int n, int placement);

// Text colours as the user sees them (tests of legibility): while on, every text drawn notes its
// colour and the background under it - the colour most pixels of its box had before the text
// was drawn, within the viewport.  Switching on forgets the earlier notes.
// The lines drawn meanwhile are noted too (from end to end, as drawn), so that a test finds a
// label that a line runs through.
struct ScreenTextColour {
    char text[48];       // the start of the text
    int x, y;            // top left of its box
    int width, height;   // the box: its character cells
    int colour;          // 0xRRGGBB of the glyphs
    int background;      // 0xRRGGBB under them
};
struct ScreenLineNote {
    int x1, y1, x2, y2;
};
void Record_Screen_Text_Colours(int on);
int Get_Screen_Text_Colour_Count(void);
const ScreenTextColour* Get_Screen_Text_Colours(void);  // Get_Screen_Text_Colour_Count() notes
int Get_Screen_Line_Note_Count(void);
const ScreenLineNote* Get_Screen_Line_Notes(void);  // Get_Screen_Line_Note_Count() notes
