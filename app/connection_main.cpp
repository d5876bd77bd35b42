// stegblech-connection: the connection module as a batch program.
//     stegblech-connection <job file> [-refresh]
// Reads the connection job, checks its joints and writes the print list beside the job file
// (<name>.OLI) and its PDF (<name>.pdf).  Started by hand, the program first supplies the
// settings that the environment would have set (the data folder with the national-annex sets).
#include <clocale>

#include "platform/platform.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    Supply_Environment_Defaults();
    return Run_Connection_Program(argc, argv);
}
