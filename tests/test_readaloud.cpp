// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textarea.h"
#include "speech/readaloud.h"
#include "speech/windowsavingsound.h"
#include "windowharness.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using Selection = std::pair<qint64, qint64>;

// Drives the real window through a harness whose engine logs what it is told to speak and whose
// dialogs give prepared answers, and checks reading aloud from first piece to last. A test sets
// the text, the highlight row and the caret, starts a read, then lets the event loop run so that
// TimerMain can cut and speak piece after piece. The end shows when ComputerRead turns false, and
// the log, the caret and the read-only state are compared after that. Tests that must look in the
// middle of a read use an engine that holds each piece until finish() is called.
enum Mode { Sentence = 0, Word = 1, None = 2 };
// Picks the button or call that begins a read in the table-driven tests. The rows store it as an
// int, because a test table accepts a value only in the exact type of its column.
enum Start { FromStart, FromCursor };

// Opens a window, reads its text to the end, and notes the selection that
// each spoken piece left behind.
struct Reading
{
    // A negative mode leaves the highlight row as the window set it. The timer lambda keeps this,
    // so a Reading has to stay where it was built.
    explicit Reading(const QString &text, int mode)
    {
        h.window.Open();
        h.window.EditFieldMemo->setText(text);
        if (mode >= 0)
            h.window.ListboxHighlightText->setCurrentRow(mode);
        // Qt calls slots in the order they were connected, so a handler that Open() connected has
        // already spoken and selected when this one looks. It adds at most one selection per tick,
        // and only when the log has outgrown the list, so a tick that speaks nothing leaves no
        // entry.
        QObject::connect(h.window.TimerMain, &QTimer::timeout, [this] {
            if (h.log->spoken.size() > selections.size())
                selections.append({h.window.EditFieldMemo->SelStart(),
                                   h.window.EditFieldMemo->SelLength()});
        });
    }

    // Runs the event loop until the read is over, and gives false if that takes longer than ten
    // seconds. Start the read first: with ComputerRead still false it returns true at once, having
    // waited for nothing.
    bool readToEnd()
    {
        return QTest::qWaitFor([this] { return !h.window.reading().ComputerRead; }, 10000);
    }

    WindowHarness h;
    QList<Selection> selections;
};

} // namespace

// Each private slot is a test, and a slot ending in _data fills the table for its namesake before
// that one runs once per row. Every test builds its own window, so they share no state and can run
// alone.
class TestReadAloud : public QObject
{
    Q_OBJECT

private slots:
    void readsPieceByPiece_data();
    void readsPieceByPiece();
    void noHighlightSpeaksAllAtOnce_data();
    void noHighlightSpeaksAllAtOnce();
    void freshEngineTakesVoiceAndSpeed();
    void waitsForEachPieceToEnd();
    void saveToSoundLetsAReadGoOn_data();
    void saveToSoundLetsAReadGoOn();
    void saveToSoundOfATextTooLongForOneFile_data();
    void saveToSoundOfATextTooLongForOneFile();
    void aRowSelectedWithoutBecomingCurrent();
    void stopThenReadFromCursorResumesTheWord();
    void speakSelectionLightsItsWordsThenGivesTheSelectionBack_data();
    void speakSelectionLightsItsWordsThenGivesTheSelectionBack();
    void speakSelectionIsAShortRead();
    void switchingModeDuringARead();
    void unusualTextReadsWithoutHanging();
    void speedControls();
    void highlightMenuCommands();
};

