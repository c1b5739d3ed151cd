// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechengine/speechvoice.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

// One voice engine. The program creates a fresh engine for every read and
// every save to sound; destroying an engine silences it at once and drops
// whatever it still had queued.
//
// All calls are made from the GUI thread. Speaking happens in the background;
// the caller learns of its progress only by polling IsDone().
class SpeechEngine
{
public:
    virtual ~SpeechEngine() = default;

    // Non-zero when the engine could start; 0 means there is no speech here.
    virtual quintptr Handle() const = 0;

    // Starts an enumeration of the voices that can actually speak; true when
    // it has started. NextVoice() then hands them out one by one.
    virtual bool ListVoices() = 0;
    virtual std::optional<SpeechVoice> NextVoice() = 0;

    // A null voice selects the default voice.
    virtual void Voice(const SpeechVoice &voice) = 0;
    virtual SpeechVoice Voice() const = 0;

    // -10 (about a third of normal speed) ... 0 (normal) ... 10 (about three
    // times normal speed). Values outside are clamped.
    virtual void Rate(int rate) = 0;
    virtual int Rate() const = 0;

    // Queues text and returns at once. With purge, earlier queued text is
    // dropped first. Markup is not interpreted: containsXml is accepted for
    // the callers' sake and the text is spoken as plain text.
    virtual void Speak(const QString &text, bool purge = false, bool containsXml = false) = 0;

    // Queues one character, spoken by its name as the voice names letters
    // and signs ("b" as "bee", "?" as "question"), and returns at once.
    // An engine that cannot name characters speaks it as text.
    virtual void SpeakCharacter(const QString &character) { Speak(character); }

    // Says that the pieces spoken next are the words of this sentence, one
    // after the other, so that an engine may synthesise it whole and give
    // each word its sound within the sentence. A piece that turns out not to
    // follow it is spoken on its own. Speaks nothing by itself.
    virtual void PrepareSentence(const QString &sentence) { Q_UNUSED(sentence); }

    // True when nothing is queued, synthesis is over and the audio has been
    // played out; also on a new engine that was never given text. Cheap.
    virtual bool IsDone() const = 0;

    // Called once IsDone() has turned true after something was spoken, on
    // whichever thread noticed it, so that a caller can wait without polling.
    // Never called after the engine is destroyed or paused.
    virtual void setDoneNotifier(std::function<void()> notify) = 0;

    // Silences the output at once and drops what is queued; the engine is
    // never resumed. Paused while speaking, IsDone() stays false (what it was
    // given was not spoken to the end); paused while idle, it stays true.
    virtual void Pause() = 0;

    // Progress of SpeakFile: characters of the text rendered so far and in all.
    // Called on the caller's thread; returning false cancels the rendering.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // Renders text into a WAV file (22,050 Hz, 16-bit, mono), replacing the
    // file only when complete. Blocks until done; returns false when the
    // file could not be written or the rendering was cancelled, and then
    // leaves no file behind (an existing file at the path stays as it was).
    virtual bool SpeakFile(const QString &path, const QString &text, int audioFormat = 0,
                           bool containsXml = false, const Progress &progress = {}) = 0;

    // How a voice of the language (a tag such as "fr" or "en-us") says the
    // text, in the engine's own phoneme letters with their stress and length
    // marks; empty when it cannot tell. Blocks for as long as that takes,
    // which is never behind the text queued to speak.
    virtual QString phonemes(const QString &text, const QString &language)
    {
        Q_UNUSED(text);
        Q_UNUSED(language);
        return {};
    }
};

using SpeechEngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;
