// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spelling/spellinghost.h"
#include "spelling/wordlist.h"

#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <unordered_map>

class DictionaryContainer;
class TextEncoding;

// The word lists of one open dictionary, each read and decoded once, when it
// is first asked for. A missing list is an empty one.
class DictionaryLists final
{
public:
    DictionaryLists(std::unique_ptr<DictionaryContainer> container,
                    std::shared_ptr<const TextEncoding> encoding, SpellingReporter report);
    ~DictionaryLists();

    const DictionaryContainer &container() const { return *m_container; }
    const WordList &list(const QString &name);
    // The list at that place of WordListNames::all().
    const WordList &list(qsizetype index);

    // The first damaged list met, with what is wrong ("item: reason"); empty
    // while none was.
    QString damage() const { return m_damage; }

    // What all the lists of one dictionary may come to once inflated: the
    // largest we ship (Italian, French) come to about 21 MB. Beyond it a
    // dictionary counts as damaged, so that a small file cannot make a check
    // take gigabytes.
    static constexpr qint64 maxTotalSize = 64 * 1024 * 1024;

private:
    std::unique_ptr<DictionaryContainer> m_container;
    std::shared_ptr<const TextEncoding> m_encoding;
    SpellingReporter m_report;
    struct NameHash
    {
        size_t operator()(const QString &name) const { return qHash(name); }
    };
    // Node-based, so a list handed out stays where it is while others are added.
    std::unordered_map<QString, WordList, NameHash> m_lists;
    std::array<const WordList *, 84> m_byIndex{};
    QString m_damage;
    qint64 m_inflated = 0;
};
