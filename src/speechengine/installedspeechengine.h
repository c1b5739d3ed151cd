// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechengine/audiooutput.h"
#include "speechengine/speechengine.h"

#include <QList>
#include <QLocale>
#include <memory>

class SpeechWorker;
struct SpeechClient;
struct SpeechSettings;

// The speech engine over the speech libraries installed here: espeak-ng's
// voices, then, when asked for, Flite's English voices. Each voice speaks
// through its own library's worker.
class InstalledSpeechEngine final : public SpeechEngine
{
public:
    struct Options
    {
        // A folder holding espeak-ng-data (or that folder itself); empty:
        // espeak-ng's own. espeak-ng reads its data once per process.
        QString dataPath;
        AudioOutputKind output = AudioOutputKind::Device;
        // Decides the default voice and which voice is listed first.
        QLocale locale = QLocale::system();
        // Flite's voices too, after espeak-ng's.
        bool flite = false;
    };

    InstalledSpeechEngine();
    explicit InstalledSpeechEngine(const Options &options);
    ~InstalledSpeechEngine() override;
    Q_DISABLE_COPY_MOVE(InstalledSpeechEngine)

    quintptr Handle() const override;
    bool ListVoices() override;
    std::optional<SpeechVoice> NextVoice() override;
    void Voice(const SpeechVoice &voice) override;
    SpeechVoice Voice() const override;
    void Rate(int rate) override;
    int Rate() const override;
    void Speak(const QString &text, bool purge = false, bool containsXml = false) override;
    void SpeakCharacter(const QString &character) override;
    void PrepareSentence(const QString &sentence) override;
    bool IsDone() const override;
    void setDoneNotifier(std::function<void()> notify) override;
    void Pause() override;
    bool SpeakFile(const QString &path, const QString &text, int audioFormat = 0,
                   bool containsXml = false, const Progress &progress = {}) override;
    QString phonemes(const QString &text, const QString &language) override;

    // Where this engine's speech goes; null when Handle() is 0. For tests and
    // benchmarks.
    const AudioOutput *audioOutput() const;
    // Samples of a prepared sentence held for its words; for tests.
    qint64 preparedSamples() const;

private:
    std::shared_ptr<SpeechClient> newClient() const;
    void retire(const std::shared_ptr<SpeechClient> &client);
    QString voiceIdentifier() const;
    // The worker of the voice; espeak-ng's for one it does not know.
    const std::shared_ptr<SpeechWorker> &workerFor(const QString &identifier) const;
    // The client for a piece in the chosen voice: a fresh one when the voice
    // belongs to another worker than the pieces before it.
    SpeechWorker &useWorkerOfVoice();
    // Counts one more piece for the current client, not done until it is
    // spoken; the voice and speed it is spoken with.
    SpeechSettings submitPiece();

    Options m_options;
    // espeak-ng's worker, and Flite's with the identifiers of its voices.
    std::shared_ptr<SpeechWorker> m_worker;
    std::shared_ptr<SpeechWorker> m_flite;
    QList<QString> m_fliteVoices;
    std::shared_ptr<SpeechClient> m_client;
    // The worker the client's pieces went to.
    std::shared_ptr<SpeechWorker> m_clientWorker;
    QList<SpeechVoice> m_voices;
    qsizetype m_nextVoice = 0;
    SpeechVoice m_voice;
    QString m_defaultVoice;
    int m_rate = 0;
    bool m_paused = false;
    std::function<void()> m_notifyDone;
};
