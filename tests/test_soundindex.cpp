// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/dictfixture.h"
#include "spelling/magicspeller.h"
#include "spelling/soundindex.h"
#include "spelling/soundkey.h"

#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace DictFixture;

// Words by how they sound: the key, the index file read as untrusted, and
// the suggestions that come of it.
class TestSoundIndex final : public QObject
{
    Q_OBJECT

private slots:
    void keysDropTheVoicesMarks_data();
    void keysDropTheVoicesMarks();
    void keysOneEditApart_data();
    void keysOneEditApart();
    void germanSchBeforePOrTIsSaidAsS_data();
    void germanSchBeforePOrTIsSaidAsS();
    // Uses a handful of words whose keys can be compared by eye; the next test does the same with
    // thousands and a second way of reckoning.
    void theIndexFindsTheSameSoundFirstThenANearOne();
    void aLargeIndexFindsEveryKeyAndItsNeighbours();
    void aDamagedOrHostileIndexIsRefused_data();
    void aDamagedOrHostileIndexIsRefused();
    void suggestionsPutWordsThatSoundAlikeFirst();
    void anIndexReadAheadServesTheDictionaryItWasReadFor();
};

namespace {

// How a test voice says the words of the fixture: as espeak-ng's French
// voice does.
const QHash<QString, QString> FrenchVoice = {
    {u"bato"_s, u"bat'o"_s},    {u"bateau"_s, u"bat'o"_s}, {u"bâton"_s, u"bat'o~"_s},
    {u"batte"_s, u"b'at"_s},    {u"bâti"_s, u"bat'i"_s},   {u"flote"_s, u"fl'Ot"_s},
    {u"flotte"_s, u"fl'Ot"_s},  {u"flot"_s, u"fl'o"_s},    {u"flûte"_s, u"fl'yt"_s},
    {u"salaud"_s, u"sal'o"_s},  {u"salo"_s, u"sal'o"_s},   {u"salon"_s, u"sal'o~"_s},
};

// Keys the words as the test voice says them and keeps them in the order given, which need not be
// the order of the keys. A word missing from FrenchVoice has no phonemes and so gets an empty key.
std::vector<SoundIndex::Entry> entriesOf(const QStringList &words)
{
    std::vector<SoundIndex::Entry> entries;
    for (const QString &word : words)
        entries.push_back({SoundKey::fromPhonemes(FrenchVoice.value(word)), word});
    return entries;
}

// Puts a sound heading before the given lines, which are a key, a tab, a word and a line feed. The
// count is written as passed and not worked out from the text, so a row can claim a wrong one. The
// alphabet holds the letters of the keys «bato» and «flOt», sorted with the capital first.
QByteArray indexFile(const QByteArray &text, qsizetype count)
{
    return "merrivox sound index 3\nlanguage fr\nalphabet Oabflot\nentries "
           + QByteArray::number(count) + "\n\n" + text;
}

} // namespace

void TestSoundIndex::keysDropTheVoicesMarks_data()
{
    QTest::addColumn<QString>("phonemes");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("stress") << u"bat'o"_s << QByteArray("bato");
    QTest::newRow("stress and length") << u"f,o:to:"_s << QByteArray("foto");
    // Marks go from the middle of a word too, and capitals stay as they are: h'Esdy_|R loses the
    // stress, the underscore and the bar, and keeps its E and R.
    QTest::newRow("breaks and pauses") << u"h'Esdy_|R"_s << QByteArray("hEsdyR");
    QTest::newRow("words") << u"D@ k'at"_s << QByteArray("D@kat");
    QTest::newRow("nothing but marks") << u"',:_"_s << QByteArray();
    QTest::newRow("letters beyond ASCII") << u"bat'ɔ"_s << QByteArray("bat");
    QTest::newRow("longer than any word's") << QString(60, u'a') << QByteArray();
}

