// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSaveFile>
#include <QString>
#include <QtGlobal>

// Streams 16-bit PCM into a WAV file. The file appears at its path only when
// commit() succeeds; until then (and after cancel()) whatever was at the path
// stays as it was.
class WavWriter final
{
public:
    // The most sound one file holds: its size fields are 32 bits wide.
    static constexpr qint64 MaxDataBytes = 0xFFFFFFFFLL - 44;

    explicit WavWriter(const QString &path, int sampleRate = 22050, int channels = 1);
    ~WavWriter();
    Q_DISABLE_COPY_MOVE(WavWriter)

    // Writes the header with placeholder sizes.
    bool open();
    bool write(const qint16 *samples, qsizetype count);
    // Fills in the sizes and moves the file into place.
    bool commit();
    void cancel();

    qint64 samplesWritten() const { return m_dataBytes / qint64(sizeof(qint16)); }
    QString errorString() const { return m_file.errorString(); }

private:
    bool writeHeader(quint32 dataBytes);

    QSaveFile m_file;
    int m_sampleRate;
    int m_channels;
    qint64 m_dataBytes = 0;
    bool m_failed = false;
};
