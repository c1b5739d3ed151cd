// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/windowmain.h"
#include "platform/textarea.h"
#include "scripteddialogs.h"
#include "speech/readaloud.h"
#include "speech/windowsavingsound.h"
#include "speechengine/installedspeechengine.h"
#include "wavfile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The main window with the real engine, espeak-ng's voices and Flite's,
// speaking into a silent output.
struct RealWindow
{
    RealWindow()
        : window(WindowMain::Services{dialogs,
                                      [] {
                                          // The window gets a function that builds an engine, not
                                          // an engine, so each call returns a separate one with
                                          // silent output and the Flite voices switched on.
                                          InstalledSpeechEngine::Options options;
                                          options.output = AudioOutputKind::Silent;
                                          options.flite = true;
                                          return std::make_unique<InstalledSpeechEngine>(options);
                                      },
                                      1, prefsDir.path(), {}, {}})
    {
        window.Open();
    }

    // Chooses the voice whose name holds the text; the first row for none.
    bool chooseVoice(const QString &name)
    {
        // The first row that contains the text wins, and an empty name matches row 0. With no
        // match, or an empty list, the selection stays as it was and the result is false, which
        // callers check with QVERIFY.
        for (int row = 0; row < window.ListboxVoices->count(); ++row) {
            if (name.isEmpty() || window.ListboxVoices->item(row)->text().contains(name)) {
                window.ListboxVoices->setCurrentRow(row);
                return true;
            }
        }
        return false;
    }

    // The order of these members matters. The window's initialiser uses dialogs and prefsDir, so
    // both must be built before it, and they outlive it because members are destroyed in reverse
    // order.
    QTemporaryDir prefsDir;
    ScriptedDialogs dialogs;
    WindowMain window;
};

const QString story = u"The cat sat on the mat.\rIt was a sunny day, and the cat was happy."_s;

// Counts the saving notices shown while it watches.
class NoticeWatch final : public QObject
{
public:
    // A filter on the application sees events for every widget, so the notice is caught even
    // though it does not exist yet when the watch begins.
    NoticeWatch() { qApp->installEventFilter(this); }
    ~NoticeWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<WindowSavingSound *>(watched))
            ++shown;
        // False lets the event go on to its widget; true would swallow it.
        return false;
    }

    int shown = 0;
};

} // namespace

// Tests build their own windows and share only m_dir, so files saved by one test are still there
// for the next.
class TestRealSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAloudAtSpeakingPace_data();
    void readsAloudAtSpeakingPace();
    void savesTheWholeTextWithTheChosenVoiceAndSpeed_data();
    void savesTheWholeTextWithTheChosenVoiceAndSpeed();
    void aFliteVoiceIsKeptAcrossARestart();
    void cancelledDialogWritesNothing();
    void replacesAnExistingFile();
    void unwritableTargetSaysSoAndLeavesNothing();
    void closingTheNoticeCancelsTheSave();

private:
    QTemporaryDir m_dir;
};

void TestRealSpeech::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestRealSpeech::readsAloudAtSpeakingPace_data()
{
    QTest::addColumn<QString>("voice");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<qint64>>("starts");
    // Offsets into "Hello world. Good bye.": the words begin at 0, 6, 13 and 18, the sentences at
    // 0 and 13.
    const QList<qint64> words{0, 6, 13, 18};
    const QList<qint64> sentences{0, 13};
    QTest::newRow("espeak-ng, words") << QString() << 1 << words;
    QTest::newRow("Flite slt, words") << u"Flite slt"_s << 1 << words;
    QTest::newRow("Flite awb, words") << u"Flite awb"_s << 1 << words;
    QTest::newRow("Flite rms, sentences") << u"Flite rms"_s << 0 << sentences;
}

