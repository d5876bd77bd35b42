// Editors of the load tables (see load_table_editor.h).
//
// The items of the current editor's table follow a marker in its view area.  Whenever that table
// is freed outside a page build (a commit, the clearing of the table, a reset after an import),
// its items are taken out of the area with the marker first, so that no item of the page points
// into the freed rows until the page is built again.
#include "shell/load_table_editor.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/base.h"
#include "platform/platform.h"
#include "section_records/section_records.h"
#include "shell/load_tables.h"
#include "shell/position_controller.h"
#include "shell/query_dialog.h"
#include "toolkit/toolkit.h"

static_assert(sizeof(LoadEditorRow) == sizeof(LoadRow), "an editor row is as large as a record row");

namespace {

constexpr int kLoadTableMarker = 0x4C54;
constexpr int kLoadImportCuts = 1;
constexpr int kLoadImportOption = 58;
// Components of the member import: bits 1 N, 2 Vy, 4 Vz, 8 Mx, 16 My, 32 Mz, and 4096.
constexpr int kLoadMaskSix = 4159, kLoadMaskThree = 4117;
constexpr int kLoadNameSlot = LOAD_EDITOR_NAME_LENGTH + 1;

struct LoadEditorState {
    int force = -1;    // editor table of the internal-force table
    int gzt = -1;      // editor table of the GZT table
    int current = -1;  // the table that takes the page's events
    int mode = LOAD_EDITOR_DETAILS;
    int area = -1;     // place of the last table built: view area, left x, top y
    int left_x = 0;
    int top_y = 0;
    int online = 0;    // the position's online switch at the last build
};
LoadEditorState LoadEditor;
MemberForceImportFunction LoadMemberImport = nullptr;

struct LoadImportNote {
    int cuts;
    int values;
    int combinations;
};

int Load_Table_Right_X(int left_x) { return left_x + (LoadEditor.mode == LOAD_EDITOR_DETAILS ? 650 : 875); }

// The illustration's rectangle (content pixels, corners inclusive) as the mode places it.
struct IllustrationBox {
    int x1, y1, x2, y2;
};

// Moves the mode's illustration off the table of rows rows (its first row at top, its left edge
// at x) and off the utilisation column that online calculation shows beside the internal-force
// table (see Build_Load_Table_Editor).  The table reaches 18 pixels below its last row (the
// append button's row; the column's closing cell as far), and 12 pixels stay free below it; the
// column's governing mark ends LOAD_UTILISATION_COLUMN_WIDTH right of its values, and 15 pixels
// stay free beside it.
IllustrationBox Place_Load_Illustration(IllustrationBox box, int x, int top, int rows, bool beside_column) {
    if (box.x1 <= Load_Table_Right_X(x)) {
        const int clear_y = top + rows * LOAD_EDITOR_ROW_HEIGHT + 18 + 12;
        if (box.y1 < clear_y) {
            box.y2 += clear_y - box.y1;
            box.y1 = clear_y;
        }
    } else if (beside_column) {
        const int clear_x = x + LOAD_UTILISATION_COLUMN_DX + LOAD_UTILISATION_COLUMN_WIDTH + 15;
        if (box.x1 < clear_x) {
            box.x2 += clear_x - box.x1;
            box.x1 = clear_x;
        }
    }
    return box;
}

// Rows of a table as its page shows them: the editor's while one exists (rows appended or
// deleted since the last commit count), else the record's; at least the one row a table keeps.
int Shown_Load_Rows(int editor, int record_count) {
    const int rows = Get_Edit_Table(editor) != nullptr ? Get_Edit_Table_Row_Count(editor) : record_count;
    return rows > 1 ? rows : 1;
}
int Load_Values_Per_Combination() { return LoadEditor.mode == LOAD_EDITOR_DETAILS ? 3 : 6; }

void Pad_Load_Name(char* name) { Pad_With_Blanks(name, kLoadNameSlot); }

bool Load_Row_Is_Blank(const LoadEditorRow* r) {
    for (double v : {r->N, r->My, r->Vz, r->Mz, r->Vy, r->Mx})
        if (std::fabs(v) > 0.01) return false;
    return true;
}

// Takes the current editor's items out of its view area (see the file's head).
void Remove_Current_Load_Items() {
    const EditTable* t = Get_Edit_Table(LoadEditor.current);
    if (t != nullptr) Remove_View_Area_Items_From_Marker(t->view_area, kLoadTableMarker);
}

void Build_Load_Table_Items(int table) {
    const EditTable* t = Get_Edit_Table(table);
    if (t == nullptr) return;
    Add_Marker_to_View_Area(t->view_area, kLoadTableMarker);
    Build_Edit_Table_Items(table);
}

// Appends the row unless the table is full; false when it was refused.
bool Append_Load_Row(int table, const LoadEditorRow* row) {
    if (Get_Edit_Table_Row_Count(table) >= LOAD_TABLE_ROWS_MAX) return false;
    Append_Edit_Table_Row(table, row);
    return true;
}

void Report_Refused_Load_Rows(int refused) {
    if (refused <= 0) return;
    char text[200];
    std::snprintf(text, sizeof text, "%d Lastkombinationen wurden nicht übernommen:\ndie Tabelle fasst höchstens %d Zeilen."_cp,
                  refused, LOAD_TABLE_ROWS_MAX);
    PrintMessage(text);
}

// The first force or moment of an imported row outside the range its cell takes, named with that
// range ("M_y = 1e+30 kNm (erlaubt: vom Betrag höchstens 10000000 kNm)"); "" when all lie inside.
std::string Load_Row_Out_Of_Range(const LoadEditorRow& row) {
    const struct {
        const char* name;
        double value;  // kN or kNm
        int field;
    } values[] = {{"N", row.N, INPUT_SECTION_FORCE},   {"M_y", row.My, INPUT_SECTION_MOMENT},
                  {"V_z", row.Vz, INPUT_SECTION_FORCE}, {"M_z", row.Mz, INPUT_SECTION_MOMENT},
                  {"V_y", row.Vy, INPUT_SECTION_FORCE}, {"M_x", row.Mx, INPUT_SECTION_MOMENT}};
    for (const auto& v : values) {
        const std::string outside =
            Value_Out_Of_Range_Text(v.field, v.name, v.value * Input_Field_Range(v.field).file_scale);
        if (!outside.empty()) return outside;
    }
    return std::string();
}

// Rows of an import that the table did not take: beyond its limit (full) or with a value
// outside its cell's range (outside, the first such value named in first_outside).
void Report_Refused_Imported_Rows(int full, int outside, const std::string& first_outside) {
    Report_Refused_Load_Rows(full);
    if (outside <= 0) return;
    const std::string text = std::to_string(outside) +
                             " Lastkombinationen wurden nicht übernommen:\nein Wert liegt außerhalb seines Bereichs, "_cp +
                             first_outside + ".";
    PrintMessage(text.c_str());
}

void Load_Note_Lines(int area, int x, int* y, const std::vector<const char*>& lines) {
    for (const char* line : lines) {
        Add_Text_to_View_Area(area, x, *y, line, 0x1000, BLACK_CI, 0);
        *y += 18;
    }
}

void Draw_Member_Import_Note(int area, int x, int* y, void* user) {
    const LoadImportNote* n = static_cast<const LoadImportNote*>(user);
    char limit[100], values[100];
    std::snprintf(limit, sizeof limit, "Es können maximal %d Lastkombinationen"_cp, n->combinations);
    std::snprintf(values, sizeof values, "mit je %d Wert%s in die Tabelle übernommen werden."_cp, n->values,
                  n->values > 1 ? "en" : "");
    if (n->cuts == 1)
        Load_Note_Lines(area, x, y, {"Es werden die im Träger wirkenden Schnittgrößen"_cp, "importiert.",
                                "Dazu muss im exportierenden Y3-Programm", "ein Schnitt festgelegt sein.", limit,
                                values});
    else
        Load_Note_Lines(area, x, y, {"Es werden die im Träger wirkenden Schnittgrößen"_cp, "importiert.",
                                "Dazu müssen im exportierenden Y3-Programm"_cp,
                                "zwei Schnitte (links und rechts des Knotens)", "festgelegt sein.", limit, values});
}

void Draw_Text_Import_Note(int area, int x, int* y, void* user) {
    const LoadImportNote* n = static_cast<const LoadImportNote*>(user);
    char limit[100], values[100];
    std::snprintf(limit, sizeof limit, "Es können maximal %d Lastkombinationen"_cp, n->combinations);
    std::snprintf(values, sizeof values, "mit genau %d Wert%s je Kombination eingelesen werden.", n->values,
                  n->values > 1 ? "en" : "");
    Load_Note_Lines(area, x, y,
               {"Es werden die im Träger wirkenden Schnittgrößen"_cp, "einschl. Bezeichnung importiert.",
                "Sie werden von einer Textdatei im Ascii-Format eingelesen", "und an die bestehende Tabelle angehängt."_cp,
                "Die Datei muss zunächst das Steuerwort '#S' enthalten,"_cp,
                "anschließend werden die Einlesewerte erwartet."_cp, limit, values,
                "Die Trennung erfolgt durch Leerzeichen oder Semikola,",
                "die Reihenfolge entspricht der Zahlenfolge in der Tabelle."});
}

// The member import: the rows of the import fill the blank rows at the head of the table and
// follow its last row once a loaded row is met.
void Import_Load_Rows_From_Member() {
    const int values = Load_Values_Per_Combination();
    LoadImportNote note{kLoadImportCuts, values, LOAD_TABLE_ROWS_MAX};
    // the notes are set in the fixed-pitch screen font: 440 pixels hold their longest line
    if (Show_Query_Dialog(1, 440, 140, nullptr, &note, Draw_Member_Import_Note) != 1) return;
    MemberForceImportFunction import = LoadMemberImport != nullptr ? LoadMemberImport : Import_Member_Internal_Forces;
    const int n = import(LOAD_TABLE_ROWS_MAX, values == 6 ? kLoadMaskSix : kLoadMaskThree, kLoadImportCuts, kLoadImportOption);
    std::vector<ImportedLoadCombination> imported(n > 0 ? static_cast<std::size_t>(n) : 0);
    const int count = n > 0 ? Get_Imported_Load_Combinations(imported.data(), n) : 0;
    Free_Imported_Forces();
    std::vector<LoadEditorRow*> rows;
    for (void* r = Get_First_Edit_Table_Row(LoadEditor.current); r != nullptr; r = Get_Next_Edit_Table_Row(LoadEditor.current))
        rows.push_back(static_cast<LoadEditorRow*>(r));
    std::size_t walk = 0;
    int refused = 0, outside_count = 0;
    std::string first_outside;
    for (int i = 0; i < count; ++i) {
        LoadEditorRow row{};
        std::snprintf(row.name, sizeof row.name, "%s", imported[static_cast<std::size_t>(i)].name);
        Pad_Load_Name(row.name);
        const double* v = imported[static_cast<std::size_t>(i)].values;
        row.N = v[0], row.My = v[1], row.Vz = v[2], row.Mz = v[3], row.Vy = v[4], row.Mx = v[5];
        const std::string outside = Load_Row_Out_Of_Range(row);
        if (!outside.empty()) {
            if (outside_count++ == 0) first_outside = outside;
            continue;
        }
        if (walk < rows.size() && Load_Row_Is_Blank(rows[walk])) {
            *rows[walk++] = row;
        } else {
            walk = rows.size();
            if (!Append_Load_Row(LoadEditor.current, &row)) ++refused;
        }
    }
    Report_Refused_Imported_Rows(refused, outside_count, first_outside);
}

// The text-file import: records of the block "#S" appended with their names.
void Import_Load_Rows_From_Text_File() {
    const int f = Load_Values_Per_Combination();
    LoadImportNote note{kLoadImportCuts, f, LOAD_TABLE_ROWS_MAX};
    if (Show_Query_Dialog(1, 510, 230, nullptr, &note, Draw_Text_Import_Note) != 1) return;
    std::vector<double> values(static_cast<std::size_t>(LOAD_TABLE_ROWS_MAX) * f);
    std::vector<char> names(static_cast<std::size_t>(LOAD_TABLE_ROWS_MAX) * kLoadNameSlot);
    int m = -1;  // stays -1 when the file dialog is cancelled
    const int result =
        Import_Keyword_Block_Via_Dialog(values.data(), &m, f, f, LOAD_TABLE_ROWS_MAX, names.data(), kLoadNameSlot, 'S');
    if (m == 0 && result != CONTROL_WORD_READ_ERROR) {
        // a read error has been shown with its line already
        PrintMessage("Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das Dateiformat."_cp);
        return;
    }
    int refused = 0, outside_count = 0;
    std::string first_outside;
    for (int i = 0; i < m; ++i) {
        LoadEditorRow row{};
        std::snprintf(row.name, sizeof row.name, "%s", &names[static_cast<std::size_t>(i) * kLoadNameSlot]);
        Pad_Load_Name(row.name);
        double* columns[6] = {&row.N, &row.My, &row.Vz, &row.Mz, &row.Vy, &row.Mx};
        for (int k = 0; k < f; ++k) *columns[k] = values[static_cast<std::size_t>(i) * f + k];
        const std::string outside = Load_Row_Out_Of_Range(row);
        if (!outside.empty()) {
            if (outside_count++ == 0) first_outside = outside;
        } else if (!Append_Load_Row(LoadEditor.current, &row)) {
            ++refused;
        }
    }
    Report_Refused_Imported_Rows(refused, outside_count, first_outside);
}

void Clear_Current_Load_Table() {
    const bool force = LoadEditor.current == LoadEditor.force;
    const EditTable* t = Get_Edit_Table(LoadEditor.current);
    const int area = t != nullptr ? t->view_area : LoadEditor.area;
    Remove_Current_Load_Items();
    Free_Edit_Table(LoadEditor.current);
    const int table = Create_Empty_Load_Table_Editor(area, LoadEditor.top_y, LoadEditor.left_x + 5, Load_Table_Right_X(LoadEditor.left_x));
    Set_Edit_Table_Max_Rows(table, LOAD_TABLE_ROWS_MAX);
    Build_Load_Table_Items(table);
    (force ? LoadEditor.force : LoadEditor.gzt) = table;
    LoadEditor.current = table;
}

// Commits and frees the editor of one table (which 0 force, 1 GZT).
void Commit_Load_Editor(PositionRecord* record, int which) {
    int& editor = which == 0 ? LoadEditor.force : LoadEditor.gzt;
    if (editor < 0) return;
    if (LoadEditor.current == editor) {
        Remove_Current_Load_Items();
        LoadEditor.current = -1;
    }
    Take_Load_Table_From_Editor(record, editor, which);
    Free_Edit_Table(editor);
    editor = -1;
}

}  // namespace

