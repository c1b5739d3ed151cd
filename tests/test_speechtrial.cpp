// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/speechtrial.h"

#include <QFileInfo>
#include <QTest>


using namespace Qt::StringLiterals;

// The trials run in a program of their own, started afresh: a forked copy
// of a program with threads may wait for ever on a lock held at the fork.
class TestSpeechTrial final : public QObject
{
    Q_OBJECT

private slots:
    void theTrialProgramIsFound();
    void theTrialProgramsAnswer_data();
    void theTrialProgramsAnswer();
};

void TestSpeechTrial::theTrialProgramIsFound()
{
    const QString program = speechTrialProgram();
    QVERIFY(QFileInfo(program).isExecutable());
    QCOMPARE(QFileInfo(program).fileName(), u"merrivox-speech-trial"_s);
}

void TestSpeechTrial::theTrialProgramsAnswer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("passes");
    QTest::newRow("espeak-ng's own data") << QStringList{u"espeak-ng"_s, QString()} << true;
    QTest::newRow("Flite") << QStringList{u"flite"_s} << true;
    QTest::newRow("no library") << QStringList{} << false;
    QTest::newRow("a library it does not know") << QStringList{u"festival"_s} << false;
}

void TestSpeechTrial::theTrialProgramsAnswer()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, passes);
    QCOMPARE(passesSpeechTrial(arguments, std::chrono::seconds(60)), passes);
}

QTEST_GUILESS_MAIN(TestSpeechTrial)
#include "test_speechtrial.moc"
