// Events of a scrollable view area: following the mouse without a click (cursors, tooltips,
// hover pictures, short keys), then one click or one short key: toggles, selections, buttons,
// click regions, the in-place field editors and the choice pop-ups, moving from field to field
// while the user leaves each field with the key that moves on.
//
// The tooltip display keeps one box at a time: its screen rectangle and whether it is shown.
// Texts being edited pass through a work buffer of 512 bytes, so a text field holds at most
// 511 characters.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/choice_popups.h"
#include "toolkit/text_editor.h"
#include "toolkit/view_area_internal.h"
#include "toolkit/view_areas.h"

namespace {

enum { EDIT_BUFFER_SIZE = 512 };

struct TooltipBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int shown = 0;
};
TooltipBox Tooltip;
int EnterEndsEditing = 0;  // Set_View_Area_Enter_Ends_Editing
int NextClickByKey = 0;    // Set_View_Area_Next_Click_By_Key, for the next click only

struct EventView {
    int left, top, right, bottom, scroll_x, scroll_y;
    int X(int x) const { return left + x - scroll_x; }
    int Y(int y) const { return top + y - scroll_y; }
};

EventView Current_Event_View(const ScrollableViewArea* slot) {
    EventView v{};
    Get_View_Area_Screen_View(slot, &v.left, &v.top, &v.right, &v.bottom);
    Inquire_Scrollable_Area_PS(slot->area, &v.scroll_x, &v.scroll_y);
    return v;
}

int Event_Text_Width(const char* text, int font) {
    if (text == nullptr) return 0;
    Pop_RFont(font);
    const int width = Get_Text_Pixel_Width(text);
    Push_RFont();
    return width;
}

int Round_Up_To_Even(int n) { return n + (n & 1); }

bool Is_Field(const ViewAreaItem* item) {
    return item->kind == VIEW_ITEM_NUMBER_FIELD || item->kind == VIEW_ITEM_TEXT_FIELD ||
           item->kind == VIEW_ITEM_CHOICE_LIST || item->kind == VIEW_ITEM_PICTURE_CHOICE;
}

// Width of a number field's or text field's clickable text.
int Field_Text_Width(const ViewAreaItem* item) {
    if (item->kind == VIEW_ITEM_NUMBER_FIELD) {
        char text[EDIT_BUFFER_SIZE];
        Format_View_Area_Number(item, text, sizeof text);
        return Event_Text_Width(text, item->font);
    }
    return item->y2 * (Event_Text_Width("X", item->font) + 1);
}

// The width that bringing a field into view must show.
int Field_View_Width(const ViewAreaItem* item) {
    switch (item->kind) {
    case VIEW_ITEM_NUMBER_FIELD: return Round_Up_To_Even(Field_Text_Width(item)) + 2;
    case VIEW_ITEM_TEXT_FIELD: return Field_Text_Width(item);
    case VIEW_ITEM_CHOICE_LIST: return item->aux + 18;
    default: return item->x2 + 20;
    }
}

bool Inside_Rect(int mx, int my, int x1, int y1, int x2, int y2) { return mx >= x1 && mx <= x2 && my >= y1 && my <= y2; }

void Wait_For_Left_Release() {
    while (M_LEFT) Get_Mouse_Event();
}

int Finish_Operation(ScrollableViewArea* slot, bool wait) {
    if (slot->drawing == 1) Redraw_View_Area(slot);
    if (wait) Wait_For_Left_Release();
    return 1;
}

// A bitmap button's cell (0 inactive, 1 normal, 2 hover, 3 pressed), clipped to the view.
void Draw_Button_Cell(const ViewAreaItem* item, const EventView& v, int cell) {
    const int w = item->x2 - item->x1, h = item->y2 - item->y1;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(v.left, v.top, v.right, v.bottom);
    int r, g, b;
    pxQCR(item->aux2, &r, &g, &b);
    pxDrawPartialTransparentDIB(item->text, cell * w, item->aux, cell * w + w - 1, item->aux + h - 1, v.X(item->x1),
                                v.Y(item->y1), v.X(item->x2) - 1, v.Y(item->y2) - 1, 201, -1, r, g, b);
    pxView(vx1, vy1, vx2, vy2);
}