void Load_Row_To_Editor_Row(const LoadRow* row, LoadEditorRow* e) {
    std::memset(e, 0, sizeof *e);
    std::snprintf(e->name, sizeof e->name, "%s", row->name);
    Pad_Load_Name(e->name);
    e->N = row->N * 0.001;
    e->My = row->My * 1e-6;
    e->Vz = row->Vz * 0.001;
    e->Mz = row->Mz * 1e-6;
    e->Vy = row->Vy * 0.001;
    e->Mx = row->Mx * 1e-6;
}

void Editor_Row_To_Load_Row(const LoadEditorRow* e, LoadRow* row) {
    std::memcpy(row->name, e->name, sizeof row->name);
    row->name[sizeof row->name - 1] = '\0';
    row->N = e->N * 1000.0;
    row->My = e->My * 1e6;
    row->Vz = e->Vz * 1000.0;
    row->Mz = e->Mz * 1e6;
    row->Vy = e->Vy * 1000.0;
    row->Mx = e->Mx * 1e6;
}

void Set_Load_Table_Editor_Mode(int mode) { LoadEditor.mode = mode; }
int Get_Load_Table_Editor_Mode(void) { return LoadEditor.mode; }

void Build_Load_Table_Editor(PositionRecord* record, int view_area, int x, int* y, int which) {
    if (record == nullptr || y == nullptr || (which != 0 && which != 1)) return;
    const int white = Nearest_RGB_Color(255, 255, 255);
    const int top = *y + 70;
    if (which == 0) {
        struct Pictures {
            const char* header;
            int width;
            const char* illustration;
            int x1, y1, x2, y2;
        };
        static const Pictures kPictures[4] = {
            {"EC3_detailslasten.bmp", 715, "EC3_detailslasten_pic.bmp", 700, 430, 940, 640},
            {"EC3_ermuedlasten.bmp", 890, "EC3_ermuedlasten_pic.bmp", 570, 260, 940, 630},
            {"EC3_lasteinlasten.bmp", 890, "EC3_lasteinlasten_pic.bmp", 570, 260, 940, 630},
            {"EC3_beullasten2.bmp", 890, "EC3_beullasten2_pic.bmp", 570, 260, 940, 630},
        };
        const Pictures& p = kPictures[LoadEditor.mode >= 0 && LoadEditor.mode <= 3 ? LoadEditor.mode : 0];
        Add_Bitmap_to_View_Area(view_area, p.header, x, *y, x + p.width, *y + 65, white);
        const IllustrationBox b = Place_Load_Illustration({p.x1, p.y1, p.x2, p.y2}, x, top,
                                                          Shown_Load_Rows(LoadEditor.force, record->force_count),
                                                          record->online_recalc != 0);
        Add_Bitmap_to_View_Area(view_area, p.illustration, b.x1, b.y1, b.x2, b.y2, white);
        Commit_Load_Editor(record, 0);
        LoadEditor.force = Create_Load_Table_Editor(view_area, top, x + 5, x + (LoadEditor.mode == LOAD_EDITOR_DETAILS ? 650 : 875),
                                               record->force_count, record->force_rows);
        Set_Edit_Table_Max_Rows(LoadEditor.force, LOAD_TABLE_ROWS_MAX);
    } else {
        const bool load_introduction = record->load_introduction_variant != 0;
        if (load_introduction) {
            Add_Bitmap_to_View_Area(view_area, "EC3_lasteinlasten.bmp", x, *y, x + 890, *y + 65, white);
            const IllustrationBox b = Place_Load_Illustration({570, 260, 940, 630}, x, top,
                                                              Shown_Load_Rows(LoadEditor.gzt, record->gzt_count), false);
            Add_Bitmap_to_View_Area(view_area, "EC3_lasteinlasten_pic.bmp", b.x1, b.y1, b.x2, b.y2, white);
        }
        Commit_Load_Editor(record, 1);
        if (load_introduction) {
            LoadEditor.gzt = Create_Load_Table_Editor(view_area, top, x + 5, x + 875, record->gzt_count, record->gzt_rows);
            Set_Edit_Table_Max_Rows(LoadEditor.gzt, LOAD_TABLE_ROWS_MAX);
        }
    }
    LoadEditor.area = view_area;
    LoadEditor.left_x = x;
    LoadEditor.top_y = top;
    LoadEditor.online = record->online_recalc;
}

