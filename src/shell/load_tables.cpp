// Load-combination tables: allocation, row copy, the file section with the crane-load block and
// the loaded-row test.
//
// Table-version history: 1 added the wheel position, 2 the rigid load-introduction length (2 and 3
// carried the transverse-load switch of the plate-buckling check in its place), 3 the reference of
// the forces, 4 the eccentricity and n_y, 5 the forces Vy, Mz, Mx, 6 the location of the check with
// x_e, 7 the GZT table, 8 the ultimate crane loads, 9 no new item but a_R of two single loads of
// the kind "Sonstiges" on either flange (0: one load; up to 8 such a load on the top flange of a
// girder that is no crane runway was one load whatever a_R held, and the position reader sets a_R
// of such a table to 0; a program that knows only 8 refuses the table).  State: the row count of
// the last read that was refused for its length (Get_Refused_Load_Table_Rows).
#include "shell/load_tables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/base.h"

namespace {

int RefusedRowCount = 0;  // rows of a table the last read refused, 0 when none

// A row as a new table holds it: the name " " and no forces.
void Blank_Row(LoadRow* row) {
    std::memset(row, 0, sizeof *row);
    row->name[0] = ' ';
}

// count blank rows on the heap (count >= 1); the program ends when memory runs out.
LoadRow* Alloc_Blank_Rows(int count) {
    auto* rows = static_cast<LoadRow*>(Calloc_Mem(MEM_HERE, count, static_cast<int>(sizeof(LoadRow))));
    if (rows == nullptr) Abort_Out_Of_Memory();
    for (int i = 0; i < count; ++i) Blank_Row(&rows[i]);
    return rows;
}

void Free_Rows(LoadRow** rows) {
    Free_Mem(MEM_HERE, *rows);
    *rows = nullptr;
}

// The name as a file gives it back: '~' and white space become blanks, cut to 40 characters,
// blanks trimmed at both ends.
void Normalise_Name(char* name) {
    name[LOAD_ROW_NAME_SIZE - 1] = '\0';
    for (char* c = name; *c != '\0'; ++c)
        if (*c == '~' || std::isspace(static_cast<unsigned char>(*c))) *c = ' ';
    name[LOAD_ROW_FILE_NAME_MAX] = '\0';
    Trim_Blanks(name);
}

int Write_Row(FILE* stream, LoadRow* row) {
    Normalise_Name(row->name);
    char word[LOAD_ROW_FILE_NAME_MAX + 1];
    std::memcpy(word, row->name, sizeof word);
    Pad_With_Blanks(word, sizeof word);
    Replace_Blanks_With_Tilde(word);
    if (std::fprintf(stream, " %s\n", word) < 0) return 1;
    if (std::fprintf(stream, " %lf %lf %lf", row->N, row->Vz, row->My) < 0) return 1;
    if (std::fprintf(stream, " %lf %lf %lf", row->Vy, row->Mz, row->Mx) < 0) return 1;
    std::fprintf(stream, "\n");
    return 0;
}

bool Read_Int(FILE* stream, int* value) { return std::fscanf(stream, "%d", value) == 1; }

bool Read_Int_In(FILE* stream, int* value, int low, int high) {
    return Read_Int(stream, value) && *value >= low && *value <= high;
}

bool Read_Real(FILE* stream, double* value) { return std::fscanf(stream, "%lf", value) == 1 && std::isfinite(*value); }

// One word of at most 47 characters into the row's name, '~' turned into blanks and trimmed.
bool Read_Name(FILE* stream, char* name) {
    char word[LOAD_ROW_NAME_SIZE + 1];
    if (std::fscanf(stream, "%48s", word) != 1) return false;
    if (std::strlen(word) >= LOAD_ROW_NAME_SIZE) return false;
    Restore_Blanks_From_Tilde(word);
    Trim_Blanks(word);
    std::memcpy(name, word, LOAD_ROW_NAME_SIZE);
    return true;
}

// The rows of one table as the file holds them (count below 1: none); six forces, or N, Vz, My
// only when six is false.  The rows grow with what was read, never ahead of it.
bool Read_Rows(FILE* stream, int count, bool six, std::vector<LoadRow>* rows) {
    for (int i = 0; i < count; ++i) {
        LoadRow row;
        Blank_Row(&row);
        if (!Read_Name(stream, row.name)) return false;
        if (!Read_Real(stream, &row.N) || !Read_Real(stream, &row.Vz) || !Read_Real(stream, &row.My)) return false;
        if (six && (!Read_Real(stream, &row.Vy) || !Read_Real(stream, &row.Mz) || !Read_Real(stream, &row.Mx)))
            return false;
        rows->push_back(row);
    }
    return true;
}

void Store_Rows(const std::vector<LoadRow>& rows, LoadRow* table) {
    for (std::size_t i = 0; i < rows.size(); ++i) Copy_Load_Row(&rows[i], &table[i]);
}

// The crane-load block items that follow the internal-force rows, by table version; the first
// gate that fails ends them.  False on a missing or malformed item.
bool Read_Crane_Block(FILE* stream, PositionRecord* r, int v) {
    if (!Read_Real(stream, &r->F_z_Ed) || !Read_Real(stream, &r->H_Ed) || !Read_Real(stream, &r->a_R)) return false;
    if (v <= 0) return true;
    if (!Read_Int_In(stream, &r->wheel_load_position, 0, 1)) return false;
    if (v <= 1) return true;
    if (!Read_Real(stream, &r->s_s)) return false;
    if (v > 3) {
        if (!Read_Real(stream, &r->e_y)) return false;
    } else {
        int transverse_load = 0;
        if (!Read_Int(stream, &transverse_load)) return false;
        r->plate_buckling.transverse_load = transverse_load != 0 ? 1 : 0;
    }
    if (v <= 2) return true;
    if (!Read_Int_In(stream, &r->forces_on_unstiffened_section, 0, 1)) return false;
    if (v <= 3) return true;
    if (!Read_Real(stream, &r->n_y)) return false;
    if (v <= 5) return true;
    return Read_Int_In(stream, &r->check_location, 0, 3) && Read_Int_In(stream, &r->bottom_flange_reinforced, 0, 1) &&
           Read_Real(stream, &r->x_e);
}

}  // namespace