// Each row streams its values in the order of the columns below, and the test fetches them by the
// same names. A selection is a start and a length, and "final" is the one left once the read has
// ended.
void TestReadAloud::readsPieceByPiece_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QList<Selection>>("selections");
    QTest::addColumn<Selection>("final");

    using S = QList<Selection>;
    // In word mode the trailing space belongs to the spoken piece but is not lit: "Hello " has six
    // characters and lights {0, 5}. The last piece is lit one short as well, "world." as {6, 5},
    // and then the caret goes to the end, 12.
    QTest::newRow("words") << u"Hello world."_s << int(Word) << int(FromStart) << 0
                           << QStringList{u"Hello "_s, u"world."_s} << S{{0, 5}, {6, 5}}
                           << Selection{12, 0};
    // A sentence is lit whole, full stop included: all 12 characters, where the word row above
    // lights 5 and 5.
    QTest::newRow("sentence") << u"Hello world."_s << int(Sentence) << int(FromStart) << 0
                              << QStringList{u"Hello world."_s} << S{{0, 12}} << Selection{12, 0};
    // The space between the sentences is neither spoken nor lit: the first covers 0 to 3 and the
    // next starts at 4.
    QTest::newRow("two sentences") << u"Hi. Bye."_s << int(Sentence) << int(FromStart) << 0
                                   << QStringList{u"Hi."_s, u"Bye."_s} << S{{0, 3}, {4, 4}}
                                   << Selection{8, 0};
    // Only the first of the two spaces goes with "a "; the second is skipped, so "b" is lit at 3.
    // The read ends on a word of one character, which stays selected as {5, 1} where longer last
    // words leave a bare caret.
    QTest::newRow("two spaces") << u"a  b c"_s << int(Word) << int(FromStart) << 0
                                << QStringList{u"a "_s, u"b "_s, u"c"_s}
                                << S{{0, 1}, {3, 1}, {5, 1}} << Selection{5, 1};
    // The sentence step knows no abbreviations: it cuts after the full stop of "Mr." and reads two
    // sentences.
    QTest::newRow("Mr. in sentences") << u"Mr. Smith."_s << int(Sentence) << int(FromStart) << 0
                                      << QStringList{u"Mr."_s, u"Smith."_s} << S{{0, 3}, {4, 6}}
                                      << Selection{10, 0};
    QTest::newRow("Mr. in words") << u"Mr. Smith."_s << int(Word) << int(FromStart) << 0
                                  << QStringList{u"Mr. "_s, u"Smith."_s} << S{{0, 3}, {4, 5}}
                                  << Selection{10, 0};
    // A line break ends a word as a space does: "one\r" is spoken and its three letters are lit.
    // The last word, "three", starts at 8 and is lit for four of its five characters before the
    // caret moves to 13.
    QTest::newRow("line break, words") << u"one\rtwo three"_s << int(Word) << int(FromStart) << 0
                                       << QStringList{u"one\r"_s, u"two "_s, u"three"_s}
                                       << S{{0, 3}, {4, 3}, {8, 4}} << Selection{13, 0};
    // Here the break counts as part of the sentence and is lit with it, {0, 4}, where the word row
    // above stops at {0, 3}.
    QTest::newRow("line break, sentences")
        << u"one\rtwo"_s << int(Sentence) << int(FromStart) << 0
        << QStringList{u"one\r"_s, u"two"_s} << S{{0, 4}, {4, 3}} << Selection{7, 0};
    // The second tick ends the read and still speaks «b», which stays selected.
    QTest::newRow("a b") << u"a b"_s << int(Word) << int(FromStart) << 0
                         << QStringList{u"a "_s, u"b"_s} << S{{0, 1}, {2, 1}} << Selection{2, 1};
    // A read from the cursor starts exactly at the caret: 6 is the "w", so "Hello " is not spoken.
    QTest::newRow("from cursor before a word")
        << u"Hello world."_s << int(Word) << int(FromCursor) << 6 << QStringList{u"world."_s}
        << S{{6, 5}} << Selection{12, 0};
    // With nothing after the caret the read still starts, then ends without a word and leaves the
    // caret at 12.
    QTest::newRow("from cursor at the end") << u"Hello world."_s << int(Word) << int(FromCursor)
                                            << 12 << QStringList{} << S{} << Selection{12, 0};
    // An empty text must also pass the "reading has begun" checks of the test, and then end by
    // itself without handing the engine an empty piece.
    QTest::newRow("empty, words") << QString() << int(Word) << int(FromStart) << 0
                                  << QStringList{} << S{} << Selection{0, 0};
    QTest::newRow("empty, sentences") << QString() << int(Sentence) << int(FromStart) << 0
                                      << QStringList{} << S{} << Selection{0, 0};
}

