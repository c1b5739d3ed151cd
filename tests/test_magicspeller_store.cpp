// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/programfolder.h"
#include "core/textencoding.h"
#include "spelling/dictfixture.h"
#include "spelling/dictionarycontainer.h"
#include "spelling/magicspeller.h"
#include "spelling/userdictionary.h"

#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace DictFixture;

using Items = QList<std::pair<QString, QByteArray>>;
// The alias is needed by the macro: the comma inside the pair would otherwise split the type into
// two macro arguments. The declaration lets the type be a column of test data.
Q_DECLARE_METATYPE(Items)

// What happens to the user dictionary after a check has read it.
enum class UserDictChange { Appended, ReplacedKeepingTime, Rewritten, Removed, AddedHere };
Q_DECLARE_METATYPE(UserDictChange)

class TestMagicSpellerStore : public QObject
{
    Q_OBJECT

private slots:
    void encodingMarker_data();
    void encodingMarker();
    void dialogPosition_data();
    void dialogPosition();
    void programFolderInBuildAndInstalledTrees();
    void fallsBackToTheProgramFolder();
    void dictionaryThatCannotBeOpened_data();
    void dictionaryThatCannotBeOpened();
    void damagedListIsReportedOnce();
    void userDictionaryIsChosenOncePerRun();
    void userDictionaryWhereTheUserCanWrite();
    void wordAddedInFrenchIsAcceptedInEnglish();
    void appendingKeepsEveryLine_data();
    void appendingKeepsEveryLine();
    void anOversizedUserDictionaryIsNotRead_data();
    void anOversizedUserDictionaryIsNotRead();
    void changesToTheUserDictionaryAreSeen_data();
    void changesToTheUserDictionaryAreSeen();
    void onlyTheUsersOrATrustedListCountsBesideTheDictionaries_data();
    void onlyTheUsersOrATrustedListCountsBesideTheDictionaries();
    void aListPlantedByASecondUserDoesNotCount();
    void noUserDictionaryIsMadeInTheInstalledFolder_data();
    void noUserDictionaryIsMadeInTheInstalledFolder();
};

void TestMagicSpellerStore::encodingMarker_data()
{
    // The items go into the archive in the order given, which matters for the rows with more than
    // one marker.
    QTest::addColumn<Items>("items");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<bool>("warned");

    // The byte FE cannot occur in UTF-8, so when the list is read as UTF-8 neither of the two
    // words checked below is found.
    const std::pair<QString, QByteArray> list{u"letters_3_p_z_start"_s, "\xFE\xF3r\n"};
    // Mac Roman is what a dictionary without a marker is read as.
    QTest::newRow("no marker") << Items{list} << u"macintosh"_s << false;
    QTest::newRow("macintosh") << Items{{u"encoding=macintosh"_s, {}}, list} << u"macintosh"_s
                               << false;
    QTest::newRow("Latin-1") << Items{{u"encoding=ISO-8859-1"_s, {}}, list} << u"ISO-8859-1"_s
                             << false;
    // Both the word before the = and the name after it may be in any letter case; the name comes
    // back in its usual form, UTF-8.
    QTest::newRow("any letter case")
        << Items{{u"ENCODING=utf-8"_s, {}}, list} << u"UTF-8"_s << false;
    // A marker may stand after the list it applies to. Of the two here the earlier wins.
    QTest::newRow("only the first marker counts")
        << Items{list, {u"encoding=windows-1252"_s, {}}, {u"encoding=UTF-8"_s, {}}}
        << u"windows-1252"_s << false;
    // The name is what stands between the first = and the second, so "=old" is dropped.
    QTest::newRow("up to a second =")
        << Items{{u"encoding=ISO-8859-1=old"_s, {}}, list} << u"ISO-8859-1"_s << false;
    // The search ends at the first marker even when its name is unknown. The valid UTF-8 marker
    // after it is not tried: the list is read as Mac Roman and the user is told once.
    QTest::newRow("unknown encoding")
        << Items{{u"encoding=klingon"_s, {}}, {u"encoding=UTF-8"_s, {}}, list} << u"macintosh"_s
        << true;
}

