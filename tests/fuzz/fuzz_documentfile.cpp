// SPDX-License-Identifier: GPL-3.0-or-later
// The document reader and writer: any file opens, and saving it unchanged
// gives back its bytes with every line ending made the file's most common one
// and one line ending added when the text lacks it; any text saves in a form
// that opens again as the same text.
//
// Input: byte 0 picks the format to save the text half in (bits 0-1 the
// encoding, bits 2-3 the line ending); the rest is a file, and read as raw
// UTF-16, a text.

#include "core/textencoding.h"
#include "documents/documentfile.h"
#include "fuzzsupport.h"

using namespace Qt::StringLiterals;

namespace {

using Encoding = DocumentFormat::Encoding;
using LineEnding = DocumentFormat::LineEnding;

QByteArray bytesOf(LineEnding ending)
{
    switch (ending) {
    case LineEnding::LF:
        return "\n";
    case LineEnding::CRLF:
        return "\r\n";
    case LineEnding::CR:
        return "\r";
    }
    return {};
}

// Every CR LF, CR and LF of the file made that ending.
QByteArray withEndings(QByteArrayView file, const QByteArray &ending)
{
    QByteArray out;
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (file[i] == '\r' || file[i] == '\n') {
            if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n')
                ++i;
            out += ending;
        } else {
            out += file[i];
        }
    }
    return out;
}

void checkFile(QByteArrayView file)
{
    const DocumentFile::Decoded decoded = DocumentFile::decode(file);
    FUZZ_CHECK(!decoded.text.contains(u'\n'), Fuzz::shown(file));

    const QByteArray ending = bytesOf(decoded.format.lineEnding);
    const bool lacksEnding = decoded.text.isEmpty() || decoded.text.back() != u'\r';
    const QByteArray expected = withEndings(file, ending) + (lacksEnding ? ending : QByteArray());
    DocumentFormat format = decoded.format;
    const QByteArray saved = DocumentFile::encode(decoded.text, format);
    FUZZ_CHECK(format == decoded.format, Fuzz::shown(file));
    FUZZ_CHECK(saved == expected, Fuzz::shown(file) + u"\n     saved as "_s + Fuzz::shown(saved));

    // Opened again, the same text in the same format.
    const DocumentFile::Decoded again = DocumentFile::decode(saved);
    FUZZ_CHECK(again.text == decoded.text + (lacksEnding ? u"\r"_s : QString()), Fuzz::shown(file));
    FUZZ_CHECK(again.format == decoded.format, Fuzz::shown(file));
}

bool wellFormed(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

void checkText(const QString &text, DocumentFormat asked)
{
    DocumentFormat format = asked;
    const QByteArray saved = DocumentFile::encode(text, format);
    // Only a character Windows-1252 cannot hold changes the encoding, to UTF-8.
    FUZZ_CHECK(format.lineEnding == asked.lineEnding, Fuzz::shown(text));
    FUZZ_CHECK(format.encoding == asked.encoding ||
                   (asked.encoding == Encoding::Windows1252 && format.encoding == Encoding::Utf8),
               Fuzz::shown(text));
    const QByteArray ending = bytesOf(format.lineEnding);
    FUZZ_CHECK(saved.endsWith(ending), Fuzz::shown(text));

    // The text area's text holds CR for its breaks, never LF.
    if (text.contains(u'\n'))
        return;
    const QString withEnding = text.endsWith(u'\r') ? text : text + u'\r';
    if (format.encoding == Encoding::Windows1252) {
        static const auto windows1252 = TextEncoding::forName(u"windows-1252");
        const QString back = windows1252->decode(saved);
        FUZZ_CHECK(back == QString(withEnding).replace(u'\r', QString::fromLatin1(ending)),
                   Fuzz::shown(text));
        return;
    }
    // UTF-8 text opens as itself, unless it starts like a BOM or holds what
    // the text area would change (lone surrogates, U+FDD0, U+FDD1).
    if (!wellFormed(text) || text.contains(QChar(0xFDD0)) || text.contains(QChar(0xFDD1)) ||
        (format.encoding == Encoding::Utf8 && text.startsWith(QChar(0xFEFF))))
        return;
    const DocumentFile::Decoded again = DocumentFile::decode(saved);
    FUZZ_CHECK(again.text == withEnding,
               Fuzz::shown(text) + u" opened as "_s + Fuzz::shown(again.text));
    FUZZ_CHECK(again.format == format, Fuzz::shown(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArrayView rest(data + 1, qsizetype(size - 1));
    checkFile(rest);

    DocumentFormat format;
    format.encoding = std::array{Encoding::Utf8, Encoding::Utf8WithBom, Encoding::Windows1252,
                                 Encoding::Utf8}[data[0] & 3];
    format.lineEnding = std::array{LineEnding::LF, LineEnding::CRLF, LineEnding::CR,
                                   LineEnding::LF}[(data[0] >> 2) & 3];
    checkText(Fuzz::text(rest, true), format);
    return 0;
}
