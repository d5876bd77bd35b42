// Stegblech: checks of a steel girder's web after EN 1993 with the German national annex.
// The environment starts the program for one position:
//     stegblech Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]
#include <clocale>
#include <cstdio>

#include "shell/shell.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    return Run_Program(argc, argv);
}
