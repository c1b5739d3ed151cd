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

    explicit UserDictionary(QString path);

    QString path() const { return m_path; }

    // Creates it empty when missing.
    bool ensureExists() const;
    bool isReadable() const;

    // Its words in the dictionary's encoding, as last read (read now when
    // nothing was read yet); none when it cannot be read.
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
    // The stamp is taken before the bytes are read, so that a change made
    // while reading is noticed the next time.
    void read(const Stamp &now);

    QString m_path;
    std::filesystem::path m_fsPath;
    WordList m_words;
    QByteArray m_bytes;
    const TextEncoding *m_encoding = nullptr;
    Stamp m_stamp;
    bool m_read = false;
};
