#include "spelling/dictfixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace DictFixture;

class TestDictTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void userDictionaryOption();

private:
    struct Result
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    Result run(const QStringList &args, const QByteArray &input = {});

    QTemporaryDir m_dir;
};

TestDictTool::Result TestDictTool::run(const QStringList &args, const QByteArray &input)
{
    QStringList expanded;
    for (QString arg : args)
        expanded.append(arg.replace(u"{dir}"_s, m_dir.path()));
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(QStringLiteral(MERRIVOX_DICT_TOOL), expanded);
    if (!process.waitForStarted())
        return {};
    process.write(input);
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
    writeFile(m_dir.filePath(u"icelandic.txt"_s), "\xC3\xBE\xC3\xB3r\nma\xC3\xB0ur\n");
    writeFile(m_dir.filePath(u"not-a-zip"_s), "cat\n");
    makeZip(m_dir.filePath(u"klingon.zip"_s), {{u"encoding=klingon"_s, {}}});
    const Result built = run({u"build"_s, u"{dir}/words.txt"_s, u"{dir}/Dict/US"_s});
    QVERIFY2(built.exitCode == 1 && built.err.contains("Dict/US"), built.err.constData());
    QVERIFY(QDir(m_dir.path()).mkdir(u"Dict"_s));
    for (const QStringList &args :
         {QStringList{u"build"_s, u"{dir}/words.txt"_s, u"{dir}/Dict/US"_s},
          QStringList{u"build"_s, u"--encoding"_s, u"latin1"_s, u"{dir}/icelandic.txt"_s,
                      u"{dir}/Dict/Icelandic"_s}}) {
        const Result r = run(args);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(r.out, QByteArray());
    }
}

void TestDictTool::commands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    const QString us = u"{dir}/Dict/US"_s;
    QTest::newRow("check words") << QStringList{u"check"_s, us,     u"cat"_s, u"CAT"_s,
                                                u"dog"_s,   u"a"_s, u"3rd"_s, u"--x"_s}
                                 << QByteArray() << 0
                                 << QByteArray("cat\tok\nCAT\tok\ndog\tmisspelled\na\tok\n"
                                               "3rd\tok\n--x\tok\n")
                                 << QByteArray();
    QTest::newRow("check standard input")
        << QStringList{u"check"_s, us} << QByteArray("paris\r\nhous\n\nthe") << 0
        << QByteArray("paris\tok\nhous\tmisspelled\n\tok\nthe\tok\n") << QByteArray();
    QTest::newRow("check Icelandic")
        << QStringList{u"check"_s, u"{dir}/Dict/Icelandic"_s}
        << QByteArray("\xC3\x9E\xC3\xB3r\nthor\n") << 0
        << QByteArray("\xC3\x9E\xC3\xB3r\tok\nthor\tmisspelled\n") << QByteArray();
    QTest::newRow("suggest words")
        << QStringList{u"suggest"_s, us, u"hous"_s, u"Teh"_s, u"qqqq"_s} << QByteArray() << 0
        << QByteArray("hous\thouse\thorse\tParis\nTeh\tThe\nqqqq\n") << QByteArray();
    QTest::newRow("suggest standard input")
        << QStringList{u"suggest"_s, us} << QByteArray("mous\n") << 0
        << QByteArray("mous\tmouse\tParis\n") << QByteArray();
    QTest::newRow("items") << QStringList{u"items"_s, u"{dir}/Dict/Icelandic"_s} << QByteArray()
                           << 0 << QByteArray("encoding=ISO-8859-1\nletters_2_a_e_start\n")
                           << QByteArray();

    QTest::newRow("missing dictionary")
        << QStringList{u"check"_s, u"{dir}/Dict/none"_s, u"cat"_s} << QByteArray() << 1
        << QByteArray() << QByteArray("none: no such file");
    QTest::newRow("not a ZIP") << QStringList{u"suggest"_s, u"{dir}/not-a-zip"_s, u"cat"_s}
                               << QByteArray() << 1 << QByteArray()
                               << QByteArray("not-a-zip: not a ZIP archive");
    QTest::newRow("items of no ZIP")
        << QStringList{u"items"_s, u"{dir}/words.txt"_s} << QByteArray() << 1 << QByteArray()
        << QByteArray("not a ZIP archive");
    QTest::newRow("unknown encoding in a dictionary")
        << QStringList{u"check"_s, u"{dir}/klingon.zip"_s, u"cat"_s} << QByteArray() << 1
        << QByteArray() << QByteArray("klingon");
    QTest::newRow("unknown encoding to build")
        << QStringList{u"build"_s, u"--encoding=klingon"_s, u"{dir}/words.txt"_s, u"{dir}/out"_s}
        << QByteArray() << 1 << QByteArray() << QByteArray("unknown encoding");
    QTest::newRow("a word Mac Roman cannot hold")
        << QStringList{u"build"_s, u"{dir}/icelandic.txt"_s, u"{dir}/out"_s} << QByteArray() << 1
        << QByteArray() << QByteArray("line 1: the word \xE2\x80\x9C\xC3\xBE\xC3\xB3r\xE2\x80\x9D");
    QTest::newRow("missing word list")
        << QStringList{u"build"_s, u"{dir}/none.txt"_s, u"{dir}/out"_s} << QByteArray() << 1
        << QByteArray() << QByteArray("none.txt");
    QTest::newRow("no dictionary given")
        << QStringList{u"check"_s} << QByteArray() << 2 << QByteArray() << QByteArray("usage:");
    QTest::newRow("unknown option") << QStringList{u"check"_s, u"--dict"_s, us} << QByteArray() << 2
                                    << QByteArray() << QByteArray("unknown option");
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
    if (args.front() == u"items"_s && exitCode == 0)
        QCOMPARE(r.out.first(out.size()), out);
    else
        QCOMPARE(r.out, out);
    QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.contains(err), r.err.constData());
    QVERIFY(!QFileInfo::exists(m_dir.filePath(u"out"_s)));
}

void TestDictTool::userDictionaryOption()
{
    QTemporaryDir dir;
    const QString dict = makeDictionary(dir.filePath(u"Dict/US"_s), {u"cat"_s});
    const QString mine = dir.filePath(u"mine"_s);
    writeFile(mine, "Oslo\n");

    Result r = run({u"check"_s, u"--user-dict"_s, mine, dict, u"oslo"_s});
    QCOMPARE(r.out, QByteArray("oslo\tok\n"));
    QVERIFY(!QFileInfo::exists(dir.filePath(u"Dict/MagicSpeller user dict"_s)));

    const QString fresh = dir.filePath(u"fresh"_s);
    r = run({u"suggest"_s, u"--user-dict="_s + fresh, dict, u"cst"_s});
    QCOMPARE(r.out, QByteArray("cst\tcat\n"));
    QVERIFY(QFileInfo(fresh).isFile());

    // Without the option the one beside the dictionary is made and read.
    r = run({u"check"_s, dict, u"oslo"_s});
    QCOMPARE(r.out, QByteArray("oslo\tmisspelled\n"));
    QVERIFY(QFileInfo(dir.filePath(u"Dict/MagicSpeller user dict"_s)).isFile());
}

QTEST_GUILESS_MAIN(TestDictTool)
#include "test_dict_tool.moc"
