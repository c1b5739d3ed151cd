#include "platform/espeakworker.h"

#include "platform/audiooutput.h"
#include "platform/sentenceaudio.h"
#include "platform/speechrate.h"
#include "platform/speechtext.h"
#include "platform/timestretch.h"
#include "platform/wavwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <espeak-ng/espeak_ng.h>
#include <iterator>
#include <optional>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Short buffers, so that the first sound comes out within milliseconds.
constexpr int BufferMilliseconds = 20;
constexpr auto ProgressInterval = 50ms;
const char *const FallbackVoice = "gmw/en-US";
// How long the trial of the speech data may take before it counts as failed.
constexpr auto DataTrialLimit = 60s;
// A word's audio goes out in pieces this long, so that Pause finds little queued.
constexpr qint64 SliceChunk = 1024;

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

bool hasVoiceData(const QString &dataPath)
{
    const QDir dir(dataPath);
    return dir.exists(QStringLiteral("phontab")) ||
           dir.exists(QStringLiteral("espeak-ng-data/phontab"));
}

// The lines of a voice file, each split into words.
QList<QList<QByteArray>> voiceFile(const QString &dataDir, const QString &identifier)
{
    QList<QList<QByteArray>> lines;
    for (const auto &folder : {QStringLiteral("/lang/"), QStringLiteral("/voices/")}) {
        QFile file(dataDir + folder + identifier);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        while (!file.atEnd())
            lines.append(file.readLine().simplified().split(' '));
        break;
    }
    return lines;
}

// espeak-ng 1.51 accepts a voice whose dictionary is missing, and then
// crashes speaking with it. The dictionary is the one named, else the one of
// the voice's first language.
bool hasDictionary(const QString &dataDir, const QList<QList<QByteArray>> &voice)
{
    QByteArray dictionary;
    for (const auto &words : voice) {
        if (words.size() < 2)
            continue;
        if (words.first() == "dictionary")
            dictionary = words.at(1);
        else if (words.first() == "language" && dictionary.isEmpty())
            dictionary = words.at(1).split('-').first();
    }
    return dictionary.isEmpty() ||
           QFileInfo::exists(dataDir + u'/' + QString::fromUtf8(dictionary) + u"_dict");
}

// An MBROLA voice speaks only when the mbrola program and its voice data are
// installed; espeak-ng lists it either way.
bool hasMbrolaData(const QList<QList<QByteArray>> &voice)
{
    if (QStandardPaths::findExecutable(QStringLiteral("mbrola")).isEmpty())
        return false;
    for (const auto &words : voice) {
        if (words.size() < 2 || words.first() != "mbrola")
            continue;
        const QString name = QString::fromUtf8(words.at(1));
        const QString root = QStringLiteral("/usr/share/mbrola/");
        return QFileInfo(root + name).isFile() || QFileInfo(root + name + u'/' + name).isFile() ||
               QFileInfo(root + QStringLiteral("voices/") + name).isFile();
    }
    return false;
}

// Passes audio on, holding back a run of digital silence until sound follows
// it, so that the silence a piece ends with can be dropped.
class HeldSilence final
{
public:
    using Sink = std::function<bool(const qint16 *, qsizetype)>;

    explicit HeldSilence(Sink sink)
        : m_sink(std::move(sink))
    {}

    bool write(const qint16 *samples, qsizetype count)
    {
        qsizetype sound = count;
        while (sound > 0 && samples[sound - 1] == 0)
            --sound;
        if (sound > 0 && (!release() || !m_sink(samples, sound)))
            return false;
        m_held += count - sound;
        return true;
    }

    bool release()
    {
        static constexpr qint16 Zeros[512] = {};
        while (m_held > 0) {
            const auto n = qsizetype(std::min<qint64>(m_held, std::size(Zeros)));
            if (!m_sink(Zeros, n))
                return false;
            m_held -= n;
        }
        return true;
    }

private:
    Sink m_sink;
    qint64 m_held = 0;
};

// The audio of one word of a prepared sentence, to the output.
bool writeSlice(AudioOutput &output, const SentenceAudio &audio, const SentenceAudio::Slice &slice,
                bool endPause, const std::atomic<bool> &cancelled)
{
    qint64 end = slice.end;
    // Without its end pause, the sentence's last word ends where its sound does,
    // as a piece spoken alone would.
    if (slice.last && !endPause) {
        while (end > slice.begin && audio.samples()[end - 1] == 0)
            --end;
    }
    for (qint64 at = slice.begin; at < end; at += SliceChunk) {
        if (cancelled.load() ||
            !output.write(audio.samples() + at, qsizetype(std::min(SliceChunk, end - at))))
            return false;
    }
    return true;
}

