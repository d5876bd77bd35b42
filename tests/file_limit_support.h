// A full disk for a test: the call runs in a child process whose files may not grow past a limit.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

// Runs call() in a child process in which no file can grow past limit bytes (writes past it
// fail as on a full disk) and returns call()'s result (0 to 255), or -1 when the child did not
// end normally.
template <typename Call>
int Run_With_File_Size_Limit(long limit, Call call) {
    pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
        struct rlimit r;
        r.rlim_cur = r.rlim_max = static_cast<rlim_t>(limit);
        setrlimit(RLIMIT_FSIZE, &r);
        _exit(call() & 0xFF);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
