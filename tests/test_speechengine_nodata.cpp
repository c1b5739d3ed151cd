#include "platform/espeakspeechengine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// espeak-ng starts once per process, so an engine without its data has a
// program of its own.
class TestSpeechEngineNoData final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noSpeechWithoutData_data();
    void noSpeechWithoutData();

private:
    QTemporaryDir m_dir;
};

void TestSpeechEngineNoData::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(u"empty"_s));
    QVERIFY(QDir(m_dir.path()).mkpath(u"incomplete/espeak-ng-data"_s));
    QFile phontab(m_dir.filePath(u"incomplete/espeak-ng-data/phontab"_s));
    QVERIFY(phontab.open(QIODevice::WriteOnly));
    QFile file(m_dir.filePath(u"file"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestSpeechEngineNoData::noSpeechWithoutData_data()
{
    QTest::addColumn<QString>("dataPath");
    QTest::newRow("missing folder") << m_dir.filePath(u"missing"_s);
    QTest::newRow("empty folder") << m_dir.filePath(u"empty"_s);
    QTest::newRow("a file") << m_dir.filePath(u"file"_s);
    QTest::newRow("incomplete data") << m_dir.filePath(u"incomplete"_s);
}

void TestSpeechEngineNoData::noSpeechWithoutData()
{
    QFETCH(QString, dataPath);
    EspeakSpeechEngine::Options options;
    options.dataPath = dataPath;
    options.output = AudioOutputKind::Silent;
    EspeakSpeechEngine engine(options);

    QCOMPARE(engine.Handle(), quintptr(0));
    QVERIFY(engine.audioOutput() == nullptr);
    QVERIFY(engine.IsDone());
    QVERIFY(!engine.ListVoices());
    QVERIFY(!engine.NextVoice());
    engine.Voice(SpeechVoice(u"gmw/en-US"_s, u"English (America)"_s, u"en-us"_s));
    engine.Rate(3);
    QCOMPARE(engine.Rate(), 3);
    engine.Speak(u"Hello."_s);
    QVERIFY(engine.IsDone());
    const QString path = m_dir.filePath(u"out.wav"_s);
    QVERIFY(!engine.SpeakFile(path, u"Hello."_s));
    QVERIFY(!QFile::exists(path));
    engine.Pause();
    QVERIFY(engine.IsDone());
}

QTEST_GUILESS_MAIN(TestSpeechEngineNoData)
#include "test_speechengine_nodata.moc"
