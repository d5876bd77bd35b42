// Drawing of a scrollable view area: frame, background and every item in list order at the
// current scroll position, clipped to the view.  Reads the slot and its items, changes neither.
//
// A content point (x, y) is drawn at (view left + x - scroll x, view top + y - scroll y); texts
// are placed by the start of their baseline and fields draw their frame around the text.
// Lines, rectangles, mask pictures, library images and picture choices wholly outside the view
// are skipped cheaply; texts have their own vertical test; pictures, bitmaps and owner-drawn
// items are always drawn and left to the viewport.
#include <algorithm>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/text_editor.h"
#include "toolkit/view_area_internal.h"
#include "toolkit/view_areas.h"

namespace {

struct FieldColours {
    int grey, black, white;
};

const FieldColours& Field_Colours() {
    static const FieldColours colours{Nearest_Color_Index(96, 96, 96),  // inactive: still 4.5:1 on the page
                                      Nearest_Color_Index(0, 0, 0),
                                      Nearest_Color_Index(255, 255, 255)};
    return colours;
}

// A one-bit picture built from rows of '#' (set) and '.' (clear) into pxMask's layout, when the
// program is compiled (no work and no written page at the program's start).
struct ViewAreaMaskBits {
    unsigned char bits[13 * 2];
    constexpr explicit ViewAreaMaskBits(const char* const rows[], int height) : bits{} {
        for (int y = 0; y < height; ++y)
            for (int x = 0; rows[y][x] != '\0'; ++x)
                if (rows[y][x] == '#') bits[y * 2 + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
};

constexpr const char* Checked_Box_Rows[13] = {
    "#############", "#############", "##.........##", "##.........##", "##.......#.##",
    "##......##.##", "##.#...##..##", "##.##.##...##", "##..###....##", "##...#.....##",
    "##.........##", "#############", "#############",
};
constexpr const char* Empty_Box_Rows[13] = {
    "#############", "#############", "##.........##", "##.........##", "##.........##",
    "##.........##", "##.........##", "##.........##", "##.........##", "##.........##",
    "##.........##", "#############", "#############",
};
constexpr const char* Radio_On_Rows[12] = {
    "....####....", "..########..", ".###....###.", ".##......##.", "##...##...##", "##..####..##",
    "##..####..##", "##...##...##", ".##......##.", ".###....###.", "..########..", "....####....",
};
constexpr const char* Radio_Off_Rows[12] = {
    "....####....", "..########..", ".###....###.", ".##......##.", "##........##", "##........##",
    "##........##", "##........##", ".##......##.", ".###....###.", "..########..", "....####....",
};
constexpr const char* Drop_Down_Rows[13] = {
    "#############", "#...........#", "#...........#", "#...........#", "#..#######..#",
    "#...#####...#", "#....###....#", "#.....#.....#", "#...........#", "#...........#",
    "#...........#", "#...........#", "#############",
};

constexpr ViewAreaMaskBits Checked_Box(Checked_Box_Rows, 13);
constexpr ViewAreaMaskBits Empty_Box(Empty_Box_Rows, 13);
constexpr ViewAreaMaskBits Radio_On(Radio_On_Rows, 12);
constexpr ViewAreaMaskBits Radio_Off(Radio_Off_Rows, 12);
constexpr ViewAreaMaskBits Drop_Down_Button(Drop_Down_Rows, 13);

struct DrawView {
    int scroll_x, scroll_y, left, top, right, bottom;
    int X(int x) const { return left + x - scroll_x; }
    int Y(int y) const { return top + y - scroll_y; }
    // a rectangle of content pixels wholly outside the view
    bool Out_Of_View(int x1, int y1, int x2, int y2) const {
        if (std::min(Y(y1), Y(y2)) > bottom || std::min(X(x1), X(x2)) > right) return true;
        return std::max(x1, x2) - scroll_x < 0 || std::max(y1, y2) - scroll_y < 0;
    }
};

int Even_Width(int n) { return n + (n & 1); }
int Odd_Height(int n) { return n | 1; }

void Text_With_Bold(int x, int y, const char* text, int bold) {
    pxTxt(x, y, text);
    if (bold) pxTxt(x + 1, y, text);
}

void Dotted_Field_Frame(int x1, int y1, int x2, int y2) {
    pxSULn(0xaaaaaaaau);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y2, x2, y2);
    pxLine(x1, y1, x1, y2);
    pxLine(x2, y1, x2, y2);
    pxSLn(0);
}

void Draw_Text_Item(const ViewAreaItem* item, const DrawView& v, const ScrollableViewArea* slot) {
    const int X = v.X(item->x1), Y = v.Y(item->y1);
    if (Y < v.top || Y > v.bottom + 12 || X > v.right) return;
    Pop_RFont(item->font);
    if (item->x2 == 2 || item->x2 == 3) {
        const double a = item->x2 == 2 ? 0.65 : 0.9;
        const double b = item->x2 == 2 ? 0.35 : 0.09999999999999998;
        int br, bg, bb, cr, cg, cb;
        pxQCR(slot->background, &br, &bg, &bb);
        pxQCR(item->colour, &cr, &cg, &cb);
        pxFgc(Nearest_RGB_Color(static_cast<int>(a * br + b * cr), static_cast<int>(a * bg + b * cg),
                                static_cast<int>(a * bb + b * cb)));
        pxTxt(X + 1, Y, item->text);
    }
    pxFgc(item->colour);
    Text_With_Bold(X, Y, item->text, item->x2 == 1);
    Push_RFont();
}

void Draw_Rotated_Text(const ViewAreaItem* item, const DrawView& v) {
    const int X = v.X(item->x1), Y = v.Y(item->y1);
    const int length = static_cast<int>(std::strlen(item->text));
    Pop_RFont(item->font);
    pxFgc(item->colour);
    pxBTxt(X, Y, X, Y, item->text, length, item->y2);
    if (item->x2 == 1) {
        int bx = X, by = Y;
        if (item->y2 == 512) bx = X - 1;
        else if (item->y2 == 1024) by = Y + 1;
        else if (item->y2 == 256) by = Y - 1;
        else bx = X + 1;
        pxBTxt(bx, by, bx, by, item->text, length, item->y2);
    }
    Push_RFont();
}

void Draw_Toggle(const ViewAreaItem* item, const DrawView& v) {
    const int X = v.X(item->x1), Y = v.Y(item->y1);
    const int colour = View_Area_Item_Active(item) ? item->colour : Field_Colours().grey;
    Pop_RFont(item->font);
    pxFgc(colour);
    if (item->text != nullptr) Text_With_Bold(X, Y, item->text, item->x2 == 1);
    Push_RFont();
    const bool check_box = item->kind == VIEW_ITEM_CHECK_BOX;
    const bool on = item->value != nullptr && (check_box ? *item->value != 0 : *item->value == item->aux);
    const std::intptr_t image = on ? item->user.image : item->aux3.value;
    if (image != 0) {
        Draw_TreeViewImage(static_cast<int>(image), X - 13, Y - 3, item->colour);
    } else if (check_box) {
        pxMask(X - 20, Y - 10, X - 8, Y + 2, on ? Checked_Box.bits : Empty_Box.bits, 2);
    } else {
        pxMask(X - 20, Y - 10, X - 9, Y + 1, on ? Radio_On.bits : Radio_Off.bits, 2);
    }
}

void Draw_Selectable_Text(const ViewAreaItem* item, const DrawView& v) {
    const int X = v.X(item->x1), Y = v.Y(item->y1);
    Pop_RFont(item->font);
    if (item->list.shared != nullptr && *item->list.shared == item->aux3.value) {
        pxFgc(item->aux2);
        pxRect(X - 2, Y - 10, X + Get_Text_Pixel_Width(item->text) + 4, Y + 2);
    }
    pxFgc(item->colour);
    Text_With_Bold(X, Y, item->text, item->x2 == 1);
    Push_RFont();
}

// Number field (10) and text field (15).
void Draw_Edit_Field(const ViewAreaItem* item, const DrawView& v) {
    const int X = v.X(item->x1), Y = v.Y(item->y1);
    const bool active = View_Area_Item_Active(item);
    char text[512];
    if (item->kind == VIEW_ITEM_NUMBER_FIELD) {
        Format_View_Area_Number(item, text, sizeof text);
    } else {
        std::strncpy(text, item->text, sizeof text - 1);
        text[sizeof text - 1] = '\0';
        if (item->y2 >= 0 && item->y2 < static_cast<int>(sizeof text)) text[item->y2] = '\0';
    }
    Pop_RFont(item->font);
    const int W = Even_Width(Get_Text_Pixel_Width(text));
    if (active) {
        pxFgc(Field_Colours().white);
        pxRect(X - 6, Y - 13, X + W + 6, Y + 5);
    }
    const char* shown = text;
    if (!active && item->text2 != nullptr) {
        pxSFnt(4096);
        shown = item->text2;
    }
    pxFgc(item->colour);
    Text_With_Bold(X, Y, shown, item->x2 == 1);
    Push_RFont();
    pxFgc(active ? Field_Colours().black : Field_Colours().grey);
    Dotted_Field_Frame(X - 7, Y - 13, X + W + 7, Y + 5);
}

void Draw_Choice_List(const ViewAreaItem* item, const DrawView& v) {
    const int X = v.X(item->x1), Y = v.Y(item->y1);
    const bool active = View_Area_Item_Active(item);
    const int W = Even_Width(item->aux);
    if (active) {
        pxFgc(Field_Colours().white);
        pxRect(X - 6, Y - 13, X + W + 24, Y + 5);
    }
    const int index = *item->value;
    if (item->list.entries != nullptr && index >= 0 && index < item->aux2) {
        const ViewAreaChoiceEntry& entry = item->list.entries[index];
        const bool narrowed = X + W + 6 < v.right;
        if (narrowed) pxView(v.left, v.top, X + W + 6, v.bottom);
        Pop_RFont(item->font);
        pxFgc(entry.colour);
        Text_With_Bold(X, Y, entry.text == nullptr ? "" : entry.text, item->x2 == 1);
        Push_RFont();
        if (narrowed) pxView(v.left, v.top, v.right, v.bottom);
    }
    pxFgc(active ? Field_Colours().black : Field_Colours().grey);
    Dotted_Field_Frame(X - 7, Y - 13, X + W + 25, Y + 5);
    pxMask(X + W + 10, Y - 10, X + W + 22, Y + 2, Drop_Down_Button.bits, 2);
}

void Draw_Picture_Choice(const ViewAreaItem* item, const DrawView& v) {
    const int w = item->x2, h = item->y2;
    const int B = Even_Width(w) + 20, K = Odd_Height(h) + 5;
    if (v.Out_Of_View(item->x1, item->y1, item->x1 + B, item->y1 + K)) return;
    const int X = v.X(item->x1), Y = v.Y(item->y1);
    const bool active = View_Area_Item_Active(item);
    if (active) {
        pxFgc(Field_Colours().white);
        pxRect(X, Y, X + B, Y + K);
    }
    pxFgc(active ? Field_Colours().black : Field_Colours().grey);
    Dotted_Field_Frame(X, Y, X + B, Y + K);
    pxMask(X + B - 15, Y + 3, X + B - 3, Y + 15, Drop_Down_Button.bits, 2);
    const int column = active ? 0 : 1;
    const int index = *item->value;
    pxDrawPartialTransparentDIB(item->text, column * w, index * h, column * w + w, index * h + h, X + 3, Y + 3,
                                X + w + 2, Y + h + 2, 201, -1, 255, 255, 255);
}

void Draw_Editor(ViewAreaItem* item, const DrawView& v) {
    const int X1 = v.X(item->x1), Y1 = v.Y(item->y1), X2 = v.X(item->x2), Y2 = v.Y(item->y2);
    if (item->aux) {
        pxFgc(View_Area_Item_Active(item) ? Field_Colours().black : Field_Colours().grey);
        Dotted_Field_Frame(X1, Y1, X2, Y2);
    }
    Draw_Text_Editor(item, X1, Y1, X2, Y2);
}

void Draw_View_Area_Item(ViewAreaItem* item, const DrawView& v, const ScrollableViewArea* slot) {
    switch (item->kind) {
    case VIEW_ITEM_TEXT:
        Draw_Text_Item(item, v, slot);
        break;
    case VIEW_ITEM_LINE:
        if (v.Out_Of_View(item->x1, item->y1, item->x2, item->y2)) break;
        pxFgc(item->colour);
        pxLine(v.X(item->x1), v.Y(item->y1), v.X(item->x2), v.Y(item->y2));
        break;
    case VIEW_ITEM_BITMAP: {
        int r, g, b;
        pxQCR(item->colour, &r, &g, &b);
        const int sx = item->aux ? 0 : v.scroll_x, sy = item->aux ? 0 : v.scroll_y;
        pxDrawTransparentDIB(item->text, v.left + item->x1 - sx, v.top + item->y1 - sy, v.left + item->x2 - sx,
                             v.top + item->y2 - sy, 201, -1, r, g, b);
        break;
    }
    case VIEW_ITEM_OWNER_DRAWN:
        if (item->draw_callback != nullptr)
            item->draw_callback(v.X(item->x1), v.Y(item->y1), v.X(item->x2), v.Y(item->y2), item->user.data);
        break;
    case VIEW_ITEM_MASK_PICTURE: {
        const ViewAreaMaskPicture* m = item->user.mask;
        if (v.Out_Of_View(item->x1, item->y1, item->x1 + m->width - 1, item->y1 + m->height - 1)) break;
        pxFgc(item->colour);
        const int X = v.X(item->x1), Y = v.Y(item->y1);
        pxMask(X, Y, X + m->width - 1, Y + m->height - 1, m->bits, m->mode);
        break;
    }
    case VIEW_ITEM_ROTATED_TEXT:
        Draw_Rotated_Text(item, v);
        break;
    case VIEW_ITEM_CHECK_BOX:
    case VIEW_ITEM_RADIO_BUTTON:
        Draw_Toggle(item, v);
        break;
    case VIEW_ITEM_SELECTABLE_TEXT:
        Draw_Selectable_Text(item, v);
        break;
    case VIEW_ITEM_NUMBER_FIELD:
    case VIEW_ITEM_TEXT_FIELD:
        Draw_Edit_Field(item, v);
        break;
    case VIEW_ITEM_FILLED_RECTANGLE:
        if (v.Out_Of_View(item->x1, item->y1, item->x2, item->y2)) break;
        pxFgc(item->colour);
        pxRect(v.X(item->x1), v.Y(item->y1), v.X(item->x2), v.Y(item->y2));
        break;
    case VIEW_ITEM_IMAGE:
        if (v.Out_Of_View(item->x1, item->y1, item->x2, item->y2)) break;
        Draw_TreeViewImage(static_cast<int>(item->aux3.value), v.left + (item->x1 + item->x2) / 2 - v.scroll_x,
                           v.top + (item->y1 + item->y2) / 2 - v.scroll_y, item->colour);
        break;
    case VIEW_ITEM_CHOICE_LIST:
        Draw_Choice_List(item, v);
        break;
    case VIEW_ITEM_PICTURE_CHOICE:
        Draw_Picture_Choice(item, v);
        break;
    case VIEW_ITEM_BITMAP_BUTTON: {
        const int w = item->x2 - item->x1, h = item->y2 - item->y1;
        const int cell = View_Area_Item_Active(item) ? 1 : 0;
        int r, g, b;
        pxQCR(item->aux2, &r, &g, &b);
        pxDrawPartialTransparentDIB(item->text, cell * w, item->aux, cell * w + w - 1, item->aux + h - 1,
                                    v.X(item->x1), v.Y(item->y1), v.X(item->x2) - 1, v.Y(item->y2) - 1, 201, -1, r, g,
                                    b);
        break;
    }
    case VIEW_ITEM_TEXT_EDITOR:
        Draw_Editor(item, v);
        break;
    default:  // click regions and markers are not drawn
        break;
    }
}

}  // namespace

void Draw_Scrollable_View_Area_Items(int scroll_x, int scroll_y, int left, int top, int right, int bottom,
                                     ScrollableViewArea* slot) {
    if (slot == nullptr) return;
    const int keep_colour = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    if (slot->frame_flag) Draw_Funny_Area_to_PS(4, left - 2, top - 2, right + 2, bottom + 2, 0);
    pxView(left, top, right, bottom);
    const int previous = pxBuff(-1);
    pxFgc(slot->background);
    pxRect(left, top, right, bottom);
    const DrawView view{scroll_x, scroll_y, left, top, right, bottom};
    for (ViewAreaItem* item = slot->first; item != nullptr; item = item->next) Draw_View_Area_Item(item, view, slot);
    pxBuff(previous);
    pxFgc(keep_colour);
    pxView(vx1, vy1, vx2, vy2);
}
