// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/dictfixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with a macro of its own. The name defined here is looked at once,
// where the address space of a child is limited.
#define MERRIVOX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang is asked through __has_feature, in an inner #if: a preprocessor that lacks it could not
// parse the call, even behind a defined() on the same line.
#define MERRIVOX_ADDRESS_SANITIZER 1
#endif
#endif

using namespace Qt::StringLiterals;
using namespace DictFixture;

// Runs the dictionary tool as a child process and compares its exit code, standard output and
// standard error with tables of expected results. initTestCase() must succeed first: it fills one
// temporary folder with word lists, built dictionaries and broken archives that the later rows
// name through the placeholder {dir}. Most tests go through run(), which expands that placeholder
// and feeds standard input; the full disk and the memory bound need a shell and start their own
// processes. Because the folder is shared, tests that expect no output file either remove an old
// one first or rely on earlier rows having left none.
class TestDictTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void userDictionaryOption();
    void everyWordOfTheListChecksCorrect_data();
    void everyWordOfTheListChecksCorrect();
    void wordListsTheBuilderRefuses_data();
    void wordListsTheBuilderRefuses();
    void damagedDictionariesFail_data();
    void damagedDictionariesFail();
    void hostileInputWithinAMemoryBound_data();
    void hostileInputWithinAMemoryBound();
    void buildOntoAFullDisk();

private:
    // The default exit code of -1 stands for a tool that did not start or that crashed. The tables
    // expect 0, 1 or 2, so such a result fails the comparison.
    struct Result
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    Result run(const QStringList &args, const QByteArray &input = {});

    // Shared by the tests and removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Replaces {dir} in every argument, starts the tool in the shared folder, writes the input and
