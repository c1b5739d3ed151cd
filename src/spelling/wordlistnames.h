// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class TextEncoding;

// How a dictionary names its word lists: a length class ("letters_2" …
// "letters_14", "letters_15plus") and a range of the first (start lists) or
// last (end lists) character's code: up to "e", "f" to "o", "p" and above.
namespace WordListNames {

QString lengthClass(qsizetype length);
int rangeIndex(int code);  // 0, 1 or 2
QString rangeOf(int code); // "_a_e", "_f_o" or "_p_z"

// The lists of a lower-cased word.
QString startList(QStringView loweredWord, const TextEncoding &encoding);
QString endList(QStringView loweredWord, const TextEncoding &encoding);
// The same lists of another length class, chosen by this word's characters.
QString startList(const QString &lengthClass, QStringView loweredWord,
                  const TextEncoding &encoding);
QString endList(const QString &lengthClass, QStringView loweredWord, const TextEncoding &encoding);

// All 84, in the order a dictionary holds them: per length class the ranges
// in order, each with its start list before its end list.
const QStringList &all();
// The place in all() of the list for a word of that length whose first (start
// list) or last (end list) lower-cased character has that code.
qsizetype index(qsizetype length, int code, bool end);

} // namespace WordListNames
