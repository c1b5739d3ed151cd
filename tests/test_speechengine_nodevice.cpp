// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/installedspeechengine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;

// With no sound server to play on, speech still follows its real pace through
// the silent clock, so reading aloud still moves along.
class TestSpeechEngineNoDevice final : public QObject
{
    Q_OBJECT

private slots:
    void deviceOutputFallsBackToClock();
};

void TestSpeechEngineNoDevice::deviceOutputFallsBackToClock()
{
    InstalledSpeechEngine::Options options;
    options.output = AudioOutputKind::Device;
    InstalledSpeechEngine engine(options);
    QVERIFY(engine.Handle() != 0);

    QElapsedTimer clock;
    clock.start();
    engine.Speak(u"Hello there, little bear."_s);
    QVERIFY(!engine.IsDone());
    QTRY_VERIFY_WITH_TIMEOUT(engine.IsDone(), 20000);
    const AudioOutput *output = engine.audioOutput();
    QVERIFY(!output->usesDevice());
    const qint64 audioMs = output->writtenSamples() * 1000 / AudioOutput::SampleRate;
    QVERIFY(audioMs > 800);
    QVERIFY2(clock.elapsed() >= audioMs - 20,
             qPrintable(u"%1 ms for %2 ms of audio"_s.arg(clock.elapsed()).arg(audioMs)));
    QCOMPARE(output->playedSamples(), output->writtenSamples());
}

int main(int argc, char **argv)
{
    // Whatever sound server this machine may have, this process cannot reach one.
    qputenv("PULSE_SERVER", "unix:/nonexistent/merrivox/pulse");
    QCoreApplication app(argc, argv);
    TestSpeechEngineNoDevice test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_speechengine_nodevice.moc"