// Runs one row from a real button click to the end of the read. The caret is set before the click
// because the rows that read from the cursor take their start from it; the rows that read from the
// start have it at 0.
void TestReadAloud::readsPieceByPiece()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(int, start);
    QFETCH(int, caret);
    QFETCH(QStringList, spoken);
    QFETCH(QList<Selection>, selections);
    QFETCH(Selection, final);

    Reading r(text, mode);
    r.h.window.EditFieldMemo->setSelStart(caret);
    if (start == FromStart)
        QTest::mouseClick(r.h.window.PushButtonReadFromStart, Qt::LeftButton);
    else
        QTest::mouseClick(r.h.window.PushButtonReadFromCursor, Qt::LeftButton);
    // Looked at straight after the click, before waiting: even the rows that speak nothing have to
    // begin as a timed read. It also keeps readToEnd() honest, which would succeed at once if no
    // read had begun.
    QVERIFY(r.h.window.reading().ComputerRead);
    QVERIFY(r.h.window.TimerMain->isActive());
    QVERIFY(r.readToEnd());

    QCOMPARE(r.h.log->spoken, spoken);
    // One selection is noted per tick, so this also fails if two pieces are spoken in the same
    // tick: the list would come out shorter than the spoken one.
    QCOMPARE(r.selections, selections);
    TextArea &memo = *r.h.window.EditFieldMemo;
    QCOMPARE((Selection{memo.SelStart(), memo.SelLength()}), final);
    // A finished read has to give the text area back for typing, stop the timer and leave the text
    // itself untouched.
    QVERIFY(!memo.ReadOnly());
    QVERIFY(!r.h.window.TimerMain->isActive());
    QCOMPARE(memo.Text(), text);
}

// The text is 15 characters long: "One." and the line break fill 0 to 4, and "Two three." starts
// at 5. At caret 15 nothing is left, and the engine gets one empty piece, unlike a timed read from
// the end, which speaks none.
void TestReadAloud::noHighlightSpeaksAllAtOnce_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QStringList>("spoken");

    QTest::newRow("from start") << int(FromStart) << 4 << QStringList{u"One.\rTwo three."_s};
    QTest::newRow("from cursor") << int(FromCursor) << 5 << QStringList{u"Two three."_s};
    QTest::newRow("from cursor at the end") << int(FromCursor) << 15 << QStringList{QString()};
}

// Without highlighting there is no timed read: the rest of the text goes to the engine in one
// call. The checks therefore follow at once, without waiting, and the timer, ComputerRead and the
// read-only state must all be off by then.
void TestReadAloud::noHighlightSpeaksAllAtOnce()
{
    QFETCH(int, start);
    QFETCH(int, caret);
    QFETCH(QStringList, spoken);

    Reading r(u"One.\rTwo three."_s, None);
    r.h.window.EditFieldMemo->setSelStart(caret);
    if (start == FromStart)
        r.h.window.ReadFromStart();
    else
        r.h.window.ReadFromCursor();

    QCOMPARE(r.h.log->spoken, spoken);
    QVERIFY(!r.h.window.TimerMain->isActive());
    QVERIFY(!r.h.window.reading().ComputerRead);
    QVERIFY(!r.h.window.EditFieldMemo->ReadOnly());
    // Nothing is lit in this mode, so the caret stays where the user had it, even when the read
    // began at the start of the text.
    QCOMPARE(r.h.window.EditFieldMemo->SelStart(), caret);
    QCOMPARE(r.h.window.EditFieldMemo->SelLength(), 0);
}

