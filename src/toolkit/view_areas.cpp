// Scrollable view areas: the static table of 20 slots, their life cycle (create, reserve, show,
// clear, remove), scrolling and the settings read once per run.
//
// A slot is free (area handle negative), reserved (VIEW_AREA_RESERVED, no library area yet) or
// in use (the library's handle).  The remembered scroll position survives clear-and-show; a new
// creation starts at 0.  While the area is drawn, the remembered position follows the library's
// (which the slider, the wheel and the keys move without the slot): every read of it takes the
// library's first, unless a position set for the next show is pending.  The short-key switches and the default background are fixed by the
// first creation of the run and never read again.
#include "toolkit/view_areas.h"

#include <algorithm>
#include <cstdio>

#include "platform/platform.h"
#include "toolkit/view_area_internal.h"

namespace {

// A slot's number is its index here. The library receives the address of a slot as callback data,
// so slots must not move while their areas exist.
ScrollableViewArea ScrollableViewAreaTable[MAX_SCROLLABLE_VIEW_AREAS];
ViewAreaShortKeySettings ShortKeys;
bool Settings_Read = false;
// Kept apart from Settings_Read because a reservation needs the background but does not read the
// short-key switches.
bool Background_Known = false;
int Default_Background = 0;

void Free_Slot(ScrollableViewArea& slot) {
    slot = ScrollableViewArea{};
    // Free means a negative handle, so -1 has to be set after the reset; a handle of 0 would count
    // as taken. The item list is not freed here, so the callers empty it first.
    slot.area = -1;
}

// The constructor marks the whole table free before main runs. The object must stay below the
// table in this file, because objects of one file are initialised in the order of their
// definition.
struct TableStart {
    TableStart() {
        for (auto& slot : ScrollableViewAreaTable) Free_Slot(slot);
    }
} Table_Start;

void Compute_Default_Background() {
    if (Background_Known) return;
    Default_Background = Nearest_Color_Index(255, 251, 240);
    Background_Known = true;
}

// A setting that cannot be read and one that does not start with a number both count as 0. "1"
// gives 1 and "yes" gives 0. The buffer holds 20 characters and the terminator.
int Read_Switch(const char* name) {
    char buffer[21] = {0};
    if (!RVQGetUserString(name, buffer, 21)) return 0;
    int value = 0;
    return std::sscanf(buffer, "%d", &value) == 1 ? value : 0;
}

void Read_Settings_Once() {
    if (Settings_Read) return;
    Settings_Read = true;
    // Create_Scrollable_View_Area relies on this call for its default background and does not
    // compute it again.
    Compute_Default_Background();
    ShortKeys.break_key = Read_Switch("UseSheetBreakShortKey");
    ShortKeys.ok_key = Read_Switch("UseSheetOkShortKey");
    ShortKeys.help_key = Read_Switch("UseSheetHelpShortKey");
    ShortKeys.jump_key = Read_Switch("UseSheetJumpShortKey");
}

// Numbers are reused: with 0, 1 and 2 taken and 1 removed, the next creation gets 1 again. A
// caller must therefore not use a number after removing its area.
int Lowest_Free_Slot() {
    for (int i = 0; i < MAX_SCROLLABLE_VIEW_AREAS; ++i)
        if (ScrollableViewAreaTable[i].area < 0) return i;
    std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    return -1;
}

// The slot of a number whose library area exists (neither free nor only reserved).
ScrollableViewArea* Slot_With_Area(int number) {
    // Functions that hand slot->area to the library go through this check, because
    // VIEW_AREA_RESERVED is only a mark and no library handle.
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    return (slot != nullptr && slot->area != VIEW_AREA_RESERVED) ? slot : nullptr;
}

void View_Area_Draw_Callback(int, int scroll_x, int scroll_y, int left, int top, int right, int bottom, void* user) {
    auto* slot = static_cast<ScrollableViewArea*>(user);
    // Only a drawing state of exactly 1 draws; for any other state the library's call returns
    // without touching the items.
    if (slot->drawing == 1) Draw_Scrollable_View_Area_Items(scroll_x, scroll_y, left, top, right, bottom, slot);
}

// Steps 4 and 5 of a creation: the library's area and its sliders.
void Add_Library_Area(ScrollableViewArea& slot, int h_slider, int v_slider) {
    // The rectangle must be stored and drawing set before this call, since the library gets both
    // the rectangle and the callback with its slot here.
    slot.area = Add_Scrollable_Area_to_PS(slot.left, slot.top, slot.right, slot.bottom, 1, 0, 10, 10,
                                          View_Area_Draw_Callback, &slot, 1);
    // 0 stands for no slider, and the rest of the code tests these handles that way. The sliders
    // can only be added after the area, whose handle they need.
    slot.vslider = 0;
    slot.hslider = 0;
    if (v_slider) {
        slot.vslider = Add_VSlider_to_Scrollable_Area(slot.area, 5, 10, -1, 0);
        Set_VSlider_Speed(slot.vslider, 0.1, 0.0);
    }
    if (h_slider) {
        slot.hslider = Add_HSlider_to_Scrollable_Area(slot.area, 5, 10, -1, 0);
        Set_HSlider_Speed(slot.hslider, 0.1, 0.0);
    }
}

// A slider takes 17 pixels off the view: the vertical one on the right, the horizontal one at the
// bottom. A right edge of 400 with a vertical slider is stored as 383, so later size calculations
// need no correction.
void Store_Rectangle(ScrollableViewArea& slot, int left, int top, int right, int bottom, int h_slider, int v_slider) {
    slot.left = left;
    slot.top = top;
    slot.right = v_slider ? right - 17 : right;
    slot.bottom = h_slider ? bottom - 17 : bottom;
}

void Clear_Items(ScrollableViewArea& slot) {
    // The position is fetched before the items go, so that filling the area again and showing it
    // returns to the same place. It also replaces a position that was set but not yet shown.
    if (slot.drawing && slot.area != VIEW_AREA_RESERVED) {
        Inquire_Scrollable_Area_PS(slot.area, &slot.scroll_x, &slot.scroll_y);
        slot.position_pending = 0;
    }
    Free_View_Area_Items(&slot);
    // The extent starts again from 0; otherwise the old, larger content would keep its scroll
    // range after a smaller refill.
    slot.content_width = 0;
    slot.content_height = 0;
}

// The farthest scroll position: content of 500 in a view of 300 allows 200, and content of 200
// allows 0 instead of a negative range.
int Range_X(const ScrollableViewArea& slot) { return std::max(0, slot.content_width - (slot.right - slot.left)); }
int Range_Y(const ScrollableViewArea& slot) { return std::max(0, slot.content_height - (slot.bottom - slot.top)); }

// The remembered position takes the library's, which the slider and the wheel move on their own,
// unless a position set for the next show is pending.
void Follow_Library_Position(ScrollableViewArea& slot) {
    // While the area is not drawn or only reserved, the remembered values stand and the library is
    // not asked.
    if (slot.position_pending || slot.drawing != 1 || slot.area == VIEW_AREA_RESERVED) return;
    Inquire_Scrollable_Area_PS(slot.area, &slot.scroll_x, &slot.scroll_y);
}

// One step of a scroll: applies the remembered position as a show does.
void Apply_Scroll_Position(ScrollableViewArea& slot) {
    // The library gets the content size before the position, so that the position is applied to
    // the new extent. It is then read back, because the library's value is the one that counts
    // from here on.
    Resize_Origin_of_Scrollable_Area_PS(slot.area, slot.content_width, slot.content_height);
    Set_Scrollable_Area_PS(slot.area, slot.scroll_x, slot.scroll_y);
    Inquire_Scrollable_Area_PS(slot.area, &slot.scroll_x, &slot.scroll_y);
    slot.position_pending = 0;
    Set_View_Area_Slider_Activities(&slot);
    // The area is made active last, after extent, position and sliders agree with each other.
    Change_Activity_PS(slot.area, 1);
}

}  // namespace

