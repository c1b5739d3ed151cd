// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/espeakworker.h"
#include "spelling/magicspeller.h"
#include "spelling/soundindex.h"
#include "spelling/soundkey.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

// Suggestions by sound as a child gets them: the seven dictionaries the
// build makes, their sound indexes, and espeak-ng saying the word typed.
class TestSoundAlike final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the others and skips them if it fails, so the tests
    // below use m_espeak without checking it for null.
    void initTestCase();
    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills a table,
    // and the test then runs once for each row. Renaming one of the two without the other breaks
    // the pair.
    void offeredAmongTheSeven_data();
    void offeredAmongTheSeven();
    void offeredFirst_data();
    void offeredFirst();
    void switchedOffTheListIsTheLettersAlone_data();
    void switchedOffTheListIsTheLettersAlone();
    void anUnsuitableWordIsNeverOffered_data();
    void anUnsuitableWordIsNeverOffered();
    void theUsersOwnWordsComeBeforeEquallyGoodOnes();
    void aWordWithAnApostropheIsOfferedOnceAsTyped_data();
    void aWordWithAnApostropheIsOfferedOnceAsTyped();

private:
    // Makes a new speller at every call, so no row inherits the word lists or switches of the row
    // before. The caller owns it and must let it go before this object, because its voice callback
    // captures this.
    std::unique_ptr<MagicSpeller> speller(const QString &language, bool soundAlike);

    // The user dictionary path handed to the spellers lies in here, away from the files of whoever
    // runs the tests. QTemporaryDir deletes the directory when this object goes.
    QTemporaryDir m_home;
    // One synthesizer serves the whole run. The spellers hold callbacks that reach it through
    // this, and being locals of the tests they are gone before it is.
    std::unique_ptr<EspeakSynthesizer> m_espeak;
};

namespace {

// Puts the path together from the build's directory, a fixed prefix, the name looked up in the
// table and a fixed ending, so US gives a file called «MagicSpeller SCOWL-6 base dict». A language
// missing from the table raises no error here: value() returns an empty string and the path simply
// has no name in its middle.
QString dictionary(const QString &language)
{
    static const QHash<QString, QString> files = {
        {u"US"_s, u"SCOWL-6 base"_s},    {u"Br"_s, u"SCOWL-6 British"_s},
        {u"French"_s, u"French"_s},      {u"German"_s, u"German"_s},
        {u"Spanish"_s, u"Spanish"_s},    {u"Italian"_s, u"Italian"_s},
        {u"Icelandic"_s, u"Icelandic"_s}};
    // QStringLiteral works at compile time, so MERRIVOX_DICT_DIR has to be defined by the build as
    // a string literal.
    return QStringLiteral(MERRIVOX_DICT_DIR) + u"/MagicSpeller "_s + files.value(language) +
           u" dict"_s;
}

// Adds a row for tables whose columns are language, typed and meant, in that order. The kind goes
// into the row's tag and nowhere else, so a failure reads like «by sound: Br fone» and says which
// sort of misspelling went wrong.
void addRow(const char *kind, const QString &language, const QString &typed, const QString &meant)
{
    QTest::addRow("%s: %s %s", kind, qPrintable(language), qPrintable(typed))
        << language << typed << meant;
}

} // namespace

void TestSoundAlike::initTestCase()
{
    m_espeak = EspeakSynthesizer::create({});
    QVERIFY2(m_espeak, "espeak-ng could not start");
    // Looks for both files of every language first, so that a build without them fails here by
    // name and not later as a word that was not suggested.
    for (const QString &language :
         {u"US"_s, u"Br"_s, u"French"_s, u"German"_s, u"Spanish"_s, u"Italian"_s, u"Icelandic"_s}) {
        QVERIFY2(QFile::exists(dictionary(language)), qPrintable(dictionary(language)));
        QVERIFY2(QFile::exists(SoundIndex::pathFor(dictionary(language))), qPrintable(language));
    }
}

