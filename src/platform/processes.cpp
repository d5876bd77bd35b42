// Stand-in for the process services of the GUI library: programs started with an argument vector
// (posix_spawn, never a shell), the processes of the environment's tools with their windows,
// and the sleep call.  State: the processes started without waiting (until Reset_Processes),
// the windows that tests opened and the recorded requests to bring a window to the front.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/gui_library.h"
#include "platform/input_events.h"

extern char** environ;

namespace {

// A program started without waiting; its window lives while it runs.
struct StartedProcess {
    pid_t pid;
    std::string file_name;  // the program's file name without its folder
    bool ended;
    bool window_seen;  // its window was reported as existing once
};

struct ProcessState {
    std::vector<StartedProcess> started;
    std::vector<std::string> windows;  // opened by tests
    std::vector<std::string> window_requests;
};

ProcessState& State() {
    static ProcessState state;
    return state;
}

// The windows of the environment's tools: the title each tool shows and its program file.
struct ToolWindow {
    const char* title;
    const char* program;
};
const ToolWindow kToolWindows[] = {
    {"RVQ - Bauteilauswahl", "RVOSelct.exe"},
    {"RVQ - Planbearbeitung", "Plenko.exe"},
    {"RVQ - Schnittgr\xF6\xDF" "enauswahl", "VirEriro.exe"},
};

std::string File_Name_Of(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash == nullptr ? path : slash + 1;
}

// True while the process runs; an ended one is reaped once and remembered as ended.
bool Is_Running(StartedProcess& process) {
    if (process.ended) return false;
    int status = 0;
    pid_t r = waitpid(process.pid, &status, WNOHANG);
    if (r == 0) return true;
    if (r < 0 && errno == EINTR) return true;
    process.ended = true;
    return false;
}

bool Titles_Match(const char* a, const char* b, int length) {
    return length > 0 && std::strncmp(a, b, static_cast<std::size_t>(length)) == 0;
}

// The argument vector for posix_spawn: the given one, or the program alone.
std::vector<char*> Argument_Vector(const char* program, const char* const* arguments) {
    std::vector<char*> argv;
    if (arguments != nullptr)
        for (const char* const* a = arguments; *a != nullptr; ++a) argv.push_back(const_cast<char*>(*a));
    if (argv.empty()) argv.push_back(const_cast<char*>(program));
    argv.push_back(nullptr);
    return argv;
}

int Wait_For(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int REDIvador(int mode, const char* program, const char* const* arguments) {
    if (program == nullptr || access(program, X_OK) != 0) return -1;
    std::vector<char*> argv = Argument_Vector(program, arguments);
    pid_t pid;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    if (mode == 0) return Wait_For(pid);
    State().started.push_back(StartedProcess{pid, File_Name_Of(program), false, false});
    return mode == 2 ? static_cast<int>(pid) : 0;
}

int Run_Program_With_Output(const char* program, const char* const* arguments, const char* output_file) {
    if (program == nullptr || output_file == nullptr || access(program, X_OK) != 0) return -1;
    std::vector<char*> argv = Argument_Vector(program, arguments);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    int result = -1;
    pid_t pid;
    if (posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_file, O_WRONLY | O_CREAT | O_TRUNC, 0644) ==
            0 &&
        posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ) == 0)
        result = Wait_For(pid);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

int CheckRVQProcess(int handle) {
    for (StartedProcess& process : State().started)
        if (process.pid == handle) return Is_Running(process) ? 0 : 1;
    return 1;
}

void ShowRVQProcessWindow(int handle, int how) {
    State().window_requests.push_back("front " + std::to_string(handle) + " " + std::to_string(how));
}

const std::vector<std::string>& Platform_Window_Requests(void) { return State().window_requests; }

void RIVIruri(int ms) {
    // A pause shows what was drawn before it (an animation's step).
    Present_Screen(1);
    if (ms <= 0) return;
    timespec t{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

void Wait_Seconds(double seconds) { RIVIruri(static_cast<int>(seconds * 1000.0 + 0.5)); }

int RVQSetTimer(int on) {
    static int timer = 0;
    const int before = timer;
    timer = on;
    return before;
}

int ZariZERIzedoz(const char* title, int length) {
    if (title == nullptr) return 0;
    for (const std::string& window : State().windows)
        if (Titles_Match(window.c_str(), title, length)) return 1;
    for (const ToolWindow& tool : kToolWindows) {
        if (!Titles_Match(tool.title, title, length)) continue;
        for (StartedProcess& process : State().started) {
            if (process.file_name != tool.program) continue;
            // A tool shows its window at least once, even when it ends before anyone looks.
            if (Is_Running(process) || !process.window_seen) {
                process.window_seen = true;
                return 1;
            }
        }
    }
    return 0;
}

void Platform_Open_Window(const char* title) { State().windows.push_back(title == nullptr ? "" : title); }

void Platform_Close_Window(const char* title) {
    auto& windows = State().windows;
    windows.erase(std::remove(windows.begin(), windows.end(), std::string(title == nullptr ? "" : title)), windows.end());
}

void Reset_Processes(void) {
    for (StartedProcess& process : State().started) Is_Running(process);
    State() = ProcessState{};
}
