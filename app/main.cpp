// Stegblech: checks of a steel girder's web after EN 1993 with the German national annex.
// The environment starts the program for one position:
//     stegblech Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]
// Started by hand, the program first supplies the settings that the environment would have set
// (data folder, program folder, temporary and private folders; platform/environment_defaults.h).
//
// Built with STEGBLECH_WINDOW_TWIN (the program linked statically, so that a batch start maps no
// shared library), an interactive start hands over at once to the twin of the program that
// links the shared libraries and can load the window module: the file of that name beside it.
#include <clocale>
#include <cstdio>

#include "platform/platform.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
#ifdef STEGBLECH_WINDOW_TWIN
    if (Is_Interactive_Start(argc, argv)) {
        char reason[512];
        Start_Window_Twin(STEGBLECH_WINDOW_TWIN, argv, reason, sizeof reason);
        std::fprintf(stderr, "stegblech: kein Fenster: %s\n", reason);
        return 2;
    }
#endif
    std::setlocale(LC_ALL, "C");
    Supply_Environment_Defaults();
    return Run_Program(argc, argv);
}
