// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingspeechengine.h"

// Stands in for a real engine by turning each request into an entry in a log shared by all engines
// of a test. The setup decides the outcome of listing voices, speaking and writing files. A piece
// left unfinished stays remembered until it is finished, replaced, paused or destroyed.
RecordingSpeechEngine::RecordingSpeechEngine(Setup setup, std::shared_ptr<Log> log)
    : m_setup(std::move(setup))
    , m_log(std::move(log))
{
    ++m_log->engines;
}

RecordingSpeechEngine::~RecordingSpeechEngine()
{
    silence();
}

// Forgetting the piece after logging it keeps a pause followed by destruction from recording the
// same cut twice.
void RecordingSpeechEngine::silence()
{
    if (!m_done && !m_speaking.isNull())
        m_log->cut.append(m_speaking);
    m_speaking = QString();
}

SpeechEngineFactory RecordingSpeechEngine::factory(Setup setup, std::shared_ptr<Log> log)
{
    // The lambda holds its own setup and a share of the log, so engines made later still report to
    // the same place.
    return [setup, log]() -> std::unique_ptr<SpeechEngine> {
        return std::make_unique<RecordingSpeechEngine>(setup, log);
    };
}

bool RecordingSpeechEngine::ListVoices()
{
    if (!m_setup.listingWorks)
        return false;
    m_nextVoice = 0;
    return true;
}

std::optional<SpeechVoice> RecordingSpeechEngine::NextVoice()
{
    // The index is -1 until a listing succeeds, so asking for a voice before that gives nothing.
    if (m_nextVoice < 0 || m_nextVoice >= m_setup.voices.size())
        return std::nullopt;
    return m_setup.voices.at(m_nextVoice++);
}

void RecordingSpeechEngine::Voice(const SpeechVoice &voice)
{
    m_voice = voice;
    m_log->voicesSet.append(voice);
}

void RecordingSpeechEngine::Rate(int rate)
{
    m_rate = rate;
    m_log->ratesSet.append(rate);
}

void RecordingSpeechEngine::Speak(const QString &text, bool, bool)
{
    m_log->spoken.append(text);
    m_done = m_setup.finishAtOnce;
    m_speaking = text;
}

void RecordingSpeechEngine::SpeakCharacter(const QString &character)
{
    Speak(u"letter " + character, false, false);
}

void RecordingSpeechEngine::Pause()
{
    ++m_log->pauses;
    silence();
}

bool RecordingSpeechEngine::SpeakFile(const QString &, const QString &text, int, bool,
                                      const Progress &progress)
{
    // The text is logged before progress is reported, so a cancelled file still appears among the
    // spoken texts.
    m_log->spoken.append(text);
    // Halfway, then the end, as a real engine reports; the caller may cancel.
    if (progress && !(progress(1, 2) && progress(2, 2)))
        return false;
    return m_setup.speakFileWorks;
}
