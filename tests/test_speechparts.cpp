// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/espeakvoices.h"
#include "speechengine/speechrate.h"
#include "speechengine/speechtext.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

// Checks the helper functions behind speech without creating an engine: cleaning text, finding the
// end of a sentence, turning a rate into a speed, tidying voice names and ordering voices. Apart
// from rateScale, each check is a pair: the _data slot fills a table, and the slot with the
// matching name runs once per row and fetches the columns by the names given there. The rows share
// no state, so a new case needs only a new row.
class TestSpeechParts final : public QObject
{
    Q_OBJECT

private slots:
    void sanitized_data();
    void sanitized();
    void endsSentence_data();
    void endsSentence();
    void rateScale();
    void readableName_data();
    void readableName();
    void voiceOrder_data();
    void voiceOrder();
};

void TestSpeechParts::sanitized_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << u"Hello, world."_s << u"Hello, world."_s;
    // The _s literal keeps its full length, so the NUL reaches the function instead of ending the
    // string early.
    QTest::newRow("NUL") << QString(u"a\u0000b"_s) << u"a b"_s;
    QTest::newRow("U+001A and other controls") << u"a\u001Ab\u0007c\u0085d"_s << u"a b c d"_s;
    // Each CR becomes a line feed by itself and an existing line feed stays, so CR LF gives two
    // and the text keeps its length.
    QTest::newRow("CR line breaks") << u"one\rtwo\r\nthree"_s << u"one\ntwo\n\nthree"_s;
    QTest::newRow("U+00FF kept") << u"\u00FF"_s << u"\u00FF"_s;
    QTest::newRow("emoji kept") << u"\U0001F600!"_s << u"\U0001F600!"_s;
    QTest::newRow("RTL kept") << u"\u05E9\u05DC\u05D5\u05DD"_s << u"\u05E9\u05DC\u05D5\u05DD"_s;
    // Half a surrogate pair cannot be written in a literal, so the halves are joined on as QChar.
    // Each becomes a space here, while the complete pair in the emoji row is kept.
    QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + u"x"_s + QChar(0xDC00) << u" x "_s;
    QTest::newRow("noncharacters") << u"a\uFFFEb\uFFFF"_s << u"a b "_s;
}

void TestSpeechParts::sanitized()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SpeechText::sanitized(text), expected);
}

void TestSpeechParts::endsSentence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ends");
    QTest::newRow("word") << u"word"_s << false;
    QTest::newRow("word and space") << u"word "_s << false;
    QTest::newRow("comma") << u"word, "_s << false;
    QTest::newRow("full stop") << u"word."_s << true;
    // Spaces and tabs at the end are passed over, which makes the full stop the last character
    // that counts.
    QTest::newRow("full stop, spaces after") << u"word. \t "_s << true;
    QTest::newRow("exclamation") << u"word!"_s << true;
    QTest::newRow("question") << u"word?"_s << true;
    // A bare CR counts as an end, so the text need not have gone through sanitized first.
    QTest::newRow("line break") << u"word\r"_s << true;
    QTest::newRow("line break, space after") << u"word\r "_s << true;
    // The last character decides, here the h of Smith, and not a stop somewhere before it.
    QTest::newRow("stop inside only") << u"Mr. Smith"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestSpeechParts::endsSentence()
{
    QFETCH(QString, text);
    QFETCH(bool, ends);
    QCOMPARE(SpeechText::endsSentence(text), ends);
}

void TestSpeechParts::rateScale()
{
    // The effective speed: espeak-ng's words per minute times the stretch.
    const auto effective = [](int rate) {
        const SpeechSpeed speed = speechSpeed(rate);
        return speed.wordsPerMinute * speed.stretch;
    };
    QCOMPARE(speechSpeed(0).wordsPerMinute, 175);
    QCOMPARE(speechSpeed(0).stretch, 1.0);
    // Stops at 9 because each pass compares a rate with the next one; that covers the 20 steps
    // from -10 to 10.
    for (int rate = -10; rate < 10; ++rate) {
        // Every step audibly different: at least 8 % faster than the one before.
        QVERIFY2(effective(rate + 1) > 1.08 * effective(rate), qPrintable(QString::number(rate)));
        // espeak-ng itself never goes below its minimum; the stretch does the rest.
        QVERIFY(speechSpeed(rate).wordsPerMinute >= 80);
        QVERIFY(speechSpeed(rate).stretch <= 1.0);
    }
    QVERIFY(speechSpeed(10).wordsPerMinute >= 525 && speechSpeed(10).wordsPerMinute <= 600);
    // With at least 80 words per minute, an effective speed of 65 or less needs a stretch of at
    // most 65 / 80, about 0.81.
    QVERIFY(effective(-10) >= 55 && effective(-10) <= 65);
    // Rates beyond -10 and 10 give the words per minute of the nearer end.
    QCOMPARE(speechSpeed(-40).wordsPerMinute, speechSpeed(-10).wordsPerMinute);
    QCOMPARE(speechSpeed(40).wordsPerMinute, speechSpeed(10).wordsPerMinute);
}