// collects both streams. A tool that does not start or does not exit normally gives the default
// Result, with its exit code of -1.
TestDictTool::Result TestDictTool::run(const QStringList &args, const QByteArray &input)
{
    QStringList expanded;
    // Each argument is a copy, because replace() changes the string in place.
    for (QString arg : args)
        expanded.append(arg.replace(u"{dir}"_s, m_dir.path()));
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(QStringLiteral(MERRIVOX_DICT_TOOL), expanded);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Closing the channel gives the tool its end of input; a command that reads words from
    // standard input would otherwise go on waiting for more.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

void TestDictTool::initTestCase()
{
    QVERIFY(m_dir.isValid());
    writeFile(m_dir.filePath(u"words.txt"_s), "cat\nthe\nhouse\nhorse\nmouse\nParis\n");
    // Two words in UTF-8 whose letters Latin-1 has and Mac Roman lacks. The same list therefore
    // builds with latin1 below and is refused in the row about Mac Roman.
    writeFile(m_dir.filePath(u"icelandic.txt"_s), "\xC3\xBE\xC3\xB3r\nma\xC3\xB0ur\n");
    writeFile(m_dir.filePath(u"not-a-zip"_s), "cat\n");
    // A dictionary names its encoding in the name of an item, so an empty item is enough to claim
    // an unknown one.
    makeZip(m_dir.filePath(u"klingon.zip"_s), {{u"encoding=klingon"_s, {}}});
    makeZip(m_dir.filePath(u"odd-names.zip"_s), {{u"two\nlines"_s, "ab\n"}});
    // libzip will not write two items of one name: the second is renamed after.
    const QString twice =
        makeZip(m_dir.filePath(u"twice.zip"_s),
                {{u"letters_3_a_e_start"_s, "cat\n"}, {u"letters_3_a_e_starX"_s, "ant\n"}});
    // Both names have the same length, so the sizes and offsets recorded in the archive stay true.
    // The replacement reaches the name beside the data as well as the one in the central
    // directory.
    writeFile(twice, readFile(twice).replace("letters_3_a_e_starX", "letters_3_a_e_start"));
    // This must come before the mkdir below: Dict does not exist yet, so the build has to fail and
    // name the path. The same build succeeds once the folder is there.
    const Result built = run({u"build"_s, u"{dir}/words.txt"_s, u"{dir}/Dict/US"_s});
    QVERIFY2(built.exitCode == 1 && built.err.contains("Dict/US"), built.err.constData());
    QVERIFY(QDir(m_dir.path()).mkdir(u"Dict"_s));
    for (const QStringList &args :
         {QStringList{u"build"_s, u"{dir}/words.txt"_s, u"{dir}/Dict/US"_s},
          QStringList{u"build"_s, u"--encoding"_s, u"latin1"_s, u"{dir}/icelandic.txt"_s,
                      u"{dir}/Dict/Icelandic"_s}}) {
        const Result r = run(args);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // A build that succeeds prints nothing on standard output.
        QCOMPARE(r.out, QByteArray());
    }
    const QByteArray us = readFile(m_dir.filePath(u"Dict/US"_s));
    // A ZIP archive keeps its directory of items at the end, so the first half has lost it.
    writeFile(m_dir.filePath(u"cut-short"_s), us.first(us.size() / 2));
}

void TestDictTool::commands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    const QString us = u"{dir}/Dict/US"_s;
    // "a", "3rd" and "--x" are not in the list and still count as correct, while "dog" does not.
    // "--x" comes after the dictionary and is read as a word, not as an option.
    QTest::newRow("check words") << QStringList{u"check"_s, us,     u"cat"_s, u"CAT"_s,
                                                u"dog"_s,   u"a"_s, u"3rd"_s, u"--x"_s}
                                 << QByteArray() << 0
                                 << QByteArray("cat\tok\nCAT\tok\ndog\tmisspelled\na\tok\n"
                                               "3rd\tok\n--x\tok\n")
                                 << QByteArray();
    // Covers CR LF, an empty line, which is answered with an empty word and ok, and a last line
    // without a line end. "paris" passes although the list has "Paris".
    QTest::newRow("check standard input")
        << QStringList{u"check"_s, us} << QByteArray("paris\r\nhous\n\nthe") << 0
        << QByteArray("paris\tok\nhous\tmisspelled\n\tok\nthe\tok\n") << QByteArray();
    // The lengths are given because a QByteArray made from a plain literal would end at the first
    // NUL: the input is 11 bytes and the answer 28.
    QTest::newRow("check standard input holding NUL")
        << QStringList{u"check"_s, us} << QByteArray("\0\nca\0t\nthe\n", 11) << 0
        << QByteArray("\0\tok\nca\0t\tmisspelled\nthe\tok\n", 28) << QByteArray();
    QTest::newRow("check Icelandic")
        << QStringList{u"check"_s, u"{dir}/Dict/Icelandic"_s}
        << QByteArray("\xC3\x9E\xC3\xB3r\nthor\n") << 0
        << QByteArray("\xC3\x9E\xC3\xB3r\tok\nthor\tmisspelled\n") << QByteArray();
    // The suggestion for "Teh" takes over its capital, "Paris" keeps the one it has in the list,
    // and "qqqq", which has no suggestions, stands alone without a tab.
    QTest::newRow("suggest words")
        << QStringList{u"suggest"_s, us, u"hous"_s, u"Teh"_s, u"qqqq"_s} << QByteArray() << 0
        << QByteArray("hous\thouse\thorse\tParis\nTeh\tThe\nqqqq\n") << QByteArray();
    QTest::newRow("suggest standard input")
        << QStringList{u"suggest"_s, us} << QByteArray("mous\n") << 0
        << QByteArray("mous\tmouse\tParis\n") << QByteArray();
    // Only the beginning of the listing is given here; commands() compares no more than that for
    // this command.
    QTest::newRow("items") << QStringList{u"items"_s, u"{dir}/Dict/Icelandic"_s} << QByteArray()
                           << 0 << QByteArray("encoding=ISO-8859-1\nletters_2_a_e_start\n")
                           << QByteArray();

    QTest::newRow("missing dictionary")
        << QStringList{u"check"_s, u"{dir}/Dict/none"_s, u"cat"_s} << QByteArray() << 1
        << QByteArray() << QByteArray("none: no such file");
    QTest::newRow("not a ZIP") << QStringList{u"suggest"_s, u"{dir}/not-a-zip"_s, u"cat"_s}
                               << QByteArray() << 1 << QByteArray()
                               << QByteArray("not-a-zip: not a ZIP archive");
    QTest::newRow("a dictionary cut short")
        << QStringList{u"check"_s, u"{dir}/cut-short"_s, u"cat"_s} << QByteArray() << 1
        << QByteArray() << QByteArray("cut-short: a dictionary cut short");
    QTest::newRow("two items of one name")
        << QStringList{u"check"_s, u"{dir}/twice.zip"_s, u"cat"_s} << QByteArray() << 1
        << QByteArray()
        << QByteArray("twice.zip: a damaged dictionary: two of its items have the same name");
    QTest::newRow("build into a missing folder")
        << QStringList{u"build"_s, u"{dir}/words.txt"_s, u"{dir}/none/out"_s} << QByteArray() << 1
        << QByteArray() << QByteArray("none/out: could not be written: its folder does not exist");
    QTest::newRow("build into a folder")
        << QStringList{u"build"_s, u"{dir}/words.txt"_s, u"{dir}/Dict"_s} << QByteArray() << 1
        << QByteArray() << QByteArray("Dict: is a folder");
    // The line break is printed as a backslash and an n, so that one item still takes one line.
    QTest::newRow("items: a name holding a line break")
        << QStringList{u"items"_s, u"{dir}/odd-names.zip"_s} << QByteArray() << 0
        << QByteArray("two\\nlines\n") << QByteArray();
    QTest::newRow("items of no ZIP")
        << QStringList{u"items"_s, u"{dir}/words.txt"_s} << QByteArray() << 1 << QByteArray()
        << QByteArray("not a ZIP archive");
    QTest::newRow("unknown encoding in a dictionary")
        << QStringList{u"check"_s, u"{dir}/klingon.zip"_s, u"cat"_s} << QByteArray() << 1
        << QByteArray() << QByteArray("klingon");
    QTest::newRow("unknown encoding to build")
        << QStringList{u"build"_s, u"--encoding=klingon"_s, u"{dir}/words.txt"_s, u"{dir}/out"_s}
        << QByteArray() << 1 << QByteArray() << QByteArray("unknown encoding");
    // No encoding is given, so this also shows that the builder falls back on Mac Roman. The bytes
    // around the word are curly quotation marks in UTF-8.
    QTest::newRow("a word Mac Roman cannot hold")
        << QStringList{u"build"_s, u"{dir}/icelandic.txt"_s, u"{dir}/out"_s} << QByteArray() << 1
        << QByteArray() << QByteArray("line 1: the word \xE2\x80\x9C\xC3\xBE\xC3\xB3r\xE2\x80\x9D");
    QTest::newRow("missing word list")
        << QStringList{u"build"_s, u"{dir}/none.txt"_s, u"{dir}/out"_s} << QByteArray() << 1
        << QByteArray() << QByteArray("none.txt");
    // Mistakes in the command line itself end with 2, while a file or an encoding that cannot be
    // used ends with 1.
    QTest::newRow("no dictionary given")
        << QStringList{u"check"_s} << QByteArray() << 2 << QByteArray() << QByteArray("usage:");
    QTest::newRow("unknown option") << QStringList{u"check"_s, u"--dict"_s, us} << QByteArray() << 2
                                    << QByteArray() << QByteArray("unknown option");
    QTest::newRow("languages")
        << QStringList{u"languages"_s} << QByteArray() << 0
        << QByteArray("Br\tMagicSpeller SCOWL-6 British dict\tBritish English\n"
                      "US\tMagicSpeller SCOWL-6 base dict\tUS English\n"
                      "French\tMagicSpeller French dict\tFrench\n"
                      "German\tMagicSpeller German dict\tGerman\n"
                      "Icelandic\tMagicSpeller Icelandic dict\tIcelandic\n"
                      "Italian\tMagicSpeller Italian dict\tItalian\n"
                      "Spanish\tMagicSpeller Spanish dict\tSpanish\n")
        << QByteArray();
    QTest::newRow("languages of a dictionary")
        << QStringList{u"languages"_s, us} << QByteArray() << 2 << QByteArray()
        << QByteArray("languages takes no arguments");
    QTest::newRow("unknown command") << QStringList{u"spell"_s} << QByteArray() << 2 << QByteArray()
                                     << QByteArray("unknown command");
}

