// Action buttons (see action_buttons.h).  A click region can only store an int, so each flag
// address gets a small number, the position in the run's list of flags plus 1; the click stores
// that number, and the build that places the button of that flag again turns it into the flag.
#include "toolkit/action_buttons.h"

#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "toolkit/view_areas.h"

namespace {

std::vector<int*> ActionButtonFlags;  // flag addresses of the buttons placed in the run
int ActionButtonClicked = 0;          // number of the clicked button's flag, 0 none

int Action_Button_Number(int* flag) {
    for (std::size_t i = 0; i < ActionButtonFlags.size(); ++i)
        if (ActionButtonFlags[i] == flag) return static_cast<int>(i) + 1;
    ActionButtonFlags.push_back(flag);
    return static_cast<int>(ActionButtonFlags.size());
}

}  // namespace

void Place_Action_Button(int area, int x, int y, int* flag, const char* caption, int caption_hidden) {
    if (flag == nullptr || Get_Scrollable_View_Area(area) == nullptr) return;
    const int number = Action_Button_Number(flag);
    if (ActionButtonClicked == number) {
        *flag = 1;
        ActionButtonClicked = 0;
    }
    const int white = Nearest_RGB_Color(255, 255, 255);
    Add_Bitmap_to_View_Area(area, "act_but.bmp", x - 20, y - 9, x - 7, y + 4, white);
    const bool has_caption = caption != nullptr && caption[0] != '\0';
    int right = x - 7;
    if (has_caption && !caption_hidden) {
        Add_Text_to_View_Area(area, x, y, caption, 0x1000, BLACK_CI, 0);
        right += 6 * static_cast<int>(std::strlen(caption));
    }
    Add_Click_Region_to_View_Area(area, x - 20, y - 9, right, y + 4, number, &ActionButtonClicked);
    Set_Click_Region_Cursor(area, 18);
    if (has_caption) Set_Click_Region_Tooltip(area, caption, 0x1000, BLACK_CI, 0);
}

void Reset_Action_Buttons(void) {
    ActionButtonFlags.clear();
    ActionButtonClicked = 0;
}