void Select_Load_Table_Editor(int which) {
    LoadEditor.current = which == 0 ? LoadEditor.force : which == 1 ? LoadEditor.gzt : -1;
    Build_Load_Table_Items(LoadEditor.current);
}

int Handle_Load_Table_Editor_Event(void) {
    if (LoadEditor.current < 0) return 0;
    if (MemberImportRequest) {
        Import_Load_Rows_From_Member();
        MemberImportRequest = 0;
        return -1;
    }
    if (TextImportRequest) {
        Import_Load_Rows_From_Text_File();
        TextImportRequest = 0;
        return -1;
    }
    if (ClearTableRequest) {
        Clear_Current_Load_Table();
        ClearTableRequest = 0;
        return -1;
    }
    const int result = Handle_Edit_Table_Event(LoadEditor.current);
    return result == 1 ? -1 : result;
}

void Commit_Load_Table_Editors(PositionRecord* record) {
    if (record == nullptr) return;
    Commit_Load_Editor(record, 0);
    Commit_Load_Editor(record, 1);
}

void Reset_Load_Table_Editors(PositionRecord* record) {
    if (record == nullptr) return;
    for (int which = 0; which < 2; ++which) {
        int& editor = which == 0 ? LoadEditor.force : LoadEditor.gzt;
        if (editor < 0) continue;
        const bool current = LoadEditor.current == editor;
        if (current) Remove_Current_Load_Items();
        Free_Edit_Table(editor);
        editor = which == 0 ? Create_Load_Table_Editor(LoadEditor.area, LoadEditor.top_y, LoadEditor.left_x + 5, Load_Table_Right_X(LoadEditor.left_x),
                                                       record->force_count, record->force_rows)
                            : Create_Load_Table_Editor(LoadEditor.area, LoadEditor.top_y, LoadEditor.left_x + 5, LoadEditor.left_x + 875,
                                                       record->gzt_count, record->gzt_rows);
        Set_Edit_Table_Max_Rows(editor, LOAD_TABLE_ROWS_MAX);
        // only the table on the page shows; the other one is built with its own page
        if (current) {
            LoadEditor.current = editor;
            Build_Load_Table_Items(editor);
        }
    }
}

