// Import of internal forces from the selection tool.  State: the one table of imported rows
// (ImportedForceRows: rows, valid flag, values per row, row count, the cut objects and row
// counts of a multi-cut import) and the member of the last import.  The table holds rows only
// while its valid flag is set; every import empties it first.
#include "base/force_import.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/export_objects.h"
#include "base/record_text.h"
#include "base/text_services.h"
#include "base/tool_launchers.h"
#include "base/tool_launchers_internal.h"
#include "platform/platform.h"

namespace {

struct ImportedForceRows {
    ImportedForceRow* rows = nullptr;
    int valid = 0;
    int values_per_row = 0;
    int row_count = 0;
    int cut_count = 0;
    RVQExportObject* cut_objects[MAX_IMPORTED_CUTS] = {};
    int cut_row_counts[MAX_IMPORTED_CUTS] = {};
};

ImportedForceRows Imported;
MemberSelectionResult LastForceImportMember = {};
bool HasLastMember = false;

// The selection tool's window title, compared in the Windows ANSI code page (ö 0xF6, ß 0xDF).
const char kForceToolTitle[] = "RVQ - Schnittgr\xF6\xDF" "enauswahl";
const int kForceToolTitleLength = 26;

void Free_Force_Rows() {
    if (Imported.rows != nullptr) {
        for (int i = 0; i < Imported.row_count; ++i) {
            ImportedForceRow& row = Imported.rows[i];
            std::free(row.values);
            std::free(row.text1);
            std::free(row.text2);
            for (char* info : row.info) std::free(info);
        }
        std::free(Imported.rows);
    }
    Imported.rows = nullptr;
    Imported.row_count = 0;
    Imported.values_per_row = 0;
    Imported.valid = 0;
}

void Free_Cut_Objects() {
    for (int i = 0; i < MAX_IMPORTED_CUTS; ++i) {
        if (Imported.cut_objects[i] != nullptr) Free_RVQExportObject(Imported.cut_objects[i]);
        Imported.cut_objects[i] = nullptr;
        Imported.cut_row_counts[i] = 0;
    }
    Imported.cut_count = 0;
}

const ImportedForceRow* Row_At(int i) {
    if (!Imported.valid || i < 0 || i >= Imported.row_count) return nullptr;
    return &Imported.rows[i];
}

// A text between 0xAE and 0xAF: 1 and the copy (null for an empty text), 0 without the opening
// byte or when the copy fails.
int Read_Row_Text(FILE* file, char** text) {
    char buffer[256];
    const int n = Read_Quoted_Text(file, buffer);
    if (n < 0) return 0;
    *text = nullptr;
    if (n == 0 || buffer[0] == '\0') return 1;  // empty (also one that begins with a zero byte)
    *text = strdup(buffer);
    return *text != nullptr;
}

bool Read_Finite_Float(FILE* file, float* value) {
    return std::fscanf(file, " %f", value) == 1 && std::isfinite(*value);
}

// One row: its values, number and value, and its two texts.
bool Read_Force_Row(FILE* file, ImportedForceRow* row, int values_per_row) {
    row->values = static_cast<float*>(std::calloc(static_cast<std::size_t>(values_per_row), sizeof(float)));
    if (row->values == nullptr) return false;
    for (int k = 0; k < values_per_row; ++k)
        if (!Read_Finite_Float(file, &row->values[k])) return false;
    if (std::fscanf(file, " %d", &row->number) != 1 || !Read_Finite_Float(file, &row->value)) return false;
    return Read_Row_Text(file, &row->text1) && Read_Row_Text(file, &row->text2);
}

// Reads row_count rows of values_per_row values into a new row array; the table takes what was
// read so that a failure frees it.  True when all rows were read.
bool Read_Force_Rows(FILE* file, int row_count, int values_per_row) {
    Imported.rows = static_cast<ImportedForceRow*>(std::calloc(static_cast<std::size_t>(row_count), sizeof(ImportedForceRow)));
    if (Imported.rows == nullptr) return false;
    Imported.row_count = row_count;
    Imported.values_per_row = values_per_row;
    for (int i = 0; i < row_count; ++i)
        if (!Read_Force_Row(file, &Imported.rows[i], values_per_row)) return false;
    return true;
}

// The info section: read only when its count equals the row count; a missing text ends it.
void Read_Info_Section(FILE* file) {
    int count = 0;
    char word[5] = "";
    if (std::fscanf(file, " %d %4s", &count, word) != 2 || std::strcmp(word, "Info") != 0 || count != Imported.row_count)
        return;
    for (int i = 0; i < Imported.row_count; ++i)
        for (char*& info : Imported.rows[i].info)
            if (!Read_Row_Text(file, &info)) return;
}

int Row_Limit(int max_rows) { return max_rows > 0 ? max_rows : IMPORT_ROW_LIMIT; }

// Starts the selection tool on the export file and waits until its window has closed.  1 when it
// ran; 0 when it is already open, EXEC is not set or it is not installed.
int Run_Force_Selection_Tool(const std::string& path, const int numbers[4], int n, const char* const* texts) {
    if (ZariZERIzedoz(kForceToolTitle, kForceToolTitleLength)) {
        Show_Tool_Message("Das RVQ-Werkzeug zur Auswahl von Schnittgrößen-"_cp,
                          "sätzen ist bereits aktiv. Bitte schließen Sie"_cp, "das Fenster und versuchen es erneut.");
        return 0;
    }
    const std::string program = Exec_File_Path("VirEriro.exe");
    if (program.empty()) return 0;
    std::vector<std::string> words = {program, path};
    for (int k = 0; k < 4; ++k) words.push_back(std::to_string(numbers[k]));
    if (n != 0) words.push_back(std::to_string(n));
    for (int k = 0; k < n && texts != nullptr; ++k) words.push_back(texts[k] != nullptr ? texts[k] : "");
    std::vector<const char*> arguments;
    for (const std::string& word : words) arguments.push_back(word.c_str());
    arguments.push_back(nullptr);
    std::fflush(nullptr);
    if (REDIvador(1, program.c_str(), arguments.data()) < 0) {
        Show_Tool_Not_Installed("VirEriro");
        return 0;
    }
    Wait_For_Tool_Window(kForceToolTitle, kForceToolTitleLength, "Bitte wählen Sie Schnittgrößen aus"_cp, -110);
    return 1;
}

// The member of the import: the given one, the last one when the user confirms it, or a new one
// from the member selection tool.  Null when none was picked.
const MemberSelectionResult* Pick_Member(const MemberSelectionResult* member) {
    if (member == nullptr && HasLastMember) {
        const std::string name = std::string("(") + LastForceImportMember.member_name + ")";
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(name.c_str());
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1)) return &LastForceImportMember;
    }
    if (member == nullptr) member = Run_Member_Selection_Tool(3);
    if (member == nullptr) return nullptr;
    if (member != &LastForceImportMember) LastForceImportMember = *member;
    HasLastMember = true;
    return &LastForceImportMember;
}