void Init_Load_Tables(PositionRecord* r, int count) {
    if (r == nullptr) return;
    r->wheel_load_position = 0;
    r->F_z_Ed = r->H_Ed = r->F_z_Ed_uls = r->H_Ed_uls = 0.0;
    r->e_y = r->n_y = r->a_R = 0.0;
    r->check_location = 0;
    r->bottom_flange_reinforced = 0;
    r->x_e = r->s_s = 0.0;
    r->forces_on_unstiffened_section = 0;
    for (double& effect : r->crane_load_effects) effect = 0.0;
    Free_Rows(&r->force_rows);
    r->force_count = std::max(count, r->fatigue_variant ? 2 : 1);
    r->force_rows = Alloc_Blank_Rows(r->force_count);
    Alloc_GZT_Load_Table(r, count >= 1 ? count : (r->load_introduction_variant ? 1 : 0));
}

void Alloc_GZT_Load_Table(PositionRecord* r, int count) {
    if (r == nullptr) return;
    Free_Rows(&r->gzt_rows);
    r->gzt_count = count;
    if (count >= 1) r->gzt_rows = Alloc_Blank_Rows(count);
}

void Free_Load_Tables(PositionRecord* r) {
    if (r == nullptr) return;
    Free_Rows(&r->force_rows);
    Free_Rows(&r->gzt_rows);
    r->force_count = 0;
    r->gzt_count = 0;
}

void Copy_Load_Row(const LoadRow* source, LoadRow* destination) {
    if (source == nullptr || destination == nullptr || source == destination) return;
    std::memcpy(destination->name, source->name, LOAD_ROW_NAME_SIZE);
    destination->name[LOAD_ROW_NAME_SIZE - 1] = '\0';
    destination->N = source->N;
    destination->Vz = source->Vz;
    destination->My = source->My;
    destination->Vy = source->Vy;
    destination->Mz = source->Mz;
    destination->Mx = source->Mx;
}

