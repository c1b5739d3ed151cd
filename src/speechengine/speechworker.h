// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechengine/speechengine.h"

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
    QString voice; // the synthesizer's identifier; never empty
    int rate = 0;

    bool operator==(const SpeechSettings &) const = default;
};

// What a speech library does on its worker's thread: text to audio at our
// sample rate (22,050 Hz mono), telling where its words begin.
class Synthesizer
{
public:
    using Sink = std::function<bool(const qint16 *samples, qsizetype count)>;
    // A word's first code point (0-based, in the text given) and its first
    // sample, in our count.
    using WordSink = std::function<void(qint64 codePoint, qint64 sample)>;

    virtual ~Synthesizer() = default;

    // False when it failed, was cancelled, or the sink refused the audio.
    // position, when given, follows the code point reached.
    virtual bool synthesize(const QString &text, const SpeechSettings &settings, bool endPause,
                            const Sink &sink, const std::atomic<bool> &cancelled,
                            std::atomic<qint64> *position, const WordSink &words) = 0;
    // One character by its name ("b" as "bee").
    virtual bool synthesizeCharacter(char32_t character, const SpeechSettings &settings,
                                     const Sink &sink, const std::atomic<bool> &cancelled) = 0;
    // How a voice of the language says the text; empty when it cannot tell.
    virtual QString phonemes(const QString &text, const QString &language)
    {
        Q_UNUSED(text);
        Q_UNUSED(language);
        return {};
    }
};

// A speech library that is one engine per process and not thread-safe gets
// one thread, this one, that makes every call into it. Engines come and go;
// each is a client whose pieces wait in the worker's queue until their turn.
class SpeechWorker final
{
public:
    // Starts the thread, which makes the synthesizer and keeps it to the
    // end; null when it could not be made.
    static std::shared_ptr<SpeechWorker> start(std::function<std::unique_ptr<Synthesizer>()> make);
    ~SpeechWorker();
    Q_DISABLE_COPY_MOVE(SpeechWorker)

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
    // The synthesizer's phonemes of the text; blocks, coming before every
    // piece queued but the one being synthesised.
    QString phonemes(const QString &text, const QString &language);
    // Renders into a WAV file; blocks, calling progress on this thread.
    bool render(const QString &path, const QString &text, const SpeechSettings &settings,
                const SpeechEngine::Progress &progress);

private:
    struct Job
    {
        std::shared_ptr<SpeechClient> client; // null for a rendering
        std::function<void()> run;
    };

    SpeechWorker() = default;
    void run(std::function<std::unique_ptr<Synthesizer>()> make, std::promise<bool> &started);
    bool serveFromSentence(const std::shared_ptr<SpeechClient> &client, const QString &piece,
                           const SpeechSettings &settings);
    // Synthesises a prepared sentence whole into its audio, asking goOn as
    // the audio grows; false when it failed, was cancelled or stopped.
    bool synthesizeSentence(const std::shared_ptr<SpeechClient> &client,
                            PreparedSentence &prepared, const std::function<bool()> &goOn);
    bool hasJobFor(const std::shared_ptr<SpeechClient> &client);
    static void dropSentence(SpeechClient &client);
    static void finishPiece(const std::shared_ptr<SpeechClient> &client);
    void enqueue(Job job);
    void enqueueFirst(Job job);

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_quit = false;
    // Worker thread only.
    std::unique_ptr<Synthesizer> m_synthesizer;
};
