// The section list file: its writer, which copies the blocks of every imported section's text
// into plain numbered rows, and the reader of one block.  State: the file name (at most 99
// characters).
#include "section_engine/section_list_file.h"

#include <climits>
#include <cstring>
#include <string>

#include "base/base.h"
#include "section_engine/imported_sections.h"
#include "section_engine/section_exchange_file_internal.h"
#include "section_engine/section_program_link.h"

namespace {

const char kDefaultListFileName[] = "SELV.EIN";
char ListFileName[SECTION_FILE_SETTING_SIZE] = "SELV.EIN";
const double kRadiansPerDegree = 0.017453292519943295;  // pi / 180
const int kRowSize = 512;   // a row of a section's text is read up to this many characters
const int kLineSize = 201;  // a line of the list file is read up to 200 characters
const int kExtendedValueCount = 8;

// Finds the block and writes its count line " n /" (the count behind the keyword); a missing
// block is written as " -1" and gives false.
bool Start_Block(FILE* f, const ImportedSection* e, const char* keyword, int* count) {
    *count = 0;
    if (!Find_Imported_Section_Block(e, keyword, count)) {
        std::fputs(" -1\n", f);
        return false;
    }
    std::fprintf(f, " %d /\n", *count);
    return true;
}

// The next row of the block at the cursor, copied into row; null after the text's last line.
const char* Next_Row(char* row) {
    const char* line = Next_Imported_Section_Line();
    return line != nullptr ? Copy_Text_Line(line, row, kRowSize) : nullptr;
}

// The node and line blocks; with the extension the extended line rows and the values row.
void Write_Thin_Walled(FILE* f, const ImportedSection* e, int extension) {
    char row[kRowSize];
    int n = 0;
    if (!Start_Block(f, e, "NODES", &n)) return;
    for (int i = 0; i < n && Next_Row(row) != nullptr; ++i) {
        int number = 0;
        double y = 0.0, z = 0.0;
        std::sscanf(row, "%d%lf%lf", &number, &y, &z);
        std::fprintf(f, " %d %f %f /\n", number, y, z);
    }
    int m = 0;
    if (!Start_Block(f, e, "LINES", &m)) return;
    for (int i = 0; i < m && Next_Row(row) != nullptr; ++i) {
        int number = 0, start = 0, end = 0;
        double thickness = 0.0;
        std::sscanf(row, "%d%d%d%lf", &number, &start, &end, &thickness);
        std::fprintf(f, " %d %d %d %f /\n", number, start, end, thickness);
    }
    if (!extension) return;

    if (Find_Imported_Section_Block(e, "NEWLINES", nullptr)) {
        std::fprintf(f, " %d /\n", m);
        for (int i = 0; i < m && Next_Row(row) != nullptr; ++i) {
            int number = 0, start = 0, end = 0, unused1 = 0, unused2 = 0, kind = 0, unused3 = 0, unused4 = 0;
            double v[9] = {};
            std::sscanf(row, "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf%d", &number, &start, &end, &unused1,
                        &unused2, &v[0], &v[1], &v[2], &kind, &v[5], &v[6], &v[7], &v[8], &unused3, &v[3], &v[4],
                        &unused4);
            if (number < 0) break;  // the end row of the block
            std::fprintf(f, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", kind, number, start, end, v[0], v[1], v[2],
                         v[5], v[6], v[7], v[8], v[3] * kRadiansPerDegree, v[4] * kRadiansPerDegree);
        }
    } else {
        std::fputs(" -1\n", f);
    }

    // The given values: all ten with a count of 10 or more (I_t, I_w and the shear-centre values
    // from the fifth on), else I_t and I_w, else I_t alone.
    int flags = 0;
    double values[kExtendedValueCount] = {};
    if (Find_Imported_Section_Block(e, "FEMVALUES", nullptr) && Next_Row(row) != nullptr) {
        int c = 0;
        double w[10] = {};
        const int r = std::sscanf(row, "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &c, &w[0], &w[1], &w[2], &w[3], &w[4],
                                  &w[5], &w[6], &w[7], &w[8], &w[9]);
        if (r == 11 && c >= 10) {
            flags = SECTION_LIST_GIVEN_TORSION | SECTION_LIST_GIVEN_WARPING | SECTION_LIST_GIVEN_SHEAR_CENTRE;
            values[0] = w[0];
            values[1] = w[1];
            for (int k = 2; k < kExtendedValueCount; ++k) values[k] = w[k + 2];
        } else if (r >= 3 && c >= 2) {
            flags = SECTION_LIST_GIVEN_TORSION | SECTION_LIST_GIVEN_WARPING;
            values[0] = w[0];
            values[1] = w[1];
        } else if (r >= 2 && c >= 1) {
            flags = SECTION_LIST_GIVEN_TORSION;
            values[0] = w[0];
        }
    }
    std::fprintf(f, " %d", flags);
    for (double value : values) std::fprintf(f, " %f", value);
    std::fputs(" /\n", f);
}

// The contours of the POLYS block: p + 1 of them, each a point count and its points.
void Write_Contours(FILE* f, const ImportedSection* e) {
    char row[kRowSize];
    int p = 0;
    if (!Start_Block(f, e, "POLYS", &p)) return;
    for (long long contour = 0; contour <= p; ++contour) {
        if (Next_Row(row) == nullptr) return;
        int k = 0;
        std::sscanf(row, "%d", &k);
        std::fprintf(f, " %d /\n", k);
        for (int i = 0; i < k; ++i) {
            if (Next_Row(row) == nullptr) return;
            int number = 0;
            double y = 0.0, z = 0.0, arc = 0.0;
            std::sscanf(row, "%d%lf%lf%lf", &number, &y, &z, &arc);
            std::fprintf(f, " %d %f %f %f /\n", number, y, z, arc);
        }
    }
}

int Write_List_Text(FILE* f) {
    const int extension = Is_SELV_Model_Editor_Installed();
    int k = 1;
    for (const ImportedSection* e = Get_First_Imported_Section(); e != nullptr; e = e->next, ++k) {
        std::fprintf(f, "\n#Q%06d\n %d %d /\n '%s' /\n", k, e->type, extension, e->name);
        if (e->type == IMPORTED_SECTION_THIN_WALLED) Write_Thin_Walled(f, e, extension);
        else if (e->type == IMPORTED_SECTION_THICK_WALLED) Write_Contours(f, e);
    }
    return std::ferror(f) ? 1 : 0;
}

bool Has_Node(const SectionListBlock* b, int number) {
    for (int i = 0; i < b->node_count; ++i)
        if (b->nodes[i].number == number) return true;
    return false;
}

// A count line: SECTION_LIST_BLOCK_READ with the count in *count, or the failure.
int Read_Count(FILE* stream, char* line, int limit, int too_many, int* count) {
    Read_Line(stream, line, kLineSize);
    if (std::sscanf(line, " %d", count) != 1 || *count < 0) return SECTION_LIST_BLOCK_DAMAGED;
    return *count > limit ? too_many : SECTION_LIST_BLOCK_READ;
}

// The extended line rows and the values row behind the line block.
int Read_Extension(FILE* stream, char* line, SectionListBlock* b) {
    int count = 0;
    if (Read_Count(stream, line, INT_MAX, SECTION_LIST_BLOCK_DAMAGED, &count) != SECTION_LIST_BLOCK_READ)
        return SECTION_LIST_BLOCK_DAMAGED;
    if (count > b->line_count) count = b->line_count;
    for (int i = 0; i < count; ++i) {
        SectionListLine* l = &b->lines[i];
        int number = 0, start = 0, end = 0;
        double* v = l->values;
        Read_Line(stream, line, kLineSize);
        // The row holds line values 1, 2, 3, 6, 7, 8, 9, 4, 5.
        if (std::sscanf(line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &l->kind, &number, &start, &end,
                        &v[0], &v[1], &v[2], &v[5], &v[6], &v[7], &v[8], &v[3], &v[4]) != 13)
            return SECTION_LIST_BLOCK_DAMAGED;
    }
    int flags = 0;
    double w[kExtendedValueCount] = {};
    Read_Line(stream, line, kLineSize);
    const int r = std::sscanf(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flags, &w[0], &w[1], &w[2], &w[3], &w[4],
                              &w[5], &w[6], &w[7]);
    if (r < 1) return SECTION_LIST_BLOCK_DAMAGED;
    if ((flags & SECTION_LIST_GIVEN_TORSION) && r >= 2) {
        b->given |= SECTION_LIST_GIVEN_TORSION;
        b->torsion_constant = w[0];
    }
    if ((flags & SECTION_LIST_GIVEN_WARPING) && r >= 3) {
        b->given |= SECTION_LIST_GIVEN_WARPING;
        b->warping_constant = w[1];
    }
    if ((flags & SECTION_LIST_GIVEN_SHEAR_CENTRE) && r >= 9) {
        b->given |= SECTION_LIST_GIVEN_SHEAR_CENTRE;
        std::memcpy(b->shear_centre, &w[2], sizeof b->shear_centre);
    }
    b->extension = 1;
    return SECTION_LIST_BLOCK_READ;
}

}  // namespace

