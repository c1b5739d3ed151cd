// SPDX-License-Identifier: GPL-3.0-or-later
// TextEncoding over every encoding the dictionary builder accepts: whatever
// it encodes decodes back to the same text, and what it refuses it says where.
//
// Input: byte 0 picks the encoding, byte 1 bit 0 reads the rest as raw UTF-16
// (else UTF-8) for the text side; the rest is both bytes to decode and text.

#include "core/textencoding.h"
#include "fuzzsupport.h"

using namespace Qt::StringLiterals;

namespace {

bool hasLoneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

void checkEncodes(const TextEncoding &encoding, const QString &text)
{
    const auto what = [&] {
        return encoding.name() + u": "_s + Fuzz::shown(text);
    };
    qsizetype bad = -1;
    const std::optional<QByteArray> bytes = encoding.encode(text, &bad);
    if (bytes) {
        FUZZ_CHECK(encoding.decode(*bytes) == text,
                   what() + u" came back as "_s + Fuzz::shown(encoding.decode(*bytes)));
        for (const QChar c : text) {
            if (!c.isSurrogate()) {
                FUZZ_CHECK(encoding.canHold(c), what());
                FUZZ_CHECK(encoding.code(c) >= 0, what());
            }
        }
    } else {
        FUZZ_CHECK(bad >= 0 && bad < text.size(), what() + u" bad index %1"_s.arg(bad));
        // In well-formed text it names a character the encoding cannot hold.
        if (!hasLoneSurrogate(text)) {
            FUZZ_CHECK(!encoding.canHold(text[bad]) || text[bad].isSurrogate(),
                       what() + u" refused at %1"_s.arg(bad));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::builderEncodings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const auto &encodings = Fuzz::builderEncodings();
    const TextEncoding &encoding = *encodings[data[0] % encodings.size()];
    const QByteArrayView bytes(data + 2, qsizetype(size - 2));

    // Bytes in: whatever text they give, encoded again, gives that text.
    checkEncodes(encoding, encoding.decode(bytes));

    // Text in, with every UTF-16 unit possible.
    const QString text = Fuzz::text(bytes, (data[1] & 1) != 0);
    checkEncodes(encoding, text);

    // Folding keeps every offset, turns only characters into "?", and a
    // character kept is one the encoding holds.
    const QString folded = encoding.fold(text);
    FUZZ_CHECK(folded.size() == text.size(), Fuzz::shown(text));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = folded[i];
        FUZZ_CHECK(c == text[i] || c == u'?', encoding.name() + u": "_s + Fuzz::shown(text));
        FUZZ_CHECK(c.isSurrogate() || encoding.canHold(c),
                   encoding.name() + u": "_s + Fuzz::shown(text));
        FUZZ_CHECK((encoding.code(text[i]) >= 0) == encoding.canHold(text[i]),
                   encoding.name() + u": "_s + Fuzz::shown(text));
    }
    return 0;
}