// Sets the user dictionary and the voice before MagicSpeller_initialize, and the limit after it
// but before anyone asks for suggestions. Without soundAlike the voice is never set, which is how
// the tests get a list made by letters alone.
std::unique_ptr<MagicSpeller> TestSoundAlike::speller(const QString &language, bool soundAlike)
{
    // The first callback receives the speller's messages, so a complaint about a dictionary or an
    // index fails the row. QFAIL returns from the lambda and not from the test, which therefore
    // runs on after the failure is recorded.
    auto s = std::make_unique<MagicSpeller>(
        SpellingHost{[](const QString &message) { QFAIL(qPrintable(message)); }, {}, {}, {}, {}});
    s->setUserDictLoc(m_home.filePath(u"user dict"_s));
    if (soundAlike) {
        s->setSoundAlike([this](const QString &word, const QString &voice) {
            return m_espeak->phonemes(word, voice);
        });
    }
    s->MagicSpeller_initialize(dictionary(language));
    s->MagicSpeller_maxSuggestions = 7;
    return s;
}

// Words the letters alone do not find at all; from the development sets in
// bench/misspellings.
void TestSoundAlike::offeredAmongTheSeven_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("meant");
    addRow("by sound", u"Br"_s, u"fone"_s, u"phone"_s);
    addRow("by sound", u"Br"_s, u"skool"_s, u"school"_s);
    addRow("by sound", u"Br"_s, u"sed"_s, u"said"_s);
    addRow("by sound", u"French"_s, u"bato"_s, u"bateau"_s);
    // Of the letters typed, just a and o occur in «oiseau», and there the o comes first, so
    // comparing spellings gives next to nothing to go by.
    addRow("by sound", u"French"_s, u"wazo"_s, u"oiseau"_s);
    addRow("by sound", u"French"_s, u"foto"_s, u"photo"_s);
    // SoundKey::spoken turns «Schpiel» into «Spiel» for German; test_soundindex.cpp checks that
    // step by itself.
    addRow("by sound", u"German"_s, u"Schpiel"_s, u"Spiel"_s);
    addRow("by sound", u"German"_s, u"Farad"_s, u"Fahrrad"_s);
    addRow("by sound", u"German"_s, u"Kinda"_s, u"Kinder"_s);
    addRow("by sound", u"Spanish"_s, u"keso"_s, u"queso"_s);
    addRow("by sound", u"Spanish"_s, u"boy"_s, u"voy"_s);
    addRow("by sound", u"Italian"_s, u"niomo"_s, u"gnomo"_s);
    addRow("by sound", u"Icelandic"_s, u"ryning"_s, u"rigning"_s);
    addRow("accent", u"French"_s, u"éléfant"_s, u"éléphant"_s);
    addRow("accent", u"French"_s, u"metresse"_s, u"maîtresse"_s);
    addRow("accent", u"German"_s, u"Strasse"_s, u"Straße"_s);
    addRow("accent", u"Icelandic"_s, u"bill"_s, u"bíll"_s);
    addRow("silent letter", u"Br"_s, u"rong"_s, u"wrong"_s);
    addRow("silent letter", u"Br"_s, u"harber"_s, u"harbour"_s);
    addRow("silent letter", u"French"_s, u"gran"_s, u"grand"_s);
    addRow("silent letter", u"French"_s, u"cado"_s, u"cadeau"_s);
    addRow("silent letter", u"Spanish"_s, u"yuvia"_s, u"lluvia"_s);
    addRow("doubled letter", u"Br"_s, u"tomoro"_s, u"tomorrow"_s);
    addRow("doubled letter", u"French"_s, u"balon"_s, u"ballon"_s);
    addRow("doubled letter", u"French"_s, u"flote"_s, u"flotte"_s);
    addRow("doubled letter", u"German"_s, u"Muter"_s, u"Mutter"_s);
    addRow("doubled letter", u"German"_s, u"Zimma"_s, u"Zimmer"_s);
    addRow("doubled letter", u"Italian"_s, u"mama"_s, u"mamma"_s);
    addRow("doubled letter", u"Italian"_s, u"piza"_s, u"pizza"_s);
    addRow("doubled letter", u"Icelandic"_s, u"mama"_s, u"mamma"_s);
    // «poesy's» and «poesy’s» take one place, so the seventh is one the
    // voice was asked about.
    addRow("by sound but for a vowel, after apostrophe twins", u"US"_s, u"poeses"_s, u"opuses"_s);
}

// Asks through wordSpelledWrong, which also fills the list of suggestions. A row's typed word
// therefore has to be one the dictionary lacks: a word it knows would fail at that check, before
// the list is looked at.
void TestSoundAlike::offeredAmongTheSeven()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, meant);
    const auto s = speller(language, true);
    QVERIFY(s->wordSpelledWrong(typed, true));
    const QStringList offered = s->MagicSpeller_wordSuggestions;
    QVERIFY2(offered.contains(meant), qPrintable(offered.join(u' ')));
    // At most seven and not exactly seven, since a rare word may have fewer candidates than the
    // limit set in speller().
    QVERIFY(offered.size() <= 7);
}

