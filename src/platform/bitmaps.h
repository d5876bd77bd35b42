// The GUI library's pictures: bitmap files (Windows BMP) drawn into the software screen, whole,
// in part or with a transparent colour, and the library's small images of check boxes, radio
// buttons and lists (Draw_TreeViewImage).
//
// A file name is taken as it stands when that file exists, else it is looked up in the folder
// "bitmaps" of DATA (a backslash in the name separates sub-folders there).  A missing or
// unreadable file draws nothing.
#pragma once

// Draws the source rectangle (inclusive corners; -1 for x1/y1: to the picture's edge) of a
// bitmap file into the target rectangle, leaving pixels of the transparent colour (r, g, b; -1:
// none) out.  mode and the further code are the library's.  0, or -1 when nothing was drawn.
int pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1, int tx0, int ty0, int tx1,
                                int ty1, int mode, int code, int red, int green, int blue);
// The whole picture into the target rectangle, with a transparent colour (r, g, b; -1: none).
int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int code, int red, int green,
                         int blue);
// The whole picture into the target rectangle.
int pxDrawDIB(const char* file, int x1, int y1, int x2, int y2);
// Width and height of a bitmap file in pixels; 0 when it cannot be read.
int Get_Bitmap_Size(const char* file, int* width, int* height);

// The library's small images, 13 x 13 pixels, centred on (x, y), drawn in colour where they use
// the item's colour.
enum {
    TREEVIEW_CHECKBOX_OFF = 1,
    TREEVIEW_CHECKBOX_ON = 2,
    TREEVIEW_RADIO_OFF = 3,
    TREEVIEW_RADIO_ON = 4,
    TREEVIEW_FOLDER_CLOSED = 5,
    TREEVIEW_FOLDER_OPEN = 6,
    TREEVIEW_DOCUMENT = 7,
};
void Draw_TreeViewImage(int image, int x, int y, int colour);
