// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/windowmain.h"
#include "platform/textarea.h"
#include "platform/textsize.h"
#include "presentation/windowsplash.h"
#include "windowharness.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Opens the main window through WindowHarness and checks its state, its controls and the way it
// scales. Each test builds its own harness, so no window state passes between tests, and signal
// spies are attached before Open when the signals of interest come during opening. The harness's
// log and dialogs record engine creation and messages, which the tests read afterwards. Layout
// tests first take the window out of its maximized state, then set the content size and wait for
// it to arrive.
const QList<SpeechVoice> threeVoices = WindowHarness::threeVoices();
using Harness = WindowHarness;

} // namespace

class TestWindowMain : public QObject
{
    Q_OBJECT

private slots:
    void startUpState();
    void splashComesBeforeTheWindow();
    void voiceListing_data();
    void voiceListing();
    void noSpeechSaysSoAndQuits();
    void controlsAtTheDesignSize_data();
    void controlsAtTheDesignSize();
    void documentKeepsItsFontSizeWhenTheWindowScales();
    void windowHasAMinimumSize();
    void closingAsksToQuit();
};

void TestWindowMain::startUpState()
{
    Harness h;
    QSignalSpy quit(&h.window, &WindowMain::quitRequested);
    // The preferences are applied with StartingUp true, and only then.
    QList<bool> startingUpWhileApplied;
    // Connected before Open, so that the selection made during opening is caught. The list records
    // StartingUp at each selection change; the single true expected below proves both that it
    // changed once and that the flag was still set.
    connect(h.window.ListboxHighlightText, &QListWidget::itemSelectionChanged, &h.window,
            [&] { startingUpWhileApplied.append(h.window.StartingUp); });
    h.window.Open();

    QCOMPARE(h.window.windowTitle(), u"Merrivox - Untitled.txt"_s);
    QVERIFY(h.window.isVisible());
    QVERIFY(h.window.isMaximized());
    // The timer is configured by the opening but not started: a repeating timer with a 1 ms
    // interval, idle until something starts it.
    QVERIFY(!h.window.TimerMain->isActive());
    QCOMPARE(h.window.TimerMain->interval(), 1);
    QVERIFY(!h.window.TimerMain->isSingleShot());
    QCOMPARE(h.window.EditFieldMemo->Text(), QString());
    QVERIFY(!h.window.EditFieldMemo->ReadOnly());
    QCOMPARE(h.window.EditFieldMemo->TextSize(), 25);
    QCOMPARE(h.window.SliderFontSize->value(), 25);
    QCOMPARE(h.window.StaticTextFontSize->text(), u"25"_s);
    QCOMPARE(h.window.SliderTalkSpeed->value(), 0);
    QCOMPARE(h.window.StaticTextSpeekingSpeedNumber->text(), u"0"_s);
    // A first start: the first voice and "Highlight Sentence".
    QCOMPARE(h.window.ListboxVoices->currentRow(), 0);
    QCOMPARE(h.window.ListboxHighlightText->currentRow(), 0);
    QCOMPARE(startingUpWhileApplied, QList<bool>{true});
    QCOMPARE(h.window.ListboxHighlightText->count(), 3);
    QVERIFY(!h.window.CheckBoxBold->isChecked());
    // The flag must be down again once Open returns.
    QVERIFY(!h.window.StartingUp);
    QVERIFY(h.window.w);
    QCOMPARE(h.log->engines, 1);
    QVERIFY(h.dialogs.messages.isEmpty());
    QCOMPARE(quit.count(), 0);
}

void TestWindowMain::splashComesBeforeTheWindow()
{
    Harness h;
    bool splashSeen = false;
    bool windowHiddenMeanwhile = false;
    bool noEngineYet = false;
    // Open does not return until the splash is over, so the test needs code that runs inside the
    // splash's own event loop. A timer with interval 0 fires whenever that loop is otherwise idle.
    QTimer probe;
    connect(&probe, &QTimer::timeout, &h.window, [&] {
        // Only the first sighting is recorded. Later ticks must not overwrite the two observations
        // with a later state.
        if (qobject_cast<WindowSplash *>(QApplication::activeModalWidget()) && !splashSeen) {
            splashSeen = true;
            windowHiddenMeanwhile = !h.window.isVisible();
            // The engine log has to be empty at this point, which places engine creation after the
            // splash has appeared.
            noEngineYet = h.log->engines == 0;
        }
    });
    probe.start(0);
    h.window.Open();
    probe.stop();

    QVERIFY(splashSeen);
    QVERIFY(windowHiddenMeanwhile);
    QVERIFY(noEngineYet);
    QVERIFY(h.window.isVisible());
}

