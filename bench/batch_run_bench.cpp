// Timing of the batch run of the plate-buckling example (examples/160: welded plate girder with
// two longitudinal stiffeners, three load combinations) end to end, from the program's start to
// the closed print list, as the environment starts it: the program of the build folder in a
// fresh copy of the example folder.  The yardsticks in the same run are the same program started
// without a position (it prints its usage and ends), the cost of starting the process at all,
// and /bin/true, the cost of starting any process.  Wall time is the time column; the process's
// own CPU time is not in the CPU column (which counts this benchmark's process only).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The folder of this benchmark program: the build folder that also holds the program.
fs::path Build_Folder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Starts the program with the arguments in the folder and waits; its exit code, -1 when it
// could not be started.
int Run(const fs::path& folder, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A fresh work folder with the example's files and the settings the program reads.
fs::path Prepare_Example(const fs::path& build) {
    const fs::path work = build / ("bench_work_" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "dram");
    fs::copy(build.parent_path() / "examples" / "160", work / "160");
    setenv("EXEC", (build.parent_path() / "data" / "exec").c_str(), 1);
    setenv("DATA", (build.parent_path() / "data").c_str(), 1);
    setenv("DRAM", (work / "dram").c_str(), 1);
    setenv("STEGBLECH_PRIVATE_DATAPATH", (work / "dram").c_str(), 1);
    setenv("TEMP", work.c_str(), 1);
    setenv("STEGBLECH_APPLICATION", "160", 1);
    return work;
}

void BM_BatchRun160(benchmark::State& state) {
    const fs::path build = Build_Folder();
    const fs::path work = Prepare_Example(build);
    const std::string program = (build / "stegblech").string();
    for (auto _ : state) {
        if (Run(work / "160", {program, "P001", "0", "1", "1", "-refresh"}) != 1) {
            state.SkipWithError("the batch run did not end with code 1");
            break;
        }
    }
    fs::remove_all(work);
}

void BM_Yardstick_ProgramStartOnly(benchmark::State& state) {
    const fs::path build = Build_Folder();
    const fs::path work = Prepare_Example(build);
    const std::string program = (build / "stegblech").string();
    for (auto _ : state) {
        if (Run(work, {program}) != 0) {
            state.SkipWithError("the program did not start");
            break;
        }
    }
    fs::remove_all(work);
}

void BM_Yardstick_BinTrue(benchmark::State& state) {
    for (auto _ : state) {
        if (Run("/", {"/bin/true"}) != 0) {
            state.SkipWithError("/bin/true did not run");
            break;
        }
    }
}

}  // namespace

BENCHMARK(BM_BatchRun160)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Yardstick_ProgramStartOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Yardstick_BinTrue)->Unit(benchmark::kMillisecond);