// An empty key is the answer for phonemes that give none, whether nothing is left after the marks
// or the result is too long.
void TestSoundIndex::keysDropTheVoicesMarks()
{
    QFETCH(QString, phonemes);
    QFETCH(QByteArray, key);
    QCOMPARE(SoundKey::fromPhonemes(phonemes), key);
}

// Near means equal, or apart by one letter replaced, added or dropped, or by two neighbours
// swapped. «oatb» is «bato» with its first and last letters exchanged, which takes two
// replacements and is too far.
void TestSoundIndex::keysOneEditApart_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("near");
    QTest::newRow("the same") << QByteArray("bato") << QByteArray("bato") << true;
    QTest::newRow("one other") << QByteArray("bato") << QByteArray("bata") << true;
    QTest::newRow("one more inside") << QByteArray("bato") << QByteArray("basto") << true;
    QTest::newRow("one more at the end") << QByteArray("bato") << QByteArray("baton") << true;
    QTest::newRow("one less at the start") << QByteArray("bato") << QByteArray("ato") << true;
    QTest::newRow("neighbours swapped") << QByteArray("bato") << QByteArray("btao") << true;
    QTest::newRow("two others") << QByteArray("bato") << QByteArray("bxtx") << false;
    QTest::newRow("two more") << QByteArray("bato") << QByteArray("batoon") << false;
    QTest::newRow("swapped apart") << QByteArray("bato") << QByteArray("oatb") << false;
}

// Checks both directions, since being near must not depend on which key is typed and which is
// stored. It also makes every row with an added letter serve as one with a dropped letter.
void TestSoundIndex::keysOneEditApart()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, near);
    QCOMPARE(SoundKey::near(a, b), near);
    QCOMPARE(SoundKey::near(b, a), near);
}

// The respelling needs German, the start of the word and a p or t after «sch». «Schule» lacks the
// p or t, «Tischtuch» has its «sch» inside, and «schpa» is given as French. The first letter keeps
// its case: «Schpiel» gives «Spiel» and «schtehen» gives «stehen».
void TestSoundIndex::germanSchBeforePOrTIsSaidAsS_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("said");
    QTest::newRow("Schpiel") << u"de"_s << u"Schpiel"_s << u"Spiel"_s;
    QTest::newRow("schtehen") << u"de"_s << u"schtehen"_s << u"stehen"_s;
    QTest::newRow("Schule stays") << u"de"_s << u"Schule"_s << u"Schule"_s;
    QTest::newRow("inside a word stays") << u"de"_s << u"Tischtuch"_s << u"Tischtuch"_s;
    QTest::newRow("not in French") << u"fr"_s << u"schpa"_s << u"schpa"_s;
}

void TestSoundIndex::germanSchBeforePOrTIsSaidAsS()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(QString, said);
    QCOMPARE(SoundKey::spoken(word, language), said);
}

void TestSoundIndex::theIndexFindsTheSameSoundFirstThenANearOne()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"words.sound"_s);
    QString error;
    // The words are not in the order of their keys, though the reader refuses lines out of order,
    // so write() has to do the sorting.
    QVERIFY2(SoundIndex::write(path, u"fr"_s,
                               entriesOf({u"flûte"_s, u"bateau"_s, u"batte"_s, u"bâton"_s,
                                          u"flotte"_s, u"bâti"_s}),
                               &error),
             qPrintable(error));
    QString damage;
    const auto index = SoundIndex::open(path, &damage);
    QVERIFY2(index, qPrintable(damage));
    QCOMPARE(index->language(), u"fr"_s);
    QCOMPARE(index->size(), 6);

    QStringList same;
    QStringList near;
    // near() returns both kinds in one list, told apart by sameKey. The near words are sorted
    // before they are compared, so their order among themselves is left open.
    for (const SoundIndex::Found &found : index->near("bato"))
        (found.sameKey ? same : near).append(found.word);
    QCOMPARE(same, QStringList{u"bateau"_s});
    near.sort();
    // From «bato», «bat» drops the o, «bati» replaces it and «bato~» adds a letter. «flOt» and
    // «flyt» are more than one edit away and stay out.
    QCOMPARE(near, (QStringList{u"batte"_s, u"bâti"_s, u"bâton"_s}));
    QVERIFY(index->near("zzzzzz").empty());
}

