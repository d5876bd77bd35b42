// Editable tables: the slot table, the row list of each table, the items that show a table in
// its view area, the handling of clicks on its buttons and the column menu (sorting, filling).
//
// State: 55 slots; a slot in use owns its rows (node and record on the heap), its template row
// and its columns.  The row iteration keeps a cursor per table.  The current table and column of
// the column menu are set only while the menu runs.  The five built-in pictures are drawn once
// into static planes on the first creation, together with their palettes.

#include "toolkit/edit_tables.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/platform.h"
#include "toolkit/editor_popups.h"
#include "toolkit/view_areas.h"

namespace {

// Row numbers: the narrow face (4-pixel digits in 5-pixel cells) and the distance from the
// colon's last inked column to the end of its cell.
constexpr int kRowNumberFont = 0x1F00;
constexpr int kNarrowColonBlank = 3;

EditTable Tables[MAX_EDIT_TABLES];

// The menu's current table and column.
EditTable* CurrentTable = nullptr;
const EditTableColumn* CurrentColumn = nullptr;

// ---- Built-in pictures: planes of one-bit masks, plane k drawn in palette colour k; each
// pixel belongs to one plane at most, the one painted last ----

enum { MAX_PLANES = 7, PLANE_BYTES = 5 * 16 };

struct LayeredPicture {
    int count;
    int width, height;
    int palette[MAX_PLANES];
    unsigned char bits[MAX_PLANES][PLANE_BYTES];
    ViewAreaMaskPicture planes[MAX_PLANES];
};

enum { PIC_DELETE, PIC_DUPLICATE, PIC_DUPLICATE_LIMIT, PIC_APPEND, PIC_COLUMN, PIC_COUNT };
LayeredPicture Pictures[PIC_COUNT];
bool PicturesReady = false;

void Set_Bit(LayeredPicture& p, int plane, int x, int y) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
    // one plane per pixel: what is painted later covers what was painted before
    const int row = (p.width + 7) / 8;
    const unsigned char bit = static_cast<unsigned char>(0x80 >> (x % 8));
    for (int k = 0; k < MAX_PLANES; ++k) p.bits[k][y * row + x / 8] &= static_cast<unsigned char>(~bit);
    p.bits[plane][y * row + x / 8] |= bit;
}
void Fill(LayeredPicture& p, int plane, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) Set_Bit(p, plane, x, y);
}
void Frame(LayeredPicture& p, int plane, int x1, int y1, int x2, int y2) {
    Fill(p, plane, x1, y1, x2, y1);
    Fill(p, plane, x1, y2, x2, y2);
    Fill(p, plane, x1, y1, x1, y2);
    Fill(p, plane, x2, y1, x2, y2);
}
void Start(LayeredPicture& p, int w, int h, std::initializer_list<int> rgb) {
    p = LayeredPicture{};
    p.width = w;
    p.height = h;
    const int* c = rgb.begin();
    p.count = static_cast<int>(rgb.size() / 3);
    for (int k = 0; k < p.count; ++k) {
        p.palette[k] = Nearest_Color_Index(c[3 * k], c[3 * k + 1], c[3 * k + 2]);
        p.planes[k] = ViewAreaMaskPicture{w, h, 0, p.bits[k]};
    }
}

// Two overlapping sheets (back, front); used by both duplicate pictures.
void Draw_Sheets(LayeredPicture& p, int outline, int paper, int back, int plus) {
    Fill(p, back, 1, 1, 9, 10);
    Frame(p, outline, 0, 0, 10, 11);
    Fill(p, paper, 6, 4, 15, 14);
    Frame(p, outline, 5, 3, 16, 15);
    Fill(p, plus, 10, 6, 11, 13);
    Fill(p, plus, 7, 9, 14, 10);
}