void TestRealSpeech::readsAloudAtSpeakingPace()
{
    QFETCH(QString, voice);
    QFETCH(int, mode);
    QFETCH(QList<qint64>, starts);
    RealWindow r;
    QVERIFY(r.chooseVoice(voice));
    r.window.EditFieldMemo->setText(u"Hello world. Good bye."_s);
    r.window.ListboxHighlightText->setCurrentRow(mode);
    QList<qint64> lit;
    // Samples the selection on each tick of the window's own timer. A highlight that lasts several
    // ticks is recorded once, and an empty selection is skipped, so lit ends up as the list of
    // distinct starts in order.
    connect(r.window.TimerMain, &QTimer::timeout, &r.window, [&] {
        const qint64 start = r.window.EditFieldMemo->SelStart();
        if (r.window.EditFieldMemo->SelLength() > 0 && (lit.isEmpty() || lit.last() != start))
            lit.append(start);
    });
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::mouseClick(r.window.PushButtonReadFromStart, Qt::LeftButton);
    // Keeps the event loop running, which the timer needs, until the reading ends. Had the click
    // started nothing, this would pass at once, but lit would be empty and the comparison below
    // would fail.
    QTRY_VERIFY_WITH_TIMEOUT(!r.window.reading().ComputerRead, 20000);

    QCOMPARE(lit, starts);
    // The text is 22 characters long, so the caret has to finish at its very end.
    QCOMPARE(r.window.EditFieldMemo->SelStart(), 22);
    QVERIFY(!r.window.EditFieldMemo->ReadOnly());
    // The silent output plays in real time: four words take a while to say.
    QVERIFY2(elapsed.elapsed() > 800, qPrintable(QString::number(elapsed.elapsed())));
}

void TestRealSpeech::savesTheWholeTextWithTheChosenVoiceAndSpeed_data()
{
    QTest::addColumn<QString>("voice");
    QTest::newRow("espeak-ng") << QString();
    QTest::newRow("Flite rms") << u"Flite rms"_s;
}

void TestRealSpeech::savesTheWholeTextWithTheChosenVoiceAndSpeed()
{
    QFETCH(QString, voice);
    // Both rounds save to the same path, so the second also overwrites the first; each is measured
    // before the next begins.
    const QString path = m_dir.filePath(u"story.wav"_s);
    double secondsAt[2] = {};
    for (int i = 0; i < 2; ++i) {
        RealWindow r;
        r.window.EditFieldMemo->setText(story);
        QVERIFY(r.chooseVoice(voice));
        r.window.SliderTalkSpeed->setValue(i == 0 ? 0 : 6);
        // The answer must be queued before the click, because the save asks for its file name
        // while the click is being handled.
        r.dialogs.fileAnswers.push_back(path);

        QTest::mouseClick(r.window.PushButtonSaveSoundfile, Qt::LeftButton);

        QCOMPARE(r.dialogs.suggestedNames, QStringList{u"untitled.wav"_s});
        QCOMPARE(r.dialogs.fileFilters, QStringList{u"wav (*.wav)"_s});
        QVERIFY(r.dialogs.messages.isEmpty());
        // Voices holds one entry ahead of those listed, so list row 0 is Voices.at(1).
        QCOMPARE(r.window.w->Voice(), r.window.Voices.at(r.window.ListboxVoices->currentRow() + 1));
        QCOMPARE(r.window.w->Rate(), i == 0 ? 0 : 6);
        // The notice may be deleted or just hidden after a save; either passes.
        QVERIFY(!r.window.findChild<WindowSavingSound *>() || !r.window.findChild<WindowSavingSound *>()->isVisible());

        const WavFile wav = WavFile::read(path);
        QVERIFY2(wav.valid, qPrintable(wav.problem));
        QCOMPARE(wav.sampleRate, 22050u);
        QCOMPARE(wav.channels, 1);
        QCOMPARE(wav.bitsPerSample, 16);
        QVERIFY(wav.peak() > 1000);
        secondsAt[i] = wav.seconds();
    }
    // Sixteen words at normal speed take a few seconds; faster is shorter.
    QVERIFY2(secondsAt[0] > 2.5 && secondsAt[0] < 12, qPrintable(QString::number(secondsAt[0])));
    // The bound is relative because voices differ in pace: if speed 0 gives 5 seconds, speed 6
    // must give less than 4.
    QVERIFY(secondsAt[1] < secondsAt[0] * 0.8);
}

