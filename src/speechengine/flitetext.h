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
};
