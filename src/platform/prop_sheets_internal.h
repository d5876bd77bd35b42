// Inside the property-sheet stand-in: the sheet stack and its elements, shared by the sheet
// definitions (prop_sheets.cpp), the scrollable areas with their sliders (scroll_areas.cpp) and
// the event handling of Edit_Prop_Sheet (sheet_events.cpp).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/prop_sheets.h"

enum SheetElementKind {
    ELEMENT_BUTTON = 1,
    ELEMENT_HELP,
    ELEMENT_TEXT,
    ELEMENT_ESCAPE,
    ELEMENT_REGISTER,
    ELEMENT_MEMBER,
    ELEMENT_AREA,
    ELEMENT_VSLIDER,
    ELEMENT_HSLIDER,
};

struct SheetElement {
    int handle = 0;
    int kind = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive corners, screen pixels
    int event = 0;
    int activity = 1;  // 1 active, 0 inactive, -1 hidden
    // Buttons
    int raster = 0;
    std::string caption, comment, topic;
    int action_state = 0;
    bool snapped = false;
    // Text fields
    char* buffer = nullptr;
    int max_length = 0, visible = 0;
    // Escape areas
    bool mouse_move = false;
    // Register members: their group; sliders: their area.  Registers: the selected member.
    int owner = 0;
    int selected = 0;
    int strip_bottom = 0;
    // Scrollable areas
    ScrollableAreaCallback callback = nullptr;
    void* user = nullptr;
    int extent_w = 0, extent_h = 0;
    int scroll_x = 0, scroll_y = 0;
    int vslider = 0, hslider = 0;
    int frame = 1;
    // Sliders: the arrows' step as a fraction of the view
    double step = 0.1;
};

struct Sheet {
    int x1, y1, x2, y2;
    std::vector<SheetElement> elements;
    int click_outside = 0;
    int break_value = 0;  // reported on the window's close request instead of asking (0: ask)
};

struct SheetEvent {
    int event;
    bool has_text;
    std::string text;
};

struct SheetState {
    std::vector<Sheet> sheets;
    std::deque<SheetEvent> events;
    std::deque<std::string> file_names;
    int next_handle = 1;
    int dx = 0, dy = 0;
    std::string last_title;
    int last_frame[4] = {0, 0, 0, 0};
    int cursor = 0;
    int mouse_x = 0, mouse_y = 0;
    int file_dialog_mode = -1;
    int screen_base[4] = {0, 0, 0, 0};
    int mouse_limits[4] = {0, 0, 0, 0};
};

SheetState& Sheet_State();
Sheet* Top_Sheet();
// The element of this handle on any open sheet (null when none).
SheetElement* Find_Element(int handle);
// Adds the element to the sheet on top with a new handle; the handle, or -1 without a sheet.
int Add_Sheet_Element(SheetElement element);

// The next scripted event of the sheet on top (its text typed into its field first): 1 and the
// event, or 0 when none is queued.
int Edit_Prop_Sheet_Script(int* event);
// The event of the sheet's cancel button (0 when it has none).
int Sheet_Cancel_Event(void);

// Drawing of the elements (prop_sheets.cpp).
void Draw_Sheet_Button(const SheetElement& button, bool pressed);
void Draw_Sheet_Text_Field(const SheetElement& field);

// Scrollable areas (scroll_areas.cpp).
// Draws the area through its callback and its sliders.
void Redraw_Scrollable_Area(SheetElement& area);
void Draw_Slider(const SheetElement& slider);
// The view size of an area in pixels (x2 - x1, y2 - y1).
int Area_View_Width(const SheetElement& area);
int Area_View_Height(const SheetElement& area);
// Sets the scroll position limited to the extent; true when it changed.
bool Scroll_Area_To(SheetElement& area, int x, int y);
// Follows the left button pressed on a slider until it is released.
void Operate_Slider(SheetElement& slider);
// The wheel over an area: true when an area under (x, y) scrolled.
bool Scroll_Area_By_Wheel(int x, int y, int steps);

inline bool Element_Contains(const SheetElement& e, int x, int y) {
    return x >= e.x1 && x <= e.x2 && y >= e.y1 && y <= e.y2;
}
