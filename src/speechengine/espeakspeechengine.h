#pragma once

#include "speechengine/audiooutput.h"
#include "speechengine/speechengine.h"

#include <QList>
#include <QLocale>
#include <memory>

class SpeechWorker;
struct SpeechClient;
struct SpeechSettings;

// The speech engine over espeak-ng.
class EspeakSpeechEngine final : public SpeechEngine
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
    };

    EspeakSpeechEngine();
    explicit EspeakSpeechEngine(const Options &options);
    ~EspeakSpeechEngine() override;
    Q_DISABLE_COPY_MOVE(EspeakSpeechEngine)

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

    // Where this engine's speech goes; null when Handle() is 0. For tests and
    // benchmarks.
    const AudioOutput *audioOutput() const;
    // Samples of a prepared sentence held for its words; for tests.
    qint64 preparedSamples() const;

private:
    std::shared_ptr<SpeechClient> newClient() const;
    void retire(const std::shared_ptr<SpeechClient> &client);
    QString voiceIdentifier() const;
    // Counts one more piece for the current client, not done until it is
    // spoken; the voice and speed it is spoken with.
    SpeechSettings submitPiece();

    Options m_options;
    std::shared_ptr<SpeechWorker> m_worker;
    std::shared_ptr<SpeechClient> m_client;
    QList<SpeechVoice> m_voices;
    qsizetype m_nextVoice = 0;
    SpeechVoice m_voice;
    QString m_defaultVoice;
    int m_rate = 0;
    bool m_paused = false;
    std::function<void()> m_notifyDone;
};