// The word meant first, where the letters alone put it lower or not at all.
void TestSoundAlike::offeredFirst_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("meant");
    addRow("by sound", u"US"_s, u"nite"_s, u"night"_s);
    addRow("by sound", u"US"_s, u"fone"_s, u"phone"_s);
    // The row before with a capital. The comparison tells «phone» from «Phone», so the suggestion
    // has to take over the capital as well as come first.
    addRow("by sound", u"US"_s, u"Fone"_s, u"Phone"_s);
    addRow("by sound", u"French"_s, u"chato"_s, u"château"_s);
    addRow("by sound", u"German"_s, u"Schtein"_s, u"Stein"_s);
    addRow("by sound", u"German"_s, u"Fater"_s, u"Vater"_s);
    addRow("by sound", u"Spanish"_s, u"kiero"_s, u"quiero"_s);
    addRow("by sound", u"Icelandic"_s, u"stelba"_s, u"stelpa"_s);
    addRow("by sound, s for c or z", u"Spanish"_s, u"aser"_s, u"hacer"_s);
    addRow("by sound, s for c or z", u"Spanish"_s, u"serca"_s, u"cerca"_s);
    addRow("by sound, y for ll", u"Spanish"_s, u"caye"_s, u"calle"_s);
    addRow("by sound, y for ll", u"Spanish"_s, u"yave"_s, u"llave"_s);
    // The a and the o of «woman» have changed places across the m, so this is not a swap of
    // neighbours, which has rows of its own below.
    addRow("the common word", u"US"_s, u"wamon"_s, u"woman"_s);
    addRow("the common word", u"US"_s, u"brocken"_s, u"broken"_s);
    addRow("the common word", u"Br"_s, u"yers"_s, u"years"_s);
    addRow("the common word", u"Br"_s, u"traing"_s, u"trying"_s);
    addRow("by sound, but for a vowel", u"US"_s, u"dinasor"_s, u"dinosaur"_s);
    addRow("by sound, but for a vowel", u"Br"_s, u"stoped"_s, u"stopped"_s);
    addRow("by sound, but for a vowel", u"Italian"_s, u"percio"_s, u"perciò"_s);
    addRow("accent", u"French"_s, u"eleve"_s, u"élève"_s);
    addRow("accent", u"Spanish"_s, u"raton"_s, u"ratón"_s);
    addRow("accent", u"Spanish"_s, u"musica"_s, u"música"_s);
    addRow("silent letter", u"Br"_s, u"lisen"_s, u"listen"_s);
    addRow("silent letter", u"French"_s, u"enfan"_s, u"enfant"_s);
    addRow("silent letter", u"German"_s, u"Zal"_s, u"Zahl"_s);
    addRow("silent letter", u"Spanish"_s, u"ermano"_s, u"hermano"_s);
    addRow("swapped letters", u"Br"_s, u"freind"_s, u"friend"_s);
    addRow("swapped letters", u"German"_s, u"Kazte"_s, u"Katze"_s);
    // Two pairs of neighbours are swapped: «ht» for «th» at the start and «kn» for «nk» at the
    // end. In the next row they are «ow» for «wo» and «dl» for «ld».
    addRow("swapped at the start", u"US"_s, u"htikn"_s, u"think"_s);
    addRow("swapped twice", u"US"_s, u"owudl"_s, u"would"_s);
    addRow("doubled letter", u"Br"_s, u"swiming"_s, u"swimming"_s);
    addRow("doubled letter", u"Br"_s, u"runing"_s, u"running"_s);
    addRow("doubled letter", u"Br"_s, u"happend"_s, u"happened"_s);
    addRow("doubled letter", u"French"_s, u"apeler"_s, u"appeler"_s);
    addRow("doubled letter", u"Italian"_s, u"zuchero"_s, u"zucchero"_s);
    addRow("doubled letter", u"Italian"_s, u"taza"_s, u"tazza"_s);
    addRow("doubled letter", u"Icelandic"_s, u"pabi"_s, u"pabbi"_s);
    // The other way round from the rows above: the letter was typed twice and the word has it
    // once.
    addRow("doubled letter", u"Icelandic"_s, u"summar"_s, u"sumar"_s);
}

