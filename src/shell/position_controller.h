// Position controller: loading the position's input file with its national-annex section,
// writing the position's print list, and the silent calculation of the online mode.  They work
// on PositionRecordInstance and on the input suffix formed at start-up ("_NN.INP").
//
// State: the input suffix (empty until set), ResultsShownFlag and the request flags of the
// load-table pages.
#pragma once

#include "shell/position_operations.h"

// 1 while the utilisations of the last silent calculation are valid for the pages.
extern int ResultsShownFlag;
// Requests of the buttons beside the load table (1 = requested), carried out and cleared by
// Handle_Load_Table_Editor_Event: import rows from a member of another program, import rows
// from a text file, clear the table.  PreviewRequest is set by the button "maßgeb. Lk" of the
// utilisation column; the register page shows the governing combination and clears it.
extern int MemberImportRequest;
extern int TextImportRequest;
extern int ClearTableRequest;
extern int PreviewRequest;
// Requests of the buttons of the general page: export and import of the position's data through
// the temporary folder, the note on the results file; carried out by Process_Pending_Requests.
extern int ExportRequest;
extern int ImportRequest;
extern int ResultsFileInfoRequest;
// 1 until the query about more than 10 load collectives has been shown in this run.
extern int ManyCollectivesWarningPending;

// Keeps the suffix of the position's input file (at most 15 characters) / returns it.
void Set_Position_Input_Suffix(const char* suffix);
const char* Get_Position_Input_Suffix(void);

// Loads base path + input suffix into the record, then the national-annex section of the file.
// A missing file gives the state of a new position; interactively a read failure is reported in
// the box "Lesefehler" and leaves the defaults of the variant.  In the batch run a missing,
// damaged or newer file, or one whose national-annex set cannot be had (Get_NAD_Refusal), is not
// calculated: the reason goes to standard error and 0 is returned.
// Returns 1 when the record may be calculated.
int Load_Position_Input(void);
// Opens the print list (16 cm reserved with the graphic switch, else 6 cm), calculates into it
// and closes it.  1 when the print list was written whole; 0 when it could not be opened
// (nothing is calculated then) or a write failed (the earlier print list stays as it was); -1 in
// the batch run when a rolled profile's table could not be read since Load_Position_Input (named
// on standard error, the new print list discarded, the earlier one kept).  Outside the batch run the dialog values are
// committed before and brought back after.
int Build_Position_Print_List(void);
// Calculates without print list (online mode) and marks the results as shown.
void Run_Silent_Calculation(void);
// Print list of the governing case only: the chapters of figures, information, factors, input,
// national annex, regulations and design forces off, intermediate results and sketches on,
// detail level 4; shown with the viewer; the position's print settings are restored afterwards.
// 1 when the print list was written, else 0.
int Preview_Governing_Case(void);
// After every change: partial factors refreshed from the national-annex set, the girder material
// completed, the girder material copied into every profile of the record (strengths for the
// profile's thickest plate), the mode of the load-table editor, and the page values applied
// with a silent validation.
void Update_Derived_Data(void);
// The export file of the variant in TEMP: "Y3-EC3QP#export.dat" for plate buckling and fatigue,
// "Y3-EC3QT#export.dat" for load introduction; the path in a static buffer, "" without TEMP or
// when the name does not fit 260 characters.
const char* Get_Position_Export_Path(void);
// Writes the record and the national-annex section into the export file, which replaces an
// earlier export only when written whole; reports the outcome with PrintMessage.  0 on success,
// 1 on failure.
int Export_Position_Data(void);
// Reads the export file back (ImportModeFlag set); a read failure leaves the defaults of the
// variant with the box "Lesefehler".  0 when the data were imported, 1 otherwise.
int Import_Position_Data(void);

// The dialog values of the pages and the record: Commit takes the load-table editors' rows and
// the dialog values into the record (N, mm); Load brings the record into the dialog values.
void Commit_Dialog_Values(PositionRecord* record);
void Load_Dialog_Values(PositionRecord* record);
// The part of the exporter information file's name between the base path and ".EXP": "".
const char* Get_Exporter_Info_Name_Part(void);
// Contents of the shell's queries (Show_Query_Dialog callbacks).
void Draw_Warning_Tabular_Output(int view_area, int x, int* y, void* user);
void Draw_Warning_Intermediate_Results(int view_area, int x, int* y, void* user);
void Draw_Results_File_Info(int view_area, int x, int* y, void* user);
// Asked before preview and print while ManyCollectivesWarningPending is set: with more than 10
// internal-force rows the query for the variant's detail level (shown once per run).  1 go on,
// 0 the user cancelled.
int Warn_Many_Load_Collectives(void);
// Carries out the general page's requests (import, export, results-file note) and clears them.
// 1 when position data were imported.
int Process_Pending_Requests(void);

// The close callback of the interactive run: asks "Aktuelle Bearbeitung abbrechen?"; yes returns
// CLOSE_ENDS_PROGRAM (the run ends, nothing is saved), no returns 0 (editing goes on).
enum { CLOSE_ENDS_PROGRAM = 0x8000 };
int Confirm_Abort_Editing(void);
