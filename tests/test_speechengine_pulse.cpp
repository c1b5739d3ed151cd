// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/installedspeechengine.h"

#include "nullsink.h"
#include "pacing.h"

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

bool recording()
{
    QByteArray outputs;
    return run(u"pactl"_s, {u"list"_s, u"short"_s, u"source-outputs"_s}, &outputs) == 0 &&
           !outputs.trimmed().isEmpty();
}

std::unique_ptr<InstalledSpeechEngine> deviceEngine()
{
    InstalledSpeechEngine::Options options;
    options.output = AudioOutputKind::Device;
    options.locale = QLocale::c();
    return std::make_unique<InstalledSpeechEngine>(options);
}

} // namespace

// Speaks through QAudioSink into a PulseAudio server of the test's own, whose
// only sink is a null sink; its monitor tells what was played.
class TestSpeechEnginePulse final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void speechReachesDevice();
    void isDoneFollowsPlayedAudio();
    void pauseSilencesDevice();

public:
    bool serverStarted() const { return m_serverStarted; }

private:
    bool m_serverStarted = false;
};

void TestSpeechEnginePulse::initTestCase()
{
    m_serverStarted = NullSink::start();
    QVERIFY2(m_serverStarted, "pulseaudio (from the setup script) did not start, or Qt sees no "
                              "audio output");
}

void TestSpeechEnginePulse::speechReachesDevice()
{
    Monitor recorder;
    QVERIFY(recorder.running());
    QTRY_VERIFY_WITH_TIMEOUT(recording(), 10000);
    QCOMPARE(recorder.soFar().peak(), 0);

    auto engine = deviceEngine();
    engine->Speak(u"Hello there, little bear."_s);
    QVERIFY(!engine->IsDone());
    QTRY_VERIFY_WITH_TIMEOUT(engine->IsDone(), 20000);
    QVERIFY(engine->audioOutput()->usesDevice());

    QByteArray inputs;
    QCOMPARE(run(u"pactl"_s, {u"list"_s, u"short"_s, u"sink-inputs"_s}, &inputs), 0);
    QVERIFY(!inputs.trimmed().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(recorder.soFar().peak() > 3000, 10000);
}

void TestSpeechEnginePulse::isDoneFollowsPlayedAudio()
{
    auto engine = deviceEngine();
    for (const QString &text : {u"One, two, three."_s, u"Four"_s}) {
        const Pacing pacing = speakTimed(*engine, text);
        QVERIFY(pacing.done);
        QVERIFY(pacing.audioMs > 300);
        // Not done before the device could have played it all; and done soon
        // after (generous: the null sink may take a moment to start).
        QVERIFY2(pacing.inRealTime(30, 3000), qPrintable(pacing.describe()));
    }
}

void TestSpeechEnginePulse::pauseSilencesDevice()
{
    auto engine = deviceEngine();
    {
        Monitor recorder;
        QVERIFY(recorder.running());
        QTRY_VERIFY_WITH_TIMEOUT(recording(), 10000);
        QString story;
        for (int i = 0; i < 50; ++i)
            story += u"The little bear walked down to the river. "_s;
        engine->Speak(story);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.soFar().peak() > 3000, 10000);
        engine->Pause();
    }
    QVERIFY(!engine->IsDone());

    // What the loudspeaker plays from now on: after the device's own buffer
    // (well under 0.2 s), silence.
    Monitor after;
    QVERIFY(after.running());
    QTRY_VERIFY_WITH_TIMEOUT(after.soFar().size() > AudioOutput::SampleRate, 10000);
    QCOMPARE(after.soFar().peak(AudioOutput::SampleRate / 5), 0);
    QVERIFY(!engine->IsDone());
}

int main(int argc, char **argv)
{
    // A server of our own: its sockets, state and cookie in a folder of ours,
    // set before Qt first talks to PulseAudio.
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    NullSink::isolate(folder.path());

    QCoreApplication app(argc, argv);
    TestSpeechEnginePulse test;
    const int failures = QTest::qExec(&test, argc, argv);
    // The server goes only once the test's log has closed: Qt's PulseAudio
    // thread tells of its going whenever it notices, and a message that met
    // the log as it closed crashed the test after it had passed.
    qInstallMessageHandler(nullptr);
    if (test.serverStarted())
        NullSink::stop();
    return failures;
}

#include "test_speechengine_pulse.moc"
