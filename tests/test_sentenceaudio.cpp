// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/installedspeechengine.h"
#include "speechengine/sentenceaudio.h"

#include <QTest>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<InstalledSpeechEngine> silentEngine()
{
    InstalledSpeechEngine::Options options;
    options.output = AudioOutputKind::Silent;
    options.locale = QLocale::c();
    return std::make_unique<InstalledSpeechEngine>(options);
}

// The pieces a word-by-word read hands to the engine: each word with the
// space that ended it.
QStringList piecesOf(const QString &sentence)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : sentence) {
        piece += c;
        if (c == u' ') {
            pieces.append(piece);
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces;
}

// Samples the engine wrote for one piece, once it says it is done.
qint64 speakAndWait(InstalledSpeechEngine &engine, const QString &piece)
{
    const AudioOutput *output = engine.audioOutput();
    const qint64 before = output->writtenSamples();
    engine.Speak(piece);
    if (!QTest::qWaitFor([&] { return engine.IsDone(); }, 20000))
        return -1;
    return output->writtenSamples() - before;
}

qint64 spokenAlone(const QString &text, int rate = 0, const SpeechVoice &voice = {})
{
    auto engine = silentEngine();
    engine->Rate(rate);
    engine->Voice(voice);
    return speakAndWait(*engine, text);
}

using Slice = SentenceAudio::Slice;
using State = SentenceAudio::State;

} // namespace

Q_DECLARE_METATYPE(SentenceAudio::State)

// A sentence synthesised once and served word by word: the bookkeeping on its
// own, then through the real espeak-ng engine and the silent real-time output.
class TestSentenceAudio final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void claimsFollowTheText_data();
    void claimsFollowTheText();
    void slicesRunFromWordToWord();
    void wordEventsCountCodePoints();

    void servedWordsKeepTheSentenceLength_data();
    void servedWordsKeepTheSentenceLength();
    void unmatchedPieceIsSpokenAlone_data();
    void unmatchedPieceIsSpokenAlone();
    void aPieceThatIsTheWholeSentenceIsSpokenAsItComes_data();
    void aPieceThatIsTheWholeSentenceIsSpokenAsItComes();
    void aSentenceAnnouncedAheadIsReadyBeforeItsFirstWord();
    void pauseDropsThePreparedSentence();
};

void TestSentenceAudio::initTestCase()
{
    QVERIFY2(silentEngine()->Handle() != 0, "espeak-ng could not start");
}

void TestSentenceAudio::claimsFollowTheText_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QList<bool>>("claimed");

    QTest::newRow("word after word")
        << u"The cat sat."_s << QStringList{u"The "_s, u"cat "_s, u"sat."_s}
        << QList<bool>{true, true, true};
    QTest::newRow("the last word's break lies past the sentence")
        << u"The cat sat."_s << QStringList{u"The "_s, u"cat "_s, u"sat. "_s}
        << QList<bool>{true, true, true};
    QTest::newRow("two spaces between words")
        << u"a  b c"_s << QStringList{u"a "_s, u"b "_s, u"c"_s} << QList<bool>{true, true, true};
    QTest::newRow("line break ends the sentence")
        << u"one two\n"_s << QStringList{u"one "_s, u"two\n"_s} << QList<bool>{true, true};
    QTest::newRow("a word skipped")
        << u"The cat sat."_s << QStringList{u"The "_s, u"sat."_s} << QList<bool>{true, false};
    QTest::newRow("other text") << u"The cat sat."_s << QStringList{u"Hello "_s}
                                << QList<bool>{false};
    QTest::newRow("a piece running on into the next sentence")
        << u"Mr."_s << QStringList{u"Mr.Smith "_s} << QList<bool>{false};
    QTest::newRow("past the end") << u"Hi."_s << QStringList{u"Hi. "_s, u"more "_s}
                                  << QList<bool>{true, false};
}

void TestSentenceAudio::claimsFollowTheText()
{
    QFETCH(QString, sentence);
    QFETCH(QStringList, pieces);
    QFETCH(QList<bool>, claimed);

    SentenceAudio audio(sentence);
    QList<bool> results;
    for (const QString &piece : pieces)
        results.append(audio.claim(piece));
    QCOMPARE(results, claimed);
}

