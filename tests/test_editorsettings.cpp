// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/editorsettings.h"
#include "settings/switches.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Tests a settings object both in memory and against real files: preference values with change
// signals, extra values kept by group and key in an ini file, and typed switches laid over those
// extra values. A typical file test makes a temporary directory, builds the settings object on it,
// puts something at the ini path, and only then reads or writes through the object. The file
// therefore has to be in place before the first read, not before construction. A second object or
// a QSettings on the same path shows what reached the disk, as opposed to what the first object
// merely holds for the run.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure, while an empty array succeeds and leaves an empty file. The
    // file is flushed and closed on return, so a later reader finds the bytes.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// QTest runs each private slot as a test, and a slot with a _data partner once per row of that
// table. The class has no fields, so tests share nothing through it.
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
    void extraFileIsOursAlone_data();
    void extraFileIsOursAlone();
    void extraFileIsMadeWithTheUsersUmask_data();
    void extraFileIsMadeWithTheUsersUmask();
    void anOversizedExtraFileIsDamaged();
    void extraValuesReadBackAsQSettingsWritesThem();
    void switchesReadOnlyWhatTheyMayTake_data();
    void switchesReadOnlyWhatTheyMayTake();
    void aSwitchTellsOfARealChangeOnly();
};

void TestEditorSettings::eachValueTellsOfARealChangeOnly()
{
    EditorSettings s(u"/nonexistent"_s);
    QSignalSpy bold(&s, &EditorSettings::BoldChanged);
    QSignalSpy colour(&s, &EditorSettings::FColorChanged);
    QSignalSpy language(&s, &EditorSettings::LanguageChanged);
    // These equal the starting values, so setting them must stay silent.
    s.setBold(false);
    s.setFColor(Qt::black);
    s.setLanguage(u"US"_s);
    QVERIFY(bold.isEmpty() && colour.isEmpty() && language.isEmpty());

    s.setBold(true);
    s.setFColor(Qt::red);
    s.setLanguage(u"French"_s);
    // The spies count from their creation, so a total of 1 also proves that the earlier calls
    // added nothing.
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
    // Zero means no size was chosen and is kept as it is, although 3, which is larger, is raised
    // to the smallest size.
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
    // An extra number outside its range falls back to the default instead of being clamped: with a
    // range of 0 to 5 and a default of 1, 99 reads as 1, not 5.
    QTest::newRow("out of range") << QByteArray("[Echo]\nlevel=99\n") << false << 1 << u"none"_s;
    // The length is given because the first byte is zero; without it the array would end there and
    // the row would test an empty file.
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
    QVERIFY(writeFile(s.extraFilePath(), file));

    QCOMPARE(s.extraFlag(u"Echo"_s, u"words"_s, false), flag);
    QCOMPARE(s.extraNumber(u"Echo"_s, u"level"_s, 1, 0, 5), number);
    QCOMPARE(s.extraText(u"Echo"_s, u"name"_s, u"none"_s), text);
}

void TestEditorSettings::extraValuesSurviveAndLeaveThePreferencesAlone()
{
    QTemporaryDir dir;
    {
        EditorSettings s(dir.path());
        QVERIFY(!s.extraFlag(u"Echo"_s, u"letters"_s, false));
        QVERIFY(s.setExtra(u"Echo"_s, u"letters"_s, true));
        QVERIFY(s.setExtra(u"Interface"_s, u"language"_s, u"fr"_s));
    }
    // The first object is gone by now, so these values can only come from the disk.
    EditorSettings again(dir.path());
    QVERIFY(again.extraFlag(u"Echo"_s, u"letters"_s, false));
    QCOMPARE(again.extraText(u"Interface"_s, u"language"_s, {}), u"fr"_s);
    // The ini file must be the only one listed: no preferences file and no leftover from saving.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"Merrivox.ini"_s});
}

