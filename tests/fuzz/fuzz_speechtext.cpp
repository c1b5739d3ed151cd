// SPDX-License-Identifier: GPL-3.0-or-later
// The text handed to espeak-ng: whatever the user typed or opened, what
// espeak-ng gets is clean UTF-8 with one character for each of the text's
// characters, so that the reading's progress counts them alike.
//
// Input: byte 0 bit 0 reads the rest as raw UTF-16 (else UTF-8).

#include "fuzzsupport.h"
#include "speechengine/speechtext.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QString text =
        Fuzz::text(QByteArrayView(data + 1, qsizetype(size - 1)), (data[0] & 1) != 0);
    const QString clean = SpeechText::sanitized(text);

    FUZZ_CHECK(clean.size() == text.size(), Fuzz::shown(text));
    FUZZ_CHECK(SpeechText::characterCount(clean) == SpeechText::characterCount(text),
               Fuzz::shown(text));
    FUZZ_CHECK(SpeechText::sanitized(clean) == clean, Fuzz::shown(text));
    // A sentence end stays one.
    if (SpeechText::endsSentence(text))
        FUZZ_CHECK(SpeechText::endsSentence(clean), Fuzz::shown(text));

    for (qsizetype i = 0; i < clean.size(); ++i) {
        const char16_t c = clean[i].unicode();
        FUZZ_CHECK(c == u'\n' || (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)),
                   Fuzz::shown(text) + u" at %1"_s.arg(i));
        FUZZ_CHECK(c != 0xFFFE && c != 0xFFFF && !(c >= 0xFDD0 && c <= 0xFDEF), Fuzz::shown(text));
        FUZZ_CHECK(c != u'\u2028' && c != u'\u2029', Fuzz::shown(text));
    }

    // Well-formed: the UTF-8 espeak-ng reads holds no NUL and decodes back
    // without a replacement.
    const QByteArray utf8 = clean.toUtf8();
    FUZZ_CHECK(!utf8.contains('\0'), Fuzz::shown(text));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QString back = decoder.decode(utf8);
    FUZZ_CHECK(!decoder.hasError() && back == clean, Fuzz::shown(text));
    return 0;
}
