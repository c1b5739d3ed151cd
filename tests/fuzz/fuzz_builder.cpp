// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary builder's promise: from any word list it takes, in any
// encoding it accepts, it writes a dictionary that knows every word of the
// list.
//
// Input: byte 0 picks the encoding, byte 1 bit 0 leaves a Mac Roman
// dictionary without its marker; the rest is the word list.

#include "core/textencoding.h"
#include "fuzzsupport.h"
#include "spelling/dictionarybuilder.h"
#include "spelling/magicspeller.h"

#include <QBuffer>

using namespace Qt::StringLiterals;

namespace {

// The words of a UTF-8 list as a reader of it sees them: lines ending in LF,
// CR LF or CR, blanks around a word dropped, one character is no word.
QStringList wordsOf(QByteArray list)
{
    if (list.startsWith("\xEF\xBB\xBF"))
        list.remove(0, 3);
    list.replace("\r\n", "\n").replace('\r', '\n');
    QStringList words;
    for (const QByteArray &line : list.split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (word.size() >= 2)
            words.append(word);
    }
    return words;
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
    const auto &encoding = encodings[data[0] % encodings.size()];
    const bool marked = encoding->name() != u"macintosh"_s || (data[1] & 1) == 0;
    QByteArray list(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    DictionaryBuilder builder(encoding, marked);
    QBuffer device(&list);
    device.open(QIODevice::ReadOnly);
    QString error;
    if (!builder.addWordList(device, &error)) {
        FUZZ_CHECK(!error.isEmpty(), QString());
        return 0;
    }
    const QStringList words = wordsOf(list);
    FUZZ_CHECK(builder.wordCount() == words.size(),
               encoding->name() +
                   u": %1 words taken of %2"_s.arg(builder.wordCount()).arg(words.size()));

    static const QString path = Fuzz::scratchFolder() + u"/dictionary"_s;
    FUZZ_CHECK(builder.write(path, &error), error);

    QStringList messages;
    MagicSpeller speller(SpellingHost{[&](const QString &m) { messages.append(m); },
                                      [] { return QSize(1024, 768); }, QString(),
                                      Fuzz::scratchFolder(), QString()});
    speller.MagicSpeller_initialize(path);
    FUZZ_CHECK(speller.gDictEncoding().name() == encoding->name(),
               encoding->name() + u" read back as "_s + speller.gDictEncoding().name() + u": "_s +
                   messages.join(u'\n'));
    for (const QString &word : words) {
        FUZZ_CHECK(!speller.wordSpelledWrong(word, false),
                   encoding->name() + u": "_s + Fuzz::shown(word) +
                       u" is misspelled in the dictionary built from it"_s);
    }
    FUZZ_CHECK(messages.isEmpty() && speller.dictionaryDamage().isEmpty(),
               messages.join(u'\n') + speller.dictionaryDamage());
    return 0;
}
