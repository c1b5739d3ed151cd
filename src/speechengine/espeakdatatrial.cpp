// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/espeakworker.h"
#include "speechengine/speechtrial.h"
#include "speechengine/stderrcapture.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// espeak-ng trusts its data files: a damaged one (a phondata cut short, a
// dictionary cut in half) crashes it in the middle of loading a voice or of
// speaking. So before the worker starts, the trial program does what the worker
// will do with that data, start, find the voices and speak a word with each
// (about 0.2 s for espeak-ng's hundred-odd voices), and only
// a child that comes back whole lets the worker start. A check of the files'
// own formats would have to follow espeak-ng's private layouts from version to
// version; this trial only relies on what the worker does anyway.
bool EspeakSynthesizer::dataSpeaks(const QString &dataPath)
{
    return passesSpeechTrial({u"espeak-ng"_s, dataPath}, 60s);
}

bool EspeakSynthesizer::dataSpeaksHere(const QString &dataPath)
{
    const auto trial = create(dataPath);
    return trial && trial->tryEveryVoice();
}

bool EspeakSynthesizer::tryEveryVoice()
{
    // What matters is that each comes back; a word a voice cannot say is the
    // worker's business later, as it is today.
    const std::atomic<bool> cancelled{false};
    const auto discard = [](const qint16 *, qsizetype) {
        return true;
    };
    const StandardErrorCapture notes(&EspeakSynthesizer::passOn);
    for (const EspeakVoiceInfo &voice : std::as_const(m_voices))
        synthesize(QStringLiteral("a"), {voice.identifier, 0}, true, discard, cancelled, nullptr,
                   {});
    return true;
}
