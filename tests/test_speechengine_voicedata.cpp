// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechdata.h"
#include "speechengine/installedspeechengine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a throwaway espeak-ng data folder and checks that the engine offers the voices in it that
// can speak and leaves out those that cannot. initTestCase links the installed data into the
// temporary folder and writes three voice files there. The test slot then points the engine at
// that folder, reads its voice list to the end and speaks with one of the new voices. The folder
// belongs to the test object, so it outlives the engine that reads from it.
bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

// espeak-ng's own data plus voices made for the test: one that loads, one
// whose language has no dictionary, one MBROLA voice without its data. In a
// program of its own, as espeak-ng reads its data once per process.
class TestSpeechEngineVoiceData final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyVoicesThatSpeakAreListed();

private:
    QTemporaryDir m_dir;
};

void TestSpeechEngineVoiceData::initTestCase()
{
    const QString systemFolder = SpeechData::systemFolder();
    QVERIFY2(!systemFolder.isEmpty(), "espeak-ng is not installed");
    const QDir system(systemFolder);
    QVERIFY(system.exists(u"phontab"_s));

    QDir data(m_dir.path());
    // lang and voices/mb are made as real folders before anything is linked, so the test's own
    // files land here and not in the installed data.
    QVERIFY(data.mkpath(u"espeak-ng-data/lang/zzz"_s));
    QVERIFY(data.mkpath(u"espeak-ng-data/voices/mb"_s));
    QVERIFY(data.cd(u"espeak-ng-data"_s));
    // The names given last are the folders made above. Their contents are linked one level further
    // down, beside the test's own entries.
    QVERIFY(SpeechData::linkEntries(system, data, {u"lang"_s, u"voices"_s}));
    QVERIFY(
        SpeechData::linkEntries(QDir(system.filePath(u"lang"_s)), QDir(data.filePath(u"lang"_s))));
    QVERIFY(SpeechData::linkEntries(QDir(system.filePath(u"voices"_s)),
                                    QDir(data.filePath(u"voices"_s)), {u"mb"_s}));
    QVERIFY(SpeechData::linkEntries(QDir(system.filePath(u"voices/mb"_s)),
                                    QDir(data.filePath(u"voices/mb"_s))));

    // The underscore must come out as a space: the list is expected to show Good test voice.
    QVERIFY(writeFile(data.filePath(u"lang/zzz/good"_s), "name Good_test voice\nlanguage en-zz\n"));
    QVERIFY(
        writeFile(data.filePath(u"lang/zzz/broken"_s), "name Broken test voice\nlanguage zq\n"));
    QVERIFY(writeFile(data.filePath(u"voices/mb/mb-zz1"_s),
                      "name english-mb-zz1\nlanguage en 1\nmbrola zz1 zz1_phtrans\n"));
}

void TestSpeechEngineVoiceData::onlyVoicesThatSpeakAreListed()
{
    InstalledSpeechEngine::Options options;
    options.dataPath = m_dir.path();
    options.output = AudioOutputKind::Silent;
    options.locale = QLocale::c();
    InstalledSpeechEngine engine(options);
    QVERIFY(engine.Handle() != 0);

    QVERIFY(engine.ListVoices());
    QStringList descriptions;
    while (const auto voice = engine.NextVoice()) {
        QVERIFY2(!voice->identifier().startsWith(u"mb/"_s), qPrintable(voice->identifier()));
        descriptions.append(voice->Description());
    }
    // The C locale names no country to match, so American English is expected at the front.
    QCOMPARE(descriptions.first(), u"English (America)"_s);
    QVERIFY(descriptions.contains(u"French (France)"_s));
    QVERIFY(descriptions.contains(u"Good test voice"_s));
    QVERIFY(!descriptions.contains(u"Broken test voice"_s));

    // The voice that loads also speaks.
    engine.Voice(SpeechVoice(u"zzz/good"_s, u"Good test voice"_s, u"en-zz"_s));
    const QString path = m_dir.filePath(u"good.wav"_s);
    QVERIFY(engine.SpeakFile(path, u"Hello."_s));
    // A WAV header alone takes some 44 bytes, so this size shows that samples were written.
    QVERIFY(QFileInfo(path).size() > 10000);
}

QTEST_GUILESS_MAIN(TestSpeechEngineVoiceData)
#include "test_speechengine_voicedata.moc"
