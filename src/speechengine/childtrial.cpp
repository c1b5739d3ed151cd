// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/childtrial.h"

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

bool survivesInChild(const std::function<bool()> &trial, std::chrono::seconds limit)
{
    const pid_t child = fork();
    if (child < 0)
        return true; // no trial possible; the library is used as before
    if (child == 0) {
        // The parent's other threads are gone in the child: it only reads
        // files and calls the library, and leaves without running any
        // cleanup. A crash ends it plainly, without the handlers the parent
        // installed.
        for (const int crash : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
            signal(crash, SIG_DFL);
        _exit(trial() ? 0 : 1);
    }

    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0 && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        const timespec pause{0, 5'000'000};
        nanosleep(&pause, nullptr);
    }
}
