// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>

class QIODevice;
class TextEncoding;

// Makes a dictionary file from words: every word of two or more characters
// goes into its start list and its end list, in the order it was added.
class DictionaryBuilder final
{
public:
    // markEncoding writes the item "encoding=<name>" first; without it the
    // dictionary is read as Mac Roman.
    DictionaryBuilder(std::shared_ptr<const TextEncoding> encoding, bool markEncoding);

    // Whether a dictionary can be written in the encoding so that it reads
    // back word by word: its name must fit the marker, its line end must be
    // the one byte 10, and words must not change the bytes that follow them
    // (as a byte order mark or a shift state would). False, with the reason,
    // when not.
    static bool canUse(const TextEncoding &encoding, QString *why = nullptr);

    // False, with the reason, when the word holds a control character, the
    // encoding cannot hold it, or the lists would grow past what the program
    // reads (DictionaryLists::maxTotalSize).
    bool addWord(QStringView word, QString *error = nullptr);
    // A UTF-8 word list, one word per line (LF, CR LF or CR); blanks around a
    // word are dropped. Read a piece at a time and refused at its first bad
    // line, so that no file makes the builder hold more than the lists.
    bool addWordList(QIODevice &device, QString *error = nullptr);

    // Longer lines are no words: far more than the longest word of any language.
    static constexpr qsizetype maxLineSize = 4096;

    // Written whole or not at all.
    bool write(const QString &path, QString *error = nullptr) const;

    qsizetype wordCount() const { return m_wordCount; }

private:
    std::shared_ptr<const TextEncoding> m_encoding;
    bool m_markEncoding;
    std::array<QByteArray, 84> m_lists; // in the order WordListNames::all() gives
    qsizetype m_wordCount = 0;
    qint64 m_listBytes = 0;
};
