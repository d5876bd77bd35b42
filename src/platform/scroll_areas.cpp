// Scrollable areas of a property sheet and their sliders.
//
// An area shows a window of its content (0, 0) .. (extent) at its scroll position; the owner
// draws the content in its callback.  A vertical slider stands 3 to 17 pixels right of the
// view, a horizontal one 3 to 17 pixels below it: arrows of 15 pixels at both ends, the thumb
// between them sized by the part of the content in view.  The scroll position always lies in
// 0 .. max(0, extent - view).
#include <algorithm>
#include <cmath>

#include "platform/gui_library.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets_internal.h"
#include "platform/screen.h"

namespace {

constexpr int kArrow = 15;
constexpr int kTrough = 0xF0F0F0;
constexpr int kTroughFrame = 0xA0A0A0;
constexpr int kThumb = 0xC8C8C8;
constexpr int kRepeatFirstMs = 350;
constexpr int kRepeatMs = 60;

SheetElement* Area_Of(const SheetElement& slider) { return Find_Element(slider.owner); }

bool Vertical(const SheetElement& slider) { return slider.kind == ELEMENT_VSLIDER; }

int Slider_Length(const SheetElement& s) { return Vertical(s) ? s.y2 - s.y1 + 1 : s.x2 - s.x1 + 1; }

// View, extent and scroll of the area along the slider's axis.
void Axis(const SheetElement& s, const SheetElement& area, int* view, int* extent, int* scroll) {
    *view = Vertical(s) ? Area_View_Height(area) : Area_View_Width(area);
    *extent = Vertical(s) ? area.extent_h : area.extent_w;
    *scroll = Vertical(s) ? area.scroll_y : area.scroll_x;
}

// Thumb start (pixels from the slider's start) and length; false when there is nothing to scroll.
bool Thumb(const SheetElement& s, const SheetElement& area, int* start, int* length) {
    int view, extent, scroll;
    Axis(s, area, &view, &extent, &scroll);
    const int track = Slider_Length(s) - 2 * kArrow;
    if (extent <= view || track <= 4) return false;
    *length = std::max(12, static_cast<int>(static_cast<long long>(track) * view / extent));
    *length = std::min(*length, track);
    const int range = extent - view;
    *start = kArrow + static_cast<int>(static_cast<long long>(track - *length) * scroll / range);
    return true;
}

void Raised_Box(int x1, int y1, int x2, int y2, int face) {
    pxCol(face);
    pxRect(x1, y1, x2, y2);
    pxCol(0xFFFFFF);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxCol(0x808080);
    pxLine(x1, y2, x2, y2);
    pxLine(x2, y1, x2, y2);
}

// The arrow box at the slider's start (forward false) or end, with its triangle.
void Draw_Arrow(const SheetElement& s, bool forward, bool enabled) {
    int x1, y1;
    if (Vertical(s)) {
        x1 = s.x1, y1 = forward ? s.y2 - kArrow + 1 : s.y1;
    } else {
        x1 = forward ? s.x2 - kArrow + 1 : s.x1, y1 = s.y1;
    }
    Raised_Box(x1, y1, x1 + kArrow - 1, y1 + kArrow - 1, 0xE1E1E1);
    pxCol(enabled ? 0x000000 : 0xA0A0A0);
    const int cx = x1 + kArrow / 2, cy = y1 + kArrow / 2;
    if (Vertical(s))
        forward ? pxTri(cx - 4, cy - 2, cx + 4, cy - 2, cx, cy + 2) : pxTri(cx - 4, cy + 2, cx + 4, cy + 2, cx, cy - 2);
    else
        forward ? pxTri(cx - 2, cy - 4, cx - 2, cy + 4, cx + 2, cy) : pxTri(cx + 2, cy - 4, cx + 2, cy + 4, cx - 2, cy);
}

// Scrolls the slider's area by delta along its axis and redraws it; true when it moved.
bool Scroll_Along(SheetElement& s, int delta) {
    SheetElement* area = Area_Of(s);
    if (area == nullptr) return false;
    const bool moved = Vertical(s) ? Scroll_Area_To(*area, area->scroll_x, area->scroll_y + delta)
                                   : Scroll_Area_To(*area, area->scroll_x + delta, area->scroll_y);
    if (moved) Redraw_Scrollable_Area(*area);
    return moved;
}

int Step_Of(const SheetElement& s) {
    const SheetElement* area = Area_Of(s);
    if (area == nullptr) return 1;
    const int view = Vertical(s) ? Area_View_Height(*area) : Area_View_Width(*area);
    return std::max(1, static_cast<int>(std::lround(s.step * view)));
}

// Repeats the scroll by delta while the left button is held (auto-repeat of the arrows and the
// track); ends on its release or when the input runs dry.
void Repeat_While_Held(SheetElement& s, int delta) {
    Scroll_Along(s, delta);
    int wait = kRepeatFirstMs;
    for (;;) {
        InputEvent e;
        if (!Take_Input_Event(&e, wait)) {
            if (!Is_Input_Source_Attached()) return;
            Scroll_Along(s, delta);
            wait = kRepeatMs;
            continue;
        }
        if (e.kind == INPUT_BUTTON_UP && e.button == 1) return;
        if (e.kind == INPUT_CLOSE) {
            Put_Back_Input_Event(&e);
            return;
        }
    }
}

}  // namespace

