// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechengine/espeakvoices.h"
#include "speechengine/speechworker.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

// espeak-ng's synthesis, made and used on its worker's thread.
class EspeakSynthesizer final : public Synthesizer
{
public:
    // Null when espeak-ng cannot start with the data in dataPath (a folder
    // holding espeak-ng-data, or that folder itself; empty: espeak-ng's own).
    static std::unique_ptr<EspeakSynthesizer> create(const QString &dataPath);
    ~EspeakSynthesizer() override;
    Q_DISABLE_COPY_MOVE(EspeakSynthesizer)

    // The voices that can speak, as found at start-up.
    const QList<EspeakVoiceInfo> &voices() const { return m_voices; }

    bool synthesize(const QString &text, const SpeechSettings &settings, bool endPause,
                    const Sink &sink, const std::atomic<bool> &cancelled,
                    std::atomic<qint64> *position, const WordSink &words) override;
    bool synthesizeCharacter(char32_t character, const SpeechSettings &settings, const Sink &sink,
                             const std::atomic<bool> &cancelled) override;
    // espeak-ng's phoneme letters ("bat'o" for French «bateau»), clause by
    // clause, spaces between words; with the first voice of the language.
    QString phonemes(const QString &text, const QString &language) override;

    // Whether espeak-ng, started with that data in the trial program, finds
    // its voices and speaks a word with each without crashing.
    static bool dataSpeaks(const QString &dataPath);
    // The same trial in this process: the trial program's work.
    static bool dataSpeaksHere(const QString &dataPath);

private:
    EspeakSynthesizer() = default;
    // A line espeak-ng printed while loading voices: its notes on missing
    // dictionaries go to a logging category, anything else to standard error.
    static void passOn(const QByteArray &line);
    bool initialise(const QString &dataPath);
    bool tryEveryVoice();
    bool applyVoice(const QString &identifier);
    // The voice and speed applied, the audio stretched to our rate, and
    // call() run with the synthesis under way; false when it failed.
    bool synthesizeWith(const SpeechSettings &settings, const Sink &sink,
                        const std::atomic<bool> &cancelled, std::atomic<qint64> *position,
                        const WordSink &words, const std::function<int()> &call);

    bool m_initialised = false;
    QList<EspeakVoiceInfo> m_voices;
    QString m_currentVoice;
};

// The process's espeak-ng: one worker, started by the first engine and kept
// for the life of the process, and the voices it found.
struct EspeakWorker
{
    std::shared_ptr<SpeechWorker> worker; // null when espeak-ng cannot start
    QList<EspeakVoiceInfo> voices;

    static EspeakWorker acquire(const QString &dataPath);
};
