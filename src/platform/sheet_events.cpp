// Edit_Prop_Sheet: the scripted events of the tests that skip hit-testing, else the low-level
// events of the input queue hit-tested against the sheet on top.
//
// Order of the hit test for a left click: the sliders, the buttons, the text fields, the tabs
// of the registers, the escape areas (the last added first, so that an area added over another
// wins), then the click outside the sheet.  Nothing here keeps state of its own.
#include <algorithm>
#include <string>

#include "platform/field_editors.h"
#include "platform/gui_library.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets_internal.h"
#include "platform/screen.h"
#include "platform/sheet_extras.h"
#include "platform/window_start.h"

namespace {

constexpr int CLOSE_CONFIRMED = 0x8000;

bool Inside_Sheet(const Sheet& sheet, int x, int y) {
    return x >= sheet.x1 && x <= sheet.x2 && y >= sheet.y1 && y <= sheet.y2;
}

SheetElement* Hit(Sheet& sheet, int kind, int x, int y, bool active_only = true) {
    for (auto it = sheet.elements.rbegin(); it != sheet.elements.rend(); ++it)
        if (it->kind == kind && (!active_only || it->activity == 1) && Element_Contains(*it, x, y)) return &*it;
    return nullptr;
}

// Follows a pressed button until the left button is released: true when released over it.
bool Press_Button(int handle) {
    SheetElement* b = Find_Element(handle);
    if (b == nullptr) return false;
    bool over = true;
    Draw_Sheet_Button(*b, true);
    pxFlsh();
    for (;;) {
        InputEvent e;
        if (!Take_Input_Event(&e, -1)) break;  // running dry: the button counts as released over it
        if (e.kind == INPUT_CLOSE) {
            Put_Back_Input_Event(&e);
            over = false;
            break;
        }
        b = Find_Element(handle);
        if (b == nullptr) return false;
        const bool now = Element_Contains(*b, M_XPOS, M_YPOS);
        if (now != over) {
            over = now;
            Draw_Sheet_Button(*b, over);
            pxFlsh();
        }
        if (e.kind == INPUT_BUTTON_UP && e.button == 1) break;
    }
    b = Find_Element(handle);
    if (b != nullptr) Draw_Sheet_Button(*b, false);
    return over;
}

// The event of the first active button with this raster (or kind), 0 when none.
const SheetElement* Button_With(Sheet& sheet, int kind, int raster) {
    for (const SheetElement& e : sheet.elements)
        if (e.kind == kind && e.activity == 1 && (kind != ELEMENT_BUTTON || e.raster == raster)) return &e;
    return nullptr;
}

// The window's close request: the close callback decides; 0x8000 ends the run.
void Handle_Close_Request() {
    RVQCloseFunction close = Get_Close_Function();
    const int answer = close == nullptr ? CLOSE_CONFIRMED : close();
    if (answer == CLOSE_CONFIRMED) Exit_Program_Run(0);
}

// A left click at (M_XPOS, M_YPOS): the event to report, or 0 when the sheet goes on waiting.
int Left_Click(Sheet& sheet, int* report) {
    const int x = M_XPOS, y = M_YPOS;
    if (!Inside_Sheet(sheet, x, y)) {
        if (sheet.click_outside == 0) return 0;
        *report = sheet.click_outside;
        return 1;
    }
    SheetElement* e = Hit(sheet, ELEMENT_VSLIDER, x, y);
    if (e == nullptr) e = Hit(sheet, ELEMENT_HSLIDER, x, y);
    if (e != nullptr) {
        Operate_Slider(*e);
        return 0;
    }
    e = Hit(sheet, ELEMENT_BUTTON, x, y);
    if (e == nullptr) e = Hit(sheet, ELEMENT_HELP, x, y);
    if (e != nullptr) {
        const int handle = e->handle, event = e->event, kind = e->kind;
        const std::string topic = e->topic;
        if (!Press_Button(handle)) return 0;
        if (kind == ELEMENT_HELP) Helpview(topic.c_str());
        *report = event;
        return 1;
    }
    e = Hit(sheet, ELEMENT_TEXT, x, y);
    if (e != nullptr) {
        const int handle = e->handle, event = e->event;
        Set_Short_Edit_Text_Scrollmode(e->max_length);
        Short_Edit_Text(e->x1 - 6, e->y1 + RFONT_HEIGHT - 12, e->buffer, e->visible, 0);
        SheetElement* field = Find_Element(handle);
        if (field != nullptr) Draw_Sheet_Text_Field(*field);
        *report = event;
        return 1;
    }
    e = Hit(sheet, ELEMENT_MEMBER, x, y);
    if (e != nullptr) {
        const int member = e->handle, event = e->event;
        Set_Selected_Register_Member(e->owner, member);
        *report = event;
        return 1;
    }
    e = Hit(sheet, ELEMENT_ESCAPE, x, y);
    if (e != nullptr) {
        *report = e->event;  // the button stays down in M_LEFT for the area's owner
        return 1;
    }
    return 0;
}

int Key(Sheet& sheet, int code, int* report) {
    const SheetElement* b = nullptr;
    if (code == KEY_ENTER) b = Button_With(sheet, ELEMENT_BUTTON, SYMBOLIC_OK_RASTER);
    if (code == KEY_ESC) b = Button_With(sheet, ELEMENT_BUTTON, SYMBOLIC_BREAK_RASTER);
    if (code == KEY_F1) b = Button_With(sheet, ELEMENT_HELP, 0);
    if (b == nullptr) return 0;
    if (b->kind == ELEMENT_HELP) Helpview(b->topic.c_str());
    *report = b->event;
    return 1;
}

// The tooltip of a button (its comment), shown once the mouse has rested on it for a moment and
// taken away by the next event.
constexpr int kTooltipDelayMs = 600;

struct ButtonTooltip {
    bool shown = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The active button with a comment under the mouse (null: none).
const SheetElement* Commented_Button(Sheet& sheet) {
    for (int kind : {ELEMENT_BUTTON, ELEMENT_HELP}) {
        const SheetElement* b = Hit(sheet, kind, M_XPOS, M_YPOS);
        if (b != nullptr && !b->comment.empty()) return b;
    }
    return nullptr;
}

void Show_Tooltip(ButtonTooltip& tip, const std::string& text) {
    Pop_RFont(0x1002);
    int l, t, r, b;
    pxQTxX(text.c_str(), &l, &t, &r, &b);
    const int w = r + 10, h = RFONT_HEIGHT + 6;
    tip.x1 = std::min(M_XPOS, Get_NPIXEL_X() - 9 - w);
    tip.y1 = M_YPOS + 20;
    if (tip.y1 + h >= Get_NPIXEL_Y() - 8) tip.y1 = M_YPOS - 8 - h;
    tip.x2 = tip.x1 + w, tip.y2 = tip.y1 + h;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    const int keep = pxQFgc();
    pxView(0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
    Save_Screen_Rectangle(tip.x1, tip.y1, tip.x2, tip.y2);
    pxCol(0xFFFFE1);
    pxRect(tip.x1, tip.y1, tip.x2, tip.y2);
    pxCol(0x000000);
    pxFrame(tip.x1, tip.y1, tip.x2, tip.y2);
    pxTxt(tip.x1 + 5, tip.y2 - 5, text.c_str());
    Push_RFont();
    pxCol(keep);
    pxView(vx1, vy1, vx2, vy2);
    tip.shown = true;
    pxFlsh();
}

void Hide_Tooltip(ButtonTooltip& tip) {
    if (!tip.shown) return;
    Restore_Screen_Rectangle(tip.x1, tip.y1, tip.x2, tip.y2);
    tip.shown = false;
}

}  // namespace

int Edit_Prop_Sheet(void) {
    int report = 0;
    if (Edit_Prop_Sheet_Script(&report)) return report;
    if (Top_Sheet() == nullptr) return 0;
    ButtonTooltip tip;
    for (;;) {
        // Over a button with a comment the wait is short: when nothing happens, its tooltip.
        Sheet* top = Top_Sheet();
        const SheetElement* commented = top != nullptr && !tip.shown ? Commented_Button(*top) : nullptr;
        InputEvent e;
        if (!Take_Input_Event(&e, commented != nullptr ? kTooltipDelayMs : -1)) {
            if (!Is_Input_Source_Attached()) return Sheet_Cancel_Event();
            if (commented != nullptr) Show_Tooltip(tip, commented->comment);
            continue;
        }
        Hide_Tooltip(tip);
        // The call-always routine follows the mouse (hover pictures and tooltips of the pages).
        if (e.kind == INPUT_MOUSE_MOVE || e.kind == INPUT_BUTTON_DOWN || e.kind == INPUT_BUTTON_UP || e.kind == INPUT_WHEEL)
            Run_Call_Allways_Function();
        Sheet* sheet = Top_Sheet();
        if (sheet == nullptr) return 0;
        switch (e.kind) {
            case INPUT_CLOSE:
                if (sheet->break_value != 0) return sheet->break_value;
                Handle_Close_Request();
                break;
            case INPUT_KEY:
            case INPUT_TEXT: {
                if (Key(*sheet, Key_Code_Of_Event(&e), &report)) return report;
                break;
            }
            case INPUT_BUTTON_DOWN:
                if (e.button == 1 && Left_Click(*sheet, &report)) return report;
                if (e.button == 3) {
                    SheetElement* area = Hit(*sheet, ELEMENT_ESCAPE, M_XPOS, M_YPOS);
                    if (area != nullptr) return area->event;
                }
                break;
            case INPUT_WHEEL:
                if (!Scroll_Area_By_Wheel(M_XPOS, M_YPOS, e.wheel)) {
                    SheetElement* area = Hit(*sheet, ELEMENT_ESCAPE, M_XPOS, M_YPOS);
                    if (area != nullptr) return area->event;
                }
                break;
            case INPUT_MOUSE_MOVE: {
                const SheetElement* area = Hit(*sheet, ELEMENT_ESCAPE, M_XPOS, M_YPOS);
                if (area != nullptr && area->mouse_move && !M_LEFT) return area->event;
                break;
            }
            default:
                break;
        }
    }
}
