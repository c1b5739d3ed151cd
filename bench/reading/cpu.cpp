// SPDX-License-Identifier: GPL-3.0-or-later
#include "cpu.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <sys/resource.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace ReadingBench {

// Samples the CPU ticks and wake-ups of each thread from /proc and turns two such samples into
// rates. threadUse reads counters that have run since each thread began, so one sample alone says
// nothing about a stretch of time. threadFigures subtracts an earlier sample from a later one,
// matching threads by id and then adding up those that share a name. cpuSeconds gives the total
// for the whole process, ended threads included, so it can exceed the sum of the thread figures.
std::map<pid_t, ThreadUse> threadUse()
{
    std::map<pid_t, ThreadUse> threads;
    const QDir tasks(u"/proc/self/task"_s);
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + u"/stat"_s));
        QFile status(tasks.filePath(tid + u"/status"_s));
        if (!stat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // A thread's name may itself hold spaces or brackets, so it runs from the first '(' to the
        // last ')'.
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        // After the name come the fields from the third on; utime and stime are 14 and 15.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (open < 0 || close < open || fields.size() < 13)
            continue;
        ThreadUse &use = threads[pid_t(tid.toInt())];
        use.name = QString::fromUtf8(line.mid(open + 1, close - open - 1));
        use.ticks = fields[11].toLongLong() + fields[12].toLongLong();
        for (const QByteArray &entry : status.readAll().split('\n')) {
            // startsWith keeps out the nonvoluntary_ctxt_switches line, which counts preemptions,
            // not waits.
            if (entry.startsWith("voluntary_ctxt_switches:"))
                use.wakeups = entry.mid(entry.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return threads;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::string threadFigures(const std::map<pid_t, ThreadUse> &before,
                          const std::map<pid_t, ThreadUse> &after, double wall)
{
    const double tick = double(sysconf(_SC_CLK_TCK));
    std::map<QString, std::pair<double, double>> byName;
    for (const auto &[tid, now] : after) {
        const auto earlier = before.find(tid);
        const ThreadUse zero;
        // A thread born between the samples counts from zero; one that has ended is absent from
        // the later sample and drops out.
        const ThreadUse &from = earlier == before.end() ? zero : earlier->second;
        auto &[percent, wakeups] = byName[tid == getpid() ? u"main"_s : now.name];
        // At 100 ticks a second, 15 ticks over 30 s give 100 * 15 / 100 / 30 = 0.5 %.
        percent += 100 * double(now.ticks - from.ticks) / tick / wall;
        wakeups += double(now.wakeups - from.wakeups) / wall;
    }
    std::string threads;
    for (const auto &[name, figures] : byName) {
        if (figures.first >= 0.05 || figures.second >= 10)
            threads += (threads.empty() ? "" : ", ") + name.toStdString() + " " +
                       figure(figures.first, 2) + " % " + figure(figures.second, 0) + "/s";
    }
    return threads;
}

} // namespace ReadingBench