void TestDictTool::commands()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    const Result r = run(args, input);
    QCOMPARE(r.exitCode, exitCode);
    // A listing is compared only as far as the expected text goes, so items after it do not
    // matter.
    if (args.front() == u"items"_s && exitCode == 0)
        QCOMPARE(r.out.first(out.size()), out);
    else
        QCOMPARE(r.out, out);
    // A row that expects no message demands an empty standard error; otherwise the expected text
    // may stand anywhere in it.
    QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.contains(err), r.err.constData());
    // The rows that build into {dir}/out are all meant to fail, and none may leave a file there.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(u"out"_s)));
}

void TestDictTool::userDictionaryOption()
{
    QTemporaryDir dir;
    const QString dict = makeDictionary(dir.filePath(u"Dict/US"_s), {u"cat"_s});
    const QString mine = dir.filePath(u"mine"_s);
    // "Oslo" is in this file and not in the dictionary, so the answers below show which user
    // dictionary was read.
    writeFile(mine, "Oslo\n");

    Result r = run({u"check"_s, u"--user-dict"_s, mine, dict, u"oslo"_s});
    QCOMPARE(r.out, QByteArray("oslo\tok\n"));
    // With the option given, the default user dictionary must not be created beside the
    // dictionary.
    QVERIFY(!QFileInfo::exists(dir.filePath(u"Dict/MagicSpeller user dict"_s)));

    // This file does not exist yet; the tool is expected to create it even for a command that only
    // asks for suggestions.
    const QString fresh = dir.filePath(u"fresh"_s);
    r = run({u"suggest"_s, u"--user-dict="_s + fresh, dict, u"cst"_s});
    QCOMPARE(r.out, QByteArray("cst\tcat\n"));
    QVERIFY(QFileInfo(fresh).isFile());

    // Without the option the one beside the dictionary is made and read.
    r = run({u"check"_s, dict, u"oslo"_s});
    QCOMPARE(r.out, QByteArray("oslo\tmisspelled\n"));
    QVERIFY(QFileInfo(dir.filePath(u"Dict/MagicSpeller user dict"_s)).isFile());
}