// Scrolls so that the field at content (x, y) of width w shows with its frame.
void Bring_Field_Into_View(ScrollableViewArea* slot, const ViewAreaItem* item) {
    const EventView v = Current_Event_View(slot);
    const int x = item->x1, y = item->y1, w = Field_View_Width(item);
    int sx = v.scroll_x, sy = v.scroll_y;
    if (x - sx < 9) sx = x - 9;
    if (v.left + x - sx + w + 5 >= v.right) sx = v.left + x + w + 6 - v.right;
    if (y - sy < 13) sy = y - 13;
    if (v.top + y - sy + 4 >= v.bottom) sy = v.top + y + 5 - v.bottom;
    sx = std::max(sx, 0);
    sy = std::max(sy, 0);
    if (sx == v.scroll_x && sy == v.scroll_y) return;
    slot->scroll_x = sx;
    slot->scroll_y = sy;
    Set_Scrollable_Area_PS(slot->area, sx, sy);
    Set_View_Area_Slider_Activities(slot);
    if (slot->drawing == 1) Redraw_View_Area(slot);
}

// Opens the editor or pop-up of one field; the result of the library's editor or the pop-up.  A
// field reached by a key (by_key) opens with its text selected, so that what is typed replaces it.
int Edit_Field(ScrollableViewArea* slot, ViewAreaItem* item, bool by_key) {
    const EventView v = Current_Event_View(slot);
    const int X = v.X(item->x1), Y = v.Y(item->y1);
    int result = 0;
    if (by_key && (item->kind == VIEW_ITEM_NUMBER_FIELD || item->kind == VIEW_ITEM_TEXT_FIELD))
        Set_Short_Edit_Select_All();
    switch (item->kind) {
    case VIEW_ITEM_NUMBER_FIELD:
        result = Short_Edit_Float(X - 8, Y - 14, item->text, item->number);
        break;
    case VIEW_ITEM_TEXT_FIELD: {
        char work[EDIT_BUFFER_SIZE];
        const int maximum = std::min(item->aux, EDIT_BUFFER_SIZE - 1);
        std::strncpy(work, item->text, static_cast<std::size_t>(maximum));
        work[maximum] = '\0';
        // the work buffer bounds the text: a longer maximum than it holds is cut to it
        const int visible = std::min(item->y2, maximum);
        if (visible < maximum) Set_Short_Edit_Text_Scrollmode(maximum);
        // The page's texts are names stored in record files that write a blank as '~' and read
        // every '~' back as a blank: a typed '~' would come back as a blank without a word.
        Set_Short_Edit_Text_Refused("~", "Das Zeichen ~ ist hier nicht erlaubt: die Datei speichert damit Leerzeichen.");
        result = Short_Edit_Text(X - 8, Y - 14, work, visible, 0);
        work[maximum] = '\0';
        std::strcpy(item->text, work);
        break;
    }
    case VIEW_ITEM_CHOICE_LIST:
        result = Run_Text_Popup(X, Y, item);
        break;
    default:
        result = Run_Picture_Popup(v.top, v.bottom, X, Y, item);
        break;
    }
    // Esc gives a number field its value from before the edit back and leaves it: nothing was
    // entered, so the field's check does not run.  Run on the untouched value, a range check
    // answered a value held out of range (a 0 of an older file) with its modal hint, which then
    // took the user's next click and keys: the value typed after it was lost.
    const bool cancelled = item->kind == VIEW_ITEM_NUMBER_FIELD && result == 0 && LAST_SHEET_EDIT_KEY == KEY_ESC;
    if (item->value_callback != nullptr && !cancelled) {
        if (item->kind == VIEW_ITEM_NUMBER_FIELD)
            item->value_callback(reinterpret_cast<std::intptr_t>(item->number));
        else if (item->kind != VIEW_ITEM_TEXT_FIELD)
            item->value_callback(*item->value);
    }
    M_XPOS = X;
    M_YPOS = Y - 8;
    return result;
}

// Edits the clicked field and, while the user moves on with a key, the following active fields
// (reached by the key: their text selected).  by_key: the click itself stands for a key.
int Edit_Field_Chain(ScrollableViewArea* slot, ViewAreaItem* item, bool by_key) {
    Wait_For_Left_Release();
    // Keys typed before the click are meant for no field; those typed after it, even before the
    // editor is open, belong to the field the click chose (a click and at once the arrow keys
    // that step a table's rows, or the new value).
    Drop_Keys_Ahead_Of_Press();
    if (Edit_Field(slot, item, by_key) == 0) return Finish_Operation(slot, false);
    for (;;) {
        if (EnterEndsEditing && LAST_SHEET_EDIT_KEY == KEY_ENTER) break;
        if (slot->drawing == 1) Redraw_View_Area(slot);
        ViewAreaItem* next = item->next;
        while (next != nullptr && !(Is_Field(next) && View_Area_Item_Active(next))) next = next->next;
        if (next == nullptr) break;
        item = next;
        Bring_Field_Into_View(slot, item);
        if (Edit_Field(slot, item, true) == 0) break;
    }
    if (slot->drawing == 1) Redraw_View_Area(slot);
    return 1;
}

