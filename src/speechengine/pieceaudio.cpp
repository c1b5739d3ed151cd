// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/pieceaudio.h"

#include "speechengine/audiooutput.h"

#include <algorithm>
#include <iterator>

namespace {

// A word's audio goes out in pieces this long, so that Pause finds little queued.
constexpr qint64 SliceChunk = 1024;

} // namespace

bool HeldSilence::write(const qint16 *samples, qsizetype count)
{
    qsizetype sound = count;
    while (sound > 0 && samples[sound - 1] == 0)
        --sound;
    if (sound > 0 && (!release() || !m_sink(samples, sound)))
        return false;
    m_held += count - sound;
    return true;
}

bool HeldSilence::release()
{
    static constexpr qint16 Zeros[512] = {};
    while (m_held > 0) {
        const auto n = qsizetype(std::min<qint64>(m_held, std::size(Zeros)));
        if (!m_sink(Zeros, n))
            return false;
        m_held -= n;
    }
    return true;
}

// The audio of one word of a prepared sentence, to the output.
bool writeSlice(AudioOutput &output, const SentenceAudio &audio, const SentenceAudio::Slice &slice,
                bool endPause, const std::atomic<bool> &cancelled)
{
    qint64 end = slice.end;
    // Without its end pause, the sentence's last word ends where its sound does,
    // as a piece spoken alone would.
    if (slice.last && !endPause) {
        while (end > slice.begin && audio.samples()[end - 1] == 0)
            --end;
    }
    for (qint64 at = slice.begin; at < end; at += SliceChunk) {
        if (cancelled.load() ||
            !output.write(audio.samples() + at, qsizetype(std::min(SliceChunk, end - at))))
            return false;
    }
    return true;
}