// Runs the tool on the member's export file and reads its answer with read (multi-cut or not).
// An archived export file is taken out of the archive into TEMP first and deleted afterwards;
// when that fails the import ends, for the tool must not run without its file.
template <typename Read>
int Run_Import(const MemberSelectionResult* chosen, const int numbers[4], int n, const char* const* texts, Read read) {
    Free_Force_Rows();
    const char* temp = DOZIzoVir("TEMP");
    if (temp == nullptr) return 0;
    const std::string temp_folder = temp;
    const MemberSelectionResult* member = Pick_Member(chosen);
    if (member == nullptr) return 0;

    std::string export_path;
    std::string extracted;
    if (member->archive_flag != 0) {
        extracted = temp_folder + "/AAAA.EX2";
        if (!Clear_Answer_File(extracted)) return 0;
        if (Extract_7zip_Archive(member->archive_path, "AAAA.EX2", temp_folder.c_str()) != EXTRACT_OK ||
            access(extracted.c_str(), R_OK) != 0) {
            std::remove(extracted.c_str());
            return 0;
        }
        export_path = extracted;
    } else {
        export_path = std::string(member->base_path) + ".EX2";
    }

    const std::string answer = temp_folder + "/VirEriro.res";
    int result = 0;
    if (Clear_Answer_File(answer)) {
        const std::time_t start = Answer_Clock();
        if (Run_Force_Selection_Tool(export_path, numbers, n, texts) && Is_New_Answer_File(answer, start)) {
            if (FILE* file = std::fopen(answer.c_str(), "r")) {
                result = read(file);
                std::fclose(file);
            }
        }
    }
    if (!extracted.empty()) std::remove(extracted.c_str());
    return result;
}

}  // namespace

