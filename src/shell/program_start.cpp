// Program start: the command line "Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]", the position
// header file and the batch run (load, print list, exit code).
#include "shell/program_start.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "base/base.h"
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "nad/nad.h"
#include "section_checks/section_checks.h"
#include "shell/crane_runway_input.h"
#include "shell/main_sheet.h"
#include "shell/position_controller.h"
#include "toolkit/toolkit.h"

namespace {

enum { HEADER_NUMBER_MAX = 6, HEADER_TITLE_MAX = 50 };

// Reads one line of at most limit - 1 characters into buffer (without its line break); the rest
// of a longer line is skipped.  False at the end of the file before any character.
bool Read_Bounded_Line(FILE* f, char* buffer, int limit) {
    int n = 0, c = 0;
    bool any = false;
    while ((c = std::fgetc(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (n < limit - 1) buffer[n++] = static_cast<char>(c);
    }
    while (n > 0 && buffer[n - 1] == '\r') --n;
    buffer[n] = '\0';
    return any;
}

// A decimal number of the command line; 0 for anything else.
int Parse_Id(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || value < 0 || value > 9999) return 0;
    return static_cast<int>(value);
}

}  // namespace

int Parse_Position_Header_File(const char* path) {
    Set_Position_Header_Texts("", "");
    FILE* f = path != nullptr ? std::fopen(path, "r") : nullptr;
    if (f == nullptr) return 1;
    char first[101], second[101], third[101];
    int lines = 0;
    if (Read_Bounded_Line(f, first, sizeof first)) ++lines;
    if (lines == 1 && Read_Bounded_Line(f, second, sizeof second)) ++lines;
    if (lines == 2 && Read_Bounded_Line(f, third, sizeof third)) ++lines;
    std::fclose(f);
    std::string number, title;
    int result = 1;
    if (lines >= 2) {
        number = std::string(second).substr(0, HEADER_NUMBER_MAX);
        if (lines == 3) {
            title = std::string(third).substr(0, HEADER_TITLE_MAX);
            result = 0;
        }
    } else if (lines == 1) {
        const std::string line = first;
        const std::size_t colon = line.find(':');
        number = line.substr(0, std::min(colon, static_cast<std::size_t>(HEADER_NUMBER_MAX)));
        if (colon != std::string::npos) {
            title = line.substr(colon + 1, HEADER_TITLE_MAX);
            result = 0;
        }
    }
    Set_Position_Header_Texts(number.c_str(), title.c_str());
    return result;
}

int Read_Position_Header_File(const char* component_id, const char* header_suffix) {
    if (component_id == nullptr || header_suffix == nullptr) return 1;
    // The environment names the header after the first four characters of the position's file
    // name, in the position's folder (base "ab/P0017" reads "ab/P001_01.TXT"); the identifier is
    // UTF-8 as given: four characters, not four bytes.
    const std::string id(component_id);
    const std::size_t slash = id.find_last_of('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    std::size_t end = start;
    for (int characters = 0; characters < 4 && end < id.size(); ++characters) {
        ++end;
        while (end < id.size() && (static_cast<unsigned char>(id[end]) & 0xC0) == 0x80) ++end;
    }
    const std::string name = id.substr(0, end) + header_suffix;
    if (access(name.c_str(), F_OK) != 0) {
        const std::string line = "stegblech: Positionskopf " + name +
                                 " fehlt; Position ohne Nummer und Titel";
        std::fprintf(stderr, "%s\n", Text_For_Terminal(line.c_str()).c_str());
    }
    return Parse_Position_Header_File(name.c_str());
}

void Tell_Unreadable_Version_File(const char* program) {
    if (Read_Program_Version(Get_Module_Folder_Name()) != nullptr) return;
    const char* exec = std::getenv("EXEC");
    const std::string folder = exec != nullptr ? exec : "";
    const std::string path = folder + "/" + Get_Module_Folder_Name() + "/VERSION";
    struct stat st {};
    std::string cause = "fehlt";
    if (stat(folder.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
        cause = "fehlt: EXEC nennt keinen Ordner, sondern eine Datei";
    else if (stat(path.c_str(), &st) == 0)
        cause = "ist nicht lesbar";
    const std::string line = std::string(program) + ": Versionsdatei " + path + " " + cause +
                             "; die Druckliste nennt keine Programmversion";
    std::fprintf(stderr, "%s\n", Text_For_Terminal(line.c_str()).c_str());
}

void Init_Interactive_Screen(void) {
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    const int width = Get_NPIXEL_X(), height = Get_NPIXEL_Y();
    Init_Mouse_Move_Restriction(0, 0, width - 1, height - 1);
    Init_Mouse_Position(width / 2, height / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, width - 10, height - 10);
}

namespace {

// The interactive part of the run, on the program's own thread while the window shows the
// screen: graphics mode and sheets, the mouse limits, the close callback, the help file of the
// variant, the whole-screen sheet, the colours, the position loaded with its derived data, then
// the sheet's events until the window is closed and the close callback agrees (the run then
// ends with code 0 and saves nothing).
int Run_Interactive(void*) {
    Init_Interactive_Screen();
    Init_NAD_Hook();
    RVQSetCloseFct(Confirm_Abort_Editing);
    const int application = CurOb_Application_Number();
    if (application == 160 || application == 162 || application == 163) {
        const std::string help = "RERI_" + std::to_string(application) + ".HLP";
        Init_Helpview(CurOb_Privat_Datapath(), help.c_str());
    }
    Setup_Main_Sheet();
    Init_GUI_Colours();
    Register_Input_Page_Services();
    Load_Position_Input();
    Update_Derived_Data();
    Activate_Prop_Sheet();
    return Run_Main_Loop();
}

}  // namespace

bool Is_Interactive_Start(int argc, char** argv) {
    return argc >= 5 && !(argc > 5 && std::strcmp(argv[5], "-refresh") == 0);
}

int Run_Program(int argc, char** argv) {
    const int failures_before = Whole_File_Failure_Count();
    int application = CurOb_Application_Number();
    if (argc < 5) {
        std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return 0;
    }
    if (application == 0) {
        std::fprintf(stderr, "%s\n", Get_Application_Number_Error());
        return 0;
    }
    // The base path is bytes and opened as given (UTF-8 on this system), never converted or cut.
    const char* base = argv[1];
    const int file_id = Parse_Id(argv[3]);
    const int pos_id = Parse_Id(argv[4]);
    Set_Batch_Refresh_Flag(!Is_Interactive_Start(argc, argv));
    if (Set_Base_Path(base) == nullptr) return 0;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%02d.INP", file_id);
    Set_Position_Input_Suffix(suffix);
    std::snprintf(suffix, sizeof suffix, "_%02d.OLI", file_id);
    Set_Print_List_Suffix(suffix);
    // Every name built from the base path must fit: a name that does not is refused here, before
    // any file is read or written, instead of failing one operation later without a word.
    const char* too_long = Get_Base_Path_Name(Get_Position_Input_Suffix()) == nullptr ? Get_Position_Input_Suffix()
                           : Get_Base_Path_Name(Get_Print_List_Suffix()) == nullptr ? Get_Print_List_Suffix()
                           : !Set_Position_Plot_File(pos_id)                           ? ".SPF"
                                                                                      : nullptr;
    if (too_long != nullptr) {
        const std::string line = "stegblech: Der Pfad der Positionsdateien " + Utf8_Head(base, 60) + "... ist mit " +
                                 too_long + " länger als "_cp + std::to_string(BASE_PATH_MAX) +
                                 " Zeichen; keine Datei gelesen oder geschrieben"_cp;
        std::fprintf(stderr, "%s\n", Text_For_Terminal(line.c_str()).c_str());
        return 0;
    }
    std::snprintf(suffix, sizeof suffix, "_%02d.TXT", file_id);
    Read_Position_Header_File(base, suffix);
    if (DOZIzoVir("EXEC") == nullptr) {
        std::fprintf(stderr, "stegblech: die Umgebungsvariable EXEC ist nicht gesetzt\n");
        return 0;
    }
    if (CurOb_Privat_Datapath() == nullptr) return 0;
    Tell_Unreadable_Version_File("stegblech");
    Init_Stdio_And_Mouse_Wheel();
    Install_Section_Check_Methods();
    if (!Get_Batch_Refresh_Flag()) {
        // Frame title "Position <number>: <title>".
        const PositionFileNames& names = Get_Position_File_Names();
        const std::string title = std::string("Position ") + names.number + ": " + names.title;
        RVQSetFrameTitle(title.c_str());
        char reason[512];
        // ended by the session (logout, shutdown, kill): no question, nothing saved, no temporary file left
        Set_Termination_Cleanup([] {
            Remove_Open_Whole_File_Temporaries();
            Remove_Open_Temp_Files();
        });
        const int result = Run_In_Window(Run_Interactive, nullptr, title.c_str(), reason, sizeof reason);
        if (result == WINDOW_NOT_AVAILABLE) {
            std::fprintf(stderr, "stegblech: kein Fenster: %s\n", reason);
            return 2;
        }
        return result;
    }
    if (!Load_Position_Input()) return 0;
    const int written = Build_Position_Print_List();
    if (written < 0) return 0;  // refused, the reason said
    return Finish_Batch_Run("stegblech", failures_before, written);
}

int Finish_Batch_Run(const char* program, int failures_before, int written) {
    // A run that could not write a file whole (the print list, the results file, the plot file)
    // is no successful run: every such file is named with its reason, and the earlier file stays.
    const int failed = Whole_File_Failure_Count() - failures_before;
    for (int i = failures_before; i < Whole_File_Failure_Count(); ++i)
        std::fprintf(stderr, "%s: %s\n", program, Text_For_Terminal(Whole_File_Failure(i)).c_str());
    if (!written && failed == 0) std::fprintf(stderr, "%s: die Druckliste kann nicht angelegt werden\n", program);
    return written && failed == 0 ? 1 : 0;
}
