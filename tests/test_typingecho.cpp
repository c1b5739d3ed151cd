// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textarea.h"
#include "speech/readaloud.h"
#include "windowharness.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Engines that go on speaking until told otherwise, as when a child types
// faster than the voice speaks: every echo is still under way at the next key.
RecordingSpeechEngine::Setup stillSpeaking()
{
    return {1, true, WindowHarness::threeVoices(), false};
}

void switchOn(WindowMain &w, const QString &switches)
{
    const std::pair<QChar, QStringView> items[] = {
        {u'l', u"MenuEchoLetters"}, {u'w', u"MenuEchoWords"}, {u's', u"MenuEchoSentences"}};
    for (const auto &[letter, item] : items) {
        if (switches.contains(letter))
            w.menuItem(item)->trigger();
    }
}

// Types text key by key; a key of a letter beyond ASCII («é» on a French
// keyboard) carries that letter.
void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(QChar(c).toUpper().unicode()),
                                QString(c), Qt::NoModifier);
    }
}

// Drags the text onto the text area and lets go, as the desktop does.
void dropText(TextArea *memo, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at = memo->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &drop);
}

// Types into the window's text area as a user would. A step is text typed
// key by key, or one of: <BS> (Backspace), <Enter>, <Ctrl+V> and
// <Shift+Insert> (paste), <Ctrl+Z> (Undo), <dead:é> (what the input method
// hands over for a dead key and a letter), <commit:text> (what it hands over
// at once: a word chosen in it, an emoji), <drop:text>.
void type(WindowMain &w, const QStringList &steps)
{
    TextArea *memo = w.EditFieldMemo;
    for (const QString &step : steps) {
        if (step == u"<BS>") {
            QTest::keyClick(memo, Qt::Key_Backspace);
        } else if (step == u"<Enter>") {
            QTest::keyClick(memo, Qt::Key_Return);
        } else if (step == u"<Ctrl+V>") {
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        } else if (step == u"<Shift+Insert>") {
            QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (step == u"<Ctrl+Z>") {
            QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        } else if (step.startsWith(u"<dead:")) {
            // The dead key alone puts nothing in.
            QKeyEvent dead(QEvent::KeyPress, Qt::Key_Dead_Acute, Qt::NoModifier);
            QApplication::sendEvent(memo, &dead);
            QInputMethodEvent composed;
            composed.setCommitString(step.mid(6).chopped(1));
            QApplication::sendEvent(memo, &composed);
        } else if (step.startsWith(u"<commit:")) {
            QInputMethodEvent committed;
            committed.setCommitString(step.mid(8).chopped(1));
            QApplication::sendEvent(memo, &committed);
        } else if (step.startsWith(u"<drop:")) {
            dropText(memo, step.mid(6).chopped(1));
        } else {
            typeKeys(memo, step);
        }
    }
}

} // namespace

class TestTypingEcho : public QObject
{
    Q_OBJECT

private slots:
    void whatTypingSays_data();
    void whatTypingSays();
    void switchesStartOffAndSurviveARestart_data();
    void switchesStartOffAndSurviveARestart();
    void anEchoNeverInterruptsAReadAndAReadCutsIt();
    void aLongRunIsSaidFromItsEnd_data();
    void aLongRunIsSaidFromItsEnd();
};