// ---- Helpers of the folder ----

void Set_View_Area_Slider_Activities(const ScrollableViewArea* slot) {
    // The comparison is strict: in a view 300 high, content of 300 leaves the slider at -1 and
    // content of 301 sets it to 1. A slot without this slider is skipped.
    if (slot->vslider)
        Change_Activity_PS(slot->vslider, slot->content_height > slot->bottom - slot->top ? 1 : -1);
    if (slot->hslider)
        Change_Activity_PS(slot->hslider, slot->content_width > slot->right - slot->left ? 1 : -1);
}

void Get_View_Area_Screen_View(const ScrollableViewArea* slot, int* left, int* top, int* right, int* bottom) {
    int dx = 0, dy = 0;
    // The displacement is asked for at each call, as the slot's rectangle is kept relative to the
    // sheet and not to the screen.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    *left = dx + slot->left;
    *top = dy + slot->top;
    *right = dx + slot->right;
    *bottom = dy + slot->bottom;
}

// Draws directly instead of through the library's callback. The slot must already have its library
// area, since the scroll position is read from it.
void Redraw_View_Area(ScrollableViewArea* slot) {
    int left, top, right, bottom, sx = 0, sy = 0;
    Get_View_Area_Screen_View(slot, &left, &top, &right, &bottom);
    Inquire_Scrollable_Area_PS(slot->area, &sx, &sy);
    Draw_Scrollable_View_Area_Items(sx, sy, left, top, right, bottom, slot);
}

