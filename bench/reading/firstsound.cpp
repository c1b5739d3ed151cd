// SPDX-License-Identifier: GPL-3.0-or-later
// How soon "Read From Start" is heard, in each highlight mode.

#include "audio.h"
#include "benchmarks.h"
#include "common.h"
#include "mainwindow/windowmain.h"
#include "platform/textarea.h"

#include <QListWidget>
#include <QPushButton>

namespace ReadingBench {
namespace {

// --- 4. Read From Start -> first sound -----------------------------------------

void BM_FirstSound(benchmark::State &state)
{
    if (skipWithoutPulse(state))
        return;
    const Row row = Row(state.range(0));
    g_window->EditFieldMemo->setText(Paragraph);
    g_window->ListboxHighlightText->setCurrentRow(row);
    Monitor monitor;
    if (!monitor.started()) {
        state.SkipWithError("the monitor could not be recorded");
        return;
    }
    runFor(200);
    std::vector<Clock::time_point> clicks;
    std::vector<double> toOut;
    for (auto _ : state) {
        const auto clicked = Clock::now();
        g_window->PushButtonReadFromStart->click();
        const AudioOutput *output = currentOutput();
        if (!output || !runUntil([&] { return output->firstSampleOut().has_value(); }, 5000)) {
            state.SkipWithError("no audio");
            return;
        }
        clicks.push_back(clicked);
        toOut.push_back(ms(*output->firstSampleOut() - clicked));
        state.SetIterationTime(toOut.back() / 1000);
        runFor(150);
        g_window->PushButtonStop->click();
        // What the device still held plays out before the next try.
        runFor(350);
    }
    const Recording recording = monitor.stop();
    const auto heard = heardAfter(recording, clicks);
    if (!heard) {
        state.SkipWithError("nothing heard on the monitor");
        return;
    }
    const std::vector<double> &toHeard = *heard;

    static const char *const modes[] = {"Highlight Sentence", "Highlight Word", "No Highlight"};
    state.counters["out_worst_ms"] = largest(toOut);
    state.counters["heard_worst_ms"] = largest(toHeard);
    g_summary[std::string("4 Read From Start, ") + modes[row] + ": out / heard"] =
        "worst " + figure(largest(toOut)) + " / " + figure(largest(toHeard)) + " ms, median " +
        figure(median(toOut)) + " / " + figure(median(toHeard)) + " ms (target <= 50)";
    if (row == HighlightWord && !toOut.empty())
        g_summary["4 the very first read, the device not yet open: out / heard"] =
            figure(toOut.front()) + " / " + figure(toHeard.front()) + " ms";
}

} // namespace

// Word mode first: its first try is the very first read, with the device
// still closed. "Out": the first sample handed to the device; "heard": the
// first loud sample on the monitor.
void registerFirstSound()
{
    benchmark::RegisterBenchmark("BM_FirstSound", BM_FirstSound)
        ->ArgName("row")
        ->Arg(HighlightWord)
        ->Arg(HighlightSentence)
        ->Arg(NoHighlight)
        ->Iterations(10)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace ReadingBench
