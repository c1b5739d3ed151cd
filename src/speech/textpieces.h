// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

class TextArea;

// How reading cuts the text into words and sentences, one character at a
// time from the text area; the typing echo cuts the same way.
namespace TextPieces {

// A character that ends a word: a line break, a space, or one of the
// characters that end the text in old files.
bool isWordBreak(const QString &c);
// A character that ends a sentence: a line break, «.», «!», «?», or one of
// the characters that end the text in old files.
bool isSentenceBreak(const QString &c);
// A straight or a curly apostrophe.
bool isApostrophe(QChar c);
bool isApostrophe(const QString &c);
// A letter or digit, or an apostrophe between two of them: part of a word.
bool inWord(const TextArea &memo, qint64 at);
// The text from begin to end (0-based, exclusive), without copying the whole
// text.
QString textBetween(const TextArea &memo, qint64 begin, qint64 end);

} // namespace TextPieces