void Take_Load_Table_From_Editor(PositionRecord* record, int editor, int which) {
    if (record == nullptr || Get_Edit_Table(editor) == nullptr) return;
    int& count = which == 0 ? record->force_count : record->gzt_count;
    LoadRow*& rows = which == 0 ? record->force_rows : record->gzt_rows;
    CheckResultRow*& results = which == 0 ? record->force_results : record->gzt_results;
    const int n = Get_Edit_Table_Row_Count(editor);
    const int kept = n > 1 ? n : 1;
    Free_Mem(MEM_HERE, rows);
    rows = static_cast<LoadRow*>(Calloc_Mem(__FILE__, __LINE__, "rows", kept, sizeof(LoadRow)));
    if (rows == nullptr) Abort_Out_Of_Memory();
    for (int i = 0; i < kept; ++i) std::snprintf(rows[i].name, sizeof rows[i].name, "%40s", "");
    int i = 0;
    for (void* r = Get_First_Edit_Table_Row(editor); r != nullptr; r = Get_Next_Edit_Table_Row(editor))
        Editor_Row_To_Load_Row(static_cast<const LoadEditorRow*>(r), &rows[i++]);
    if (kept != count) {
        // the results of the last calculation belong to the rows as they were
        Free_Mem(MEM_HERE, results);
        results = nullptr;
    }
    count = kept;
}

