// SPDX-License-Identifier: GPL-3.0-or-later
// What reading a long text costs the CPU, against the window's timer alone.

#include "benchmarks.h"
#include "common.h"
#include "cpu.h"
#include "mainwindow/windowmain.h"
#include "platform/textarea.h"
#include "speech/readaloud.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace ReadingBench {
namespace {

// --- 3. CPU while reading a long text ------------------------------------------

void BM_ReadingCpu(benchmark::State &state)
{
    if (skipWithoutPulse(state))
        return;
    // With Extra Wide Spacing and a five-line focus, the second time.
    const bool aids = state.range(0) == 1;
    g_window->EditFieldMemo->setText(longText(1500));
    g_window->ListboxHighlightText->setCurrentRow(HighlightWord);
    setReadingAids(aids);
    CpuUse idle;
    CpuUse reading;
    for (auto _ : state) {
        // What the window's 1 ms timer costs by itself: ticking with nothing
        // to read, each tick returns at once.
        runFor(200);
        idle = measureCpu(10000, [] { g_window->TimerMain->start(); });
        g_window->TimerMain->stop();
        runFor(200);
        reading = measureCpu(30000, [] { g_window->PushButtonReadFromStart->click(); });
        const bool stillReading = g_window->reading().ComputerRead;
        g_window->PushButtonStop->click();
        setReadingAids(false);
        if (!stillReading) {
            state.SkipWithError("the read ended before the slice did");
            return;
        }
    }
    state.counters["cpu_percent"] = reading.percent;
    state.counters["timer_alone_percent"] = idle.percent;
    if (aids) {
        g_summary["8 CPU reading word by word, Extra Wide Spacing, Five Lines, 30 s"] =
            figure(reading.percent, 2) + " % (target <= 5)";
        return;
    }
    g_summary["3 CPU reading 1,500 words word by word, 30 s (of one core)"] =
        figure(reading.percent, 2) + " % (target <= 5)";
    g_summary["3 CPU by thread, and wake-ups"] = reading.threads;
    g_summary["3 CPU of the 1 ms timer ticking alone, nothing to read"] =
        figure(idle.percent, 2) + " % (" + idle.threads + ")";
}

} // namespace

void registerReadingCpu()
{
    benchmark::RegisterBenchmark("BM_ReadingCpu", BM_ReadingCpu)
        ->ArgName("aids")
        ->DenseRange(0, 1)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

} // namespace ReadingBench