// Each read builds its own engine and gives it the voice and speed chosen at that moment, so a
// change made between two reads counts from the next one.
void TestReadAloud::freshEngineTakesVoiceAndSpeed()
{
    Reading r(u"Hi."_s, Word);
    // Opening the window may already have made engines, so the reads below are counted from here
    // and not from zero.
    const int enginesAtStart = r.h.log->engines;

    // No row selected: the empty voice, that is the default one.
    r.h.window.ListboxVoices->setCurrentRow(-1);
    r.h.window.ReadFromStart();
    QVERIFY(r.readToEnd());
    QCOMPARE(r.h.log->engines, enginesAtStart + 1);
    QCOMPARE(r.h.log->voicesSet.last(), SpeechVoice());
    QCOMPARE(r.h.log->ratesSet.last(), 0);

    // Row and index differ: row 1 of the list is the voice at index 2 of Voices, as the last check
    // of this test shows. Both settings are changed between reads, while no engine is speaking.
    r.h.window.ListboxVoices->setCurrentRow(1);
    r.h.window.SliderTalkSpeed->setValue(-4);
    r.h.window.ReadFromCursor();
    // The engine is made and set up while the read starts, so there is no need to wait for a piece
    // to be spoken.
    QCOMPARE(r.h.log->engines, enginesAtStart + 2);
    QCOMPARE(r.h.log->voicesSet.last().Description(), u"French (France)"_s);
    QCOMPARE(r.h.log->ratesSet.last(), -4);
    QCOMPARE(r.h.window.w->Voice(), r.h.window.Voices.at(2));
}

// A piece may be cut only after the one before it has ended; otherwise the highlight would run
// ahead of the voice.
void TestReadAloud::waitsForEachPieceToEnd()
{
    // With this setup the engine does not end a piece by itself. It counts as still speaking until
    // the test calls finish(), which freezes the read at a known word.
    RecordingSpeechEngine::Setup slow{1, true, WindowHarness::threeVoices(), false};
    WindowHarness h(slow);
    h.window.Open();
    h.window.EditFieldMemo->setText(u"one two"_s);
    h.window.ListboxHighlightText->setCurrentRow(Word);
    h.window.ReadFromStart();

    QTRY_COMPARE(h.log->spoken, QStringList{u"one "_s});
    QVERIFY(h.window.EditFieldMemo->ReadOnly());
    // The timer rests while the piece is spoken, and ticks cut nothing more.
    QVERIFY(!h.window.TimerMain->isActive());
    QVERIFY(h.window.reading().ComputerRead);
    // Calls the timer's handler directly, as if stray ticks came although the timer is stopped.
    // The handler has to see for itself that the engine is busy, and cut nothing.
    for (int i = 0; i < 20; ++i)
        h.window.TimerMain_Action();
    QCOMPARE(h.log->spoken.size(), 1);

    // The end of the piece is what sets the read going again: no other call is made here before
    // "two" is awaited.
    h.engine().finish();
    QTRY_COMPARE(h.log->spoken, (QStringList{u"one "_s, u"two"_s}));
}

