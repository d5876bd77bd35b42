// Position controller (see position_controller.h): load, print list, silent calculation.
#include "shell/position_controller.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/base.h"
#include "catalogues/catalogues.h"
#include "nad/nad.h"
#include "platform/platform.h"
#include "section_records/section_records.h"
#include "shell/calculation_driver.h"
#include "shell/dialog_values.h"
#include "shell/input_validation.h"
#include "shell/load_table_editor.h"
#include "shell/load_tables.h"
#include "shell/position_input_file.h"
#include "shell/query_dialog.h"

int ResultsShownFlag = 0;
int MemberImportRequest = 0;
int TextImportRequest = 0;
int ClearTableRequest = 0;
int PreviewRequest = 0;
int ExportRequest = 0;
int ImportRequest = 0;
int ResultsFileInfoRequest = 0;
int ManyCollectivesWarningPending = 1;

namespace {

char InputSuffix[16];

std::string Read_Failure_Text(int code) {
    switch (code) {
        case POSITION_INPUT_TOO_NEW: return "von einer neueren Programmversion geschrieben";
        case POSITION_INPUT_MISSING: return "fehlt";
        case POSITION_INPUT_TOO_MANY_ROWS:
            return "hat eine Lasttabelle mit " + std::to_string(Get_Refused_Load_Table_Rows()) +
                   " Zeilen; das Programm nimmt höchstens "_cp + std::to_string(LOAD_TABLE_ROWS_MAX);
        case POSITION_INPUT_NUMBER_TOO_LARGE:
            return std::string("enthält im Teil \""_cp) + Get_Refused_Position_Part() + "\" die Zahl " +
                   Get_Refused_Position_Number() + "; die Eingabe nimmt Zahlen von -1e15 bis 1e15 (N, mm)"_cp;
        case POSITION_INPUT_OUT_OF_RANGE:
            return std::string("enthält einen Wert außerhalb seines Bereichs: "_cp) + Position_Input_Out_Of_Range();
        case POSITION_INPUT_COMBINATION:
            return std::string("enthält eine Auswahl, die die Eingabe nicht bietet: "_cp) + Position_Input_Combination();
        default:
            return Position_Input_Damage()[0] != '\0' ? "ist beschädigt ("_cp + std::string(Position_Input_Damage()) + ")"
                                                       : "ist beschädigt"_cp;
    }
}

// The reason that the box "Lesefehler" adds below its first line ("" for none): the row limit and
// the number of too many digits as the batch run says them; a value outside its field's range
// named with its part and range.
std::string Read_Failure_Box_Reason(int code) {
    if (code == POSITION_INPUT_TOO_MANY_ROWS || code == POSITION_INPUT_NUMBER_TOO_LARGE)
        return "Die Eingabedatei "_cp + Read_Failure_Text(code) + ".";
    if (code == POSITION_INPUT_OUT_OF_RANGE) return Position_Input_Out_Of_Range();
    if (code == POSITION_INPUT_COMBINATION) return Position_Input_Combination();
    if (code == POSITION_INPUT_DAMAGED) return Position_Input_Damage();
    return std::string();
}

// The national-annex section from the current file position: the old form, else the new one.
void Read_NAD_Section(FILE* stream) {
    if (Read_Position_Old_NAD(stream) != 0)
        Select_NAD_By_Name(Get_Old_NAD_Name());
    else
        Read_Position_NAD(stream);
}

// The box "Lesefehler": the first line, then the note that the defaults follow.
void Show_Read_Error_Box(const char* first_line, const char* reason) {
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message(first_line);
    if (reason != nullptr && reason[0] != '\0') Fill_Message(reason);
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    Draw_Message();
}

void Report_Batch_Failure(int code) {
    char path[BASE_PATH_MAX + 20];
    Build_Base_Path_Name(path, InputSuffix, sizeof path);
    // The path as given (UTF-8), the reason in code page 850: both for a UTF-8 terminal.
    const std::string line = std::string("stegblech: Eingabedatei ") + path + " " + Read_Failure_Text(code) +
                             "; keine Druckliste geschrieben";
    std::fprintf(stderr, "%s\n", Text_For_Terminal(line.c_str()).c_str());
}

}  // namespace

