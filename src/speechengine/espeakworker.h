#pragma once

#include "speechengine/espeakvoices.h"
#include "speechengine/speechengine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

class AudioOutput;
struct PreparedSentence;

// What one engine shares with the worker and the audio thread.
struct SpeechClient
{
    explicit SpeechClient(std::shared_ptr<AudioOutput> audio)
        : output(std::move(audio))
    {}

    const std::shared_ptr<AudioOutput> output;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{true};

    std::mutex mutex;
    quint64 submitted = 0;        // pieces handed to the worker
    quint64 completed = 0;        // pieces synthesised
    std::function<void()> onDone; // called when done turns true

    // The sentence a word-by-word read is in; worker thread only.
    std::shared_ptr<PreparedSentence> sentence;
    // Samples of it held; for tests.
    std::atomic<qint64> preparedSamples{0};
};

struct SpeechSettings
{
    QString voice; // espeak-ng identifier; never empty
    int rate = 0;

    bool operator==(const SpeechSettings &) const = default;
};

// espeak-ng is one engine per process and not thread-safe: this one thread
// makes every call into it. Engines come and go; each is a client whose
// pieces wait in the worker's queue until their turn.
class EspeakWorker final
{
public:
    // Null when espeak-ng cannot start with the data in dataPath (a folder
    // holding espeak-ng-data, or that folder itself; empty: espeak-ng's own).
    // The first worker to start stays for the life of the process.
    static std::shared_ptr<EspeakWorker> acquire(const QString &dataPath);
    ~EspeakWorker();
    Q_DISABLE_COPY_MOVE(EspeakWorker)

    // The voices that can speak, as found at start-up.
    const QList<EspeakVoiceInfo> &voices() const { return m_voices; }

    void speak(const std::shared_ptr<SpeechClient> &client, const QString &text,
               const SpeechSettings &settings, bool endPause);
    // The pieces spoken next are words of this sentence: it is synthesised
    // whole when the first of them comes, and they are served from it.
    void prepare(const std::shared_ptr<SpeechClient> &client, const QString &sentence,
                 const SpeechSettings &settings, bool endPause);
    // Speaks one character by its name ("b" as "bee", "?" as "question").
    void speakCharacter(const std::shared_ptr<SpeechClient> &client, char32_t character,
                        const SpeechSettings &settings);
    // Drops what the client has queued and silences it, for good.
    void cancel(const std::shared_ptr<SpeechClient> &client);
    // Renders into a WAV file; blocks, calling progress on this thread.
    bool render(const QString &path, const QString &text, const SpeechSettings &settings,
                const SpeechEngine::Progress &progress);

private:
    using PcmSink = std::function<bool(const qint16 *samples, qsizetype count)>;
    // A word's first code point (0-based) and its first sample, in our count.
    using WordSink = std::function<void(qint64 codePoint, qint64 sample)>;

    struct Job
    {
        std::shared_ptr<SpeechClient> client; // null for a rendering
        std::function<void()> run;
    };

    EspeakWorker() = default;
    static bool dataSpeaks(const QString &dataPath);
    bool tryEveryVoice(const QString &dataPath);
    bool start(const QString &dataPath);
    void run(const QString &dataPath, std::promise<bool> &started);
    bool initialise(const QString &dataPath);
    bool applyVoice(const QString &identifier);
    bool synthesize(const QByteArray &utf8, const SpeechSettings &settings, bool endPause,
                    const PcmSink &sink, const std::atomic<bool> &cancelled,
                    std::atomic<qint64> *position, const WordSink &words = {});
    bool synthesizeCharacter(char32_t character, const SpeechSettings &settings,
                             const PcmSink &sink, const std::atomic<bool> &cancelled);
    // The voice and speed applied, the audio stretched to our rate, and
    // call() run with the synthesis under way; false when it failed.
    bool synthesizeWith(const SpeechSettings &settings, const PcmSink &sink,
                        const std::atomic<bool> &cancelled, std::atomic<qint64> *position,
                        const WordSink &words, const std::function<int()> &call);
    bool serveFromSentence(const std::shared_ptr<SpeechClient> &client, const QString &piece,
                           const SpeechSettings &settings);
    static void dropSentence(SpeechClient &client);
    static void finishPiece(const std::shared_ptr<SpeechClient> &client);
    void enqueue(Job job);

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_quit = false;

    QList<EspeakVoiceInfo> m_voices;
    QString m_currentVoice; // worker thread only
};
