// Graphic text of the GUI library's stand-in: scalable text turned to any direction, drawn with
// the screen's bitmap fonts (platform/screen_font.h) scaled to the character height.
//
// The settings hold until changed: character height in pixels (the font's full cell, ascent and
// descent), expansion (width of a character cell as a fraction of the height), spacing (further
// gap between characters as a fraction of the height) and orientation.  The face is the bitmap
// font whose cell height is nearest the character height (small 12, normal 13, large 15 rows).
// Pixels are sampled from the face, so a scaled text has no holes; they take the drawing colour,
// the viewport and the raster operation of platform/screen.h.
#pragma once

// Expansion: cell width = expansion x height (initially 0.6).
void pxExpF(double expansion);
// Spacing: extra gap after each character = spacing x height (initially 0).
void pxSpac(double spacing);
// Character height in pixels (initially 13; values below 1 count as 1).
void pxChH(double height);
// Orientation: the base line runs in the screen direction (-cos o, -sin o), y downwards, so that
// o = pi reads left to right, pi/2 upwards (bottom to top), 3pi/2 downwards and 0 upside down.
// A world line at angle a drawn with y upwards takes o = pi - a.  slant is kept unread.
void pxOrnt(double orientation, double slant);
// Extent of the unturned text in the current settings, relative to its start on the base line:
// left 0, top minus the ascent, right the advance of all characters (the last one without its
// spacing), bottom the descent; pixels rounded half up.
void pxQGTX(const char* text, int* left, int* top, int* right, int* bottom);
// Draws the first length characters (negative: all) turned by the orientation, anchored in the
// rectangle by the flags of pxBTxt's mode byte: horizontal 1 left, 2 centre, 4 right (none:
// centre) picks the rectangle's left edge, middle or right edge and the text's start, middle or
// end; vertical 0x08 top, 0x10 middle, 0x20 base line (none: middle) picks the top, middle or
// bottom edge and the text's top, middle or base line.  The point so chosen is where the text's
// anchor lands; the text turns about it.
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int length, int mode);
// Back to the initial settings (tests).
void Reset_Graphic_Text(void);
