// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/installedspeechengine.h"

#include "speechengine/espeakworker.h"
#include "speechengine/flitesynthesizer.h"
#include "speechengine/speechtext.h"

#include <algorithm>

// Routes each piece of speech to the worker whose library owns the chosen voice, and follows it
// through one client that carries the output, the count of pieces and the done flag. A speaking
// call first settles the worker, then counts the piece on the client and hands both over. Speech
// is stopped by retiring the client; a purge or a change of worker puts a fresh one in its place,
// a pause does not. Without a single voice there is no client, and the speaking calls return at
// once.
InstalledSpeechEngine::InstalledSpeechEngine()
    : InstalledSpeechEngine(Options{})
{}

InstalledSpeechEngine::InstalledSpeechEngine(const Options &options)
    : m_options(options)
{
    const EspeakWorker espeak = EspeakWorker::acquire(options.dataPath);
    m_worker = espeak.worker;
    if (m_worker) {
        const QList<EspeakVoiceInfo> voices = EspeakVoices::ordered(espeak.voices, options.locale);
        for (const auto &voice : voices)
            m_voices.append(SpeechVoice(voice.identifier, voice.description, voice.language()));
    }
    if (options.flite) {
        const FliteWorker flite = FliteWorker::acquire();
        m_flite = flite.worker;
        for (const SpeechVoice &voice : flite.voices) {
            m_voices.append(voice);
            m_fliteVoices.append(voice.identifier());
        }
    }
    // m_client stays null here, which the other methods test before they speak.
    if (m_voices.isEmpty())
        return;
    // espeak-ng's voices were added first, so this is the first of them in the locale's order, and
    // one of Flite's only when espeak-ng gave none.
    m_defaultVoice = m_voices.first().identifier();
    m_clientWorker = workerFor(m_defaultVoice);
    m_client = newClient();
}

// Flite also answers for an identifier it does not know when espeak-ng has no worker, so that a
// null worker is not returned while Flite's exists.
const std::shared_ptr<SpeechWorker> &InstalledSpeechEngine::workerFor(const QString &identifier) const
{
    if (m_flite && (m_fliteVoices.contains(identifier) || !m_worker))
        return m_flite;
    return m_worker;
}

// Call this before submitPiece() and before passing m_client on: it may replace the client, and
// the piece must be counted on the one it is spoken with.
SpeechWorker &InstalledSpeechEngine::useWorkerOfVoice()
{
    const std::shared_ptr<SpeechWorker> &worker = workerFor(voiceIdentifier());
    if (worker != m_clientWorker) {
        // Two workers never write to one output at once.
        retire(m_client);
        // m_clientWorker changes only after retire(), which cancels through it and so needs the
        // old worker.
        m_client = newClient();
        m_clientWorker = worker;
    }
    return *m_clientWorker;
}

InstalledSpeechEngine::~InstalledSpeechEngine()
{
    if (m_client)
        retire(m_client);
}

// The caller must then replace m_client or hand it no more pieces, since its notifier is gone.
void InstalledSpeechEngine::retire(const std::shared_ptr<SpeechClient> &client)
{
    {
        // Taken while a notification may be running: none comes after this.
        std::lock_guard lock(client->mutex);
        client->onDone = nullptr;
    }
    m_clientWorker->cancel(client);
}

std::shared_ptr<SpeechClient> InstalledSpeechEngine::newClient() const
{
    auto client = std::make_shared<SpeechClient>(std::make_shared<AudioOutput>(m_options.output));
    // Copied from the engine's own notifier, so that a client made after a purge or a change of
    // worker still notifies.
    client->onDone = m_notifyDone;
    return client;
}

void InstalledSpeechEngine::setDoneNotifier(std::function<void()> notify)
{
    // Kept even while there is a client, because newClient() reads it later.
    m_notifyDone = std::move(notify);
    if (m_client) {
        std::lock_guard lock(m_client->mutex);
        m_client->onDone = m_notifyDone;
    }
}

quintptr InstalledSpeechEngine::Handle() const
{
    // espeak-ng is the speech the program stands on; Flite's voices come
    // beside it, never in its place.
    return reinterpret_cast<quintptr>(m_worker.get());
}

bool InstalledSpeechEngine::ListVoices()
{
    m_nextVoice = 0;
    return m_client != nullptr;
}