// Calls getSuggestions directly, so unlike offeredAmongTheSeven it does not ask whether the typed
// word counts as wrong. If the list is empty, value(0) gives an empty string, and the row fails in
// the comparison instead of reading past the end.
void TestSoundAlike::offeredFirst()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, meant);
    const auto s = speller(language, true);
    s->getSuggestions(typed);
    QCOMPARE(s->MagicSpeller_wordSuggestions.value(0), meant);
}

// The twin is the offered word with the other apostrophe, straight or curly (U+2019). The form
// wanted follows the one typed, and is the straight one where none was typed.
void TestSoundAlike::aWordWithAnApostropheIsOfferedOnceAsTyped_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("twin");
    QTest::newRow("French, none typed") << u"French"_s << u"lecole"_s << u"l'école"_s
                                        << u"l\u2019école"_s;
    QTest::newRow("French, curly") << u"French"_s << u"l\u2019ecole"_s << u"l\u2019école"_s
                                   << u"l'école"_s;
    QTest::newRow("French, straight") << u"French"_s << u"l'ecole"_s << u"l'école"_s
                                      << u"l\u2019école"_s;
    QTest::newRow("US, none typed") << u"US"_s << u"dont"_s << u"don't"_s << u"don\u2019t"_s;
    // Here the apostrophe is present but in the wrong place, and its curly form still has to carry
    // over to «didn’t».
    QTest::newRow("US, curly") << u"US"_s << u"did\u2019nt"_s << u"didn\u2019t"_s
                               << u"didn't"_s;
}

void TestSoundAlike::aWordWithAnApostropheIsOfferedOnceAsTyped()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, offered);
    QFETCH(QString, twin);
    const auto s = speller(language, true);
    s->getSuggestions(typed);
    QVERIFY2(s->MagicSpeller_wordSuggestions.contains(offered),
             qPrintable(s->MagicSpeller_wordSuggestions.join(u' ')));
    QVERIFY(!s->MagicSpeller_wordSuggestions.contains(twin));
    // Exactly seven: if the twin were taken out only after the list had been cut to length, six
    // words would be left. Its place has to go to another word.
    QCOMPARE(s->MagicSpeller_wordSuggestions.size(), 7);
}

// Today's lists by letters alone, word for word, though the dictionary has
// its sound index beside it.
void TestSoundAlike::switchedOffTheListIsTheLettersAlone_data()
{
    // The third column is a whole list in its order, joined by spaces, so a suggestion that itself
    // contains a space could not be written here. The lists depend on the words in the
    // dictionaries, and a change to those can alter a row though the speller stays the same.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("offered");
    auto row = [](const QString &language, const QString &typed, const QString &offered) {
        QTest::addRow("%s %s", qPrintable(language), qPrintable(typed))
            << language << typed << offered;
    };
    row(u"Br"_s, u"colur"_s, u"colour court cover colon colds colic colts"_s);
    // «night» is missing here, while offeredFirst wants it first for the same word with the voice
    // switched on.
    row(u"US"_s, u"nite"_s, u"nice nine note nits bite site cite"_s);
    row(u"US"_s, u"teh"_s, u"tea ten tee tel ted meh eh"_s);
    row(u"US"_s, u"Fone"_s, u"Fine Fond Font Fore Done Gone None"_s);
    row(u"US"_s, u"succesfuly"_s,
        u"successful succession successive successors succinctly successor success's"_s);
    row(u"Br"_s, u"favrit"_s, u"fabric faerie davit fairly favour fairer faucet"_s);
    row(u"French"_s, u"bato"_s, u"bath bats Sato bat baba baby bacs"_s);
    row(u"French"_s, u"Flote"_s, u"Flore Flots Floue Flûte Ilote Flot Floe"_s);
    row(u"German"_s, u"Schpiel"_s, u"Schemel Schmied Schädel Schäkel Schiele Schielt Schlief"_s);
    // «ratón» comes second by letters and first by sound; likewise «tazza» moves up from seventh
    // place and «pabbi» from third.
    row(u"Spanish"_s, u"raton"_s, u"ratos ratón rato ratona ratono ratone ratoné"_s);
    row(u"Italian"_s, u"taza"_s, u"tana tara taca tapa tata Gaza tazza"_s);
    row(u"Icelandic"_s, u"pabi"_s, u"pari pati pabbi pakk pall pant papa"_s);
}

