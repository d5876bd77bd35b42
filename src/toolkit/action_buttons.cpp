// Buttons of the pages that turn a click into a flag (see action_buttons.h).  A click region can
// only store an int, so each flag address gets a small number, the position in its kind's list of
// flags plus 1; the click stores that number, and the build that places the button of that flag
// again turns it into the flag.
#include "toolkit/action_buttons.h"

#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "toolkit/view_areas.h"

namespace {

// One kind of button: the flag addresses of its buttons placed in the run (a click region stores
// the position in this list plus 1) and the number of its last click, 0 for none.  Each kind
// remembers only its own last click.
struct ButtonKind {
    std::vector<int*> flags;
    int clicked = 0;

    int Number(int* flag) {
        for (std::size_t i = 0; i < flags.size(); ++i)
            if (flags[i] == flag) return static_cast<int>(i) + 1;
        flags.push_back(flag);
        return static_cast<int>(flags.size());
    }
};

ButtonKind ActionButtons, InvisibleButtons, WorkButtons, UpdownButtons;

// A pending click of the kind on this flag: *flag becomes value, the click is forgotten.
void Take_Click(ButtonKind& kind, int number, int* flag, int value) {
    if (kind.clicked != number) return;
    *flag = value;
    kind.clicked = 0;
}

// The picture of an action or work button left of (x, y) with its click region and tooltip; the
// caption at (x, y) unless hidden, the region then reaching over it.
void Place_Picture_Button(ButtonKind& kind, const char* picture, int area, int x, int y, int* flag,
                          const char* caption, int caption_hidden) {
    const int number = kind.Number(flag);
    Take_Click(kind, number, flag, 1);
    const int white = Nearest_RGB_Color(255, 255, 255);
    Add_Bitmap_to_View_Area(area, picture, x - 20, y - 9, x - 7, y + 4, white);
    const bool has_caption = caption != nullptr && caption[0] != '\0';
    int right = x - 7;
    if (has_caption && !caption_hidden) {
        Add_Text_to_View_Area(area, x, y, caption, 0x1000, BLACK_CI, 0);
        right += 6 * static_cast<int>(std::strlen(caption));
    }
    Add_Click_Region_to_View_Area(area, x - 20, y - 9, right, y + 4, number, &kind.clicked);
    Set_Click_Region_Cursor(area, 18);
    if (has_caption) Set_Click_Region_Tooltip(area, caption, 0x1000, BLACK_CI, 0);
}

}  // namespace

void Place_Action_Button(int area, int x, int y, int* flag, const char* caption, int caption_hidden) {
    if (flag == nullptr || Get_Scrollable_View_Area(area) == nullptr) return;
    Place_Picture_Button(ActionButtons, "act_but.bmp", area, x, y, flag, caption, caption_hidden);
}

void Place_Work_Button(int area, int x, int y, int* flag, const char* caption) {
    if (flag == nullptr || Get_Scrollable_View_Area(area) == nullptr) return;
    Place_Picture_Button(WorkButtons, "work_but.bmp", area, x, y, flag, caption, 0);
}

void Add_Invisible_Button(int area, int x1, int y1, int x2, int y2, int* flag, const char* caption) {
    if (flag == nullptr || Get_Scrollable_View_Area(area) == nullptr) return;
    const int number = InvisibleButtons.Number(flag);
    Take_Click(InvisibleButtons, number, flag, 1);
    Add_Click_Region_to_View_Area(area, x1, y1, x2, y2, number, &InvisibleButtons.clicked);
    if (caption != nullptr && caption[0] != '\0') {
        Set_Click_Region_Cursor(area, 18);
        Set_Click_Region_Tooltip(area, caption, 0x1000, BLACK_CI, 0);
    }
}

void Place_Updown_Button(int area, int x, int y, int* value) {
    if (value == nullptr || Get_Scrollable_View_Area(area) == nullptr) return;
    // the two halves store 2 n - 1 (up) and 2 n (down) for the n-th value of the run
    const int number = UpdownButtons.Number(value);
    Take_Click(UpdownButtons, 2 * number - 1, value, 1);
    Take_Click(UpdownButtons, 2 * number, value, 2);
    Add_Bitmap_to_View_Area(area, "updown_but.bmp", x, y - 12, x + 15, y + 5, -1);
    Add_Click_Region_to_View_Area(area, x, y - 12, x + 15, y - 3, 2 * number - 1, &UpdownButtons.clicked);
    Add_Click_Region_to_View_Area(area, x, y - 3, x + 15, y + 5, 2 * number, &UpdownButtons.clicked);
}

void Reset_Action_Buttons(void) {
    for (ButtonKind* kind : {&ActionButtons, &InvisibleButtons, &WorkButtons, &UpdownButtons}) *kind = ButtonKind{};
}
