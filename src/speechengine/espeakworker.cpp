#include "speechengine/espeakworker.h"

#include "speechengine/audiooutput.h"
#include "speechengine/pieceaudio.h"
#include "speechengine/sentenceaudio.h"
#include "speechengine/speechrate.h"
#include "speechengine/speechtext.h"
#include "speechengine/timestretch.h"
#include "speechengine/wavwriter.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <espeak-ng/espeak_ng.h>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Short buffers, so that the first sound comes out within milliseconds.
constexpr int BufferMilliseconds = 20;
constexpr auto ProgressInterval = 50ms;
const char *const FallbackVoice = "gmw/en-US";

// The synthesis under way; only the worker thread touches it.
struct Synthesis
{
    std::function<bool(const qint16 *, qsizetype)> sink;
    const std::atomic<bool> *cancelled = nullptr;
    std::atomic<qint64> *position = nullptr;
    std::function<void(qint64, qint64)> word;
    // Our samples per sample of espeak-ng's.
    double wordScale = 1;
    bool aborted = false;
};

Synthesis *s_synthesis = nullptr;

int synthCallback(short *wav, int count, espeak_EVENT *events)
{
    Synthesis *synthesis = s_synthesis;
    if (!synthesis)
        return 0;
    if ((synthesis->position || synthesis->word) && events) {
        for (const espeak_EVENT *event = events; event->type != espeakEVENT_LIST_TERMINATED;
             ++event) {
            const bool word = event->type == espeakEVENT_WORD;
            if (synthesis->position && (word || event->type == espeakEVENT_SENTENCE))
                synthesis->position->store(std::max<qint64>(0, event->text_position - 1));
            if (word && synthesis->word)
                synthesis->word(event->text_position - 1,
                                std::llround(event->sample * synthesis->wordScale));
        }
    }
    // Returning 1 makes espeak-ng abandon the text at once.
    if (synthesis->cancelled->load() || (wav && count > 0 && !synthesis->sink(wav, count))) {
        synthesis->aborted = true;
        return 1;
    }
    return 0;
}

} // namespace

struct PreparedSentence
{
    SentenceAudio audio;
    SpeechSettings settings;
    bool endPause = false;
    bool synthesised = false;
};

std::shared_ptr<EspeakWorker> EspeakWorker::acquire(const QString &dataPath)
{
    static std::mutex mutex;
    static std::shared_ptr<EspeakWorker> running;
    if (!dataPath.isEmpty() && !EspeakVoices::hasData(dataPath))
        return {};
    std::lock_guard lock(mutex);
    if (running)
        return running;
    if (!dataSpeaks(dataPath))
        return {};
    std::shared_ptr<EspeakWorker> worker(new EspeakWorker);
    if (!worker->start(dataPath))
        return {};
    running = worker;
    return running;
}

EspeakWorker::~EspeakWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool EspeakWorker::start(const QString &dataPath)
{
    std::promise<bool> started;
    std::future<bool> result = started.get_future();
    m_thread = std::thread(
        [this, dataPath, started = std::move(started)]() mutable { run(dataPath, started); });
    if (result.get())
        return true;
    m_thread.join();
    return false;
}

void EspeakWorker::run(const QString &dataPath, std::promise<bool> &started)
{
    if (!initialise(dataPath)) {
        started.set_value(false);
        return;
    }
    m_voices = EspeakVoices::speakable();
    m_currentVoice.clear();
    started.set_value(true);

    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
            if (m_quit)
                break;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job.run();
    }
    espeak_ng_Terminate();
}

bool EspeakWorker::initialise(const QString &dataPath)
{
    const QByteArray path = QFile::encodeName(dataPath);
    espeak_ng_InitializePath(path.isEmpty() ? nullptr : path.constData());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    if (status != ENS_OK) {
        espeak_ng_PrintStatusCodeMessage(status, stderr, context);
        espeak_ng_ClearErrorContext(&context);
        return false;
    }
    status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, BufferMilliseconds, nullptr);
    if (status != ENS_OK) {
        espeak_ng_Terminate();
        return false;
    }
    espeak_SetSynthCallback(&synthCallback);
    return true;
}

bool EspeakWorker::applyVoice(const QString &identifier)
{
    if (identifier == m_currentVoice)
        return true;
    // Only voices known to work: a broken one can crash espeak-ng, and one
    // that fails to load leaves espeak-ng with a broken one.
    const bool known = std::any_of(m_voices.cbegin(), m_voices.cend(), [&](const auto &voice) {
        return voice.identifier == identifier;
    });
    const bool loaded =
        known && espeak_ng_SetVoiceByName(identifier.toUtf8().constData()) == ENS_OK;
    if (!loaded && espeak_ng_SetVoiceByName(FallbackVoice) != ENS_OK &&
        espeak_ng_SetVoiceByName(ESPEAKNG_DEFAULT_VOICE) != ENS_OK) {
        m_currentVoice.clear();
        return false;
    }
    m_currentVoice = identifier;
    return true;
}

