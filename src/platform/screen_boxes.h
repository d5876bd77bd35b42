// Stand-in for further screen operations of the GUI library: saving and restoring a screen
// rectangle, the property-sheet box, the foreground colour and text with a length.  They draw into the software screen of platform/screen.h.
#pragma once

// Saves the pixels of the rectangle (inclusive corners) on a stack of saved rectangles.
void Save_Screen_Rectangle(int x0, int y0, int x1, int y1);
// Restores the most recently saved rectangle with these corners and drops it (and any saved
// after it): 0; 1 and nothing drawn when there is none.
int Restore_Screen_Rectangle(int x0, int y0, int x1, int y1);
// The framed box of a property sheet: a light grey area with a dark frame.
void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1);
// Sets the drawing colour (the same as pxCol).
void pxFgc(int colour);
// Draws the first length characters of text with its baseline at y.
void pxText(int x, int y, const char* text, int length);
// Number of saved rectangles (tests).
int Get_Saved_Screen_Rectangle_Count(void);
