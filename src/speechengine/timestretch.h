// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>

struct sonicStreamStruct;

// Slows speech down without lowering its pitch, and brings audio of another
// sample rate to ours (libsonic).
class TimeStretch final
{
public:
    using Sink = std::function<bool(const qint16 *samples, qsizetype count)>;

    // speed < 1 makes the audio longer by 1 / speed; rate < 1 plays it
    // slower and lower, which turns audio of rate x our sample rate into ours.
    TimeStretch(double speed, double rate, int sampleRate, Sink sink);
    ~TimeStretch();
    Q_DISABLE_COPY_MOVE(TimeStretch)

    // False when the sink refused the audio.
    bool write(const qint16 *samples, qsizetype count);
    bool finish();

private:
    bool drain();

    sonicStreamStruct *m_stream;
    Sink m_sink;
    qint16 m_buffer[4096];
};