// ---- Slots ----

ScrollableViewArea* Get_Scrollable_View_Area(int number) {
    if (number < 0 || number >= MAX_SCROLLABLE_VIEW_AREAS) return nullptr;
    ScrollableViewArea* slot = &ScrollableViewAreaTable[number];
    // A reserved slot passes this test, so items and settings can be given to it before its
    // library area exists.
    return slot->area < 0 ? nullptr : slot;
}

ViewAreaItem* Get_View_Area_First_Item(int number) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    return slot == nullptr ? nullptr : slot->first;
}

// Returns a copy. The switches keep their initial values until the first
// Create_Scrollable_View_Area; a reservation alone does not read them.
ViewAreaShortKeySettings Get_View_Area_Short_Key_Settings(void) { return ShortKeys; }

int Create_Scrollable_View_Area(int left, int top, int right, int bottom, int h_slider, int v_slider) {
    Read_Settings_Once();
    int number = Lowest_Free_Slot();
    // A full table ends the creation before any slot is touched.
    if (number < 0) return -1;
    ScrollableViewArea& slot = ScrollableViewAreaTable[number];
    Free_Slot(slot);
    Store_Rectangle(slot, left, top, right, bottom, h_slider, v_slider);
    slot.background = Default_Background;
    slot.frame_flag = 1;
    // Set before the library learns of the callback, which draws only in this state.
    slot.drawing = 1;
    Add_Library_Area(slot, h_slider, v_slider);
    // a library without a free element reports -1; the slot must still count as taken
    if (slot.area < 0) slot.area = VIEW_AREA_RESERVED;
    return number;
}

// Takes a number without a rectangle or a library area, so that items can be added ahead of
// Create_Reserved_Scrollable_View_Area. The short-key switches are not read here.
int Reserve_Scrollable_View_Area(void) {
    Compute_Default_Background();
    int number = Lowest_Free_Slot();
    if (number < 0) return -1;
    ScrollableViewArea& slot = ScrollableViewAreaTable[number];
    slot.area = VIEW_AREA_RESERVED;
    slot.background = Default_Background;
    slot.content_width = slot.content_height = 0;
    slot.scroll_x = slot.scroll_y = 0;
    // With drawing at 0, clearing the slot or asking for its position does not turn to a library
    // area that does not exist yet.
    slot.drawing = 0;
    slot.first = slot.last = nullptr;
    return number;
}

void Create_Reserved_Scrollable_View_Area(int number, int left, int top, int right, int bottom, int h_slider,
                                          int v_slider) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    // Works on a reserved slot only, so a second call for the same number does nothing. Items,
    // extent and background given since the reservation are kept.
    if (slot == nullptr || slot->area != VIEW_AREA_RESERVED) return;
    Store_Rectangle(*slot, left, top, right, bottom, h_slider, v_slider);
    slot->drawing = 1;
    Add_Library_Area(*slot, h_slider, v_slider);
}