namespace {

// Closes the saving notice as soon as it shows, as a user pressing its close box.
class NoticeCloser final : public QObject
{
public:
    // Installed on the application, so it sees the events of every object and picks out the notice
    // by its type. The close is queued because the window is still in the middle of being shown
    // when the Show event arrives; false lets that event go on to the notice.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *notice = qobject_cast<WindowSavingSound *>(watched);
            notice && event->type() == QEvent::Show)
            QMetaObject::invokeMethod(notice, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

// An empty answer stands for a cancelled file dialog. Cancelling and closing the notice are the
// user's own choices and bring no message; only a file that could not be written is reported.
void TestReadAloud::saveToSoundLetsAReadGoOn_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("fileWorks");
    QTest::addColumn<bool>("closeNotice");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("file dialog cancelled") << QString() << true << false << QStringList();
    QTest::newRow("file not written") << u"/nowhere/a.wav"_s << false << false
                                      << QStringList{u"Unable To Save The Sound File"_s};
    QTest::newRow("notice closed") << u"/tmp/a.wav"_s << true << true << QStringList();
    QTest::newRow("file saved") << u"/tmp/a.wav"_s << true << false << QStringList();
}

// Saving in the middle of a read must not end it or lose its place, however the saving turns out.
// The engine holds "One " while the save runs, so the next word due is "two " in each row.
void TestReadAloud::saveToSoundLetsAReadGoOn()
{
    QFETCH(QString, answer);
    QFETCH(bool, fileWorks);
    QFETCH(bool, closeNotice);
    QFETCH(QStringList, messages);

    WindowHarness h({1, true, WindowHarness::threeVoices(), false, fileWorks});
    h.window.Open();
    h.window.EditFieldMemo->setText(u"One two three."_s);
    h.window.ListboxHighlightText->setCurrentRow(Word);
    h.window.ReadFromStart();
    QTRY_COMPARE(h.log->spoken, QStringList{u"One "_s});

    // Saved while the first word is still being spoken.
    h.dialogs.fileAnswers.push_back(answer);
    // The filter is in place only during the save. It is taken off afterwards in each row, which
    // does nothing where it was never installed.
    NoticeCloser closer;
    if (closeNotice)
        qApp->installEventFilter(&closer);
    h.window.SaveToSound();
    qApp->removeEventFilter(&closer);
    QCOMPARE(h.dialogs.messages, messages);
    QVERIFY(h.window.reading().ComputerRead);

    // The fresh engine takes the read on from the next word to the end.
    QStringList expected = h.log->spoken;
    // The expected list was copied after the save, so anything the save itself logged is already
    // in it and only the words that follow are compared. The engine is asked for anew on each
    // turn, since the save may have replaced the one that spoke "One ".
    for (const QString &word : {u"two "_s, u"three."_s}) {
        h.engine().finish();
        expected.append(word);
        QTRY_COMPARE(h.log->spoken, expected);
    }
    // The last word is already out, so this finish() has no piece to follow it and must end the
    // read.
    h.engine().finish();
    QTRY_VERIFY(!h.window.reading().ComputerRead);
    QVERIFY(!h.window.EditFieldMemo->ReadOnly());
}

void TestReadAloud::saveToSoundOfATextTooLongForOneFile_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("refused");

    // A WAV file holds about 27 hours; at the normal speed that is some
    // 1.8 million characters of prose.
    QTest::newRow("2 million characters at the normal speed") << 2'000'000 << 0 << true;
    // The length limit depends on the speed, not on the characters alone: the same two million
    // pass at the fastest, while at the slowest 600,000 are already too many.
    QTest::newRow("the same, fastest") << 2'000'000 << 10 << false;
    QTest::newRow("600,000 characters, slowest") << 600'000 << -10 << true;
    QTest::newRow("a story") << 5'000 << -10 << false;
}

// Checks that a text too long for one file is turned away before the user is asked for a name. No
// file is written in any row, as the harness has no answer ready for the dialog.
void TestReadAloud::saveToSoundOfATextTooLongForOneFile()
{
    QFETCH(int, characters);
    QFETCH(int, speed);
    QFETCH(bool, refused);

    WindowHarness h;
    h.window.Open();
    h.window.SliderTalkSpeed->setValue(speed);
    const QString sentence = u"The fox ran home. "_s;
    // The sentence has 18 characters and the division drops the rest, so 2,000,000 becomes 111,111
    // sentences or 1,999,998 characters, close enough for limits this far apart.
    h.window.EditFieldMemo->setText(sentence.repeated(characters / sentence.size()));
    h.window.SaveToSound(); // the file dialog, when asked, is cancelled

    QCOMPARE(h.dialogs.messages,
             refused ? QStringList{u"This Text Is Too Long To Save As Sound"_s} : QStringList{});
    // Nothing is asked, so nothing is written.
    QCOMPARE(h.dialogs.suggestedNames.isEmpty(), refused);
}

// The read has to follow the selected row, not the current one. Here the current row is the
// sentence mode and the selected one the word mode; going by the current row would speak "One
// two." as a single piece.
void TestReadAloud::aRowSelectedWithoutBecomingCurrent()
{
    WindowHarness h;
    h.window.Open();
    h.window.EditFieldMemo->setText(u"One two."_s);
    // As assistive technology selects: the row is selected, the current row stays.
    QListWidget *modes = h.window.ListboxHighlightText;
    modes->setCurrentRow(0);
    // Working on the selection model changes the selection alone. setCurrentRow() would move both
    // and hide the difference this test is about.
    modes->selectionModel()->select(modes->model()->index(Word, 0),
                                    QItemSelectionModel::ClearAndSelect);
    QCOMPARE(modes->currentRow(), 0);

    h.window.ReadFromStart();
    QVERIFY(QTest::qWaitFor([&] { return !h.window.reading().ComputerRead; }, 10000));
    QCOMPARE(h.log->spoken, (QStringList{u"One "_s, u"two."_s}));
}