int Create_Empty_Load_Table_Editor(int view_area, int top_y, int left_x, int right_x) {
    const int table = Create_Edit_Table(view_area, top_y, left_x, right_x, LOAD_EDITOR_ROW_HEIGHT,
                                        static_cast<int>(sizeof(LoadEditorRow)), Draw_Load_Table_Row);
    if (table < 0) return -1;
    LoadEditorRow blank{};
    Pad_Load_Name(blank.name);
    Set_Edit_Table_Template_Row(table, &blank);
    Set_Edit_Table_Row_Control(table, EDIT_TABLE_ROW_NUMBER, -3, 10);
    Set_Edit_Table_Row_Control(table, EDIT_TABLE_DELETE, 0, -2);
    Set_Edit_Table_Row_Control(table, EDIT_TABLE_DUPLICATE, 19, -2);
    Set_Edit_Table_Row_Control(table, EDIT_TABLE_APPEND, 3, -2);
    // Enter takes a typed force into the row and ends the editing: with online calculation the
    // utilisations beside it follow at once (Tab moves on to the next field)
    Set_Edit_Table_Enter_Ends_Edit(table, 1);
    return table;
}

int Create_Load_Table_Editor(int view_area, int top_y, int left_x, int right_x, int count, const LoadRow* rows) {
    const int table = Create_Empty_Load_Table_Editor(view_area, top_y, left_x, right_x);
    if (table < 0 || rows == nullptr) return table;
    for (int i = 0; i < count; ++i) {
        LoadEditorRow row;
        Load_Row_To_Editor_Row(&rows[i], &row);
        Append_Edit_Table_Row(table, &row);
    }
    return table;
}