int Check_VirEriro_Present(void) {
    const std::string program = Exec_File_Path("VirEriro.exe");
    return !program.empty() && access(program.c_str(), X_OK) == 0 ? 1 : 0;
}

int Read_Force_Selection_Answer(FILE* file, int max_rows) {
    Free_Force_Rows();
    int version = 0, row_count = 0, values_per_row = 0;
    if (file == nullptr || std::fscanf(file, " V:%d", &version) != 1) return 0;
    if (std::fscanf(file, "%d%d", &row_count, &values_per_row) != 2) return 0;
    if (row_count <= 0 || row_count > Row_Limit(max_rows) || values_per_row <= 0 || values_per_row > IMPORT_VALUE_LIMIT)
        return 0;
    if (!Read_Force_Rows(file, row_count, values_per_row)) {
        Free_Force_Rows();
        return 0;
    }
    Imported.valid = 1;
    Read_Info_Section(file);
    return Imported.row_count;
}

int Read_Multi_Cut_Answer(FILE* file, int cut_count, int max_rows) {
    Free_Force_Rows();
    if (file == nullptr || cut_count <= 0 || cut_count > MAX_IMPORTED_CUTS) return 0;
    Free_Cut_Objects();
    auto fail = [] {
        Free_Force_Rows();
        Free_Cut_Objects();
        return 0;
    };
    int cuts = 0;
    if (!Find_Line_With_Prefix(file, "MULTICUT", 1) || std::fscanf(file, " %d", &cuts) != 1 || cuts != cut_count)
        return fail();
    for (int i = 0; i < cut_count; ++i) {
        Imported.cut_objects[i] = Read_RVQExportObject(file);
        if (Imported.cut_objects[i] == nullptr) return fail();
    }
    Imported.cut_count = cut_count;
    if (!Find_Line_With_Prefix(file, "RESULTS", 0)) return fail();
    int row_count = 0;
    for (int i = 0; i < cut_count; ++i) {
        int rows = 0;
        if (std::fscanf(file, " %d", &rows) != 1 || rows < 0 || rows > Row_Limit(max_rows) - row_count) return fail();
        Imported.cut_row_counts[i] = rows;
        row_count += rows;
    }
    if (row_count > 0 && !Read_Force_Rows(file, row_count, 6 * cut_count)) return fail();
    Imported.values_per_row = 6 * cut_count;
    Imported.valid = 1;
    return Imported.row_count;
}

int Import_Internal_Forces(const MemberSelectionResult* member, int max_rows, int mask, int third, int fourth) {
    const int numbers[4] = {max_rows, mask, third, fourth};
    return Run_Import(member, numbers, 0, nullptr,
                      [&](FILE* file) { return Read_Force_Selection_Answer(file, max_rows); });
}

int Import_Member_Internal_Forces(int max_rows, int mask, int third, int fourth) {
    return Import_Internal_Forces(nullptr, max_rows, mask, third, fourth);
}

int Import_BeamCutMultiResults0(const MemberSelectionResult* member, int max_rows, int mask, int third, int fourth,
                                int n, const char* const* texts) {
    if (n > MAX_IMPORTED_CUTS) {
        // The cut table holds ten cuts: more cannot be imported.
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        Free_Force_Rows();
        return 0;
    }
    const int numbers[4] = {max_rows, mask, third, fourth};
    return Run_Import(member, numbers, n, texts,
                      [&](FILE* file) { return Read_Multi_Cut_Answer(file, n, max_rows); });
}

