// Program start: the command line "Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]".
#include "shell/program_start.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "base/base.h"
#include "toolkit/toolkit.h"

int Run_Program(int argc, char** argv) {
    int application = CurOb_Application_Number();
    if (argc < 5) {
        std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return 0;
    }
    if (application == 0) {
        std::fprintf(stderr, "%s\n", Get_Application_Number_Error());
        return 0;
    }
    char base[BASE_PATH_MAX + 2];
    Utf8_To_Cp850(argv[1], base, sizeof base);
    if (Set_Base_Path(base) == nullptr) return 0;
    Set_Batch_Refresh_Flag(argc > 5 && std::strcmp(argv[5], "-refresh") == 0);
    if (DOZIzoVir("EXEC") == nullptr || CurOb_Privat_Datapath() == nullptr) return 0;
    Init_Stdio_And_Mouse_Wheel();
    // The position controller, the calculation and the print list follow in later steps.
    return Get_Batch_Refresh_Flag() ? 1 : 0;
}
