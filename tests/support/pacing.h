// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How long an engine takes to say a text against the audio it wrote. An
// engine that plays in real time is never done before its audio could have
// been heard.

#include "speechengine/audiooutput.h"
#include "speechengine/installedspeechengine.h"

#include <QElapsedTimer>
#include <QString>
#include <QTest>

struct Pacing
{
    bool doneAtOnce = false; // done as soon as Speak returned
    bool done = false;       // done within 20 s
    qint64 elapsedMs = 0;
    qint64 audioMs = 0;

    // Not done more than `early` ms before the audio could have been heard,
    // and, when `late` is given, done within that many ms after.
    bool inRealTime(qint64 early, qint64 late = -1) const
    {
        return done && elapsedMs >= audioMs - early && (late < 0 || elapsedMs < audioMs + late);
    }
    QString describe() const
    {
        return QStringLiteral("%1 ms for %2 ms of audio").arg(elapsedMs).arg(audioMs);
    }
};

inline Pacing speakTimed(InstalledSpeechEngine &engine, const QString &text)
{
    Pacing pacing;
    QElapsedTimer clock;
    clock.start();
    const qint64 before = engine.audioOutput()->writtenSamples();
    engine.Speak(text);
    pacing.doneAtOnce = engine.IsDone();
    pacing.done = QTest::qWaitFor([&] { return engine.IsDone(); }, 20000);
    pacing.elapsedMs = clock.elapsed();
    pacing.audioMs =
        (engine.audioOutput()->writtenSamples() - before) * 1000 / AudioOutput::SampleRate;
    return pacing;
}
