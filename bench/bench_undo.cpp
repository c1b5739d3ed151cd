// SPDX-License-Identifier: GPL-3.0-or-later
// Undo figures: 10,000 key presses typed into a 100 KB story, each one
// taking the snapshot the editor takes before a key acts.
#include "documents/document.h"
#include "platform/qtdialogs.h"
#include "platform/textarea.h"
#include "settings/editorsettings.h"

#include <QApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextCursor>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int storyBytes = 100 * 1024;
constexpr int keyPresses = 10'000;

QString story()
{
    const QString sentence = u"The little fox jumped over the sleeping dog and ran home. "_s;
    QString text;
    while (text.size() < storyBytes)
        text += text.size() % 600 < sentence.size() ? u"\r"_s + sentence : sentence;
    text.truncate(storyBytes);
    return text;
}

struct Editor
{
    Editor()
        : document(Document::Window{window, memo, undoButton, settings, dialogs, [] {}})
    {
        memo.setText(story());
    }

    QWidget window;
    TextArea memo{&window};
    QPushButton undoButton{&window};
    EditorSettings settings;
    QtDialogs dialogs;
    Document document;
};

// Time this thread ran, so that another program taking the core does not count.
double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Spread
{
    double mean = 0;
    double p99 = 0;
    double worst = 0;

    static Spread of(std::vector<double> ms)
    {
        Spread s;
        for (double m : ms)
            s.mean += m / double(ms.size());
        std::sort(ms.begin(), ms.end());
        s.p99 = ms[ms.size() * 99 / 100];
        s.worst = ms.back();
        return s;
    }
};

struct Figures
{
    Spread history; // keeping the snapshot
    Spread reading; // copying the text out of the text area for it
    double heldMB = 0;
};

// A key press: the snapshot the editor takes before a key acts (the text
// read out of the text area, then kept in the history), then the key's own
// effect: a letter typed, or now and then the caret moved somewhere else, as
// a child going back to fix a word. Times are this thread's own CPU time.
Figures typeKeys(Editor &editor, int presses)
{
    QRandomGenerator random(7);
    QTextCursor cursor(editor.memo.document());
    cursor.setPosition(int(editor.memo.TextLength() / 2));
    std::vector<double> reading, history;
    reading.reserve(size_t(presses));
    history.reserve(size_t(presses));
    for (int i = 0; i < presses; ++i) {
        const double t0 = threadMs();
        const QString text = editor.memo.Text();
        const double t1 = threadMs();
        editor.document.Undo.append(text);
        history.push_back(threadMs() - t1);
        reading.push_back(t1 - t0);
        if (random.bounded(50) == 0)
            cursor.setPosition(int(random.bounded(int(editor.memo.TextLength()))));
        cursor.insertText(QString(QChar(u'a' + int(random.bounded(26)))));
    }
    return {Spread::of(history), Spread::of(reading),
            double(editor.document.Undo.heldBytes()) / (1024.0 * 1024.0)};
}

Figures g_figures;

void BM_KeyPressHistory(benchmark::State &state)
{
    for (auto _ : state) {
        Editor editor;
        g_figures = typeKeys(editor, keyPresses);
        state.counters["history_worst_ms"] = g_figures.history.worst;
        state.counters["reading_worst_ms"] = g_figures.reading.worst;
        state.counters["held_MB"] = g_figures.heldMB;
    }
}
BENCHMARK(BM_KeyPressHistory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nUndo figures (%d key presses into a %d KB story)\n", keyPresses, storyBytes / 1024);
    for (const auto &[what, s] : {std::pair{"history work per key press", g_figures.history},
                                  std::pair{"reading the text out for it", g_figures.reading}}) {
        std::printf("  %-30s mean %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n", what, s.mean,
                    s.p99, s.worst);
    }
    std::printf("  (target: history work <= 1 ms a key press)\n");
    std::printf("  memory held by the history: %.1f MB (target <= 50 MB)\n", g_figures.heldMB);
    return 0;
}