void Set_Position_Input_Suffix(const char* suffix) {
    std::snprintf(InputSuffix, sizeof InputSuffix, "%s", suffix != nullptr ? suffix : "");
}

const char* Get_Position_Input_Suffix(void) { return InputSuffix; }

int Load_Position_Input(void) {
    PositionRecord* r = &PositionRecordInstance;
    const bool batch = Get_Batch_Refresh_Flag() != 0;
    // The profiles of the position are looked up from here on: reading checks the input (the
    // girder's values), calculating the rest (a load carrier, stiffeners).
    Clear_Profile_Table_Problem();
    FILE* stream = InputSuffix[0] != '\0' ? Open_Base_Path_File_Read_Once(InputSuffix) : nullptr;
    if (stream == nullptr) {
        // A position without input file: in the batch run there is nothing to calculate.
        if (batch) {
            Report_Batch_Failure(POSITION_INPUT_MISSING);
            return 0;
        }
        Init_Position_Record(r);
    } else {
        const int code = Read_Position_Input_File(stream, r);
        if (code != POSITION_INPUT_READ) {
            if (batch) {
                std::fclose(stream);
                Report_Batch_Failure(code);
                return 0;
            }
            Show_Read_Error_Box("Die Eingabedaten können nicht gelesen werden!"_cp,
                                Read_Failure_Box_Reason(code).c_str());
            Reset_Position_To_Defaults(r);
        }
        Read_NAD_Section(stream);
        std::fclose(stream);
        // The national annex the position asks for could not be had: other partial factors would
        // stand in for it, so the batch run computes nothing (the window tells it and refuses the
        // calculation until a readable set is chosen).
        if (batch && Get_NAD_Refusal(nullptr, nullptr, nullptr) != 0) {
            const std::string line = std::string("stegblech: ") + Get_NAD_Refusal_Text() + "; keine Druckliste geschrieben";
            std::fprintf(stderr, "%s\n", Text_For_Terminal(line.c_str()).c_str());
            return 0;
        }
        // A stainless girder that the variant does not compute: the window says so at once and
        // keeps the position as read; the batch run says it too, and its print list holds the
        // reason where the checks would stand.
        // Two grades of the girder that contradict each other: the list names them where the
        // checks would stand, and the batch run says it on standard error as well.
        // The welds of 162's stiffeners not given (a file of the page that did not offer them, a
        // field left empty) or beyond the table: the list names them, and the batch run says them.
        const std::string grades = Girder_Material_Contradiction(r);
        std::vector<std::string> refusals;
        if (!grades.empty()) refusals.push_back(grades);
        for (const TransverseWeldRefusal& weld : Longitudinal_Weld_Refusals(r)) refusals.push_back(weld.line);
        for (const TransverseWeldRefusal& weld : Transverse_Weld_Refusals(r)) refusals.push_back(weld.line);
        for (const std::string& refusal : batch ? refusals : std::vector<std::string>{}) {
            // the list's subscripts without their mark-up: "f_y" on the terminal
            std::string plain = refusal;
            for (std::size_t at = plain.find("╬\\"_cp); at != std::string::npos; at = plain.find("╬\\"_cp, at))
                plain.replace(at, 2, "_");
            Strip_OLI_Markup(plain.data(), 1, 0);
            plain.resize(std::strlen(plain.c_str()));
            const std::string line = "stegblech: " + plain + "; die Position wird nicht berechnet";
            std::fprintf(stderr, "%s\n", Text_For_Terminal(line.c_str()).c_str());
        }
        const std::string stainless = Stainless_Steel_Refusal(r);
        if (batch && !stainless.empty()) {
            const std::string line = "stegblech: " + stainless + "; die Position wird nicht berechnet";
            std::fprintf(stderr, "%s\n", Text_For_Terminal(line.c_str()).c_str());
        } else if (!stainless.empty()) {
            Init_Message();
            Set_Message_Title("Nichtrostender Stahl");
            Fill_Message(stainless.c_str());
            Fill_Message("Die Position wird nicht berechnet; die Eingabe bleibt erhalten.");
            Draw_Message();
        }
    }
    if (!batch) Load_Dialog_Values(r);
    return 1;
}