int Area_View_Width(const SheetElement& area) { return area.x2 - area.x1; }
int Area_View_Height(const SheetElement& area) { return area.y2 - area.y1; }

bool Scroll_Area_To(SheetElement& area, int x, int y) {
    const int max_x = std::max(0, area.extent_w - Area_View_Width(area));
    const int max_y = std::max(0, area.extent_h - Area_View_Height(area));
    x = std::clamp(x, 0, max_x);
    y = std::clamp(y, 0, max_y);
    const bool changed = x != area.scroll_x || y != area.scroll_y;
    area.scroll_x = x, area.scroll_y = y;
    return changed;
}

void Draw_Slider(const SheetElement& s) {
    const SheetElement* area = Area_Of(s);
    if (area == nullptr) return;
    const int keep = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
    if (s.activity < 0) {
        pxCol(GetRVQColor(-1));
        pxRect(s.x1, s.y1, s.x2, s.y2);
    } else {
        pxCol(kTrough);
        pxRect(s.x1, s.y1, s.x2, s.y2);
        pxCol(kTroughFrame);
        pxFrame(s.x1, s.y1, s.x2, s.y2);
        int start = 0, length = 0;
        const bool thumb = s.activity == 1 && Thumb(s, *area, &start, &length);
        Draw_Arrow(s, false, thumb);
        Draw_Arrow(s, true, thumb);
        if (thumb) {
            if (Vertical(s))
                Raised_Box(s.x1, s.y1 + start, s.x2, s.y1 + start + length - 1, kThumb);
            else
                Raised_Box(s.x1 + start, s.y1, s.x1 + start + length - 1, s.y2, kThumb);
        }
    }
    pxView(vx1, vy1, vx2, vy2);
    pxCol(keep);
}

void Redraw_Scrollable_Area(SheetElement& area) {
    if (area.activity != 1) return;
    if (area.callback != nullptr) {
        int dx, dy;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        area.callback(0, area.scroll_x, area.scroll_y, area.x1 + dx, area.y1 + dy, area.x2 + dx, area.y2 + dy, area.user);
    }
    for (int handle : {area.vslider, area.hslider}) {
        const SheetElement* slider = Find_Element(handle);
        if (slider != nullptr) Draw_Slider(*slider);
    }
    pxFlsh();
}

void Operate_Slider(SheetElement& s) {
    SheetElement* area = Area_Of(s);
    if (area == nullptr || s.activity != 1) return;
    int start = 0, length = 0;
    if (!Thumb(s, *area, &start, &length)) return;
    const int at = Vertical(s) ? M_YPOS - s.y1 : M_XPOS - s.x1;
    const int step = Step_Of(s);
    int view, extent, scroll;
    Axis(s, *area, &view, &extent, &scroll);
    const int page = std::max(step, view - step);
    if (at < kArrow) return Repeat_While_Held(s, -step);
    if (at >= Slider_Length(s) - kArrow) return Repeat_While_Held(s, step);
    if (at < start) return Repeat_While_Held(s, -page);
    if (at >= start + length) return Repeat_While_Held(s, page);
    // The thumb follows the mouse until the button is released.
    const int grip = at - start;
    const int track = Slider_Length(s) - 2 * kArrow - length;
    for (;;) {
        InputEvent e;
        if (!Take_Input_Event(&e, -1)) return;
        if (e.kind == INPUT_CLOSE) {
            Put_Back_Input_Event(&e);
            return;
        }
        if (e.kind == INPUT_MOUSE_MOVE || e.kind == INPUT_BUTTON_UP) {
            SheetElement* a = Area_Of(s);
            if (a == nullptr) return;
            const int pos = (Vertical(s) ? M_YPOS - s.y1 : M_XPOS - s.x1) - grip - kArrow;
            const int target =
                track <= 0 ? 0 : static_cast<int>(std::lround(static_cast<double>(pos) * (extent - view) / track));
            const bool moved = Vertical(s) ? Scroll_Area_To(*a, a->scroll_x, target) : Scroll_Area_To(*a, target, a->scroll_y);
            if (moved) Redraw_Scrollable_Area(*a);
        }
        if (e.kind == INPUT_BUTTON_UP && e.button == 1) return;
    }
}