void TestMagicSpellerStore::encodingMarker()
{
    QFETCH(Items, items);
    QFETCH(QString, encoding);
    QFETCH(bool, warned);

    QTemporaryDir dir;
    const QString dict = makeZip(dir.filePath(u"Dict/words"_s), items);
    Speller s;
    s->MagicSpeller_initialize(dict);
    // The dictionary opens in every row; an unknown encoding is a reason to warn, not to refuse
    // the file.
    QVERIFY(s->MagicSpellerDB());
    QCOMPARE(s->gDictEncoding().name(), encoding);
    QCOMPARE(s.messages.size(), warned ? 1 : 0);
    // The list's bytes spell "þór" in Latin-1 and Windows-1252, "˛Ûr" in Mac Roman.
    const bool thorIsAWord = encoding == u"ISO-8859-1"_s || encoding == u"windows-1252"_s;
    QCOMPARE(s->wordSpelledWrong(u"þór"_s, false), !thorIsAWord);
    // The list holds a capital Û and the word asked for a small one, so this also shows that
    // letter case is ignored outside ASCII.
    QCOMPARE(s->wordSpelledWrong(u"˛ûr"_s, false), encoding != u"macintosh"_s);
}

void TestMagicSpellerStore::dialogPosition_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");

    // The numbers in all three rows fit half of the width less 366 and half of the height less
    // 386: (1920 - 366) / 2 = 777 and (1080 - 386) / 2 = 347.
    QTest::newRow("1920 × 1080") << QSize(1920, 1080) << 777 << 347;
    // Halves are cut off: (1023 - 366) / 2 = 328.5 gives 328, and (767 - 386) / 2 = 190.5 gives
    // 190.
    QTest::newRow("odd sizes") << QSize(1023, 767) << 328 << 190;
    // On a screen this small the position is negative and is not raised to 0. (301 - 366) / 2 =
    // -32.5 gives -32, where rounding down would give -33.
    QTest::newRow("toward zero") << QSize(301, 301) << -32 << -42;
}

void TestMagicSpellerStore::dialogPosition()
{
    QFETCH(QSize, screen);
    QFETCH(int, x);
    QFETCH(int, y);

    QTemporaryDir dir;
    Speller s({}, {}, screen);
    s->MagicSpeller_initialize(makeDictionary(dir.filePath(u"words"_s), {u"cat"_s}));
    QCOMPARE(s->windowX(), x);
    QCOMPARE(s->windowY(), y);
    QVERIFY(!s->gWin98Env());
}

void TestMagicSpellerStore::programFolderInBuildAndInstalledTrees()
{
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.filePath(u"bin"_s)));
    // No share/merrivox/Dict stands beside bin yet, so the folder of the program itself is the
    // answer, as in a build tree.
    QCOMPARE(programFolderOf(prefix.filePath(u"bin"_s)), prefix.filePath(u"bin"_s));
    QVERIFY(QDir().mkpath(prefix.filePath(u"share/merrivox/Dict"_s)));
    // The same call now answers differently: the folders are looked at on each call, and the Dict
    // folder is what marks an installed tree.
    QCOMPARE(programFolderOf(prefix.filePath(u"bin"_s)), prefix.filePath(u"share/merrivox"_s));
    QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
}

void TestMagicSpellerStore::fallsBackToTheProgramFolder()
{
    QTemporaryDir program;
    // Beside the program, not in Dict: used, but read as Mac Roman.
    makeZip(program.filePath(u"words"_s),
            {{u"encoding=ISO-8859-1"_s, {}}, {u"letters_4_a_e_start"_s, "caf\x8E\n"}});
    // Dict/words does not exist under this folder, so the file of the same name directly in the
    // program folder has to serve.
    Speller s(program.path());
    s->MagicSpeller_initialize(program.filePath(u"Dict/words"_s));
    QVERIFY(s->MagicSpellerDB());
    // Falling back is not reported, since the check can run.
    QVERIFY(s.messages.isEmpty());
    QCOMPARE(s->gDictEncoding().name(), u"macintosh"_s);
    // The byte 8E is é in Mac Roman and a control character in ISO-8859-1. That café is a word
    // proves that the marker in this file was passed over.
    QVERIFY(!s->wordSpelledWrong(u"café"_s, false));
    // The user dictionary goes beside the dictionary that was really opened, not into the Dict
    // folder that was asked for.
    QCOMPARE(s->MagicSpellerUserDictLoc(), program.filePath(u"MagicSpeller user dict"_s));
    QVERIFY(QFileInfo::exists(s->MagicSpellerUserDictLoc()));
}

void TestMagicSpellerStore::dictionaryThatCannotBeOpened_data()
{
    QTest::addColumn<QByteArray>("content");
    // Tells a missing file from an empty one, as the content is empty for both.
    QTest::addColumn<bool>("exists");

    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("not a ZIP") << QByteArray("cat\ndog\n") << true;
    // It begins as a ZIP file does but ends inside the first header, so a look at the first bytes
    // alone would take it for a good one.
    QTest::newRow("truncated ZIP") << QByteArray("PK\x03\x04\x14\x00\x00\x00") << true;
}