void TestSoundIndex::aLargeIndexFindsEveryKeyAndItsNeighbours()
{
    // Thousands of keys of a few letters, so that lookups step over many
    // lines: what each finds is what comparing it with every key gives.
    QRandomGenerator random(7);
    std::vector<SoundIndex::Entry> entries;
    for (int i = 0; i < 6000; ++i) {
        QByteArray key;
        // Keys have two to five letters out of five, which makes 25 + 125 + 625 + 3125 = 3900
        // possible ones. With 6000 entries many keys must hold several words, so lookups also have
        // to gather neighbouring lines with the same key.
        for (int length = 2 + int(random.bounded(4)); length > 0; --length)
            key += "abdot"[random.bounded(5)];
        // Numbered words are all different, so comparing the lists of words shows exactly which
        // entries were found.
        entries.push_back({key, u"w%1"_s.arg(i)});
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(u"words.sound"_s);
    QString error;
    QVERIFY2(SoundIndex::write(path, u"fr"_s, entries, &error), qPrintable(error));
    QString damage;
    // Opened without a check of the whole file, so the lookups below do the checking as they go.
    const auto index = SoundIndex::open(path, &damage, SoundIndex::Checked::AsUsed);
    QVERIFY2(index, qPrintable(damage));

    // Reckons nearness a second, slower way, by trying every edit, so that the index is not
    // measured by its own code. Equal keys give false because they belong in the other list.
    auto oneEdit = [](const QByteArray &a, const QByteArray &b) {
        if (a == b)
            return false;
        // Runs one past the end of a, because a letter added at the end of b stands there: for
        // «ab» and «abo» it is index 2 that has to be removed.
        for (qsizetype i = 0; i <= a.size(); ++i) {
            if (i < a.size() && QByteArray(a).remove(i, 1) == b)
                return true;
            if (i + 1 < a.size()) {
                QByteArray swapped = a;
                std::swap(swapped[i], swapped[i + 1]);
                if (swapped == b)
                    return true;
            }
            if (i < b.size() && QByteArray(b).remove(i, 1) == a)
                return true;
            // A replaced letter: equal lengths, with the same letters before position i and after
            // it.
            if (a.size() == b.size() && i < a.size() && a.first(i) == b.first(i)
                && a.sliced(i + 1) == b.sliced(i + 1))
                return true;
        }
        return false;
    };
    // The keys include runs of one letter and the longest length made above. «t» is shorter than
    // any entry, so it has no word of the same key and finds just the two-letter keys that contain
    // a t.
    for (const QByteArray &key : {QByteArray("ab"), QByteArray("dot"), QByteArray("tttt"),
                                 QByteArray("aaaaa"), QByteArray("obdta"), QByteArray("t")}) {
        QStringList expectedSame;
        QStringList expectedNear;
        for (const SoundIndex::Entry &entry : entries) {
            if (entry.key == key)
                expectedSame.append(entry.word);
            else if (oneEdit(key, entry.key))
                expectedNear.append(entry.word);
        }
        QStringList same;
        QStringList near;
        for (const SoundIndex::Found &found : index->near(key))
            (found.sameKey ? same : near).append(found.word);
        for (QStringList *list : {&expectedSame, &expectedNear, &same, &near})
            list->sort();
        QCOMPARE(same, expectedSame);
        QCOMPARE(near, expectedNear);
    }
    // Lookups in a good index must not report damage, which would also have stopped later ones
    // from finding anything.
    QVERIFY(index->damage().isEmpty());
}

void TestSoundIndex::aDamagedOrHostileIndexIsRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    // A key whose lookup meets the damage; none where only a check of the
    // whole file can see it.
    QTest::addColumn<QByteArray>("lookup");
    // Two good lines in the order of their keys, b before f. Most rows below spoil one thing about
    // them or about their heading.
    const QByteArray good = "bato\tbateau\nflOt\tflotte\n";
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("another file") << QByteArray("PK\x03\x04 a dictionary") << QByteArray();
    // Cutting six bytes leaves the last line as «flOt», a tab and a single f, without its line
    // feed.
    QTest::newRow("cut short") << indexFile(good, 2).chopped(6) << QByteArray();
    QTest::newRow("more words than it says") << indexFile(good, 1) << QByteArray();
    QTest::newRow("fewer words than it says") << indexFile(good, 3) << QByteArray();
    QTest::newRow("out of order") << indexFile("flOt\tflotte\nbato\tbateau\n", 2) << QByteArray();
    QTest::newRow("a key of other letters") << indexFile("ba to\tbateau\n", 1) << QByteArray("bato");
    // The z is a plain letter but not one of the heading's alphabet, «Oabflot».
    QTest::newRow("a key of letters its heading lacks")
        << indexFile("bazo\tbateau\n", 1) << QByteArray();
    // In UTF-8 the byte E9 opens a sequence of three bytes, and here a line feed follows it.
    QTest::newRow("a word not UTF-8") << indexFile("bato\tbat\xe9\n", 1) << QByteArray("bato");
    QTest::newRow("a control character") << indexFile("bato\tbat\x01\n", 1) << QByteArray("bato");
    QTest::newRow("a line without its key") << indexFile("bateau\n", 1) << QByteArray("bato");
    QTest::newRow("no line feed at its end") << indexFile(good, 2).chopped(1) << QByteArray();
    QTest::newRow("a key longer than any")
        << indexFile(QByteArray(49, 'b') + "\tbateau\n", 1) << QByteArray("bato");
    QTest::newRow("a word longer than any")
        << indexFile("bato\t" + QByteArray(129, 'b') + "\n", 1) << QByteArray("bato");
    // The keys are in order and the count is right, so the space in «bb b» is all that is wrong.
    // The lookup is for a good line further on, and the search meets the bad one on its way.
    QTest::newRow("a damaged line among good ones")
        << indexFile("aaaa\tbat\nbato\tbateau\nbb b\tbat\nflOt\tflotte\nllll\tbat\n", 5)
        << QByteArray("flOt");
    QTest::newRow("an older index")
        << QByteArray(indexFile(good, 2)).replace("index 3", "index 2") << QByteArray();
    QTest::newRow("no letters in its heading")
        << QByteArray(indexFile(good, 2)).replace("alphabet Oabflot\n", "") << QByteArray();
    QTest::newRow("a language that is none")
        << QByteArray(indexFile(good, 2)).replace("language fr", "language ../x") << QByteArray();
    // The count is far beyond what two lines could hold, and has to be refused and not taken at
    // its word.
    QTest::newRow("millions of words said")
        << indexFile(good, 2).replace("entries 2", "entries 99999999") << QByteArray();
}

