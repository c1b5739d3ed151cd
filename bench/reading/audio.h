// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sound analysis of recordings and renderings: loudness, where a moment of
// one lies in the other, the quiet stretches between sounds.

#include "common.h"

#include <optional>
#include <vector>

namespace ReadingBench {

// Silence is found on 5 ms frames whose RMS stays below this (-50 dBFS);
// espeak-ng's quietest fricatives stay above it.
constexpr qint64 FrameSamples = Rate * 5 / 1000;
constexpr double QuietRms = 100;

// Loudness per millisecond, compressed so that quiet sounds count as well.
std::vector<float> envelope(const std::vector<qint16> &samples);

// Where a moment of the rendering lies in the recording, in milliseconds:
// the shift, near the one expected, at which the two sound most alike within
// 300 ms around it. Pauses differ by some milliseconds from one rendering to
// the next (espeak-ng carries state from one text to the next), so each word
// is placed on its own.
qint64 placeIn(const std::vector<float> &recording, const std::vector<float> &rendering,
               qint64 atMs, qint64 expectedShift);

// Quiet stretches between sounds, in samples: [begin, end).
struct Quiet
{
    qint64 begin;
    qint64 end;
    double ms() const { return (end - begin) * 1000.0 / Rate; }
};

std::vector<Quiet> quietStretches(const std::vector<qint16> &samples);

// The longest quiet stretch within slack of a moment; 0 when there is none,
// as between words that run together.
double quietNear(const std::vector<Quiet> &stretches, qint64 at, qint64 slack);

std::optional<qint64> lastLoud(const std::vector<qint16> &samples);

// For each moment, how long until the recording's next loud sample, in
// milliseconds; nothing when one of them was never followed by sound.
std::optional<std::vector<double>> heardAfter(const Recording &recording,
                                              const std::vector<Clock::time_point> &moments);

// From the first sound heard to the last, in milliseconds.
double heardLength(const Recording &recording);

} // namespace ReadingBench
