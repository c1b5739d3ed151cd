// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <bitset>
#include <memory>
#include <optional>
#include <vector>

// A dictionary's words by how they sound: each word with its sound key
// (SoundKey), in a file of its own beside the dictionary, made ahead by
// merrivox-dict. The file is read as untrusted: every size is bounded and
// every line checked, and one that fails a check is refused whole.
//
// The lines are looked up where they lie in the file, by halving, so an
// index need not be gone through before its first use: read AsUsed, only
// its heading is checked at once, and each line when a lookup first meets
// it. A lookup that meets a damaged line finds nothing, then or after, and
// damage() says why.
class SoundIndex final
{
public:
    struct Entry
    {
        QByteArray key;
        QString word;
    };

    // The index of a dictionary file: beside it, with ".sound" added.
    static QString pathFor(const QString &dictionaryFile);

    // Writes the entries (in any order) for a dictionary of that language
    // (a voice's tag: "fr", "en-us"); false with the reason on failure.
    static bool write(const QString &path, const QString &language, std::vector<Entry> entries,
                      QString *error);
    enum class Checked { Whole, AsUsed };
    // Null when the file is missing (damage stays empty) or refused (damage
    // says why).
    static std::unique_ptr<SoundIndex> open(const QString &path, QString *damage,
                                            Checked checked = Checked::Whole);
    // The same from the file's bytes.
    static std::unique_ptr<SoundIndex> read(const QByteArray &file, QString *damage,
                                            Checked checked = Checked::Whole);

    QString language() const { return m_language; }
    // The number of words its heading gives (checked when read Whole).
    qsizetype size() const { return m_count; }
    qsizetype bytes() const { return m_text.size(); }
    // What a lookup found damaged; empty while nothing was.
    QString damage() const { return m_damage; }

    struct Found
    {
        QString word;
        bool sameKey = false; // else one edit away
        QByteArray key;
    };
    // The words whose key is this one, then those one edit from it.
    std::vector<Found> near(QByteArrayView key) const;

    static constexpr qint64 maxFileSize = 64 * 1024 * 1024;
    static constexpr qsizetype maxEntries = 8'000'000;
    static constexpr qsizetype maxWordBytes = 128;

private:
    struct Line
    {
        QByteArrayView key;
        QByteArrayView word;
        qsizetype next;
    };

    SoundIndex() = default;
    std::optional<QString> checkWhole() const;
    qsizetype lineStartAt(qsizetype at) const;
    std::optional<Line> lineAt(qsizetype start) const;
    std::optional<Line> keyAt(qsizetype start) const;
    bool collect(QByteArrayView key, bool sameKey, std::vector<Found> &found,
                 qsizetype &from) const;

    QString m_language;
    QByteArray m_text;
    qsizetype m_body = 0; // where the first line starts
    qsizetype m_count = 0;
    std::bitset<128> m_alphabet;
    mutable QString m_damage;
};