void TestMagicSpellerStore::dictionaryThatCannotBeOpened()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);

    QTemporaryDir program;
    const QString dict = program.filePath(u"Dict/words"_s);
    if (exists)
        writeFile(dict, content);
    // The program folder holds no second copy of the dictionary, so the fallback finds nothing
    // either.
    Speller s(program.path());
    s->MagicSpeller_initialize(dict);
    QVERIFY(!s->MagicSpellerDB());
    // One message, although there were two places to look in.
    QCOMPARE(s.messages, QStringList{u"The spelling database could not be opened."_s});
    // Without a dictionary no place for the user's words is chosen.
    QVERIFY(s->MagicSpellerUserDictLoc().isEmpty());
}

void TestMagicSpellerStore::damagedListIsReportedOnce()
{
    QTemporaryDir dir;
    QStringList words;
    // The numbers in base 36 make 2000 different words, cat0, cat63z and so on. With that many the
    // file is large enough for its middle to be compressed words and not the directory at the end.
    for (int i = 0; i < 2000; ++i)
        words.append(u"cat"_s + QString::number(i * 7919, 36));
    const QString dict = makeDictionary(dir.filePath(u"words"_s), words);
    // XOR with a value other than 0 changes each of the 64 bytes for certain. The length stays the
    // same and the ZIP directory at the end is left whole.
    QByteArray bytes = readFile(dict);
    // Spoil the compressed words in the middle of the file.
    for (qsizetype i = bytes.size() / 3; i < bytes.size() / 3 + 64; ++i)
        bytes[i] = char(bytes[i] ^ 0x5A);
    writeFile(dict, bytes);

    Speller s;
    s->MagicSpeller_initialize(dict);
    // Opening succeeds, since the damage shows when the words themselves are unpacked.
    QVERIFY(s->MagicSpellerDB());
    s->MagicSpeller_maxSuggestions = 7;
    for (const QString &word : std::as_const(words))
        s->wordSpelledWrong(word, true);
    // Two thousand checks ran over the damaged list, yet the user is told once and not at every
    // word.
    QCOMPARE(s.messages.size(), 1);
    QVERIFY(s.messages.front().contains(u"damaged"_s));
}

void TestMagicSpellerStore::userDictionaryIsChosenOncePerRun()
{
    QTemporaryDir dir;
    const QString french = makeDictionary(dir.filePath(u"Dict/French"_s), {u"chat"_s});
    const QString elsewhere = makeDictionary(dir.filePath(u"Other/US"_s), {u"cat"_s});
    const QString userDict = dir.filePath(u"Dict/MagicSpeller user dict"_s);

    Speller s;
    // The place is chosen by the first MagicSpeller_initialize(), not when the speller is made.
    QVERIFY(s->MagicSpellerUserDictLoc().isEmpty());
    s->MagicSpeller_initialize(french);
    QCOMPARE(s->MagicSpellerUserDictLoc(), userDict);
    // The file is created right away, and empty.
    QCOMPARE(readFile(userDict), QByteArray());

    s->MagicSpeller_initialize(elsewhere);
    // Another dictionary in another folder leaves the place as it was, so words added earlier in
    // the run still count.
    QCOMPARE(s->MagicSpellerUserDictLoc(), userDict);
    QVERIFY(!QFileInfo::exists(dir.filePath(u"Other/MagicSpeller user dict"_s)));

    // Created again when it went missing, in the same place.
    QVERIFY(QFile::remove(userDict));
    s->MagicSpeller_initialize(elsewhere);
    QVERIFY(QFileInfo::exists(userDict));
    QVERIFY(s.messages.isEmpty());

    // A new run chooses again.
    Speller next;
    // The choice lives in the speller object and nowhere on disk, so a second one starts without
    // it and goes by its own dictionary's folder.
    next->MagicSpeller_initialize(elsewhere);
    QCOMPARE(next->MagicSpellerUserDictLoc(), dir.filePath(u"Other/MagicSpeller user dict"_s));
}

