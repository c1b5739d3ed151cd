// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/undohistory.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

// The history must give back exactly what a list of whole copies would.
class TestUndoHistory : public QObject
{
    Q_OBJECT

private slots:
    void sameTextsAsWholeCopies_data();
    void sameTextsAsWholeCopies();
};

void TestUndoHistory::sameTextsAsWholeCopies_data()
{
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("typing") << QStringList{u""_s, u"a"_s, u"ab"_s, u"abc"_s};
    // Equal entries in a row must not be merged: three go in and three have to come out.
    QTest::newRow("unchanged entries (arrow keys)") << QStringList{u"ab"_s, u"ab"_s, u"ab"_s};
    QTest::newRow("deleting") << QStringList{u"abc"_s, u"ac"_s, u"c"_s, u""_s};
    // Among equal letters the place of an edit is ambiguous, yet the restored text must be the
    // same.
    QTest::newRow("a repeated letter, inserted and removed")
        << QStringList{u"aaaa"_s, u"aaaaa"_s, u"aaa"_s, u"aaaa"_s};
    QTest::newRow("whole replacements") << QStringList{u"first"_s, u"second"_s, u""_s, u"third"_s};
    QTest::newRow("line breaks and other scripts")
        << QStringList{u"line\rnext"_s, u"line\r\u00e9\U0001F600next"_s, u"\u00e9"_s};
}

void TestUndoHistory::sameTextsAsWholeCopies()
{
    QFETCH(QStringList, texts);

    UndoHistory history;
    QVERIFY(!history.canUndo());
    for (const QString &text : texts)
        history.append(text);
    // size() is one more than the number of entries, so an empty history reports 1, as the last
    // check confirms.
    QCOMPARE(history.size(), texts.size() + 1);

    // Undos interleaved with new entries, as a user would mix them.
    QStringList model = texts;
    history.append(u"extra"_s);
    QCOMPARE(history.takeLast(), u"extra"_s);
    while (!model.isEmpty()) {
        QVERIFY(history.canUndo());
        QCOMPARE(history.takeLast(), model.takeLast());
    }
    QVERIFY(!history.canUndo());

    // And a long random walk against the list of whole copies.
    QRandomGenerator random(42);
    QString text = texts.value(0);
    for (int i = 0; i < 2000; ++i) {
        // bounded() excludes its upper end, so the + 1 allows inserting after the last character.
        const int at = text.isEmpty() ? 0 : int(random.bounded(text.size() + 1));
        // About one step in four undoes. The working text is not rolled back, so the next entry
        // may differ from the one now last by several edits.
        if (random.bounded(4) == 0 && !model.isEmpty()) {
            QCOMPARE(history.takeLast(), model.takeLast());
            continue;
        }
        // Removes up to three characters, fewer near the end. Inserted letters are only a, b or c,
        // which makes repeats common.
        if (random.bounded(3) == 0 && at < text.size())
            text.remove(at, 1 + int(random.bounded(3)));
        else
            text.insert(at, QChar(u'a' + int(random.bounded(3))));
        history.append(text);
        model.append(text);
    }
    while (!model.isEmpty())
        QCOMPARE(history.takeLast(), model.takeLast());
    history.clear();
    QCOMPARE(history.size(), 1);
}

// No widgets are involved, so a core application is enough.
QTEST_GUILESS_MAIN(TestUndoHistory)
#include "test_undohistory.moc"