void TestEditorSettings::somethingNotAFileInTheExtraFilesPlaceIsLeftAlone()
{
    QTemporaryDir dir;
    EditorSettings s(dir.path());
    // Opening a pipe to read would wait for a writer for ever.
    QCOMPARE(mkfifo(QFile::encodeName(s.extraFilePath()).constData(), 0600), 0);
    QVERIFY(s.extraFlag(u"Echo"_s, u"words"_s, true));
    QVERIFY(!s.setExtra(u"Echo"_s, u"words"_s, false));
    // Saving by renaming a new file over the name would leave a regular file here.
    QVERIFY(!QFileInfo(s.extraFilePath()).isFile());
}

namespace {

// What stands at the ini path. For the links, the notes are a separate file, or absent when
// dangling; for the last two, the ini file itself holds them.
enum class Place { SymbolicLink, DanglingLink, HardLink, ReadOnly, Others };

QByteArray contents(const QString &path)
{
    QFile file(path);
    // The marker tells a file that can't be opened from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

mode_t modeOf(const QString &path)
{
    // lstat does not follow a link, so a symbolic link reports its own type and mode. Zero stands
    // for nothing there, since an existing file has type bits set.
    struct stat file = {};
    return ::lstat(QFile::encodeName(path).constData(), &file) == 0 ? file.st_mode : 0;
}

} // namespace

void TestEditorSettings::extraFileIsOursAlone_data()
{
    QTest::addColumn<Place>("place");
    QTest::newRow("a symbolic link to a file") << Place::SymbolicLink;
    QTest::newRow("a link to nothing") << Place::DanglingLink;
    QTest::newRow("a second name of a file") << Place::HardLink;
    QTest::newRow("read-only") << Place::ReadOnly;
    // Giving a file to another user takes root, so the row is left out for ordinary users.
    if (::geteuid() == 0)
        QTest::newRow("another user's") << Place::Others;
}

void TestEditorSettings::extraFileIsOursAlone()
{
    QFETCH(Place, place);
    QTemporaryDir dir;
    EditorSettings s(dir.path());
    const QString ini = s.extraFilePath();
    // What the link leads to, or the file itself: someone's private notes
    // that happen to read as settings.
    const QString other = place == Place::ReadOnly || place == Place::Others ? ini
                                                                             : dir.filePath(u"notes"_s);
    const QByteArray notes = "[Echo]\nWords=true\n";
    // The inner scope closes the file, so the notes are on disk before it is linked or its mode
    // changed.
    if (place != Place::DanglingLink) {
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(notes);
    }
    const QByteArray target = QFile::encodeName(other);
    const QByteArray name = QFile::encodeName(ini);
    switch (place) {
    case Place::SymbolicLink:
    case Place::DanglingLink:
        QCOMPARE(::symlink(target.constData(), name.constData()), 0);
        break;
    case Place::HardLink:
        QCOMPARE(::link(target.constData(), name.constData()), 0);
        break;
    case Place::ReadOnly:
        QCOMPARE(::chmod(name.constData(), 0444), 0);
        break;
    case Place::Others:
        // With an ordinary private mode, the owner is the only thing left that can make the file
        // unacceptable.
        QCOMPARE(::chmod(name.constData(), 0600), 0);
        QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        break;
    }
    // Taken after the setup and before the first read, so that anything the settings object alters
    // shows up below.
    const mode_t linkMode = modeOf(ini);
    const mode_t otherMode = modeOf(other);

    // Only a read-only file of the user's own is read.
    QCOMPARE(s.extraFlag(u"Echo"_s, u"Words"_s, false), place == Place::ReadOnly);
    QVERIFY(!s.setExtra(u"Echo"_s, u"Words"_s, false));
    QVERIFY(!s.setExtra(u"Echo"_s, u"Letters"_s, true));
    // The settings hold for the run all the same.
    QVERIFY(!s.extraFlag(u"Echo"_s, u"Words"_s, true));
    // Each default is the opposite of the value just set, so falling back to the default would
    // fail.
    QVERIFY(s.extraFlag(u"Echo"_s, u"Letters"_s, false));

    // The type bits are compared too, so a symbolic link replaced by a regular file is noticed.
    QCOMPARE(modeOf(ini), linkMode);
    QCOMPARE(modeOf(other), otherMode);
    QCOMPARE(contents(other), place == Place::DanglingLink ? QByteArray("(none)") : notes);
}

void TestEditorSettings::extraFileIsMadeWithTheUsersUmask_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("mode");
    // The expected mode is 0666 without the bits of the mask: 0666 less 022 gives 0644, and less
    // 077 gives 0600.
    QTest::newRow("022") << 022 << 0644;
    QTest::newRow("077") << 077 << 0600;
}