// A disk of 64 KB, in a mount namespace of the test's own: the builder says the
// disk is full, fails, and leaves nothing behind.
void TestDictTool::buildOntoAFullDisk()
{
    QByteArray words;
    // Makes 40000 different words: the multiples differ, and z is no digit of base 26, so
    // replacing 0 with it cannot make two of them equal. For i = 1, 7919 is 11, 18, 15 in base 26,
    // written "bif", which gives "bifing"; i = 0 gives "zing".
    for (int i = 0; i < 40000; ++i)
        words += QByteArray::number(i * 7919, 26).replace('0', 'z') + "ing\n";
    writeFile(m_dir.filePath(u"many.txt"_s), words);
    const QString disk = m_dir.filePath(u"small-disk"_s);
    QVERIFY(QDir().mkpath(disk));

    QProcess process;
    // Mapping the user to root inside a new user namespace is what allows the mount, and the small
    // disk goes away with that namespace. In the script $1 is the disk, $2 the tool and $3 the
    // word list. The tool's code is kept in a variable because ls would overwrite it, and 99 marks
    // a mount that failed.
    process.start(u"unshare"_s,
                  {u"--user"_s, u"--map-root-user"_s, u"--mount"_s, u"sh"_s, u"-c"_s,
                   u"mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 99; "
                   "\"$2\" build \"$3\" \"$1/out\"; code=$?; ls -A \"$1\"; exit $code"_s,
                   u"sh"_s, disk, QStringLiteral(MERRIVOX_DICT_TOOL),
                   m_dir.filePath(u"many.txt"_s)});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    // Tells a machine that cannot make the disk from a tool that failed: only the former skips the
    // test.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() == 99 ||
        err.startsWith("unshare"))
        QSKIP("this machine gives no mount namespace to make a small disk in");
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains("small-disk/out: could not be written: the disk is full"),
             err.constData());
    QCOMPARE(process.readAllStandardOutput(), QByteArray()); // no file, no temporary left
}

