// Batch program of the connection module (see connection_program.h): the job file is read
// whole or refused, the print list is written through the position print-list frame as a whole
// file, and the PDF beside it comes from the renderer program, as the preview of the position
// program makes it.
#include "shell/connection_program.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/base.h"
#include "connections/connections.h"
#include "nad/nad.h"
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "section_checks/section_checks.h"
#include "shell/connection_sheet.h"
#include "shell/position_controller.h"
#include "shell/program_start.h"
#include "toolkit/toolkit.h"

namespace {

const char* const ConnectionProgramName = "stegblech-connection";

// 1 when the file exists, is not empty and its last byte is a line end.
bool Job_File_Ends_With_Line_End(FILE* f) {
    if (std::fseek(f, -1, SEEK_END) != 0) return false;
    const int last = std::fgetc(f);
    std::rewind(f);
    return last == '\n';
}

// Stem of the job file: the path without its extension.
std::string Job_File_Stem(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) return path.substr(0, dot);
    return path;
}

}  // namespace

const char* Load_Connection_Job_For_Batch(const char* path, ConnectionJobRecord* job) {
    FILE* f = std::fopen(path, "r");
    if (f == nullptr) return "fehlt";
    int version = 0;
    const bool complete = Job_File_Ends_With_Line_End(f);
    const bool newer = std::fscanf(f, "%d", &version) == 1 && version > CONNECTION_JOB_VERSION && version < 9999;
    std::fclose(f);
    if (newer) return "von einer neueren Programmversion geschrieben";
    if (!complete) return "ist beschädigt"_cp;
    if (Load_Connection_Job_File(path, job) != 0) {
        const char* refusal = Get_Connection_Job_Refusal();
        if (refusal == nullptr) return "ist beschädigt"_cp;
        static std::string reason;
        reason = std::string("ist nicht berechenbar (") + refusal + ")";
        return reason.c_str();
    }
    return nullptr;
}

namespace {

struct WindowRun {
    ConnectionJobRecord* job;
    const char* path;
};

// The interactive part of the run, on the program's own thread while the window shows the
// screen: graphics mode and sheets, the mouse limits, the close callback, the colours, the job's
// sheet, then its events until the end.
int Run_Connection_Interactive(void* argument) {
    const WindowRun* run = static_cast<const WindowRun*>(argument);
    Init_Interactive_Screen();
    RVQSetCloseFct(Confirm_Abort_Editing);
    Init_GUI_Colours();
    Setup_Connection_Sheet(run->job, run->path);
    Activate_Prop_Sheet();
    return Run_Connection_Loop();
}

}  // namespace

int Run_Connection_Program(int argc, char** argv) {
    const int failures_before = Whole_File_Failure_Count();
    // "--" before the job file lets its name begin with "-".
    const int first = argc > 1 && std::strcmp(argv[1], "--") == 0 ? 2 : 1;
    if (argc <= first || (first == 1 && argv[1][0] == '-') ||
        (argc > first + 1 && std::strcmp(argv[first + 1], "-refresh") != 0) || argc > first + 2) {
        std::printf("usage: %s [--] Auftragsdatei [-refresh]\n", ConnectionProgramName);
        return 0;
    }
    // Without -refresh the job is edited in the window; with it the print list is written.  The
    // job is read as in the batch run either way: a file that cannot be read is named on standard
    // error before any window opens.
    const bool batch = argc > first + 1;
    Set_Batch_Refresh_Flag(1);
    // The path is bytes and opened as given.  It and every name built from it (the print list
    // and its PDF) must fit in BASE_PATH_MAX characters: a longer one is refused, never cut (a cut
    // path names another file, another job).
    const char* path = argv[first];
    const std::string base = Job_File_Stem(path);
    if (std::strlen(path) > BASE_PATH_MAX || base.size() + 4 > BASE_PATH_MAX) {
        const std::string line = std::string(ConnectionProgramName) + ": Auftragsdatei " + Utf8_Head(path, 60) +
                                 "...: der Pfad (mit .OLI und .pdf der Druckliste) ist länger als "_cp +
                                 std::to_string(BASE_PATH_MAX) + " Zeichen; keine Druckliste geschrieben"_cp;
        std::fprintf(stderr, "%s\n", Text_For_Terminal(line.c_str()).c_str());
        return 0;
    }
    if (Set_Base_Path(base.c_str()) == nullptr) return 0;
    Set_Print_List_Suffix(".OLI");
    Init_Stdio_And_Mouse_Wheel();
    Install_Section_Check_Methods();

    ConnectionJobRecord job;
    Init_Connection_Job(&job);
    Reset_Connection_Job(&job);
    if (const char* reason = Load_Connection_Job_For_Batch(path, &job)) {
        const std::string line = std::string(ConnectionProgramName) + ": Auftragsdatei " + path + " " + reason +
                                 "; keine Druckliste geschrieben";
        std::fprintf(stderr, "%s\n", Text_For_Terminal(line.c_str()).c_str());
        Free_Connection_Job(&job);
        return 0;
    }
    // The joints take their partial factors from the national annex "Deutschland": a set that
    // cannot be read would let others stand in, so the job is refused before any window opens.
    if (Get_NAD_Refusal(nullptr, nullptr, nullptr) != 0) {
        const std::string line = std::string(ConnectionProgramName) + ": " + Get_NAD_Refusal_Text() +
                                 "; keine Druckliste geschrieben";
        std::fprintf(stderr, "%s\n", Text_For_Terminal(line.c_str()).c_str());
        Free_Connection_Job(&job);
        return 0;
    }
    const std::size_t slash = base.find_last_of('/');
    // The title (window, print list) is code-page-850 text: the job's name converted for display.
    const std::string title = "Anschluss " + Path_For_Display(base.substr(slash == std::string::npos ? 0 : slash + 1).c_str());
    if (!batch) {
        Set_Batch_Refresh_Flag(0);
        char reason[512];
        WindowRun run{&job, path};
        // ended by the session (logout, shutdown, kill): no question, nothing saved, no temporary file left
        Set_Termination_Cleanup([] {
            Remove_Open_Whole_File_Temporaries();
            Remove_Open_Temp_Files();
        });
        const int result = Run_In_Window(Run_Connection_Interactive, &run, title.c_str(), reason, sizeof reason);
        Free_Connection_Job(&job);
        if (result == WINDOW_NOT_AVAILABLE) {
            std::fprintf(stderr, "%s: kein Fenster: %s\n", ConnectionProgramName, reason);
            return 2;
        }
        return result;
    }
    const int written = Write_Connection_Print_List(&job, title);
    Free_Connection_Job(&job);
    int code = Finish_Batch_Run(ConnectionProgramName, failures_before, written);
    if (code == 1) {
        char list[BASE_PATH_MAX + 8];
        if (Build_Base_Path_Name(list, Get_Print_List_Suffix(), sizeof list) == nullptr || Render_OLI_Pdf(list) != 0) {
            const std::string line = std::string(ConnectionProgramName) + ": kein PDF der Druckliste " + list + " geschrieben";
            std::fprintf(stderr, "%s\n", Text_For_Terminal(line.c_str()).c_str());
            code = 0;
        }
    }
    return code;
}