void TestMagicSpellerStore::userDictionaryWhereTheUserCanWrite()
{
    QTemporaryDir dir;
    const QString dict = makeDictionary(dir.filePath(u"Dict/US"_s), {u"cat"_s});
    // Something that is no file stands where the user dictionary would go.
    QVERIFY(QDir().mkpath(dir.filePath(u"Dict/MagicSpeller user dict"_s)));

    // The second argument is the folder for the user's own data, the next place tried. It does not
    // exist yet and has to be made.
    Speller s({}, dir.filePath(u"home/Merrivox"_s));
    s->MagicSpeller_initialize(dict);
    QCOMPARE(s->MagicSpellerUserDictLoc(), dir.filePath(u"home/Merrivox/MagicSpeller user dict"_s));
    QVERIFY(s->appendToUserDictionary(u"Oslo"_s));
    // A word added with a capital is accepted without one.
    QVERIFY(!s->wordSpelledWrong(u"oslo"_s, false));

    // With nowhere to go, the check still runs and says why words cannot be added.
    Speller nowhere;
    nowhere->MagicSpeller_initialize(dict);
    // The reason is given when the check starts, before anybody has tried to add a word.
    QCOMPARE(nowhere.messages, QStringList{u"The user dictionary "_s +
                                           QDir::toNativeSeparators(dir.filePath(u"Dict/MagicSpeller user dict"_s)) +
                                           u" is a folder, not a file."_s});
    QVERIFY(!nowhere->wordSpelledWrong(u"cat"_s, false));
    // Adding reports failure by its result, so the caller can tell that the word was not kept.
    QVERIFY(!nowhere->appendToUserDictionary(u"Oslo"_s));
}

void TestMagicSpellerStore::wordAddedInFrenchIsAcceptedInEnglish()
{
    QTemporaryDir dir;
    const QString french = makeDictionary(dir.filePath(u"Dict/French"_s), {u"chat"_s});
    // Both dictionaries stand in the same folder and so share one user dictionary.
    const QString english = makeDictionary(dir.filePath(u"Dict/US"_s), {u"cat"_s});
    Speller s;
    s->MagicSpeller_initialize(french);
    // Checked before the word is added; otherwise its acceptance further down could have another
    // cause.
    QVERIFY(s->wordSpelledWrong(u"baguette"_s, false));
    QVERIFY(s->appendToUserDictionary(u"baguette"_s));
    s->MagicSpeller_initialize(english);
    QVERIFY(!s->wordSpelledWrong(u"Baguette"_s, false));
    QCOMPARE(readFile(dir.filePath(u"Dict/MagicSpeller user dict"_s)), QByteArray("baguette\n"));
}

void TestMagicSpellerStore::appendingKeepsEveryLine_data()
{
    // Where before and after are equal, the word must be refused and the file left as it is.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("to an empty file") << QByteArray() << u"Oslo"_s << QByteArray("Oslo\n");
    // The file is kept in Mac Roman, where é is the single byte 8E.
    QTest::newRow("after a whole line")
        << QByteArray("Oslo\n") << u"café"_s << QByteArray("Oslo\ncaf\x8E\n");
    // The missing line end is supplied first; without it the two words would run together as
    // OsloBergen.
    QTest::newRow("after a line without its end")
        << QByteArray("Oslo") << u"Bergen"_s << QByteArray("Oslo\nBergen\n");
    // The old line keeps its CR LF, while the new one ends in LF alone.
    QTest::newRow("after CR LF") << QByteArray("Oslo\r\n") << u"Bergen"_s
                                 << QByteArray("Oslo\r\nBergen\n");
    // Written as it is, this would become two entries, so it is refused whole.
    QTest::newRow("a line break inside")
        << QByteArray("Oslo\n") << u"two\nwords"_s << QByteArray("Oslo\n");
    // The _s literal keeps its full length, so the NUL and the b after it do reach the function.
    QTest::newRow("NUL inside") << QByteArray("Oslo\n") << u"a\0b"_s << QByteArray("Oslo\n");
    // Mac Roman has no Þ. The word is refused rather than written with another character in its
    // place.
    QTest::newRow("not in Mac Roman") << QByteArray("Oslo\n") << u"Þór"_s << QByteArray("Oslo\n");
}

void TestMagicSpellerStore::appendingKeepsEveryLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, word);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    const QString dict = makeDictionary(dir.filePath(u"words"_s), {u"cat"_s});
    const QString userDict = dir.filePath(u"MagicSpeller user dict"_s);
    writeFile(userDict, before);
    Speller s;
    s->MagicSpeller_initialize(dict);
    const bool added = s->appendToUserDictionary(word);
    QCOMPARE(added, before != after);
    // A refusal comes with exactly one message, a success with none.
    QCOMPARE(s.messages.size(), added ? 0 : 1);
    QCOMPARE(readFile(userDict), after);
    // The word was added in its own letter case and is asked for in capitals: café must also
    // accept CAFÉ.
    if (added)
        QVERIFY(!s->wordSpelledWrong(word.toUpper(), false));
}

