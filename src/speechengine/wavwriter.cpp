// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/wavwriter.h"

#include <QtEndian>
#include <array>
#include <cstring>
#include <limits>

namespace {

constexpr qint64 HeaderBytes = 44;
constexpr int BitsPerSample = 16;
// Ties the literal in the header file to HeaderBytes. With it the RIFF size cannot overflow: 36
// plus the largest data size is 4,294,967,287, which still fits 32 bits.
static_assert(WavWriter::MaxDataBytes == std::numeric_limits<quint32>::max() - HeaderBytes);

template<typename T> char *put(char *at, T value)
{
    qToLittleEndian(value, at);
    return at + sizeof(T);
}

// The array has five elements because a four-letter literal ends in a zero, which is not written.
char *putTag(char *at, const char (&tag)[5])
{
    std::memcpy(at, tag, 4);
    return at + 4;
}

} // namespace

WavWriter::WavWriter(const QString &path, int sampleRate, int channels)
    : m_file(path)
    , m_sampleRate(sampleRate)
    , m_channels(channels)
{}

WavWriter::~WavWriter()
{
    cancel();
}

bool WavWriter::open()
{
    m_dataBytes = 0;
    m_failed = !m_file.open(QIODevice::WriteOnly) || !writeHeader(0);
    return !m_failed;
}

// Writes at the file's current position, so commit() has to seek to the start before it calls this
// again with the real size.
bool WavWriter::writeHeader(quint32 dataBytes)
{
    const int blockAlign = m_channels * BitsPerSample / 8;
    std::array<char, HeaderBytes> header{};
    char *at = header.data();
    at = putTag(at, "RIFF");
    // The RIFF size leaves out its own tag and field, 8 bytes: 1000 bytes of data give 1036.
    at = put<quint32>(at, quint32(HeaderBytes - 8 + dataBytes));
    at = putTag(at, "WAVE");
    at = putTag(at, "fmt ");
    at = put<quint32>(at, 16);
    at = put<quint16>(at, 1); // PCM
    at = put<quint16>(at, quint16(m_channels));
    at = put<quint32>(at, quint32(m_sampleRate));
    at = put<quint32>(at, quint32(m_sampleRate * blockAlign));
    at = put<quint16>(at, quint16(blockAlign));
    at = put<quint16>(at, BitsPerSample);
    at = putTag(at, "data");
    put<quint32>(at, dataBytes);
    return m_file.write(header.data(), HeaderBytes) == HeaderBytes;
}

bool WavWriter::write(const qint16 *samples, qsizetype count)
{
    if (m_failed || !m_file.isOpen())
        return false;
    const qint64 bytes = qint64(count) * qint64(sizeof(qint16));
    // Checked before anything is written, so a piece that would not fit is refused whole. The
    // failure sticks: later writes return false and commit() discards the file.
    if (m_dataBytes + bytes > MaxDataBytes) {
        m_failed = true;
        return false;
    }
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        m_failed = m_file.write(reinterpret_cast<const char *>(samples), bytes) != bytes;
    } else {
        for (qsizetype i = 0; i < count && !m_failed; ++i) {
            char le[2];
            qToLittleEndian(samples[i], le);
            m_failed = m_file.write(le, 2) != 2;
        }
    }
    if (!m_failed)
        m_dataBytes += bytes;
    return !m_failed;
}

bool WavWriter::commit()
{
    if (m_failed || !m_file.isOpen()) {
        cancel();
        return false;
    }
    if (!m_file.seek(0) || !writeHeader(quint32(m_dataBytes))) {
        cancel();
        return false;
    }
    return m_file.commit();
}

// May be called repeatedly. After a successful commit() the file is closed, so the destructor's
// call discards nothing and only marks the writer as failed.
void WavWriter::cancel()
{
    if (m_file.isOpen()) {
        // A cancelled QSaveFile discards its temporary file on commit.
        m_file.cancelWriting();
        m_file.commit();
    }
    m_failed = true;
}
