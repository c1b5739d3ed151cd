// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The text of Merrivox.ini: groups of "key=value" lines, UTF-8, as QSettings
// writes them for the plain values we keep (flags, numbers, short names), so
// that a file written by either reads the same in both. A line that is
// neither a group nor a value, or a comment, is passed over.
class IniFile final
{
public:
    static IniFile parse(const QByteArray &bytes);
    QByteArray bytes() const;

    std::optional<QString> value(const QString &group, const QString &key) const;
    void setValue(const QString &group, const QString &key, const QString &value);

    bool operator==(const IniFile &) const = default;

private:
    struct Entry
    {
        QString key;
        QString value;
        bool operator==(const Entry &) const = default;
    };
    struct Group
    {
        QString name;
        QList<Entry> entries;
        bool operator==(const Group &) const = default;
    };
    QList<Group> m_groups;
};
