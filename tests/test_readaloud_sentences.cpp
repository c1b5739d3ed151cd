// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textarea.h"
#include "speech/readaloud.h"
#include "windowharness.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks what the engine is told ahead of a word-by-word read: the sentence that the coming words
// belong to. The harness logs each announcement with the number of words spoken by then, a count
// that runs on when a new read brings a new engine. The table covers how sentences are cut, and
// two further tests hold the engine in the middle of a read to check when an announcement comes.
enum Mode { Sentence = 0, Word = 1 };
using Prepared = QList<std::pair<qsizetype, QString>>;

} // namespace

// Read word by word, each sentence is announced to the engine before its
// first word, so that the words can sound as they do within it.
class TestReadAloudSentences final : public QObject
{
    Q_OBJECT

private slots:
    void announcesEachSentence_data();
    void announcesEachSentence();
    void freshEngineHearsTheSentenceAgain();
    void theNextSentenceIsAnnouncedWhileTheLastWordPlays();
};

// A caret of -1 means reading from the start with the other button; any other value is where the
// read from the cursor begins.
void TestReadAloudSentences::announcesEachSentence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("caret");
    QTest::addColumn<Prepared>("prepared");

    // "Hi " and "there." are two words, so the second sentence carries the number 2. The space
    // between the sentences is in neither text.
    QTest::newRow("two sentences") << u"Hi there. Bye now."_s << int(Word) << -1
                                   << Prepared{{0, u"Hi there."_s}, {2, u"Bye now."_s}};
    QTest::newRow("a comma stays inside")
        << u"Yes, said the bear."_s << int(Word) << -1 << Prepared{{0, u"Yes, said the bear."_s}};
    // The break stays at the end of the sentence it closes, and "one\r" is one word, hence the 1.
    QTest::newRow("line breaks end sentences")
        << u"one\rtwo three"_s << int(Word) << -1 << Prepared{{0, u"one\r"_s}, {1, u"two three"_s}};
    QTest::newRow("question and exclamation")
        << u"Why? Yes!  Go"_s << int(Word) << -1
        << Prepared{{0, u"Why?"_s}, {1, u"Yes!"_s}, {2, u"Go"_s}};
    QTest::newRow("Mr. ends a sentence as the sentence step cuts it")
        << u"Mr. Smith."_s << int(Word) << -1 << Prepared{{0, u"Mr."_s}, {1, u"Smith."_s}};
    // The engine hears only what will be spoken: from caret 6 that is "big world.", without the
    // "Hello " before it.
    QTest::newRow("from the cursor, the rest of its sentence")
        << u"Hello big world. Bye."_s << int(Word) << 6
        << Prepared{{0, u"big world."_s}, {2, u"Bye."_s}};
    // Each "word " has 5 characters, 650 in all. The first part takes 120 words, exactly 600
    // characters, and the other 10 follow as a part of their own, so no word is cut in two.
    const QString word = u"word "_s;
    QTest::newRow("a long stretch without a full stop, in parts")
        << word.repeated(130) << int(Word) << -1
        << Prepared{{0, word.repeated(120)}, {120, word.repeated(10)}};
    // A sentence spoken as one piece already has its own context, so nothing is announced.
    QTest::newRow("sentence by sentence, nothing")
        << u"Hi there. Bye now."_s << int(Sentence) << -1 << Prepared{};
}

void TestReadAloudSentences::announcesEachSentence()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(int, caret);
    QFETCH(Prepared, prepared);

    WindowHarness h;
    h.window.Open();
    h.window.EditFieldMemo->setText(text);
    h.window.ListboxHighlightText->setCurrentRow(mode);
    if (caret >= 0) {
        h.window.EditFieldMemo->setSelStart(caret);
        QTest::mouseClick(h.window.PushButtonReadFromCursor, Qt::LeftButton);
    } else {
        QTest::mouseClick(h.window.PushButtonReadFromStart, Qt::LeftButton);
    }
    // The log is compared only once the read has ended, so a surplus announcement at the end of
    // the text would show too.
    QVERIFY(QTest::qWaitFor([&] { return !h.window.reading().ComputerRead; }, 10000));
    QCOMPARE(h.log->prepared, prepared);
}

// The stop comes while "cat " is being spoken. The sentence has been announced once by then, but
// to an engine that the next read replaces.
void TestReadAloudSentences::freshEngineHearsTheSentenceAgain()
{
    // Stopped within a sentence and read on from the cursor: the new engine
    // knows nothing of the old one's sentence.
    RecordingSpeechEngine::Setup setup{1, true, WindowHarness::threeVoices(), false};
    WindowHarness h(setup);
    h.window.Open();
    h.window.EditFieldMemo->setText(u"The cat sat."_s);
    h.window.ListboxHighlightText->setCurrentRow(Word);
    QTest::mouseClick(h.window.PushButtonReadFromStart, Qt::LeftButton);
    QTRY_COMPARE(h.log->spoken.size(), 1);
    h.engine().finish();
    QTRY_COMPARE(h.log->spoken.size(), 2);
    QTest::mouseClick(h.window.PushButtonStop, Qt::LeftButton);
    // Stopping leaves the caret at the start of "cat", so it is moved on to "sat." at 8 by hand.
    h.window.EditFieldMemo->setSelStart(8);
    QTest::mouseClick(h.window.PushButtonReadFromCursor, Qt::LeftButton);
    QTRY_COMPARE(h.log->spoken.size(), 3);

    // The new engine is told just the rest, "sat.", and the 2 counts the words that the old engine
    // spoke.
    QCOMPARE(h.log->prepared, (Prepared{{0, u"The cat sat."_s}, {2, u"sat."_s}}));
}

// The announcement comes one word early, which gives the engine the length of that word to prepare
// the next sentence.
void TestReadAloudSentences::theNextSentenceIsAnnouncedWhileTheLastWordPlays()
{
    RecordingSpeechEngine::Setup setup{1, true, WindowHarness::threeVoices(), false};
    WindowHarness h(setup);
    h.window.Open();
    h.window.EditFieldMemo->setText(u"Hi there.\r\rBye now."_s);
    h.window.ListboxHighlightText->setCurrentRow(Word);
    QTest::mouseClick(h.window.PushButtonReadFromStart, Qt::LeftButton);
    QTRY_COMPARE(h.log->spoken.size(), 1);
    // During "Hi " only the current sentence is known: the next one is not announced before the
    // last word of this one.
    QCOMPARE(h.log->prepared, (Prepared{{0, u"Hi there."_s}}));
    h.engine().finish();
    // «there.» is still being spoken, and the engine already knows what follows,
    // from its first word on.
    QTRY_COMPARE(h.log->spoken.size(), 2);
    // The two line breaks between the sentences are skipped, so the announced text begins at
    // "Bye".
    QCOMPARE(h.log->prepared, (Prepared{{0, u"Hi there."_s}, {2, u"Bye now."_s}}));
    h.engine().finish();
    QTRY_COMPARE(h.log->spoken.size(), 3);
    // The first word of the new sentence is now being spoken, and its sentence must not be
    // announced a second time.
    QCOMPARE(h.log->prepared.size(), 2);
}

QTEST_MAIN(TestReadAloudSentences)
#include "test_readaloud_sentences.moc"