void TestMagicSpellerStore::anOversizedUserDictionaryIsNotRead_data()
{
    QTest::addColumn<qint64>("size"); // its words, then NULs up to this size (sparse)
    QTest::addColumn<bool>("grownAfterReading");
    QTest::addColumn<bool>("read");

    constexpr qint64 bound = UserDictionary::maxSize;
    // The bound itself is still allowed. The NULs that fill the file up to it must not spoil the
    // word before them.
    QTest::newRow("at the bound") << bound << false << true;
    QTest::newRow("one byte past it") << bound + 1 << false << false;
    QTest::newRow("1 GB") << (qint64(1) << 30) << false << false;
    QTest::newRow("grown past it after a check read it") << bound + 1 << true << false;
}

// A user dictionary far larger than any list of words is not read (so it cannot
// fill the memory), and the check says so as it starts, as it does of one it
// cannot read; the file is left as it is.
void TestMagicSpellerStore::anOversizedUserDictionaryIsNotRead()
{
    QFETCH(qint64, size);
    QFETCH(bool, grownAfterReading);
    QFETCH(bool, read);

    QTemporaryDir dir;
    const QString dict = makeDictionary(dir.filePath(u"words"_s), {u"cat"_s});
    const QString userDict = dir.filePath(u"MagicSpeller user dict"_s);
    writeFile(userDict, "Oslo\n");
    // ReadWrite keeps what is in the file, where WriteOnly alone would empty it, so Oslo stays at
    // the start and resize() adds NULs after it. The result is returned because QVERIFY cannot
    // stand in a lambda that returns a value.
    auto grow = [&] {
        QFile file(userDict);
        return file.open(QIODevice::ReadWrite) && file.resize(size);
    };
    if (!grownAfterReading)
        QVERIFY(grow());

    Speller s;
    s->MagicSpeller_initialize(dict);
    if (grownAfterReading) {
        // Makes sure that the word was read while the file was small, so that its loss below comes
        // from the growth.
        QVERIFY(!s->wordSpelledWrong(u"oslo"_s, false));
        QVERIFY(grow());
        // Here the words already read are dropped, not kept from the time when the file was small.
        s->noticeUserDictionaryChanges();
    }
    QCOMPARE(s->wordSpelledWrong(u"oslo"_s, false), !read);
    const QString tooLarge = u"The user dictionary is larger than 10 MB, far too large for a list "
                             "of words, so its words are not used: "_s +
                             QDir::toNativeSeparators(userDict);
    // The || binds before the ?, so a file that is read and a file that grew during the check both
    // expect no message yet.
    QCOMPARE(s.messages, read || grownAfterReading ? QStringList() : QStringList{tooLarge});
    if (grownAfterReading) {
        // The next start of a check is the moment to speak about a file that grew in the meantime.
        s->MagicSpeller_initialize(dict);
        QCOMPARE(s.messages, QStringList{tooLarge});
    }
    // The file must not be cut down or replaced, whatever was decided about its words.
    QCOMPARE(QFileInfo(userDict).size(), size);
    QCOMPARE(s->MagicSpellerUserDictLoc(), userDict);
}

void TestMagicSpellerStore::changesToTheUserDictionaryAreSeen_data()
{
    QTest::addColumn<UserDictChange>("change");
    QTest::addColumn<QByteArray>("content");
    // Seconds before now the file's time is set to, before it is read and
    // after the change; 0 leaves the time as the write made it.
    QTest::addColumn<qint64>("ageWhenRead");
    QTest::addColumn<qint64>("ageAfterwards");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QStringList>("rejected");

    // Ages are in seconds, and a negative one puts the file's time in the future.
    constexpr qint64 day = 24 * 60 * 60;
    QTest::newRow("appended by another writer")
        << UserDictChange::Appended << QByteArray("Rome\n") << qint64(0) << qint64(0)
        << QStringList{u"oslo"_s, u"rome"_s} << QStringList{};
    // "Oslo\n" and "Rome\n" are both five bytes long and the time is put back, so size and time
    // together cannot reveal this change.
    QTest::newRow("replaced by rename, same size and time")
        << UserDictChange::ReplacedKeepingTime << QByteArray("Rome\n") << qint64(0) << qint64(0)
        << QStringList{u"rome"_s} << QStringList{u"oslo"_s};
    QTest::newRow("old file replaced by rename, same size and time")
        << UserDictChange::ReplacedKeepingTime << QByteArray("Rome\n") << day << qint64(0)
        << QStringList{u"rome"_s} << QStringList{u"oslo"_s};
    // Read with a time one day old, then set to one second less than that. With the size
    // unchanged, one second is all that differs in size and time.
    QTest::newRow("old file rewritten in place, same size, one second later")
        << UserDictChange::Rewritten << QByteArray("Rome\n") << day << day - 1
        << QStringList{u"rome"_s} << QStringList{u"oslo"_s};
    // The time moves backwards here, from tomorrow to now. A test for a newer time would miss it;
    // the time has to be compared for being different.
    QTest::newRow("time in the future, then rewritten in place, same size")
        << UserDictChange::Rewritten << QByteArray("Rome\n") << -day << qint64(0)
        << QStringList{u"rome"_s} << QStringList{u"oslo"_s};
    QTest::newRow("time in the future, then appended")
        << UserDictChange::Appended << QByteArray("Rome\n") << -day << qint64(0)
        << QStringList{u"oslo"_s, u"rome"_s} << QStringList{};
    QTest::newRow("removed") << UserDictChange::Removed << QByteArray() << qint64(0) << qint64(0)
                             << QStringList{} << QStringList{u"oslo"_s};
    // The content has no line end because it is passed as a word to appendToUserDictionary(),
    // which adds its own.
    QTest::newRow("added by the program, seen at once")
        << UserDictChange::AddedHere << QByteArray("Rome") << qint64(0) << qint64(0)
        << QStringList{u"oslo"_s, u"rome"_s} << QStringList{};
}

