// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/flitetext.h"

#include <QChar>
#include <QStringView>

namespace {

// The ASCII a code point is read as; empty for one Flite cannot say.
QByteArray asciiFor(char32_t c)
{
    // A carriage return is a line break of its own, so "\r\n" gives two newlines, each with its
    // own code point.
    if (c == U'\r' || c == U'\n')
        return "\n";
    if (c == U'\t')
        return " ";
    if (c >= 0x20 && c < 0x7F)
        return QByteArray(1, char(c));
    switch (c) {
    case U'\u2018': case U'\u2019': case U'\u201A': case U'\u201B': case U'\u2032':
        return "'";
    case U'\u201C': case U'\u201D': case U'\u201E': case U'\u201F': case U'\u2033':
    case U'\u00AB': case U'\u00BB': case U'\u2039': case U'\u203A':
        return "\"";
    case U'\u2010': case U'\u2011': case U'\u2012': case U'\u2212':
        return "-";
    // The spaces keep joined words apart: "one—two" becomes "one - two", its three new bytes all
    // pointing at the dash.
    case U'\u2013': case U'\u2014': case U'\u2015':
        return " - ";
    case U'\u2026':
        return "...";
    case U'\u00DF': return "ss";
    case U'\u00C6': return "AE";
    case U'\u00E6': return "ae";
    case U'\u0152': return "OE";
    case U'\u0153': return "oe";
    case U'\u00D8': return "O";
    case U'\u00F8': return "o";
    case U'\u0141': return "L";
    case U'\u0142': return "l";
    case U'\u0110': case U'\u00D0': return "D";
    case U'\u0111': case U'\u00F0': return "d";
    case U'\u00DE': return "Th";
    case U'\u00FE': return "th";
    default:
        break;
    }
    // A letter with marks: its base letter, when that is ASCII.
    const QString decomposed = QChar::decomposition(c);
    if (!decomposed.isEmpty()) {
        // U+00E9 decomposes into "e" and a combining accent, so the first code point gives "e".
        const char32_t base = decomposed.toUcs4().value(0);
        if (base >= 0x20 && base < 0x7F && QChar::isLetterOrNumber(base))
            return QByteArray(1, char(base));
    }
    // A space rather than nothing, so that the neighbours do not run together.
    return " ";
}

} // namespace

// Goes through the text once by code point, so an emoji counts as one, and keeps ascii and
// codePointOf equally long. "…a" gives "...a" with the code points 0, 0, 0, 1.
FliteText FliteText::from(const QString &text)
{
    FliteText converted;
    qint64 codePoint = 0;
    qint64 wordStart = -1;
    bool wordSaid = false;
    // A wordStart of -1 means no word is open, so a run of spaces records nothing.
    const auto endWord = [&] {
        if (wordStart >= 0 && !wordSaid)
            converted.silentWords.push_back(wordStart);
        wordStart = -1;
        wordSaid = false;
    };
    for (const char32_t c : QStringView(text).toUcs4()) {
        const QByteArray ascii = asciiFor(c);
        converted.ascii += ascii;
        converted.codePointOf.insert(converted.codePointOf.end(), std::size_t(ascii.size()),
                                     codePoint);
        // Asks the original character, not its ASCII: an emoji becomes a space there, yet has to
        // count as a word to be listed as silent.
        if (QChar::isSpace(c)) {
            endWord();
        } else {
            if (wordStart < 0)
                wordStart = codePoint;
            for (const char byte : ascii)
                wordSaid = wordSaid || QChar::isLetterOrNumber(char32_t(byte));
        }
        ++codePoint;
    }
    // The last word may have no space after it to close it.
    endWord();
    converted.codePoints = codePoint;
    return converted;
}

// A negative byte also gives the count of code points, and the end of ascii maps to the end of the
// text.
qint64 FliteText::codePointAt(qsizetype byte) const
{
    return byte >= 0 && byte < qsizetype(codePointOf.size()) ? codePointOf[std::size_t(byte)]
                                                              : codePoints;
}

// A part ends after a sentence's end or a line break and the spaces after
// them. One that would grow past its length is cut before: after its last
// comma, semicolon or colon where it has one, else at its last space, else
// (a run of letters without one) where it reaches its length.
std::vector<FliteText::Span> FliteText::parts() const
{
    const qsizetype size = ascii.size();
    const auto isBreak = [&](qsizetype i) {
        return i < size && (ascii.at(i) == ' ' || ascii.at(i) == '\n');
    };
    std::vector<Span> spans;
    qsizetype begin = 0;
    // Blank lines and signs before the first words are no first part.
    bool anyWord = false;
    while (begin < size) {
        const qsizetype longest = anyWord ? LongestPart : FirstPart;
        qsizetype end = size;
        bool pause = true;
        qsizetype afterPhrase = -1;
        qsizetype atSpace = -1;
        for (qsizetype i = begin; i < size; ++i) {
            const char c = ascii.at(i);
            if (c == '\n' || ((c == '.' || c == '!' || c == '?') && isBreak(i + 1))) {
                end = i + 1;
                break;
            }
            if (i - begin >= longest) {
                end = afterPhrase > 0 ? afterPhrase : atSpace > begin ? atSpace : i;
                pause = end == afterPhrase;
                break;
            }
            if ((c == ',' || c == ';' || c == ':') && isBreak(i + 1) && i - begin >= longest / 4)
                afterPhrase = i + 1;
            if (c == ' ')
                atSpace = i;
        }
        while (isBreak(end))
            ++end;
        spans.push_back({begin, end, pause});
        for (qsizetype i = begin; i < end && !anyWord; ++i)
            anyWord = QChar::isLetterOrNumber(char32_t(ascii.at(i)));
        begin = end;
    }
    return spans;
}
