// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/dictfixture.h"
#include "spelling/magicspeller.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace DictFixture;

// Checks which words are offered for a misspelt one, and in what order. Each test writes a
// dictionary to a temporary folder, opens it with MagicSpeller_initialize() and only then asks for
// suggestions. Most go through getSuggestions() and read the finished list in
// MagicSpeller_wordSuggestions. One calls getSuggestionsSearchCriteria() for a single list and
// reads the unsorted candidates, each with its score and a tab in front, from initialSuggestions.
class TestMagicSpellerSuggestions : public QObject
{
    Q_OBJECT

private slots:
    void rankedByScoreThenCollectionOrder_data();
    void rankedByScoreThenCollectionOrder();
    void candidatesOfOneList();
    void lengthClassesSearched_data();
    void lengthClassesSearched();
    void capitalisedLikeTheWord();
    void neverMoreThanTheMaximum();
};

// The score is the number of letter changes, and equal scores keep the order in which the words
// were found. In the row with "cut" twice, two lines in two passes give four entries, which fill
// all 2 × 2 places, so "cat" is never reached.
void TestMagicSpellerSuggestions::rankedByScoreThenCollectionOrder_data()
{
    QTest::addColumn<QStringList>("dictionary");
    QTest::addColumn<QByteArray>("userDictionary");
    QTest::addColumn<QString>("word");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<QStringList>("suggestions");

    const QStringList words = {u"bat"_s, u"cat"_s, u"cart"_s, u"cast"_s,
                               u"at"_s,  u"act"_s, u"scat"_s, u"cot"_s};
    // Found in this order: cut cut (user dictionary, both passes), cat cot
    // (start list), bat cat act cot (end list), at (3 - 1 letters), cart cast,
    // cart cast scat (3 + 1 letters); "cut", "cat" and "cot" are 1 away.
    QTest::newRow("user dictionary first, then list order")
        << words << QByteArray("cut\n") << u"cxt"_s << qint64(7)
        << QStringList{u"cut"_s, u"cat"_s, u"cot"_s, u"bat"_s, u"act"_s, u"at"_s, u"cart"_s};
    // The best 2 × 3 = 6 entries are cut, cut, cat, cot, cat, cot: just enough for three different
    // words.
    QTest::newRow("a smaller maximum") << words << QByteArray("cut\n") << u"cxt"_s << qint64(3)
                                       << QStringList{u"cut"_s, u"cat"_s, u"cot"_s};
    // Only the best 2 × maximum are looked at before repeats go.
    QTest::newRow("repeats use up places")
        << words << QByteArray("cut\ncut\n") << u"cxt"_s << qint64(2) << QStringList{u"cut"_s};
    QTest::newRow("maximum below 1 means 5")
        << words << QByteArray("cut\n") << u"cxt"_s << qint64(0)
        << QStringList{u"cut"_s, u"cat"_s, u"cot"_s, u"bat"_s, u"act"_s};
    QTest::newRow("fewer than the maximum")
        << QStringList{u"house"_s, u"horse"_s, u"mouse"_s} << QByteArray() << u"hoase"_s
        << qint64(7) << QStringList{u"house"_s, u"horse"_s, u"mouse"_s};
    // "paris" is 1 away from "parris" and "Paris" 2, as a capital counts as a change. Dropping
    // repeats compares letter case too, so both stay.
    QTest::newRow("letter case makes different suggestions")
        << QStringList{u"paris"_s, u"Paris"_s} << QByteArray() << u"parris"_s << qint64(7)
        << QStringList{u"paris"_s, u"Paris"_s};
    QTest::newRow("nothing found")
        << words << QByteArray() << u"qqq"_s << qint64(7) << QStringList();
}

// The user dictionary is written under its fixed name beside the dictionary before
// MagicSpeller_initialize(), which then finds it there instead of creating an empty one.
void TestMagicSpellerSuggestions::rankedByScoreThenCollectionOrder()
{
    QFETCH(QStringList, dictionary);
    QFETCH(QByteArray, userDictionary);
    QFETCH(QString, word);
    QFETCH(qint64, maximum);
    QFETCH(QStringList, suggestions);

    QTemporaryDir dir;
    const QString dict = makeDictionary(dir.filePath(u"words"_s), dictionary);
    writeFile(dir.filePath(u"MagicSpeller user dict"_s), userDictionary);
    Speller s;
    s->MagicSpeller_initialize(dict);
    s->MagicSpeller_maxSuggestions = maximum;
    s->getSuggestions(word);
    QCOMPARE(s->MagicSpeller_wordSuggestions, suggestions);
}