void TestMagicSpellerStore::changesToTheUserDictionaryAreSeen()
{
    QFETCH(UserDictChange, change);
    QFETCH(QByteArray, content);
    QFETCH(qint64, ageWhenRead);
    QFETCH(qint64, ageAfterwards);
    QFETCH(QStringList, accepted);
    QFETCH(QStringList, rejected);

    QTemporaryDir dir;
    const QString dict = makeDictionary(dir.filePath(u"words"_s), {u"cat"_s});
    const QString userDict = dir.filePath(u"MagicSpeller user dict"_s);
    const std::filesystem::path fsUserDict = QFile::encodeName(userDict).toStdString();
    // An age of 0 returns before the file is opened. That matters after a removal, because opening
    // it for reading and writing would create it again.
    auto setAge = [&](qint64 seconds) {
        QFile f(userDict);
        return seconds == 0 || (f.open(QIODevice::ReadWrite) &&
                                f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                                              QFileDevice::FileModificationTime));
    };
    const QByteArray original = "Oslo\n";
    writeFile(userDict, original);
    QVERIFY(setAge(ageWhenRead));
    Speller s;
    s->MagicSpeller_initialize(dict);
    // Besides checking the word, this makes sure that the file was read before the change.
    QVERIFY(!s->wordSpelledWrong(u"oslo"_s, false));

    switch (change) {
    case UserDictChange::Appended: {
        // The braces of this case close the file, which puts the new line on disk before the words
        // are checked again.
        QFile f(userDict);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Append));
        QCOMPARE(f.write(content), content.size());
        break;
    }
    case UserDictChange::ReplacedKeepingTime: {
        // As editors and QSaveFile save: a new file renamed over the old one.
        const auto time = std::filesystem::last_write_time(fsUserDict);
        QSaveFile f(userDict);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), content.size());
        QVERIFY(f.commit());
        // Has to follow commit(): the time belongs to the new file, which takes the name only
        // then.
        std::filesystem::last_write_time(fsUserDict, time);
        // This and the size check after it confirm the premise of the row. On a file system that
        // rounds times, the change could otherwise be noticed for the wrong reason.
        QVERIFY(std::filesystem::last_write_time(fsUserDict) == time);
        QCOMPARE(QFileInfo(userDict).size(), original.size());
        break;
    }
    case UserDictChange::Rewritten:
        writeFile(userDict, content);
        break;
    case UserDictChange::Removed:
        QVERIFY(QFile::remove(userDict));
        break;
    case UserDictChange::AddedHere:
        QVERIFY(s->appendToUserDictionary(QString::fromLatin1(content)));
        break;
    }
    QVERIFY(setAge(ageAfterwards));

    // A word added through the speller itself needs no call to noticeUserDictionaryChanges();
    // changes from outside do not count until that call.
    if (change != UserDictChange::AddedHere) {
        // Within a check step the words stay as they were read.
        QVERIFY(!s->wordSpelledWrong(u"oslo"_s, false));
        s->noticeUserDictionaryChanges();
    }
    for (const QString &word : std::as_const(accepted))
        QVERIFY2(!s->wordSpelledWrong(word, false), qPrintable(word));
    for (const QString &word : std::as_const(rejected))
        QVERIFY2(s->wordSpelledWrong(word, false), qPrintable(word));
    // None of the changes is worth a message, not even that the file is gone.
    QVERIFY(s.messages.isEmpty());
}

