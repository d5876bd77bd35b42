// Stand-in for the GUI library's small property sheets, the file dialog and the mouse cursor.
// State: the stack of open sheets with their buttons and text fields, the scripted events, file
// names and displacement, the last sheet's title and frame, the cursor and the mouse position;
// Reset_Prop_Sheets clears all.
#include "platform/prop_sheets.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace {

struct SheetButton {
    int x, y;
    int event;
    int raster;
};

struct SheetTextField {
    int event;
    char* buffer;
    int max_length;
};

struct Sheet {
    int x1, y1, x2, y2;
    std::vector<SheetButton> buttons;
    std::vector<SheetTextField> fields;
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
    int dx = 0, dy = 0;
    std::string last_title;
    int last_frame[4] = {0, 0, 0, 0};
    int cursor = 0;
    int mouse_x = 0, mouse_y = 0;
    int file_dialog_mode = -1;
};

SheetState& State() {
    static SheetState state;
    return state;
}

Sheet* Top() { return State().sheets.empty() ? nullptr : &State().sheets.back(); }

// Puts the scripted text into the field of the event (cut to the field's length).
void Type_Into_Field(Sheet& sheet, const SheetEvent& e) {
    for (SheetTextField& field : sheet.fields) {
        if (field.event != e.event) continue;
        std::size_t n = std::min(e.text.size(), static_cast<std::size_t>(field.max_length));
        std::memcpy(field.buffer, e.text.data(), n);
        field.buffer[n] = '\0';
    }
}

}  // namespace

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int, int, const char* title, int, int) {
    Save_Screen_Rectangle(x1, y1, x2, y2);
    Draw_Prop_Sheet_Box(x1, y1, x2, y2);
    if (title != nullptr && *title != '\0') {
        pxFgc(BLACK_CI);
        pxTxt(x1 + 8, y1 + RFONT_HEIGHT + 4, title);
    }
    State().sheets.push_back(Sheet{x1, y1, x2, y2, {}, {}});
    State().last_title = title == nullptr ? "" : title;
    int frame[4] = {x1, y1, x2, y2};
    std::memcpy(State().last_frame, frame, sizeof frame);
    return static_cast<int>(State().sheets.size());
}

void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2) {
    if (x1 == nullptr || y1 == nullptr || x2 == nullptr || y2 == nullptr) return;
    auto fit = [](int* a, int* b, int size) {
        if (*b > size - 1) {
            *a -= *b - (size - 1);
            *b = size - 1;
        }
        if (*a < 0) {
            *b = std::min(*b - *a, size - 1);
            *a = 0;
        }
    };
    fit(x1, x2, Get_NPIXEL_X());
    fit(y1, y2, Get_NPIXEL_Y());
}

void Activate_Prop_Sheet(void) {}

int Edit_Prop_Sheet(void) {
    Sheet* sheet = Top();
    if (sheet == nullptr) return 0;
    if (!State().events.empty()) {
        SheetEvent e = State().events.front();
        State().events.pop_front();
        if (e.has_text) Type_Into_Field(*sheet, e);
        return e.event;
    }
    for (const SheetButton& button : sheet->buttons)
        if (button.raster == SYMBOLIC_BREAK_RASTER) return button.event;
    return 0;
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
    if (dx != nullptr) *dx = Top() == nullptr ? 0 : State().dx;
    if (dy != nullptr) *dy = Top() == nullptr ? 0 : State().dy;
}

void Undefine_Prop_Sheet(void) {
    Sheet* sheet = Top();
    if (sheet == nullptr) return;
    Restore_Screen_Rectangle(sheet->x1, sheet->y1, sheet->x2, sheet->y2);
    State().sheets.pop_back();
    State().dx = State().dy = 0;
}

int Add_Single_Button_to_PS(int x, int y, int, int event, const char*, int raster, int) {
    Sheet* sheet = Top();
    if (sheet == nullptr) return -1;
    sheet->buttons.push_back(SheetButton{x, y, event, raster});
    return static_cast<int>(sheet->buttons.size()) - 1;
}

int Add_Text_to_PS(int event, int x, int y, int visible_length, char* buffer) {
    Sheet* sheet = Top();
    if (sheet == nullptr || buffer == nullptr) return -1;
    sheet->fields.push_back(SheetTextField{event, buffer, static_cast<int>(std::strlen(buffer))});
    pxFgc(BLACK_CI);
    std::string shown(buffer, std::min(std::strlen(buffer), static_cast<std::size_t>(std::max(visible_length, 0))));
    pxTxt(x, y + RFONT_HEIGHT, shown.c_str());
    return static_cast<int>(sheet->fields.size()) - 1;
}

void Set_Text_Button_to_ScrollMode(int field, int length) {
    Sheet* sheet = Top();
    if (sheet == nullptr || field < 0 || field >= static_cast<int>(sheet->fields.size()) || length < 0) return;
    sheet->fields[static_cast<std::size_t>(field)].max_length = length;
}

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int) {
    if (text == nullptr) return;
    Pop_RFont(font);
    pxFgc(BLACK_CI);
    pxTxt(x, y, text);
    Push_RFont();
}

void Move_Mouse_Cursor_to_Button_of_PS(int button) {
    Sheet* sheet = Top();
    if (sheet == nullptr || button < 0 || button >= static_cast<int>(sheet->buttons.size())) return;
    State().mouse_x = sheet->buttons[static_cast<std::size_t>(button)].x;
    State().mouse_y = sheet->buttons[static_cast<std::size_t>(button)].y;
}

void InitRVQGetFileNameEx(const char*, const char*, const char*, int mode) { State().file_dialog_mode = mode; }

int RVQGetFileNameEx(char* buffer, int size) {
    if (buffer == nullptr || size < 1 || State().file_names.empty()) return 0;
    std::string name = State().file_names.front();
    State().file_names.pop_front();
    std::size_t n = std::min(name.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, name.data(), n);
    buffer[n] = '\0';
    return 1;
}

void setMouseCursor(int shape) { State().cursor = shape; }
int Get_Mouse_Cursor(void) { return State().cursor; }

void Platform_Queue_Sheet_Event(int event, const char* text) {
    State().events.push_back(SheetEvent{event, text != nullptr, text == nullptr ? "" : text});
}

void Platform_Queue_File_Name(const char* name) { State().file_names.push_back(name == nullptr ? "" : name); }

void Platform_Set_Sheet_Displacement(int dx, int dy) {
    State().dx = dx;
    State().dy = dy;
}

int Get_Open_Prop_Sheet_Count(void) { return static_cast<int>(State().sheets.size()); }
const char* Get_Last_Prop_Sheet_Title(void) { return State().last_title.c_str(); }

void Get_Last_Prop_Sheet_Frame(int* x1, int* y1, int* x2, int* y2) {
    if (x1 != nullptr) *x1 = State().last_frame[0];
    if (y1 != nullptr) *y1 = State().last_frame[1];
    if (x2 != nullptr) *x2 = State().last_frame[2];
    if (y2 != nullptr) *y2 = State().last_frame[3];
}

void Get_Mouse_Position(int* x, int* y) {
    if (x != nullptr) *x = State().mouse_x;
    if (y != nullptr) *y = State().mouse_y;
}

int Get_File_Dialog_Mode(void) { return State().file_dialog_mode; }

void Reset_Prop_Sheets(void) {
    while (!State().sheets.empty()) Undefine_Prop_Sheet();
    State() = SheetState{};
}