void Make_Pictures(void) {
    // delete row: a waste bin with lid and handle
    LayeredPicture& d = Pictures[PIC_DELETE];
    Start(d, 13, 16, {0, 0, 0, 255, 255, 255, 255, 255, 0, 239, 195, 0, 224, 160, 64});
    Fill(d, 3, 2, 4, 10, 15);
    Fill(d, 2, 3, 5, 4, 14);
    Fill(d, 4, 8, 5, 9, 14);
    Fill(d, 1, 5, 5, 5, 13);
    Frame(d, 0, 1, 3, 11, 15);
    Fill(d, 0, 0, 2, 12, 2);
    Frame(d, 0, 4, 0, 8, 1);
    Fill(d, 0, 6, 5, 6, 13);
    // duplicate row and the same grey when the limit is reached
    LayeredPicture& u = Pictures[PIC_DUPLICATE];
    Start(u, 17, 16, {0, 0, 0, 255, 255, 255, 0, 0, 255, 255, 138, 138, 187, 187, 187, 255, 0, 0});
    Draw_Sheets(u, 0, 1, 4, 5);
    Fill(u, 2, 1, 1, 9, 1);
    Fill(u, 3, 7, 4, 15, 4);
    LayeredPicture& l = Pictures[PIC_DUPLICATE_LIMIT];
    Start(l, 17, 16, {208, 208, 208, 240, 240, 240, 64, 160, 192, 128, 192, 192, 176, 176, 176});
    Draw_Sheets(l, 4, 1, 0, 3);
    Fill(l, 2, 1, 1, 9, 1);
    // append row: an empty row with a red plus
    LayeredPicture& a = Pictures[PIC_APPEND];
    Start(a, 35, 16, {0, 0, 0, 255, 255, 255, 255, 0, 0});
    Fill(a, 1, 1, 4, 25, 11);
    Frame(a, 0, 0, 3, 26, 12);
    Fill(a, 2, 30, 2, 31, 13);
    Fill(a, 2, 25, 7, 34, 8);
    // column button: a raised key with a blue arrow down
    LayeredPicture& c = Pictures[PIC_COLUMN];
    Start(c, 27, 16, {0, 0, 0, 255, 255, 255, 0, 0, 255, 0, 128, 128, 128, 128, 128, 200, 200, 170, 0, 160, 192});
    Fill(c, 5, 1, 1, 25, 14);
    Fill(c, 1, 1, 1, 25, 1);
    Fill(c, 1, 1, 1, 1, 14);
    Fill(c, 4, 2, 14, 25, 14);
    Fill(c, 4, 25, 2, 25, 14);
    Frame(c, 0, 0, 0, 26, 15);
    for (int k = 0; k < 5; ++k) Fill(c, 2, 9 + k, 5 + k, 17 - k, 5 + k);
    Fill(c, 6, 4, 5, 5, 10);
    Fill(c, 3, 21, 5, 22, 10);
    PicturesReady = true;
}

void Add_Picture(int area, int pic, int x, int y) {
    const LayeredPicture& p = Pictures[pic];
    for (int k = 0; k < p.count; ++k) Add_Mask_Picture_to_View_Area(area, x, y, &p.planes[k], p.palette[k]);
}

// ---- Rows ----

EditTableRow* New_Row(int record_size, const void* record) {
    EditTableRow* row = static_cast<EditTableRow*>(std::calloc(1, sizeof(EditTableRow)));
    if (row == nullptr) return nullptr;
    row->record = std::calloc(1, static_cast<std::size_t>(record_size > 0 ? record_size : 1));
    if (row->record == nullptr) {
        std::free(row);
        return nullptr;
    }
    if (record != nullptr && record_size > 0) std::memcpy(row->record, record, static_cast<std::size_t>(record_size));
    return row;
}
void Free_Row(EditTableRow* row) {
    if (row == nullptr) return;
    std::free(row->record);
    std::free(row);
}
// Links the row in after `after` (null: at the front).
void Link_After(EditTable& t, EditTableRow* after, EditTableRow* row) {
    row->previous = after;
    row->next = after != nullptr ? after->next : t.first;
    if (row->next != nullptr) row->next->previous = row;
    else t.last = row;
    if (after != nullptr) after->next = row;
    else t.first = row;
    ++t.row_count;
}
void Unlink(EditTable& t, EditTableRow* row) {
    if (row->previous != nullptr) row->previous->next = row->next;
    else t.first = row->next;
    if (row->next != nullptr) row->next->previous = row->previous;
    else t.last = row->previous;
    if (t.cursor == row) t.cursor = nullptr;
    --t.row_count;
}
EditTableRow* Row_At(const EditTable& t, int position) {
    EditTableRow* row = t.first;
    for (int k = 1; row != nullptr && k < position; ++k) row = row->next;
    return position >= 1 ? row : nullptr;
}
const EditTableColumn* Column_At(const EditTable& t, int position) {
    const EditTableColumn* c = t.first_column;
    for (int k = 1; c != nullptr && k < position; ++k) c = c->next;
    return position >= 1 ? c : nullptr;
}
double Value_Of(const EditTableRow* row, int offset) {
    double v;
    std::memcpy(&v, static_cast<const char*>(row->record) + offset, sizeof v);
    return v;
}

