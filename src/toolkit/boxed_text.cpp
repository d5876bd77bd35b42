// Boxed text (explanation panels of the item-array dialogs) and the start-up hand-over.
#include "toolkit/boxed_text.h"

#include <cstring>

#include "base/base.h"
#include "platform/platform.h"

namespace {

const int kNoColour = -10000;

}  // namespace

void Draw_Text_Box(int x1, int y1, int x2, int y2, const char* text, int text_flags, int frame_style,
                   int font, int text_colour, int fill_colour) {
    int colour = pxQFgc();
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(x1, y1, x2, y2);
    int b = 0;
    if (frame_style > 0) {
        Draw_Funny_Area_to_PS(frame_style, x1, y1, x2, y2, 0);
        b = frame_style <= 2 ? 1 : 2;
        pxView(x1 + b, y1 + b, x2 - b, y2 - b);
    }
    if (fill_colour != kNoColour) {
        pxCol(fill_colour);
        pxBox(x1 + b, y1 + b, x2 - b, y2 - b);
    }
    if (text != nullptr && text_colour != kNoColour) {
        if (font >= 0) Pop_RFont(font);
        pxCol(text_colour);
        int length = static_cast<int>(std::strlen(text));
        if (frame_style > 0) pxBTxt(x1 + b + 3, y1 + b, x2 - 1 - b, y2 - b, text, length, text_flags);
        else pxBTxt(x1, y1, x2, y2, text, length, text_flags);
        if (font >= 0) Push_RFont();
    }
    pxCol(colour);
    pxView(v[0], v[1], v[2], v[3]);
    pxFlsh();
}

void Init_Stdio_And_Mouse_Wheel(void) {
    Set_RVQ_Stdio_Table();
    Set_MouseWheel_Activity(1);
}

void Init_Stdio_And_Mouse_Wheel_2(void) { Init_Stdio_And_Mouse_Wheel(); }