int Handle_Click(ScrollableViewArea* slot) {
    const bool by_key = NextClickByKey != 0;
    NextClickByKey = 0;
    const EventView v = Current_Event_View(slot);
    const int mx = M_XPOS, my = M_YPOS;
    bool cleared = false;
    for (ViewAreaItem* item = slot->first; item != nullptr; item = item->next)
        if (item->kind == VIEW_ITEM_SELECTABLE_TEXT && item->list.shared != nullptr && *item->list.shared != 0) {
            *item->list.shared = 0;
            cleared = true;
        }
    for (ViewAreaItem* item = slot->first; item != nullptr; item = item->next) {
        const int X = v.X(item->x1), Y = v.Y(item->y1);
        const bool active = View_Area_Item_Active(item);
        switch (item->kind) {
        case VIEW_ITEM_CHECK_BOX:
        case VIEW_ITEM_RADIO_BUTTON: {
            const bool label = item->text != nullptr && item->text[0] != '\0';
            const int w = label ? Event_Text_Width(item->text, item->font) : -9;
            if (!active || !Inside_Rect(mx, my, X - 20, Y - 10, X + w, Y + 2) || item->value == nullptr) break;
            if (item->kind == VIEW_ITEM_CHECK_BOX) *item->value = *item->value == 0 ? 1 : 0;
            else *item->value = item->aux;
            if (item->value_callback != nullptr) item->value_callback(*item->value);
            return Finish_Operation(slot, true);
        }
        case VIEW_ITEM_SELECTABLE_TEXT: {
            const int w = Event_Text_Width(item->text, item->font);
            if (!Inside_Rect(mx, my, X - 2, Y - 9, X + w + 2, Y + 2)) break;
            if (item->list.shared != nullptr) *item->list.shared = static_cast<int>(item->aux3.value);
            return Finish_Operation(slot, true);
        }
        case VIEW_ITEM_CLICK_REGION:
            if (!Inside_Rect(mx, my, X, Y, v.X(item->x2), v.Y(item->y2))) break;
            if (item->list.shared != nullptr) *item->list.shared = static_cast<int>(item->aux3.value);
            return Finish_Operation(slot, true);
        case VIEW_ITEM_BITMAP_BUTTON:
            if (!active || !Inside_Rect(mx, my, X, Y, v.X(item->x2), v.Y(item->y2))) break;
            Draw_Button_Cell(item, v, 3);
            Wait_For_Left_Release();
            Draw_Button_Cell(item, v, 1);
            if (item->value != nullptr) *item->value = item->font;
            return Finish_Operation(slot, true);
        case VIEW_ITEM_TEXT_EDITOR:
            if (!Inside_Rect(mx, my, X, Y, v.X(item->x2), v.Y(item->y2))) break;
            return Run_Text_Editor(item, X, Y, v.X(item->x2), v.Y(item->y2), v.left, v.top, v.right, v.bottom);
        case VIEW_ITEM_NUMBER_FIELD:
        case VIEW_ITEM_TEXT_FIELD:
        case VIEW_ITEM_CHOICE_LIST: {
            if (!active) break;
            const int w = item->kind == VIEW_ITEM_CHOICE_LIST ? item->aux + 18 : Field_Text_Width(item);
            if (!Inside_Rect(mx, my, X - 6, Y - 13, X + w + 6, Y + 5)) break;
            if (item->y1 - v.scroll_y < 12 || Y + 2 >= v.bottom) break;
            return Edit_Field_Chain(slot, item, by_key);
        }
        case VIEW_ITEM_PICTURE_CHOICE:
            if (!active || !Inside_Rect(mx, my, X, Y, X + item->x2 + 20, Y + item->y2 + 5)) break;
            return Edit_Field_Chain(slot, item, by_key);
        default:
            break;
        }
    }
    if (cleared) return Finish_Operation(slot, true);
    Wait_For_Left_Release();
    return 0;
}

