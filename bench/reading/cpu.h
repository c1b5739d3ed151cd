// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// CPU use of the process and of each of its threads, from /proc, over a
// stretch of the event loop.

#include "common.h"

#include <QString>
#include <chrono>
#include <map>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace ReadingBench {

// CPU time (clock ticks) and wake-ups of each of the process's threads so far.
struct ThreadUse
{
    QString name;
    qint64 ticks = 0;
    qint64 wakeups = 0;
};

std::map<pid_t, ThreadUse> threadUse();
double cpuSeconds();

// Share of one core over a stretch of the event loop, and per thread (named
// as the system names them; "main" is the window's): "name 1.23 % 456/s".
struct CpuUse
{
    double percent = 0;
    std::string threads;
};

// Per thread, the share of one core and wake-ups a second between two samples.
std::string threadFigures(const std::map<pid_t, ThreadUse> &before,
                          const std::map<pid_t, ThreadUse> &after, double wall);

template<typename Start> CpuUse measureCpu(int milliseconds, Start start)
{
    const auto before = threadUse();
    const double cpuBefore = cpuSeconds();
    const auto began = Clock::now();
    start();
    runFor(milliseconds);
    const double wall = std::chrono::duration<double>(Clock::now() - began).count();
    CpuUse use;
    use.percent = 100 * (cpuSeconds() - cpuBefore) / wall;
    use.threads = threadFigures(before, threadUse(), wall);
    return use;
}

} // namespace ReadingBench