EspeakVoiceInfo voiceInfo(const espeak_VOICE &voice)
{
    EspeakVoiceInfo info;
    info.identifier = QString::fromUtf8(voice.identifier);
    info.description = EspeakVoices::readableName(QString::fromUtf8(voice.name));
    // A priority byte, then a language name, then a zero; an empty name ends the list.
    for (const char *at = voice.languages; at && at[0] != 0 && at[1] != 0;) {
        const QByteArray tag(at + 1);
        info.languages.append(
            {int(static_cast<unsigned char>(at[0])), QString::fromUtf8(tag).toLower()});
        at += tag.size() + 2;
    }
    return info;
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
    if (!dataPath.isEmpty() && !hasVoiceData(dataPath))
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

// espeak-ng trusts its data files: a damaged one (a phondata cut short, a
// dictionary cut in half) crashes it in the middle of loading a voice or of
// speaking. So before the worker starts, a child process does what the worker
// will do with that data, start, find the voices and speak a word with each
// (about 0.2 s for espeak-ng's hundred-odd voices), and only
// a child that comes back whole lets the worker start. A check of the files'
// own formats would have to follow espeak-ng's private layouts from version to
// version; this trial only relies on what the worker does anyway.
bool EspeakWorker::dataSpeaks(const QString &dataPath)
{
    const pid_t child = fork();
    if (child < 0)
        return true; // no trial possible; the data is used as before
    if (child == 0) {
        // The parent's other threads are gone in the child: it only reads
        // files and calls espeak-ng, and leaves without running any cleanup.
        // A crash ends it plainly, without the handlers the parent installed.
        for (const int crash : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
            signal(crash, SIG_DFL);
        EspeakWorker trial;
        _exit(trial.tryEveryVoice(dataPath) ? 0 : 1);
    }

    const auto deadline = std::chrono::steady_clock::now() + DataTrialLimit;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0 && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        const timespec pause{0, 5'000'000};
        nanosleep(&pause, nullptr);
    }
}

bool EspeakWorker::tryEveryVoice(const QString &dataPath)
{
    if (!initialise(dataPath))
        return false;
    findVoices();
    // What matters is that each comes back; a word a voice cannot say is the
    // worker's business later, as it is today.
    const std::atomic<bool> cancelled{false};
    const auto discard = [](const qint16 *, qsizetype) {
        return true;
    };
    for (const EspeakVoiceInfo &voice : std::as_const(m_voices))
        synthesize("a", {voice.identifier, 0}, true, discard, cancelled, nullptr);
    return true;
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
    findVoices();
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

void EspeakWorker::findVoices()
{
    const char *dataDirectory = nullptr;
    espeak_Info(&dataDirectory);
    const QString dataDir = QFile::decodeName(dataDirectory);

    for (const espeak_VOICE **voice = espeak_ListVoices(nullptr); voice && *voice; ++voice) {
        EspeakVoiceInfo info = voiceInfo(**voice);
        if (hasDictionary(dataDir, voiceFile(dataDir, info.identifier)) &&
            espeak_ng_SetVoiceByName((*voice)->identifier) == ENS_OK)
            m_voices.append(info);
    }

    // espeak-ng leaves MBROLA voices out of its full list; asking for every
    // language brings them in.
    espeak_VOICE everything{};
    everything.languages = "";
    for (const espeak_VOICE **voice = espeak_ListVoices(&everything); voice && *voice; ++voice) {
        EspeakVoiceInfo info = voiceInfo(**voice);
        if (!info.identifier.startsWith(QLatin1String("mb/")) ||
            !hasMbrolaData(voiceFile(dataDir, info.identifier)) ||
            espeak_ng_SetVoiceByName((*voice)->identifier) != ENS_OK)
            continue;
        auto base = std::find_if(m_voices.cbegin(), m_voices.cend(),
                                 [&](const auto &v) { return v.language() == info.language(); });
        if (base != m_voices.cend())
            info.description = base->description + u", MBROLA " + info.identifier.mid(6);
        m_voices.append(info);
    }
    m_currentVoice.clear();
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
    const unsigned int flags = espeakCHARS_UTF8 | (endPause ? espeakENDPAUSE : 0);
    const espeak_ng_STATUS status =
        espeak_ng_Synthesize(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                             flags, nullptr, nullptr);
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
