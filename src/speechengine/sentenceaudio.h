// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// One sentence synthesised whole and handed out word by word. A piece that
// matches the next words of the sentence gets the audio from its first
// word's start to the start of the word after it, so that words read one at
// a time keep the melody, length and pauses they have in their sentence.
//
// espeak-ng reports most words' starts. Some short words it runs into the
// word before («on the» comes as one); there the start is placed in the
// quietest moment near where the letters would put it.
//
// Filled while espeak-ng synthesises, and served from, on one thread.
class SentenceAudio final
{
public:
    // text: as handed to espeak-ng.
    explicit SentenceAudio(const QString &text);

    const QString &text() const { return m_text; }

    // espeak-ng's word events: the word's first code point (0-based) and its
    // first sample.
    void addWord(qint64 codePoint, qint64 sample);
    void addAudio(const qint16 *samples, qsizetype count);
    void finish();
    bool isFinished() const { return m_finished; }
    qint64 sampleCount() const { return qint64(m_samples.size()); }

    // Takes the piece as the next part of the sentence: true when it is the
    // text that follows what was taken before (breaks between pieces are
    // skipped; the piece may end with one character past the sentence, the
    // break that ended it).
    bool claim(const QString &piece);
    // The piece last claimed is the whole sentence: served from it, it could
    // start only once the sentence was synthesised to its end.
    bool claimedWhole() const;

    struct Slice
    {
        qint64 begin = 0;
        qint64 end = 0;
        // It runs to the end of the sentence's audio.
        bool last = false;
    };
    // The audio of the piece last claimed. Pending until espeak-ng has got
    // far enough; NoWord when nothing has been claimed.
    enum class State { Pending, Ready, NoWord };
    State slice(Slice &slice) const;
    const qint16 *samples() const { return m_samples.data(); }

private:
    struct Word
    {
        qsizetype at; // index into m_text
        qint64 sample; // ours
    };
    struct Span
    {
        qsizetype begin;
        qsizetype end;
    };

    // Where the text's word begins in the audio; none while pending.
    std::optional<qint64> start(std::size_t word) const;
    qint64 quietestNear(qint64 estimate, qint64 from, qint64 to) const;

    QString m_text;
    std::vector<qsizetype> m_codePoints; // code point -> index into m_text
    std::vector<Span> m_textWords; // runs of characters between spaces
    std::vector<Word> m_words; // as espeak-ng reported them
    std::vector<qint16> m_samples;
    bool m_finished = false;
    qsizetype m_cursor = 0;
    qsizetype m_claimedFrom = -1;
    qsizetype m_claimedTo = -1;
};
