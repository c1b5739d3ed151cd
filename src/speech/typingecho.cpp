// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/typingecho.h"

#include "platform/textarea.h"
#include "settings/editorsettings.h"
#include "settings/switches.h"
#include "speech/textpieces.h"

using namespace Qt::StringLiterals;
using namespace TextPieces;

namespace TypingEcho {

namespace {

// A run of letters longer than this is no word to say, and a sentence is
// said from at most about this many characters before its end: a paragraph
// without a full stop, or a pasted string of letters, is never scanned or
// spoken whole at a key.
constexpr qint64 LongestWord = 100;
constexpr qint64 LongestSentence = 600;

bool isFullStop(const QString &c)
{
    return c == u"." || c == u"!" || c == u"?";
}

bool isSpaceOrBreak(QChar c)
{
    return c.isSpace() || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The word that ends at a separator typed at offset: apostrophes just before
// it, which may yet have been inside the word, are left out.
QString wordBefore(const TextArea &memo, qint64 offset)
{
    qint64 end = offset;
    while (end > 0 && isApostrophe(memo.characterAt(end - 1)))
        --end;
    qint64 begin = end;
    while (begin > 0 && inWord(memo, begin - 1)) {
        if (end - begin == LongestWord)
            return {};
        --begin;
    }
    return textBetween(memo, begin, end);
}

// The sentence that ends just before offset (the character there ended it):
// from the end of the sentence before, as reading cuts sentences.
QString sentenceBefore(const TextArea &memo, qint64 offset)
{
    qint64 begin = offset;
    // Its own full stops belong to it («Really?!»).
    while (begin > 0 && isFullStop(memo.characterAt(begin - 1)))
        --begin;
    while (begin > 0 && !isSentenceBreak(memo.characterAt(begin - 1))) {
        const qint64 length = offset - begin;
        if (length >= 2 * LongestSentence ||
            (length >= LongestSentence && isWordBreak(memo.characterAt(begin - 1))))
            break;
        --begin;
    }
    const QString sentence = textBetween(memo, begin, offset).trimmed();
    for (const QChar c : sentence) {
        if (c.isLetterOrNumber())
            return sentence;
    }
    return {};
}

} // namespace

Switches read(const EditorSettings &settings)
{
    const FeatureSwitches &on = settings.switches();
    return {on.echoLetters.value(), on.echoWords.value(), on.echoSentences.value()};
}

std::optional<Echo> forTyped(const TextArea &memo, qint64 offset, const QString &typed,
                             const Switches &on)
{
    if (typed.isEmpty())
        return std::nullopt;
    // The key's own character is the last one typed: an emoji is two halves
    // in the text, and the word before it ends where its first half is.
    qsizetype last = typed.size() - 1;
    char32_t code = typed.back().unicode();
    if (last > 0 && typed.back().isLowSurrogate() && typed.at(last - 1).isHighSurrogate())
        code = QChar::surrogateToUcs4(typed.at(--last), typed.back());
    const qint64 at = offset + last;
    const QChar c = typed.at(last);
    const bool ends = !QChar::isLetterOrNumber(code) && !isApostrophe(c);

    if (on.sentences && ends) {
        const bool afterFullStop = isSpaceOrBreak(c) && isFullStop(memo.characterAt(at - 1));
        if (c == u'\r' || afterFullStop) {
            const QString sentence = sentenceBefore(memo, at);
            if (!sentence.isEmpty())
                return Echo{sentence, false};
        }
    }
    if (on.words && ends) {
        const QString word = wordBefore(memo, at);
        if (!word.isEmpty())
            return Echo{word, false};
    }
    if (on.letters && !isSpaceOrBreak(c)) {
        if (typed.size() == 1)
            return Echo{typed, true};
        return Echo{typed, false};
    }
    return std::nullopt;
}

} // namespace TypingEcho