void TestWindowMain::voiceListing_data()
{
    QTest::addColumn<bool>("listingWorks");
    QTest::addColumn<QList<SpeechVoice>>("voices");

    QTest::newRow("three voices") << true << threeVoices;
    QTest::newRow("no voices") << true << QList<SpeechVoice>{};
    // The voices are supplied even though listing fails, so the row shows that they are ignored
    // and not merely absent.
    QTest::newRow("listing fails") << false << threeVoices;
}

void TestWindowMain::voiceListing()
{
    QFETCH(bool, listingWorks);
    QFETCH(QList<SpeechVoice>, voices);

    Harness h({1, listingWorks, voices, true});
    h.window.Open();

    // A failed listing is expected to look exactly like an empty one: no rows and no message.
    const QList<SpeechVoice> listed = listingWorks ? voices : QList<SpeechVoice>{};
    QCOMPARE(h.window.ListboxVoices->count(), listed.size());
    // Voices holds one entry more than the list box, because index 0 is a null voice. Row r
    // therefore belongs to Voices[r + 1]: with three voices the size is 4 and row 0 maps to index
    // 1; with none, only the null entry remains.
    QCOMPARE(h.window.Voices.size(), listed.size() + 1);
    QVERIFY(h.window.Voices.at(0).isNull());
    for (int r = 0; r < listed.size(); ++r) {
        QCOMPARE(h.window.ListboxVoices->item(r)->text(), listed.at(r).Description());
        QCOMPARE(h.window.Voices.at(r + 1), listed.at(r));
    }
    QVERIFY(h.dialogs.messages.isEmpty());
}

void TestWindowMain::noSpeechSaysSoAndQuits()
{
    Harness h({0, false, {}, true});
    // The spy must exist before Open, since the quit request is emitted while the window is
    // opening.
    QSignalSpy quit(&h.window, &WindowMain::quitRequested);
    h.window.Open();

    QCOMPARE(h.dialogs.messages,
             QStringList{u"Speech is not installed! Please go to www.merrivox.org for instructions "
                         u"on how to install speech on this computer."_s});
    QCOMPARE(quit.count(), 1);
    // The rest of the opening still ran.
    QCOMPARE(h.window.windowTitle(), u"Merrivox - Untitled.txt"_s);
    QCOMPARE(h.window.ListboxVoices->count(), 0);
}

void TestWindowMain::controlsAtTheDesignSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("caption");

    // The name serves both as the row's tag and as the object name by which the test finds the
    // control, so it must match the control exactly. A font size of -1 skips the size and bold
    // checks, as for the sliders. Captions are compared only for buttons and labels; the empty
    // ones given for other controls are never checked.
    auto row = [](const char *name, QRect rect, int font, bool bold, const QString &caption) {
        QTest::newRow(name) << QString::fromLatin1(name) << rect << font << bold << caption;
    };
    row("EditFieldMemo", {22, 112, 740, 652}, 25, false, {});
    row("PushButtonNewFile", {774, 112, 209, 30}, 20, true, u"New"_s);
    row("PushButtonOpen", {774, 153, 209, 30}, 20, true, u"Open"_s);
    row("PushButtonSave", {774, 194, 209, 30}, 20, true, u"Save"_s);
    row("PushButtonSaveAs", {774, 236, 209, 30}, 20, true, u"Save As"_s);
    row("PushButtonSaveSoundfile", {774, 277, 209, 30}, 20, true, u"Save to Sound"_s);
    row("PushButtonReadFromStart", {774, 319, 209, 30}, 20, true, u"Read From Start"_s);
    row("PushButtonReadFromCursor", {774, 360, 209, 30}, 20, true, u"Read From Cursor"_s);
    row("PushButtonStop", {774, 401, 209, 30}, 20, true, u"Stop Reading"_s);
    row("PushButtonUndo", {774, 443, 209, 30}, 20, true, u"Undo"_s);
    row("PushButtonSelectAll", {774, 484, 209, 30}, 20, true, u"Select All"_s);
    row("PushButtonCut", {774, 526, 209, 30}, 20, true, u"Cut"_s);
    row("PushButtonCopy", {774, 567, 209, 30}, 20, true, u"Copy"_s);
    row("PushButtonPasteMemo", {774, 608, 209, 30}, 20, true, u"Paste"_s);
    row("PushButtonSpellCheck", {774, 650, 209, 30}, 20, true, u"Spell Check"_s);
    row("PushButtonPrintText", {774, 691, 209, 30}, 20, true, u"Print"_s);
    row("PushButtonQuit", {826, 733, 105, 30}, 20, true, u"Quit"_s);
    row("StaticText3", {20, 2, 136, 35}, 25, true, u"Font Size:"_s);
    row("SliderFontSize", {20, 43, 155, 24}, -1, false, {});
    row("StaticTextFontSize", {71, 65, 73, 38}, 25, true, u"25"_s);
    row("StaticTextSpeekingSpeed", {196, 2, 217, 35}, 25, true, u"Speaking Speed:"_s);
    row("SliderTalkSpeed", {195, 43, 196, 24}, -1, false, {});
    row("StaticTextSpeekingSpeedNumber", {289, 65, 74, 38}, 25, true, u"0"_s);
    row("StaticTextVoice", {416, 2, 223, 35}, 25, true, u"Speaking Voice:"_s);
    row("ListboxVoices", {416, 44, 210, 57}, 20, true, {});
    row("StaticTextHighlight", {641, 2, 223, 35}, 25, true, u"Highlight:"_s);
    row("ListboxHighlightText", {640, 44, 210, 57}, 20, true, {});
    row("CheckBoxBold", {865, 21, 60, 58}, 35, true, u"B"_s);
    row("PushButtonColor", {933, 20, 45, 70}, 35, true, u"C"_s);
}

