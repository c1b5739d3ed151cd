// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/help.h"
#include "presentation/maker.h"
#include "presentation/windowabout.h"
#include "scripteddialogs.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The expected message is compared word for word, so a change to the program's text must be made
// here too.
const QString notFound = u"Merrivox Manual Not Found"_s;

// The maker's address carries no scheme, since the label shows it as it is; the scheme is added to
// get the URL that should be opened.
QUrl webAddress()
{
    return QUrl(u"https://"_s + Maker::webAddress());
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table, and the
// slot of the same name without the ending runs once for each row. Each test builds its own
// scripted dialogs, so no recorded request carries over from one to the next.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void showsTheMakerAndTheLink();
    void theLinkShowsThePointingHandWhileThePointerIsOnIt();
    void theLinkOpensTheWebAddressAndTheWindowStaysOpen_data();
    void theLinkOpensTheWebAddressAndTheWindowStaysOpen();
    void okClosesTheModalWindowOverItsParent();
    void helpOpensTheManualOrSaysItWasNotFound_data();
    void helpOpensTheManualOrSaysItWasNotFound();
    void helpOpensTheManualInTheInterfacesLanguage_data();
    void helpOpensTheManualInTheInterfacesLanguage();
};

void TestAbout::showsTheMakerAndTheLink()
{
    ScriptedDialogs dialogs;
    WindowAbout about(dialogs);
    QCOMPARE(about.windowTitle(), u"About:    Merrivox"_s);
    QCOMPARE(about.size(), QSize(480, 301));
    // Equal minimum and maximum sizes mean the user cannot resize the window, which the fixed
    // positions checked below rely on.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(about.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(251, 255, 255));

    QCOMPARE(about.Canvas1->geometry(), QRect(12, 14, 128, 128));
    QVERIFY(!about.Canvas1->pixmap().isNull());
    QCOMPARE(about.StaticText1->text(), u"Merrivox"_s);
    QCOMPARE(about.StaticText2->text(), u"v. 1.8 - 64 bit"_s);
    QVERIFY(about.StaticText4->text().contains(u"2026"_s));
    QCOMPARE(about.StaticText6->text(), Maker::webAddress());
    QCOMPARE(about.StaticText6->geometry(), QRect(0, 154, 480, 46));
    QCOMPARE(about.StaticText6->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(about.StaticText6->font().pixelSize(), 20);
    QCOMPARE(about.PushButton1->text(), u"OK"_s);
    QCOMPARE(about.PushButton1->geometry(), QRect(191, 223, 99, 47));
    QVERIFY(about.PushButton1->isDefault());
    // The object name is given as the failure message, because the line alone would not tell which
    // of the five widgets lost its bold font.
    for (const QWidget *bold :
         std::initializer_list<QWidget *>{about.StaticText1, about.StaticText2, about.StaticText4,
                                          about.StaticText6, about.PushButton1})
        QVERIFY2(bold->font().bold(), qPrintable(bold->objectName()));
}

void TestAbout::theLinkShowsThePointingHandWhileThePointerIsOnIt()
{
    ScriptedDialogs dialogs;
    WindowAbout about(dialogs);
    // Whatever the link had before is what comes back.
    about.StaticText6->setCursor(Qt::WhatsThisCursor);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QTest::mouseMove(about.StaticText6, about.StaticText6->rect().center());
    // The hover is handled through the event loop, so the cursor is polled until it changes
    // instead of being read once.
    QTRY_COMPARE(about.StaticText6->cursor().shape(), Qt::PointingHandCursor);
    // MC must hold the cursor from before the hover, as that is what is put back when the pointer
    // leaves.
    QCOMPARE(about.MC.shape(), Qt::WhatsThisCursor);

    // Moving onto another control of the same window makes the pointer leave the link without
    // leaving the window.
    QTest::mouseMove(&about, about.PushButton1->geometry().center());
    QTRY_COMPARE(about.StaticText6->cursor().shape(), Qt::WhatsThisCursor);
    // Hovering alone must open nothing.
    QVERIFY(dialogs.openedUrls.isEmpty());
}

void TestAbout::theLinkOpensTheWebAddressAndTheWindowStaysOpen_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<int>("key");
    // The mouse row never reads its key, so 0 only fills the column.
    QTest::newRow("mouse press") << false << 0;
    QTest::newRow("Enter") << true << int(Qt::Key_Return);
    QTest::newRow("Space") << true << int(Qt::Key_Space);
}

void TestAbout::theLinkOpensTheWebAddressAndTheWindowStaysOpen()
{
    QFETCH(bool, byKeyboard);
    QFETCH(int, key);
    ScriptedDialogs dialogs;
    WindowAbout about(dialogs);
    about.show();
    // Being exposed is not enough here: the focus checks and key presses need the window to be
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&about));

    if (byKeyboard) {
        // The link is one Tab away from OK, which has the focus first.
        QCOMPARE(about.focusWidget(), about.PushButton1);
        QTest::keyClick(&about, Qt::Key_Tab);
        QCOMPARE(about.focusWidget(), about.StaticText6);
        QTest::keyClick(about.StaticText6, Qt::Key(key));
    } else {
        QTest::mouseClick(about.StaticText6, Qt::LeftButton);
    }

    // Comparing the whole list also catches an address opened twice, for instance once on press
    // and again on release.
    QCOMPARE(dialogs.openedUrls, QList<QUrl>{webAddress()});
    QVERIFY(about.isVisible());
}

