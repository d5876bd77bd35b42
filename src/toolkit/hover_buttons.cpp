// Buttons, hover pictures and tooltips: the table of hover areas (one per page area of the open
// page dialogs), the tooltip and hover-picture tables of the page being built, and the tracking
// routine that the GUI library calls while a sheet waits.
//
// The tables hold view-area pixels; the routine turns them into screen pixels with the hover
// context taken by Begin_Page_Items: screen x = item x + sheet displacement x + area left -
// scroll x (y likewise).  At most one tooltip and one hover picture are shown at a time; each
// keeps the screen it covers on the library's stack of saved rectangles until it is put back.
#include "toolkit/hover_buttons.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/page_internal.h"
#include "toolkit/page_style.h"
#include "toolkit/view_area_internal.h"
#include "toolkit/view_areas.h"

namespace {

enum { MAX_HOVER_AREAS = 20, MAX_TOOLTIPS = 100, MAX_HOVER_IMAGES = 100, TOOLTIP_LINES = 5, TOOLTIP_LINE = 100 };

struct HoverArea {
    int escape_area;
    int view_area;
    int x1, y1, x2, y2;
    int* displacement_x;
    int* displacement_y;
};

struct Tooltip {
    int escape_area;
    int x1, x2, y1, y2;
    int lines;
    char text[TOOLTIP_LINES][TOOLTIP_LINE];
    int box_width, box_height;
    int v_placement, h_placement;
};

struct HoverImage {
    int escape_area;
    std::string normal;  // empty: none
    std::string hover;
    int x1, x2, y1, y2;
    int transparent;
    std::string text;
    int font;
    int text_x, text_y;
    int text_colour;
};

struct Shown {
    bool on = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen pixels
    int entry = -1;
};

HoverArea hover_areas[MAX_HOVER_AREAS];
int hover_area_count = 0;
int hover_area_overflow = 0;  // registrations beyond the table, dropped first
bool tracking = false;

// The hover context of the page being built.
int context_escape = -1, context_view = -1, context_left = -1000, context_top = -1000;
int* context_dx = nullptr;
int* context_dy = nullptr;

Tooltip tooltips[MAX_TOOLTIPS];
int tooltip_count = 0;
HoverImage hover_images[MAX_HOVER_IMAGES];
int hover_image_count = 0;

Shown shown_tip, shown_picture;

int Target_Area(int area) { return area >= 0 ? area : Get_Page_View_Area(); }

void To_Screen(int x, int y, int* sx, int* sy) {
    int scroll_x = 0, scroll_y = 0;
    if (ScrollableViewArea* slot = Get_Scrollable_View_Area(context_view)) {
        scroll_x = slot->scroll_x, scroll_y = slot->scroll_y;
        if (slot->area > 0 && slot->area != VIEW_AREA_RESERVED && slot->drawing)
            Inquire_Scrollable_Area_PS(slot->area, &scroll_x, &scroll_y);
    }
    *sx = x + (context_dx != nullptr ? *context_dx : 0) + context_left - scroll_x;
    *sy = y + (context_dy != nullptr ? *context_dy : 0) + context_top - scroll_y;
}

bool Escape_Active(int escape) { return ActivState_of_Button_PS(escape) == 1; }

// Draws on the whole screen with the drawing state kept.
struct ScreenDrawing {
    int vx1, vy1, vx2, vy2, colour;
    ScreenDrawing() {
        pxQVwp(&vx1, &vy1, &vx2, &vy2);
        colour = pxQFgc();
        pxView(0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
    }
    ~ScreenDrawing() {
        pxCol(colour);
        pxView(vx1, vy1, vx2, vy2);
        pxFlsh();
    }
};

void Put_Back(Shown& shown) {
    if (!shown.on) return;
    ScreenDrawing drawing;
    Restore_Screen_Rectangle(shown.x1, shown.y1, shown.x2, shown.y2);
    shown.on = false;
    shown.entry = -1;
}

void Show_Tooltip(int i, int sx1, int sy1, int sx2, int sy2) {
    const Tooltip& t = tooltips[i];
    const int middle = (sx1 + sx2) / 2;
    int bx1 = middle, bx2 = middle + t.box_width;
    if (t.h_placement == 3) bx1 = middle - t.box_width, bx2 = middle;
    int by1, by2;
    if (t.v_placement == 0) {
        by2 = sy1 - 5;
        by1 = by2 - t.box_height;
    } else {
        by1 = sy2 + 5;
        by2 = by1 + t.box_height;
    }
    ScreenDrawing drawing;
    Save_Screen_Rectangle(bx1, by1, bx2, by2);
    pxCol(Nearest_RGB_Color(255, 255, 255));
    pxRect(bx1, by1, bx2, by2);
    pxCol(Nearest_RGB_Color(64, 64, 64));
    pxFrame(bx1, by1, bx2, by2);
    pxCol(Nearest_RGB_Color(0, 0, 0));
    Pop_RFont(0x1000);
    for (int k = 0; k < t.lines; ++k) pxTxt(bx1 + 3, by1 + 12 + 12 * k, t.text[k]);
    Push_RFont();
    shown_tip = Shown{true, bx1, by1, bx2, by2, i};
}

void Hover_Text(const HoverImage& h, int sx, int sy) {
    if (h.text.empty()) return;
    Pop_RFont(h.font & ~0x10000);
    pxCol(h.text_colour);
    pxTxt(sx, sy, h.text.c_str());
    if (h.font & 0x10000) pxTxt(sx + 1, sy, h.text.c_str());
    Push_RFont();
}

void Draw_Picture(const std::string& file, int transparent, int x1, int y1, int x2, int y2) {
    int r = -1, g = -1, b = -1;
    if (transparent >= 0) pxQCR(transparent, &r, &g, &b);
    pxDrawPartialTransparentDIB(file.c_str(), 0, 0, -1, -1, x1, y1, x2, y2, 0, 0, r, g, b);
}

void Show_Hover_Picture(int i, int sx1, int sy1, int sx2, int sy2) {
    const HoverImage& h = hover_images[i];
    ScreenDrawing drawing;
    if (ScrollableViewArea* slot = Get_Scrollable_View_Area(context_view)) {
        int l, t, r, b;
        Get_View_Area_Screen_View(slot, &l, &t, &r, &b);
        pxView(l, t, r, b);
    }
    Save_Screen_Rectangle(sx1, sy1, sx2, sy2);
    if (!h.hover.empty()) Draw_Picture(h.hover, h.transparent, sx1, sy1, sx2, sy2);
    int tx, ty;
    To_Screen(h.text_x, h.text_y, &tx, &ty);
    Hover_Text(h, tx, ty);
    shown_picture = Shown{true, sx1, sy1, sx2, sy2, i};
}

void Leave_Hover_Picture() {
    if (!shown_picture.on) return;
    const int i = shown_picture.entry;
    const Shown was = shown_picture;
    Put_Back(shown_picture);
    if (i >= 0 && i < hover_image_count && !hover_images[i].normal.empty()) {
        ScreenDrawing drawing;
        Draw_Picture(hover_images[i].normal, hover_images[i].transparent, was.x1, was.y1, was.x2, was.y2);
    }
}

HoverImage* New_Hover_Image() {
    if (hover_image_count >= MAX_HOVER_IMAGES) return nullptr;
    HoverImage* h = &hover_images[hover_image_count];
    *h = HoverImage{};
    h->escape_area = context_escape;
    h->transparent = -1;
    return h;
}

// Rectangle of a button placed by its anchors (inclusive corners).
void Anchor_Rect(int x, int y, int width, int height, int v_anchor, int h_anchor, int half_width, int* x1, int* y1) {
    *x1 = h_anchor == 1 ? x - width : h_anchor == 4 ? x - half_width : x;
    *y1 = v_anchor == 2 ? y - height : v_anchor == 4 ? y - height / 2 : y;
}

void Click_Region(int area, int x1, int y1, int x2, int y2, int value, int* target) {
    Add_Click_Region_to_View_Area(area, x1, y1, x2, y2, value, target);
    Set_Click_Region_Cursor(area, 18);
}

// The frame and the centred text of a frame or text button; returns the text's position.
void Button_Face(int area, int x1, int y1, int width, int frame_colour, int text_colour, const char* text, int* tx,
                 int* ty) {
    const int x2 = x1 + width - 1, y2 = y1 + 17;
    Add_Line_to_View_Area(area, x1, y1, x2, y1, frame_colour);
    Add_Line_to_View_Area(area, x2, y1, x2, y2, frame_colour);
    Add_Line_to_View_Area(area, x2, y2, x1, y2, frame_colour);
    Add_Line_to_View_Area(area, x1, y2, x1, y1, frame_colour);
    const int text_width = Page_Text_Width(text, 0);
    *tx = x1 + (width - 1 - (text_width + 3)) / 2;
    *ty = y1 + 14;
    Add_Text_to_View_Area(area, *tx, *ty, text != nullptr ? text : "", 0, text_colour, 0);
}

}  // namespace

// ---- The page's hover context (toolkit/page_internal.h) ----

void Begin_Hover_Page_Items(int area) {
    Put_Back(shown_tip);
    Put_Back(shown_picture);
    tooltip_count = 0;
    hover_image_count = 0;
    context_escape = -1, context_view = area, context_left = -1000, context_top = -1000;
    context_dx = context_dy = nullptr;
    for (int i = hover_area_count - 1; i >= 0; --i)
        if (hover_areas[i].view_area == area) {
            context_escape = hover_areas[i].escape_area;
            context_left = hover_areas[i].x1;
            context_top = hover_areas[i].y1;
            context_dx = hover_areas[i].displacement_x;
            context_dy = hover_areas[i].displacement_y;
            break;
        }
}

// ---- Hover areas ----

void Register_Hover_Area(int escape_area, int view_area, int x1, int y1, int x2, int y2, int* displacement_x,
                         int* displacement_y) {
    if (hover_area_count >= MAX_HOVER_AREAS) {
        ++hover_area_overflow;
        return;
    }
    hover_areas[hover_area_count++] = HoverArea{escape_area, view_area, x1, y1, x2, y2, displacement_x, displacement_y};
    if (!tracking) {
        Define_Call_Allways_Function(Track_Hover_Help);
        Activate_Call_Allways_Function(1);
        tracking = true;
    }
}

void Unregister_Hover_Area(void) {
    if (hover_area_overflow > 0) {
        --hover_area_overflow;
        return;
    }
    if (hover_area_count > 0) --hover_area_count;
    if (hover_area_count == 0 && tracking) {
        Put_Back(shown_tip);
        Put_Back(shown_picture);
        Activate_Call_Allways_Function(0);
        tracking = false;
    }
}

void Resume_Hover_Tracking(int flag) { Activate_Call_Allways_Function(flag != 0 && tracking ? 1 : 0); }

int Is_Hover_Tracking_On(void) { return tracking ? 1 : 0; }

// ---- Tooltips ----

void Set_Last_Item_Tooltip(const char* text, int v_placement, int h_placement) {
    const LastItemRect* last = Get_Last_Item_Rect();
    if (!tracking || last->state == 0 || text == nullptr || tooltip_count >= MAX_TOOLTIPS) return;
    Tooltip& t = tooltips[tooltip_count];
    std::memset(&t, 0, sizeof t);
    int line = 0, length = 0;
    for (const char* p = text; *p != '\0' && line < TOOLTIP_LINES; ++p) {
        if (*p == '\n') {
            ++line, length = 0;
            continue;
        }
        if (length == TOOLTIP_LINE - 1) {  // a line of 99 characters goes on in the next
            if (++line == TOOLTIP_LINES) break;
            length = 0;
        }
        t.text[line][length++] = *p;
    }
    t.lines = std::min(line + 1, static_cast<int>(TOOLTIP_LINES));
    int widest = 0;
    for (int k = 0; k < t.lines; ++k) widest = std::max(widest, Page_Text_Width(t.text[k], 0x1000));
    t.box_width = widest + 3 + 6;
    t.box_height = t.lines * 12 + 6;
    t.escape_area = context_escape;
    t.x1 = last->x1, t.y1 = last->y1, t.x2 = last->x2, t.y2 = last->y2;
    t.v_placement = v_placement;
    t.h_placement = h_placement;
    ++tooltip_count;
}

// ---- Buttons ----

int Add_Image_Click_Area(int area, int x, int y, int height, int width, int v_anchor, int h_anchor,
                         const char* active_picture, const char* inactive_picture, int transparent, int value,
                         int* target, int active_value) {
    area = Target_Area(area);
    if (area < 0) return 0;
    int x1, y1;
    Anchor_Rect(x, y, width, height, v_anchor, h_anchor, width / 2, &x1, &y1);
    const int x2 = x1 + width - 1, y2 = y1 + height - 1;
    if (active_value) {
        if (active_picture != nullptr) Add_Bitmap_to_View_Area(area, active_picture, x1, y1, x2, y2, transparent);
        Click_Region(area, x1, y1, x2, y2, value, target);
    } else if (inactive_picture != nullptr) {
        Add_Bitmap_to_View_Area(area, inactive_picture, x1, y1, x2, y2, transparent);
    }
    Set_Last_Item_Rect(x1, y1, x2, y2, active_value);
    return width;
}

int Add_Hover_Image_Button(int area, int x, int y, int height, int width, int v_anchor, int h_anchor,
                           const char* active_picture, const char* inactive_picture, const char* active_hover,
                           const char* inactive_hover, int transparent, int value, int* target, int active_value) {
    if (!tracking) return 0;
    const int w = Add_Image_Click_Area(area, x, y, height, width, v_anchor, h_anchor, active_picture, inactive_picture,
                                       transparent, value, target, active_value);
    if (w == 0) return 0;
    const char* normal = active_value ? active_picture : inactive_picture;
    const char* hover = active_value ? active_hover : inactive_hover;
    if (hover == nullptr) return w;
    if (HoverImage* h = New_Hover_Image()) {
        const LastItemRect* last = Get_Last_Item_Rect();
        h->normal = normal != nullptr ? normal : "";
        h->hover = hover;
        h->x1 = last->x1, h->y1 = last->y1, h->x2 = last->x2, h->y2 = last->y2;
        h->transparent = transparent;
        ++hover_image_count;
    }
    return w;
}

int Add_Frame_Button(int area, int x, int y, int width, int v_anchor, int h_anchor, int text_colour,
                     int frame_colour, int, const char* text, int value, int* target, int active_value) {
    if (!tracking) return 0;
    area = Target_Area(area);
    if (area < 0) return 0;
    int x1, y1, tx, ty;
    Anchor_Rect(x, y, width, 18, v_anchor, h_anchor, (width - 1) / 2, &x1, &y1);
    const int x2 = x1 + width - 1, y2 = y1 + 17;
    if (!active_value) {
        Button_Face(area, x1, y1, width, Nearest_RGB_Color(196, 196, 196), Page_Grey_Colour(), text, &tx, &ty);
        Set_Last_Item_Rect(x1, y1, x2, y2, 0);
        return width;
    }
    Button_Face(area, x1, y1, width, frame_colour, text_colour, text, &tx, &ty);
    Click_Region(area, x1, y1, x2, y2, value, target);
    Set_Last_Item_Rect(x1, y1, x2, y2, active_value);
    if (HoverImage* h = New_Hover_Image()) {
        h->x1 = x1, h->y1 = y1, h->x2 = x2, h->y2 = y2;
        h->text = text != nullptr ? text : "";
        h->font = 0x10000;
        h->text_x = tx, h->text_y = ty;
        h->text_colour = text_colour;
        ++hover_image_count;
    }
    return width;
}

int Add_Text_Button(int area, int x, int y, int width, int v_anchor, int h_anchor, const char* text, int value,
                    int* target, int active_value) {
    if (!tracking) return 0;
    area = Target_Area(area);
    if (area < 0) return 0;
    int x1, y1, tx, ty;
    Anchor_Rect(x, y, width, 18, v_anchor, h_anchor, (width - 1) / 2, &x1, &y1);
    const int x2 = x1 + width - 1, y2 = y1 + 17;
    const int white = Nearest_RGB_Color(255, 255, 255);
    const int text_colour = active_value ? Nearest_RGB_Color(0, 0, 0) : Page_Grey_Colour();
    Add_Bitmap_to_View_Area(area, active_value ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp", x1, y1, x2, y2, white);
    Button_Face(area, x1, y1, width, active_value ? Nearest_RGB_Color(144, 144, 144) : Nearest_RGB_Color(196, 196, 196),
                text_colour, text, &tx, &ty);
    if (active_value) Click_Region(area, x1, y1, x2, y2, value, target);
    Set_Last_Item_Rect(x1, y1, x2, y2, active_value);
    if (HoverImage* h = New_Hover_Image()) {
        h->normal = active_value ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp";
        h->hover = active_value ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp";
        h->x1 = x1, h->y1 = y1, h->x2 = x2, h->y2 = y2;
        h->transparent = white;
        h->text = text != nullptr ? text : "";
        h->font = 0;
        h->text_x = tx, h->text_y = ty;
        h->text_colour = text_colour;
        ++hover_image_count;
    }
    return width;
}

void Add_Image_Radio(int area, int x, int y, int own, int* variable, const char* selected_active,
                     const char* unselected_active, const char* selected_inactive, const char* unselected_inactive,
                     int* active) {
    area = Target_Area(area);
    if (area < 0) return;
    const int white = Nearest_RGB_Color(255, 255, 255);
    Add_Radio_Button_to_View_Area(area, x + 20, y, "", Get_Page_Font(), white, own, variable, active);
    const bool on = active == nullptr || *active != 0;
    const bool selected = variable != nullptr && *variable == own;
    const char* picture = on ? (selected ? selected_active : unselected_active)
                             : (selected ? selected_inactive : unselected_inactive);
    if (picture != nullptr) Add_Bitmap_to_View_Area(area, picture, x, y - 10, x + 12, y + 2, white);
    Set_Last_Item_Rect(x, y - 10, x + 12, y + 2, on);
}

void Add_Image_Check(int area, int x, int y, int* flag, const char* set_active, const char* clear_active,
                     const char* set_inactive, const char* clear_inactive, int* active) {
    area = Target_Area(area);
    if (area < 0) return;
    const int white = Nearest_RGB_Color(255, 255, 255);
    Add_Check_Box_to_View_Area(area, x + 20, y, "", Get_Page_Font(), white, flag, active);
    const bool on = active == nullptr || *active != 0;
    const bool set = flag != nullptr && *flag != 0;
    const char* picture = on ? (set ? set_active : clear_active) : (set ? set_inactive : clear_inactive);
    if (picture != nullptr) Add_Bitmap_to_View_Area(area, picture, x, y - 10, x + 12, y + 2, white);
    Set_Last_Item_Rect(x, y - 10, x + 12, y + 2, on);
}

int Add_Delete_All_Button(int x, int y, const char* tooltip, int value, int* target, int* active) {
    const int area = Get_Page_View_Area();
    if (area < 0) return 0;
    Add_Bitmap_Button_to_View_Area(area, x, y, 51, 36, "SniGrImportButton.bmp", 36, Nearest_RGB_Color(198, 222, 228),
                                   18, tooltip, value, target, active);
    return Add_Page_Label(x + 51, y + 12, ".... alle Lastkollektive löschen"_cp, active);
}

int Add_Member_Import_Button(int x, int y, const char* label, int value, int* target, int* active) {
    static int offered = 0;  // the item-active flag of the button: the caller's flag, 0 without the tool
    const int area = Get_Page_View_Area();
    if (area < 0) return 0;
    char text[100];
    std::snprintf(text, sizeof text, "%s", label != nullptr ? label : "Lagergrößen importieren aus "_cp);
    offered = Check_VirEriro_Present() ? (active == nullptr ? 1 : *active) : 0;
    const int x_tool = x + Add_Page_Label(x, y, text, &offered);
    if (offered) Add_Bitmap_to_View_Area(area, "SniY3.bmp", x_tool, y - 12, x_tool + 55, y + 2, Nearest_RGB_Color(255, 255, 255));
    else Add_Page_Label(x_tool, y, "Y3-", &offered);
    const int x_button = x_tool + 21 + Add_Page_Label(x_tool + 21, y, "Programmen ...", &offered) + 3;
    Add_Bitmap_Button_to_View_Area(area, x_button, y - 23, 51, 33, "SniGrImportButton.bmp", 0,
                                   Nearest_RGB_Color(255, 255, 255), 18, "Werte aus RVQ-Bauteil\nimportieren", value,
                                   target, &offered);
    return x_button - x + 51;
}

int Add_File_Import_Button(int x, int y, const char* label, int value, int* target, int* active) {
    static int offered = 0;  // the item-active flag of the button: a copy of the caller's flag
    const int area = Get_Page_View_Area();
    if (area < 0) return 0;
    char text[256];
    std::snprintf(text, sizeof text, "%s Datei ...", label != nullptr ? label : "Lastkollektive importieren aus");
    offered = active == nullptr ? 1 : *active;
    const int width = Add_Page_Label(x, y, text, &offered);
    Add_Bitmap_Button_to_View_Area(area, x + width + 3, y - 16, 51, 36, "SniGrImportButton.bmp", 76,
                                   Nearest_RGB_Color(255, 255, 255), 18, "Werte aus ASCII-Datei\nimportieren", value,
                                   target, &offered);
    return width + 54;
}

int Add_Explorer_Button(int x, int y, int value, int* target, int* active) {
    const int area = Get_Page_View_Area();
    if (area < 0) return 0;
    Add_Bitmap_Button_to_View_Area(area, x, y, 38, 38, "deskbuts.bmp", 250, Nearest_RGB_Color(255, 251, 240), 18,
                                   "Aufruf Eplorer um Datei zu finden", value, target, active);
    return 38;
}

// ---- Tracking ----

void Track_Hover_Help(void) {
    const int mx = M_XPOS, my = M_YPOS;
    // tooltips: the first whose item holds the mouse strictly inside
    int tip = -1, tx1 = 0, ty1 = 0, tx2 = 0, ty2 = 0;
    for (int i = 0; i < tooltip_count && tip < 0; ++i) {
        const Tooltip& t = tooltips[i];
        if (!Escape_Active(t.escape_area)) continue;
        int x1, y1, x2, y2;
        To_Screen(t.x1, t.y1, &x1, &y1);
        To_Screen(t.x2, t.y2, &x2, &y2);
        if (mx > std::min(x1, x2) && mx < std::max(x1, x2) && my > std::min(y1, y2) && my < std::max(y1, y2))
            tip = i, tx1 = x1, ty1 = y1, tx2 = x2, ty2 = y2;
    }
    if (tip >= 0 && shown_tip.on && shown_tip.entry != tip) Put_Back(shown_tip);
    if (tip >= 0 && !shown_tip.on) Show_Tooltip(tip, tx1, ty1, tx2, ty2);
    if (tip < 0) Put_Back(shown_tip);

    // hover pictures: the last entry whose rectangle holds the mouse
    int picture = -1, px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    for (int i = 0; i < hover_image_count; ++i) {
        const HoverImage& h = hover_images[i];
        if (!Escape_Active(h.escape_area)) continue;
        int x1, y1, x2, y2;
        To_Screen(h.x1, h.y1, &x1, &y1);
        To_Screen(h.x2, h.y2, &x2, &y2);
        if (mx >= x1 && mx <= x2 && my >= y1 && my <= y2) picture = i, px1 = x1, py1 = y1, px2 = x2, py2 = y2;
    }
    if (picture >= 0 && shown_picture.on && shown_picture.entry != picture) Leave_Hover_Picture();
    if (picture >= 0 && !shown_picture.on) Show_Hover_Picture(picture, px1, py1, px2, py2);
    if (picture < 0) Leave_Hover_Picture();
}

int Get_Tooltip_Count(void) { return tooltip_count; }
int Get_Hover_Image_Count(void) { return hover_image_count; }

void Get_Tooltip_Box(int i, int* width, int* height, int* lines) {
    if (i < 0 || i >= tooltip_count) return;
    *width = tooltips[i].box_width;
    *height = tooltips[i].box_height;
    *lines = tooltips[i].lines;
}

const char* Get_Tooltip_Line(int i, int line) {
    if (i < 0 || i >= tooltip_count || line < 0 || line >= TOOLTIP_LINES) return "";
    return tooltips[i].text[line];
}

void Reset_Hover_Buttons(void) {
    shown_tip = Shown{};
    shown_picture = Shown{};
    hover_area_count = 0;
    hover_area_overflow = 0;
    tracking = false;
    tooltip_count = 0;
    hover_image_count = 0;
    context_escape = -1, context_view = -1, context_left = -1000, context_top = -1000;
    context_dx = context_dy = nullptr;
    Define_Call_Allways_Function(nullptr);
}
