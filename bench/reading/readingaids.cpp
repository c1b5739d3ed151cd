// SPDX-License-Identifier: GPL-3.0-or-later
// The reading aids' cost: a key typed into a 100 KB story, Extra Wide
// Spacing and a five-line focus on, until the text area has painted it.

#include "benchmarks.h"
#include "common.h"
#include "mainwindow/windowmain.h"
#include "platform/textarea.h"

#include <QApplication>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace ReadingBench {
namespace {

// --- 8. A key to its repaint ------------------------------------------------------

// Notes when the text area's viewport has finished painting: the paint is
// handed on from here and timed as it returns.
class PaintWatch final : public QObject
{
public:
    explicit PaintWatch(QWidget *viewport)
        : m_viewport(viewport)
    {
        viewport->installEventFilter(this);
    }
    ~PaintWatch() override { m_viewport->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(PaintWatch)

    std::optional<Clock::time_point> painted;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_viewport || event->type() != QEvent::Paint || m_inside)
            return false;
        m_inside = true;
        QCoreApplication::sendEvent(m_viewport, event);
        m_inside = false;
        painted = Clock::now();
        return true;
    }

private:
    QWidget *m_viewport;
    bool m_inside = false;
};

// Milliseconds from each key's press to the end of the paint that shows it.
std::vector<double> keysToRepaint(int keys)
{
    TextArea &memo = *g_window->EditFieldMemo;
    memo.setSelStart(memo.TextLength() / 2);
    memo.centerCursor();
    runFor(300);
    PaintWatch watch(memo.viewport());
    std::vector<double> times;
    for (int i = 0; i < keys; ++i) {
        const QChar c = i % 6 == 5 ? u' ' : QChar(u'a' + i % 26);
        const Qt::Key key = c == u' ' ? Qt::Key_Space : Qt::Key(Qt::Key_A + i % 26);
        watch.painted.reset();
        const Clock::time_point pressed = Clock::now();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&memo, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&memo, &up);
        if (!runUntil([&watch] { return watch.painted.has_value(); }, 1000))
            return {};
        times.push_back(ms(*watch.painted - pressed));
        // A child's pace, not a flood: each key on a quiet window.
        runFor(40);
    }
    return times;
}

void BM_KeyToRepaint(benchmark::State &state)
{
    const bool aids = state.range(0) == 1;
    const QString story = longText(21000);
    g_window->EditFieldMemo->setText(story);
    setReadingAids(aids);
    std::vector<double> times;
    for (auto _ : state)
        times = keysToRepaint(200);
    setReadingAids(false);
    if (times.empty()) {
        state.SkipWithError("a key was never painted");
        return;
    }
    state.counters["median_ms"] = median(times);
    state.counters["worst_ms"] = largest(times);
    const std::string what = aids ? "Extra Wide Spacing, Five Lines" : "no reading aids";
    g_summary["8 key -> repaint, " + std::to_string(story.size() / 1000) + " KB story, " + what] =
        "median " + figure(median(times), 2) + " ms, worst " + figure(largest(times), 2) +
        " ms over " + std::to_string(times.size()) + " keys" + (aids ? " (target median <= 16)" : "");
}

} // namespace

void registerReadingAids()
{
    benchmark::RegisterBenchmark("BM_KeyToRepaint", BM_KeyToRepaint)
        ->ArgName("aids")
        ->DenseRange(0, 1)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace ReadingBench
