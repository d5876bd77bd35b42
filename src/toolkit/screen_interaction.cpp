// Screen interaction services.  State: the pick tolerance.
#include "toolkit/screen_interaction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/platform.h"

namespace {

int PickTolerance = 3;

void Band_Frame(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

}  // namespace

void Drag_Rubber_Band_Rectangle(int x0, int y0, int* x, int* y) {
    Get_Mouse_Event();
    int c = M_XPOS, d = M_YPOS;
    if (x != nullptr) *x = c;
    if (y != nullptr) *y = d;
    const int keep = pxQFgc();
    // Exclusive-or in white inverts the pixels: the band shows on any background and drawing it
    // a second time takes it away.
    pxCol(0xFFFFFF);
    msVisi(-1);
    pxSBop(3);
    Band_Frame(x0, y0, c, d);
    while (M_LEFT) {
        pxSBop(0);
        Get_Mouse_Event();
        pxSBop(3);
        if (x != nullptr) *x = M_XPOS;
        if (y != nullptr) *y = M_YPOS;
        if (M_XPOS != c || M_YPOS != d) {
            Band_Frame(x0, y0, c, d);
            c = M_XPOS, d = M_YPOS;
            Band_Frame(x0, y0, c, d);
        }
    }
    Band_Frame(x0, y0, c, d);
    pxSBop(0);
    pxCol(keep);
    msVisi(0);
}

void Set_Pick_Tolerance(int pixels) { PickTolerance = pixels; }
int Get_Pick_Tolerance(void) { return PickTolerance; }

int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py) {
    const int t = PickTolerance;
    if (px < std::min(x1, x2) - t || px > std::max(x1, x2) + t) return 0;
    if (py < std::min(y1, y2) - t || py > std::max(y1, y2) + t) return 0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) return 0;
    return std::fabs(dx * (py - y1) - dy * (px - x1)) / length <= t ? 1 : 0;
}

void Reset_Sheet_Button(int button, int snap, const char* comment) {
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (snap) Snap_Colored_Layout_of_Single_Button(button);
    if (comment != nullptr) Set_Comment_to_Button_PS(button, comment);
}

void Draw_Picture_Dialog_Button(int x, int y) {
    const int keep = pxQFgc();
    // A green check mark, three pixels thick, in the 32 x 21 face.
    pxCol(0x208020);
    for (int k = 0; k < 3; ++k) {
        pxLine(x + 9, y + 10 + k, x + 14, y + 15 + k);
        pxLine(x + 14, y + 15 + k, x + 23, y + 4 + k);
    }
    pxCol(keep);
}

void Show_Picture_Dialog(const char* title, const char* picture, int width, int height) {
    const int mode = pxBuff(-1);
    const int x1 = Get_NPIXEL_X() / 2 - (width + 4) / 2, y1 = Get_NPIXEL_Y() / 2 - (height + 66) / 2;
    const int x2 = x1 + width + 3, y2 = y1 + height + 65;
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, title, 1, 0);
    pxDrawDIB(picture, x1 + 2, y1 + 32, x1 + width + 1, y1 + height + 31);
    const int bx = Get_NPIXEL_X() / 2 - 18, by = y1 + height + 37;
    const int button = Add_Single_Button_to_PS(bx, by, 1, 1, nullptr, 0, 0);
    Draw_Picture_Dialog_Button(bx + 1, by);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    Snap_Colored_Layout_of_Single_Button(button);
    msStCu(bx + 10, by + 5);
    Activate_Prop_Sheet();
    pxBuff(mode);
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

void Reset_Screen_Interaction(void) { PickTolerance = 3; }
