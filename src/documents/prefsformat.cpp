// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/prefsformat.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace PrefsFormat {

// Translates between the preferences file's bytes and its nine positional lines, and between
// single lines and the values they hold. lines() pads short input, so its callers may index each
// line up to LineCount - 1 without a check. The value readers fall back to 0, false or nothing on
// text they cannot use, and leave the choice of a default to the caller.
QStringList defaults()
{
    return {u"25"_s, u"0"_s, u"Sam"_s, u"False"_s, u"&hE6E6E6"_s, u"&h000000"_s, u"&hFFFFFF"_s,
            u"US"_s, u"No Highlight"_s};
}

QStringList lines(QByteArrayView file)
{
    QStringList result;
    qsizetype start = 0;
    while (result.size() < LineCount && start < file.size()) {
        qsizetype end = start;
        while (end < file.size() && file[end] != '\n' && file[end] != '\r')
            ++end;
        result.append(QString::fromUtf8(file.sliced(start, end - start)));
        // CR LF is one line end. Without this step "25\r\n0" would give an empty line between 25
        // and 0 and shift every later setting.
        if (end + 1 < file.size() && file[end] == '\r' && file[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    while (result.size() < LineCount)
        result.append(QString());
    return result;
}

QByteArray file(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

int leadingNumber(QStringView line)
{
    line = line.trimmed();
    bool negative = false;
    if (!line.isEmpty() && (line.front() == u'-' || line.front() == u'+')) {
        negative = line.front() == u'-';
        line = line.sliced(1);
    }
    // Digits after a decimal point are cut off, as truncation toward zero would.
    constexpr qint64 limit = std::numeric_limits<int>::max();
    qint64 value = 0;
    for (QChar c : line) {
        if (c < u'0' || c > u'9')
            break;
        // Clamped at each digit, so a digit run of any length cannot overflow the 64-bit value.
        value = std::min(value * 10 + (c.unicode() - u'0'), limit);
    }
    return int(negative ? -value : value);
}

bool isTrue(QStringView line)
{
    return line.compare(u"True", Qt::CaseInsensitive) == 0;
}

std::optional<quint32> colour(QStringView line)
{
    line = line.trimmed();
    // Ten characters leave eight hexadecimal digits, the most 32 bits can hold; the mask below
    // then turns &hFF102030 into 0x102030.
    if (!line.startsWith(u"&h", Qt::CaseInsensitive) || line.size() < 3 || line.size() > 10)
        return std::nullopt;
    bool ok = false;
    const uint value = line.sliced(2).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return value & 0xFFFFFF;
}

QString colourLiteral(quint32 rgb)
{
    return u"&h"_s + QString::number(rgb & 0xFFFFFF, 16).rightJustified(6, u'0').toUpper();
}

} // namespace PrefsFormat