int Draw_Load_Table_Row(int, int area, int x, int y, void* record) {
    LoadEditorRow* r = static_cast<LoadEditorRow*>(record);
    const int font = 0x1000;
    // Section forces and moments held to the ranges that the reader of the input file holds the
    // rows to as well; the row's values as drawn are the good ones a refused entry returns to.
    const auto field = [&](int dx, double* value, int range) {
        Add_Float_Field_to_View_Area(area, x + dx, y + 10, value, "%8.2f", font, BLACK_CI, nullptr);
        Set_Item_Value_Callback(area, Keep_Input_In_Range);
        Set_Input_Field(value, range);
    };
    field(47, &r->N, INPUT_SECTION_FORCE);
    field(129, &r->My, INPUT_SECTION_MOMENT);
    field(211, &r->Vz, INPUT_SECTION_FORCE);
    const bool six = LoadEditor.mode != LOAD_EDITOR_DETAILS;
    if (six) {
        field(293, &r->Mz, INPUT_SECTION_MOMENT);
        field(375, &r->Vy, INPUT_SECTION_FORCE);
        field(457, &r->Mx, INPUT_SECTION_MOMENT);
    }
    Add_Text_Field_to_View_Area(area, x + (six ? 539 : 293), y + 10, r->name, font, BLACK_CI, nullptr);
    // beside the utilisation column of the online mode only the head of the name fits
    if (LoadEditor.mode == LOAD_EDITOR_BIAXIAL && LoadEditor.online) Set_Text_Field_Visible_Length(area, 11);
    return 1;
}