int Handle_Short_Key(ScrollableViewArea* slot) {
    const ViewAreaShortKeySettings keys = Get_View_Area_Short_Key_Settings();
    if (!keys.break_key && !keys.ok_key && !keys.help_key && !keys.jump_key) return 0;
    const int key = hitkey();
    int value = 0;
    int* target = nullptr;
    if (key == KEY_ESC && keys.break_key) value = slot->esc_value, target = slot->esc_target;
    else if (key == KEY_ENTER && keys.ok_key) value = slot->enter_value, target = slot->enter_target;
    else if (key == KEY_F1 && keys.help_key) value = slot->f1_value, target = slot->f1_target;
    else return 0;
    if (target == nullptr) return 0;  // the key stays queued for the sheet
    *target = value;
    getkey();
    return 1;
}

// ---- The hover wait ----

struct HoverWait {
    ScrollableViewArea* slot;
    EventView view;
    int mask;
    RVQMessage message;
    int x1, y1, x2, y2;  // the watched rectangle on the screen
    ViewAreaShortKeySettings keys;
};

bool Short_Key_Waiting(const HoverWait& h) {
    const int key = hitkey();
    return (key == KEY_ESC && h.keys.break_key) || (key == KEY_ENTER && h.keys.ok_key) ||
           (key == KEY_F1 && h.keys.help_key);
}

// An event is due: the stop flag, the mouse leaving the watched rectangle, a button, the
// wheel, the window's close request, a waking key or a short key of a switched-on kind.
bool Event_Due(const HoverWait& h) {
    if (h.slot->stop_flag != nullptr && *h.slot->stop_flag) return true;
    if (!Inside_Rect(M_XPOS, M_YPOS, h.x1, h.y1, h.x2, h.y2)) return true;
    if (M_LEFT || M_WHEEL || getkeymask() == 1) return true;
    if (h.slot->key_wakeup && hitkey() != -1) return true;
    if (h.slot->right_click_wakeup && M_RIGHT) return true;
    return Short_Key_Waiting(h);
}

// Waits for the next message; false when the wait must end (an event is due, or the input
// queue ran dry: without a window nobody moves the mouse any more).
bool Next_Message(HoverWait& h) {
    if (h.slot->stop_flag != nullptr && *h.slot->stop_flag) return false;
    const int kind = GetRVQMessage(h.mask, &h.message);
    if (kind == 0 && !Is_Input_Source_Attached()) return false;
    return !Event_Due(h);
}

bool Hover_Target(const ViewAreaItem* item) {
    if (item->kind == VIEW_ITEM_BITMAP_BUTTON) return View_Area_Item_Active(item);
    return item->kind == VIEW_ITEM_CLICK_REGION && (item->aux != 0 || item->text != nullptr);
}

// Follows the mouse over one item until it leaves it (or the wait must end); false when the
// whole wait ends at once.
bool Hover_Item(HoverWait& h, const ViewAreaItem* item) {
    const EventView& v = h.view;
    const bool button = item->kind == VIEW_ITEM_BITMAP_BUTTON;
    const int cursor = button ? item->colour : item->aux;
    const char* tooltip = button ? item->text2 : item->text;
    if (button) Draw_Button_Cell(item, v, 2);
    if (cursor != 0) setMouseCursor(cursor);
    if (tooltip != nullptr) Show_View_Area_Tooltip(tooltip, 1);
    const int ix1 = v.X(item->x1), iy1 = v.Y(item->y1), ix2 = v.X(item->x2), iy2 = v.Y(item->y2);
    while (Next_Message(h) && Inside_Rect(M_XPOS, M_YPOS, ix1, iy1, ix2, iy2) &&
           Inside_Rect(M_XPOS, M_YPOS, v.left, v.top, v.right, v.bottom)) {
    }
    if (tooltip != nullptr) Show_View_Area_Tooltip(nullptr, 0);
    if (button) Draw_Button_Cell(item, v, 1);
    if (cursor != 0) setMouseCursor(0);
    return !(M_WHEEL || getkeymask() == 1);
}

}  // namespace

// ---- Tooltip ----

