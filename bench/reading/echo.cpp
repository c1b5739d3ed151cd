// SPDX-License-Identifier: GPL-3.0-or-later
// Speaking while the child types: how soon the letter or word just typed is
// heard, and what typing at a steady pace with every echo on costs.

#include "audio.h"
#include "benchmarks.h"
#include "common.h"
#include "cpu.h"
#include "mainwindow/windowmain.h"
#include "platform/textarea.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace ReadingBench {
namespace {

// Types into the main window's text area with synthetic key events and times the speech that
// answers. Both benchmarks set the echo switches through the menu, empty the text area, and play
// one echo before measuring, so that opening the device is not counted. The first then times
// single echoes, each after the last has ended, both at the device and on the recorded monitor.
// The second types on a timer without waiting for echoes, and gathers CPU use, late or silent
// echoes and the time until speech stops. Both rely on press() having delivered the key before it
// returns, so the current output can be looked up straight after it.
void echoSwitches(bool letters, bool words, bool sentences)
{
    const std::pair<QStringView, bool> items[] = {
        {u"MenuEchoLetters", letters}, {u"MenuEchoWords", words}, {u"MenuEchoSentences", sentences}};
    for (const auto &[name, on] : items) {
        QAction *item = g_window->menuItem(name);
        // Triggering flips a checkable item, so one already in the wanted state must be left
        // alone.
        if (item->isChecked() != on)
            item->trigger();
    }
}

// One key as the keyboard sends it; the moment of its press.
Clock::time_point press(QChar c)
{
    TextArea *memo = g_window->EditFieldMemo;
    // Qt's codes for these keys equal the upper-case character: 'a' becomes 0x41, Key_A, and '.'
    // stays as it is.
    const Qt::Key key = c == u' ' ? Qt::Key_Space : Qt::Key(c.toUpper().unicode());
    // Taken before the events are sent, because sendEvent runs the handlers at once and their time
    // is part of the delay.
    const auto pressed = Clock::now();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(memo, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(memo, &up);
    return pressed;
}

// --- 5. A key -> its echo ---------------------------------------------------

enum EchoKind { Letters = 0, Words = 1 };

void BM_EchoFirstSound(benchmark::State &state)
{
    if (skipWithoutPulse(state))
        return;
    const auto kind = EchoKind(state.range(0));
    echoSwitches(kind == Letters, kind == Words, false);
    g_window->EditFieldMemo->setText({});
    g_window->EditFieldMemo->SetFocus();
    Monitor monitor;
    if (!monitor.running()) {
        state.SkipWithError("the monitor could not be recorded");
        return;
    }
    static const QString letters = u"abcdefghijklmnopqrstuvwxyz"_s;
    static const QStringList words = {u"cat"_s, u"dinner"_s, u"sun"_s, u"was"_s, u"happy"_s,
                                      u"bear"_s, u"hot"_s, u"garden"_s};
    // The monitor hands nothing on until something plays: one echo first.
    press(u'a');
    if (!monitor.started()) {
        state.SkipWithError("nothing heard on the monitor");
        return;
    }
    std::vector<Clock::time_point> presses;
    std::vector<double> toOut;
    int n = 0;
    for (auto _ : state) {
        // Each echo on its own: the one before has played out.
        if (!runUntil([] { return !reading(); }, 5000)) {
            state.SkipWithError("an echo did not end");
            return;
        }
        runFor(40);
        if (kind == Words) {
            // With only the word echo on, these letters build up the word and the space pressed
            // below is the key that is timed.
            for (const QChar c : words.at(n % words.size()))
                press(c);
            runFor(20);
        }
        const auto pressed = press(kind == Letters ? letters.at(n % letters.size()) : QChar(u' '));
        ++n;
        const AudioOutput *output = currentOutput();
        // The output's first sample may leave after press() has returned, so the event loop is run
        // until it does, for 5 seconds at most.
        if (!output || !runUntil([&] { return output->firstSampleOut().has_value(); }, 5000)) {
            state.SkipWithError("no audio");
            return;
        }
        presses.push_back(pressed);
        toOut.push_back(ms(*output->firstSampleOut() - pressed));
        // Manual time is given in seconds, while toOut holds milliseconds.
        state.SetIterationTime(toOut.back() / 1000);
    }
    // The last echo has to play out before the recording stops, or its press would have no sound
    // to be matched with.
    runUntil([] { return !reading(); }, 5000);
    runFor(100);
    const Recording recording = monitor.stop();
    const auto heard = heardAfter(recording, presses);
    if (!heard) {
        state.SkipWithError("nothing heard on the monitor");
        return;
    }
    const std::vector<double> &toHeard = *heard;
    echoSwitches(false, false, false);
    state.counters["out_median_ms"] = median(toOut);
    state.counters["out_worst_ms"] = largest(toOut);
    state.counters["heard_median_ms"] = median(toHeard);
    g_summary[std::string("5 Key -> echo of a ") + (kind == Letters ? "letter" : "word") +
              ", out / heard"] =
        "median " + figure(median(toOut)) + " / " + figure(median(toHeard)) + " ms, worst " +
        figure(largest(toOut)) + " / " + figure(largest(toHeard)) +
        " ms (target: out median <= 30, worst <= 60; heard <= 100)";
}

// --- 6. Typing ten characters a second with every echo on ----------------------

void BM_EchoTyping(benchmark::State &state)
{
    if (skipWithoutPulse(state))
        return;
    echoSwitches(true, true, true);
    g_window->EditFieldMemo->setText({});
    g_window->EditFieldMemo->SetFocus();
    const QString story = u"The dog ran to the park. It was a sunny day, and the dog was happy. "
                          u"Then it rained! Was the dog wet? Yes. "_s;
    constexpr int Keys = 300;
    constexpr int GapMs = 100;
    // The first sound of a run opens the device; it is measured elsewhere.
    press(u'a');
    runUntil([] { return !reading(); }, 5000);
    g_window->EditFieldMemo->setText({});
    int late = 0;
    int silent = 0;
    double worst = 0;
    double doneAfterLast = 0;
    double lastLength = 0;
    CpuUse use;
    for (auto _ : state) {
        int typed = 0;
        // Counted after the warm-up echo, so that one is not taken for the first key's.
        int engines = g_enginesMade;
        const AudioOutput *lastOutput = nullptr;
        Clock::time_point lastPress;
        // Judges the echo of the latest key. A key that made no engine leaves lastOutput null and
        // is not counted; an output without a first sample counts as silent, not late, and leaves
        // the worst time alone. A start 101 ms after the press is late, one at exactly 100 ms is
        // not.
        auto checkLast = [&] {
            if (!lastOutput)
                return;
            const auto out = lastOutput->firstSampleOut();
            if (!out) {
                ++silent;
                return;
            }
            worst = std::max(worst, ms(*out - lastPress));
            if (ms(*out - lastPress) > GapMs)
                ++late;
        };
        QTimer keys;
        // Qt's default coarse timer may stray by about 5 %, here 5 ms a key.
        keys.setTimerType(Qt::PreciseTimer);
        QObject::connect(&keys, &QTimer::timeout, &keys, [&] {
            // The echo before this key has had its chance to start.
            checkLast();
            lastOutput = nullptr;
            // The last key is a letter: its echo is a letter's name.
            QChar c = story.at(typed % story.size());
            // The story has 106 characters, so key 299 lands on index 299 % 106 = 87, a space, and
            // 'x' is typed instead.
            if (typed == Keys - 1 && !c.isLetter())
                c = u'x';
            lastPress = press(c);
            // A key that echoes makes a fresh engine.
            if (g_enginesMade != engines) {
                engines = g_enginesMade;
                lastOutput = currentOutput();
            }
            if (++typed == Keys)
                keys.stop();
        });
        // The timer starts inside the measured stretch and first fires after 100 ms, so the 300th
        // key is due just as the 30 s run out. The wait below lets it arrive if it comes after
        // that.
        use = measureCpu(Keys * GapMs, [&] { keys.start(GapMs); });
        runUntil([&] { return typed == Keys; }, 2000);
        // No further tick will judge the last key, so its echo gets up to a second to start before
        // checkLast() is called by hand.
        runUntil([&] { return lastOutput && lastOutput->firstSampleOut(); }, 1000);
        checkLast();
        runUntil([] { return !reading(); }, 5000);
        // Counted from the press, so it takes in both the wait for the first sample and the sound
        // itself.
        doneAfterLast = ms(Clock::now() - lastPress);
        if (lastOutput)
            lastLength = 1000.0 * double(lastOutput->writtenSamples()) / Rate;
    }
    echoSwitches(false, false, false);
    state.counters["cpu_percent"] = use.percent;
    state.counters["late"] = late;
    g_summary["6 Typing 10 keys a second for 30 s, every echo on: CPU (of one core)"] =
        figure(use.percent, 2) + " % (target < 15)";
    // The two counts never overlap: 3 late and 2 silent echoes are shown as 5, with 2 never
    // started.
    g_summary["6 echoes not started by the next key, of those due; slowest start"] =
        std::to_string(late + silent) + " (" + std::to_string(silent) + " never started); " +
        figure(worst) + " ms";
    g_summary["6 last key -> nothing left speaking"] =
        figure(doneAfterLast, 0) + " ms, of which the letter's own sound " + figure(lastLength, 0) +
        " ms (target <= 500; the last key is a letter)";
    g_summary["6 CPU by thread, and wake-ups"] = use.threads;
}

} // namespace

// The first benchmark runs 100 times for each kind and reports the times it sets itself. The
// typing one runs once, since a single iteration already covers all 300 keys.
void registerEcho()
{
    benchmark::RegisterBenchmark("BM_EchoFirstSound", BM_EchoFirstSound)
        ->ArgName("kind")
        ->Arg(Letters)
        ->Arg(Words)
        ->Iterations(100)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_EchoTyping", BM_EchoTyping)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

} // namespace ReadingBench
