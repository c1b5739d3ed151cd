// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/wavwriter.h"
#include "wavfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

// Drives WavWriter through its open, write and commit sequence on real files and judges the result
// from disk, reading finished files back with WavFile. The two _data slots feed rows to the tests
// that share their names, so columns and QFETCH types must match. Tests that write successfully
// put their files in the shared m_dir under distinct names, except the cancel test, which lists a
// whole folder and so needs one to itself. The remaining cases check that an unopened or cancelled
// writer refuses to commit.
class TestWavWriter final : public QObject
{
    Q_OBJECT

private slots:
    void writesHeaderAndSamples_data();
    void writesHeaderAndSamples();
    void fileAppearsOnlyOnCommit();
    void cancelKeepsOldFile();
    void unwritablePathFails_data();
    void unwritablePathFails();

private:
    QTemporaryDir m_dir;
};

void TestWavWriter::writesHeaderAndSamples_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("samples");
    QTest::newRow("speech, empty") << 22050 << 1 << 0;
    QTest::newRow("speech, a second in pieces") << 22050 << 1 << 22050;
    // The samples column counts single 16-bit values over both channels, so 2002 here means 1001
    // stereo frames.
    QTest::newRow("stereo 44.1 kHz") << 44100 << 2 << 1001 * 2;
}

void TestWavWriter::writesHeaderAndSamples()
{
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, samples);
    std::vector<qint16> pcm(static_cast<std::size_t>(samples));
    // The pattern runs over the 16-bit range, so sign or byte-order mistakes show up: i = 0 gives
    // -32768, i = 1 gives -24849, and i = 9 wraps round to -27033. The largest product, 22049 *
    // 7919, still fits in an int.
    for (int i = 0; i < samples; ++i)
        pcm[std::size_t(i)] = qint16((i * 7919) % 65536 - 32768);

    const QString path = m_dir.filePath(QStringLiteral("out.wav"));
    WavWriter writer(path, sampleRate, channels);
    QVERIFY(writer.open());
    // Uneven pieces, as synthesis delivers them.
    for (int at = 0; at < samples;) {
        // Pieces grow and shrink with the position: 441 samples at 0, 494 at 441, 503 at 935. The
        // first is odd, so in the stereo row it ends between a left and a right sample.
        const int n = std::min(samples - at, 441 + at % 97);
        QVERIFY(writer.write(pcm.data() + at, n));
        at += n;
    }
    QVERIFY(writer.commit());

    const WavFile wav = WavFile::read(path);
    QVERIFY2(wav.valid, qPrintable(wav.problem));
    QCOMPARE(int(wav.format), 1);
    QCOMPARE(int(wav.channels), channels);
    QCOMPARE(int(wav.sampleRate), sampleRate);
    QCOMPARE(int(wav.bitsPerSample), 16);
    QCOMPARE(int(wav.blockAlign), channels * 2);
    QCOMPARE(int(wav.byteRate), sampleRate * channels * 2);
    QCOMPARE(wav.samples(), qint64(samples));
    for (int i = 0; i < samples; ++i)
        QCOMPARE(wav.sample(i), pcm[std::size_t(i)]);
}

void TestWavWriter::fileAppearsOnlyOnCommit()
{
    const QString path = m_dir.filePath(QStringLiteral("late.wav"));
    const std::vector<qint16> pcm(5000, 1234);
    {
        WavWriter writer(path);
        QVERIFY(writer.open());
        QVERIFY(writer.write(pcm.data(), qsizetype(pcm.size())));
        // Checked while the writer holds data but before commit, the only moment that tells late
        // creation from immediate creation.
        QVERIFY(!QFile::exists(path));
        QVERIFY(writer.commit());
        QVERIFY(QFile::exists(path));
    }
    {
        // Dropped without commit: nothing at the path.
        const QString other = m_dir.filePath(QStringLiteral("never.wav"));
        // The inner scope matters: the writer must be destroyed before the path is checked below.
        WavWriter writer(other);
        QVERIFY(writer.open());
        QVERIFY(writer.write(pcm.data(), qsizetype(pcm.size())));
    }
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("never.wav"))));
}

void TestWavWriter::cancelKeepsOldFile()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.wav"));
    {
        // This handle closes at the end of its scope, which puts the old contents on disk before
        // the writer starts.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    const std::vector<qint16> pcm(5000, -7);
    WavWriter writer(path);
    QVERIFY(writer.open());
    QVERIFY(writer.write(pcm.data(), qsizetype(pcm.size())));
    writer.cancel();
    QVERIFY(!writer.commit());

    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old contents"));
    // Hidden files are listed too, so a temporary file left behind by the cancelled writer would
    // fail the comparison.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("old.wav")});
}

void TestWavWriter::unwritablePathFails_data()
{
    QTest::addColumn<QString>("path");
    // Root ignores permission bits; these fail for everyone.
    QTest::newRow("missing folder") << QStringLiteral("/nonexistent-merrivox/dir/x.wav");
    QTest::newRow("inside a regular file") << QStringLiteral("/etc/hostname/x.wav");
}

void TestWavWriter::unwritablePathFails()
{
    QFETCH(QString, path);
    const qint16 sample = 1;
    WavWriter writer(path);
    QVERIFY(!writer.open());
    // After a failed open the later calls must report failure as well, so a caller that missed the
    // first result still learns of it at commit.
    QVERIFY(!writer.write(&sample, 1));
    QVERIFY(!writer.commit());
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestWavWriter)
#include "test_wavwriter.moc"
