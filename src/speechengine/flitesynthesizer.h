// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechengine/speechvoice.h"
#include "speechengine/speechworker.h"

#include <QHash>
#include <QList>
#include <memory>

typedef struct cst_voice_struct cst_voice;

// Flite's English voices, made and used on their worker's thread. Flite
// reads ASCII English: each text is converted first (FliteText), and the
// words it finds are told at the code points of the text they came from.
class FliteSynthesizer final : public Synthesizer
{
public:
    // Null when Flite starts with none of its voices.
    static std::unique_ptr<FliteSynthesizer> create();
    ~FliteSynthesizer() override = default;
    Q_DISABLE_COPY_MOVE(FliteSynthesizer)

    // The voices that loaded, as the voice list shows them.
    const QList<SpeechVoice> &voices() const { return m_list; }

    bool synthesize(const QString &text, const SpeechSettings &settings, bool endPause,
                    const Sink &sink, const std::atomic<bool> &cancelled,
                    std::atomic<qint64> *position, const WordSink &words) override;
    // A letter or digit is spoken on its own, as its ASCII letter; a sign by
    // its English name.
    bool synthesizeCharacter(char32_t character, const SpeechSettings &settings, const Sink &sink,
                             const std::atomic<bool> &cancelled) override;

    // Whether Flite, started in the trial program, loads its voices and
    // speaks a word with each without ending the process.
    static bool voicesSpeak();
    // The same trial in this process: the trial program's work.
    static bool voicesSpeakHere();

    // How much longer than Flite's own durations a speed asks for, for a
    // voice of that pace against espeak-ng's.
    static double durationStretch(int rate, double pace);

private:
    struct Voice
    {
        cst_voice *voice = nullptr;
        double pace = 1;
    };

    FliteSynthesizer() = default;
    Voice voiceFor(const QString &identifier) const;

    QList<SpeechVoice> m_list;
    QHash<QString, Voice> m_voices;
};

// The process's Flite: one worker, started by the first engine that asks and
// kept for the life of the process, and the voices it found.
struct FliteWorker
{
    std::shared_ptr<SpeechWorker> worker; // null when Flite cannot speak here
    QList<SpeechVoice> voices;

    static FliteWorker acquire();
};
