#include "speechengine/espeakspeechengine.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return -1;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Records the null sink's monitor: what the "loudspeaker" played.
class Recorder final
{
public:
    explicit Recorder(const QString &path)
        : m_path(path)
    {
        m_process.setStandardOutputFile(path);
        m_process.start(u"parec"_s, {u"--device=null.monitor"_s, u"--format=s16le"_s,
                                     u"--channels=1"_s, u"--rate=22050"_s, u"--latency-msec=20"_s});
    }
    ~Recorder()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    Q_DISABLE_COPY_MOVE(Recorder)

    bool started() { return m_process.waitForStarted(5000); }
    qint64 samples() const { return QFileInfo(m_path).size() / 2; }

    // The largest absolute sample from the given sample on.
    int peak(qint64 from = 0) const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray data = file.readAll();
        int peak = 0;
        for (qint64 i = from * 2; i + 1 < data.size(); i += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(data.constData() + i))));
        return peak;
    }

private:
    QString m_path;
    QProcess m_process;
};

bool recording()
{
    QByteArray outputs;
    return run(u"pactl"_s, {u"list"_s, u"short"_s, u"source-outputs"_s}, &outputs) == 0 &&
           !outputs.trimmed().isEmpty();
}

std::unique_ptr<EspeakSpeechEngine> deviceEngine()
{
    EspeakSpeechEngine::Options options;
    options.output = AudioOutputKind::Device;
    options.locale = QLocale::c();
    return std::make_unique<EspeakSpeechEngine>(options);
}

} // namespace

// Speaks through QAudioSink into a PulseAudio server of the test's own, whose
// only sink is a null sink; its monitor tells what was played.
class TestSpeechEnginePulse final : public QObject
{
    Q_OBJECT

public:
    explicit TestSpeechEnginePulse(QString folder)
        : m_folder(std::move(folder))
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void speechReachesDevice();
    void isDoneFollowsPlayedAudio();
    void pauseSilencesDevice();

private:
    QString m_folder;
    bool m_serverStarted = false;
};

void TestSpeechEnginePulse::initTestCase()
{
    // Gone 60 s after its last client, should this test die before stopping it.
    const int started =
        run(u"pulseaudio"_s,
            {u"--daemonize=yes"_s, u"--exit-idle-time=60"_s, u"-n"_s, u"--system=false"_s,
             u"--load=module-null-sink"_s, u"--load=module-native-protocol-unix"_s});
    QVERIFY2(started == 0, "pulseaudio (from the setup script) did not start");
    m_serverStarted = true;
    QTRY_VERIFY_WITH_TIMEOUT(run(u"pactl"_s, {u"info"_s}) == 0, 10000);
    QVERIFY2(!QMediaDevices::defaultAudioOutput().isNull(), "Qt sees no audio output");
}

void TestSpeechEnginePulse::cleanupTestCase()
{
    if (m_serverStarted)
        run(u"pulseaudio"_s, {u"--kill"_s});
}

void TestSpeechEnginePulse::speechReachesDevice()
{
    Recorder recorder(m_folder + u"/speech.raw"_s);
    QVERIFY(recorder.started());
    QTRY_VERIFY_WITH_TIMEOUT(recording(), 10000);
    QCOMPARE(recorder.peak(), 0);

    auto engine = deviceEngine();
    engine->Speak(u"Hello there, little bear."_s);
    QVERIFY(!engine->IsDone());
    QTRY_VERIFY_WITH_TIMEOUT(engine->IsDone(), 20000);
    QVERIFY(engine->audioOutput()->usesDevice());

    QByteArray inputs;
    QCOMPARE(run(u"pactl"_s, {u"list"_s, u"short"_s, u"sink-inputs"_s}, &inputs), 0);
    QVERIFY(!inputs.trimmed().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(recorder.peak() > 3000, 10000);
}

void TestSpeechEnginePulse::isDoneFollowsPlayedAudio()
{
    auto engine = deviceEngine();
    for (const QString &text : {u"One, two, three."_s, u"Four"_s}) {
        QElapsedTimer clock;
        clock.start();
        const qint64 before = engine->audioOutput()->writtenSamples();
        engine->Speak(text);
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsDone(), 20000);
        const qint64 elapsed = clock.elapsed();
        const qint64 audioMs =
            (engine->audioOutput()->writtenSamples() - before) * 1000 / AudioOutput::SampleRate;
        QVERIFY(audioMs > 300);
        // Not done before the device could have played it all; and done soon
        // after (generous: the null sink may take a moment to start).
        QVERIFY2(elapsed >= audioMs - 30 && elapsed < audioMs + 3000,
                 qPrintable(u"%1 ms for %2 ms of audio"_s.arg(elapsed).arg(audioMs)));
    }
}

void TestSpeechEnginePulse::pauseSilencesDevice()
{
    auto engine = deviceEngine();
    {
        Recorder recorder(m_folder + u"/before.raw"_s);
        QVERIFY(recorder.started());
        QTRY_VERIFY_WITH_TIMEOUT(recording(), 10000);
        QString story;
        for (int i = 0; i < 50; ++i)
            story += u"The little bear walked down to the river. "_s;
        engine->Speak(story);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.peak() > 3000, 10000);
        engine->Pause();
    }
    QVERIFY(!engine->IsDone());

    // What the loudspeaker plays from now on: after the device's own buffer
    // (well under 0.2 s), silence.
    Recorder after(m_folder + u"/after.raw"_s);
    QVERIFY(after.started());
    QTRY_VERIFY_WITH_TIMEOUT(after.samples() > AudioOutput::SampleRate, 10000);
    QCOMPARE(after.peak(AudioOutput::SampleRate / 5), 0);
    QVERIFY(!engine->IsDone());
}

int main(int argc, char **argv)
{
    // A server of our own: its sockets, state and cookie in a folder of ours,
    // set before Qt first talks to PulseAudio.
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    qputenv("PULSE_RUNTIME_PATH", QFile::encodeName(folder.path() + u"/pulse"_s));
    qputenv("PULSE_STATE_PATH", QFile::encodeName(folder.path() + u"/state"_s));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path() + u"/config"_s));
    qputenv("HOME", QFile::encodeName(folder.path()));
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_SINK");

    QCoreApplication app(argc, argv);
    TestSpeechEnginePulse test(folder.path());
    return QTest::qExec(&test, argc, argv);
}

#include "test_speechengine_pulse.moc"