void TestTypingEcho::whatTypingSays_data()
{
    QTest::addColumn<QString>("switches");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("spoken");

    QTest::newRow("letters by their names")
        << u"l"_s << QStringList{u"Cat"_s}
        << QStringList{u"letter C"_s, u"letter a"_s, u"letter t"_s};
    QTest::newRow("a space or Enter is no letter")
        << u"l"_s << QStringList{u"a b"_s, u"<Enter>"_s}
        << QStringList{u"letter a"_s, u"letter b"_s};
    QTest::newRow("Backspace says nothing")
        << u"l"_s << QStringList{u"ab"_s, u"<BS>"_s}
        << QStringList{u"letter a"_s, u"letter b"_s};
    QTest::newRow("words")
        << u"w"_s << QStringList{u"The dinner was hot. "_s}
        << QStringList{u"The"_s, u"dinner"_s, u"was"_s, u"hot"_s};
    QTest::newRow("words, then the sentence")
        << u"ws"_s << QStringList{u"The dinner was hot. "_s}
        << QStringList{u"The"_s, u"dinner"_s, u"was"_s, u"hot"_s, u"The dinner was hot."_s};
    QTest::newRow("a word replaces its key's letter")
        << u"lws"_s << QStringList{u"Hi. "_s}
        << QStringList{u"letter H"_s, u"letter i"_s, u"Hi"_s, u"Hi."_s};
    QTest::newRow("a word mended with Backspace")
        << u"w"_s << QStringList{u"dinr"_s, u"<BS>"_s, u"ner "_s} << QStringList{u"dinner"_s};
    QTest::newRow("two separators in a row")
        << u"w"_s << QStringList{u"hot,  yes"_s} << QStringList{u"hot"_s};
    QTest::newRow("Enter ends a sentence; the sentence wins over its last word")
        << u"ws"_s << QStringList{u"We ran"_s, u"<Enter>"_s, u"<Enter>"_s}
        << QStringList{u"We"_s, u"We ran"_s};
    QTest::newRow("the sentence after the one before")
        << u"s"_s << QStringList{u"Is it hot?! Yes."_s, u"<Enter>"_s}
        << QStringList{u"Is it hot?!"_s, u"Yes."_s};
    QTest::newRow("Mr. ends a sentence as reading cuts it")
        << u"ws"_s << QStringList{u"Mr. Lee sat. "_s}
        << QStringList{u"Mr"_s, u"Mr."_s, u"Lee"_s, u"sat"_s, u"Lee sat."_s};
    QTest::newRow("digits")
        << u"lw"_s << QStringList{u"42 "_s} << QStringList{u"letter 4"_s, u"letter 2"_s, u"42"_s};
    QTest::newRow("an apostrophe inside a word")
        << u"lw"_s << QStringList{u"don't "_s}
        << QStringList{u"letter d"_s, u"letter o"_s, u"letter n"_s, u"letter '"_s, u"letter t"_s,
                       u"don't"_s};
    QTest::newRow("quotes around a word")
        << u"w"_s << QStringList{u"'cat' "_s} << QStringList{u"cat"_s};
    QTest::newRow("a dead key's letter")
        << u"lw"_s << QStringList{u"caf"_s, u"<dead:é>"_s, u" "_s}
        << QStringList{u"letter c"_s, u"letter a"_s, u"letter f"_s, u"letter é"_s, u"café"_s};
    // What an input method hands over at once is said as the voice reads
    // it, whole: only one character is named as a letter.
    QTest::newRow("an input method's word")
        << u"l"_s << QStringList{u"a"_s, u"<commit:\u4F60\u597D>"_s, u"b"_s}
        << QStringList{u"letter a"_s, u"\u4F60\u597D"_s, u"letter b"_s};
    QTest::newRow("an emoji")
        << u"l"_s << QStringList{u"<commit:\U0001F600>"_s} << QStringList{u"\U0001F600"_s};
    QTest::newRow("a word chosen from a list, then ended")
        << u"lw"_s << QStringList{u"<commit:hello>"_s, u" "_s}
        << QStringList{u"hello"_s, u"hello"_s};
    QTest::newRow("an emoji ends the word before it")
        << u"lw"_s << QStringList{u"cat"_s, u"<commit:\U0001F600>"_s}
        << QStringList{u"letter c"_s, u"letter a"_s, u"letter t"_s, u"cat"_s};
    QTest::newRow("paste, Undo and a drop say nothing")
        << u"lws"_s
        << QStringList{u"<Ctrl+V>"_s, u"<Shift+Insert>"_s, u"<Ctrl+Z>"_s, u"<drop:more. >"_s}
        << QStringList{};
}

void TestTypingEcho::whatTypingSays()
{
    QFETCH(QString, switches);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, spoken);

    WindowHarness h(stillSpeaking());
    h.window.Open();
    switchOn(h.window, switches);
    QApplication::clipboard()->setText(u"big dog. "_s);
    type(h.window, steps);

    QCOMPARE(h.log->spoken, spoken);
    // Each echo cut the one before it: nothing waits in a queue.
    QCOMPARE(h.log->cut, spoken.mid(0, spoken.size() - 1));
}

