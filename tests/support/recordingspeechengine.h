// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechengine/speechengine.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <utility>

// A speech engine that speaks nothing: it records what it is asked and
// finishes a piece when the test says so. What all engines of a test were
// asked is kept in one shared log.
class RecordingSpeechEngine final : public SpeechEngine
{
public:
    struct Log
    {
        // Each text as given; a character given to SpeakCharacter as
        // "letter " and the character.
        QStringList spoken;
        // What was silenced before its end: the engine destroyed or paused
        // while the piece was still being spoken.
        QStringList cut;
        // Sentences announced, each with how many pieces had been spoken before it.
        QList<std::pair<qsizetype, QString>> prepared;
        QList<SpeechVoice> voicesSet;
        QList<int> ratesSet;
        int engines = 0;
        int pauses = 0;
    };

    struct Setup
    {
        quintptr handle = 1;
        bool listingWorks = true;
        QList<SpeechVoice> voices;
        // Whether a piece is done as soon as it is spoken.
        bool finishAtOnce = true;
        // Whether a sound file, once spoken to its end, is written.
        bool speakFileWorks = false;
    };

    RecordingSpeechEngine(Setup setup, std::shared_ptr<Log> log);
    ~RecordingSpeechEngine() override;
    Q_DISABLE_COPY_MOVE(RecordingSpeechEngine)

    static SpeechEngineFactory factory(Setup setup, std::shared_ptr<Log> log);

    quintptr Handle() const override { return m_setup.handle; }
    bool ListVoices() override;
    std::optional<SpeechVoice> NextVoice() override;
    void Voice(const SpeechVoice &voice) override;
    SpeechVoice Voice() const override { return m_voice; }
    void Rate(int rate) override;
    int Rate() const override { return m_rate; }
    void Speak(const QString &text, bool purge, bool containsXml) override;
    void SpeakCharacter(const QString &character) override;
    void PrepareSentence(const QString &sentence) override
    {
        m_log->prepared.append({m_log->spoken.size(), sentence});
    }
    bool IsDone() const override { return m_done; }
    void setDoneNotifier(std::function<void()> notify) override { m_notifyDone = std::move(notify); }
    void Pause() override;
    bool SpeakFile(const QString &path, const QString &text, int audioFormat, bool containsXml,
                   const Progress &progress) override;

    // The piece being spoken has ended.
    void finish()
    {
        m_done = true;
        m_speaking.clear();
        if (m_notifyDone)
            m_notifyDone();
    }

private:
    Setup m_setup;
    std::shared_ptr<Log> m_log;
    qsizetype m_nextVoice = -1;
    SpeechVoice m_voice;
    int m_rate = 0;
    bool m_done = true;
    // The piece being spoken, as the log has it.
    QString m_speaking;
    void silence();
    std::function<void()> m_notifyDone;
};
