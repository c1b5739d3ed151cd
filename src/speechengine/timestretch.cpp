// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/timestretch.h"

#include <iterator>
#include <sonic.h>

TimeStretch::TimeStretch(double speed, double rate, int sampleRate, Sink sink)
    : m_stream(sonicCreateStream(sampleRate, 1))
    , m_sink(std::move(sink))
{
    if (m_stream) {
        sonicSetSpeed(m_stream, float(speed));
        sonicSetRate(m_stream, float(rate));
    }
}

TimeStretch::~TimeStretch()
{
    if (m_stream)
        sonicDestroyStream(m_stream);
}

bool TimeStretch::write(const qint16 *samples, qsizetype count)
{
    // Without a stream the audio passes through unchanged, with neither speed nor rate applied.
    if (!m_stream)
        return m_sink(samples, count);
    // libsonic takes a non-const pointer but only reads from it.
    if (!sonicWriteShortToStream(m_stream, const_cast<short *>(samples), int(count)))
        return false;
    return drain();
}

bool TimeStretch::finish()
{
    if (!m_stream)
        return true;
    // libsonic holds back samples until it has enough to work on; without the flush the end of the
    // audio would be missing.
    sonicFlushStream(m_stream);
    return drain();
}

bool TimeStretch::drain()
{
    for (;;) {
        // Takes what is ready in pieces of at most 4096 samples: 10,000 of them reach the sink as
        // 4096, 4096 and 1808.
        const int n = sonicReadShortFromStream(m_stream, m_buffer, int(std::size(m_buffer)));
        if (n <= 0)
            return true;
        if (!m_sink(m_buffer, n))
            return false;
    }
}