void TestTypingEcho::switchesStartOffAndSurviveARestart_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no settings file") << QByteArray() << u""_s;
    QTest::newRow("written before") << QByteArray("[Echo]\nLetters=false\nWords=true\nSentences=true\n")
                                    << u"ws"_s;
    QTest::newRow("damaged values read as off")
        << QByteArray("[Echo]\nLetters=maybe\nWords=\nSentences=1\n") << u"s"_s;
    QTest::newRow("not a settings file") << QByteArray("\xff\xfe\x00garbage[[[=\n", 14) << u""_s;
}

void TestTypingEcho::switchesStartOffAndSurviveARestart()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);

    WindowHarness h;
    const QString ini = h.prefsDir.filePath(u"Merrivox.ini"_s);
    if (!file.isNull()) {
        QFile out(ini);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    auto reopened = [&] {
        return std::make_unique<WindowMain>(WindowMain::Services{
            h.dialogs, RecordingSpeechEngine::factory({1, true, WindowHarness::threeVoices(), true}, h.log),
            1, h.prefsDir.path(), h.programDir.path(), {}});
    };
    auto shown = [](const WindowMain &w) {
        QString on;
        if (w.menuItem(u"MenuEchoLetters")->isChecked())
            on += u'l';
        if (w.menuItem(u"MenuEchoWords")->isChecked())
            on += u'w';
        if (w.menuItem(u"MenuEchoSentences")->isChecked())
            on += u's';
        return on;
    };

    auto window = reopened();
    window->Open();
    QCOMPARE(shown(*window), expected);
    QVERIFY(h.dialogs.messages.isEmpty());
    QFile prefs(h.prefsDir.filePath(u"Merrivox.prf"_s));
    QVERIFY(prefs.open(QIODevice::ReadOnly));
    const QByteArray prefsBefore = prefs.readAll();
    prefs.close();

    // The user ticks letters and unticks sentences; the next start shows it.
    if (!expected.contains(u'l'))
        window->menuItem(u"MenuEchoLetters")->trigger();
    if (expected.contains(u's'))
        window->menuItem(u"MenuEchoSentences")->trigger();
    const QString now = expected.contains(u'w') ? u"lw"_s : u"l"_s;
    QCOMPARE(shown(*window), now);
    window.reset();
    window = reopened();
    window->Open();
    QCOMPARE(shown(*window), now);
    QTest::keyClicks(window->EditFieldMemo, u"a"_s);
    QCOMPARE(h.log->spoken.last(), u"letter a"_s);

    QVERIFY(prefs.open(QIODevice::ReadOnly));
    QCOMPARE(prefs.readAll(), prefsBefore);
    QSettings settings(ini, QSettings::IniFormat);
    QCOMPARE(settings.value(u"Echo/Letters"_s).toString(), u"true"_s);
}

void TestTypingEcho::anEchoNeverInterruptsAReadAndAReadCutsIt()
{
    WindowHarness h(stillSpeaking());
    WindowMain &w = h.window;
    w.Open();
    switchOn(w, u"lws"_s);
    TextArea &memo = *w.EditFieldMemo;
    memo.setText(u"Once upon a time."_s);
    memo.setSelStart(memo.TextLength());

    // A read without highlight leaves the text open to typing: the read
    // goes on, unheard echoes and all.
    w.ListboxHighlightText->setCurrentRow(2);
    QTest::mouseClick(w.PushButtonReadFromStart, Qt::LeftButton);
    QCOMPARE(h.log->spoken, QStringList{u"Once upon a time."_s});
    QTest::keyClicks(&memo, u" The end. "_s);
    QCOMPARE(h.log->spoken.size(), 1);
    QVERIFY(h.log->cut.isEmpty());

    // Once it has stopped, typing is heard again, and a read cuts the echo.
    QTest::mouseClick(w.PushButtonStop, Qt::LeftButton);
    QTest::keyClicks(&memo, u"Y"_s);
    QCOMPARE(h.log->spoken.last(), u"letter Y"_s);
    QTest::mouseClick(w.PushButtonReadFromStart, Qt::LeftButton);
    QCOMPARE(h.log->cut.last(), u"letter Y"_s);
    QTest::mouseClick(w.PushButtonStop, Qt::LeftButton);

    // A read that lights its pieces makes the text read-only: typing adds
    // nothing and says nothing; Speak Selection cuts an echo as a read does.
    w.ListboxHighlightText->setCurrentRow(1);
    QTest::mouseClick(w.PushButtonReadFromStart, Qt::LeftButton);
    QTRY_VERIFY(w.reading().ComputerRead);
    const qsizetype spoken = h.log->spoken.size();
    QTest::keyClicks(&memo, u"x "_s);
    QCOMPARE(h.log->spoken.size(), spoken);
    QTest::mouseClick(w.PushButtonStop, Qt::LeftButton);
    QTest::keyClicks(&memo, u"Z"_s);
    QCOMPARE(h.log->spoken.last(), u"letter Z"_s);
    w.MenuSpeakSelection_Action();
    QCOMPARE(h.log->cut.last(), u"letter Z"_s);

    // The echo speaks with the window's voice and speed: a French word
    // with the French voice.
    w.ListboxVoices->setCurrentRow(1);
    w.MenuIncreaseSpeed_Action();
    QTest::mouseClick(w.PushButtonStop, Qt::LeftButton);
    typeKeys(&memo, u" l'école "_s);
    QCOMPARE(h.log->spoken.last(), u"l'école"_s);
    QCOMPARE(h.log->voicesSet.last().identifier(), u"roa/fr"_s);
    QCOMPARE(h.log->ratesSet.last(), w.settings.Speed());
    QVERIFY(w.settings.Speed() != 0);
}