void TestEditorSettings::extraFileIsMadeWithTheUsersUmask()
{
    QFETCH(int, umask);
    QFETCH(int, mode);
    QTemporaryDir dir;
    EditorSettings s(dir.path());
    // The mask belongs to the whole process. It is put back before any check, because a failing
    // QVERIFY returns at once and would leave the later tests with the changed mask. The leading
    // colons are needed as the local variable hides the function.
    const mode_t before = ::umask(mode_t(umask));
    const bool written = s.setExtra(u"Echo"_s, u"Words"_s, true);
    ::umask(before);
    QVERIFY(written);
    QCOMPARE(int(modeOf(s.extraFilePath()) & 0777), mode);
    QVERIFY(EditorSettings(dir.path()).extraFlag(u"Echo"_s, u"Words"_s, false));
}

void TestEditorSettings::anOversizedExtraFileIsDamaged()
{
    // Settings at its start, then far more than this program ever writes.
    QTemporaryDir dir;
    EditorSettings s(dir.path());
    QFile file(s.extraFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Echo]\nWords=true\n");
    file.write(QByteArray(1024 * 1024, ' '));
    file.close();
    const qint64 size = QFileInfo(file).size();

    // The valid setting at the start is not used either: the file is refused as a whole, so the
    // default comes back.
    QVERIFY(!s.extraFlag(u"Echo"_s, u"Words"_s, false));
    QVERIFY(!s.setExtra(u"Echo"_s, u"Letters"_s, true));
    QVERIFY(s.extraFlag(u"Echo"_s, u"Letters"_s, false));
    QCOMPARE(QFileInfo(file).size(), size);
}

void TestEditorSettings::extraValuesReadBackAsQSettingsWritesThem()
{
    // A file written by an earlier version, through QSettings, reads the
    // same, and what is written now reads the same through QSettings.
    QTemporaryDir dir;
    EditorSettings s(dir.path());
    // Spaces at both ends, commas, semicolons, quotes, backslashes and equals signs can all carry
    // meaning in an ini file, so this value survives only if quoting and escaping agree in both
    // directions.
    const QString odd = u" a, b; c # \"d\" \\ e=f "_s;
    {
        // QSettings writes its pending changes when destroyed, so the scope must end before the
        // first read below.
        QSettings earlier(s.extraFilePath(), QSettings::IniFormat);
        earlier.setValue(u"Echo/Words"_s, true);
        earlier.setValue(u"ReadingAids/LineFocus"_s, 3);
        earlier.setValue(u"Interface/Language"_s, u"fr"_s);
        earlier.setValue(u"Interface/Odd"_s, odd);
    }
    QVERIFY(s.extraFlag(u"Echo"_s, u"Words"_s, false));
    QCOMPARE(s.extraNumber(u"ReadingAids"_s, u"LineFocus"_s, 0, 0, 5), 3);
    QCOMPARE(s.extraText(u"Interface"_s, u"Language"_s, {}), u"fr"_s);
    QCOMPARE(s.extraText(u"Interface"_s, u"Odd"_s, {}), odd);

    // Adding one key must carry over the ones already in the file, which the checks below look
    // for.
    QVERIFY(s.setExtra(u"Echo"_s, u"Letters"_s, true));
    const QSettings now(s.extraFilePath(), QSettings::IniFormat);
    QCOMPARE(now.value(u"Echo/Letters"_s).toString(), u"true"_s);
    QCOMPARE(now.value(u"Echo/Words"_s).toString(), u"true"_s);
    QCOMPARE(now.value(u"ReadingAids/LineFocus"_s).toInt(), 3);
    QCOMPARE(now.value(u"Interface/Odd"_s).toString(), odd);
}