bool Scroll_Area_By_Wheel(int x, int y, int steps) {
    Sheet* sheet = Top_Sheet();
    if (sheet == nullptr || steps == 0) return false;
    for (SheetElement& area : sheet->elements) {
        if (area.kind != ELEMENT_AREA || area.activity != 1 || !Element_Contains(area, x, y)) continue;
        SheetElement* slider = Find_Element(area.vslider);
        if (slider == nullptr) slider = Find_Element(area.hslider);
        if (slider == nullptr || slider->activity != 1) return false;
        // Away from the user scrolls towards the start.
        return Scroll_Along(*slider, -steps * Step_Of(*slider));
    }
    return false;
}

// ---- The library's operations ----

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int, int, int, int, ScrollableAreaCallback callback,
                              void* user, int) {
    SheetElement a;
    a.kind = ELEMENT_AREA;
    a.x1 = x1, a.y1 = y1, a.x2 = x2, a.y2 = y2;
    a.callback = callback;
    a.user = user;
    a.activity = 0;  // drawn from the first Change_Activity_PS (area, 1)
    return Add_Sheet_Element(a);
}

namespace {

int Add_Slider(int area_handle, int kind) {
    SheetElement* area = Find_Element(area_handle);
    if (area == nullptr || area->kind != ELEMENT_AREA) return -1;
    SheetElement s;
    s.kind = kind;
    s.owner = area_handle;
    if (kind == ELEMENT_VSLIDER)
        s.x1 = area->x2 + 3, s.x2 = area->x2 + 17, s.y1 = area->y1, s.y2 = area->y2;
    else
        s.x1 = area->x1, s.x2 = area->x2, s.y1 = area->y2 + 3, s.y2 = area->y2 + 17;
    const int handle = Add_Sheet_Element(s);
    area = Find_Element(area_handle);  // the element list may have moved
    (kind == ELEMENT_VSLIDER ? area->vslider : area->hslider) = handle;
    return handle;
}

void Set_Speed(int slider, double step) {
    SheetElement* s = Find_Element(slider);
    if (s != nullptr && (s->kind == ELEMENT_VSLIDER || s->kind == ELEMENT_HSLIDER) && step > 0) s->step = step;
}

}  // namespace

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, ELEMENT_VSLIDER); }
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, ELEMENT_HSLIDER); }
void Set_VSlider_Speed(int slider, double step, double) { Set_Speed(slider, step); }
void Set_HSlider_Speed(int slider, double step, double) { Set_Speed(slider, step); }

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
    SheetElement* a = Find_Element(area);
    if (a == nullptr || a->kind != ELEMENT_AREA) return;
    a->extent_w = std::max(0, width);
    a->extent_h = std::max(0, height);
    Scroll_Area_To(*a, a->scroll_x, a->scroll_y);
}

void Set_Scrollable_Area_PS(int area, int x, int y) {
    SheetElement* a = Find_Element(area);
    if (a != nullptr && a->kind == ELEMENT_AREA) Scroll_Area_To(*a, x, y);
}

void Inquire_Scrollable_Area_PS(int area, int* x, int* y) {
    const SheetElement* a = Find_Element(area);
    if (a == nullptr || a->kind != ELEMENT_AREA) return;
    if (x != nullptr) *x = a->scroll_x;
    if (y != nullptr) *y = a->scroll_y;
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
    SheetElement* a = Find_Element(area);
    if (a == nullptr || a->kind != ELEMENT_AREA) return;
    a->x1 = x1, a->y1 = y1, a->x2 = x2, a->y2 = y2;
    Scroll_Area_To(*a, a->scroll_x, a->scroll_y);
    for (int handle : {a->vslider, a->hslider}) {
        SheetElement* s = Find_Element(handle);
        if (s == nullptr) continue;
        if (s->kind == ELEMENT_VSLIDER)
            s->x1 = x2 + 3, s->x2 = x2 + 17, s->y1 = y1, s->y2 = y2;
        else
            s->x1 = x1, s->x2 = x2, s->y1 = y2 + 3, s->y2 = y2 + 17;
    }
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
    SheetElement* a = Find_Element(area);
    if (a != nullptr && a->kind == ELEMENT_AREA) a->frame = flag;
}

int Get_Scrollable_Area_View(int area, int* x1, int* y1, int* x2, int* y2) {
    const SheetElement* a = Find_Element(area);
    if (a == nullptr || a->kind != ELEMENT_AREA) return 0;
    if (x1 != nullptr) *x1 = a->x1;
    if (y1 != nullptr) *y1 = a->y1;
    if (x2 != nullptr) *x2 = a->x2;
    if (y2 != nullptr) *y2 = a->y2;
    return 1;
}
