// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/editorsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Covers two kinds of setting: preferences with their own setters and change signals, and extra
// values looked up by group and key in a file. The file tests use temporary folders, so the user's
// own settings stay out of them.
class TestEditorSettings : public QObject
{
    Q_OBJECT

private slots:
    void eachValueTellsOfARealChangeOnly();
    void printFontSizeKeepsToItsRange_data();
    void printFontSizeKeepsToItsRange();
    void extraValuesReadAsTheirDefaultUnlessWellFormed_data();
    void extraValuesReadAsTheirDefaultUnlessWellFormed();
    void extraValuesSurviveAndLeaveThePreferencesAlone();
    void somethingNotAFileInTheExtraFilesPlaceIsLeftAlone();
};

// The first three calls set the values a new object already has, so no signal may come. The second
// three differ from them, and each must give exactly one signal.
void TestEditorSettings::eachValueTellsOfARealChangeOnly()
{
    EditorSettings s(u"/nonexistent"_s);
    QSignalSpy bold(&s, &EditorSettings::BoldChanged);
    QSignalSpy colour(&s, &EditorSettings::FColorChanged);
    QSignalSpy language(&s, &EditorSettings::LanguageChanged);
    s.setBold(false);
    s.setFColor(Qt::black);
    s.setLanguage(u"US"_s);
    QVERIFY(bold.isEmpty() && colour.isEmpty() && language.isEmpty());

    s.setBold(true);
    s.setFColor(Qt::red);
    s.setLanguage(u"French"_s);
    QCOMPARE(bold.size(), 1);
    QCOMPARE(colour.size(), 1);
    QCOMPARE(language.size(), 1);
    QVERIFY(s.Bold());
    QCOMPARE(s.FColor(), QColor(Qt::red));
    QCOMPARE(s.Language(), u"French"_s);
}

void TestEditorSettings::printFontSizeKeepsToItsRange_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("kept");
    // Zero means that no size was chosen and is kept as it is, although it lies below the smallest
    // size. Other values are drawn to the nearer end of the range, so 3 becomes the smallest and
    // 500 the largest.
    QTest::newRow("not chosen") << 0 << 0;
    QTest::newRow("within") << 32 << 32;
    QTest::newRow("too small") << 3 << EditorSettings::SmallestPrintFontSize;
    QTest::newRow("too large") << 500 << EditorSettings::LargestPrintFontSize;
}

void TestEditorSettings::printFontSizeKeepsToItsRange()
{
    QFETCH(int, set);
    QFETCH(int, kept);
    EditorSettings s(u"/nonexistent"_s);
    s.setPrintFontSize(set);
    QCOMPARE(s.PrintFontSize(), kept);
}

void TestEditorSettings::extraValuesReadAsTheirDefaultUnlessWellFormed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");

    QTest::newRow("well formed") << QByteArray("[Echo]\nwords=true\nlevel=3\nname=Sam\n") << true
                                 << 3 << u"Sam"_s;
    QTest::newRow("missing keys") << QByteArray("[Echo]\n") << false << 1 << u"none"_s;
    QTest::newRow("nonsense") << QByteArray("[Echo]\nwords=maybe\nlevel=lots\n") << false << 1
                              << u"none"_s;
    // A number outside the range gives the default and is not clamped: 99 with a range of 0 to 5
    // reads as 1, not 5.
    QTest::newRow("out of range") << QByteArray("[Echo]\nlevel=99\n") << false << 1 << u"none"_s;
    // The length 7 has to be given because the first byte is zero, which would otherwise end the
    // string at once and leave an empty file.
    QTest::newRow("binary junk") << QByteArray("\x00\xff[\n=\x01\x02", 7) << false << 1
                                 << u"none"_s;
}

void TestEditorSettings::extraValuesReadAsTheirDefaultUnlessWellFormed()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, flag);
    QFETCH(int, number);
    QFETCH(QString, text);
    QTemporaryDir dir;
    EditorSettings s(dir.path());
    QFile ini(s.extraFilePath());
    // The file is written after the settings object was made, so its values have to be picked up
    // when they are asked for. Closing it flushes the bytes before the first read.
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(file);
    ini.close();

    QCOMPARE(s.extraFlag(u"Echo"_s, u"words"_s, false), flag);
    QCOMPARE(s.extraNumber(u"Echo"_s, u"level"_s, 1, 0, 5), number);
    QCOMPARE(s.extraText(u"Echo"_s, u"name"_s, u"none"_s), text);
}

void TestEditorSettings::extraValuesSurviveAndLeaveThePreferencesAlone()
{
    QTemporaryDir dir;
    {
        // The inner block destroys this object before the next one is made, so the second has to
        // get the values from disk.
        EditorSettings s(dir.path());
        QVERIFY(!s.extraFlag(u"Echo"_s, u"letters"_s, false));
        QVERIFY(s.setExtra(u"Echo"_s, u"letters"_s, true));
        QVERIFY(s.setExtra(u"Interface"_s, u"language"_s, u"fr"_s));
    }
    EditorSettings again(dir.path());
    QVERIFY(again.extraFlag(u"Echo"_s, u"letters"_s, false));
    QCOMPARE(again.extraText(u"Interface"_s, u"language"_s, {}), u"fr"_s);
    // One file in the folder shows that storing extra values, even one called language, writes no
    // separate preferences file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"Merrivox.ini"_s});
}

// With a pipe in the file's place, reading must give the default at once and writing must report
// failure. The last check shows that the pipe was not replaced by a regular file.
void TestEditorSettings::somethingNotAFileInTheExtraFilesPlaceIsLeftAlone()
{
    QTemporaryDir dir;
    EditorSettings s(dir.path());
    // Opening a pipe to read would wait for a writer for ever.
    QCOMPARE(mkfifo(QFile::encodeName(s.extraFilePath()).constData(), 0600), 0);
    QVERIFY(s.extraFlag(u"Echo"_s, u"words"_s, true));
    QVERIFY(!s.setExtra(u"Echo"_s, u"words"_s, false));
    QVERIFY(!QFileInfo(s.extraFilePath()).isFile());
}

// A QCoreApplication is enough here, as no widget is created, so these tests run without a
// display.
QTEST_GUILESS_MAIN(TestEditorSettings)
#include "test_editorsettings.moc"