// On a shared computer the dictionaries' folder may be writable by every
// child. A file there counts only when it is the user's own, or a list that
// the administrator or the folder's owner (a teacher) set up; otherwise the
// child's words go to the child's own file in the data folder.
void TestMagicSpellerStore::onlyTheUsersOrATrustedListCountsBesideTheDictionaries_data()
{
    QTest::addColumn<QString>("beside"); // what stands at the name beside the dictionaries
    QTest::addColumn<bool>("asAnotherUser"); // the program runs as someone other than its owner
    QTest::addColumn<bool>("read");          // its word counts
    QTest::addColumn<bool>("addedThere");    // Add Word writes there

    // The one row in which the file beside the dictionaries is both read and written.
    QTest::newRow("the user's own file") << u"file"_s << false << true << true;
    QTest::newRow("a link planted there") << u"link"_s << false << false << false;
    // A second name of a file elsewhere, which may be anyone's.
    QTest::newRow("a hard link planted there") << u"hard link"_s << false << false << false;
    QTest::newRow("a file others may write") << u"group-writable"_s << false << false << false;
    QTest::newRow("another user's file") << u"stranger's"_s << false << false << false;
    // Reading a pipe would wait for a writer for ever.
    QTest::newRow("a pipe") << u"pipe"_s << false << false << false;
    // Owned by the folder's owner (or the administrator), and the child is
    // someone else: read, never written.
    QTest::newRow("the teacher's shared list") << u"file"_s << true << true << false;
}

void TestMagicSpellerStore::onlyTheUsersOrATrustedListCountsBesideTheDictionaries()
{
    QFETCH(QString, beside);
    QFETCH(bool, asAnotherUser);
    QFETCH(bool, read);
    QFETCH(bool, addedThere);

    QTemporaryDir dir;
    const QString dict = makeDictionary(dir.filePath(u"Dict/US"_s), {u"cat"_s});
    const QString place = dir.filePath(u"Dict/MagicSpeller user dict"_s);
    const QString elsewhere = dir.filePath(u"elsewhere"_s);
    // Both kinds of link lead to this file. Its word shows whether a link was read, and its bytes
    // show whether one was written through.
    writeFile(elsewhere, "planted\n");
    if (beside == u"link") {
        QVERIFY(QFile::link(elsewhere, place));
    } else if (beside == u"hard link") {
        // A hard link is an ordinary file to look at, with the right owner and mode, so those two
        // alone do not tell it apart.
        QCOMPARE(::link(QFile::encodeName(elsewhere).constData(),
                        QFile::encodeName(place).constData()),
                 0);
    } else if (beside == u"pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(place).constData(), 0644), 0);
    } else {
        writeFile(place, "planted\n");
        // The mode is set outright because the one a new file gets depends on the umask of whoever
        // runs the tests.
        QVERIFY(::chmod(QFile::encodeName(place).constData(),
                        beside == u"group-writable" ? 0664 : 0644) == 0);
    }
    // The owner is changed in this row alone, since && stops at the first part in the others.
    // Without root the row is skipped and the rest still run.
    if (beside == u"stranger's" && ::chown(QFile::encodeName(place).constData(), 4242, 4242) != 0)
        QSKIP("making a file of another owner needs root");

    Speller s({}, dir.filePath(u"home/Merrivox"_s));
    // A number that stands for any user but the file's owner.
    if (asAnotherUser)
        s->setCurrentUser(4243);
    // The user has to be set before this call, which is where the file beside the dictionaries is
    // judged.
    s->MagicSpeller_initialize(dict);
    // Passing over a file is not reported: the check has another place for the user's words and
    // lacks nothing.
    QVERIFY(s.messages.isEmpty());
    QCOMPARE(!s->wordSpelledWrong(u"planted"_s, false), read);

    // Adding works in every row; what differs is the file that receives the word.
    QVERIFY(s->appendToUserDictionary(u"Oslo"_s));
    QVERIFY(!s->wordSpelledWrong(u"Oslo"_s, false));
    const QString own = dir.filePath(u"home/Merrivox/MagicSpeller user dict"_s);
    // For the shared list the places part: its words were read from beside the dictionaries, but
    // the added word goes to the user's own file.
    QCOMPARE(s->MagicSpellerUserDictLoc(), addedThere ? place : own);
    // The user's own file holds the new word alone; words of the list that was read are not copied
    // into it.
    QCOMPARE(readFile(addedThere ? place : own),
             addedThere ? QByteArray("planted\nOslo\n") : QByteArray("Oslo\n"));
    if (!addedThere) {
        QCOMPARE(readFile(elsewhere), QByteArray("planted\n"));
        // The links are covered by the check of their target above, and opening the pipe to read
        // it would block the test.
        if (beside != u"link" && beside != u"hard link" && beside != u"pipe")
            QCOMPARE(readFile(place), QByteArray("planted\n"));
    }
}

