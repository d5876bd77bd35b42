// Bitmap pictures and the library's small images (first cut: nothing drawn yet).
#include "platform/bitmaps.h"

int pxDrawPartialTransparentDIB(const char*, int, int, int, int, int, int, int, int, int, int, int, int, int) {
    return -1;
}
int pxDrawTransparentDIB(const char*, int, int, int, int, int, int, int, int, int) { return -1; }
int pxDrawDIB(const char*, int, int, int, int) { return -1; }
int Get_Bitmap_Size(const char*, int* width, int* height) {
    if (width != nullptr) *width = 0;
    if (height != nullptr) *height = 0;
    return 0;
}
void Draw_TreeViewImage(int, int, int, int) {}