void Show_View_Area_Tooltip(const char* text, int show) {
    if (!show) {
        if (Tooltip.shown) Restore_Screen_Rectangle(Tooltip.left, Tooltip.top, Tooltip.right, Tooltip.bottom);
        Tooltip.shown = 0;
        return;
    }
    if (text == nullptr) return;
    if (Tooltip.shown) Show_View_Area_Tooltip(nullptr, 0);
    static const int white = Nearest_Color_Index(255, 255, 255);
    static const int black = Nearest_Color_Index(0, 0, 0);
    Pop_RFont(4096);
    const std::vector<std::string> lines = Split_Text_Lines(text);
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, Get_Text_Pixel_Width(line.c_str()));
    const int width = widest + 10;
    const int height = RFONT_HEIGHT * static_cast<int>(lines.size()) + 5;
    TooltipBox& box = Tooltip;
    box.left = M_XPOS;
    box.top = M_YPOS + 20;
    box.right = box.left + width;
    box.bottom = box.top + height;
    if (box.right >= Get_NPIXEL_X() - 8) {
        box.right = Get_NPIXEL_X() - 9;
        box.left = box.right - width;
    }
    if (box.bottom >= Get_NPIXEL_Y() - 8) {
        box.bottom = Get_NPIXEL_Y() - 9;
        box.top = box.bottom - height;
    }
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    const int keep_colour = pxQFgc();
    pxView(0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
    Save_Screen_Rectangle(box.left, box.top, box.right, box.bottom);
    pxFgc(white);
    pxRect(box.left, box.top, box.right, box.bottom);
    pxFgc(black);
    pxLine(box.left, box.top, box.right, box.top);
    pxLine(box.left, box.bottom, box.right, box.bottom);
    pxLine(box.left, box.top, box.left, box.bottom);
    pxLine(box.right, box.top, box.right, box.bottom);
    for (std::size_t i = 0; i < lines.size(); ++i)
        pxTxt(box.left + 5, box.top + RFONT_HEIGHT * static_cast<int>(i + 1), lines[i].c_str());
    Push_RFont();
    pxFgc(keep_colour);
    pxView(vx1, vy1, vx2, vy2);
    box.shown = 1;
}

void Reset_View_Area_Tooltip(void) { Tooltip = TooltipBox{}; }

// ---- Public entries ----

void Track_View_Area_Hover(int number) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr || slot->area == VIEW_AREA_RESERVED) return;
    HoverWait h{};
    h.slot = slot;
    h.keys = Get_View_Area_Short_Key_Settings();
    const bool keys = h.keys.break_key || h.keys.ok_key || h.keys.help_key || h.keys.jump_key || slot->key_wakeup;
    h.mask = keys ? 0x94022 : 0x84022;
    if (slot->right_click_wakeup) h.mask += 0x8;
    if (slot->stop_flag != nullptr) {
        h.mask += 0x40000000;
        h.message.timeout_ms = 100;
    }
    InitRVQMessage();
    h.view = Current_Event_View(slot);
    if (slot->hover_rect_flag) {
        h.x1 = h.view.X(slot->hover_x1), h.y1 = h.view.Y(slot->hover_y1);
        h.x2 = h.view.X(slot->hover_x2), h.y2 = h.view.Y(slot->hover_y2);
    } else {
        h.x1 = h.view.left, h.y1 = h.view.top, h.x2 = h.view.right, h.y2 = h.view.bottom;
    }
    // The wait wakes on input that comes after it began: a close request queued while the sheet
    // handed the mouse move on (a busy moment) would stay unseen until the next input - the
    // window's close button seemingly ignored.  It ends the tracking now, for the sheet.
    if (getkeymask() == 1) return;
    while (Next_Message(h)) {
        for (const ViewAreaItem* item = slot->first; item != nullptr; item = item->next) {
            if (!Hover_Target(item)) continue;
            if (!Inside_Rect(M_XPOS, M_YPOS, h.view.X(item->x1), h.view.Y(item->y1), h.view.X(item->x2),
                        h.view.Y(item->y2)))
                continue;
            if (!Hover_Item(h, item) || Event_Due(h)) return;
        }
    }
}

void Set_View_Area_Enter_Ends_Editing(int on) { EnterEndsEditing = on != 0 ? 1 : 0; }

void Set_View_Area_Next_Click_By_Key(int on) { NextClickByKey = on != 0 ? 1 : 0; }

int Handle_Scrollable_View_Area_Event(int number) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr || slot->area == VIEW_AREA_RESERVED) return 0;
    if (!M_LEFT) Track_View_Area_Hover(number);
    if (getkeymask() == 1) return 0;
    if (M_LEFT) return Handle_Click(slot);
    return Handle_Short_Key(slot);
}