void TestMagicSpellerStore::aListPlantedByASecondUserDoesNotCount()
{
    // The real case: a second account writes into a dictionaries' folder
    // that everyone may write to; the program, run by the first, ignores it.
    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
    // Root is needed to run a command under another user number, and setpriv is the tool that does
    // it.
    if (::geteuid() != 0 || setpriv.isEmpty())
        QSKIP("acting as a second user needs root and setpriv");
    QTemporaryDir dir;
    const QString dict = makeDictionary(dir.filePath(u"Dict/US"_s), {u"cat"_s});
    // QTemporaryDir makes a folder that its owner alone may enter, so the second user could not
    // even reach Dict without this.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    // The mode of /tmp: everyone may create files, and the sticky bit keeps users from removing
    // each other's.
    QVERIFY(::chmod(QFile::encodeName(dir.filePath(u"Dict"_s)).constData(), 01777) == 0);
    const QString place = dir.filePath(u"Dict/MagicSpeller user dict"_s);
    QProcess planter;
    // The path goes in as an argument after the script, where sh makes it $0, so no character in
    // it needs quoting. The umask gives the file mode 0644: it is then its owner, not a loose
    // mode, that rules it out.
    planter.start(setpriv, {u"--reuid=4242"_s, u"--regid=4242"_s, u"--clear-groups"_s,
                            u"/bin/sh"_s, u"-c"_s, u"umask 022; printf 'planted\\n' > \"$0\""_s, place});
    QVERIFY(planter.waitForFinished());
    QCOMPARE(planter.exitCode(), 0);
    struct stat info = {};
    QVERIFY(::lstat(QFile::encodeName(place).constData(), &info) == 0);
    // Confirms the premise, that the file belongs to the second user. lstat() looks at the name
    // itself and would not follow a link.
    QCOMPARE(uint(info.st_uid), 4242u);

    Speller s({}, dir.filePath(u"home/Merrivox"_s));
    s->MagicSpeller_initialize(dict);
    QVERIFY(s->wordSpelledWrong(u"planted"_s, false));
    QVERIFY(s->appendToUserDictionary(u"Oslo"_s));
    // The added word must not end up in the other user's file.
    QCOMPARE(readFile(place), QByteArray("planted\n"));
    QCOMPARE(s->MagicSpellerUserDictLoc(), dir.filePath(u"home/Merrivox/MagicSpeller user dict"_s));
}

void TestMagicSpellerStore::noUserDictionaryIsMadeInTheInstalledFolder_data()
{
    QTest::addColumn<bool>("alreadyThere");
    QTest::newRow("none there") << false;
    QTest::newRow("one there already") << true;
}

void TestMagicSpellerStore::noUserDictionaryIsMadeInTheInstalledFolder()
{
    // The administrator may write in the installed folder, but a file made
    // there would belong to no package: their words go to their own folder.
    QFETCH(bool, alreadyThere);
    QTemporaryDir dir;
    const QString installed = dir.filePath(u"share/merrivox"_s);
    const QString dict = makeDictionary(installed + u"/Dict/US"_s, {u"cat"_s});
    const QString place = installed + u"/Dict/MagicSpeller user dict"_s;
    if (alreadyThere)
        writeFile(place, "kept\n");
    const QString own = dir.filePath(u"home/Merrivox/MagicSpeller user dict"_s);

    // The installed folder is passed twice, as the program folder and, last, as the folder in
    // which no user dictionary may be made.
    Speller s(installed, dir.filePath(u"home/Merrivox"_s), {1920, 1080}, installed);
    s->MagicSpeller_initialize(dict);
    QVERIFY(s.messages.isEmpty());
    // A file that is already there is read, so its word counts; what is ruled out is making a new
    // one.
    QCOMPARE(!s->wordSpelledWrong(u"kept"_s, false), alreadyThere);
    QVERIFY(s->appendToUserDictionary(u"Oslo"_s));
    // An existing file also receives the added word. With none there, the word goes to the data
    // folder although the test could write beside the dictionaries.
    QCOMPARE(s->MagicSpellerUserDictLoc(), alreadyThere ? place : own);
    QCOMPARE(QFileInfo::exists(place), alreadyThere);
}

// No windows are opened here, so the tests run without a display. An application object is still
// made, which applicationDirPath() needs.
QTEST_GUILESS_MAIN(TestMagicSpellerStore)
#include "test_magicspeller_store.moc"