void Show_Scrollable_View_Area(int number) {
    ScrollableViewArea* slot = Slot_With_Area(number);
    // Items added since the last show enter the library's extent here, and a position set in
    // advance takes effect.
    if (slot != nullptr) Apply_Scroll_Position(*slot);
}

// The slot, its sliders and its other settings stay, so the area can be refilled under the same
// number. A reserved slot can be cleared too.
void Clear_Scrollable_View_Area(int number) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot != nullptr) Clear_Items(*slot);
}

void Remove_Scrollable_View_Area(int number) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    // The items must go first: Free_Slot wipes the list pointers, and the items could not be
    // reached afterwards.
    Clear_Items(*slot);
    Free_Slot(*slot);
}

void Remove_All_Scrollable_View_Areas(void) {
    for (int i = 0; i < MAX_SCROLLABLE_VIEW_AREAS; ++i) {
        Remove_Scrollable_View_Area(i);
        // The reset also covers slots that Remove_Scrollable_View_Area skipped because they were
        // already free.
        Free_Slot(ScrollableViewAreaTable[i]);
    }
}

// The coordinates are screen coordinates. The library gets them unchanged, while the slot keeps
// them relative to the sheet: with a displacement of 100, a left of 150 is stored as 50. No slider
// strip is taken off, unlike at creation, so right and bottom are the edges of the view itself.
void Reshape_Scrollable_View_Area(int number, int left, int top, int right, int bottom) {
    ScrollableViewArea* slot = Slot_With_Area(number);
    if (slot == nullptr) return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Reshape_Scrollable_Area_PS(slot->area, left, top, right, bottom, 5, 10, 5, 10);
    slot->left = left - dx;
    slot->top = top - dy;
    slot->right = right - dx;
    slot->bottom = bottom - dy;
}

void Set_Scrollable_View_Area_Activity(int number, int state) {
    ScrollableViewArea* slot = Slot_With_Area(number);
    // An unchanged state returns early and spares the library the calls. Otherwise the sliders
    // change together with the area.
    if (slot == nullptr || slot->drawing == state) return;
    slot->drawing = state;
    if (slot->vslider) Change_Activity_PS(slot->vslider, state);
    if (slot->hslider) Change_Activity_PS(slot->hslider, state);
    Change_Activity_PS(slot->area, state);
}

void Set_Scrollable_View_Area_Background(int number, int colour) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    // The colour is only stored; the function does not redraw the area.
    if (slot != nullptr) slot->background = colour;
}

int Get_Scrollable_View_Area_Background(int number) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    return slot == nullptr ? -1 : slot->background;
}

void Set_Scrollable_View_Area_Frameflag(int number, int flag) {
    ScrollableViewArea* slot = Slot_With_Area(number);
    // A reserved slot is left alone because the flag must also reach the library's area.
    if (slot == nullptr) return;
    slot->frame_flag = flag;
    Set_Scrollable_Area_PS_Frameflag(slot->area, flag);
}

// ---- Scrolling ----

void Set_Scrollable_View_Area_Scroll_Fraction(int number, double fraction_x, double fraction_y) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    // A negative fraction leaves its axis unchanged, as does an axis without a slider, and values
    // above 1 count as 1. With content of 800 in a view of 300, a fraction of 0.5 gives position
    // 250. The range comes from the present extent, so the items should be added first.
    if (fraction_x >= 0.0 && slot->hslider)
        slot->scroll_x = static_cast<int>(Range_X(*slot) * std::min(fraction_x, 1.0));
    if (fraction_y >= 0.0 && slot->vslider)
        slot->scroll_y = static_cast<int>(Range_Y(*slot) * std::min(fraction_y, 1.0));
    // Marks the position as newer than the library's. Until the next show, Follow_Library_Position
    // must not overwrite it.
    slot->position_pending = 1;
}