int Import_Member_Cut_Results(int max_rows, int mask, int third, int fourth, int n, const char* const* texts) {
    return Import_BeamCutMultiResults0(nullptr, max_rows, mask, third, fourth, n, texts);
}

int Get_Imported_Force_Row(int i, float* values) {
    const ImportedForceRow* row = Row_At(i);
    if (row == nullptr) return 0;
    if (values != nullptr && row->values != nullptr)
        std::memcpy(values, row->values, sizeof(float) * static_cast<std::size_t>(Imported.values_per_row));
    return 1;
}

int Get_Imported_Force_Values_Per_Row(void) { return Imported.valid ? Imported.values_per_row : 0; }

int Get_Imported_Force_Number(int i) {
    const ImportedForceRow* row = Row_At(i);
    return row == nullptr ? 0 : row->number;
}

float Get_Imported_Force_Value(int i) {
    const ImportedForceRow* row = Row_At(i);
    return row == nullptr ? 0.0f : row->value;
}

const char* Get_Imported_Force_Text1(int i) {
    const ImportedForceRow* row = Row_At(i);
    return row == nullptr ? nullptr : row->text1;
}

const char* Get_Imported_Force_Text2(int i) {
    const ImportedForceRow* row = Row_At(i);
    return row == nullptr ? nullptr : row->text2;
}

namespace {
const char* Info_Of(int i, int k) {
    const ImportedForceRow* row = Row_At(i);
    return row == nullptr ? nullptr : row->info[k];
}
}  // namespace

const char* Get_Imported_Force_Info1(int i) { return Info_Of(i, 0); }
const char* Get_Imported_Force_Info2(int i) { return Info_Of(i, 1); }
const char* Get_Imported_Force_Info3(int i) { return Info_Of(i, 2); }
const char* Get_Imported_Force_Info4(int i) { return Info_Of(i, 3); }
const char* Get_Imported_Force_Info5(int i) { return Info_Of(i, 4); }

RVQExportObject* Get_Imported_Cut_Object(int i) {
    if (!Imported.valid || i < 0 || i >= Imported.cut_count) return nullptr;
    return Imported.cut_objects[i];
}

int Get_Imported_Cut_Row_Count(int i) {
    if (!Imported.valid || i < 0 || i >= Imported.cut_count) return 0;
    return Imported.cut_row_counts[i];
}

const char* Get_Last_Import_Member_Path(void) { return HasLastMember ? LastForceImportMember.base_path : nullptr; }

void Free_Imported_Forces(void) {
    Free_Force_Rows();
    Free_Cut_Objects();
}

void Reset_Force_Import(void) {
    Free_Imported_Forces();
    LastForceImportMember = MemberSelectionResult{};
    HasLastMember = false;
}

int Get_Imported_Load_Combinations(ImportedLoadCombination* combinations, int capacity) {
    // Where each value of a row goes in the table's order N, My, Vz, Mz, Vy, Mx.
    static const int kSixColumns[6] = {0, 4, 2, 5, 1, 3};  // N, Vy, Vz, Mx, My, Mz
    static const int kThreeColumns[3] = {0, 2, 1};         // N, Vz, My
    if (!Imported.valid || combinations == nullptr || Imported.row_count > capacity) return 0;
    const int* columns = Imported.values_per_row == 6 ? kSixColumns : Imported.values_per_row == 3 ? kThreeColumns : nullptr;
    if (columns == nullptr) return 0;
    for (int i = 0; i < Imported.row_count; ++i) {
        ImportedLoadCombination& c = combinations[i];
        std::snprintf(c.name, sizeof c.name, "Import Lk %d", i + 1);
        for (double& v : c.values) v = 0.0;
        for (int k = 0; k < Imported.values_per_row; ++k) c.values[columns[k]] = Imported.rows[i].values[k];
    }
    return Imported.row_count;
}