// Reads the file twice: first with the check of the whole, which must refuse every row, then
// checked as used, where some damage shows only when a lookup reaches it.
void TestSoundIndex::aDamagedOrHostileIndexIsRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, lookup);
    QString damage;
    QVERIFY(!SoundIndex::read(file, &damage));
    QVERIFY(!damage.isEmpty());
    // The good one it was made from reads.
    QVERIFY2(SoundIndex::read(indexFile("bato\tbateau\nflOt\tflotte\n", 2), &damage),
             qPrintable(damage));

    // Checked as used: refused at once, or when a lookup meets the damage,
    // and from then on nothing is found.
    damage.clear();
    const auto index = SoundIndex::read(file, &damage, SoundIndex::Checked::AsUsed);
    // Damage that shows without a lookup is refused here already, and a reason has to come with
    // it.
    if (!index) {
        QVERIFY(!damage.isEmpty());
        return;
    }
    if (lookup.isEmpty())
        return; // only a check of the whole file sees this damage
    // Nothing is reported until a lookup has met the damage; the lookup then comes back empty and
    // leaves the reason in damage().
    QVERIFY(index->damage().isEmpty());
    QVERIFY(index->near(lookup).empty());
    QVERIFY(!index->damage().isEmpty());
    // Holds even where «bato» has a good line of its own, as in the row with a damaged line among
    // good ones: once damage is found, the index gives nothing more.
    QVERIFY(index->near("bato").empty());
}

