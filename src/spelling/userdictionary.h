// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spelling/wordlist.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <filesystem>

class TextEncoding;

// The user's own words, one per line, shared by all languages. Lookups use the
// words as last read; another program's changes to the file are taken in when
// asked to notice them, once per check step, so that a lookup never touches
// the file.
class UserDictionary final
{
public:
    static inline const QString fileName = QStringLiteral("MagicSpeller user dict");

    // Whose words a file beside the dictionaries may hold. On a shared
    // computer that folder may be writable by every child, so a file there
    // counts only when it is a regular file (never a link, symbolic or hard:
    // a file with a second name is refused anywhere), writable by its
    // owner alone, and owned by the user or by someone the user trusts: the
    // administrator, or whoever owns the folder (the teacher who set it up).
    enum class Standing {
        Missing,
        Own,     // the user's own: read and added to
        Shared,  // a list the teacher set up: read only
        Refused, // a link, something not a file, another's or writable by others
    };
    // currentUser: the user the program runs as (a seam for the tests).
    static Standing standing(const QString &path, uint currentUser);
    static uint currentUser();

    // Own: the user's file beside the dictionaries, read and added to while
    // its standing stays Own. Shared: read only, while it stays Shared.
    // Private: the user's file in the user's own data folder.
    enum class Use { Own, Shared, Private };
    explicit UserDictionary(QString path, Use use = Use::Own, uint user = currentUser());

    QString path() const { return m_path; }

    // A child adds a few hundred words, a teacher's list a few thousand: a
    // file beyond this is no list of words, and is not read, so that it
    // cannot fill the memory.
    static constexpr qint64 maxSize = 10 * 1024 * 1024;

    // Creates it empty when missing.
    bool ensureExists() const;
    bool isReadable() const;
    bool isTooLarge() const;

    // Its words in the dictionary's encoding, as last read (read now when
    // nothing was read yet); none when it cannot be read or is too large.
    const WordList &words(const TextEncoding &encoding);

    // Reads the file again when it is no longer the file that was read, or
    // its size or modification time differ from those read.
    void noticeChanges();

    // Appends the word as one new line, seen by the next lookup. On failure
    // the file is left as it was.
    bool append(QStringView word, const TextEncoding &encoding, QString *error = nullptr);

private:
    struct Stamp
    {
        bool exists = false;
        qint64 size = 0;
        std::filesystem::file_time_type modified{};
        // Which file it is: a file put in place by rename may match the old
        // one in size and time.
        QDateTime born;
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const Stamp &) const = default;
    };
    Stamp stamp() const;
    // Whether the open file may be read as this dictionary.
    bool mayRead(int fd) const;
    // The stamp is taken before the bytes are read, so that a change made
    // while reading is noticed the next time.
    void read(const Stamp &now);

    QString m_path;
    std::filesystem::path m_fsPath;
    Use m_use;
    uint m_user;
    WordList m_words;
    QByteArray m_bytes;
    const TextEncoding *m_encoding = nullptr;
    Stamp m_stamp;
    bool m_read = false;
};