// An empty selection means the word that the caret touches, inside it or at its edge. The lit
// ranges are counted in the whole text, not from the start of the selection.
void TestReadAloud::speakSelectionLightsItsWordsThenGivesTheSelectionBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QList<Selection>>("selections");

    const QString dinner = u"The dinner was hot."_s;
    // Characters 4 to 13 are "dinner was". The last word is lit in full here, {11, 3}, not one
    // short as at the end of an ordinary word read.
    QTest::newRow("a selection") << dinner << 4 << 10 << QStringList{u"dinner "_s, u"was"_s}
                                 << QList<Selection>{{4, 6}, {11, 3}};
    QTest::newRow("part of a word") << dinner << 5 << 3 << QStringList{u"inn"_s}
                                    << QList<Selection>{{5, 3}};
    QTest::newRow("the word at the caret") << dinner << 6 << 0 << QStringList{u"dinner"_s}
                                           << QList<Selection>{{4, 6}};
    // Caret 10 is the end of "dinner", which covers 4 to 9, and still counts as touching it.
    QTest::newRow("the caret just after a word") << dinner << 10 << 0 << QStringList{u"dinner"_s}
                                                 << QList<Selection>{{4, 6}};
    // The apostrophe does not split the word: from caret 3 it reaches from 2 to 6, five
    // characters.
    QTest::newRow("an apostrophe inside") << u"I don't know."_s << 3 << 0
                                          << QStringList{u"don't"_s} << QList<Selection>{{2, 5}};
    QTest::newRow("across a line break") << u"one\rtwo"_s << 0 << 7
                                         << QStringList{u"one\r"_s, u"two"_s}
                                         << QList<Selection>{{0, 3}, {4, 3}};
    // The "a" ends at 1 and the "b" starts at 3, so caret 2 touches neither and nothing is spoken.
    QTest::newRow("the caret between spaces") << u"a  b"_s << 2 << 0 << QStringList{}
                                              << QList<Selection>{};
}

// The highlight list is set to no highlighting, with which an ordinary read would speak everything
// in one piece. Afterwards the user's own selection must be back, though each word was selected in
// turn; the row without a word starts no read, and the wait then returns at once.
void TestReadAloud::speakSelectionLightsItsWordsThenGivesTheSelectionBack()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QStringList, spoken);
    QFETCH(QList<Selection>, selections);

    // Whatever the highlight list says: the words are lit one by one.
    Reading r(text, None);
    TextArea &memo = *r.h.window.EditFieldMemo;
    memo.setSelStart(selStart);
    memo.setSelLength(selLength);
    r.h.window.MenuSpeakSelection_Action();
    QVERIFY(r.readToEnd());

    QCOMPARE(r.h.log->spoken, spoken);
    QCOMPARE(r.selections, selections);
    QCOMPARE((Selection{memo.SelStart(), memo.SelLength()}), (Selection{selStart, selLength}));
    QVERIFY(!memo.ReadOnly());
    QVERIFY(!r.h.window.TimerMain->isActive());
    QCOMPARE(memo.Text(), text);
}