int Build_Position_Print_List(void) {
    PositionRecord* r = &PositionRecordInstance;
    const bool batch = Get_Batch_Refresh_Flag() != 0;
    const double reserve = r->print_settings.graphic ? 16.0 : 6.0;
    if (!batch) Commit_Dialog_Values(r);
    const PositionFileNames& names = Get_Position_File_Names();
    FILE* stream = Open_Position_Print_List(names.number, names.title, 1, reserve, r->print_settings.no_section_numbers);
    int written = 0;
    if (stream != nullptr) {
        Calculate_Position(r, stream, 0);
        // A rolled profile of the position whose table could not be read has no values: the
        // batch run names the table and keeps the earlier print list, as for a damaged input file.
        const char *table = nullptr, *profile = nullptr;
        const int problem = Get_Profile_Table_Problem(&table, &profile);
        if (batch && problem != PROFILE_LOOKUP_FOUND) {
            Discard_Whole_File(stream);
            const std::string cause = problem == PROFILE_LOOKUP_BAD_TABLE      ? "ist beschädigt"_cp
                                      : problem == PROFILE_LOOKUP_NO_TABLE && access(table, F_OK) == 0 ? "ist nicht lesbar"
                                                                                                       : "fehlt";
            const std::string line = std::string("stegblech: Profiltabelle ") + table + " " + cause + " (Profil " +
                                     profile + "); keine Druckliste geschrieben";
            std::fprintf(stderr, "%s\n", Text_For_Terminal(line.c_str()).c_str());
            return -1;
        }
        written = Close_Position_Print_List(stream);
    }
    if (!batch) Load_Dialog_Values(r);
    return written;
}

void Run_Silent_Calculation(void) {
    PositionRecord* r = &PositionRecordInstance;
    Commit_Dialog_Values(r);
    Calculate_Position(r, nullptr, 0);
    Load_Dialog_Values(r);
    ResultsShownFlag = 1;
}

int Preview_Governing_Case(void) {
    PositionRecord* r = &PositionRecordInstance;
    PrintSettings saved{};
    Copy_Print_Settings(&r->print_settings, &saved);
    PrintSettings& ps = r->print_settings;
    ps.graphic = ps.additional_information = ps.material_factors = ps.input_parameters = 0;
    ps.national_annex_parameters = ps.regulations = ps.design_values = 0;
    ps.intermediate_results = ps.sketches = 1;
    ps.detail_level = 4;
    const bool batch = Get_Batch_Refresh_Flag() != 0;
    if (!batch) Commit_Dialog_Values(r);
    const PositionFileNames& names = Get_Position_File_Names();
    FILE* stream = Open_Position_Print_List(names.number, names.title, 1, 6.0, ps.no_section_numbers);
    int written = 0;
    if (stream != nullptr) {
        Calculate_Position(r, stream, 0);
        written = Close_Position_Print_List(stream);
    }
    if (!batch) Load_Dialog_Values(r);
    if (written) {
        char path[BASE_PATH_MAX + 1];
        Build_Base_Path_Name(path, Get_Print_List_Suffix(), sizeof path);
        Quick_OLI_View(Get_Base_Path(), path);
    }
    Copy_Print_Settings(&saved, &r->print_settings);
    Free_Mem(MEM_HERE, saved.remarks);
    return written;
}

