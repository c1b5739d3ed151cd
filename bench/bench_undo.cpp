// Undo figures: 10,000 key presses typed into a 100 KB story, each one
// taking the snapshot the editor takes before a key acts.
#include "documents/document.h"
#include "platform/qtdialogs.h"
#include "platform/textarea.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QTextCursor>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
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
        : document(Document::Window{window, memo, undoButton, fontSize, colour, dialogs, [] {}})
    {
        memo.setText(story());
    }

    QWidget window;
    TextArea memo{&window};
    QPushButton undoButton{&window};
    QSlider fontSize{&window};
    QColor colour = Qt::black;
    QtDialogs dialogs;
    Document document;
};

struct Figures
{
    double meanMs = 0;
    double worstMs = 0;
    double heldMB = 0;
};

// A key press: the snapshot, then the key's own effect (a letter typed, or
// now and then the caret moved somewhere else, as a child going back to fix a word).
Figures typeKeys(Editor &editor, int presses)
{
    QRandomGenerator random(7);
    QTextCursor cursor(editor.memo.document());
    cursor.setPosition(int(editor.memo.TextLength() / 2));
    std::vector<double> ms;
    ms.reserve(size_t(presses));
    QElapsedTimer timer;
    for (int i = 0; i < presses; ++i) {
        timer.start();
        editor.document.EditFieldMemo_KeyDown();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (random.bounded(50) == 0)
            cursor.setPosition(int(random.bounded(int(editor.memo.TextLength()))));
        cursor.insertText(QString(QChar(u'a' + int(random.bounded(26)))));
    }
    Figures f;
    for (double m : ms)
        f.meanMs += m / double(ms.size());
    f.worstMs = *std::max_element(ms.begin(), ms.end());
    f.heldMB = double(editor.document.Undo.heldBytes()) / (1024.0 * 1024.0);
    return f;
}

Figures g_figures;

void BM_KeyPressHistory(benchmark::State &state)
{
    for (auto _ : state) {
        Editor editor;
        g_figures = typeKeys(editor, keyPresses);
        state.counters["mean_ms"] = g_figures.meanMs;
        state.counters["worst_ms"] = g_figures.worstMs;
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
    std::printf("  history work per key press: mean %.3f ms, worst %.3f ms (target <= 1 ms)\n",
                g_figures.meanMs, g_figures.worstMs);
    std::printf("  memory held by the history: %.1f MB (target <= 50 MB)\n", g_figures.heldMB);
    return 0;
}
