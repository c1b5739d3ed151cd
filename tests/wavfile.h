// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <cstdlib>

// Reads back a PCM WAV file for checking, header field by header field.
struct WavFile
{
    // Stays false until every header check in read has passed; on failure, problem holds the
    // reason and the other fields keep their zeros.
    bool valid = false;
    QString problem;
    quint16 format = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    quint16 bitsPerSample = 0;
    QByteArray data;

    // Counts 16-bit values over all channels together, not frames: 1001 stereo frames give 2002.
    qint64 samples() const { return data.size() / 2; }
    double seconds() const { return sampleRate ? double(samples()) / sampleRate : 0; }

    // There is no range check: i must lie from 0 to samples() - 1. The bytes are converted from
    // little-endian, so the result is the same on any host.
    qint16 sample(qint64 i) const { return qFromLittleEndian<qint16>(data.constData() + 2 * i); }

    // The largest absolute sample value.
    int peak() const
    {
        // Held as int because the absolute value of -32768 is 32768, one more than a qint16 can
        // hold.
        int peak = 0;
        for (qint64 i = 0; i < samples(); ++i)
            peak = std::max(peak, std::abs(int(sample(i))));
        return peak;
    }

    static WavFile read(const QString &path)
    {
        WavFile wav;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            wav.problem = QStringLiteral("cannot open");
            return wav;
        }
        const QByteArray all = file.readAll();
        const char *p = all.constData();
        // Both readers point into the bytes of all and check no bounds, so they may be used only
        // after the size test below.
        const auto u32 = [p](int at) {
            return qFromLittleEndian<quint32>(p + at);
        };
        const auto u16 = [p](int at) {
            return qFromLittleEndian<quint16>(p + at);
        };
        // The length test must come first: the short-circuit keeps first and sliced from reaching
        // past the end of a short file. Only the plain 44-byte layout is accepted, with the data
        // chunk directly after the format chunk.
        if (all.size() < 44 || all.first(4) != "RIFF" || all.sliced(8, 4) != "WAVE" ||
            all.sliced(12, 4) != "fmt " || all.sliced(36, 4) != "data") {
            wav.problem = QStringLiteral("not a canonical WAV header");
            return wav;
        }
        // The RIFF size leaves out its own 8-byte chunk header, so a file with no samples, 44
        // bytes long, must state 36.
        if (u32(4) != quint32(all.size() - 8)) {
            wav.problem =
                QStringLiteral("RIFF size %1 for a file of %2 bytes").arg(u32(4)).arg(all.size());
            return wav;
        }
        // The data size must cover exactly the rest of the file, so extra chunks after the samples
        // are refused. One second of mono at 22050 Hz needs 44100 here.
        if (u32(16) != 16 || u32(40) != quint32(all.size() - 44)) {
            wav.problem = QStringLiteral("chunk sizes do not match the file");
            return wav;
        }
        // These fields are copied without judgement; a caller compares them with what it expects.
        wav.format = u16(20);
        wav.channels = u16(22);
        wav.sampleRate = u32(24);
        wav.byteRate = u32(28);
        wav.blockAlign = u16(32);
        wav.bitsPerSample = u16(34);
        wav.data = all.sliced(44);
        wav.valid = true;
        return wav;
    }
};
