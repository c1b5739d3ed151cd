// SPDX-License-Identifier: GPL-3.0-or-later
// Memory over a long read: a long story read word by word for the given
// minutes, the resident memory noted each minute. The growth of the first
// and the second half tells whether it levels off.

#include "benchmarks.h"
#include "common.h"
#include "mainwindow/windowmain.h"
#include "platform/textarea.h"
#include "resident.h"
#include "speech/readaloud.h"

#include <QListWidget>
#include <QPushButton>

namespace ReadingBench {
namespace {

void BM_LongRead(benchmark::State &state)
{
    if (skipWithoutPulse(state))
        return;
    // MERRIVOX_LONG_READ_MINUTES shortens it, to look into the memory with a tool.
    const int minutes = qEnvironmentVariableIntValue("MERRIVOX_LONG_READ_MINUTES") > 1
                            ? qEnvironmentVariableIntValue("MERRIVOX_LONG_READ_MINUTES")
                            : int(state.range(0));
    g_window->EditFieldMemo->setText(longText(25000));
    g_window->ListboxHighlightText->setCurrentRow(HighlightWord);
    std::vector<long> resident;
    int restarts = 0;
    for (auto _ : state) {
        g_window->PushButtonReadFromStart->click();
        for (int minute = 0; minute <= minutes; ++minute) {
            if (minute > 0)
                runFor(60000);
            if (!g_window->reading().ComputerRead) {
                ++restarts;
                g_window->PushButtonReadFromStart->click();
            }
            resident.push_back(long(residentBytes() / 1024));
        }
        g_window->PushButtonStop->click();
    }
    const long first = resident.at(1);
    const long middle = resident.at(size_t(minutes / 2));
    const long last = resident.back();
    state.counters["resident_MB_after_1_min"] = double(first) / 1024;
    state.counters["growth_first_half_kB"] = double(middle - first);
    state.counters["growth_second_half_kB"] = double(last - middle);
    g_summary["4 Memory over a read of " + std::to_string(minutes) + " minutes, word by word"] =
        "resident after 1 minute " + figure(double(first) / 1024, 1) + " MB; growth minutes 1-" +
        std::to_string(minutes / 2) + ": " + std::to_string(middle - first) + " kB, minutes " +
        std::to_string(minutes / 2) + "-" + std::to_string(minutes) + ": " +
        std::to_string(last - middle) + " kB" +
        (restarts ? " (the story was started again " + std::to_string(restarts) + " times)" : "");
}

} // namespace

void registerLongRead()
{
    benchmark::RegisterBenchmark("BM_LongRead", BM_LongRead)
        ->Arg(60)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

} // namespace ReadingBench