// Takes one dictionary through its states in turn: no index, a good one, the voice switched off,
// an index refused on opening and one refused on lookup. The message counts add up over the whole
// test, so the order of the steps matters.
void TestSoundIndex::suggestionsPutWordsThatSoundAlikeFirst()
{
    QTemporaryDir dir;
    const QStringList words = {u"bateau"_s, u"batte"_s, u"bâton"_s, u"bâti"_s,   u"flotte"_s,
                               u"flot"_s,   u"flûte"_s, u"salaud"_s, u"salon"_s};
    // The French dictionary's name, which brings its list of unsuitable words.
    const QString dict = makeDictionary(dir.filePath(u"Dict/MagicSpeller French dict"_s), words,
                                        u"UTF-8"_s);
    // Looks words up in lower case because the table is written so and «Bato» is asked about
    // below. Any language but fr gets no phonemes, so the suggestions by sound depend on the
    // index's language reaching the voice.
    const auto voice = [](const QString &word, const QString &language) {
        return language == u"fr" ? FrenchVoice.value(word.toLower()) : QString();
    };
    Speller s({}, dir.filePath(u"home"_s));
    s->MagicSpeller_initialize(dict);
    s->MagicSpeller_maxSuggestions = 7;
    s->getSuggestions(u"bato"_s);
    // A copy of the list by letters alone, against which the later steps are compared.
    const QStringList byLetters = s->MagicSpeller_wordSuggestions;
    QVERIFY(!byLetters.isEmpty());

    // Without its index, a dictionary suggests by letters alone, and says
    // nothing of it.
    s->setSoundAlike(voice);
    s->getSuggestions(u"bato"_s);
    QCOMPARE(s->MagicSpeller_wordSuggestions, byLetters);
    QVERIFY(s.messages.isEmpty());

    QString error;
    QVERIFY(SoundIndex::write(SoundIndex::pathFor(dict), u"fr"_s, entriesOf(words), &error));
    // The index was written after the dictionary was first loaded, so the dictionary is loaded
    // again to have it picked up.
    s->MagicSpeller_initialize(dict);
    s->getSuggestions(u"bato"_s);
    QCOMPARE(s->MagicSpeller_wordSuggestions.value(0), u"bateau"_s);
    s->getSuggestions(u"flote"_s);
    QCOMPARE(s->MagicSpeller_wordSuggestions.value(0), u"flotte"_s);
    // The capital of the word typed, and never a word unfit for a child,
    // however alike it sounds.
    s->getSuggestions(u"Bato"_s);
    QCOMPARE(s->MagicSpeller_wordSuggestions.value(0), u"Bateau"_s);
    // «salo» and «salaud» have the same phonemes in the table, so by sound alone «salaud» would be
    // the best match.
    s->getSuggestions(u"salo"_s);
    QVERIFY(!s->MagicSpeller_wordSuggestions.contains(u"salaud"_s));
    QVERIFY(s->MagicSpeller_wordSuggestions.size() <= 7);

    // Switched off, the list is the one by letters again.
    s->setSoundAlike({});
    s->getSuggestions(u"bato"_s);
    QCOMPARE(s->MagicSpeller_wordSuggestions, byLetters);

    // A damaged index is refused with a message, and the letters still serve.
    QFile damaged(SoundIndex::pathFor(dict));
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("merrivox sound index 3\ngarbage");
    // Closing flushes the bytes to disk before the speller opens the same path.
    damaged.close();
    s->setSoundAlike(voice);
    s->MagicSpeller_initialize(dict);
    s->getSuggestions(u"bato"_s);
    QCOMPARE(s->MagicSpeller_wordSuggestions, byLetters);
    QCOMPARE(s.messages.size(), 1);

    // So is one whose damage a lookup meets: told of once, then no more
    // looked in.
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // This heading is in order and the bad byte sits in the line for «bato», so opening succeeds
    // and the lookup for that key is what finds it.
    damaged.write(indexFile("bato\tbat\x01\n", 1));
    damaged.close();
    s->MagicSpeller_initialize(dict);
    s->getSuggestions(u"bato"_s);
    QVERIFY(!s->MagicSpeller_wordSuggestions.contains(u"bat\x01"_s));
    QCOMPARE(s.messages.size(), 2);
    // The second request makes no new message, and its list is the one by letters again.
    s->getSuggestions(u"bato"_s);
    QCOMPARE(s->MagicSpeller_wordSuggestions, byLetters);
    QCOMPARE(s.messages.size(), 2);
}