void Get_Scrollable_View_Area_Scroll_Fraction(int number, double* fraction_x, double* fraction_y) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    Follow_Library_Position(*slot);
    // The plain difference is kept here, without Range_X, and tested below: content that fits the
    // view gives a fraction of 0.0 and no division by zero.
    const int dx = slot->content_width - (slot->right - slot->left);
    const int dy = slot->content_height - (slot->bottom - slot->top);
    *fraction_x = (slot->hslider && dx > 0) ? static_cast<double>(slot->scroll_x) / dx : 0.0;
    *fraction_y = (slot->vslider && dy > 0) ? static_cast<double>(slot->scroll_y) / dy : 0.0;
}

// On return dx and dy hold the distance really moved. From position 20, a step of -50 stops at 0
// and comes back as -20; from 180 with a limit of 200, a step of 50 comes back as 20. An axis
// without a slider keeps its delta. The library's area moves only with the next show.
void Scroll_Scrollable_View_Area_By(int number, int* dx, int* dy) {
    ScrollableViewArea* slot = Slot_With_Area(number);
    if (slot == nullptr) return;
    // The step starts from where the library stands now, as the user may have moved the slider
    // since the last call.
    Inquire_Scrollable_Area_PS(slot->area, &slot->scroll_x, &slot->scroll_y);
    auto move = [](int& scroll, int& delta, int limit) {
        scroll += delta;
        if (scroll < 0) {
            delta -= scroll;
            scroll = 0;
        } else if (scroll > limit) {
            delta -= scroll - limit;
            scroll = limit;
        }
    };
    // the upper limit is the scroll range, never below 0: content smaller than the view does not
    // scroll to a negative position
    if (slot->hslider) move(slot->scroll_x, *dx, Range_X(*slot));
    if (slot->vslider) move(slot->scroll_y, *dy, Range_Y(*slot));
    slot->position_pending = 1;
}

void Get_Scrollable_View_Area_Position(int number, int* x, int* y) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    // Must come before the values are handed out; otherwise a slider movement since the last show
    // would be missed.
    Follow_Library_Position(*slot);
    *x = slot->scroll_x;
    *y = slot->scroll_y;
}

void Remember_Scrollable_View_Area_Position(int number) {
    ScrollableViewArea* slot = Slot_With_Area(number);
    if (slot == nullptr) return;
    Inquire_Scrollable_Area_PS(slot->area, &slot->scroll_x, &slot->scroll_y);
    // The remembered position is now the library's own, so a position set earlier is given up.
    slot->position_pending = 0;
}

void Scroll_Scrollable_View_Area_To_Rect(int number, int x1, int y1, int x2, int y2) {
    ScrollableViewArea* slot = Slot_With_Area(number);
    if (slot == nullptr) return;
    // The rectangle is cut to the content first, so that parts outside it cannot demand a scroll
    // that the area cannot make.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, slot->content_width);
    y2 = std::min(y2, slot->content_height);
    Follow_Library_Position(*slot);
    const int view_w = slot->right - slot->left;
    const int view_h = slot->bottom - slot->top;
    const int sx = slot->scroll_x, sy = slot->scroll_y;
    // A rectangle already fully in view ends the call without any redraw.
    if (x1 >= sx && x2 <= sx + view_w && y1 >= sy && y2 <= sy + view_h) return;
    auto target = [](int start, int end, int scroll, int view, int content) {
        // A rectangle that starts before the view, or is at least as large as it, is aligned at
        // its start; otherwise its end is brought to the view's end. With a view of 300 at
        // position 100, a rectangle from 450 to 500 gives 200 and one from 50 to 80 gives 50.
        int t = (start < scroll || end - start >= view) ? start : end - view;
        t = std::max(t, 0);
        return std::min(t, content - view);  // negative when the content is smaller than the view
    };
    const int tx = target(x1, x2, sx, view_w, slot->content_width);
    const int ty = target(y1, y2, sy, view_h, slot->content_height);
    for (int k = 1; k <= 10; ++k) {
        // Each step is computed from the starting point and not from the previous step, so
        // rounding does not add up and the tenth step lands exactly on the target. From 0 to 25
        // the first step is 2, the fifth 12 and the last 25. Values read back from the library in
        // between do not disturb the path.
        slot->scroll_x = sx + k * (tx - sx) / 10;
        slot->scroll_y = sy + k * (ty - sy) / 10;
        Apply_Scroll_Position(*slot);
        RIVIruri(30);
    }
}