void Update_Derived_Data(void) {
    PositionRecord* r = &PositionRecordInstance;
    Refresh_Partial_Factor_Set(&r->partial_factors);
    Check_Material_for_Thickness(&r->girder_material, 0.0, nullptr, 0, "");
    auto copy_to = [&](ProfileRecord* p) {
        Copy_Material_for_Thickness(&r->girder_material, &p->material, Get_Profile_Max_Thickness(p));
    };
    copy_to(&r->girder_profile);
    Copy_Material_for_Thickness(&r->girder_material, &r->rail.material, 0.0);
    for (StiffenerGroup& g : r->stiffener_groups) copy_to(&g.profile);
    copy_to(&r->transverse_profile);
    copy_to(&r->load_introduction.load_carrier_profile);
    Set_Load_Table_Editor_Mode(r->load_introduction_variant ? LOAD_EDITOR_LOAD_INTRODUCTION
                               : r->fatigue_variant          ? LOAD_EDITOR_FATIGUE
                               : r->plate_buckling_variant && r->biaxial_loading ? LOAD_EDITOR_BIAXIAL
                                                                                  : LOAD_EDITOR_DETAILS);
    Apply_Input_Page_Values(r, 0);
}

const char* Get_Position_Export_Path(void) {
    static char path[261];
    path[0] = '\0';
    const char* temp = DOZIzoVir("TEMP");
    if (temp == nullptr) return path;
    const char* name = PositionRecordInstance.load_introduction_variant ? "Y3-EC3QT#export.dat" : "Y3-EC3QP#export.dat";
    const int n = std::snprintf(path, sizeof path, "%s/%s", temp, name);
    if (n < 0 || n >= static_cast<int>(sizeof path)) path[0] = '\0';
    return path;
}

int Export_Position_Data(void) {
    PositionRecord* r = &PositionRecordInstance;
    Commit_Dialog_Values(r);
    int result = 1;
    const char* path = Get_Position_Export_Path();
    if (path[0] == '\0') {
        PrintMessage("Die Daten können nicht exportiert werden!"_cp);
    } else if (FILE* f = Open_Whole_File(path); f == nullptr) {
        PrintMessage("Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!"_cp);
    } else {
        // A write that failed is no export: the new file is removed and an earlier export stays.
        const bool written = Write_Position_Input(f, r) == 0 && Write_Position_NAD(f) == 0;
        if (!written) Discard_Whole_File(f);
        if (!written || !Close_Whole_File(f)) {
            PrintMessage("Die Daten können nicht exportiert werden!"_cp);
        } else {
            PrintMessage("Die Daten wurden erfolgreich exportiert.");
            result = 0;
        }
    }
    Load_Dialog_Values(r);
    return result;
}

int Import_Position_Data(void) {
    PositionRecord* r = &PositionRecordInstance;
    Commit_Dialog_Values(r);
    int result = 1;
    const char* path = Get_Position_Export_Path();
    FILE* f = path[0] != '\0' ? std::fopen(path, "r") : nullptr;
    if (path[0] == '\0') {
        PrintMessage("Die Daten können nicht importiert werden!"_cp);
    } else if (f == nullptr) {
        PrintMessage("Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!"_cp);
    } else {
        ImportModeFlag = 1;
        const int code = Read_Position_Input_File(f, r);
        if (code != POSITION_INPUT_READ) {
            Show_Read_Error_Box("Die Daten können nicht gelesen werden!"_cp, Read_Failure_Box_Reason(code).c_str());
            Reset_Position_To_Defaults(r);
        } else {
            Load_Dialog_Values(r);
            Update_Derived_Data();
            Commit_Dialog_Values(r);
            PrintMessage("Die Daten wurden erfolgreich importiert.");
            result = 0;
        }
        Read_NAD_Section(f);
        std::fclose(f);
    }
    Load_Dialog_Values(r);
    return result;
}

int Confirm_Abort_Editing(void) {
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (!Answer_is_Yes(1)) return 0;
    return CLOSE_ENDS_PROGRAM;
}

void Commit_Dialog_Values(PositionRecord* record) {
    Commit_Load_Table_Editors(record);
    Dialog_To_Record(record);
}

void Load_Dialog_Values(PositionRecord* record) { Record_To_Dialog(record); }

