// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace ReadingBench {

// Measures 16-bit samples for the reading benchmarks. One path squeezes samples into a loudness
// value per millisecond, which can then be slid along another such curve to find where a moment
// lies. The other path works on raw samples, cutting them into fixed frames to list the quiet gaps
// and finding the outermost loud samples. Each envelope value is the square root of the RMS, so an
// RMS of 10000 becomes 100 and one of 100 becomes 10.
std::vector<float> envelope(const std::vector<qint16> &samples)
{
    std::vector<float> frames;
    for (qint64 ms = 0; (ms + 1) * Rate / 1000 <= qint64(samples.size()); ++ms) {
        double energy = 0;
        const qint64 from = ms * Rate / 1000, to = (ms + 1) * Rate / 1000;
        for (qint64 i = from; i < to; ++i)
            energy += double(samples[std::size_t(i)]) * samples[std::size_t(i)];
        frames.push_back(float(std::sqrt(std::sqrt(energy / double(to - from)))));
    }
    return frames;
}

qint64 placeIn(const std::vector<float> &recording, const std::vector<float> &rendering,
               qint64 atMs, qint64 expectedShift)
{
    constexpr qint64 Window = 300;
    constexpr qint64 Search = 60;
    qint64 best = expectedShift;
    double bestCost = std::numeric_limits<double>::max();
    for (qint64 shift = expectedShift - Search; shift <= expectedShift + Search; ++shift) {
        double cost = 0;
        int count = 0;
        for (qint64 t = atMs - Window; t < atMs + Window; ++t) {
            // Near either end the window hangs over the edge, so only milliseconds present in both
            // curves are compared.
            if (t < 0 || t >= qint64(rendering.size()) || t + shift < 0 ||
                t + shift >= qint64(recording.size()))
                continue;
            cost += std::abs(rendering[std::size_t(t)] - recording[std::size_t(t + shift)]);
            ++count;
        }
        // More than half of the 600 ms window must overlap, and the cost is averaged, so a short
        // overlap can't win merely by summing fewer differences. When no shift qualifies, the
        // expected one is returned.
        if (count > Window && cost / count < bestCost) {
            bestCost = cost / count;
            best = shift;
        }
    }
    return best;
}

std::vector<Quiet> quietStretches(const std::vector<qint16> &samples)
{
    std::vector<Quiet> stretches;
    qint64 quietFrom = -1;
    bool heard = false;
    for (qint64 at = 0; at + FrameSamples <= qint64(samples.size()); at += FrameSamples) {
        double energy = 0;
        for (qint64 i = at; i < at + FrameSamples; ++i)
            energy += double(samples[std::size_t(i)]) * samples[std::size_t(i)];
        const bool quiet = std::sqrt(energy / FrameSamples) < QuietRms;
        if (quiet && quietFrom < 0)
            quietFrom = at;
        if (!quiet) {
            // A stretch is stored only when a loud frame ends it and another came before it, which
            // leaves out leading and trailing silence. Quiet, loud, quiet, quiet, loud gives one
            // stretch, frames 2 up to 4.
            if (quietFrom >= 0 && heard)
                stretches.push_back({quietFrom, at});
            quietFrom = -1;
            heard = true;
        }
    }
    return stretches;
}

double quietNear(const std::vector<Quiet> &stretches, qint64 at, qint64 slack)
{
    double longest = 0;
    for (const Quiet &quiet : stretches) {
        // Touching the range is enough, and the stretch then counts with its full length, not just
        // the part inside.
        if (quiet.end >= at - slack && quiet.begin <= at + slack)
            longest = std::max(longest, quiet.ms());
    }
    return longest;
}

std::optional<qint64> lastLoud(const std::vector<qint16> &samples)
{
    for (qint64 i = qint64(samples.size()) - 1; i >= 0; --i) {
        if (std::abs(samples[std::size_t(i)]) > MonitorLoud)
            return i;
    }
    return std::nullopt;
}

double heardLength(const Recording &recording)
{
    const auto first = recording.firstLoudFrom(0);
    const auto last = lastLoud(recording.samples);
    return first && last ? double(*last - *first) * 1000 / Rate : 0;
}

std::optional<std::vector<double>> heardAfter(const Recording &recording,
                                              const std::vector<Clock::time_point> &moments)
{
    std::vector<double> after;
    for (const auto &moment : moments) {
        const auto heard = recording.firstLoudAfter(moment);
        // One moment without sound after it voids the whole result, so the returned list always
        // matches the moments one for one.
        if (!heard)
            return std::nullopt;
        after.push_back(ms(*heard - moment));
    }
    return after;
}

} // namespace ReadingBench
