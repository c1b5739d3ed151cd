// SPDX-License-Identifier: GPL-3.0-or-later
#include "render.h"

#include "common.h"
#include "speechengine/speechrate.h"
#include "speechengine/speechtext.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <cstring>
#include <espeak-ng/espeak_ng.h>

using namespace Qt::StringLiterals;

namespace ReadingBench {

// Turns text into raw samples and word start positions by running espeak-ng in a child process.
// render() starts this same program with --render and sends the text on standard input;
// renderWithWordStarts() does the work there, writing samples to the given file and a line for
// each word to standard output. The parent reads both back only after the child has exited with
// code 0, and otherwise returns an empty Rendering.
int renderWithWordStarts(const char *voice, const char *path)
{
    QFile in;
    QFile out(QString::fromLocal8Bit(path));
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return 1;
    const QString text = QString::fromUtf8(in.readAll());
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    // The chain stops at the first failure. The engine's rate must equal Rate, since the word
    // positions below are worked out with it.
    if (espeak_ng_Initialize(&context) != ENS_OK ||
        espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 20, nullptr) != ENS_OK ||
        espeak_ng_SetVoiceByName(voice) != ENS_OK || espeak_ng_GetSampleRate() != Rate)
        return 1;
    espeak_ng_SetParameter(espeakRATE, speechSpeed(0).wordsPerMinute, 0);

    // The callback is a plain C function pointer and cannot capture, so it reaches the file
    // through a static.
    static QFile *file = &out;
    espeak_SetSynthCallback([](short *wav, int count, espeak_EVENT *events) {
        for (espeak_EVENT *e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
            // espeak-ng counts characters from 1 and gives time in milliseconds: a word at
            // character 5 and 500 ms is printed as 4 and Rate / 2.
            if (e->type == espeakEVENT_WORD)
                std::printf("%d %lld\n", e->text_position - 1,
                            static_cast<long long>(qint64(e->audio_position) * Rate / 1000));
        }
        if (wav && count > 0)
            file->write(reinterpret_cast<const char *>(wav), qint64(count) * 2);
        // Zero tells espeak-ng to carry on; 1 would stop the synthesis.
        return 0;
    });
    const QByteArray utf8 = SpeechText::sanitized(text).toUtf8();
    const unsigned flags = espeakCHARS_UTF8 | (SpeechText::endsSentence(text) ? espeakENDPAUSE : 0);
    // The size includes the closing zero byte.
    const bool ok = espeak_ng_Synthesize(utf8.constData(), std::size_t(utf8.size()) + 1, 0,
                                         POS_CHARACTER, 0, flags, nullptr, nullptr) == ENS_OK;
    espeak_ng_Terminate();
    return ok && out.flush() ? 0 : 1;
}

Rendering render(const QString &text, const QString &folder)
{
    Rendering rendering;
    const QString path = folder + u"/rendering.raw"_s;
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {u"--render"_s, Voice, path});
    child.write(text.toUtf8());
    // The child reads its input to the end, so it would wait forever if this stayed open.
    child.closeWriteChannel();
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return rendering;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> numbers = line.split(' ');
        // The empty piece after the last newline has one field and is passed over.
        if (numbers.size() == 2)
            rendering.wordStarts.emplace(numbers[0].toLongLong(), numbers[1].toLongLong());
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray data = file.readAll();
        // Two bytes make one sample.
        rendering.samples.resize(std::size_t(data.size() / 2));
        std::memcpy(rendering.samples.data(), data.constData(), rendering.samples.size() * 2);
    }
    return rendering;
}

} // namespace ReadingBench
