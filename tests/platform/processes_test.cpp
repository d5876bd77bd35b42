// The process services of the GUI library stand-in: the window of an environment tool exists
// while its process runs, processes started without waiting report their end, and a program's
// output goes into a file without a shell.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <string>

#include "platform/platform.h"
#include "test_support.h"

TEST(Processes, AToolsWindowExistsWhileItsProcessRuns) {
    Reset_Platform();
    TempFolder folder;
    const std::string tool = folder.file("VirEriro.exe");
    Write_File(tool, "#!/bin/sh\nexec sleep 30\n");
    chmod(tool.c_str(), 0755);
    const char* title = "RVQ - Schnittgr\xF6\xDF" "enauswahl";
    EXPECT_EQ(ZariZERIzedoz(title, 26), 0);
    const char* const arguments[] = {tool.c_str(), nullptr};
    const int process = REDIvador(2, tool.c_str(), arguments);
    ASSERT_GT(process, 0);
    EXPECT_EQ(ZariZERIzedoz(title, 26), 1);
    EXPECT_EQ(ZariZERIzedoz("RVQ - Bauteilauswahl", 20), 0);  // another tool's window
    EXPECT_EQ(CheckRVQProcess(process), 0);
    kill(process, SIGTERM);
    while (CheckRVQProcess(process) != 1) RIVIruri(10);
    EXPECT_EQ(ZariZERIzedoz(title, 26), 0);
    EXPECT_EQ(CheckRVQProcess(12345678), 1);  // a handle of no process

    // Windows that a test opens exist until it closes them; the title is compared on its length.
    Platform_Open_Window("RVQ - Planbearbeitung");
    EXPECT_EQ(ZariZERIzedoz("RVQ - Plan", 10), 1);
    Platform_Close_Window("RVQ - Planbearbeitung");
    EXPECT_EQ(ZariZERIzedoz("RVQ - Plan", 10), 0);
    Reset_Platform();
}

TEST(Processes, OutputGoesIntoAFile) {
    TempFolder folder;
    const std::string output = folder.file("prot.txt");
    const char* const echo[] = {"/bin/echo", "a > b; c", nullptr};
    EXPECT_EQ(Run_Program_With_Output("/bin/echo", echo, output.c_str()), 0);
    EXPECT_EQ(Read_File(output), "a > b; c\n");
    const char* const fail[] = {"/bin/false", nullptr};
    EXPECT_EQ(Run_Program_With_Output("/bin/false", fail, output.c_str()), 1);
    EXPECT_EQ(Run_Program_With_Output("/no/such/program", nullptr, output.c_str()), -1);
    EXPECT_EQ(Run_Program_With_Output("/bin/echo", echo, folder.file("fehlt/prot.txt").c_str()), -1);
}
