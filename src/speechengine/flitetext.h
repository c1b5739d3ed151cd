// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Text as Flite can read it. Flite reads bytes as ASCII English: «café’s»
// came out as «caf» and junk words. Curly quotes and dashes become ASCII,
// accented letters their base letters, other letters and signs it cannot
// say a space; each byte remembers the code point of the text it came from,
// so that a word Flite finds lights up on the child's own characters.
struct FliteText
{
    QByteArray ascii;
    // For each byte of ascii, the 0-based code point of the text it came from.
    std::vector<qint64> codePointOf;

    // Where each word of the text begins (0-based code point) that Flite
    // will not say at all: nothing of it became a letter or a digit (an
    // emoji, a word in another script). Such a word takes no time, so that
    // it is never lit over silence.
    std::vector<qint64> silentWords;

    static FliteText from(const QString &text);
    // The code point of the text that a byte of ascii came from; past the
    // end, the count of code points.
    qint64 codePointAt(qsizetype byte) const;

    qint64 codePoints = 0;

    // Flite analyses all it is handed before its first sound, up to a
    // millisecond for every two characters on a slow machine, so ascii goes
    // to it in parts: a sentence at a time, a long one cut between words.
    // The first part is short, so that any text is heard at once (most
    // sentences a child writes still go whole); each after it is analysed
    // while the one before plays, and must be ready before the little audio
    // queued ahead runs out.
    static constexpr qsizetype FirstPart = 80;
    static constexpr qsizetype LongestPart = 240;
    struct Span
    {
        qsizetype begin; // bytes of ascii
        qsizetype end;
        // It ends a sentence, a line, a phrase or the text: Flite's pause
        // after it stays; a part cut at a space runs on into the next.
        bool pause;
    };
    std::vector<Span> parts() const;
};
