// SPDX-License-Identifier: GPL-3.0-or-later
// A dictionary file of any bytes at all: opened, its items listed and read,
// then checked and searched through as the program does. Whatever the file
// holds, the program answers or says the dictionary is damaged, once.
//
// Input: the file.

#include "fuzzsupport.h"
#include "spelling/dictionarycontainer.h"
#include "spelling/magicspeller.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

const QString damagedMessage =
    u"The spelling dictionary is damaged; some words cannot be checked."_s;

// Words of every length class, starting and ending in every range of letters,
// so that every list of a dictionary is read.
QStringList probeWords()
{
    QStringList words;
    for (int length = 2; length <= 16; ++length) {
        for (const QChar first : {u'a', u'h', u't', u'\u00E9'}) {
            QString word(length, u'e');
            word[0] = first;
            word[length - 1] = first == u'a' ? u'z' : u'a';
            words.append(word);
        }
    }
    return words;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = Fuzz::scratchFolder() + u"/dictionary"_s;
    static const QStringList probes = probeWords();
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       file.write(reinterpret_cast<const char *>(data), qint64(size)) ==
                           qint64(size),
                   file.errorString());
    }

    QString error;
    const auto container = DictionaryContainer::open(path, &error);
    if (!container) {
        FUZZ_CHECK(!error.isEmpty(), QString());
    } else {
        for (const QString &name : container->itemNames()) {
            FUZZ_CHECK(!name.isEmpty() && !name.contains(u'/'), name);
            QByteArray bytes;
            QString reason;
            switch (container->readItem(name, &bytes, &reason)) {
            case DictionaryContainer::Read::Ok:
                FUZZ_CHECK(bytes.size() <= DictionaryContainer::maxItemSize, name);
                break;
            case DictionaryContainer::Read::Damaged:
                FUZZ_CHECK(bytes.isEmpty() && reason.startsWith(name + u": "_s),
                           name + u" / "_s + reason);
                break;
            case DictionaryContainer::Read::Missing:
                break;
            }
        }
    }

    QStringList messages;
    MagicSpeller speller(SpellingHost{[&](const QString &m) { messages.append(m); },
                                      [] { return QSize(1024, 768); }, QString(),
                                      Fuzz::scratchFolder(), QString()});
    speller.MagicSpeller_maxSuggestions = 7;
    speller.MagicSpeller_initialize(path);
    FUZZ_CHECK(bool(speller.MagicSpellerDB()) == bool(container), messages.join(u'\n'));
    for (const QString &word : probes)
        speller.wordSpelledWrong(word, false);
    speller.getSuggestions(u"hello"_s);
    speller.getSuggestions(u"Teeeeeeeeeeeeeea"_s);
    FUZZ_CHECK(speller.MagicSpeller_wordSuggestions.size() <= 7, QString());

    // One message for a damaged dictionary, however many of its lists are.
    const qsizetype damaged = messages.count(damagedMessage);
    FUZZ_CHECK(damaged == (speller.dictionaryDamage().isEmpty() ? 0 : 1),
               messages.join(u'\n') + u" / "_s + speller.dictionaryDamage());
    return 0;
}