void TestReadAloud::speakSelectionIsAShortRead()
{
    RecordingSpeechEngine::Setup slow{1, true, WindowHarness::threeVoices(), false};
    WindowHarness h(slow);
    h.window.Open();
    TextArea &memo = *h.window.EditFieldMemo;
    memo.setText(u"Hello big world."_s);
    // Nine characters from 6 are "big world", without the full stop.
    memo.setSelStart(6);
    memo.setSelLength(9);

    // Stop Reading stops it, and the selection comes back.
    h.window.MenuSpeakSelection_Action();
    QTRY_COMPARE(h.log->spoken, QStringList{u"big "_s});
    QVERIFY(memo.ReadOnly());
    // Stopping must restore the whole selection {6, 9}. An ordinary read that is stopped leaves
    // only a caret at the current word.
    QTest::mouseClick(h.window.PushButtonStop, Qt::LeftButton);
    QCOMPARE(h.log->pauses, 1);
    QVERIFY(!h.window.reading().ComputerRead);
    QVERIFY(!memo.ReadOnly());
    QCOMPARE((Selection{memo.SelStart(), memo.SelLength()}), (Selection{6, 9}));

    // During a read it does nothing: the read goes on.
    h.window.ListboxHighlightText->setCurrentRow(Word);
    // The log runs on across reads: "big " from the stopped one is its first entry, so "Hello "
    // makes two. The final comparison drops that first entry with mid(1).
    h.window.ReadFromStart();
    QTRY_COMPARE(h.log->spoken.size(), 2);
    // Asked for while "Hello " is being spoken, the command must leave the read's place alone, so
    // that the next piece is still "big ".
    h.window.MenuSpeakSelection_Action();
    h.engine().finish();
    QTRY_COMPARE(h.log->spoken.size(), 3);
    QCOMPARE(h.log->spoken.mid(1), (QStringList{u"Hello "_s, u"big "_s}));
}

// Stopping goes back to the start of the word being spoken, so reading on from the cursor says
// that word again from its beginning. "big " starts at 6, which is where the caret must stand.
void TestReadAloud::stopThenReadFromCursorResumesTheWord()
{
    RecordingSpeechEngine::Setup slow{1, true, WindowHarness::threeVoices(), false};
    WindowHarness h(slow);
    h.window.Open();
    h.window.EditFieldMemo->setText(u"Hello big world."_s);
    h.window.ListboxHighlightText->setCurrentRow(Word);
    h.window.ReadFromStart();
    QTRY_COMPARE(h.log->spoken.size(), 1);
    h.engine().finish();
    QTRY_COMPARE(h.log->spoken.size(), 2);

    QTest::mouseClick(h.window.PushButtonStop, Qt::LeftButton);
    QCOMPARE(h.log->pauses, 1);
    QVERIFY(!h.window.reading().ComputerRead);
    QVERIFY(!h.window.TimerMain->isActive());
    QVERIFY(!h.window.EditFieldMemo->ReadOnly());
    QCOMPARE(h.window.EditFieldMemo->SelStart(), 6);
    QCOMPARE(h.window.EditFieldMemo->SelLength(), 0);

    h.window.ReadFromCursor();
    QTRY_COMPARE(h.log->spoken.size(), 3);
    QCOMPARE(h.log->spoken.last(), u"big "_s);
}

// The mode is looked up again for each piece, so a change takes effect at the next cut and the
// piece already being spoken is left alone.
void TestReadAloud::switchingModeDuringARead()
{
    RecordingSpeechEngine::Setup slow{1, true, WindowHarness::threeVoices(), false};
    WindowHarness h(slow);
    h.window.Open();
    h.window.EditFieldMemo->setText(u"One two. Three four."_s);
    h.window.ListboxHighlightText->setCurrentRow(Word);
    h.window.ReadFromStart();
    QTRY_COMPARE(h.log->spoken, QStringList{u"One "_s});

    // The rest of the text is cut into sentences from where the read stands.
    h.window.MenuHighlightSentence_Action();
    h.engine().finish();
    QTRY_COMPARE(h.log->spoken, (QStringList{u"One "_s, u"two."_s}));

    // "No Highlight" halts a timed read: nothing more is said, and the text
    // area stays read-only until the read is stopped or the mode changes back.
    h.window.MenuNoHighlight_Action();
    h.engine().finish();
    // "two." has ended, so only the mode can be holding the read back now. The handler is called
    // directly because the timer may not be ticking.
    for (int i = 0; i < 20; ++i)
        h.window.TimerMain_Action();
    QCOMPARE(h.log->spoken.size(), 2);
    QVERIFY(h.window.reading().ComputerRead);
    QVERIFY(h.window.EditFieldMemo->ReadOnly());

    // Choosing a mode again is enough to go on: no finish() and no new read is needed, and the
    // next piece starts after the space that follows "two.".
    h.window.MenuHighlightWord_Action();
    QTRY_COMPARE(h.log->spoken.size(), 3);
    QCOMPARE(h.log->spoken.last(), u"Three "_s);
}

