// Position controller (see position_controller.h): load, print list, silent calculation.
#include "shell/position_controller.h"

#include <cstdio>
#include <cstring>

#include "base/base.h"
#include "nad/nad.h"
#include "platform/platform.h"
#include "shell/calculation_driver.h"
#include "shell/dialog_values.h"
#include "shell/position_input_file.h"

int ResultsShownFlag = 0;

namespace {

char InputSuffix[16];

const char* Read_Failure_Text(int code) {
    switch (code) {
        case POSITION_INPUT_TOO_NEW: return "von einer neueren Programmversion geschrieben";
        case POSITION_INPUT_MISSING: return "fehlt";
        default: return "ist beschädigt"_cp;
    }
}

// The national-annex section from the current file position: the old form, else the new one.
void Read_NAD_Section(FILE* stream) {
    if (Read_Position_Old_NAD(stream) != 0)
        Select_NAD_By_Name(Get_Old_NAD_Name());
    else
        Read_Position_NAD(stream);
}

void Report_Batch_Failure(int code) {
    char path[BASE_PATH_MAX + 20];
    Build_Base_Path_Name(path, InputSuffix, sizeof path);
    std::fprintf(stderr, "stegblech: Eingabedatei %s %s; keine Druckliste geschrieben\n", path,
                 Read_Failure_Text(code));
}

}  // namespace

void Set_Position_Input_Suffix(const char* suffix) {
    std::snprintf(InputSuffix, sizeof InputSuffix, "%s", suffix != nullptr ? suffix : "");
}

const char* Get_Position_Input_Suffix(void) { return InputSuffix; }

int Load_Position_Input(void) {
    PositionRecord* r = &PositionRecordInstance;
    const bool batch = Get_Batch_Refresh_Flag() != 0;
    FILE* stream = InputSuffix[0] != '\0' ? Open_Base_Path_File(InputSuffix, "r") : nullptr;
    if (stream == nullptr) {
        // A position without input file: in the batch run there is nothing to calculate.
        if (batch) {
            Report_Batch_Failure(POSITION_INPUT_MISSING);
            return 0;
        }
        Init_Position_Record(r);
    } else {
        const int code = Read_Position_Input(stream, r);
        if (code != POSITION_INPUT_READ) {
            if (batch) {
                std::fclose(stream);
                Report_Batch_Failure(code);
                return 0;
            }
            Init_Message();
            Set_Message_Title("Lesefehler");
            Fill_Message("Die Eingabedaten können nicht gelesen werden!"_cp);
            Fill_Message("Der Datenzustand wird auf");
            Fill_Message("voreingestellte Werte gesetzt!");
            Draw_Message();
            Reset_Position_To_Defaults(r);
        }
        Read_NAD_Section(stream);
        std::fclose(stream);
    }
    if (!batch) Record_To_Dialog(r);
    return 1;
}

int Build_Position_Print_List(void) {
    PositionRecord* r = &PositionRecordInstance;
    const bool batch = Get_Batch_Refresh_Flag() != 0;
    const double reserve = r->print_settings.graphic ? 16.0 : 6.0;
    if (!batch) Dialog_To_Record(r);
    const PositionFileNames& names = Get_Position_File_Names();
    FILE* stream = Open_Position_Print_List(names.number, names.title, 1, reserve, r->print_settings.no_section_numbers);
    if (stream != nullptr) {
        Calculate_Position(r, stream, 0);
        Close_Position_Print_List(stream);
    }
    if (!batch) Record_To_Dialog(r);
    return stream != nullptr ? 1 : 0;
}

void Run_Silent_Calculation(void) {
    PositionRecord* r = &PositionRecordInstance;
    Dialog_To_Record(r);
    Calculate_Position(r, nullptr, 0);
    Record_To_Dialog(r);
    ResultsShownFlag = 1;
}