void TestTypingEcho::aLongRunIsSaidFromItsEnd_data()
{
    QTest::addColumn<QString>("switches");
    QTest::addColumn<QString>("text");
    // Typed at its end.
    QTest::addColumn<QString>("typed");
    // How long what is said may be; 0: nothing is said.
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    // It begins with a word, not inside one.
    QTest::addColumn<bool>("fromAWord");

    const QString words = u"cat "_s.repeated(5000) + u"dog"_s;
    const QString letters(5000, u'a');
    // A paragraph without a full stop: Enter says its end, from the start
    // of a word, not the whole paragraph.
    QTest::newRow("Enter after 5,000 words")
        << u"ws"_s << words << u"<Enter>"_s << 600 << 604 << true;
    // With no space to start from, it is cut inside the run, never said whole.
    QTest::newRow("Enter after 5,000 letters")
        << u"s"_s << letters << u"<Enter>"_s << 600 << 1200 << false;
    QTest::newRow("Enter after 5,000 letters, words on too")
        << u"lws"_s << letters << u"<Enter>"_s << 600 << 1200 << false;
    QTest::newRow("Enter after a sentence and 5,000 letters")
        << u"s"_s << u"We ran. "_s + letters << u"<Enter>"_s << 600 << 1200 << false;
    QTest::newRow("Enter after 5,000 letters and a word")
        << u"s"_s << letters + u" dog"_s << u"<Enter>"_s << 600 << 1200 << false;
    QTest::newRow("a full stop after 5,000 letters")
        << u"s"_s << letters << u". "_s << 600 << 1200 << false;
    QTest::newRow("a line of 5,000 letters after a line")
        << u"s"_s << u"We ran\r"_s + letters << u"<Enter>"_s << 600 << 1200 << false;
    // 5,000 letters without a space are no word to say.
    QTest::newRow("a space after 5,000 letters") << u"w"_s << letters << u" "_s << 0 << 0 << false;
}

void TestTypingEcho::aLongRunIsSaidFromItsEnd()
{
    QFETCH(QString, switches);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    QFETCH(bool, fromAWord);

    WindowHarness h;
    h.window.Open();
    switchOn(h.window, switches);
    TextArea &memo = *h.window.EditFieldMemo;
    memo.setText(text);
    memo.setSelStart(memo.TextLength());
    type(h.window, {typed});

    if (longest == 0) {
        QVERIFY(h.log->spoken.isEmpty());
        return;
    }
    QCOMPARE(h.log->spoken.size(), 1);
    const QString said = h.log->spoken.last();
    QVERIFY2(said.size() >= shortest && said.size() <= longest,
             qPrintable(QString::number(said.size())));
    // Said from the end of the text, up to the key that ended the sentence.
    const QString sentence = text + (typed == u"<Enter>" ? QString() : typed.chopped(1));
    QVERIFY2(sentence.endsWith(said), qPrintable(said.right(40)));
    if (fromAWord)
        QCOMPARE(sentence.at(sentence.size() - said.size() - 1), u' ');
}

QTEST_MAIN(TestTypingEcho)
#include "test_typingecho.moc"
