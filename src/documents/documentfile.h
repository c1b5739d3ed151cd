// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/textlimit.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// How a document's file holds its text, kept so that saving writes the file
// back the way it came.
struct DocumentFormat
{
    enum class Encoding { Utf8, Utf8WithBom, Windows1252 };
    enum class LineEnding { LF, CRLF, CR };

    // A new document.
    Encoding encoding = Encoding::Utf8;
    LineEnding lineEnding = LineEnding::LF;

    friend bool operator==(const DocumentFormat &, const DocumentFormat &) = default;
};

// A document's file: its bytes and the text area's text (CR for every line
// break). A file read and written unchanged comes back byte for byte, apart
// from one line ending added to a text that does not end with one.
namespace DocumentFile {

// Larger files are refused, and so are files holding a longer text than
// the editor takes.
constexpr qint64 MaximumSize = TextLimit::LongestFile;

struct Decoded
{
    QString text;
    DocumentFormat format;
};

// UTF-8 (with or without BOM) when the bytes are exactly that; otherwise
// Windows-1252, which holds any bytes at all. The line ending is the file's
// most common one.
Decoded decode(QByteArrayView bytes);

// The bytes of the text in the format, ending with one line ending. A
// Windows-1252 text holding a character Windows-1252 cannot hold is encoded
// as UTF-8 without BOM instead, and the format changed to say so.
QByteArray encode(QStringView text, DocumentFormat &format);

enum class ReadError { None, CannotOpen, TooLarge };

// Nothing when the path is missing, a folder, unreadable or too large.
std::optional<Decoded> read(const QString &path, ReadError *error = nullptr);

// Replaces the file as a whole or not at all: a failed write leaves an
// existing file as it was. The format is changed as by encode().
bool write(const QString &path, QStringView text, DocumentFormat &format);

} // namespace DocumentFile
