// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/designtable.h"
#include "platform/textsize.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks what DesignTable makes of a row of design data: the keyboard order that setTabOrder
// builds from tab indices, and the geometry, name and font that pushButton gives a button. Each
// test makes a fresh window and compares real widgets with the row's values.
class TestDesignTable : public QObject
{
    Q_OBJECT

private slots:
    void keyboardOrderFollowsTabIndices_data();
    void keyboardOrderFollowsTabIndices();
    void fontKeepsWhatTheRowLeavesOpen_data();
    void fontKeepsWhatTheRowLeavesOpen();
};

void TestDesignTable::keyboardOrderFollowsTabIndices_data()
{
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QString>("order");

    // Buttons a, b, c, d are made in that order and given these tab indices.
    QTest::newRow("as made") << QList<int>{0, 1, 2, 3} << u"abcd"_s;
    QTest::newRow("reversed") << QList<int>{3, 2, 1, 0} << u"dcba"_s;
    // Sorted by index, 3 is b, 9 is d, 24 is a and 30 is c, which gives "bdac"; the indices need
    // not be consecutive.
    QTest::newRow("gaps and large numbers") << QList<int>{24, 3, 30, 9} << u"bdac"_s;
    QTest::newRow("last made goes first") << QList<int>{1, 2, 3, 0} << u"dabc"_s;
}

void TestDesignTable::keyboardOrderFollowsTabIndices()
{
    QFETCH(QList<int>, indices);
    QFETCH(QString, order);

    QWidget window;
    const DesignTable t(&window);
    std::vector<DesignTable::TabStop> stops;
    const char *const names[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i)
        stops.push_back({indices.at(i), t.pushButton({names[i], {}, 10, 10 + 40 * i, 80, 30})});
    DesignTable::setTabOrder(stops);

    // Walk the chain as Tab does: from the first stop, skipping the window.
    QWidget *first = window.findChild<QWidget *>(order.left(1));
    QString walked;
    QWidget *w = first;
    // Ends on coming back to the first button. The length limit stops a chain that never does: the
    // walk then ends with five letters and the comparison fails.
    do {
        walked += w->objectName();
        do
            w = w->nextInFocusChain();
        while (w == &window);
    } while (w != first && walked.size() <= 4);
    QCOMPARE(walked, order);
}

void TestDesignTable::fontKeepsWhatTheRowLeavesOpen_data()
{
    QTest::addColumn<int>("textSize");
    QTest::addColumn<bool>("bold");

    QTest::newRow("size and bold") << 25 << true;
    QTest::newRow("size only") << 25 << false;
    // A size of 0 means that the row sets none.
    QTest::newRow("bold only") << 0 << true;
    QTest::newRow("neither") << 0 << false;
}

void TestDesignTable::fontKeepsWhatTheRowLeavesOpen()
{
    QFETCH(int, textSize);
    QFETCH(bool, bold);

    QWidget window;
    // Set before the button is made and changed afterwards, so that a size merely copied at
    // creation would show as 11 instead of 17.
    TextSize::set(&window, 11);
    const DesignTable t(&window);
    QPushButton *button = t.pushButton({"b", u"OK"_s, 1, 2, 3, 4, textSize, bold});
    QCOMPARE(button->objectName(), u"b"_s);
    QCOMPARE(button->geometry(), QRect(1, 2, 3, 4));

    // A row without a size keeps following the window's size, bold or not.
    TextSize::set(&window, 17);
    // With 25 in the row the button stays at 25; with 0 it has moved on to 17.
    QCOMPARE(TextSize::of(button), textSize > 0 ? textSize : 17);
    QCOMPARE(button->font().bold(), bold);
}

// Widgets need a QApplication, which this macro makes.
QTEST_MAIN(TestDesignTable)
#include "test_designtable.moc"
