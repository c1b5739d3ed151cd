// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/windowsplash.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Runs the splash dialog in its own event loop and checks that only its timer ends it, then
// inspects the look of one that is never shown. The first test watches Timer1 from outside while
// exec blocks, so everything it observes or injects must be set up before exec is called.
class TestWindowSplash : public QObject
{
    Q_OBJECT

private slots:
    void closesItselfOnTheFifthTick();
    void showsThePictureAndTheVersion();
};

void TestWindowSplash::closesItselfOnTheFifthTick()
{
    WindowSplash splash(5);
    QSignalSpy ticks(splash.Timer1, &QTimer::timeout);
    QList<int> closeTimes;
    // Slots run in the order they were connected. This one is connected after the constructor has
    // finished, so it reads CloseTime once a handler connected there has dealt with the tick.
    connect(splash.Timer1, &QTimer::timeout, &splash, [&] { closeTimes.append(splash.CloseTime()); });

    // Neither a click nor Escape ends the greeting early.
    QTimer::singleShot(0, &splash, [&] {
        // Queued with a zero delay, these events arrive inside exec. Escape would normally reject
        // a QDialog, so an Accepted result after five ticks shows that it was ignored.
        QTest::mouseClick(&splash, Qt::LeftButton);
        QTest::keyClick(&splash, Qt::Key_Escape);
    });
    const int result = splash.exec();

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(ticks.count(), 5);
    // CloseTime as each tick's handler left it: 2, 3, 4, 5, then closed at 5.
    QCOMPARE(closeTimes, (QList<int>{2, 3, 4, 5, 5}));
    // A timer still running after the dialog closed would go on ticking on a finished splash.
    QVERIFY(!splash.Timer1->isActive());
}

void TestWindowSplash::showsThePictureAndTheVersion()
{
    WindowSplash splash;
    QCOMPARE(splash.size(), QSize(600, 460));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.StaticText1->text(), u"Merrivox"_s);
    QVERIFY(splash.StaticText1->font().italic() && splash.StaticText1->font().bold());
    QCOMPARE(splash.StaticText2->text(), u"Version 1.8"_s);
    QCOMPARE(splash.Canvas1->geometry(), QRect(140, 115, 320, 320));
    QVERIFY(!splash.Canvas1->pixmap().isNull());
    QCOMPARE(splash.Canvas1->pixmap().size(), QSize(320, 320));
    // One second per tick is the interval when the constructor is given no argument.
    QCOMPARE(splash.Timer1->interval(), 1000);
}

QTEST_MAIN(TestWindowSplash)
#include "test_windowsplash.moc"