void TestSpeechParts::readableName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("readable");
    QTest::newRow("underscores") << u"English_(America)"_s << u"English (America)"_s;
    QTest::newRow("already readable") << u"French (France)"_s << u"French (France)"_s;
    QTest::newRow("lower case") << u"german"_s << u"German"_s;
    // Underscores and spaces in a row shrink to one space, and those at either end are dropped.
    QTest::newRow("stray spaces") << u" Spanish__(Spain) "_s << u"Spanish (Spain)"_s;
}

void TestSpeechParts::readableName()
{
    QFETCH(QString, name);
    QFETCH(QString, readable);
    QCOMPARE(EspeakVoices::readableName(name), readable);
}

void TestSpeechParts::voiceOrder_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("first");
    QTest::newRow("American English") << QLocale(u"en_US"_s) << u"English (America)"_s;
    QTest::newRow("British English") << QLocale(u"en_GB"_s) << u"English (Great Britain)"_s;
    QTest::newRow("French") << QLocale(u"fr_FR"_s) << u"French (France)"_s;
    QTest::newRow("Swiss French") << QLocale(u"fr_CH"_s) << u"French (Switzerland)"_s;
    // No voice is tagged de-at, so the language alone, de, finds the German one.
    QTest::newRow("German, by language") << QLocale(u"de_AT"_s) << u"German"_s;
    // es-mx is the second tag of the Latin American voice, at priority 6, yet it wins over the
    // plain es that the voice for Spain has at priority 5: a match with the country goes before
    // the priority.
    QTest::newRow("Mexican Spanish, second tag")
        << QLocale(u"es_MX"_s) << u"Spanish (Latin America)"_s;
    // No voice speaks Swahili, so the order falls back to the one for the C locale.
    QTest::newRow("no voice for it") << QLocale(u"sw_KE"_s) << u"English (America)"_s;
    QTest::newRow("C locale") << QLocale::c() << u"English (America)"_s;
}

void TestSpeechParts::voiceOrder()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, first);
    // Languages and priorities as espeak-ng 1.51 lists them.
    const QList<EspeakVoiceInfo> voices = {
        {u"roa/fr"_s, u"French (France)"_s, {{5, u"fr-fr"_s}, {5, u"fr"_s}}},
        {u"gmw/en-US"_s, u"English (America)"_s, {{2, u"en-us"_s}, {3, u"en"_s}}},
        {u"roa/es-419"_s,
         u"Spanish (Latin America)"_s,
         {{5, u"es-419"_s}, {6, u"es-mx"_s}, {6, u"es"_s}}},
        {u"gmw/en"_s, u"English (Great Britain)"_s, {{2, u"en-gb"_s}, {2, u"en"_s}}},
        {u"gmw/de"_s, u"German"_s, {{5, u"de"_s}}},
        {u"roa/fr-CH"_s, u"French (Switzerland)"_s, {{5, u"fr-ch"_s}, {8, u"fr"_s}}},
        {u"roa/es"_s, u"Spanish (Spain)"_s, {{5, u"es"_s}}},
        {u"gmw/en-US-nyc"_s, u"English (America, New York City)"_s, {{5, u"en-us-nyc"_s}}},
    };
    // French (France) leads the input, so in the other rows the expected voice has to be moved to
    // the front.
    const QList<EspeakVoiceInfo> ordered = EspeakVoices::ordered(voices, locale);
    QCOMPARE(ordered.size(), voices.size());
    QCOMPARE(ordered.first().description, first);
    // Only the front place depends on the locale. From index 1 on, the descriptions must rise, so
    // the first pair compared is 1 and 2.
    for (qsizetype i = 2; i < ordered.size(); ++i)
        QVERIFY(ordered.at(i - 1).description < ordered.at(i).description);
}

QTEST_GUILESS_MAIN(TestSpeechParts)
#include "test_speechparts.moc"