void TestDictTool::everyWordOfTheListChecksCorrect_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("list");
    // The lists are UTF-8 whatever encoding a row names; the encoding is that of the dictionary to
    // be built.
    const QByteArray latin = "caf\xC3\xA9\nna\xC3\xAFve\ncat\n";
    QTest::newRow("Mac Roman, LF") << u"macintosh"_s << latin;
    // A copy is changed, since replace() works in place and the later rows need the list with its
    // LF ends.
    QTest::newRow("Mac Roman, CR only") << u"macintosh"_s << QByteArray(latin).replace('\n', '\r');
    QTest::newRow("Mac Roman, CR LF") << u"macintosh"_s << QByteArray(latin).replace("\n", "\r\n");
    // The word has exactly 4096 bytes, the most a line may have, so the CR LF after it must not be
    // counted.
    QTest::newRow("Mac Roman, a word as long as a line may be")
        << u"macintosh"_s << QByteArray(QByteArray(4096, 'b') + "\r\ncat");
    QTest::newRow("Latin-1") << u"ISO-8859-1"_s << latin;
    QTest::newRow("Windows-1252") << u"windows-1252"_s << latin;
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // "\xB1cat" would swallow the c and the a. The character before "cat" needs four bytes in
    // UTF-8.
    QTest::newRow("UTF-8") << u"UTF-8"_s
                           << QByteArray(latin + "\xF0\x9F\x90\xB1"
                                                 "cat\n");
    QTest::newRow("Shift_JIS") << u"Shift_JIS"_s << QByteArray("\xE7\x8C\xAB\xE3\x81\xA0\ncat\n");
    QTest::newRow("GB18030") << u"GB18030"_s
                             << QByteArray("\xE7\x8C\xAB\xE5\x92\xAA\ncaf\xC3\xA9\n");
}

// Whatever encoding the builder accepts, the dictionary it writes knows
// every word of the list.
void TestDictTool::everyWordOfTheListChecksCorrect()
{
    QFETCH(QString, encoding);
    QFETCH(QByteArray, list);
    writeFile(m_dir.filePath(u"list.txt"_s), list);
    // Rows with the same encoding share this path, so the later Mac Roman rows also build over an
    // existing dictionary.
    const QString dict = m_dir.filePath(u"built-"_s + encoding);
    const Result built = run({u"build"_s, u"--encoding"_s, encoding, u"{dir}/list.txt"_s, dict});
    QVERIFY2(built.exitCode == 0, built.err.constData());
    // A run of CR and LF counts as one break, so the three kinds of line end give the same words.
    const QStringList words =
        QString::fromUtf8(list).split(QRegularExpression(u"[\r\n]+"_s), Qt::SkipEmptyParts);
    const Result checked = run(QStringList{u"check"_s, dict} + words);
    QCOMPARE(checked.exitCode, 0);
    QByteArray expected;
    // The tool has to answer in the order of its arguments, with the words back in UTF-8 whatever
    // the dictionary's encoding.
    for (const QString &word : words)
        expected += word.toUtf8() + "\tok\n";
    QCOMPARE(checked.out, expected);
}

void TestDictTool::wordListsTheBuilderRefuses_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("err");
    const QByteArray words = "cat\nthe\n";
    QTest::newRow("UTF-16") << u"UTF-16"_s << words << 1
                            << QByteArray("UTF-16 cannot be used for a dictionary");
    QTest::newRow("UTF-32") << u"UTF-32"_s << words << 1
                            << QByteArray("cannot be used for a dictionary");
    QTest::newRow("EBCDIC") << u"IBM037"_s << words << 1
                            << QByteArray("cannot be used for a dictionary");
    // The platform's own name for ISO-2022-JP: a marker holding "=" would read back as another
    // name.
    QTest::newRow("a name holding =") << u"ISO_2022,locale=ja,version=0"_s << words << 1
                                      << QByteArray("cannot be used for a dictionary");
    QTest::newRow("NUL in a word")
        << u"macintosh"_s << QByteArray("cat\nth\0e\n", 9) << 1 << QByteArray("line 2: the word");
    // This list is not refused: the build ends with 0, warns and writes the dictionary. The single
    // letter "a" does not count as a word for it.
    QTest::newRow("empty list, a warning")
        << u"macintosh"_s << QByteArray("\n\na\n") << 0 << QByteArray("warning: no word");
}

