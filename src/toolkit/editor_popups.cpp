// The context menu and the special-character table of the multi-line text editor.
//
// Each pop-up draws a white box with a black frame over the screen (viewport: the whole screen),
// follows the mouse with a highlight, and reads the input queue until a choice or a cancel; the
// screen under the box is saved before and restored after.  A close request of the window stays
// queued for the sheet; without a window, running out of queued input cancels.
#include "toolkit/editor_popups.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"

namespace {

// The table leaves out the bytes 0xAE and 0xAF ("«", "»"): the stored text blocks use them as
// piece delimiters.
const char* const kSpecialCharacters = "°²³¹µ±×÷·¬½¼¾§¶¿¡©®¦øØæÆåÅçÇñÑéèêáàâóòúù"_cp;

struct EditorPopupBox {
    int left, top, right, bottom;
};

// A box of the size w x h near (x, y), kept on the screen.
EditorPopupBox Place_Editor_Popup(int x, int y, int w, int h) {
    EditorPopupBox b{};
    b.left = std::max(0, std::min(x + 2, Get_NPIXEL_X() - 1 - w));
    b.top = std::max(0, std::min(y + 2, Get_NPIXEL_Y() - 1 - h));
    b.right = b.left + w;
    b.bottom = b.top + h;
    return b;
}

bool Inside_Editor_Popup(const EditorPopupBox& b, int x, int y) {
    return x > b.left && x < b.right && y > b.top && y < b.bottom;
}

void Draw_Editor_Popup_Frame(const EditorPopupBox& b) {
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(b.left, b.top, b.right, b.bottom);
    pxFgc(Nearest_Color_Index(0, 0, 0));
    pxFrame(b.left, b.top, b.right, b.bottom);
}

// What one event means to a pop-up.
enum EditorPopupAction { POPUP_NOTHING, POPUP_HOVER, POPUP_CHOOSE, POPUP_CANCEL, POPUP_KEY };

// Takes the next event: a pointer over the box highlights (hover), a button let go inside
// chooses, a button pressed outside or Esc cancels; other keys are handed back as their code.
EditorPopupAction Next_Editor_Popup_Action(const EditorPopupBox& b, int* key) {
    if (getkeymask() == 1) return POPUP_CANCEL;
    InputEvent e{};
    if (!Take_Input_Event(&e, -1)) return POPUP_CANCEL;
    switch (e.kind) {
    case INPUT_MOUSE_MOVE:
        return POPUP_HOVER;
    case INPUT_BUTTON_DOWN:
        return Inside_Editor_Popup(b, e.x, e.y) ? POPUP_HOVER : POPUP_CANCEL;
    case INPUT_BUTTON_UP:
        return Inside_Editor_Popup(b, e.x, e.y) ? POPUP_CHOOSE : POPUP_NOTHING;
    case INPUT_CLOSE:
        Put_Back_Input_Event(&e);
        return POPUP_CANCEL;
    case INPUT_KEY:
    case INPUT_TEXT:
        *key = Key_Code_Of_Event(&e);
        return *key == KEY_ESC ? POPUP_CANCEL : POPUP_KEY;
    default:
        return POPUP_NOTHING;
    }
}

// Runs a pop-up of count cells: cell_at gives the cell under a screen point (-1 none), draw
// paints the box with one cell highlighted (-1 none), step moves the highlight for a key
// (returns the new one).  The chosen cell or -1.
template <class CellAt, class Draw, class Step>
int Run_Editor_Popup(const EditorPopupBox& b, CellAt cell_at, Draw draw, Step step) {
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    const int keep_colour = pxQFgc();
    pxView(0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
    Save_Screen_Rectangle(b.left, b.top, b.right, b.bottom);
    Pop_RFont(0x1000);
    int highlight = -1, chosen = -1;
    draw(highlight);
    for (bool open = true; open;) {
        int key = -1;
        switch (Next_Editor_Popup_Action(b, &key)) {
        case POPUP_HOVER: {
            const int cell = cell_at(M_XPOS, M_YPOS);
            if (cell != highlight) draw(highlight = cell);
            break;
        }
        case POPUP_CHOOSE:
            chosen = cell_at(M_XPOS, M_YPOS);
            open = chosen < 0;
            break;
        case POPUP_CANCEL:
            open = false;
            break;
        case POPUP_KEY:
            if (key == KEY_ENTER && highlight >= 0) {
                chosen = highlight;
                open = false;
            } else {
                const int next = step(highlight, key);
                if (next != highlight) draw(highlight = next);
            }
            break;
        default:
            break;
        }
    }
    Push_RFont();
    Restore_Screen_Rectangle(b.left, b.top, b.right, b.bottom);
    pxFgc(keep_colour);
    pxView(vx1, vy1, vx2, vy2);
    return chosen;
}

}  // namespace

int Run_Editor_Context_Menu(int x, int y, const EditorMenuEntry* entries, int count) {
    if (entries == nullptr || count <= 0) return -1;
    int widest = 0;
    for (int i = 0; i < count; ++i) widest = std::max(widest, static_cast<int>(std::strlen(entries[i].text)));
    const EditorPopupBox b = Place_Editor_Popup(x, y, 8 * widest + 4 * EDITOR_MENU_MARGIN + 8,
                                       count * EDITOR_MENU_ROW + 2 * EDITOR_MENU_MARGIN);
    auto cell_at = [&](int mx, int my) {
        if (!Inside_Editor_Popup(b, mx, my)) return -1;
        const int i = (my - b.top - EDITOR_MENU_MARGIN) / EDITOR_MENU_ROW;
        return my >= b.top + EDITOR_MENU_MARGIN && i < count && entries[i].active ? i : -1;
    };
    auto draw = [&](int highlight) {
        Draw_Editor_Popup_Frame(b);
        for (int i = 0; i < count; ++i) {
            const int top = b.top + EDITOR_MENU_MARGIN + i * EDITOR_MENU_ROW;
            if (i == highlight) {
                pxFgc(Nearest_Color_Index(153, 180, 209));
                pxRect(b.left + 2, top, b.right - 2, top + EDITOR_MENU_ROW - 1);
            }
            pxFgc(entries[i].active ? Nearest_Color_Index(0, 0, 0) : Nearest_Color_Index(150, 150, 150));
            pxTxt(b.left + 2 * EDITOR_MENU_MARGIN + 4, top + 13, entries[i].text);
        }
    };
    auto step = [&](int highlight, int key) {
        const int dir = key == KEY_DOWN ? 1 : key == KEY_UP ? -1 : 0;
        if (dir == 0) return highlight;
        for (int k = 1; k <= count; ++k) {
            const int i = ((highlight < 0 ? (dir > 0 ? -1 : 0) : highlight) + dir * k + 2 * count) % count;
            if (entries[i].active) return i;
        }
        return highlight;
    };
    return Run_Editor_Popup(b, cell_at, draw, step);
}

int Pick_Special_Character(int x, int y) {
    const int count = static_cast<int>(std::strlen(kSpecialCharacters));
    const int rows = (count + SPECIAL_TABLE_COLUMNS - 1) / SPECIAL_TABLE_COLUMNS;
    const EditorPopupBox b = Place_Editor_Popup(x, y, SPECIAL_TABLE_COLUMNS * SPECIAL_TABLE_CELL + 2 * SPECIAL_TABLE_MARGIN,
                                       rows * SPECIAL_TABLE_CELL + 2 * SPECIAL_TABLE_MARGIN);
    auto cell_at = [&](int mx, int my) {
        const int cx = mx - b.left - SPECIAL_TABLE_MARGIN, cy = my - b.top - SPECIAL_TABLE_MARGIN;
        if (cx < 0 || cy < 0) return -1;
        const int column = cx / SPECIAL_TABLE_CELL, row = cy / SPECIAL_TABLE_CELL;
        const int i = row * SPECIAL_TABLE_COLUMNS + column;
        return column < SPECIAL_TABLE_COLUMNS && i < count ? i : -1;
    };
    auto draw = [&](int highlight) {
        Draw_Editor_Popup_Frame(b);
        for (int i = 0; i < count; ++i) {
            const int cx = b.left + SPECIAL_TABLE_MARGIN + (i % SPECIAL_TABLE_COLUMNS) * SPECIAL_TABLE_CELL;
            const int cy = b.top + SPECIAL_TABLE_MARGIN + (i / SPECIAL_TABLE_COLUMNS) * SPECIAL_TABLE_CELL;
            if (i == highlight) {
                pxFgc(Nearest_Color_Index(153, 180, 209));
                pxRect(cx, cy, cx + SPECIAL_TABLE_CELL - 1, cy + SPECIAL_TABLE_CELL - 1);
            }
            pxFgc(Nearest_Color_Index(0, 0, 0));
            pxText(cx + 6, cy + 14, kSpecialCharacters + i, 1);
        }
    };
    auto step = [&](int highlight, int key) {
        if (highlight < 0) return key == KEY_LEFT || key == KEY_RIGHT || key == KEY_UP || key == KEY_DOWN ? 0 : -1;
        int next = highlight;
        if (key == KEY_LEFT) next = highlight - 1;
        if (key == KEY_RIGHT) next = highlight + 1;
        if (key == KEY_UP) next = highlight - SPECIAL_TABLE_COLUMNS;
        if (key == KEY_DOWN) next = highlight + SPECIAL_TABLE_COLUMNS;
        return next >= 0 && next < count ? next : highlight;
    };
    const int chosen = Run_Editor_Popup(b, cell_at, draw, step);
    return chosen < 0 ? -1 : static_cast<unsigned char>(kSpecialCharacters[chosen]);
}
