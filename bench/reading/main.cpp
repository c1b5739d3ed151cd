// SPDX-License-Identifier: GPL-3.0-or-later
// Reading figures, through the main window, the espeak-ng engine and the
// PulseAudio null sink, whose monitor is recorded: how soon "Read From Start"
// is heard, the silence that reading word by word adds between words, how
// long word mode lasts against the whole text read at once and whether its
// comma pauses stay, how close each highlight comes to its piece's first
// sound, what reading a long text costs, and how soon what the child types
// is spoken back.

#include "benchmarks.h"
#include "common.h"
#include "mainwindow/windowmain.h"
#include "nullsink.h"
#include "platform/qtdialogs.h"
#include "render.h"
#include "speechengine/installedspeechengine.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

using namespace ReadingBench;

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--render") == 0)
        return renderWithWordStarts(argv[2], argv[3]);

    // First sound first: its first try must be the very first read, with the
    // device still closed.
    registerFirstSound();
    registerWordJoins();
    registerReadingCpu();
    registerLongRead();
    registerEcho();
    registerReadingAids();

    QTemporaryDir dir;
    g_dir = &dir;
    NullSink::isolate(dir.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        g_pulse = NullSink::start();
        const auto newEngine = []() -> std::unique_ptr<SpeechEngine> {
            InstalledSpeechEngine::Options options;
            options.output = AudioOutputKind::Device;
            options.locale = QLocale::c();
            options.flite = true;
            ++g_enginesMade;
            return std::make_unique<InstalledSpeechEngine>(options);
        };
        if (!newEngine()->Handle()) {
            std::fprintf(stderr, "espeak-ng could not start\n");
            if (g_pulse)
                NullSink::stop();
            return 1;
        }
        QtDialogs dialogs;
        // The user's own settings stay out of the measurement.
        QTemporaryDir prefsDir;
        WindowMain window(WindowMain::Services{dialogs, newEngine, 1, prefsDir.path(), {}, {}});
        window.Open();
        g_window = &window;
        chooseVoice();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        window.StopReading();
        g_window = nullptr;
    }

    std::printf("\nReading figures\n");
    for (const auto &[what, value] : g_summary)
        std::printf("  %-60s %s\n", what.c_str(), value.c_str());
    if (g_pulse)
        NullSink::stop();
    else
        std::printf("  (no PulseAudio server could be started: nothing measured)\n");
    return 0;
}
