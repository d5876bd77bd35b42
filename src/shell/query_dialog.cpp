// The query dialog (see query_dialog.h).  The content is drawn anew on every pass, so a callback
// may show values that its own items change.
#include "shell/query_dialog.h"

#include <algorithm>

#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int kQueryOk = 2, kQueryCancel = 1, kQueryArea = 20;

bool QueryPlaced = false;
int QueryCentreX = 0, QueryCentreY = 0;

}  // namespace

int Show_Query_Dialog(int mode, int width, int height, const char* help_topic, void* user,
                      QueryDialogDrawCallback draw) {
    const int sw = Get_NPIXEL_X(), sh = Get_NPIXEL_Y();
    if (!QueryPlaced) {
        QueryCentreX = sw / 2;
        QueryCentreY = sh / 2;
        QueryPlaced = true;
    }
    const int buffer_mode = pxBuff(-1);
    int content_width = std::min(width, sw - 40);
    int slider = 0;
    if (height >= sh - 104) {
        slider = 17;
        content_width -= 17;
        height = sh - 105;
    }
    int x1 = QueryCentreX - (content_width + slider + 20) / 2;
    int x2 = x1 + content_width + slider + 19;
    int y1 = QueryCentreY - (height + 85) / 2;
    int y2 = y1 + height + 84;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    QueryCentreX = x1 + (content_width + slider + 20) / 2;
    QueryCentreY = y1 + (height + 85) / 2;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, mode < 0 ? "Info" : "Nachfrage", 10, 1);
    const int cancel = Add_Single_Button_to_PS(x1 + 30, y2 - 28, 0, kQueryCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    int ok = -1;
    // the OK button ends 14 pixels inside the sheet's right edge (it is 56 pixels wide)
    if (mode == 0 || mode == 1) ok = Add_Single_Button_to_PS(x2 - 70, y2 - 28, 0, kQueryOk, nullptr, SYMBOLIC_OK_RASTER, 0);
    if (help_topic != nullptr) Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 28, help_topic);
    Move_Mouse_Cursor_to_Button_of_PS(mode == 1 ? ok : cancel);
    const int cx1 = x1 + 10, cy1 = y1 + 40;
    const int cx2 = cx1 + content_width + slider - 1, cy2 = cy1 + height - 1;
    const int escape = Add_Escape_Area_to_PS(cx1, cy1, cx2, cy2, 0, kQueryArea);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Create_Scrollable_View_Area(cx1, cy1, cx2, cy2, 0, slider != 0 ? 1 : 0);
    Activate_Prop_Sheet();
    pxBuff(buffer_mode);

    int result = 0;
    for (;;) {
        Clear_Scrollable_View_Area(area);
        int y = 20;
        if (draw != nullptr) draw(area, 20, &y, user);
        Show_Scrollable_View_Area(area);
        const int event = Edit_Prop_Sheet();
        if (event == kQueryOk && ok > 0) {
            result = 1;
            break;
        }
        if (event == kQueryCancel || event == 0) break;  // 0: no input left, as a cancel
        if (event == kQueryArea) Handle_Scrollable_View_Area_Event(area);
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    QueryCentreX += dx;
    QueryCentreY += dy;
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}

void Reset_Query_Dialog(void) {
    QueryPlaced = false;
    QueryCentreX = QueryCentreY = 0;
}