// Uses one speller for all three states, so anything the sound search left behind in it would show
// in the last comparison.
void TestSoundAlike::switchedOffTheListIsTheLettersAlone()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, offered);
    const QStringList expected = offered.split(u' ');
    // Never switched on.
    const auto s = speller(language, false);
    s->getSuggestions(typed);
    QCOMPARE(s->MagicSpeller_wordSuggestions, expected);
    // Switched on, then off again.
    s->setSoundAlike([this](const QString &word, const QString &voice) {
        return m_espeak->phonemes(word, voice);
    });
    s->getSuggestions(typed);
    // Proves that the voice was at work in between; otherwise switching it off would show nothing.
    // A row is therefore of use only if sound changes its list.
    QVERIFY(s->MagicSpeller_wordSuggestions != expected);
    // An empty function switches suggestions by sound off.
    s->setSoundAlike({});
    s->getSuggestions(typed);
    QCOMPARE(s->MagicSpeller_wordSuggestions, expected);
}

// Words that sound exactly like a word unfit for a child: the index holds
// that word under the same key, and still it is not offered.
void TestSoundAlike::anUnsuitableWordIsNeverOffered_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("unsuitable");
    QTest::newRow("US bitsh") << u"US"_s << u"bitsh"_s << u"bitch"_s;
    QTest::newRow("French salo") << u"French"_s << u"salo"_s << u"salaud"_s;
}

// Works in two halves. The first shows that the index does hold the unsuitable word under the key
// of the word typed, and the second that the speller leaves it out. Without the first, its absence
// could just mean that the sounds differ.
void TestSoundAlike::anUnsuitableWordIsNeverOffered()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, unsuitable);
    QString damage;
    const auto index = SoundIndex::open(SoundIndex::pathFor(dictionary(language)), &damage);
    QVERIFY2(index, qPrintable(damage));
    // The way from a word to its key: respell it for the voice, have it spoken, then drop the
    // marks. The language comes from the index, so the key is made for the voice the index names.
    const QByteArray key = SoundKey::fromPhonemes(
        m_espeak->phonemes(SoundKey::spoken(typed, index->language()), index->language()),
        index->language());
    bool sameSound = false;
    for (const SoundIndex::Found &found : index->near(key))
        sameSound = sameSound || (found.word == unsuitable && found.sameKey);
    QVERIFY2(sameSound, key.constData());

    const auto s = speller(language, true);
    s->getSuggestions(typed);
    // An empty list would pass the next check without showing anything.
    QVERIFY(!s->MagicSpeller_wordSuggestions.isEmpty());
    QVERIFY2(!s->MagicSpeller_wordSuggestions.contains(unsuitable, Qt::CaseInsensitive),
             qPrintable(s->MagicSpeller_wordSuggestions.join(u' ')));
    // Asks again with a capital, as in «Salo», because suggestions take over the capital typed and
    // a filter that minds case could miss the word then. front() needs a word that is not empty,
    // which the rows provide.
    s->getSuggestions(typed.front().toUpper() + typed.mid(1));
    QVERIFY(!s->MagicSpeller_wordSuggestions.contains(unsuitable, Qt::CaseInsensitive));
}

void TestSoundAlike::theUsersOwnWordsComeBeforeEquallyGoodOnes()
{
    // A directory of its own and not m_home: a word written there would be in the user dictionary
    // of the spellers that speller() makes for the other tests.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"user dict"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("becoz\n");
    file.close();
    // setFileTime needs an open file. The first close has already flushed the word, so no later
    // write sets the time anew, and the file looks a day old when the speller loads it.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1),
                             QFileDevice::FileModificationTime));
    file.close();
    MagicSpeller s(
        SpellingHost{[](const QString &message) { QFAIL(qPrintable(message)); }, {}, {}, {}, {}});
    s.setUserDictLoc(path);
    s.setSoundAlike([this](const QString &word, const QString &voice) {
        return m_espeak->phonemes(word, voice);
    });
    s.MagicSpeller_initialize(dictionary(u"US"_s));
    s.MagicSpeller_maxSuggestions = 7;
    // One letter from «becos», as «becks» and «Pecos» are: first, as with
    // letters alone.
    s.getSuggestions(u"becos"_s);
    QCOMPARE(s.MagicSpeller_wordSuggestions.value(0), u"becoz"_s);
    // «becks» right behind shows that the user's word went ahead of the dictionary's and did not
    // push it out.
    QCOMPARE(s.MagicSpeller_wordSuggestions.value(1), u"becks"_s);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSoundAlike)
#include "test_soundalike.moc"