// "cart" never shows up, as it has four letters and only the three-letter lists are asked for.
void TestMagicSpellerSuggestions::candidatesOfOneList()
{
    QTemporaryDir dir;
    const QString dict = makeDictionary(dir.filePath(u"words"_s),
                                        {u"cat"_s, u"cot"_s, u"bat"_s, u"cup"_s, u"cart"_s});
    writeFile(dir.filePath(u"MagicSpeller user dict"_s), "Cut\nhat\n");
    Speller s;
    s->MagicSpeller_initialize(dict);

    // First the start list (first letter "c"), then the end list (last "t");
    // a word that fits both comes twice.
    s->getSuggestionsSearchCriteria(u"cxt"_s, u"letters_3"_s);
    QCOMPARE(s->initialSuggestions, (QStringList{u"1\tcat"_s, u"1\tcot"_s, u"2\tcup"_s, u"1\tcat"_s,
                                                 u"1\tcot"_s, u"2\tbat"_s}));
    s->initialSuggestions.clear();
    s->getSuggestionsSearchCriteria(u"cxt"_s, u"userWords"_s);
    // "Cut" fits both passes because first letters are compared without regard to case, but its
    // score of 2 counts the capital. "hat" fits by its last letter only.
    QCOMPARE(s->initialSuggestions, (QStringList{u"2\tCut"_s, u"2\tCut"_s, u"2\that"_s}));
    s->initialSuggestions.clear();
    // The dictionary has no words of nine letters; a missing list gives no candidates and does no
    // harm.
    s->getSuggestionsSearchCriteria(u"cxt"_s, u"letters_9"_s);
    QVERIFY(s->initialSuggestions.isEmpty());
}

// The rule is one letter fewer to one letter more. That 14 letters also reach 16, and 17 still
// reach 14, fits one shared class for 15 letters and up.
void TestMagicSpellerSuggestions::lengthClassesSearched_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("lengths");

    QTest::newRow("2 letters") << 2 << QList<int>{2, 3};
    QTest::newRow("3 letters") << 3 << QList<int>{2, 3, 4};
    QTest::newRow("14 letters") << 14 << QList<int>{13, 14, 15, 16};
    QTest::newRow("15 letters") << 15 << QList<int>{14, 15, 16};
    QTest::newRow("17 letters") << 17 << QList<int>{14, 15, 16};
}

void TestMagicSpellerSuggestions::lengthClassesSearched()
{
    QFETCH(int, length);
    QFETCH(QList<int>, lengths);

    // One word of each length from 2 to 16, all beginning like the word.
    const QString word = u"a"_s + QString(length - 2, u'b') + u"q"_s;
    // The words are "ab", "abb" and so on. None ends in "q" like the word asked about, so they can
    // be found by their first letter only.
    QStringList words;
    for (int n = 2; n <= 16; ++n)
        words.append(u"a"_s + QString(n - 1, u'b'));
    QTemporaryDir dir;
    const QString dict = makeDictionary(dir.filePath(u"words"_s), words);
    Speller s;
    s->MagicSpeller_initialize(dict);
    // Well above the 15 words in the dictionary, so the maximum cuts nothing off.
    s->MagicSpeller_maxSuggestions = 50;
    s->getSuggestions(word);
    QList<int> found;
    for (const QString &suggestion : std::as_const(s->MagicSpeller_wordSuggestions))
        found.append(int(suggestion.size()));
    // Suggestions come ranked by score; only their lengths matter here.
    std::sort(found.begin(), found.end());
    QCOMPARE(found, lengths);
}

// The dictionary is all lower case, so any capital in the suggestions must come from the word
// asked about.
void TestMagicSpellerSuggestions::capitalisedLikeTheWord()
{
    QTemporaryDir dir;
    const QString dict = makeDictionary(dir.filePath(u"words"_s),
                                        {u"the"_s, u"then"_s, u"ten"_s, u"tea"_s, u"eh"_s});
    Speller s;
    s->MagicSpeller_initialize(dict);
    s->MagicSpeller_maxSuggestions = 7;

    s->getSuggestions(u"Teh"_s);
    QVERIFY(s->MagicSpeller_wordSuggestions.contains(u"The"_s));
    for (const QString &suggestion : std::as_const(s->MagicSpeller_wordSuggestions))
        QVERIFY2(suggestion.front().isUpper(), qPrintable(suggestion));

    // The same Speller is asked again, which shows that the capitalised results of the first call
    // are replaced and not added to.
    s->getSuggestions(u"teh"_s);
    QVERIFY(s->MagicSpeller_wordSuggestions.contains(u"the"_s));
    for (const QString &suggestion : std::as_const(s->MagicSpeller_wordSuggestions))
        QVERIFY2(suggestion.front().isLower(), qPrintable(suggestion));
}

// All 26 words fit "caz" by their first letter. "caz" is last in the list but has score 0; the
// other 25 are 1 away, and the first six fill the remaining places.
void TestMagicSpellerSuggestions::neverMoreThanTheMaximum()
{
    QStringList words;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        words.append(u"ca"_s + QChar(c));
    QTemporaryDir dir;
    const QString dict = makeDictionary(dir.filePath(u"words"_s), words);
    Speller s;
    s->MagicSpeller_initialize(dict);
    s->MagicSpeller_maxSuggestions = 7;
    s->getSuggestions(u"caz"_s);
    // "caz" itself first, then the list's order among the equally distant.
    QCOMPARE(s->MagicSpeller_wordSuggestions,
             (QStringList{u"caz"_s, u"caa"_s, u"cab"_s, u"cac"_s, u"cad"_s, u"cae"_s, u"caf"_s}));
}

QTEST_GUILESS_MAIN(TestMagicSpellerSuggestions)
#include "test_magicspeller_suggestions.moc"
