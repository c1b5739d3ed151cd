// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

// Words a children's program must never offer as a spelling suggestion or
// read aloud as one: slurs, swear words, sexual words, per language. The
// lists live in data/dictionaries/unsuitable/. Checking is not affected: a
// child's own word is never flagged for being on the list.
class UnsuitableWords final
{
public:
    UnsuitableWords() = default;

    // The list for the dictionary file of one of the seven languages (by its
    // name); an empty list for any other dictionary.
    static UnsuitableWords forDictionaryFile(const QString &path);
    // The list of a language by its code ("US", "French", ...).
    static UnsuitableWords forLanguage(const QString &code);

    // Letter case disregarded.
    bool contains(QStringView word) const;
    qsizetype size() const { return m_words.size(); }

private:
    QSet<QString> m_words;
};
