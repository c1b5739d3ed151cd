// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzsupport.h"

#include "core/textencoding.h"
#include "spelling/dictionarybuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unicode/ucnv.h>

using namespace Qt::StringLiterals;

namespace Fuzz {

// Called through FUZZ_CHECK, which passes the condition's source text and its place, so detail
// only has to describe the input.
void fail(const char *condition, const char *file, int line, const QString &detail)
{
    std::fprintf(stderr, "\n==== property failed: %s\n     at %s:%d\n     %s\n", condition, file,
                 line, detail.toUtf8().constData());
    // abort() need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

QString shown(QStringView text)
{
    QString out;
    // Goes by UTF-16 units, not characters: U+1F600 shows as "U+d83d U+de00", and a lone surrogate
    // stays visible. Text past 200 units is cut.
    for (qsizetype i = 0; i < text.size() && i < 200; ++i)
        out += u"U+%1 "_s.arg(uint(text[i].unicode()), 4, 16, QChar(u'0'));
    return u"\u201C"_s + text.left(200).toString() + u"\u201D ["_s + out.trimmed() + u']';
}

QString shown(QByteArrayView bytes)
{
    // first() must not be asked for more bytes than there are, hence the minimum.
    return QString::fromLatin1(
        bytes.first(std::min<qsizetype>(bytes.size(), 200)).toByteArray().toHex(' '));
}

const std::vector<std::shared_ptr<const TextEncoding>> &builderEncodings()
{
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const auto encodings = [] {
        // Ours first, then the platform's converters (ICU, as Qt uses them).
        QStringList names{u"macintosh"_s,   u"windows-1252"_s, u"ISO-8859-1"_s,
                          u"ISO-8859-15"_s, u"US-ASCII"_s,     u"UTF-8"_s};
        for (int32_t i = 0; i < ucnv_countAvailable(); ++i) {
            const char *name = ucnv_getAvailableName(i);
            names.append(QString::fromLatin1(name));
            // Its internet names too: ICU's own may hold options ("…,locale=ja").
            for (const char *standard : {"IANA", "MIME"}) {
                // ICU calls do nothing when handed an error code that already holds a failure, so
                // each lookup starts with a fresh one.
                UErrorCode error = U_ZERO_ERROR;
                if (const char *alias = ucnv_getStandardName(name, standard, &error);
                    alias && U_SUCCESS(error))
                    names.append(QString::fromLatin1(alias));
            }
        }
        std::vector<std::shared_ptr<const TextEncoding>> usable;
        for (const QString &name : std::as_const(names)) {
            auto encoding = TextEncoding::forName(name);
            // Shared pointers compare by address: two names count as one encoding when forName
            // gives the same object for both.
            if (encoding && DictionaryBuilder::canUse(*encoding) &&
                std::find(usable.begin(), usable.end(), encoding) == usable.end())
                usable.push_back(std::move(encoding));
        }
        std::fprintf(stderr, "%zu encodings the dictionary builder accepts\n", usable.size());
        if (usable.size() < 6)
            std::abort();
        return usable;
    }();
    return encodings;
}

QString scratchFolder()
{
    // The destructor removes the folder on a normal exit; abort() runs no destructors, so after a
    // failed property the files stay.
    static QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no scratch folder: %s\n", folder.errorString().toUtf8().constData());
        std::abort();
    }
    return folder.path();
}

QByteArray wordList()
{
    QFile file(QStringLiteral(MERRIVOX_FUZZ_WORDS));
    // Ends the run, since an empty list would look like a list without words.
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", MERRIVOX_FUZZ_WORDS);
        std::abort();
    }
    return file.readAll();
}

QString text(QByteArrayView bytes, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(bytes);
    // An odd last byte is dropped: 5 bytes give 2 units.
    QString out(bytes.size() / 2, Qt::Uninitialized);
    // Low byte first: 3D D8 becomes 0xD83D. Without uchar, a byte from 0x80 up could be
    // sign-extended and overwrite the other half.
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = QChar(char16_t(uchar(bytes[2 * i]) | uchar(bytes[2 * i + 1]) << 8));
    return out;
}

} // namespace Fuzz
