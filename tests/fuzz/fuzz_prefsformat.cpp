// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences reader: any file gives nine lines, which written and read
// again stay the same; every colour it reads it writes back as itself;
// numbers stay within int.
//
// Input: the file.

#include "documents/prefsformat.h"
#include "fuzzsupport.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView file(data, qsizetype(size));
    const QStringList lines = PrefsFormat::lines(file);
    FUZZ_CHECK(lines.size() == PrefsFormat::LineCount, Fuzz::shown(file));
    FUZZ_CHECK(PrefsFormat::lines(PrefsFormat::file(lines)) == lines, Fuzz::shown(file));

    for (const QString &line : lines) {
        FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u'\r'), Fuzz::shown(file));
        const int number = PrefsFormat::leadingNumber(line);
        // What a number line says is what it says written out again.
        FUZZ_CHECK(PrefsFormat::leadingNumber(QString::number(number)) == number, line);
        if (const auto rgb = PrefsFormat::colour(line)) {
            FUZZ_CHECK(*rgb <= 0xFFFFFF, line);
            const QString written = PrefsFormat::colourLiteral(*rgb);
            FUZZ_CHECK(PrefsFormat::colour(written) == rgb, line + u" / "_s + written);
        }
    }
    return 0;
}
