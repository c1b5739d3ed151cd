// SPDX-License-Identifier: GPL-3.0-or-later
// How soon "Read From Start" is heard, in each highlight mode.

#include "audio.h"
#include "benchmarks.h"
#include "common.h"
#include "mainwindow/windowmain.h"
#include "platform/textarea.h"

#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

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

// --- 4f. Read From Start -> first sound, Flite, long text without a stop ------

// Flite analyses all it is handed before its first sound: these texts have
// no sentence end to cut at.
QString fliteText(int kind)
{
    if (kind == 0) {
        static const QStringList pool = Paragraph.toLower()
                                            .remove(u'.')
                                            .remove(u',')
                                            .remove(u'?')
                                            .remove(u'!')
                                            .split(u' ', Qt::SkipEmptyParts);
        QString text;
        for (qsizetype i = 0; text.size() < 3000; ++i)
            text += pool.at(i % pool.size()) + u' ';
        return text.left(3000);
    }
    if (kind == 1)
        return u"a "_s.repeated(500).trimmed();
    return QString(500, u'a');
}

void BM_FliteFirstSound(benchmark::State &state)
{
    if (skipWithoutPulse(state))
        return;
    static const char *const texts[] = {"3,000 characters without a stop", "500 \"a \"",
                                        "one word of 500 \"a\""};
    static const char *const modes[] = {"Sentence", "Word", "None"};
    const int kind = int(state.range(0));
    const Row row = Row(state.range(1));
    if (!chooseVoice(u"flite/slt"_s)) {
        state.SkipWithError("the voice is not listed");
        return;
    }
    // Flite's start in the process (its trial, its voices) is not the text's.
    static bool started = false;
    if (!started) {
        g_window->EditFieldMemo->setText(u"Warm up."_s);
        g_window->PushButtonReadFromStart->click();
        runUntil([] { return !reading(); }, 10000);
        started = true;
    }
    g_window->EditFieldMemo->setText(fliteText(kind));
    g_window->ListboxHighlightText->setCurrentRow(row);
    runFor(200);
    std::vector<double> toOut;
    for (auto _ : state) {
        const auto clicked = Clock::now();
        g_window->PushButtonReadFromStart->click();
        const AudioOutput *output = currentOutput();
        if (!output || !runUntil([&] { return output->firstSampleOut().has_value(); }, 5000)) {
            chooseVoice(Voice);
            state.SkipWithError("no audio");
            return;
        }
        toOut.push_back(ms(*output->firstSampleOut() - clicked));
        state.SetIterationTime(toOut.back() / 1000);
        runFor(100);
        g_window->PushButtonStop->click();
        runFor(300);
    }
    chooseVoice(Voice);
    state.counters["out_worst_ms"] = largest(toOut);
    g_summary[std::string("4f Flite slt, Read From Start, ") + texts[kind] + ", " + modes[row] +
              ": out"] = "worst " + figure(largest(toOut)) + " ms, median " +
                         figure(median(toOut)) + " ms (target <= 100)";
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
    benchmark::RegisterBenchmark("BM_FliteFirstSound", BM_FliteFirstSound)
        ->ArgNames({"text", "row"})
        ->ArgsProduct({{0, 1, 2}, {HighlightSentence, HighlightWord, NoHighlight}})
        ->Iterations(10)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace ReadingBench