bool Limit_Reached(const EditTable& t) { return t.row_limit > 0 && t.row_count >= t.row_limit; }

void Sort_Current(bool ascending) {
    if (CurrentTable == nullptr || CurrentColumn == nullptr) return;
    const int size = CurrentTable->record_size;
    void* buffer = std::malloc(static_cast<std::size_t>(size > 0 ? size : 1));
    if (buffer == nullptr) return;
    const int offset = CurrentColumn->value_offset;
    for (EditTableRow* i = CurrentTable->first; i != nullptr; i = i->next)
        for (EditTableRow* j = i->next; j != nullptr; j = j->next) {
            const double a = Value_Of(i, offset), b = Value_Of(j, offset);
            if (ascending ? a > b : a < b) {
                std::memcpy(buffer, i->record, static_cast<std::size_t>(size));
                std::memcpy(i->record, j->record, static_cast<std::size_t>(size));
                std::memcpy(j->record, buffer, static_cast<std::size_t>(size));
            }
        }
    std::free(buffer);
}

// ---- The fill dialog ----

// Its centre for the run and the values of the open dialog.
bool FillPlaced = false;
int FillCentreX = 0, FillCentreY = 0;
int FillMode = 1;  // 1 the whole column, 2 a range of rows
int FillRangeActive = 0;
double FillFirst = 1.0, FillLast = 1000.0;

void Fill_Mode_Changed(std::intptr_t) {
    FillRangeActive = FillMode == 2 ? 1 : 0;
    if (FillFirst > FillLast) FillLast = FillFirst;
}
void Fill_First_Changed(std::intptr_t) {
    if (FillFirst > FillLast) FillLast = FillFirst;
}
void Fill_Last_Changed(std::intptr_t) {
    if (FillFirst > FillLast) FillFirst = FillLast;
}

// The column menu: "Spalte sortieren" with its sub-menu, "Spalte belegen".
void Run_Column_Menu(void) {
    const EditorMenuEntry entries[2] = {{"Spalte sortieren"_cp, CurrentColumn->sort_flag != 0},
                                        {"Spalte belegen"_cp, CurrentColumn->fill_flag != 0}};
    const int x = M_XPOS, y = M_YPOS;
    const int choice = Run_Editor_Context_Menu(x, y, entries, 2);
    if (choice == 0) {
        const EditorMenuEntry order[2] = {{"aufsteigend"_cp, true}, {"absteigend"_cp, true}};
        const int o = Run_Editor_Context_Menu(x + 16 * 8, y, order, 2);
        if (o == 0) Sort_Edit_Table_Column_Ascending();
        else if (o == 1) Sort_Edit_Table_Column_Descending();
    } else if (choice == 1) {
        Fill_Edit_Table_Column();
    }
}

void Wait_Release(void) {
    while (M_LEFT) Get_Mouse_Event();
}

}  // namespace

EditTable* Get_Edit_Table(int table) {
    if (table < 0 || table >= MAX_EDIT_TABLES || !Tables[table].in_use) return nullptr;
    return &Tables[table];
}

int Create_Edit_Table(int view_area, int top_y, int left_x, int right_x, int row_height, int record_size,
                      EditTableCellCallback cell_callback) {
    if (!PicturesReady) Make_Pictures();
    for (int n = 0; n < MAX_EDIT_TABLES; ++n) {
        if (Tables[n].in_use) continue;
        EditTable& t = Tables[n];
        t = EditTable{};
        t.in_use = 1;
        t.view_area = view_area;
        t.top_y = top_y;
        t.left_x = left_x;
        t.right_x = right_x;
        t.row_height = row_height;
        t.record_size = record_size;
        t.cell_callback = cell_callback;
        return n;
    }
    return -1;
}

void Set_Edit_Table_Row_Control(int table, int kind, int dx, int dy) {
    EditTable* t = Get_Edit_Table(table);
    if (t == nullptr) return;
    EditTableControl* c = kind == EDIT_TABLE_DELETE      ? &t->delete_button
                          : kind == EDIT_TABLE_DUPLICATE ? &t->duplicate_button
                          : kind == EDIT_TABLE_APPEND    ? &t->append_button
                          : kind == EDIT_TABLE_ROW_NUMBER ? &t->row_number
                                                          : nullptr;
    if (c != nullptr) *c = EditTableControl{1, dx, dy};
}