void Build_Load_Table_Utilisation_Column(const PositionRecord* record, int area, int x, int* y, int show) {
    if (!show || record == nullptr || y == nullptr || record->force_count <= 0 || record->force_results == nullptr)
        return;
    const int grey = Nearest_RGB_Color(228, 228, 228), white = Nearest_RGB_Color(255, 255, 255);
    const int yellow = Nearest_RGB_Color(255, 255, 196);
    const int red = Nearest_RGB_Color(190, 0, 0), green = Nearest_RGB_Color(0, 110, 0);
    // The cell holds the value in the bold font and, above 1, the bound behind it in the small
    // bold font (150 pixels in the screen font); the mark of the governing rows follows the cell.
    // Both are judged as the page's result line by the tolerance of the print settings.
    constexpr int kCellRight = 155, kMark = 170;
    static_assert(kMark + 105 == LOAD_UTILISATION_COLUMN_WIDTH, "the mark ends where the column's width says");
    const double tolerance = record->print_settings.tolerance;
    int row_y = *y;
    for (int i = 0; i < record->force_count; ++i, row_y += LOAD_EDITOR_ROW_HEIGHT) {
        Add_Filled_Rectangle_to_View_Area(area, x - 15, row_y - 15, x + kCellRight + 10, row_y + 7, grey);
        Add_Filled_Rectangle_to_View_Area(area, x - 5, row_y - 12, x + kCellRight, row_y + 5, white);
        const double u = record->force_results[i].u_total;
        // below 0.01 the check did not run or the row is unloaded; above 999.9 it failed
        if (u > 999.9 || u < 0.01) continue;
        const int colour = Screen_Utilisation_Passes(u, tolerance) ? green : red;
        // the value as the verdict writes it: a failed row takes the decimals that read it above
        // its bound (1.0004 reads "1.0004", never "1.000" beside "> 1")
        char verdict[96];
        int verdict_colour = 0;
        Format_Screen_Utilisation(u, tolerance, 0, verdict, sizeof verdict, &verdict_colour);
        const std::size_t value_length = std::strcspn(verdict, " ");
        char value[32];
        std::snprintf(value, sizeof value, "%.*s", static_cast<int>(value_length), verdict);
        Add_Text_to_View_Area(area, x, row_y, value, 0x11000, colour, 0);
        if (u > 1.0) {
            // the bound in the longest wording that fits the cell behind the value; none fits: the
            // value stands alone in its colour
            const int room = kCellRight - (Get_Text_Pixel_Width_In_Font(value, 0x1000) + 1);
            for (int max_chars = 0;;) {
                const char* bound = verdict + value_length;
                if (Get_Text_Pixel_Width_In_Font(bound, 0x1002) + 1 <= room) {
                    Add_Text_to_View_Area(area, x + kCellRight - room, row_y, bound, 0x11002, colour, 0);
                    break;
                }
                const int length = static_cast<int>(std::strlen(verdict));
                if (max_chars > 0 && length > max_chars) break;  // the shortest wording did not fit
                max_chars = length - 1;
                Format_Screen_Utilisation(u, tolerance, max_chars, verdict, sizeof verdict, &verdict_colour);
            }
        }
        if (std::fabs(u - record->max_utilisation) <= 0.001) {
            Add_Filled_Rectangle_to_View_Area(area, x + kMark, row_y - 13, x + kMark + 105, row_y + 7, yellow);
            Place_Action_Button(area, x + kMark + 30, row_y, &PreviewRequest, "maßgeb. Lk"_cp, 0);
        }
    }
    Add_Filled_Rectangle_to_View_Area(area, x - 30, row_y - 15, x + kCellRight + 10, row_y + 8, grey);
    *y = row_y;
}

int Get_Load_Table_Editor(int which) { return which == 0 ? LoadEditor.force : which == 1 ? LoadEditor.gzt : -1; }
int Get_Current_Load_Table_Editor(void) { return LoadEditor.current; }

void Set_Member_Force_Import(MemberForceImportFunction function) { LoadMemberImport = function; }

void Reset_Load_Table_Editor_State(void) {
    Free_Edit_Table(LoadEditor.force);
    Free_Edit_Table(LoadEditor.gzt);
    LoadEditor = LoadEditorState{};
    LoadMemberImport = nullptr;
}