void TestEditorSettings::switchesReadOnlyWhatTheyMayTake_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("lineFocus");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("language");

    QTest::newRow("none") << QByteArray() << 0 << 0 << false << QString();
    QTest::newRow("the lowest of each")
        << QByteArray("[ReadingAids]\nLineFocus=0\nSpacing=Normal\n[Echo]\nLetters=false\n")
        << 0 << 0 << false << QString();
    // Words match in any letter case, and the spaces around the language are trimmed.
    QTest::newRow("the highest of each, in other letter cases")
        << QByteArray("[ReadingAids]\nLineFocus=5\nSpacing=extrawide\n[Echo]\nLetters=TRUE\n"
                      "[Interface]\nLanguage= fr \n")
        << 5 << 2 << true << u"fr"_s;
    // The allowed numbers have gaps: 2 lies between 0 and 5 and still reads as the default 0.
    // Spacing is judged on its own, so Wide still gives 1.
    QTest::newRow("between the allowed") << QByteArray("[ReadingAids]\nLineFocus=2\nSpacing=Wide\n")
                                         << 0 << 1 << false << QString();
    QTest::newRow("just beyond each end")
        << QByteArray("[ReadingAids]\nLineFocus=6\nSpacing=Wider\n[Echo]\nLetters=2\n")
        << 0 << 0 << false << QString();
    // For a flag 1 counts as true, whereas the 2 in the row above is refused and reads as false.
    QTest::newRow("below the lowest") << QByteArray("[ReadingAids]\nLineFocus=-1\n[Echo]\nLetters=1\n")
                                      << 0 << 0 << true << QString();
}

void TestEditorSettings::switchesReadOnlyWhatTheyMayTake()
{
    QFETCH(QByteArray, file);
    QFETCH(int, lineFocus);
    QFETCH(int, spacing);
    QFETCH(bool, letters);
    QFETCH(QString, language);
    QTemporaryDir dir;
    EditorSettings s(dir.path());
    QVERIFY(writeFile(s.extraFilePath(), file));

    const FeatureSwitches &on = s.switches();
    QCOMPARE(on.lineFocus.value(), lineFocus);
    QCOMPARE(on.spacing.value(), spacing);
    QCOMPARE(on.echoLetters.value(), letters);
    QCOMPARE(on.interfaceLanguage.value(), language);
}

void TestEditorSettings::aSwitchTellsOfARealChangeOnly()
{
    QTemporaryDir dir;
    EditorSettings s(dir.path());
    NumberSwitch &focus = s.switches().lineFocus;
    QSignalSpy told(&focus, &IniSwitch::changed);
    // Setting the value it already has succeeds without a signal.
    QVERIFY(focus.set(0));
    QCOMPARE(told.size(), 0);
    QVERIFY(focus.set(3));
    QCOMPARE(told.size(), 1);
    // A number it may not take is its default.
    QVERIFY(focus.set(4));
    QCOMPARE(focus.value(), 0);
    // Falling from 3 back to 0 is a real change, so it is told as well.
    QCOMPARE(told.size(), 2);
    // A 3 left behind in the file would be read back here.
    QCOMPARE(EditorSettings(dir.path()).switches().lineFocus.value(), 0);
}

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestEditorSettings)
#include "test_editorsettings.moc"