void Set_Edit_Table_Template_Row(int table, const void* record) {
    EditTable* t = Get_Edit_Table(table);
    if (t == nullptr) return;
    if (t->template_row == nullptr) t->template_row = New_Row(t->record_size, nullptr);
    if (t->template_row != nullptr && record != nullptr)
        std::memcpy(t->template_row->record, record, static_cast<std::size_t>(t->record_size));
}

void Set_Edit_Table_Max_Rows(int table, int limit) {
    if (EditTable* t = Get_Edit_Table(table)) t->row_limit = limit;
}

void Set_Edit_Table_Enter_Ends_Edit(int table, int on) {
    if (EditTable* t = Get_Edit_Table(table)) t->enter_ends_edit = on != 0 ? 1 : 0;
}

EditTableColumn* Add_Edit_Table_Column(int table, int x, int y, int flags, const char* format, int value_offset) {
    EditTable* t = Get_Edit_Table(table);
    if (t == nullptr) return nullptr;
    EditTableColumn* c = static_cast<EditTableColumn*>(std::calloc(1, sizeof(EditTableColumn)));
    if (c == nullptr) return nullptr;
    std::strncpy(c->format, format != nullptr ? format : "%14.8f", EDIT_TABLE_FORMAT_LENGTH);
    c->x = x;
    c->y = y;
    c->value_offset = value_offset;
    c->sort_flag = (flags & EDIT_TABLE_COLUMN_SORT) != 0;
    c->fill_flag = (flags & EDIT_TABLE_COLUMN_FILL) != 0;
    if (t->last_column != nullptr) t->last_column->next = c;
    else t->first_column = c;
    t->last_column = c;
    return c;
}

void Append_Edit_Table_Row(int table, const void* record) {
    EditTable* t = Get_Edit_Table(table);
    if (t == nullptr) return;
    if (EditTableRow* row = New_Row(t->record_size, record)) Link_After(*t, t->last, row);
}

void* Get_First_Edit_Table_Row(int table) {
    EditTable* t = Get_Edit_Table(table);
    if (t == nullptr) return nullptr;
    t->cursor = t->first;
    return t->cursor != nullptr ? t->cursor->record : nullptr;
}

void* Get_Next_Edit_Table_Row(int table) {
    EditTable* t = Get_Edit_Table(table);
    if (t == nullptr || t->cursor == nullptr) return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor != nullptr ? t->cursor->record : nullptr;
}

int Get_Edit_Table_Row_Count(int table) {
    const EditTable* t = Get_Edit_Table(table);
    return t != nullptr ? t->row_count : 0;
}

int Find_Edit_Table_Row(int table, const void* record) {
    const EditTable* t = Get_Edit_Table(table);
    if (t == nullptr) return 0;
    int k = 1;
    for (const EditTableRow* row = t->first; row != nullptr; row = row->next, ++k)
        if (row->record == record) return k;
    return 0;
}