int Write_Section_List_File(void) {
    char path[BASE_PATH_MAX + 1];
    if (Build_Section_File_Name(path, ListFileName, nullptr) == nullptr || !Write_Whole_File(path, Write_List_Text)) {
        Draw_Message_Lines({"Dateieröffnungsfehler:"_cp, "", "Die Querschnittsdatei kann", "nicht erzeugt werden!"});
        return 1;
    }
    return 0;
}

FILE* Open_Section_List_File(const char* mode) { return Open_Base_Path_File(ListFileName, mode); }

const char* Set_Section_List_File_Name(const char* name) { return Keep_Section_File_Setting(ListFileName, name); }

void Reset_Section_List_File_Name(void) { Keep_Section_File_Setting(ListFileName, kDefaultListFileName); }

int Read_Section_List_Block(FILE* stream, int position, int read_extension, SectionListBlock* b) {
    if (b == nullptr) return SECTION_LIST_BLOCK_MISSING;
    std::memset(b, 0, sizeof *b);
    char key[32];
    std::snprintf(key, sizeof key, "#Q%06d", position);
    if (stream == nullptr || !Find_Line_With_Prefix(stream, key, 1)) return SECTION_LIST_BLOCK_MISSING;
    char line[kLineSize];

    Read_Line(stream, line, kLineSize);
    int with_extension = 0;
    const int r = std::sscanf(line, " %i %i", &b->type, &with_extension);
    if (r < 1 || b->type != IMPORTED_SECTION_THIN_WALLED) return SECTION_LIST_BLOCK_DAMAGED;

    // The name stands between the line's first two apostrophes.
    Read_Line(stream, line, kLineSize);
    if (const char* open = std::strchr(line, '\''))
        if (const char* close = std::strchr(open + 1, '\'')) {
            const std::size_t n = static_cast<std::size_t>(close - open - 1), limit = SECTION_LIST_NAME_MAX;
            std::memcpy(b->name, open + 1, n < limit ? n : limit);
        }

    int status = Read_Count(stream, line, SECTION_LIST_MAX_NODES, SECTION_LIST_TOO_MANY_NODES, &b->node_count);
    if (status != SECTION_LIST_BLOCK_READ) return status;
    for (int i = 0; i < b->node_count; ++i) {
        SectionListNode* node = &b->nodes[i];
        Read_Line(stream, line, kLineSize);
        if (std::sscanf(line, " %d%lf%lf", &node->number, &node->y, &node->z) != 3) return SECTION_LIST_BLOCK_DAMAGED;
    }
    status = Read_Count(stream, line, SECTION_LIST_MAX_LINES, SECTION_LIST_TOO_MANY_LINES, &b->line_count);
    if (status != SECTION_LIST_BLOCK_READ) return status;
    for (int i = 0; i < b->line_count; ++i) {
        SectionListLine* l = &b->lines[i];
        double thickness = 0.0;
        Read_Line(stream, line, kLineSize);
        if (std::sscanf(line, " %d%d%d%lf", &l->number, &l->start_node, &l->end_node, &thickness) != 4 ||
            !Has_Node(b, l->start_node) || !Has_Node(b, l->end_node))
            return SECTION_LIST_BLOCK_DAMAGED;
        l->values[0] = l->values[1] = thickness;
    }
    if (r == 2 && with_extension >= 1 && read_extension) return Read_Extension(stream, line, b);
    return SECTION_LIST_BLOCK_READ;
}