const char* Get_Exporter_Info_Name_Part(void) { return ""; }

namespace {

// Lines of a query text: brown in the normal font, the second line bold, the last grey and small.
void Draw_Query_Lines(int view_area, int x, int* y, const char* const* lines, const int* offsets, int count) {
    const int brown = Nearest_RGB_Color(128, 64, 0), grey = Nearest_RGB_Color(96, 96, 96);
    const int top = *y;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        const int font = last ? 0x1002 : (i == 1 ? 0x10000 : 0);
        Add_Text_to_View_Area(view_area, x, top + offsets[i], lines[i], font, last ? grey : brown, 0);
    }
    *y = top + offsets[count - 1];
}

}  // namespace

void Draw_Warning_Tabular_Output(int view_area, int x, int* y, void*) {
    static const char* const lines[] = {
        "Es sind mehr als 10 Lastkollektive zu berechnen.",
        "Sollen wirklich alle Lastkollektive ausgedruckt werden ?",
        "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der",
        "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe."_cp,
        "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.",
    };
    static const int offsets[] = {0, 22, 44, 62, 84};
    Draw_Query_Lines(view_area, x, y, lines, offsets, 5);
}

void Draw_Warning_Intermediate_Results(int view_area, int x, int* y, void*) {
    static const char* const lines[] = {
        "Es sind mehr als 10 Lastkollektive zu berechnen.",
        "Sollen wirklich alle Lastkollektive ausgedruckt werden ?",
        "Wenn nicht, brechen Sie hier bitte ab und deaktivieren in der",
        "'Ausdrucksteuerung' den Button für die Zwischenergebnisse"_cp,
        "oder wählen einen geringeren Ausgabeumfang."_cp,
        "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.",
    };
    static const int offsets[] = {0, 22, 44, 62, 80, 102};
    Draw_Query_Lines(view_area, x, y, lines, offsets, 6);
}

void Draw_Results_File_Info(int view_area, int x, int* y, void*) {
    static const char* const lines[] = {
        "Nach der Berechnung werden die Ergebnisse in Textform in eine Datei geschrieben.",
        "Die Datei befindet sich im temporären User-Verzeichnis der xelo-Programmumgebung."_cp,
        "Dateiname: beulres.dat  (Verzeichnis: xelo-rvq\\user.x\\tmp)",
        "*** Die Datei wird bei jeder Berechnung aktualisiert ***",
    };
    for (int i = 0; i < 4; ++i) Add_Text_to_View_Area(view_area, x, *y + 18 * i, lines[i], 0, BLACK_CI, 0);
    *y += 72;
}

int Warn_Many_Load_Collectives(void) {
    PositionRecord* r = &PositionRecordInstance;
    Commit_Dialog_Values(r);
    int result = 1;
    if (r->force_count > 10) {
        const PrintSettings& ps = r->print_settings;
        const int application = CurOb_Application_Number();
        if ((application == 160 || application == 163) && ps.detail_level != 3 && ps.detail_level != 4) {
            result = Show_Query_Dialog(1, 390, 115, nullptr, nullptr, Draw_Warning_Tabular_Output);
            ManyCollectivesWarningPending = 0;
        } else if (application == 162 && ps.detail_level == 2 && ps.intermediate_results) {
            result = Show_Query_Dialog(1, 390, 135, nullptr, nullptr, Draw_Warning_Intermediate_Results);
            ManyCollectivesWarningPending = 0;
        }
    }
    Load_Dialog_Values(r);
    return result;
}

int Process_Pending_Requests(void) {
    int imported = 0;
    if (ImportRequest == 1) {
        Import_Position_Data();
        Reset_Steel_Grade_List();
        imported = 1;
    }
    ImportRequest = 0;
    if (ExportRequest == 1) Export_Position_Data();
    ExportRequest = 0;
    if (ResultsFileInfoRequest != 0)
        Show_Query_Dialog(-1, 520, 90, nullptr, nullptr, Draw_Results_File_Info);
    ResultsFileInfoRequest = 0;
    return imported;
}
