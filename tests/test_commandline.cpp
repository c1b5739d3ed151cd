// What the command line opens: options, files, and names that look like
// options; the program's answer to an argument it does not know.
#include "app/commandline.h"

#include <QProcess>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void anUnknownOptionPrintsTheUsage();
};

void TestCommandLine::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("unknown");

    QTest::newRow("nothing") << QStringList{} << QStringList{} << QStringList{} << QString();
    QTest::newRow("a file") << QStringList{u"story.txt"_s} << QStringList{}
                            << QStringList{u"story.txt"_s} << QString();
    QTest::newRow("a file whose name starts with a dash")
        << QStringList{u"-story.txt"_s} << QStringList{} << QStringList{u"-story.txt"_s}
        << QString();
    QTest::newRow("after --, everything is a file")
        << QStringList{u"--"_s, u"--help"_s, u"-missing.txt"_s} << QStringList{}
        << QStringList{u"--help"_s, u"-missing.txt"_s} << QString();
    QTest::newRow("options") << QStringList{u"--self-check"_s, u"-v"_s}
                             << QStringList{u"--self-check"_s, u"-v"_s} << QStringList{}
                             << QString();
    QTest::newRow("a mistyped option that names no file")
        << QStringList{u"--hlep"_s, u"story.txt"_s} << QStringList{} << QStringList{u"story.txt"_s}
        << u"--hlep"_s;
}

void TestCommandLine::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, options);
    QFETCH(QStringList, files);
    QFETCH(QString, unknown);

    const QSet<QString> existing = {u"story.txt"_s, u"-story.txt"_s};
    const CommandLine line =
        CommandLine::parse(QStringList{u"merrivox"_s} + arguments,
                           [&existing](const QString &path) { return existing.contains(path); });
    QCOMPARE(line.options, options);
    QCOMPARE(line.files, files);
    QCOMPARE(line.unknown, unknown);
}

void TestCommandLine::anUnknownOptionPrintsTheUsage()
{
    // It ends before any window opens.
    QProcess program;
    program.start(QStringLiteral(MERRIVOX_PROGRAM), {u"--hlep"_s});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(said.contains(u"--hlep"_s) && said.contains(u"Usage:"_s), qPrintable(said));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