void TestWindowMain::controlsAtTheDesignSize()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(int, fontSize);
    QFETCH(bool, bold);
    QFETCH(QString, caption);

    Harness h;
    h.window.Open();
    // Open leaves the window maximized, and it has to return to normal before a content size can
    // be set on it.
    h.window.showNormal();
    h.window.setContentSize(WindowMain::DesignSize);
    // A window system may apply a resize later, so the test waits for the size instead of reading
    // it at once. Geometry read earlier could belong to the old layout.
    QTRY_COMPARE(h.window.content()->size(), WindowMain::DesignSize);

    // Searching direct children only means the geometry is relative to the content widget, the
    // coordinates used in the table.
    auto *control = h.window.content()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    QCOMPARE(control->geometry(), rect);
    QVERIFY(control->isEnabled());
    if (fontSize > 0) {
        QCOMPARE(TextSize::of(control), fontSize);
        QCOMPARE(control->font().bold(), bold);
    }
    // QAbstractButton takes in the push buttons and the check box, so both kinds have their
    // captions compared here.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), caption);
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
}

void TestWindowMain::documentKeepsItsFontSizeWhenTheWindowScales()
{
    Harness h;
    h.window.Open();
    h.window.showNormal();
    // This doubles the layout of the table: the New button goes from (774, 112, 209, 30) to (1548,
    // 224, 418, 60), and its font from 20 to 40. The document's font must stay at 25.
    h.window.setContentSize({2006, 1574});
    QTRY_COMPARE(h.window.content()->size(), QSize(2006, 1574));

    QCOMPARE(h.window.PushButtonNewFile->geometry(), QRect(1548, 224, 418, 60));
    QCOMPARE(TextSize::of(h.window.PushButtonNewFile), 40);
    QCOMPARE(h.window.EditFieldMemo->TextSize(), 25);

    // The document's size is the font-size slider's, whatever the window's size.
    h.window.SliderFontSize->blockSignals(true);
    // With the slider's signals blocked, its change handlers do not run, so the new value alone
    // cannot alter the document. The 60 found after the resize must have been read from the slider
    // during scaling.
    h.window.SliderFontSize->setValue(60);
    // Chosen just under one and a half times the table's layout: 1504 / 1003 is about 1.4995, so a
    // font of 20 becomes 29.99. The 29 expected below shows that sizes are cut down, not rounded.
    h.window.setContentSize({1504, 1180});
    QTRY_COMPARE(h.window.content()->size(), QSize(1504, 1180));
    QCOMPARE(h.window.EditFieldMemo->TextSize(), 60);
    QCOMPARE(TextSize::of(h.window.PushButtonNewFile), 29);
}

void TestWindowMain::windowHasAMinimumSize()
{
    Harness h;
    h.window.Open();
    h.window.showNormal();
    h.window.resize(100, 100);
    // The request for 100 by 100 is below the minimum, so the content must settle at no less than
    // 600 by 400. The width is waited for; the height is then read from the same layout.
    QTRY_VERIFY(h.window.content()->width() >= 600);
    QVERIFY(h.window.content()->height() >= 400);
}

void TestWindowMain::closingAsksToQuit()
{
    Harness h;
    h.window.Open();
    // Attached after Open, so the count covers only what the click causes.
    QSignalSpy quit(&h.window, &WindowMain::quitRequested);

    // The simulated click is delivered before the call returns, so the results can be checked
    // without waiting.
    QTest::mouseClick(h.window.PushButtonQuit, Qt::LeftButton);
    QCOMPARE(quit.count(), 1);
    QVERIFY(!h.window.isVisible());
}

// QTEST_MAIN creates a QApplication, which the widgets under test require.
QTEST_MAIN(TestWindowMain)
#include "test_windowmain.moc"