bool EspeakWorker::synthesize(const QByteArray &utf8, const SpeechSettings &settings, bool endPause,
                              const PcmSink &sink, const std::atomic<bool> &cancelled,
                              std::atomic<qint64> *position, const WordSink &words)
{
    const unsigned int flags = espeakCHARS_UTF8 | (endPause ? espeakENDPAUSE : 0);
    return synthesizeWith(settings, sink, cancelled, position, words, [&] {
        return int(espeak_ng_Synthesize(utf8.constData(), std::size_t(utf8.size()) + 1, 0,
                                        POS_CHARACTER, 0, flags, nullptr, nullptr));
    });
}

bool EspeakWorker::synthesizeCharacter(char32_t character, const SpeechSettings &settings,
                                       const PcmSink &sink, const std::atomic<bool> &cancelled)
{
    // espeak-ng names the character as the voice's language names it.
    return synthesizeWith(settings, sink, cancelled, nullptr, {}, [character] {
        return int(espeak_ng_SpeakCharacter(wchar_t(character)));
    });
}

bool EspeakWorker::synthesizeWith(const SpeechSettings &settings, const PcmSink &sink,
                                  const std::atomic<bool> &cancelled,
                                  std::atomic<qint64> *position, const WordSink &words,
                                  const std::function<int()> &call)
{
    if (!applyVoice(settings.voice))
        return false;
    const SpeechSpeed speed = speechSpeed(settings.rate);
    espeak_ng_SetParameter(espeakRATE, speed.wordsPerMinute, 0);

    Synthesis synthesis;
    synthesis.cancelled = &cancelled;
    synthesis.position = position;
    synthesis.word = words;
    std::optional<TimeStretch> stretch;
    const int sampleRate = espeak_ng_GetSampleRate();
    synthesis.wordScale = double(AudioOutput::SampleRate) / (speed.stretch * sampleRate);
    if (speed.stretch != 1.0 || sampleRate != AudioOutput::SampleRate) {
        stretch.emplace(speed.stretch, double(sampleRate) / AudioOutput::SampleRate, sampleRate,
                        sink);
        synthesis.sink = [&stretch](const qint16 *samples, qsizetype count) {
            return stretch->write(samples, count);
        };
    } else {
        synthesis.sink = sink;
    }

    s_synthesis = &synthesis;
    const int status = call();
    s_synthesis = nullptr;

    if (synthesis.aborted || status != ENS_OK)
        return false;
    return !stretch || stretch->finish();
}

