// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechdata.h"
#include "speechengine/installedspeechengine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// espeak-ng starts once per process, so an engine without its data, or with
// damaged data, has a program of its own.
class TestSpeechEngineNoData final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noSpeechWithoutData_data();
    void noSpeechWithoutData();

private:
    // A copy of espeak-ng's data, made of links but for the file named, which
    // is cut to the given fraction of its length.
    QString damagedCopy(const QString &file, int fraction);

    QTemporaryDir m_dir;
    // The installed espeak-ng data that damagedCopy links to and reads from. initTestCase sets it,
    // which Qt Test runs before the rows are built.
    QString m_system;
};

void TestSpeechEngineNoData::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(u"empty"_s));
    QVERIFY(QDir(m_dir.path()).mkpath(u"incomplete/espeak-ng-data"_s));
    QFile phontab(m_dir.filePath(u"incomplete/espeak-ng-data/phontab"_s));
    // Opening for writing creates the file and leaves it empty, so this folder has the right name
    // but no usable data.
    QVERIFY(phontab.open(QIODevice::WriteOnly));
    QFile file(m_dir.filePath(u"file"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    m_system = SpeechData::systemFolder();
    QVERIFY2(!m_system.isEmpty(), "espeak-ng is not installed");
}

QString TestSpeechEngineNoData::damagedCopy(const QString &file, int fraction)
{
    const QString folder =
        m_dir.filePath(u"damaged-%1-%2/espeak-ng-data"_s.arg(file).arg(fraction));
    const QDir system(m_system);
    QFile original(system.filePath(file));
    QFile cut(QDir(folder).filePath(file));
    // The order matters: the folder must exist before anything is put into it. The named file is
    // left out of the links, because opening a link for writing would cut the installed file
    // itself.
    if (!QDir().mkpath(folder) || !SpeechData::linkEntries(system, QDir(folder), {file}) ||
        !original.open(QIODevice::ReadOnly) || !cut.open(QIODevice::WriteOnly) ||
        cut.write(original.read(original.size() / fraction)) < 0)
        return {};
    // A data path names the folder that holds espeak-ng-data, so the parent is returned. Both
    // files are closed on return, before an engine reads the copy.
    return QFileInfo(folder).path();
}

void TestSpeechEngineNoData::noSpeechWithoutData_data()
{
    QTest::addColumn<QString>("dataPath");
    QTest::newRow("missing folder") << m_dir.filePath(u"missing"_s);
    QTest::newRow("empty folder") << m_dir.filePath(u"empty"_s);
    QTest::newRow("a file") << m_dir.filePath(u"file"_s);
    QTest::newRow("incomplete data") << m_dir.filePath(u"incomplete"_s);
    // Each of these crashed espeak-ng at the first word it spoke.
    QTest::newRow("sound data cut short") << damagedCopy(u"phondata"_s, 4);
    QTest::newRow("phoneme index cut short") << damagedCopy(u"phonindex"_s, 10);
    // Integer division by a number larger than the file's size gives 0, so nothing is copied.
    // Writing zero bytes is not a failure, as only a negative result counts as one.
    QTest::newRow("intonations emptied") << damagedCopy(u"intonations"_s, 1000000000);
}

void TestSpeechEngineNoData::noSpeechWithoutData()
{
    QFETCH(QString, dataPath);
    // damagedCopy returns an empty path when it fails. Stopping here keeps a broken setup apart
    // from a fault in the engine.
    QVERIFY(!dataPath.isEmpty());
    InstalledSpeechEngine::Options options;
    options.dataPath = dataPath;
    options.output = AudioOutputKind::Silent;
    InstalledSpeechEngine engine(options);

    // A zero handle is how the engine tells that it did not start. The calls below must all be
    // harmless in that state.
    QCOMPARE(engine.Handle(), quintptr(0));
    QVERIFY(engine.audioOutput() == nullptr);
    QVERIFY(engine.IsDone());
    QVERIFY(!engine.ListVoices());
    QVERIFY(!engine.NextVoice());
    engine.Voice(SpeechVoice(u"gmw/en-US"_s, u"English (America)"_s, u"en-us"_s));
    engine.Rate(3);
    // Settings are still remembered without a running engine.
    QCOMPARE(engine.Rate(), 3);
    engine.Speak(u"Hello."_s);
    // Text that cannot be spoken must not count as pending, or a caller waiting for the end would
    // wait forever.
    QVERIFY(engine.IsDone());
    const QString path = m_dir.filePath(u"out.wav"_s);
    QVERIFY(!engine.SpeakFile(path, u"Hello."_s));
    QVERIFY(!QFile::exists(path));
    engine.Pause();
    QVERIFY(engine.IsDone());
}

QTEST_GUILESS_MAIN(TestSpeechEngineNoData)
#include "test_speechengine_nodata.moc"