void TestDictTool::wordListsTheBuilderRefuses()
{
    QFETCH(QString, encoding);
    QFETCH(QByteArray, list);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, err);
    // An encoding the platform lacks would be refused as unknown, which is a different message
    // from the one under test.
    if (!TextEncoding::forName(encoding))
        QSKIP("this platform does not know the encoding");
    writeFile(m_dir.filePath(u"refused.txt"_s), list);
    const QString out = m_dir.filePath(u"refused-dict"_s);
    // An earlier row may have left a dictionary here, which would spoil the check for existence at
    // the end.
    QFile::remove(out);
    const Result r = run({u"build"_s, u"--encoding"_s, encoding, u"{dir}/refused.txt"_s, out});
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(err), r.err.constData());
    // The file must be there exactly when the build succeeded, so a refused list leaves nothing
    // behind.
    QCOMPARE(QFileInfo::exists(out), exitCode == 0);
}

void TestDictTool::damagedDictionariesFail_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QByteArray>("err");
    // The message has to name the damaged list, not just the dictionary.
    QTest::newRow("check, a bad CRC")
        << u"check"_s << QStringList{u"cat"_s, u"ab"_s} << QByteArray("letters_3_a_e_start: ");
    QTest::newRow("suggest, lists beyond any dictionary")
        << u"suggest"_s << QStringList{u"ab"_s} << QByteArray("larger than any dictionary");
}

// A damaged dictionary names the list and what is wrong, gives no answer from
// it, and fails.
void TestDictTool::damagedDictionariesFail()
{
    QFETCH(QString, command);
    QFETCH(QStringList, words);
    QFETCH(QByteArray, err);
    QString dict;
    if (command == u"check") {
        dict = m_dir.filePath(u"bad-crc.zip"_s);
        makeZip(dict, {{u"letters_3_a_e_start"_s, "cat\n"}});
        QByteArray bytes = readFile(dict);
        // The first match is the name in front of the item's data; the copy in the central
        // directory comes later in the file. The name is 19 characters long, so this index is that
        // of the "c" in "cat".
        const qsizetype at =
            bytes.indexOf("letters_3_a_e_start") + 19; // the stored data follows the name
        // Flips one bit, turning "c" (0x63) into "C" (0x43). The length stays the same and only
        // the checksum gives the damage away.
        bytes[at] = char(bytes[at] ^ 0x20);
        writeFile(dict, bytes);
    } else {
        // Two lists a search reads, each within the limit of one list, too
        // much together (long lines keep the test's memory down).
        dict = m_dir.filePath(u"huge.zip"_s);
        // Each line is 1024 bytes, and 33 * 1024 of them make 33 MB. Two such lists come to 66 MB,
        // past the 64 MB that the program reads.
        const QByteArray list = QByteArray(QByteArray(1023, 'a') + '\n').repeated(33 * 1024);
        makeZip(dict, {{u"letters_2_a_e_start"_s, list}, {u"letters_2_a_e_end"_s, list}});
    }
    const Result r = run(QStringList{command, dict} + words);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(err), r.err.constData());
    // Neither verdict may appear: "cat" was in the list before the damage, and calling it
    // misspelled would be just as wrong as accepting it.
    QVERIFY(!r.out.contains("cat\tok"));
    QVERIFY(!r.out.contains("misspelled"));
}