// ---- Geometry ----

void Get_Scrollable_View_Area_Origin(int number, int* x, int* y) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    int dx = 0, dy = 0;
    // The result is in screen pixels, the stored corner plus the current displacement of the
    // sheet, and so holds only until the sheet moves.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    *x = dx + slot->left;
    *y = dy + slot->top;
}

// The strips of the sliders are not part of the size; Store_Rectangle has already taken them off.
void Get_Scrollable_View_Area_Size(int number, int* width, int* height) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    *width = slot->right - slot->left;
    *height = slot->bottom - slot->top;
}

// The extent includes the margins the adders put on, so it is usually a little larger than the
// items themselves.
void Get_Scrollable_View_Area_Extent(int number, int* width, int* height) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    *width = slot->content_width;
    *height = slot->content_height;
}

// ---- Hover-wait settings ----

void Set_View_Area_Key_Wakeup(int number, int flag) {
    // The hover-wait settings belong to the slot: clearing the items keeps them, and only removing
    // the area resets them.
    if (ScrollableViewArea* slot = Get_Scrollable_View_Area(number)) slot->key_wakeup = flag;
}

void Set_View_Area_Right_Click_Wakeup(int number, int flag) {
    if (ScrollableViewArea* slot = Get_Scrollable_View_Area(number)) slot->right_click_wakeup = flag;
}

void Set_View_Area_Stop_Flag(int number, int* stop) {
    // Only the pointer is kept, so the variable must stay valid until it is replaced or the area
    // is removed.
    if (ScrollableViewArea* slot = Get_Scrollable_View_Area(number)) slot->stop_flag = stop;
}

void Set_View_Area_Hover_Rect(int number, int x1, int y1, int x2, int y2) {
    ScrollableViewArea* slot = Get_Scrollable_View_Area(number);
    if (slot == nullptr) return;
    // The flag tells a rectangle that was set from the zero coordinates of a new slot, so a
    // rectangle of zeros can be set as well.
    slot->hover_rect_flag = 1;
    slot->hover_x1 = x1;
    slot->hover_y1 = y1;
    slot->hover_x2 = x2;
    slot->hover_y2 = y2;
}

void Set_View_Area_Break_Key_Target(int number, int value, int* target) {
    if (ScrollableViewArea* slot = Get_Scrollable_View_Area(number)) {
        // Value and target are replaced together, so a new target is never paired with an old
        // value. The same holds for the OK and help keys below.
        slot->esc_value = value;
        slot->esc_target = target;
    }
}

void Set_View_Area_Ok_Key_Target(int number, int value, int* target) {
    if (ScrollableViewArea* slot = Get_Scrollable_View_Area(number)) {
        slot->enter_value = value;
        slot->enter_target = target;
    }
}

void Set_View_Area_Help_Key_Target(int number, int value, int* target) {
    if (ScrollableViewArea* slot = Get_Scrollable_View_Area(number)) {
        slot->f1_value = value;
        slot->f1_target = target;
    }
}

void Wait_On_Scrollable_View_Area(int number) {
    // A slot that is only reserved has nothing to wait on, so the call returns at once.
    if (Slot_With_Area(number) != nullptr) Track_View_Area_Hover(number);
}

void Reset_View_Areas(void) {
    for (auto& slot : ScrollableViewAreaTable) {
        // Frees the items directly and, unlike Clear_Items, does not ask the library for a
        // position, so it does not depend on the library's areas.
        Free_View_Area_Items(&slot);
        Free_Slot(slot);
    }
    ShortKeys = ViewAreaShortKeySettings{};
    // Together with the background flag this makes the next creation read the switches and look up
    // the background colour again.
    Settings_Read = false;
    Background_Known = false;
    Reset_View_Area_Tooltip();
}
