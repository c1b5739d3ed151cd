// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inifile.h"

using namespace Qt::StringLiterals;

namespace {

// QSettings quotes a text that would read back otherwise: with a comma (a
// list), a quote, a backslash, a semicolon or a hash (a comment), or space at
// either end.
bool needsQuotes(const QString &value)
{
    // front() and back() below need a non-empty text. An empty value is written bare as "key=",
    // which parse() reads back as empty.
    if (value.isEmpty())
        return false;
    // parse() trims what follows the equals sign, so unquoted outer spaces would be lost.
    if (value.front().isSpace() || value.back().isSpace())
        return true;
    for (const QChar c : value) {
        if (c == u',' || c == u'"' || c == u'\\' || c == u';' || c == u'#' || c == u'='
            || c.unicode() < 0x20)
            return true;
    }
    return false;
}

QString quoted(const QString &value)
{
    QString text = u"\""_s;
    for (const QChar c : value) {
        // Adds only the backslash; the character itself comes from the last branch below, so a"b
        // is written as "a\"b".
        if (c == u'"' || c == u'\\')
            text += u'\\';
        if (c == u'\n')
            text += u"\\n"_s;
        else if (c == u'\r')
            text += u"\\r"_s;
        else if (c == u'\t')
            text += u"\\t"_s;
        else if (c.unicode() < 0x20)
            continue;
        else
            text += c;
    }
    return text + u'"';
}

QString unquoted(QStringView value)
{
    // The size check stops a lone quote, which both starts and ends with one, from reaching
    // sliced() with a length of -1.
    if (value.size() < 2 || !value.startsWith(u'"') || !value.endsWith(u'"'))
        return value.toString();
    value = value.sliced(1, value.size() - 2);
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        QChar c = value[i];
        // Takes the escaped character in the same step, so the second of two backslashes cannot
        // start another escape. Anything but n, r or t stands for itself, and a backslash at the
        // very end is kept.
        if (c == u'\\' && i + 1 < value.size()) {
            c = value[++i];
            if (c == u'n')
                c = u'\n';
            else if (c == u'r')
                c = u'\r';
            else if (c == u't')
                c = u'\t';
        }
        text += c;
    }
    return text;
}

} // namespace

IniFile IniFile::parse(const QByteArray &bytes)
{
    IniFile file;
    // Holds values that come before the first group header.
    QString group = u"General"_s;
    const QString text = QString::fromUtf8(bytes);
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Trimming also drops the carriage return of a CRLF line end.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.sliced(1, line.size() - 2).trimmed().toString();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // -1 means no equals sign, 0 an empty key.
        if (equals <= 0)
            continue;
        // Splits at the first equals sign: a=b=c gives key a, value b=c. setValue() merges
        // repeated groups and lets the last of duplicate keys win.
        file.setValue(group, line.first(equals).trimmed().toString(),
                      unquoted(line.sliced(equals + 1).trimmed()));
    }
    return file;
}

QByteArray IniFile::bytes() const
{
    QString text;
    for (const Group &group : m_groups) {
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + group.name + u"]\n"_s;
        for (const Entry &entry : group.entries)
            text += entry.key + u'=' + (needsQuotes(entry.value) ? quoted(entry.value) : entry.value)
                    + u'\n';
    }
    return text.toUtf8();
}

// An empty result means the key is missing; a key stored with no text returns an empty string
// instead.
std::optional<QString> IniFile::value(const QString &group, const QString &key) const
{
    for (const Group &g : m_groups) {
        if (g.name != group)
            continue;
        for (const Entry &entry : g.entries) {
            if (entry.key == key)
                return entry.value;
        }
    }
    return std::nullopt;
}

void IniFile::setValue(const QString &group, const QString &key, const QString &value)
{
    auto g = std::find_if(m_groups.begin(), m_groups.end(),
                          [&group](const Group &each) { return each.name == group; });
    if (g == m_groups.end()) {
        m_groups.append({group, {}});
        // Appending may move the list's storage, so the iterator is taken afresh.
        g = std::prev(m_groups.end());
    }
    for (Entry &entry : g->entries) {
        if (entry.key == key) {
            entry.value = value;
            return;
        }
    }
    g->entries.append({key, value});
}
