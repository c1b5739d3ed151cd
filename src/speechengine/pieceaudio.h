// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechengine/sentenceaudio.h"

#include <QtGlobal>
#include <atomic>
#include <functional>

class AudioOutput;

// Passes audio on, holding back a run of digital silence until sound follows
// it, so that the silence a piece ends with can be dropped.
class HeldSilence final
{
public:
    using Sink = std::function<bool(const qint16 *, qsizetype)>;

    explicit HeldSilence(Sink sink)
        : m_sink(std::move(sink))
    {}

    bool write(const qint16 *samples, qsizetype count);
    // Passes the held silence on after all.
    bool release();

private:
    Sink m_sink;
    qint64 m_held = 0;
};

// The audio of one word of a prepared sentence, to the output, in short
// pieces so that Pause finds little queued; false when cancelled or refused.
bool writeSlice(AudioOutput &output, const SentenceAudio &audio, const SentenceAudio::Slice &slice,
                bool endPause, const std::atomic<bool> &cancelled);
