// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/documentfile.h"

#include "core/textencoding.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace DocumentFile {

namespace {

using Encoding = DocumentFormat::Encoding;
using LineEnding = DocumentFormat::LineEnding;

constexpr char16_t CR = u'\r';
constexpr char16_t LF = u'\n';
constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

const TextEncoding &windows1252()
{
    static const auto encoding = TextEncoding::forName(u"windows-1252");
    return *encoding;
}

constexpr qsizetype ChunkSize = 64 * 1024;

// Whether the text encodes to exactly these bytes in UTF-8, compared a
// chunk at a time rather than through a copy of the whole file.
bool encodesTo(QStringView text, QByteArrayView bytes)
{
    QStringEncoder encoder(QStringEncoder::Utf8);
    std::vector<char> buffer(size_t(encoder.requiredSpace(ChunkSize)));
    qsizetype matched = 0;
    for (qsizetype at = 0; at < text.size(); at += ChunkSize) {
        const QStringView chunk = text.sliced(at, std::min(ChunkSize, text.size() - at));
        const qsizetype size = encoder.appendToBuffer(buffer.data(), chunk) - buffer.data();
        if (size > bytes.size() - matched ||
            std::memcmp(buffer.data(), bytes.data() + matched, size_t(size)) != 0)
            return false;
        matched += size;
    }
    return matched == bytes.size() && !encoder.hasError();
}

// The text, when the bytes are UTF-8 that decodes and encodes back to exactly
// the same bytes (so no invalid, overlong or surrogate sequences) and that the
// text area keeps as it is.
std::optional<QString> exactUtf8(QByteArrayView bytes)
{
    // A second BOM is text, a zero-width no-break space.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype at = 0; at < bytes.size(); at += ChunkSize) {
        out = decoder.appendToBuffer(out, bytes.sliced(at, std::min(ChunkSize, bytes.size() - at)));
        // A file in another encoding mostly shows it early.
        if (decoder.hasError())
            return std::nullopt;
    }
    text.truncate(out - text.constData());
    if (!encodesTo(text, bytes))
        return std::nullopt;
    // The text area turns these two into paragraph breaks.
    if (text.contains(QChar(0xFDD0)) || text.contains(QChar(0xFDD1)))
        return std::nullopt;
    return text;
}

struct LineBreaks
{
    qsizetype crlf = 0;
    qsizetype cr = 0;
    qsizetype lf = 0;

    LineEnding mostCommon() const
    {
        if (lf >= crlf && lf >= cr)
            return LineEnding::LF;
        return crlf >= cr ? LineEnding::CRLF : LineEnding::CR;
    }
};

// Makes every CRLF, CR and LF one CR, in place, counting each kind.
LineBreaks toCarriageReturns(QString &text)
{
    LineBreaks counts;
    const qsizetype size = text.size();
    char16_t *chars = reinterpret_cast<char16_t *>(text.data());
    qsizetype out = 0;
    for (qsizetype in = 0; in < size; ++in) {
        char16_t c = chars[in];
        if (c == CR) {
            if (in + 1 < size && chars[in + 1] == LF) {
                ++counts.crlf;
                ++in;
            } else {
                ++counts.cr;
            }
        } else if (c == LF) {
            ++counts.lf;
            c = CR;
        }
        chars[out++] = c;
    }
    text.truncate(out);
    return counts;
}

QByteArrayView bytesOf(LineEnding ending)
{
    switch (ending) {
    case LineEnding::LF:
        break;
    case LineEnding::CRLF:
        return "\r\n";
    case LineEnding::CR:
        return "\r";
    }
    return "\n";
}

} // namespace

Decoded decode(QByteArrayView bytes)
{
    Decoded decoded;
    const bool bom = bytes.startsWith(Utf8Bom);
    if (auto text = exactUtf8(bom ? bytes.sliced(Utf8Bom.size()) : bytes)) {
        decoded.text = std::move(*text);
        decoded.format.encoding = bom ? Encoding::Utf8WithBom : Encoding::Utf8;
    } else {
        // Every byte is one character here, so any file comes back as it was.
        decoded.text = windows1252().decode(bytes);
        decoded.format.encoding = Encoding::Windows1252;
    }
    decoded.format.lineEnding = toCarriageReturns(decoded.text).mostCommon();
    return decoded;
}

QByteArray encode(QStringView text, DocumentFormat &format)
{
    std::optional<QByteArray> body;
    if (format.encoding == Encoding::Windows1252) {
        body = windows1252().encode(text);
        // Rather a file in another encoding than a lost character.
        if (!body)
            format.encoding = Encoding::Utf8;
    }
    if (!body)
        body = text.toUtf8();

    // In both encodings byte 13 is CR and nothing else.
    const QByteArrayView ending = bytesOf(format.lineEnding);
    const QByteArrayView prefix =
        format.encoding == Encoding::Utf8WithBom ? Utf8Bom : QByteArrayView();
    const bool addEnding = text.isEmpty() || text.back() != CR;
    const qsizetype breaks = body->count('\r');
    QByteArray bytes(prefix.size() + body->size() + breaks * (ending.size() - 1) +
                         (addEnding ? ending.size() : 0),
                     Qt::Uninitialized);

    char *out = std::copy(prefix.begin(), prefix.end(), bytes.data());
    const char *in = body->cbegin();
    const char *const end = body->cend();
    while (in != end) {
        const auto *brk = static_cast<const char *>(std::memchr(in, '\r', size_t(end - in)));
        out = std::copy(in, brk ? brk : end, out);
        if (!brk)
            break;
        out = std::copy(ending.begin(), ending.end(), out);
        in = brk + 1;
    }
    if (addEnding)
        std::copy(ending.begin(), ending.end(), out);
    return bytes;
}

std::optional<Decoded> read(const QString &path, ReadError *error)
{
    const auto fail = [error](ReadError why) {
        if (error)
            *error = why;
        return std::optional<Decoded>();
    };
    // Folders, and pipes or devices that would block or never end.
    if (!QFileInfo(path).isFile())
        return fail(ReadError::CannotOpen);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(ReadError::CannotOpen);
    if (file.size() > MaximumSize)
        return fail(ReadError::TooLarge);
    // A file may hold more than its size said (one that grows, or in /proc).
    const QByteArray bytes = file.read(MaximumSize + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(ReadError::CannotOpen);
    if (bytes.size() > MaximumSize)
        return fail(ReadError::TooLarge);
    Decoded decoded = decode(bytes);
    if (!TextLimit::fits(decoded.text.size(), decoded.text.endsWith(CR)))
        return fail(ReadError::TooLarge);
    if (error)
        *error = ReadError::None;
    return decoded;
}

bool write(const QString &path, QStringView text, DocumentFormat &format)
{
    const QByteArray bytes = encode(text, format);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
#ifdef Q_OS_UNIX
    // The new file is on disk, but its name only once the folder is: after a
    // power cut the old text could come back. (A save killed just before the
    // rename leaves its temporary file beside the document, the old one whole.)
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
#endif
    return true;
}

} // namespace DocumentFile
