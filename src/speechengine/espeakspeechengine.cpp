/*
 * Passes speech calls on to the one espeak-ng worker that the process's engines share. Each engine
 * submits its pieces through a SpeechClient of its own, with voice and rate handed over by value,
 * and reads progress back from that client. Interrupting means retiring the client: its notifier
 * is removed, its work is cancelled and, on a purge, a fresh client takes over. If the worker
 * cannot start, m_worker and m_client stay null and calls do nothing or report done.
 */
#include "speechengine/espeakspeechengine.h"

#include "speechengine/espeakworker.h"
#include "speechengine/speechtext.h"

#include <algorithm>

EspeakSpeechEngine::EspeakSpeechEngine()
    : EspeakSpeechEngine(Options{})
{}

EspeakSpeechEngine::EspeakSpeechEngine(const Options &options)
    : m_options(options)
{
    const EspeakWorker espeak = EspeakWorker::acquire(options.dataPath);
    m_worker = espeak.worker;
    if (!m_worker)
        return;
    // The voices come from the shared worker, but the order is this engine's own, by its locale.
    // The first one becomes the default.
    const QList<EspeakVoiceInfo> voices = EspeakVoices::ordered(espeak.voices, options.locale);
    for (const auto &voice : voices)
        m_voices.append(SpeechVoice(voice.identifier, voice.description, voice.language()));
    if (!m_voices.isEmpty())
        m_defaultVoice = m_voices.first().identifier();
    m_client = newClient();
}

EspeakSpeechEngine::~EspeakSpeechEngine()
{
    // m_client exists only if m_worker does, so retire() can use the worker unchecked.
    if (m_client)
        retire(m_client);
}

void EspeakSpeechEngine::retire(const std::shared_ptr<SpeechClient> &client)
{
    {
        // Taken while a notification may be running: none comes after this.
        std::lock_guard lock(client->mutex);
        client->onDone = nullptr;
    }
    m_worker->cancel(client);
}

std::shared_ptr<SpeechClient> EspeakSpeechEngine::newClient() const
{
    auto client = std::make_shared<SpeechClient>(std::make_shared<AudioOutput>(m_options.output));
    client->onDone = m_notifyDone;
    return client;
}

void EspeakSpeechEngine::setDoneNotifier(std::function<void()> notify)
{
    // Kept here too, so that a client made later by a purge gets it as well.
    m_notifyDone = std::move(notify);
    if (m_client) {
        std::lock_guard lock(m_client->mutex);
        m_client->onDone = m_notifyDone;
    }
}

quintptr EspeakSpeechEngine::Handle() const
{
    return reinterpret_cast<quintptr>(m_worker.get());
}

bool EspeakSpeechEngine::ListVoices()
{
    m_nextVoice = 0;
    return m_worker != nullptr;
}

std::optional<SpeechVoice> EspeakSpeechEngine::NextVoice()
{
    if (!m_worker || m_nextVoice >= m_voices.size())
        return std::nullopt;
    return m_voices.at(m_nextVoice++);
}

void EspeakSpeechEngine::Voice(const SpeechVoice &voice)
{
    m_voice = voice;
}

SpeechVoice EspeakSpeechEngine::Voice() const
{
    return m_voice;
}

void EspeakSpeechEngine::Rate(int rate)
{
    // Counts for pieces submitted from now on; 15 is stored as 10.
    m_rate = std::clamp(rate, -10, 10);
}

int EspeakSpeechEngine::Rate() const
{
    return m_rate;
}

QString EspeakSpeechEngine::voiceIdentifier() const
{
    return m_voice.isNull() ? m_defaultVoice : m_voice.identifier();
}

SpeechSettings EspeakSpeechEngine::submitPiece()
{
    std::lock_guard lock(m_client->mutex);
    ++m_client->submitted;
    m_client->done.store(false);
    return {voiceIdentifier(), m_rate};
}

void EspeakSpeechEngine::Speak(const QString &text, bool purge, bool containsXml)
{
    Q_UNUSED(containsXml);
    if (!m_worker || m_paused)
        return;
    if (purge && !m_client->done.load()) {
        // What is under way goes with its client; the engine carries on with a fresh one.
        retire(m_client);
        m_client = newClient();
    }
    // submitPiece() runs as an argument, so IsDone() is already false before the worker gets the
    // piece. endsSentence() looks at the raw text, not the sanitized one.
    m_worker->speak(m_client, SpeechText::sanitized(text), submitPiece(),
                    SpeechText::endsSentence(text));
}

void EspeakSpeechEngine::SpeakCharacter(const QString &character)
{
    if (!m_worker || m_paused || character.isEmpty())
        return;
    // Only the first code point is spoken: "ab" gives a, and a surrogate pair counts as one.
    m_worker->speakCharacter(m_client, character.toUcs4().value(0), submitPiece());
}

void EspeakSpeechEngine::PrepareSentence(const QString &sentence)
{
    if (!m_worker || m_paused)
        return;
    // Does not go through submitPiece(): a prepared sentence is not a piece to wait for.
    m_worker->prepare(m_client, SpeechText::sanitized(sentence), {voiceIdentifier(), m_rate},
                      SpeechText::endsSentence(sentence));
}

bool EspeakSpeechEngine::IsDone() const
{
    // True without a worker, so that a caller waiting for the end is not held up.
    return !m_client || m_client->done.load();
}

void EspeakSpeechEngine::Pause()
{
    if (!m_worker || m_paused)
        return;
    m_paused = true;
    retire(m_client);
}

bool EspeakSpeechEngine::SpeakFile(const QString &path, const QString &text, int audioFormat,
                                   bool containsXml, const Progress &progress)
{
    // Whatever format is asked for, the file is 22,050 Hz 16-bit mono.
    Q_UNUSED(audioFormat);
    Q_UNUSED(containsXml);
    if (!m_worker)
        return false;
    // Neither m_client nor m_paused plays a part here, so a file can still be written after
    // Pause().
    return m_worker->render(path, SpeechText::sanitized(text), {voiceIdentifier(), m_rate},
                            progress);
}

qint64 EspeakSpeechEngine::preparedSamples() const
{
    return m_client ? m_client->preparedSamples.load() : 0;
}

const AudioOutput *EspeakSpeechEngine::audioOutput() const
{
    return m_client ? m_client->output.get() : nullptr;
}