void TestDictTool::hostileInputWithinAMemoryBound_data()
{
    QTest::addColumn<QString>("script"); // run by sh, the tool as $TOOL, the folder as $DIR
    QTest::addColumn<QByteArray>("err");

    // Files of 1 GB are sparse (all NULs, taking no disk); other input of that
    // size comes through a pipe, and stops when the tool does.
    QTest::newRow("build: a sparse word list")
        << u"\"$TOOL\" build \"$DIR/sparse.txt\" \"$DIR/out\""_s
        << QByteArray("sparse.txt: line 1: the word \xE2\x80\x9C\\0\xE2\x80\xA6\xE2\x80\x9D holds "
                      "the control character U+0000 (\\0), which no word may hold\n");
    // The zeros become the letter a and no line end ever comes, so the tool has to give up by
    // length instead of collecting the line.
    QTest::newRow("build: a line of 1 GB")
        << u"head -c 1G /dev/zero | tr '\\0' a | \"$TOOL\" build /dev/stdin \"$DIR/out\""_s
        << QByteArray("line 1 is longer than any word (more than 4096 bytes)\n");
    // The word has 39 letters, 40 bytes with its line end, so 1 GB holds about 26.8 million of
    // them. It is one word repeated, which shows that duplicates count towards the limit.
    QTest::newRow("build: more words than a dictionary holds")
        << u"yes abcdefghijklmnopqrstuvwxyzabcdefghijklm | head -c 1G | "
           "\"$TOOL\" build /dev/stdin \"$DIR/out\""_s
        << QByteArray(": the word \xE2\x80\x9C"
                      "abcdefghijklmnopqrstuvwxyzabcdefghijklm\xE2\x80\x9D "
                      "would make the word lists larger than the 64 MB the program reads\n");
    // "cat" is in the dictionary, but the test still demands exit code 1 and an empty standard
    // output when the user dictionary cannot be used.
    QTest::newRow("check: a sparse user dictionary")
        << u"\"$TOOL\" check --user-dict \"$DIR/sparse.txt\" \"$DIR/Dict/US\" cat"_s
        << QByteArray("The user dictionary is larger than 10 MB, far too large for a list of "
                      "words, so its words are not used: ");
    QTest::newRow("check: a line of 1 GB on standard input")
        << u"head -c 1G /dev/zero | tr '\\0' a | \"$TOOL\" check \"$DIR/Dict/US\""_s
        << QByteArray("standard input: line 1 is longer than any word (more than 4096 bytes)\n");
}

// Whatever the input, the tool reads it a piece at a time, stops at what is
// wrong and says so; it never needs more than a dictionary's lists, which is
// held to with the address space cut to a fraction of a gigabyte.
void TestDictTool::hostileInputWithinAMemoryBound()
{
    QFETCH(QString, script);
    QFETCH(QByteArray, err);
    const QString sparse = m_dir.filePath(u"sparse.txt"_s);
    QFile file(sparse);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Growing an empty file to 2^30 bytes writes no data, and the gap reads as NULs.
    QVERIFY(file.resize(qint64(1) << 30));
    file.close();
    // Clears the output of an earlier row or test, so that the check at the end speaks of this run
    // alone.
    QFile::remove(m_dir.filePath(u"out"_s));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Passing the paths as variables lets the scripts quote them, whatever characters the
    // temporary folder has in its name.
    environment.insert(u"TOOL"_s, QStringLiteral(MERRIVOX_DICT_TOOL));
    environment.insert(u"DIR"_s, m_dir.path());
    process.setProcessEnvironment(environment);
#ifndef MERRIVOX_ADDRESS_SANITIZER // which reserves terabytes of address space up front
    // Runs in the child between fork and exec, so the limit leaves the test process alone. The
    // shell hands it on to the tool and to the other commands of the pipe, each with a bound of
    // its own.
    process.setChildProcessModifier([] {
        // 384 MB of address space, which counts whatever is mapped and not just the memory in use.
        // Reading an input of 1 GB whole could not fit.
        constexpr rlim_t bound = 384 * 1024 * 1024;
        const rlimit limit{bound, bound};
        ::setrlimit(RLIMIT_AS, &limit);
    });
#endif
    process.start(u"sh"_s, {u"-c"_s, script});
    QVERIFY(process.waitForFinished(120000));
    const QByteArray stderrText = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // The exit code of a pipe is that of its last command, here the tool, so it does not matter
    // that head or yes is cut off when the tool stops.
    QVERIFY2(process.exitCode() == 1, stderrText.constData());
    QVERIFY2(stderrText.startsWith("merrivox-dict: "), stderrText.constData());
    QVERIFY2(stderrText.contains(err), stderrText.constData());
    // One line in all, so neither a second message from the tool nor a complaint from the shell or
    // the other commands gets by.
    QCOMPARE(stderrText.count('\n'), 1);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QVERIFY(!QFileInfo::exists(m_dir.filePath(u"out"_s)));
    // The file is made anew for each row; removing it here keeps a file of that nominal size from
    // staying in the folder.
    QFile::remove(sparse);
}

// The tool is a command-line program, and a QCoreApplication is enough to run it as a child.
QTEST_GUILESS_MAIN(TestDictTool)
#include "test_dict_tool.moc"