void EspeakWorker::enqueue(Job job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void EspeakWorker::speak(const std::shared_ptr<SpeechClient> &client, const QString &text,
                         const SpeechSettings &settings, bool endPause)
{
    enqueue({client, [this, client, text, settings, endPause] {
                 if (client->cancelled.load() || serveFromSentence(client, text, settings))
                     return;
                 HeldSilence output([&client](const qint16 *samples, qsizetype count) {
                     return client->output->write(samples, count);
                 });
                 const bool spoken = synthesize(
                     text.toUtf8(), settings, endPause,
                     [&output](const qint16 *samples, qsizetype count) {
                         return output.write(samples, count);
                     },
                     client->cancelled, nullptr);
                 // Even without its end pause, espeak-ng may end a piece with up
                 // to a tenth of a second of silence, carried over from the
                 // pieces before; read word by word, it would stand between words.
                 if (spoken && endPause)
                     output.release();
                 if (!client->cancelled.load())
                     finishPiece(client);
             }});
}

void EspeakWorker::speakCharacter(const std::shared_ptr<SpeechClient> &client,
                                  char32_t character, const SpeechSettings &settings)
{
    enqueue({client, [this, client, character, settings] {
                 if (client->cancelled.load())
                     return;
                 dropSentence(*client);
                 HeldSilence output([&client](const qint16 *samples, qsizetype count) {
                     return client->output->write(samples, count);
                 });
                 synthesizeCharacter(character, settings,
                                     [&output](const qint16 *samples, qsizetype count) {
                                         return output.write(samples, count);
                                     },
                                     client->cancelled);
                 if (!client->cancelled.load())
                     finishPiece(client);
             }});
}

void EspeakWorker::finishPiece(const std::shared_ptr<SpeechClient> &client)
{
    quint64 reached;
    {
        std::lock_guard lock(client->mutex);
        reached = ++client->completed;
        if (reached != client->submitted)
            return;
    }
    std::weak_ptr<SpeechClient> weak = client;
    client->output->whenPlayed([weak, reached] {
        const auto played = weak.lock();
        if (!played)
            return;
        std::lock_guard lock(played->mutex);
        if (!played->cancelled.load() && played->submitted == reached) {
            played->done.store(true);
            if (played->onDone)
                played->onDone();
        }
    });
}

void EspeakWorker::prepare(const std::shared_ptr<SpeechClient> &client, const QString &sentence,
                           const SpeechSettings &settings, bool endPause)
{
    enqueue({client, [client, sentence, settings, endPause] {
                 if (client->cancelled.load())
                     return;
                 // Synthesised only when its first word comes, with that word's settings.
                 client->sentence = std::make_shared<PreparedSentence>(
                     PreparedSentence{SentenceAudio(sentence), settings, endPause, false});
                 client->preparedSamples.store(0);
             }});
}

void EspeakWorker::dropSentence(SpeechClient &client)
{
    client.sentence.reset();
    client.preparedSamples.store(0);
}

bool EspeakWorker::serveFromSentence(const std::shared_ptr<SpeechClient> &client,
                                     const QString &piece, const SpeechSettings &settings)
{
    const std::shared_ptr<PreparedSentence> prepared = client->sentence;
    if (!prepared)
        return false;
    // A new voice or speed takes effect with the next word, as it would read
    // word by word; text that has moved on is spoken as it comes.
    if (prepared->settings != settings || !prepared->audio.claim(piece)) {
        dropSentence(*client);
        return false;
    }
    SentenceAudio &audio = prepared->audio;
    bool served = false;
    // True once the piece's slice is known, served or not.
    const auto serve = [&] {
        SentenceAudio::Slice slice;
        const SentenceAudio::State state = audio.slice(slice);
        if (state == SentenceAudio::State::Pending)
            return false;
        if (state == SentenceAudio::State::Ready) {
            served = true;
            if (writeSlice(*client->output, audio, slice, prepared->endPause, client->cancelled))
                finishPiece(client);
        }
        return true;
    };
    if (prepared->synthesised) {
        serve();
        return served;
    }

    // The first word goes out as soon as espeak-ng has reached the next one,
    // rather than after the whole sentence.
    prepared->synthesised = true;
    bool settled = false;
    const bool synthesised = synthesize(
        audio.text().toUtf8(), settings, prepared->endPause,
        [&](const qint16 *samples, qsizetype count) {
            audio.addAudio(samples, count);
            client->preparedSamples.store(audio.sampleCount());
            if (!settled)
                settled = serve();
            return !client->cancelled.load();
        },
        client->cancelled, nullptr,
        [&audio](qint64 codePoint, qint64 sample) { audio.addWord(codePoint, sample); });
    if (!synthesised) {
        dropSentence(*client);
        return served;
    }
    audio.finish();
    if (!settled)
        serve();
    return served;
}

void EspeakWorker::cancel(const std::shared_ptr<SpeechClient> &client)
{
    client->cancelled.store(true);
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_jobs, [&](const Job &job) { return job.client == client; });
    }
    client->output->stop();
    // What it had prepared belongs to the worker thread, which lets it go.
    enqueue({nullptr, [client] {
                 dropSentence(*client);
             }});
}

bool EspeakWorker::render(const QString &path, const QString &text, const SpeechSettings &settings,
                          const SpeechEngine::Progress &progress)
{
    struct Rendering
    {
        std::atomic<bool> cancelled{false};
        std::atomic<qint64> position{0};
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        bool ok = false;
    };
    auto rendering = std::make_shared<Rendering>();
    const qint64 total = SpeechText::characterCount(text);

    enqueue({nullptr, [this, rendering, path, utf8 = text.toUtf8(), settings] {
                 bool ok = false;
                 if (!rendering->cancelled.load()) {
                     WavWriter writer(path, AudioOutput::SampleRate);
                     const auto toFile = [&writer](const qint16 *samples, qsizetype count) {
                         return writer.write(samples, count);
                     };
                     ok = writer.open() &&
                          synthesize(utf8, settings, true, toFile, rendering->cancelled,
                                     &rendering->position) &&
                          !rendering->cancelled.load() && writer.commit();
                 }
                 {
                     std::lock_guard lock(rendering->mutex);
                     rendering->done = true;
                     rendering->ok = ok;
                 }
                 rendering->finished.notify_all();
             }});

    if (progress && !progress(0, total))
        rendering->cancelled.store(true);
    std::unique_lock lock(rendering->mutex);
    while (!rendering->done) {
        rendering->finished.wait_for(lock, ProgressInterval);
        if (rendering->done || !progress || rendering->cancelled.load())
            continue;
        lock.unlock();
        const bool goOn = progress(std::min(rendering->position.load(), total), total);
        lock.lock();
        if (!goOn)
            rendering->cancelled.store(true);
    }
    return rendering->ok;
}
