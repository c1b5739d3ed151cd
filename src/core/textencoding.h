// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

// The text encoding of a document, of a dictionary's word lists and of the
// user dictionary.
// Character codes, and which characters a dictionary can hold at all, are those
// of this encoding: in a one-byte encoding the byte, otherwise the Unicode value.
class TextEncoding final
{
public:
    // The encoding of that internet name (letter case disregarded), or null
    // when the platform knows none.
    static std::shared_ptr<const TextEncoding> forName(QStringView name);
    // Mac Roman, internet name "macintosh": the dictionaries' default.
    static std::shared_ptr<const TextEncoding> macRoman();

    QString name() const { return m_name; }

    QString decode(QByteArrayView bytes) const;
    // Nothing when some character cannot be held; *badIndex then tells which.
    std::optional<QByteArray> encode(QStringView text, qsizetype *badIndex = nullptr) const;

    bool canHold(QChar c) const;
    // The character's code in this encoding; -1 when it cannot be held.
    int code(QChar c) const;
    // The text as this encoding holds it: a character it cannot hold becomes
    // "?" (one per UTF-16 unit, so offsets stay the same).
    QString fold(QStringView text) const;

private:
    enum class Kind { SingleByte, Utf8, Converter };

    TextEncoding(Kind kind, QString name);
    static std::shared_ptr<const TextEncoding> singleByte(QString name,
                                                          const std::array<char16_t, 256> &table);
    static std::shared_ptr<const TextEncoding> converter(const QByteArray &name);

    // One character: one UTF-16 unit or a surrogate pair.
    bool converterCanHold(QStringView character) const;

    Kind m_kind;
    QString m_name;
    QByteArray m_converterName;
    std::array<char16_t, 256> m_toUnicode{};
    std::vector<qint16> m_fromUnicode; // by UTF-16 unit; -1 when not held
    // A converter's answers, learnt one UTF-16 unit at a time, so that text is
    // judged without making a converter per character: 0 unknown, 1 held,
    // 2 not held. Encodings are shared, hence atomic.
    mutable std::unique_ptr<std::atomic<qint8>[]> m_held;
};