std::optional<SpeechVoice> InstalledSpeechEngine::NextVoice()
{
    if (!m_client || m_nextVoice >= m_voices.size())
        return std::nullopt;
    return m_voices.at(m_nextVoice++);
}

void InstalledSpeechEngine::Voice(const SpeechVoice &voice)
{
    m_voice = voice;
    // An idle engine moves to the voice's worker at once, so that the output
    // it shows is the one the voice will speak through.
    if (m_client && !m_paused && m_client->done.load())
        useWorkerOfVoice();
}

SpeechVoice InstalledSpeechEngine::Voice() const
{
    return m_voice;
}

void InstalledSpeechEngine::Rate(int rate)
{
    // Out of range values are pulled in: 15 is kept as 10.
    m_rate = std::clamp(rate, -10, 10);
}

int InstalledSpeechEngine::Rate() const
{
    return m_rate;
}

QString InstalledSpeechEngine::voiceIdentifier() const
{
    return m_voice.isNull() ? m_defaultVoice : m_voice.identifier();
}

SpeechSettings InstalledSpeechEngine::submitPiece()
{
    // The count and the flag change under one lock, so whoever holds the mutex sees both changes
    // or neither.
    std::lock_guard lock(m_client->mutex);
    ++m_client->submitted;
    m_client->done.store(false);
    return {voiceIdentifier(), m_rate};
}

void InstalledSpeechEngine::Speak(const QString &text, bool purge, bool containsXml)
{
    Q_UNUSED(containsXml);
    if (!m_client || m_paused)
        return;
    // An idle client has nothing to drop and is used again.
    if (purge && !m_client->done.load()) {
        // What is under way goes with its client; the engine carries on with a fresh one.
        retire(m_client);
        m_client = newClient();
    }
    SpeechWorker &worker = useWorkerOfVoice();
    worker.speak(m_client, SpeechText::sanitized(text), submitPiece(),
                 SpeechText::endsSentence(text));
}

void InstalledSpeechEngine::SpeakCharacter(const QString &character)
{
    if (!m_client || m_paused || character.isEmpty())
        return;
    SpeechWorker &worker = useWorkerOfVoice();
    // Only the first code point is spoken: "ab" gives a, and a surrogate pair counts as one.
    worker.speakCharacter(m_client, character.toUcs4().value(0), submitPiece());
}

void InstalledSpeechEngine::PrepareSentence(const QString &sentence)
{
    if (!m_client || m_paused)
        return;
    SpeechWorker &worker = useWorkerOfVoice();
    // The settings are built here, not by submitPiece(): a prepared sentence is not counted, and
    // IsDone() does not wait for it.
    worker.prepare(m_client, SpeechText::sanitized(sentence), {voiceIdentifier(), m_rate},
                   SpeechText::endsSentence(sentence));
}

bool InstalledSpeechEngine::IsDone() const
{
    return !m_client || m_client->done.load();
}

void InstalledSpeechEngine::Pause()
{
    if (!m_client || m_paused)
        return;
    // Nothing in this class sets this back, so later pieces are ignored.
    m_paused = true;
    retire(m_client);
}

bool InstalledSpeechEngine::SpeakFile(const QString &path, const QString &text, int audioFormat,
                                   bool containsXml, const Progress &progress)
{
    // Whatever format is asked for, the file is 22,050 Hz 16-bit mono.
    Q_UNUSED(audioFormat);
    Q_UNUSED(containsXml);
    if (!m_client)
        return false;
    // Goes straight to the voice's worker and leaves the client and its output alone, so it also
    // works after Pause().
    return workerFor(voiceIdentifier())
        ->render(path, SpeechText::sanitized(text), {voiceIdentifier(), m_rate}, progress);
}

QString InstalledSpeechEngine::phonemes(const QString &text, const QString &language)
{
    // espeak-ng speaks every language; Flite's letters would be another
    // alphabet.
    return m_worker ? m_worker->phonemes(text, language) : QString();
}

qint64 InstalledSpeechEngine::preparedSamples() const
{
    return m_client ? m_client->preparedSamples.load() : 0;
}

const AudioOutput *InstalledSpeechEngine::audioOutput() const
{
    return m_client ? m_client->output.get() : nullptr;
}
