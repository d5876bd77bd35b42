// Import of internal forces from the environment's internal-force selection tool.  The user picks
// a member of another program of the environment (a frame or continuous-beam program) with the
// member selection tool; the selection tool "VirEriro.exe" runs on the member's export file
// (<base path>.EX2, or AAAA.EX2 taken from the member's archive), the user chooses rows in its
// window, and its answer %TEMP%/VirEriro.res is read into the table of imported rows.
//
// The table is the import's own result: nothing else is touched, so a failed import leaves the
// caller's data as they were.  Every import first empties the table; it holds rows again only
// when the whole answer was read.  The answer file is deleted before the tool starts and read
// only when the tool wrote it afterwards.  Rows and their texts come from the runtime allocator.
//
// The answer file (single import):
//   V:<version>
//   <rows> <values per row>            both above 0
//   per row: <values> <number> <value> «text 1» «text 2»     (empty texts are null)
//   optionally "<rows> Info" and per row five texts «info 1» ... «info 5»
// The multi-cut answer: a line "MULTICUT", the cut count, one export object per cut, a line
// "RESULTS", the row count of each cut, then the rows of all cuts with 6 values per cut.
#pragma once

#include <cstdio>

struct MemberSelectionResult;
struct RVQExportObject;

enum {
    MAX_IMPORTED_CUTS = 10,
    IMPORT_ROW_LIMIT = 100000,   // rows of an answer when the caller names no maximum
    IMPORT_VALUE_LIMIT = 6 * MAX_IMPORTED_CUTS,  // values of one row
};

// One row of the answer.
struct ImportedForceRow {
    int number;
    float value;
    float* values;  // values per row floats
    char* text1;    // owned or null
    char* text2;
    char* info[5];
};

// 1 when "VirEriro.exe" in the folder named by EXEC may be run, else 0 (also without EXEC).
int Check_VirEriro_Present(void);

// The import of the load-combination tables: Import_Internal_Forces with no member given.  The
// tables pass at most 10000 rows, the component mask 4117 (N, Vz, My) or 4159 (N, Vy, Vz, Mx, My,
// Mz), 1 and 58.
int Import_Member_Internal_Forces(int max_rows, int mask, int third, int fourth);
// Picks the member (the given one; else, after the question "Gleiches Bauteil" ... "wie zuvor?",
// the one of the last import or a new one from the member selection tool), runs the selection
// tool with the member's export file and the four numbers and reads its answer (at most
// max_rows rows when it is above 0).  Returns the row count, 0 when nothing was imported.
int Import_Internal_Forces(const MemberSelectionResult* member, int max_rows, int mask, int third, int fourth);
// The same for n cuts of a member (1 to 10); the tool also receives n and the n extra texts.
int Import_BeamCutMultiResults0(const MemberSelectionResult* member, int max_rows, int mask, int third, int fourth,
                                int n, const char* const* texts);
int Import_Member_Cut_Results(int max_rows, int mask, int third, int fourth, int n, const char* const* texts);

// The answer readers behind the imports: they empty the table, then fill it from the file.
// Return the row count (the table valid), or 0 (the table empty) for an answer that is not
// complete, a count out of range (rows above max_rows, values of a row above IMPORT_VALUE_LIMIT),
// a value that is no finite number, or a missing text.
int Read_Force_Selection_Answer(FILE* file, int max_rows);
int Read_Multi_Cut_Answer(FILE* file, int cut_count, int max_rows);

// Copies the values of row i into values (values-per-row floats): 1, or 0 when no import is
// valid or i is out of range (values untouched).
int Get_Imported_Force_Row(int i, float* values);
int Get_Imported_Force_Values_Per_Row(void);
// Number, value and texts of row i; 0 or null when no import is valid or i is out of range.
int Get_Imported_Force_Number(int i);
float Get_Imported_Force_Value(int i);
const char* Get_Imported_Force_Text1(int i);
const char* Get_Imported_Force_Text2(int i);
const char* Get_Imported_Force_Info1(int i);
const char* Get_Imported_Force_Info2(int i);
const char* Get_Imported_Force_Info3(int i);
const char* Get_Imported_Force_Info4(int i);
const char* Get_Imported_Force_Info5(int i);
// Export object and row count of cut i of a valid multi-cut import; null or 0 otherwise.
RVQExportObject* Get_Imported_Cut_Object(int i);
int Get_Imported_Cut_Row_Count(int i);
// The base path of the member of the last import, null when none was picked yet.
const char* Get_Last_Import_Member_Path(void);

// Frees the rows and the cut objects and marks the import empty.
void Free_Imported_Forces(void);
// Free_Imported_Forces and forgets the member of the last import (tests).
void Reset_Force_Import(void);

// ---- Hand-over to the load-combination tables ----

// One imported load combination in the column order of the load tables: N, My, Vz, Mz, Vy, Mx
// in kN and kNm as the tool delivers them, named "Import Lk <i + 1>".
struct ImportedLoadCombination {
    char name[41];
    double values[6];
};
// The rows of the valid import as load combinations: with 6 values per row they stand in the
// mask's order N, Vy, Vz, Mx, My, Mz, with 3 in the order N, Vz, My (the others 0).  Returns the
// row count, or 0 with nothing written when no import is valid, its rows have another number of
// values, or they do not all fit into capacity.  The position's table editor merges these rows.
int Get_Imported_Load_Combinations(ImportedLoadCombination* combinations, int capacity);