void TestSentenceAudio::slicesRunFromWordToWord()
{
    // Reported: «The» at code point 1 (after the quote) from sample 100, «cat»
    // from 400, «sat» from 900; 1,200 samples in all, quiet from 700 to 820.
    SentenceAudio audio(u"\"The cat - sat."_s);
    std::vector<qint16> sound(1200, 1000);
    std::fill(sound.begin() + 700, sound.begin() + 820, 0);
    Slice slice;

    QVERIFY(audio.claim(u"\"The "_s));
    QCOMPARE(audio.slice(slice), State::Pending);
    audio.addWord(1, 100);
    audio.addAudio(sound.data(), 300);
    QCOMPARE(audio.slice(slice), State::Pending);
    audio.addWord(5, 400);
    QCOMPARE(audio.slice(slice), State::Pending); // not all of its audio is there yet
    audio.addAudio(sound.data() + 300, 300);
    QCOMPARE(audio.slice(slice), State::Ready);
    // The first word takes the sound before it too.
    QCOMPARE(slice.begin, 0);
    QCOMPARE(slice.end, 400);
    QVERIFY(!slice.last);

    audio.addWord(11, 900);
    audio.addAudio(sound.data() + 600, 600);
    audio.finish();
    // «-» was not reported: it begins in the quiet near where its letters
    // would put it (733).
    QVERIFY(audio.claim(u"cat "_s));
    QCOMPARE(audio.slice(slice), State::Ready);
    QCOMPARE(slice.begin, 400);
    QVERIFY2(slice.end >= 700 && slice.end < 720, qPrintable(QString::number(slice.end)));
    const qint64 quiet = slice.end;

    QVERIFY(audio.claim(u"- "_s));
    QCOMPARE(audio.slice(slice), State::Ready);
    QCOMPARE(slice.begin, quiet);
    QCOMPARE(slice.end, 900);

    QVERIFY(audio.claim(u"sat. "_s));
    QCOMPARE(audio.slice(slice), State::Ready);
    QCOMPARE(slice.begin, 900);
    QCOMPARE(slice.end, 1200);
    QVERIFY(slice.last);
}

void TestSentenceAudio::wordEventsCountCodePoints()
{
    // espeak-ng counts the emoji's two UTF-16 units as one character:
    // «cat» is its code point 2, at index 3.
    SentenceAudio audio(u"\U0001F600 cat sat."_s);
    const std::vector<qint16> sound(900, 1000);
    audio.addWord(2, 300);
    audio.addWord(6, 600);
    audio.addAudio(sound.data(), qsizetype(sound.size()));
    audio.finish();

    Slice slice;
    QVERIFY(audio.claim(u"\U0001F600 "_s));
    QVERIFY(audio.claim(u"cat "_s));
    QCOMPARE(audio.slice(slice), State::Ready);
    QCOMPARE(slice.begin, 300);
    QCOMPARE(slice.end, 600);
}

void TestSentenceAudio::servedWordsKeepTheSentenceLength_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("voice");

    QTest::newRow("comma and full stop")
        << u"The cat sat on the mat, and the dog ran to the park."_s << 0 << QString();
    QTest::newRow("no end mark") << u"Read me a story about a bear"_s << 0 << QString();
    // Slowed down by time-stretching after espeak-ng: word starts scale with it.
    QTest::newRow("stretched") << u"The cat sat on the mat."_s << -9 << QString();
    QTest::newRow("accents") << u"Le café est très chaud, né à Noël."_s << 0 << u"roa/fr"_s;
}

void TestSentenceAudio::servedWordsKeepTheSentenceLength()
{
    QFETCH(QString, sentence);
    QFETCH(int, rate);
    QFETCH(QString, voice);
    const QStringList pieces = piecesOf(sentence);
    const SpeechVoice speaker = voice.isEmpty() ? SpeechVoice() : SpeechVoice(voice, voice, voice);

    const qint64 whole = spokenAlone(sentence, rate, speaker);
    QVERIFY(whole > 0);

    qint64 alone = 0;
    for (const QString &piece : pieces)
        alone += spokenAlone(piece, rate, speaker);

    auto engine = silentEngine();
    engine->Rate(rate);
    engine->Voice(speaker);
    const AudioOutput *output = engine->audioOutput();
    engine->PrepareSentence(sentence);
    qint64 served = 0;
    for (const QString &piece : pieces) {
        const qint64 samples = speakAndWait(*engine, piece);
        QVERIFY2(samples > 0, qPrintable(piece));
        // Done means played out, not merely handed over.
        QCOMPARE(output->playedSamples(), output->writtenSamples());
        served += samples;
    }

    QVERIFY2(std::abs(served - whole) <= whole / 50,
             qPrintable(u"served %1, whole %2"_s.arg(served).arg(whole)));
    // Said alone, each word takes the length of a whole utterance.
    QVERIFY2(served * 10 < alone * 9, qPrintable(u"served %1, alone %2"_s.arg(served).arg(alone)));
}