void TestAbout::okClosesTheModalWindowOverItsParent()
{
    QWidget parent;
    // Away from the middle of the screen, where a window without a parent goes.
    parent.setGeometry(20, 20, 600, 500);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    ScriptedDialogs dialogs;
    WindowAbout about(dialogs, &parent);

    bool wasModal = false;
    QPoint centre;
    // exec() blocks until the window closes, so the checks and the click are queued beforehand and
    // run inside its event loop. Modality and position are read before the click, because
    // afterwards the window is no longer up.
    QTimer::singleShot(0, &about, [&] {
        wasModal = QApplication::activeModalWidget() == &about;
        centre = about.geometry().center();
        QTest::mouseClick(about.PushButton1, Qt::LeftButton);
    });
    // The click on OK is what ends this call, and Accepted shows that it closed the window by the
    // accepting route.
    QCOMPARE(about.exec(), int(QDialog::Accepted));

    QVERIFY(wasModal);
    // Two pixels in total are allowed for rounding, as QRect::center() works in whole pixels: the
    // parent's span of 20 to 619 across and 20 to 519 down gives (319, 269).
    QVERIFY((centre - parent.geometry().center()).manhattanLength() <= 2);
    QVERIFY(dialogs.openedUrls.isEmpty());
}

// The last column says whether the user ends up with a manual, which is not the same as whether
// opening was tried: a failing viewer is tried and still brings the message.
void TestAbout::helpOpensTheManualOrSaysItWasNotFound_data()
{
    QTest::addColumn<bool>("manualThere");
    QTest::addColumn<bool>("viewerOpens");
    QTest::addColumn<bool>("failsLater");
    QTest::addColumn<bool>("opened");
    QTest::newRow("manual there") << true << true << false << true;
    QTest::newRow("manual missing") << false << true << false << false;
    // The opener returns true in this row, so only the later failure callback can bring up the
    // message.
    QTest::newRow("viewer fails") << true << false << false << false;
    // The desktop's opener starts, then finds no program for PDFs.
    QTest::newRow("no PDF viewer") << true << true << true << false;
}

void TestAbout::helpOpensTheManualOrSaysItWasNotFound()
{
    QFETCH(bool, manualThere);
    QFETCH(bool, viewerOpens);
    QFETCH(bool, failsLater);
    QFETCH(bool, opened);
    // Blanks in the folder's name as well as the manual's.
    QTemporaryDir dir(QDir::tempPath() + u"/program folder XXXXXX"_s);
    const QString manual = dir.filePath(u"Merrivox Manual Windows 1_8.pdf"_s);
    if (manualThere) {
        QFile file(manual);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    ScriptedDialogs dialogs;
    dialogs.openUrlSucceeds = viewerOpens;
    dialogs.openUrlFailsLater = failsLater;

    Help::openManual(dialogs, nullptr, dir.path());

    // With no manual on disk the desktop must not be asked at all. With one there, exactly one
    // attempt is expected even when it fails.
    const QList<QUrl> tried =
        manualThere ? QList<QUrl>{QUrl::fromLocalFile(manual)} : QList<QUrl>{};
    QCOMPARE(dialogs.openedUrls, tried);
    // A failure must give the message once, and a success must leave the list empty.
    QCOMPARE(dialogs.messages, opened ? QStringList{} : QStringList{notFound});
}

// The rows fix the order of choice: the manual for the full code, then the one for the language
// alone, then the plain English one. So en_GB takes the en_GB file if there is one and otherwise
// the en file.
void TestAbout::helpOpensTheManualInTheInterfacesLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("translated");
    QTest::addColumn<QString>("opened");

    const QString english = u"Merrivox Manual Windows 1_8.pdf"_s;
    const QString french = u"Merrivox Manual Windows 1_8.fr.pdf"_s;
    const QString british = u"Merrivox Manual Windows 1_8.en_GB.pdf"_s;
    QTest::newRow("French") << u"fr"_s << QStringList{french} << french;
    QTest::newRow("no German one") << u"de"_s << QStringList{french} << english;
    // A British manual must not be taken for US English just because both codes begin with en.
    QTest::newRow("US English") << u"en_US"_s << QStringList{french, british} << english;
    QTest::newRow("British") << u"en_GB"_s << QStringList{british} << british;
    QTest::newRow("British takes English") << u"en_GB"_s
                                           << QStringList{u"Merrivox Manual Windows 1_8.en.pdf"_s}
                                           << u"Merrivox Manual Windows 1_8.en.pdf"_s;
}

void TestAbout::helpOpensTheManualInTheInterfacesLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, translated);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    // The plain manual is added in every row, so a translated result shows a real preference and
    // not merely the only file present.
    for (const QString &name : translated << u"Merrivox Manual Windows 1_8.pdf"_s) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    ScriptedDialogs dialogs;
    Help::openManual(dialogs, nullptr, dir.path(), language);
    // File names that were looked for but not found must leave no trace: only the chosen manual
    // may reach the opener.
    QCOMPARE(dialogs.openedUrls, QList<QUrl>{QUrl::fromLocalFile(dir.filePath(opened))});
}

QTEST_MAIN(TestAbout)
#include "test_about.moc"
