// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the reading benchmarks share: the main window they read through, the
// figures they leave for the summary, the text they read, and small helpers
// to run the event loop and sum up measurements.

#include "nullsink.h"
#include "speechengine/audiooutput.h"

#include <QEventLoop>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class WindowMain;

namespace ReadingBench {

using Clock = std::chrono::steady_clock;

constexpr qint64 Rate = AudioOutput::SampleRate;
static_assert(Rate == MonitorRate);

enum Row { HighlightSentence = 0, HighlightWord = 1, NoHighlight = 2 };

extern const QString Voice;
extern const QString Paragraph;

// Figures for the table printed once every benchmark has run.
extern std::map<std::string, std::string> g_summary;
extern WindowMain *g_window;
// Speech engines made so far: each read and each echo makes one.
extern int g_enginesMade;
extern bool g_pulse;
extern QTemporaryDir *g_dir;

double ms(Clock::duration d);
double median(std::vector<double> values);
double mean(const std::vector<double> &values);
double largest(const std::vector<double> &values);
double smallest(const std::vector<double> &values);
std::string figure(double value, int decimals = 1);

// Runs the window's event loop until done() holds, at most timeoutMs.
template<typename Condition> bool runUntil(Condition done, int timeoutMs)
{
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done()) {
        check.start(1);
        loop.exec();
    }
    return done();
}

void runFor(int milliseconds);

// Notes each moment the output hands more audio to the device, so that every
// piece's first sample out can be found afterwards.
class OutputWatch final
{
public:
    explicit OutputWatch(const AudioOutput *output);
    ~OutputWatch();
    Q_DISABLE_COPY_MOVE(OutputWatch)

    std::optional<Clock::time_point> firstOutAfter(Clock::time_point t) const;

private:
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<Clock::time_point> m_handed;
    std::thread m_thread;
};

// The audio output of the window's engine; null when it has none.
const AudioOutput *currentOutput();
// Chooses the voice of that identifier in the voice list; false when none.
bool chooseVoice(const QString &identifier = Voice);
bool skipWithoutPulse(benchmark::State &state);
bool reading();
// A story of at least the given number of words, a paragraph every four sentences.
QString longText(int words);
// Extra Wide Spacing and a five-line focus on the window's text area, or
// neither, as a user sets them from the menus.
void setReadingAids(bool on);

} // namespace ReadingBench
