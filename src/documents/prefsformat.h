// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// The preferences file: nine lines without keys, a value's meaning given by
// its line number alone.
namespace PrefsFormat {

constexpr int LineCount = 9;

// Font size, speaking speed, voice, bold, window colour, text colour, text
// background colour, spelling language, highlight mode: a new user's file.
QStringList defaults();

// The file's first nine lines; a missing line reads as empty, later ones are ignored.
QStringList lines(QByteArrayView file);
QByteArray file(const QStringList &lines);

// The number a line starts with, truncated toward zero; 0 when there is none.
int leadingNumber(QStringView line);
// "True" in any letter case.
bool isTrue(QStringView line);
// "&h" and hexadecimal digits, the low 24 bits red, green, blue (0xRRGGBB);
// nothing for any other line.
std::optional<quint32> colour(QStringView line);
// The form colour() reads: "&h" and six digits.
QString colourLiteral(quint32 rgb);

} // namespace PrefsFormat
