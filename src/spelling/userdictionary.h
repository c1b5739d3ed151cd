#pragma once

#include "spelling/wordlist.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <filesystem>

class TextEncoding;

// The user's own words, one per line, shared by all languages. Every lookup
// must see the file as it is now, so the words are read again whenever the
// file may have changed since the last read.
class UserDictionary final
{
public:
    static inline const QString fileName = QStringLiteral("MagicSpeller user dict");

    explicit UserDictionary(QString path);

    QString path() const { return m_path; }

    // Creates it empty when missing.
    bool ensureExists() const;
    bool isReadable() const;

    // Its words read in the dictionary's encoding; none when it cannot be read.
    const WordList &words(const TextEncoding &encoding);

    // Appends the word as one new line. On failure the file is left as it was.
    bool append(QStringView word, const TextEncoding &encoding, QString *error = nullptr);

private:
    struct Stamp
    {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        bool operator==(const Stamp &) const = default;
    };
    Stamp stamp() const;

    QString m_path;
    std::filesystem::path m_fsPath;
    WordList m_words;
    QByteArray m_bytes;
    const TextEncoding *m_encoding = nullptr;
    Stamp m_stamp;
    bool m_valid = false;
    // Set while the file's time is too recent to tell a later change within the
    // same clock tick apart; the content is then compared on every lookup.
    bool m_recent = false;
};
