// The program's command line, run as a child process.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "test_support.h"

namespace {

struct ProgramRun {
    int code;
    std::string out;
};

ProgramRun Run_Program_With(const std::string& environment, const std::string& arguments) {
    std::string command = environment + " " + STEGBLECH_PROGRAM + " " + arguments + " 2>/dev/null";
    ProgramRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 256> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.out += buffer.data();
    int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(ProgramStart, FewerThanFourArgumentsPrintTheUsage) {
    for (const char* arguments : {"", "a", "a b c"}) {
        ProgramRun run = Run_Program_With("STEGBLECH_APPLICATION=160", arguments);
        EXPECT_EQ(run.code, 0) << arguments;
        EXPECT_EQ(run.out, std::string("usage: ") + STEGBLECH_PROGRAM + " Bauteilkennung Icon-Id File-Id Pos-Id\n");
    }
}

TEST(ProgramStart, MissingEnvironmentEndsAtOnceWithZero) {
    // Started by hand, the program supplies what the environment would have set (EXEC from its
    // data folder, the private data path below XDG_DATA_HOME or HOME); only the application
    // number has no default, and a private data path that cannot be had still ends the run.
    TempFolder home;
    const std::string xdg = " XDG_DATA_HOME=" + home.path();
    struct Case {
        std::string environment;
        int code;
    } cases[] = {
        {"env -u STEGBLECH_APPLICATION EXEC=/tmp STEGBLECH_PRIVATE_DATAPATH=/tmp", 0},
        {"env STEGBLECH_APPLICATION=999 EXEC=/tmp STEGBLECH_PRIVATE_DATAPATH=/tmp", 0},
        {"env -u EXEC STEGBLECH_APPLICATION=160 STEGBLECH_PRIVATE_DATAPATH=/tmp", 1},
        {"env -u STEGBLECH_PRIVATE_DATAPATH STEGBLECH_APPLICATION=160 EXEC=/tmp" + xdg, 1},
        {"env -u STEGBLECH_PRIVATE_DATAPATH -u DRAM -u XDG_DATA_HOME -u HOME STEGBLECH_APPLICATION=160 EXEC=/tmp", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run_Program_With(c.environment, home.file("pos") + " 0 1 1 -refresh").code, c.code) << c.environment;
    }
}
