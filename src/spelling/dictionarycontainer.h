// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct zip;

// A dictionary file: one ZIP archive of named text items at its root, opened
// read-only.
class DictionaryContainer final
{
public:
    // Null, with the reason in *error, when the file is missing or no whole
    // ZIP archive.
    static std::unique_ptr<DictionaryContainer> open(const QString &path, QString *error = nullptr);
    ~DictionaryContainer();
    DictionaryContainer(const DictionaryContainer &) = delete;
    DictionaryContainer &operator=(const DictionaryContainer &) = delete;

    QString path() const { return m_path; }

    // The names of the root items, in the archive's order.
    QStringList itemNames() const;
    // The name in the first "encoding=<name>" item (read up to a second "="),
    // in any letter case; none when no item names an encoding.
    std::optional<QString> encodingName() const;

    enum class Read { Ok, Missing, Damaged };
    // The item's bytes; a damaged item gives its reason in *error.
    Read readItem(const QString &name, QByteArray *bytes, QString *error = nullptr) const;

    // A word list is a few megabytes at most; anything far larger is no list.
    static constexpr qint64 maxItemSize = 64 * 1024 * 1024;

private:
    DictionaryContainer(zip *archive, QString path);

    zip *m_zip;
    QString m_path;
};
