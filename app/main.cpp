// Stegblech: checks of a steel girder's web after EN 1993 with the German national annex.
// The environment starts the program for one position:
//     stegblech Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]
// Started by hand, the program first supplies the settings that the environment would have set
// (data folder, program folder, temporary and private folders; platform/environment_defaults.h).
#include <clocale>
#include <cstdio>

#include "platform/platform.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    Supply_Environment_Defaults();
    return Run_Program(argc, argv);
}
