// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/soundkey.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace SoundKey {

QString spoken(const QString &word, QStringView language)
{
    if (language.startsWith(u"de", Qt::CaseInsensitive)) {
        // «sch» before p or t begins no German word; said as «s» there, as
        // in «Spiel» and «Stein».
        static const QRegularExpression schBeforePOrT(u"^([sS])ch(?=[ptPT])"_s);
        QString said = word;
        return said.replace(schBeforePOrT, u"\\1"_s);
    }
    return word;
}

QByteArray fromPhonemes(QStringView phonemes)
{
    QByteArray key;
    for (const QChar c : phonemes) {
        const char16_t u = c.unicode();
        // Stress (' , %), length (:), syllable and word breaks and pauses
        // (= _ | #), and the mark of a word read letter by letter (!).
        if (u <= 0x20 || u >= 0x7F || QStringView(u"',%:=_|#!").contains(c))
            continue;
        key += char(u);
    }
    return key.size() > maxLength ? QByteArray() : key;
}

QByteArray fromPhonemes(QStringView phonemes, QStringView language)
{
    QByteArray key = fromPhonemes(phonemes);
    if (language.startsWith(u"es", Qt::CaseInsensitive)) {
        // The voice speaks as in northern Spain, where «cerca» and «serca»,
        // «calle» and «caye» differ; few children hear it so.
        key.replace("l^", "J^");
        key.replace('T', 's');
    }
    return key;
}

bool near(QByteArrayView a, QByteArrayView b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1)
        return false;
    qsizetype i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    if (i == a.size())
        return true; // equal, or one more at the end
    if (a.size() == b.size()) {
        // One other letter, or two neighbours swapped.
        if (a.sliced(i + 1) == b.sliced(i + 1))
            return true;
        return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i]
               && a.sliced(i + 2) == b.sliced(i + 2);
    }
    // One more letter in b, here.
    return a.sliced(i) == b.sliced(i + 1);
}

bool isVowel(char c)
{
    // espeak-ng's letters for vowels, in every language's phonemes.
    return QByteArrayView("aeiouyAEIOUY@V03&").contains(c);
}

QByteArray consonants(QByteArrayView key)
{
    QByteArray out;
    for (const char c : key) {
        if (!isVowel(c))
            out += c;
    }
    return out;
}

} // namespace SoundKey