void TestSentenceAudio::unmatchedPieceIsSpokenAlone_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("newRate");

    const QString sentence = u"The cat sat on the mat, and the dog ran to the park."_s;
    QTest::newRow("other text") << sentence << QStringList{} << u"Hello "_s << 0;
    QTest::newRow("a word skipped") << sentence << QStringList{u"The "_s} << u"sat "_s << 0;
    QTest::newRow("speed changed after the first word")
        << sentence << QStringList{u"The "_s} << u"cat "_s << 5;
    QTest::newRow("after a mismatch, the rest too")
        << sentence << QStringList{u"The "_s, u"dog "_s} << u"cat "_s << 0;
}

void TestSentenceAudio::unmatchedPieceIsSpokenAlone()
{
    QFETCH(QString, prepared);
    QFETCH(QStringList, before);
    QFETCH(QString, piece);
    QFETCH(int, newRate);

    const qint64 alone = spokenAlone(piece, newRate);
    QVERIFY(alone > 0);

    auto engine = silentEngine();
    engine->PrepareSentence(prepared);
    for (const QString &earlier : before)
        QVERIFY(speakAndWait(*engine, earlier) > 0);
    engine->Rate(newRate);
    const qint64 spoken = speakAndWait(*engine, piece);
    // espeak-ng carries a few milliseconds of state from one text to the next.
    QVERIFY2(std::abs(spoken - alone) <= AudioOutput::SampleRate / 50,
             qPrintable(u"spoken %1, alone %2"_s.arg(spoken).arg(alone)));
}

void TestSentenceAudio::aPieceThatIsTheWholeSentenceIsSpokenAsItComes_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<bool>("served");

    QTest::newRow("a sentence of one word") << u"Hello."_s << u"Hello. "_s << false;
    QTest::newRow("one long word") << QString(300, u'a') << QString(300, u'a') << false;
    QTest::newRow("the sentence's first word") << u"Hello there."_s << u"Hello "_s << true;
}

void TestSentenceAudio::aPieceThatIsTheWholeSentenceIsSpokenAsItComes()
{
    QFETCH(QString, prepared);
    QFETCH(QString, piece);
    QFETCH(bool, served);

    // Served from the sentence, its first sound would wait for the whole
    // sentence's synthesis; spoken alone, it streams.
    const qint64 alone = spokenAlone(piece);
    auto engine = silentEngine();
    engine->PrepareSentence(prepared);
    const qint64 spoken = speakAndWait(*engine, piece);
    QVERIFY(spoken > 0);
    QCOMPARE(engine->preparedSamples() > 0, served);
    if (!served)
        QVERIFY2(std::abs(spoken - alone) <= AudioOutput::SampleRate / 50,
                 qPrintable(u"spoken %1, alone %2"_s.arg(spoken).arg(alone)));
}

void TestSentenceAudio::aSentenceAnnouncedAheadIsReadyBeforeItsFirstWord()
{
    // Announced while nothing else waits (the sentence before still playing),
    // it is synthesised at once; its first word is then served from it.
    auto engine = silentEngine();
    const QString sentence = u"The cat sat on the mat, and the dog ran to the park."_s;
    engine->PrepareSentence(sentence);
    QTRY_VERIFY_WITH_TIMEOUT(engine->preparedSamples() > AudioOutput::SampleRate, 10000);
    // Whole once it has stopped growing.
    qint64 held = -1;
    for (int i = 0; i < 30 && engine->preparedSamples() != held; ++i) {
        held = engine->preparedSamples();
        QTest::qWait(300);
    }
    QVERIFY(speakAndWait(*engine, u"The "_s) > 0);
    QCOMPARE(engine->preparedSamples(), held);
}

void TestSentenceAudio::pauseDropsThePreparedSentence()
{
    auto engine = silentEngine();
    const AudioOutput *output = engine->audioOutput();
    engine->PrepareSentence(u"The cat sat on the mat, and the dog ran to the park."_s);
    engine->Speak(u"The "_s);
    // The whole sentence is held, not only its first word.
    QTRY_VERIFY_WITH_TIMEOUT(engine->preparedSamples() > AudioOutput::SampleRate, 10000);

    engine->Pause();
    QVERIFY(output->isStopped());
    QTRY_COMPARE_WITH_TIMEOUT(engine->preparedSamples(), 0, 10000);
}

QTEST_GUILESS_MAIN(TestSentenceAudio)
#include "test_sentenceaudio.moc"