void TestRealSpeech::aFliteVoiceIsKeptAcrossARestart()
{
    QTemporaryDir prefs;
    ScriptedDialogs dialogs;
    // RealWindow makes a new preferences folder each time, so this test opens both windows itself
    // on one shared folder.
    const auto open = [&] {
        return std::make_unique<WindowMain>(WindowMain::Services{
            dialogs,
            [] {
                InstalledSpeechEngine::Options options;
                options.output = AudioOutputKind::Silent;
                options.flite = true;
                return std::make_unique<InstalledSpeechEngine>(options);
            },
            1, prefs.path(), {}, {}});
    };
    auto first = open();
    first->Open();
    const auto items = first->ListboxVoices->findItems(u"Flite rms, US man"_s, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    first->ListboxVoices->setCurrentItem(items.first());
    // The first window is destroyed before the second opens, so the choice can only carry over
    // through what was stored.
    first.reset();

    auto second = open();
    second->Open();
    QCOMPARE(second->ListboxVoices->currentItem()->text(), u"Flite rms, US man"_s);
    QCOMPARE(second->settings.Voice(), u"Flite rms, US man"_s);
}

void TestRealSpeech::cancelledDialogWritesNothing()
{
    RealWindow r;
    r.window.EditFieldMemo->setText(story);
    // A speed other than 0 lets the check at the end tell a speed that was applied from an
    // untouched default.
    r.window.SliderTalkSpeed->setValue(-3);
    r.window.ListboxVoices->setCurrentRow(0);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);

    NoticeWatch notices;
    // No file answer was queued, which makes the scripted dialog act as cancelled.
    r.window.SaveToSound();

    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    QVERIFY(r.dialogs.messages.isEmpty());
    QCOMPARE(notices.shown, 0);
    // The fresh engine already has the chosen voice and speed.
    QCOMPARE(r.window.w->Rate(), -3);
    QCOMPARE(r.window.w->Voice(), r.window.Voices.at(1));
}

void TestRealSpeech::replacesAnExistingFile()
{
    const QString path = m_dir.filePath(u"replace.wav"_s);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // These bytes have no WAV header, so the read below succeeds only if the old content was
    // really replaced.
    old.write(QByteArray(100000, 'x'));
    old.close();

    RealWindow r;
    r.window.EditFieldMemo->setText(u"Hello."_s);
    r.dialogs.fileAnswers.push_back(path);
    NoticeWatch notices;
    r.window.SaveToSound();

    // The watch sees the notice when there is one to see.
    QCOMPARE(notices.shown, 1);
    const WavFile wav = WavFile::read(path);
    QVERIFY2(wav.valid, qPrintable(wav.problem));
    QVERIFY(wav.seconds() > 0.2 && wav.seconds() < 3);
}

void TestRealSpeech::unwritableTargetSaysSoAndLeavesNothing()
{
    RealWindow r;
    r.window.EditFieldMemo->setText(story);
    // The parent folder does not exist, so the file cannot be created, and the save must not make
    // the folder either.
    const QString path = m_dir.filePath(u"no such folder/story.wav"_s);
    r.dialogs.fileAnswers.push_back(path);
    r.window.SaveToSound();

    QCOMPARE(r.dialogs.messages, QStringList{u"Unable To Save The Sound File"_s});
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QDir(m_dir.filePath(u"no such folder"_s)).exists());
}

void TestRealSpeech::closingTheNoticeCancelsTheSave()
{
    const QString path = m_dir.filePath(u"cancelled.wav"_s);
    RealWindow r;
    // 200 copies are 3,200 words, enough work for the timer to catch the save in progress.
    r.window.EditFieldMemo->setText(story.repeated(200));
    r.dialogs.fileAnswers.push_back(path);

    int progressSeen = 0;
    QTimer closer;
    // Runs while SaveToSound is still busy, so it has to be started before that call. Waiting for
    // progress above zero makes the close land in the middle of the work, not before it began.
    connect(&closer, &QTimer::timeout, &r.window, [&] {
        if (auto *notice = r.window.findChild<WindowSavingSound *>(); notice && notice->isVisible()) {
            progressSeen = std::max(progressSeen, notice->progressBar->value());
            if (progressSeen > 0)
                notice->close();
        }
    });
    closer.start(5);
    r.window.SaveToSound();
    closer.stop();

    QVERIFY(progressSeen > 0);
    QVERIFY(!QFile::exists(path));
    QVERIFY(r.dialogs.messages.isEmpty());
    // The wildcard and the Hidden flag also catch a partial file left under a longer name that
    // starts the same way.
    QCOMPARE(QDir(m_dir.path()).entryList({u"cancelled*"_s}, QDir::Files | QDir::Hidden),
             QStringList());
}

QTEST_MAIN(TestRealSpeech)
#include "test_realspeech.moc"