// A guard against endless loops and very slow cutting: the whole text has to be through within the
// ten seconds of readToEnd(). Sizes count UTF-16 units, so the emoji counts as two.
void TestReadAloud::unusualTextReadsWithoutHanging()
{
    // Any characters at all, and a megabyte without a space.
    const QString text = QString(QChar(0)) + u"a\u001Ab\u00FFc \U0001F600 \u05E9\u05DC\u05D5\u05DD. "_s
                         + QString(1'000'000, u'x');
    Reading r(text, Word);
    r.h.window.ReadFromStart();
    QVERIFY(r.readToEnd());
    QCOMPARE(r.h.log->spoken.join(QString()).size(), text.size() - 1);
    // A stretch without a space is not split by length: the million characters arrive as one
    // piece.
    QCOMPARE(r.h.log->spoken.last().size(), 1'000'000);
}

// The slider, the number beside it and the menu commands have to agree, and the commands must stop
// at the ends of the range.
void TestReadAloud::speedControls()
{
    WindowHarness h;
    h.window.Open();
    QStringList shown;
    // Notes the label's text at the moment the slider changes. The label must already be up to
    // date when this slot runs, or the list would lag one step behind, starting with the old
    // number.
    QObject::connect(h.window.SliderTalkSpeed, &QSlider::valueChanged,
                     [&] { shown.append(h.window.StaticTextSpeekingSpeedNumber->text()); });

    h.window.SliderTalkSpeed->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(h.window.SliderTalkSpeed, Qt::Key_Left);
    QCOMPARE(shown, (QStringList{u"-1"_s, u"-2"_s, u"-3"_s, u"-4"_s}));

    h.window.SliderTalkSpeed->setValue(10);
    // At 10 the slider is at its upper end, so one more step changes nothing. Below, the first
    // step goes from -9 to -10 and the second has no effect.
    h.window.MenuIncreaseSpeed_Action();
    QCOMPARE(h.window.SliderTalkSpeed->value(), 10);
    QCOMPARE(h.window.StaticTextSpeekingSpeedNumber->text(), u"10"_s);

    h.window.SliderTalkSpeed->setValue(-9);
    h.window.MenuDecreaseSpeed_Action();
    h.window.MenuDecreaseSpeed_Action();
    QCOMPARE(h.window.SliderTalkSpeed->value(), -10);
    QCOMPARE(h.window.StaticTextSpeekingSpeedNumber->text(), u"-10"_s);
}

// Each menu command must both make its row current and select it. The two can differ in a list,
// and reading goes by the selected row, so both are checked.
void TestReadAloud::highlightMenuCommands()
{
    WindowHarness h;
    h.window.Open();
    // Ordered so that each command moves to another row than the one before it; a command that did
    // nothing would leave the wrong row behind.
    const std::pair<void (WindowMain::*)(), QString> commands[] = {
        {&WindowMain::MenuHighlightWord_Action, u"Highlight Word"_s},
        {&WindowMain::MenuNoHighlight_Action, u"No Highlight"_s},
        {&WindowMain::MenuHighlightSentence_Action, u"Highlight Sentence"_s},
    };
    for (const auto &[command, row] : commands) {
        (h.window.*command)();
        QCOMPARE(h.window.ListboxHighlightText->currentItem()->text(), row);
        QVERIFY(h.window.ListboxHighlightText->currentItem()->isSelected());
    }
}

// Builds the application object that widgets and timers need, then runs the tests. The class is
// declared in this source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestReadAloud)
#include "test_readaloud.moc"