void Move_Edit_Table(int table, int top_y, int left_x) {
    EditTable* t = Get_Edit_Table(table);
    if (t == nullptr) return;
    const int dx = left_x - t->left_x, dy = top_y - t->top_y;
    t->top_y = top_y;
    t->left_x = left_x;
    t->right_x += dx;
    for (EditTableColumn* c = t->first_column; c != nullptr; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
}

void Clear_Edit_Table_Rows(int table) {
    EditTable* t = Get_Edit_Table(table);
    if (t == nullptr) return;
    while (t->first != nullptr) {
        EditTableRow* row = t->first;
        Unlink(*t, row);
        Free_Row(row);
    }
    t->cursor = nullptr;
}

void Free_Edit_Table(int table) {
    EditTable* t = Get_Edit_Table(table);
    if (t == nullptr) return;
    Clear_Edit_Table_Rows(table);
    Free_Row(t->template_row);
    for (EditTableColumn* c = t->first_column; c != nullptr;) {
        EditTableColumn* next = c->next;
        std::free(c);
        c = next;
    }
    *t = EditTable{};
}

void Free_Edit_Tables_Of_View_Area(int view_area) {
    for (int n = 0; n < MAX_EDIT_TABLES; ++n)
        if (Tables[n].in_use && Tables[n].view_area == view_area) Free_Edit_Table(n);
}

void Reset_Edit_Tables(void) {
    FillPlaced = false;
    for (int n = 0; n < MAX_EDIT_TABLES; ++n) Free_Edit_Table(n);
    CurrentTable = nullptr;
    CurrentColumn = nullptr;
}

void Build_Edit_Table_Items(int table) {
    EditTable* t = Get_Edit_Table(table);
    if (t == nullptr) return;
    const int area = t->view_area;
    const int grey = Nearest_Color_Index(96, 96, 96);
    const int background = Nearest_Color_Index(232, 232, 232);
    const bool limit = Limit_Reached(*t);
    int y = t->top_y, k = 1;
    for (EditTableRow* row = t->first; row != nullptr; row = row->next, ++k, y += t->row_height) {
        Add_Filled_Rectangle_to_View_Area(area, t->left_x, k == 1 ? y - 6 : y, t->right_x, y + t->row_height,
                                          background);
        if (t->cell_callback != nullptr) t->cell_callback(1, area, t->left_x, y, row->record);
        if (t->delete_button.on) {
            const int x1 = t->left_x + t->delete_button.dx, y1 = y + t->delete_button.dy;
            Add_Picture(area, PIC_DELETE, x1, y1);
            Add_Click_Region_to_View_Area(area, x1, y1, x1 + 14, y1 + 16, k, &t->delete_request);
            Set_Click_Region_Cursor(area, 18);
            Set_Click_Region_Tooltip(area, "Zeile löschen"_cp, 0x41006, BLACK_CI, 0);
        }
        if (t->duplicate_button.on) {
            const int x1 = t->left_x + t->duplicate_button.dx, y1 = y + t->duplicate_button.dy;
            if (limit) {
                Add_Picture(area, PIC_DUPLICATE_LIMIT, x1, y1);
            } else {
                Add_Picture(area, PIC_DUPLICATE, x1, y1);
                Add_Click_Region_to_View_Area(area, x1, y1, x1 + 18, y1 + 16, k, &t->duplicate_request);
                Set_Click_Region_Cursor(area, 18);
                Set_Click_Region_Tooltip(area, "Zeile duplizieren"_cp, 0x41006, BLACK_CI, 0);
            }
        }
        if (t->row_number.on) {
            char number[16];
            std::snprintf(number, sizeof number, "%d:", k);
            // The number stands in the few pixels left of the row (a load table leaves 12 between
            // the page's edge and its end): the narrow face's 4-pixel digits keep two-digit rows
            // in view.  The colon's last inked column, the third of its 5-pixel cell, falls on
            // left x + dx; the cell runs on past it by the colon's blank columns.
            Add_Text_to_View_Area(area, t->left_x + t->row_number.dx + kNarrowColonBlank, y + t->row_number.dy, number,
                                  kRowNumberFont, grey, 1);
        }
    }
    if (t->append_button.on && !limit) {
        Add_Filled_Rectangle_to_View_Area(area, t->left_x, y, t->right_x, y + t->row_height - 5, background);
        const int x1 = t->left_x + t->append_button.dx, y1 = y + t->append_button.dy;
        Add_Picture(area, PIC_APPEND, x1, y1);
        Add_Click_Region_to_View_Area(area, x1, y1, x1 + 35, y1 + 16, 1, &t->append_request);
        Set_Click_Region_Cursor(area, 18);
        Set_Click_Region_Tooltip(area, "neue Zeile anfügen"_cp, 0x41006, BLACK_CI, 0);
    }
    int c = 1;
    for (EditTableColumn* col = t->first_column; col != nullptr; col = col->next, ++c) {
        Add_Picture(area, PIC_COLUMN, col->x - 14, col->y - 8);
        Add_Click_Region_to_View_Area(area, col->x - 14, col->y - 8, col->x + 14, col->y + 8, c, &t->column_request);
        Set_Click_Region_Cursor(area, 18);
    }
}

int Handle_Edit_Table_Event(int table) {
    EditTable* t = Get_Edit_Table(table);
    if (t == nullptr) return 0;
    if (!M_LEFT) {
        Wait_On_Scrollable_View_Area(t->view_area);
        if (!M_LEFT) return 0;
    }
    // stepped: the press is the program's own for an arrow key, and its cell opens selected
    for (bool stepped = false;; stepped = true) {
        int ox = 0, oy = 0, sx = 0, sy = 0;
        Get_Scrollable_View_Area_Origin(t->view_area, &ox, &oy);
        Get_Scrollable_View_Area_Position(t->view_area, &sx, &sy);
        const int rows = t->row_count + (t->append_button.on ? 1 : 0);
        const int x1 = t->left_x + ox - sx, x2 = t->right_x + ox - sx;
        const int y1 = t->top_y - (t->first_column != nullptr ? 25 : 0) + oy - sy;
        const int y2 = t->top_y + rows * t->row_height + oy - sy;
        if (M_XPOS < x1 || M_XPOS > x2 || M_YPOS < y1 || M_YPOS > y2) return 0;
        LAST_SHEET_EDIT_KEY = 0;
        Set_View_Area_Enter_Ends_Editing(t->enter_ends_edit);
        Set_View_Area_Next_Click_By_Key(stepped ? 1 : 0);
        const int handled = Handle_Scrollable_View_Area_Event(t->view_area);
        Set_View_Area_Next_Click_By_Key(0);
        Set_View_Area_Enter_Ends_Editing(0);
        if (handled == 0) {
            Wait_Release();
            return 1;
        }
        if (t->delete_request != 0 && t->delete_button.on) {
            EditTableRow* row = Row_At(*t, t->delete_request);
            t->delete_request = 0;
            if (row == nullptr) return 1;
            Unlink(*t, row);
            Free_Row(row);
            return 2;
        }
        if (t->duplicate_request != 0 && t->duplicate_button.on) {
            EditTableRow* row = Row_At(*t, t->duplicate_request);
            t->duplicate_request = 0;
            EditTableRow* copy = row != nullptr ? New_Row(t->record_size, row->record) : nullptr;
            if (copy == nullptr) return 1;  // short memory: the table stays as it was
            Link_After(*t, row, copy);
            return 2;
        }
        if (t->append_request != 0 && t->append_button.on) {
            t->append_request = 0;
            EditTableRow* row =
                New_Row(t->record_size, t->template_row != nullptr ? t->template_row->record : nullptr);
            if (row == nullptr) return 1;
            Link_After(*t, t->last, row);
            return 2;
        }
        if (t->column_request != 0 && t->first_column != nullptr) {
            CurrentColumn = Column_At(*t, t->column_request);
            CurrentTable = t;
            if (CurrentColumn != nullptr) Run_Column_Menu();
            t->column_request = 0;
            CurrentColumn = nullptr;
            CurrentTable = nullptr;
            Show_Scrollable_View_Area(t->view_area);
            return 1;
        }
        // An edit left with the arrow key up or down goes on in the same cell of the row above or
        // below, by a press of the program's own one row higher or lower; the area scrolls along when
        // that row is not in view.  The first and the last row keep it: above and below the rows lie
        // the column heads and the page, which a press must not reach.
        const int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if (key != KEY_UP && key != KEY_DOWN) return 1;
        const int row = (M_YPOS - (t->top_y + oy - sy)) / std::max(t->row_height, 1);
        const int target = row + (key == KEY_UP ? -1 : 1);
        if (row < 0 || row >= t->row_count || target < 0 || target >= t->row_count) return 1;
        int width = 0, height = 0;
        Get_Scrollable_View_Area_Size(t->view_area, &width, &height);
        M_LEFT = 1;
        M_YPOS += key == KEY_UP ? -t->row_height : t->row_height;
        const bool in_view = key == KEY_UP ? (M_YPOS > oy + 9 || sy == 0)
                                           : M_YPOS <= oy + height - t->row_height + 10;
        if (!in_view) {
            int dx = 0, dy = key == KEY_UP ? -t->row_height : t->row_height;
            Scroll_Scrollable_View_Area_By(t->view_area, &dx, &dy);
            M_YPOS -= dy;
            Show_Scrollable_View_Area(t->view_area);
        }
    }
}

void Sort_Edit_Table_Column_Ascending(void) { Sort_Current(true); }
void Sort_Edit_Table_Column_Descending(void) { Sort_Current(false); }

void Fill_Edit_Table_Column_Values(int table, const EditTableColumn* column, int whole, double first_row,
                                   double last_row, double start, double increment) {
    EditTable* t = Get_Edit_Table(table);
    if (t == nullptr || column == nullptr) return;
    int number = 1, n = 0;
    for (EditTableRow* row = t->first; row != nullptr; row = row->next, ++number) {
        if (!whole && (number < first_row || number > last_row)) continue;
        const double v = start + n * increment;
        std::memcpy(static_cast<char*>(row->record) + column->value_offset, &v, sizeof v);
        ++n;
    }
}

void Fill_Edit_Table_Column(void) {
    if (CurrentTable == nullptr || CurrentColumn == nullptr) return;
    if (!FillPlaced) {
        FillCentreX = Get_NPIXEL_X() / 2;
        FillCentreY = Get_NPIXEL_Y() / 2;
        FillPlaced = true;
    }
    int x1 = FillCentreX - 163, y1 = FillCentreY - 119, x2 = FillCentreX + 163, y2 = FillCentreY + 119;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "Tabellenspalte belegen"_cp, 0, 0);
    FillMode = 1;
    FillRangeActive = 0;
    FillFirst = 1.0;
    FillLast = 1000.0;
    double start = 1.0, increment = 0.0;
    // The items live in a view area without sliders over the sheet below its title; positions
    // are given from the sheet's top left corner (fields: the top left of their box).
    const int ax = x1 + 2, ay = y1 + 32;
    auto X = [&](int x) { return x - 2; };
    auto Y = [&](int y) { return y - 32; };
    Add_Escape_Area_to_PS(ax, ay, x2 - 2, y1 + 200, 0, 3);
    const int area = Create_Scrollable_View_Area(ax, ay, x2 - 2, y1 + 200, 0, 0);
    Set_Scrollable_View_Area_Frameflag(area, 0);
    Add_Text_to_View_Area(area, X(21), Y(60), "anwenden auf"_cp, 4096, BLACK_CI, 0);
    Add_Radio_Button_to_View_Area(area, X(128), Y(61), "gesamte Spalte"_cp, 4096, BLACK_CI, 1, &FillMode, nullptr);
    Set_Item_Value_Callback(area, Fill_Mode_Changed);
    Add_Radio_Button_to_View_Area(area, X(128), Y(78), "Zeilenausschnitt"_cp, 4096, BLACK_CI, 2, &FillMode, nullptr);
    Set_Item_Value_Callback(area, Fill_Mode_Changed);
    Add_Text_to_View_Area(area, X(21), Y(104), "erste Zeile"_cp, 4096, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(area, X(98), Y(105), &FillFirst, "%5.0f", 4096, BLACK_CI, &FillRangeActive);
    Set_Item_Value_Callback(area, Fill_First_Changed);
    Add_Text_to_View_Area(area, X(168), Y(104), "letzte Zeile"_cp, 4096, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(area, X(245), Y(105), &FillLast, "%5.0f", 4096, BLACK_CI, &FillRangeActive);
    Set_Item_Value_Callback(area, Fill_Last_Changed);
    Add_Text_to_View_Area(area, X(21), Y(141), "Startwert"_cp, 4096, BLACK_CI, 0);
    Add_Text_to_View_Area(area, X(22), Y(153), "(für erste Zeile)"_cp, 4098, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(area, X(205), Y(147), &start, CurrentColumn->format, 4096, BLACK_CI, nullptr);
    Add_Text_to_View_Area(area, X(21), Y(173), "Inkrement"_cp, 4096, BLACK_CI, 0);
    Add_Text_to_View_Area(area, X(22), Y(185), "(Zuwachs für jede weitere Zeile)"_cp, 4098, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(area, X(205), Y(179), &increment, CurrentColumn->format, 4096, BLACK_CI, nullptr);
    Add_Single_Button_to_PS(x1 + 19, y1 + 210, 0, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + 152, y1 + 210, "");
    Add_Single_Button_to_PS(x1 + 251, y1 + 210, 0, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Show_Scrollable_View_Area(area);
    msStCu(x1 + 27, y1 + 218);
    Activate_Prop_Sheet();
    int event = 0;
    do {
        event = Edit_Prop_Sheet();
        if (event == 3) Handle_Scrollable_View_Area_Event(area);
    } while (event != 1 && event != 2 && event != 0);  // 0: no input left, as a cancel
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    FillCentreX += dx;
    FillCentreY += dy;
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    if (event != 1) return;
    const int table = static_cast<int>(CurrentTable - Tables);
    Fill_Edit_Table_Column_Values(table, CurrentColumn, FillMode == 1, FillFirst, FillLast, start, increment);
}
