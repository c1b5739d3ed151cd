// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of every designed window is readable whole at the window's
// design size: no letter and no colon cut off.
#include "documents/unsavedchangesdialogs.h"
#include "platform/programfont.h"
#include "platform/textarea.h"
#include "presentation/windowabout.h"
#include "presentation/windowprintdialog.h"
#include "presentation/windowsplash.h"
#include "readablewhole.h"
#include "speech/windowsavingsound.h"
#include "spellcheck/magicspellerinterfacewnd.h"
#include "spellcheck/spellcheckwalk.h"
#include "spelling/dictfixture.h"
#include "spelling/magicspeller.h"
#include "windowharness.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using Make = std::function<std::unique_ptr<QWidget>()>;
Q_DECLARE_METATYPE(Make)

class TestCaptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useProgramFont(); }
    void dialogsAreReadableWhole_data();
    void dialogsAreReadableWhole();
    void mainWindowAndColourWindowAreReadableWhole();
};

void TestCaptions::dialogsAreReadableWhole_data()
{
    QTest::addColumn<Make>("make");
    static int printFontSize = 0;
    static ScriptedDialogs dialogs;
    static QTemporaryDir dictionaries;
    static MagicSpeller speller{SpellingHost{}};
    static SpellCheckWalk walk{speller};
    static TextArea memo;

    QTest::newRow("About") << Make([] { return std::make_unique<WindowAbout>(dialogs); });
    QTest::newRow("splash") << Make([] { return std::make_unique<WindowSplash>(); });
    QTest::newRow("print size") << Make(
        [] { return std::make_unique<WindowPrintDialog>(printFontSize); });
    QTest::newRow("saving sound") << Make([] { return std::make_unique<WindowSavingSound>(); });
    QTest::newRow("new file") << Make(
        [] { return std::make_unique<WindowNewFileDialog>(UnsavedChangesActions{}); });
    QTest::newRow("open file") << Make(
        [] { return std::make_unique<WindowNewOpenDialog>(UnsavedChangesActions{}); });
    QTest::newRow("quit") << Make(
        [] { return std::make_unique<WindowSaveCloseDialog>(UnsavedChangesActions{}); });
    QTest::newRow("spell check") << Make([] {
        // Open on a word it does not know, so that every control shows.
        speller.MagicSpeller_initialize(DictFixture::makeDictionary(
            dictionaries.filePath(u"Dict/test dict"_s), {u"a"_s, u"story"_s}));
        memo.setText(u"A storry"_s);
        walk.queue(&memo);
        auto dialog = std::make_unique<MagicSpellerInterfaceWnd>(
            speller, walk, dialogs,
            MagicSpellerInterfaceWnd::Hearing{[](const QString &) {},
                                              [] {
                                              }});
        dialog->resize(MagicSpellerInterfaceWnd::DesignSize);
        return dialog;
    });
}

void TestCaptions::dialogsAreReadableWhole()
{
    QFETCH(Make, make);
    const std::unique_ptr<QWidget> window = make();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList cut = captionsCutShort(*window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));
}

void TestCaptions::mainWindowAndColourWindowAreReadableWhole()
{
    WindowHarness h;
    h.window.Open();
    h.window.showNormal();
    h.window.setContentSize(WindowMain::DesignSize);
    QTRY_COMPARE(h.window.content()->size(), WindowMain::DesignSize);
    QStringList cut = captionsCutShort(h.window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));

    // The colour window, while the C button shows it.
    bool checked = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || checked)
            return;
        checked = true;
        cut = captionsCutShort(*dialog);
        dialog->done(QDialog::Rejected);
    });
    poll.start(0);
    QTest::mouseClick(h.window.PushButtonColor, Qt::LeftButton);
    poll.stop();
    QVERIFY(checked);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));
}

QTEST_MAIN(TestCaptions)
#include "test_captions.moc"