int Write_Load_Tables(FILE* stream, PositionRecord* r) {
    if (stream == nullptr || r == nullptr) return 1;
    if (std::fprintf(stream, " %d\n", LOAD_TABLE_VERSION) < 0) return 1;
    if (std::fprintf(stream, " %d\n", r->force_count) < 0) return 1;
    for (int i = 0; i < r->force_count && r->force_rows != nullptr; ++i)
        if (Write_Row(stream, &r->force_rows[i]) != 0) return 1;
    if (std::fprintf(stream, " %lf %lf %lf %d %lf %lf %d %lf %d %d %lf\n", r->F_z_Ed, r->H_Ed, r->a_R,
                     r->wheel_load_position, r->s_s, r->e_y, r->forces_on_unstiffened_section, r->n_y,
                     r->check_location, r->bottom_flange_reinforced, r->x_e) < 0)
        return 1;
    if (std::fprintf(stream, " %d %d\n", r->gzt_count, 0) < 0) return 1;
    for (int i = 0; i < r->gzt_count && r->gzt_rows != nullptr; ++i)
        if (Write_Row(stream, &r->gzt_rows[i]) != 0) return 1;
    if (std::fprintf(stream, " %lf %lf\n", r->F_z_Ed_uls, r->H_Ed_uls) < 0) return 1;
    return 0;
}

int Get_Refused_Load_Table_Rows(void) { return RefusedRowCount; }

int Read_Load_Tables(FILE* stream, PositionRecord* r, int* table_version) {
    RefusedRowCount = 0;
    if (stream == nullptr || r == nullptr) return 1;
    int v = 0;
    if (!Read_Int(stream, &v)) return 1;
    if (!Check_File_Version(v, LOAD_TABLE_VERSION, 0)) return 1;
    if (table_version != nullptr) *table_version = v;
    int n = 0;
    if (!Read_Int(stream, &n)) return 1;
    if (n > LOAD_TABLE_ROWS_MAX) {
        RefusedRowCount = n;
        return 1;
    }
    std::vector<LoadRow> rows;
    if (!Read_Rows(stream, n, v > 4, &rows)) return 1;
    Init_Load_Tables(r, n);
    Store_Rows(rows, r->force_rows);
    if (!Read_Crane_Block(stream, r, v)) return 1;
    if (v > 6) {
        int m = 0, ignored = 0;
        if (!Read_Int(stream, &m)) return 1;
        if (m > LOAD_TABLE_ROWS_MAX) {
            RefusedRowCount = m;
            return 1;
        }
        if (!Read_Int(stream, &ignored)) return 1;
        std::vector<LoadRow> gzt;
        if (!Read_Rows(stream, m, true, &gzt)) return 1;
        Alloc_GZT_Load_Table(r, m);
        Store_Rows(gzt, r->gzt_rows);
    } else if (r->load_introduction_variant) {
        // Before the GZT table the internal forces served both limit states.
        Alloc_GZT_Load_Table(r, n);
        for (int i = 0; i < n; ++i) Copy_Load_Row(&r->force_rows[i], &r->gzt_rows[i]);
    } else {
        Alloc_GZT_Load_Table(r, 0);
    }
    if (v > 7) {
        if (!Read_Real(stream, &r->F_z_Ed_uls) || !Read_Real(stream, &r->H_Ed_uls)) return 1;
    } else {
        r->F_z_Ed_uls = r->F_z_Ed;
        r->H_Ed_uls = r->H_Ed;
    }
    return 0;
}

int Check_Load_Table_Nonzero(const PositionRecord* r, int which) {
    if (r == nullptr) return 0;
    const int count = which == 0 ? r->force_count : r->gzt_count;
    const LoadRow* rows = which == 0 ? r->force_rows : r->gzt_rows;
    if (count <= 0 || rows == nullptr) return 0;
    if (r->fatigue_variant) return 1;
    int in_plane = 0;
    if (r->plate_buckling_variant)
        in_plane = r->biaxial_loading && r->plate_buckling.method == PLATE_BUCKLING_METHOD_REDUCED_STRESS ? 0 : 1;
    for (int i = 0; i < count; ++i)
        if (Test_Load_Row_Nonzero(&rows[i], in_plane)) return 1;
    return 0;
}
