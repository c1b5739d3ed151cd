// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line opens: options, files, and names that look like
// options; the program's answer to an argument it does not know.
#include "app/commandline.h"
#include "version.h"

#include <QProcess>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the command line at two levels: arguments() calls the parser directly, and the remaining
// tests start the built program as a child process and judge its exit code and its output. A slot
// ending in _data fills the table for the test named before it, which Qt Test then runs once per
// row. Tests that need a particular environment edit a copy and hand it to the child, so nothing
// they set or remove reaches this process or a later row.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void anUnknownOptionPrintsTheUsage();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void theSpeechLibrariesSayNothingOnStandardError();
    void withoutADisplayTheWindowSaysSoAndEnds_data();
    void withoutADisplayTheWindowSaysSoAndEnds();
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
    // The name is in the set that arguments() treats as existing, and that is what makes it a file
    // in spite of the dash.
    QTest::newRow("a file whose name starts with a dash")
        << QStringList{u"-story.txt"_s} << QStringList{} << QStringList{u"-story.txt"_s}
        << QString();
    // -missing.txt is not among the existing names, yet it must come back as a file: after "--"
    // existence no longer decides. The "--" itself appears in neither list.
    QTest::newRow("after --, everything is a file")
        << QStringList{u"--"_s, u"--help"_s, u"-missing.txt"_s} << QStringList{}
        << QStringList{u"--help"_s, u"-missing.txt"_s} << QString();
    QTest::newRow("options") << QStringList{u"--self-check"_s, u"-v"_s}
                             << QStringList{u"--self-check"_s, u"-v"_s} << QStringList{}
                             << QString();
    // The mistake goes to unknown alone, and the file after it must still be listed.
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

    // Takes the place of the disk: parse asks the lambda whether a path exists, so the rows need
    // no real files.
    const QSet<QString> existing = {u"story.txt"_s, u"-story.txt"_s};
    // The program's name goes first, as in argv; the row "nothing" shows that it must not come
    // back as a file.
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
    // An exit code means something only after a normal exit, so the status is compared first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(said.contains(u"--hlep"_s) && said.contains(u"Usage:"_s), qPrintable(said));
}

void TestCommandLine::answersWithoutADisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    // A negative value means that the row accepts whatever code the program ends with.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");

    const QString merrivox = QStringLiteral(MERRIVOX_PROGRAM);
    QTest::newRow("--help") << merrivox << QStringList{u"--help"_s} << 0 << u"Usage:"_s;
    QTest::newRow("--version") << merrivox << QStringList{u"--version"_s} << 0
                               << u"Merrivox " MERRIVOX_VERSION ""_s;
    QTest::newRow("a mistake") << merrivox << QStringList{u"--hlep"_s} << 2 << u"--hlep"_s;
    // Offscreen by itself; the dictionaries beside the build may be missing.
    QTest::newRow("--self-check") << merrivox << QStringList{u"--self-check"_s} << -1
                                  << u"main window:"_s;
    QTest::newRow("merrivox-dict --help") << QStringLiteral(MERRIVOX_DICT_PROGRAM)
                                          << QStringList{u"--help"_s} << 0 << u"merrivox-dict"_s;
}

void TestCommandLine::answersWithoutADisplay()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a value such as offscreen, inherited from the test run, would let
    // the program do without a display and hide a failure.
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(program, arguments);
    QVERIFY(run.waitForFinished(120000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    if (exitCode >= 0)
        QCOMPARE(run.exitCode(), exitCode);
    // Both streams are joined, so a row says what is answered but not on which stream.
    const QString said = QString::fromLocal8Bit(run.readAllStandardOutput() + run.readAllStandardError());
    QVERIFY2(said.contains(says), qPrintable(said));
}

void TestCommandLine::theSpeechLibrariesSayNothingOnStandardError()
{
    // espeak-ng notes each voice whose full dictionary is missing as it
    // loads it, in the trial child and in the worker; those notes go to a
    // logging category that is off unless asked for.
    QTemporaryDir runtime;
    // Qt warns on standard error when the runtime folder is open to other users, and that warning
    // would fail the comparison below.
    QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner |
                                                      QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    // Inherited rules could switch the logging category on and fill standard error.
    environment.remove(u"QT_LOGGING_RULES"_s);
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral(MERRIVOX_PROGRAM), {u"--self-check"_s});
    QVERIFY(run.waitForFinished(120000));
    // Shows that speech really ran; without this, a program that ended early would pass by its
    // silence.
    QVERIFY(run.readAllStandardOutput().contains("speech: a word spoken"));
    QCOMPARE(QString::fromLocal8Bit(run.readAllStandardError()), QString());
}

void TestCommandLine::withoutADisplayTheWindowSaysSoAndEnds_data()
{
    QTest::addColumn<QString>("display");
    // An empty name leaves DISPLAY unset; the other row sets it to a display nobody serves.
    QTest::newRow("none named") << QString();
    QTest::newRow("one that is not there") << u":79"_s;
}

void TestCommandLine::withoutADisplayTheWindowSaysSoAndEnds()
{
    QFETCH(QString, display);
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    if (!display.isEmpty())
        environment.insert(u"DISPLAY"_s, display);
    // A fresh home and configuration folder keep the settings of whoever runs the test out of the
    // result.
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral(MERRIVOX_PROGRAM), {});
    QVERIFY(run.waitForFinished(120000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 1);
    // The whole stream is compared, so an extra line from Qt about its platform plugins fails the
    // test as well.
    QCOMPARE(QString::fromLocal8Bit(run.readAllStandardError()),
             u"merrivox: no display to show the window on\n"_s);
    QVERIFY(run.readAllStandardOutput().isEmpty());
}

// Runs on a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
