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
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "section_checks/section_checks.h"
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
    if (!complete || Load_Connection_Job_File(path, job) != 0) return "ist beschädigt"_cp;
    return nullptr;
}

int Run_Connection_Program(int argc, char** argv) {
    const int failures_before = Whole_File_Failure_Count();
    if (argc < 2 || argv[1][0] == '-' || (argc > 2 && std::strcmp(argv[2], "-refresh") != 0) || argc > 3) {
        std::printf("usage: %s Auftragsdatei [-refresh]\n", ConnectionProgramName);
        return 0;
    }
    // The program has no input pages: every run is a batch run, with or without -refresh.
    Set_Batch_Refresh_Flag(1);
    char path[BASE_PATH_MAX + 2];
    Utf8_To_Cp850(argv[1], path, sizeof path);
    const std::string base = Job_File_Stem(path);
    if (Set_Base_Path(base.c_str()) == nullptr) return 0;
    Set_Print_List_Suffix(".OLI");
    Init_Stdio_And_Mouse_Wheel();
    Install_Section_Check_Methods();

    ConnectionJobRecord job;
    Init_Connection_Job(&job);
    Reset_Connection_Job(&job);
    if (const char* reason = Load_Connection_Job_For_Batch(path, &job)) {
        std::fprintf(stderr, "%s: Auftragsdatei %s %s; keine Druckliste geschrieben\n", ConnectionProgramName, path, reason);
        Free_Connection_Job(&job);
        return 0;
    }
    const std::size_t slash = base.find_last_of('/');
    const std::string title = "Anschluss " + base.substr(slash == std::string::npos ? 0 : slash + 1);
    const double reserve = job.printSettings.graphic ? 10.0 : 3.0;
    FILE* stream = Open_Position_Print_List("", title.c_str(), 1, reserve, job.printSettings.no_section_numbers);
    int written = 0;
    if (stream != nullptr) {
        Calculate_Connection_Job(&job, stream);
        written = Close_Position_Print_List(stream);
    }
    Free_Connection_Job(&job);
    int code = Finish_Batch_Run(ConnectionProgramName, failures_before, written);
    if (code == 1) {
        char list[BASE_PATH_MAX + 8];
        Build_Base_Path_Name(list, Get_Print_List_Suffix(), sizeof list);
        if (Render_OLI_Pdf(list) != 0) {
            std::fprintf(stderr, "%s: kein PDF der Druckliste %s geschrieben\n", ConnectionProgramName, list);
            code = 0;
        }
    }
    return code;
}