// Both dictionaries hold the same words and only the French one has an index, so whether «bateau»
// comes first tells whether that index was used.
void TestSoundIndex::anIndexReadAheadServesTheDictionaryItWasReadFor()
{
    QTemporaryDir dir;
    const QStringList words = {u"bateau"_s, u"batte"_s, u"bâton"_s, u"bâti"_s, u"flotte"_s};
    const QString french = makeDictionary(dir.filePath(u"Dict/MagicSpeller French dict"_s), words,
                                          u"UTF-8"_s);
    const QString other = makeDictionary(dir.filePath(u"Dict/other dict"_s), words, u"UTF-8"_s);
    QString error;
    QVERIFY(SoundIndex::write(SoundIndex::pathFor(french), u"fr"_s, entriesOf(words), &error));
    Speller s({}, dir.filePath(u"home"_s));
    s->MagicSpeller_maxSuggestions = 7;
    s->MagicSpeller_initialize(other);
    s->getSuggestions(u"bato"_s);
    const QStringList byLetters = s->MagicSpeller_wordSuggestions;
    // Makes sure the letters alone do not put «bateau» first, without which the checks below would
    // prove nothing.
    QVERIFY(byLetters.value(0) != u"bateau"_s);

    s->setSoundAlike([](const QString &word, const QString &) { return FrenchVoice.value(word); });
    s->MagicSpeller_initialize(french);
    // Suggestions are asked for straight away, with no wait in between, so they have to come out
    // right whether or not the reading is finished.
    s->prepareSoundAlikes();
    s->getSuggestions(u"bato"_s);
    QCOMPARE(s->MagicSpeller_wordSuggestions.value(0), u"bateau"_s);

    // Another dictionary chosen while one is being read: its own (none) counts.
    s->MagicSpeller_initialize(french);
    s->prepareSoundAlikes();
    // The index being read belongs to the dictionary just left; using it here would put «bateau»
    // first for one that has no index.
    s->MagicSpeller_initialize(other);
    s->getSuggestions(u"bato"_s);
    QCOMPARE(s->MagicSpeller_wordSuggestions, byLetters);

    // A damaged one read ahead is told of once, when it would have been used.
    QFile damaged(SoundIndex::pathFor(french));
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("merrivox sound index 3\ngarbage");
    damaged.close();
    s->MagicSpeller_initialize(french);
    s->prepareSoundAlikes();
    s->prepareSoundAlikes();
    // Reading ahead stays silent even when asked for twice. The message comes with the first
    // suggestions, and the second request does not repeat it.
    QVERIFY(s.messages.isEmpty());
    s->getSuggestions(u"bato"_s);
    s->getSuggestions(u"bato"_s);
    QCOMPARE(s.messages.size(), 1);
}

QTEST_GUILESS_MAIN(TestSoundIndex)
#include "test_soundindex.moc"
