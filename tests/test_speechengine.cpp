// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/installedspeechengine.h"

#include "pacing.h"
#include "wavfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Drives the installed speech engine from outside and judges it by the audio it produces, either
// as a WAV file read back with WavFile or as the sample counts of its silent output. Engines come
// from silentEngine(), and nearly all checks on files of plain speech go through render(), which
// takes text to a finished file and back. Live speech is polled through IsDone() while the event
// loop runs, then compared by played and written samples. The tests share one temporary folder,
// which initTestCase() checks before the rest run.
const QString Sentence = u"The little bear walked down to the river to catch a fish."_s;

// The result is 200 copies of a 58-character piece, so 11600 characters and 2400 words. At 175
// words per minute that is almost 14 minutes of speech, far more than can finish while a test
// waits.
QString longText()
{
    QString text;
    for (int i = 0; i < 200; ++i)
        text += Sentence + u' ';
    return text;
}

// Each call builds a separate engine owned by the caller, so rate, voice, pause state and sample
// counts start afresh. The C locale as default keeps the default voice independent of the
// machine's own settings.
std::unique_ptr<InstalledSpeechEngine> silentEngine(const QLocale &locale = QLocale::c())
{
    InstalledSpeechEngine::Options options;
    options.output = AudioOutputKind::Silent;
    options.locale = locale;
    return std::make_unique<InstalledSpeechEngine>(options);
}

} // namespace

// The real espeak-ng engine, speaking through the silent real-time output.
class TestSpeechEngine final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others and skips them if it fails.
    void initTestCase();

    void speakFileWritesWav();
    void aCharacterIsSpokenByItsName();
    void rateChangesDuration();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row that slot adds.
    void voices_data();
    void voices();
    void everyListedVoiceSpeaks();

    void isDoneFollowsPlayedAudio();
    void naturalJoins_data();
    void naturalJoins();
    void noSilenceCarriedIntoAJoin();
    void pauseSilencesAtOnce();
    void destroyingSilencesAtOnce();
    void purgeDropsQueuedText();

    void speakFileFailsWithoutFile_data();
    void speakFileFailsWithoutFile();
    void speakFileReplacesExistingFile();
    void progressReportsAndCancels();
    void oddText_data();
    void oddText();
    void hugeTextWithoutSpaces();
    void phonemesAsAVoiceOfTheLanguageSaysIt_data();
    void phonemesAsAVoiceOfTheLanguageSaysIt();
    void phonemesComeWhileAReadGoesOn();

private:
    WavFile render(const QString &text, int rate = 0, const SpeechVoice &voice = {});

    // Removed with its contents when the test object goes. Tests that write here use fixed file
    // names, so a later file of the same name replaces the earlier one.
    QTemporaryDir m_dir;
};

void TestSpeechEngine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // espeak-ng and its data are installed by the setup script; without them
    // this test has nothing to test and must say so.
    QVERIFY2(silentEngine()->Handle() != 0, "espeak-ng could not start");
}

// Rate and voice must be set before SpeakFile(), which renders with them. When SpeakFile() fails
// the caller gets a default WavFile, so callers look at valid before trusting any measurement.
WavFile TestSpeechEngine::render(const QString &text, int rate, const SpeechVoice &voice)
{
    auto engine = silentEngine();
    engine->Rate(rate);
    engine->Voice(voice);
    const QString path = m_dir.filePath(u"render.wav"_s);
    if (!engine->SpeakFile(path, text))
        return {};
    return WavFile::read(path);
}

void TestSpeechEngine::speakFileWritesWav()
{
    const WavFile wav = render(Sentence);
    QVERIFY2(wav.valid, qPrintable(wav.problem));
    QCOMPARE(int(wav.format), 1);
    QCOMPARE(int(wav.channels), 1);
    QCOMPARE(int(wav.sampleRate), 22050);
    QCOMPARE(int(wav.bitsPerSample), 16);
    // One channel of 16-bit samples at 22050 a second: 22050 * 1 * 2 = 44100 bytes.
    QCOMPARE(int(wav.byteRate), 44100);
    // Twelve words at 175 words per minute, plus pauses.
    QVERIFY2(wav.seconds() > 2.5 && wav.seconds() < 6.0,
             qPrintable(QString::number(wav.seconds())));
    // A file can have a correct header and length and still hold only silence. The peak, out of
    // 32767 for 16-bit samples, shows that something audible was written.
    QVERIFY(wav.peak() > 3000);
}

// Renders one sentence at five rates and compares lengths, since the duration is the only effect
// of the rate seen from outside. Each step of 5 must cut at least 15 percent: after 4 s, the next
// must be under 3.4 s.
void TestSpeechEngine::rateChangesDuration()
{
    const int rates[] = {-10, -5, 0, 5, 10};
    double seconds[5];
    for (int i = 0; i < 5; ++i) {
        const WavFile wav = render(Sentence, rates[i]);
        QVERIFY2(wav.valid, qPrintable(wav.problem));
        seconds[i] = wav.seconds();
        if (i > 0)
            QVERIFY2(seconds[i] < 0.85 * seconds[i - 1],
                     qPrintable(u"rate %1: %2 s after %3 s"_s.arg(rates[i])
                                    .arg(seconds[i])
                                    .arg(seconds[i - 1])));
    }
    // -10 is about a third of normal speed, +10 about three times.
    const double slow = seconds[0] / seconds[2];
    // Both ratios put the longer duration on top, so one band fits both. With 12 s, 4 s and 1.3 s
    // at -10, 0 and +10, slow is 3.0 and fast about 3.1.
    const double fast = seconds[2] / seconds[4];
    QVERIFY2(slow > 2.5 && slow < 3.5, qPrintable(QString::number(slow)));
    QVERIFY2(fast > 2.5 && fast < 3.5, qPrintable(QString::number(fast)));
}

// The second column is the description expected at the head of the list for that locale. The C
// locale names no country, and the row pins it to American English.
void TestSpeechEngine::voices_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("first");
    QTest::newRow("C") << QLocale::c() << u"English (America)"_s;
    QTest::newRow("en_US") << QLocale(u"en_US"_s) << u"English (America)"_s;
    QTest::newRow("en_GB") << QLocale(u"en_GB"_s) << u"English (Great Britain)"_s;
    QTest::newRow("fr_FR") << QLocale(u"fr_FR"_s) << u"French (France)"_s;
    QTest::newRow("de_DE") << QLocale(u"de_DE"_s) << u"German"_s;
    QTest::newRow("it_IT") << QLocale(u"it_IT"_s) << u"Italian"_s;
    QTest::newRow("is_IS") << QLocale(u"is_IS"_s) << u"Icelandic"_s;
}

void TestSpeechEngine::voices()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, first);
    auto engine = silentEngine(locale);
    QVERIFY(engine->ListVoices());
    QList<SpeechVoice> voices;
    // NextVoice() hands out one voice per call and an empty result at the end, which stops the
    // loop.
    while (const auto voice = engine->NextVoice())
        voices.append(*voice);
    QVERIFY(voices.size() > 50);
    QCOMPARE(voices.first().Description(), first);

    QSet<QString> identifiers;
    for (qsizetype i = 0; i < voices.size(); ++i) {
        const SpeechVoice &voice = voices.at(i);
        QVERIFY(!voice.isNull());
        QVERIFY(!voice.language().isEmpty());
        QVERIFY2(!voice.Description().contains(u'_') && voice.Description().at(0).isUpper(),
                 qPrintable(voice.Description()));
        // MBROLA voices need data that is not installed here.
        QVERIFY2(!voice.identifier().startsWith(u"mb/"_s), qPrintable(voice.identifier()));
        // The identifier is what tells voices apart, so a repeat would mean the same voice listed
        // twice.
        QVERIFY(!identifiers.contains(voice.identifier()));
        identifiers.insert(voice.identifier());
        // The first voice is chosen by locale and stands outside the alphabetical order, so the
        // first pair compared is items 1 and 2. With de_DE, German leads and the sorted part
        // starts after it.
        if (i > 1)
            QVERIFY(voices.at(i - 1).Description().compare(voice.Description(),
                                                           Qt::CaseInsensitive) <= 0);
    }

    // A second enumeration hands out the same list.
    QVERIFY(engine->ListVoices());
    // The loop above ran the enumeration to its end, so getting the first voice here shows that
    // ListVoices() starts it over.
    QCOMPARE(engine->NextVoice(), voices.first());
}

// render() speaks through an engine of its own, so the enumeration in this one is not disturbed
// between calls to NextVoice().
void TestSpeechEngine::everyListedVoiceSpeaks()
{
    auto engine = silentEngine();
    QVERIFY(engine->ListVoices());
    int count = 0;
    while (const auto voice = engine->NextVoice()) {
        // A letter and a digit at the fastest rate keep each rendering short, which matters with
        // more than 50 voices. The peak limit is lower than for the full sentence.
        const WavFile wav = render(u"a 1"_s, 10, *voice);
        QVERIFY2(wav.valid && wav.peak() > 1000, qPrintable(voice->Description()));
        ++count;
    }
    // Without this, an empty list would pass, as the loop body would never run.
    QVERIFY(count > 50);
}

void TestSpeechEngine::isDoneFollowsPlayedAudio()
{
    auto engine = silentEngine();
    // An engine that has been given nothing to say counts as done.
    QVERIFY(engine->IsDone());
    const Pacing pacing = speakTimed(*engine, u"Hello there, little bear."_s);
    QVERIFY(!pacing.doneAtOnce);
    QVERIFY(pacing.done);
    QVERIFY(pacing.audioMs > 800);
    // Played in real time: not done before the audio could have been heard.
    QVERIFY2(pacing.inRealTime(20), qPrintable(pacing.describe()));
    const AudioOutput *output = engine->audioOutput();
    // Done must mean that the output has played every sample it was given, not merely that
    // synthesis has ended.
    QCOMPARE(output->playedSamples(), output->writtenSamples());

    // Done again after more text.
    engine->Speak(u"Again."_s);
    // The change must show as soon as Speak() returns; otherwise a caller that polls IsDone()
    // would take the new text for finished.
    QVERIFY(!engine->IsDone());
    QTRY_VERIFY_WITH_TIMEOUT(engine->IsDone(), 20000);
}

void TestSpeechEngine::aCharacterIsSpokenByItsName()
{
    // "?" as text is punctuation, a pause; as a character it is the name
    // espeak-ng's English gives it, "question".
    const auto millisecondsOf = [](const std::function<void(InstalledSpeechEngine &)> &speak) {
        auto engine = silentEngine();
        speak(*engine);
        // Read before the wait, because afterwards IsDone() is true whether or not speech ever
        // started.
        const bool started = !engine->IsDone();
        if (!QTest::qWaitFor([&] { return engine->IsDone(); }, 20000))
            return qint64(-1);
        // Multiplying first keeps the fraction of a second in integer arithmetic: 11025 samples at
        // 22050 a second give 500 ms, where dividing first would give 0.
        const qint64 ms = engine->audioOutput()->writtenSamples() * 1000 / AudioOutput::SampleRate;
        // The sign carries the second finding: a negative length means the engine was done at
        // once. Neither a negative asName nor a negative name can pass the check below, and the -1
        // of a timeout fails there in the same way.
        return started ? ms : -ms;
    };
    const qint64 asText = millisecondsOf([](InstalledSpeechEngine &e) { e.Speak(u"?"_s); });
    const qint64 asName = millisecondsOf([](InstalledSpeechEngine &e) { e.SpeakCharacter(u"?"_s); });
    const qint64 name =
        millisecondsOf([](InstalledSpeechEngine &e) { e.Speak(u"question"_s); });
    // With a name of 600 ms, the character must take between 450 and 750 ms, and over 200 ms more
    // than the text does.
    QVERIFY2(asName > asText + 200 && qAbs(asName - name) < name / 4,
             qPrintable(u"%1 ms as a name, %2 ms as text, %3 ms for its name"_s.arg(asName)
                            .arg(asText)
                            .arg(name)));
    // Whatever follows the first character is not spoken.
    const qint64 twoCharacters =
        millisecondsOf([](InstalledSpeechEngine &e) { e.SpeakCharacter(u"?!"_s); });
    QVERIFY2(qAbs(twoCharacters - asName) < 100, qPrintable(QString::number(twoCharacters)));
}

// The second column says whether the piece should end in a sentence pause. A comma does not earn
// one, while a bare carriage return does.
void TestSpeechEngine::naturalJoins_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<bool>("pause");
    QTest::newRow("word") << u"river"_s << false;
    QTest::newRow("word and space") << u"river "_s << false;
    QTest::newRow("comma") << u"river,"_s << false;
    QTest::newRow("full stop") << u"river."_s << true;
    QTest::newRow("question") << u"river?"_s << true;
    QTest::newRow("exclamation, space after") << u"river! "_s << true;
    QTest::newRow("line break") << u"river\r"_s << true;
}

// Measures the pause as the extra length over the bare word, each spoken by a new engine so that
// nothing said earlier affects it.
void TestSpeechEngine::naturalJoins()
{
    QFETCH(QString, piece);
    QFETCH(bool, pause);
    const auto samplesFor = [](const QString &text) {
        auto engine = silentEngine();
        engine->Speak(text);
        if (!QTest::qWaitFor([&] { return engine->IsDone(); }, 20000))
            return qint64(-1);
        return engine->audioOutput()->writtenSamples();
    };
    const qint64 bare = samplesFor(u"river"_s);
    const qint64 samples = samplesFor(piece);
    // Rules out the -1 of a timeout before the subtraction, where it would look like a plausible
    // difference.
    QVERIFY(bare > 0 && samples > 0);
    // espeak-ng's sentence pause is a few hundred milliseconds.
    const qint64 extraMs = (samples - bare) * 1000 / AudioOutput::SampleRate;
    // The limits leave a gap between 100 and 150 ms, so that small differences in how the word
    // itself is spoken do not decide the result. An extra 6615 samples at 22050 a second are 300
    // ms, a clear pause.
    if (pause)
        QVERIFY2(extraMs > 150, qPrintable(QString::number(extraMs)));
    else
        QVERIFY2(extraMs < 100, qPrintable(QString::number(extraMs)));
}

// Here one engine speaks all the pieces, because the subject is what one piece leaves behind for
// the next. The same "to " is measured after a full sentence and again after "walked ", and both
// must last equally long.
void TestSpeechEngine::noSilenceCarriedIntoAJoin()
{
    auto engine = silentEngine();
    const AudioOutput *output = engine->audioOutput();
    const auto samplesFor = [&](const QString &piece) {
        // The count of written samples grows over the engine's life, so each piece is the
        // difference from the count before it.
        const qint64 before = output->writtenSamples();
        engine->Speak(piece);
        if (!QTest::qWaitFor([&] { return engine->IsDone(); }, 20000))
            return qint64(-1);
        return output->writtenSamples() - before;
    };
    QVERIFY(samplesFor(u"River."_s) > 0);
    const qint64 alone = samplesFor(u"to "_s);
    QVERIFY(samplesFor(u"walked "_s) > 0);
    // espeak-ng ends "to" with a tenth of a second more silence after "walked".
    const qint64 afterWalked = samplesFor(u"to "_s);
    QVERIFY(alone > 0 && afterWalked > 0);
    const qint64 extraMs = (afterWalked - alone) * 1000 / AudioOutput::SampleRate;
    QVERIFY2(qAbs(extraMs) < 20, qPrintable(QString::number(extraMs)));
}

void TestSpeechEngine::pauseSilencesAtOnce()
{
    auto engine = silentEngine();
    engine->Speak(longText());
    const AudioOutput *output = engine->audioOutput();
    QTRY_VERIFY_WITH_TIMEOUT(output->playedSamples() > 0, 10000);
    engine->Pause();
    // Taken after Pause() has returned, and later compared exactly: not one more sample may count
    // as played.
    const qint64 played = output->playedSamples();
    // Pausing does not finish the text, so an engine paused in mid-read goes on reporting that it
    // is not done.
    QVERIFY(!engine->IsDone());

    // Another engine speaks a word meanwhile; by the time it is done, the
    // paused one has played nothing more.
    auto next = silentEngine();
    next->Speak(u"Yes."_s);
    QTRY_VERIFY_WITH_TIMEOUT(next->IsDone(), 20000);
    QCOMPARE(output->playedSamples(), played);
    QVERIFY(!engine->IsDone());

    // Paused while idle: done stays true, and the engine stays quiet.
    next->Pause();
    QVERIFY(next->IsDone());
    next->Speak(u"Never heard."_s);
    // Text given to an engine that is already paused does not make it busy, so a caller waiting
    // for IsDone() is not left hanging.
    QVERIFY(next->IsDone());
}

void TestSpeechEngine::destroyingSilencesAtOnce()
{
    auto old = silentEngine();
    old->Speak(longText());
    QTRY_VERIFY_WITH_TIMEOUT(old->audioOutput()->playedSamples() > 0, 10000);
    // Destroys the engine in mid-speech, with most of its text still unspoken.
    old.reset();

    // Had the old engine gone on speaking, the new one would wait behind its
    // minutes of audio, far beyond this wait.
    auto fresh = silentEngine();
    fresh->Speak(u"Yes."_s);
    QTRY_VERIFY_WITH_TIMEOUT(fresh->IsDone(), 20000);
    const AudioOutput *output = fresh->audioOutput();
    QCOMPARE(output->playedSamples(), output->writtenSamples());
}

void TestSpeechEngine::purgeDropsQueuedText()
{
    auto engine = silentEngine();
    engine->Speak(longText());
    engine->Speak(longText());
    QTRY_VERIFY_WITH_TIMEOUT(engine->audioOutput()->playedSamples() > 0, 10000);
    // The second argument purges: the two long texts are dropped and only this word remains to be
    // spoken.
    engine->Speak(u"Yes."_s, true);
    QVERIFY(!engine->IsDone());
    QTRY_VERIFY_WITH_TIMEOUT(engine->IsDone(), 20000);
    const AudioOutput *output = engine->audioOutput();
    QCOMPARE(output->playedSamples(), output->writtenSamples());
    // Three seconds leave room for the start of the first text and "Yes.", whereas both long texts
    // together would run to about 27 minutes.
    QVERIFY(output->writtenSamples() < AudioOutput::SampleRate * 3);
}

void TestSpeechEngine::speakFileFailsWithoutFile_data()
{
    QTest::addColumn<QString>("path");
    // Tests run as root, which ignores permission bits.
    QTest::newRow("missing folder") << u"/nonexistent-merrivox/speech/out.wav"_s;
    QTest::newRow("inside a regular file") << u"/etc/hostname/out.wav"_s;
}

// A path that cannot be created must be reported by the return value, and the attempt must leave
// nothing behind at that path.
void TestSpeechEngine::speakFileFailsWithoutFile()
{
    QFETCH(QString, path);
    auto engine = silentEngine();
    QVERIFY(!engine->SpeakFile(path, Sentence));
    QVERIFY(!QFile::exists(path));
}

void TestSpeechEngine::speakFileReplacesExistingFile()
{
    const QString path = m_dir.filePath(u"existing.wav"_s);
    {
        // The inner scope closes the file, and so flushes it, before the engine writes to the same
        // path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Longer than any result accepted below, since 2 s of audio are 88200 bytes. Writing over
        // the old file without cutting it would therefore leave old bytes at its end.
        file.write(QByteArray(100000, 'x'));
    }
    auto engine = silentEngine();
    QVERIFY(engine->SpeakFile(path, u"Yes."_s));
    const WavFile wav = WavFile::read(path);
    QVERIFY2(wav.valid, qPrintable(wav.problem));
    QVERIFY(wav.seconds() > 0.2 && wav.seconds() < 2.0);
}

void TestSpeechEngine::progressReportsAndCancels()
{
    // A folder of its own, because the check of its contents below would also find what other
    // tests leave in m_dir.
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"story.wav"_s);
    const QString text = longText();
    auto engine = silentEngine();

    QList<qint64> seen;
    // Progress is counted in QString units of the text, so total must equal its size. A wrong
    // total returns false, which cancels the rendering and fails the check on SpeakFile().
    const auto record = [&](qint64 done, qint64 total) {
        if (total != text.size())
            return false;
        seen.append(done);
        return true;
    };
    QVERIFY(engine->SpeakFile(path, text, 0, false, record));
    QVERIFY(seen.size() >= 2);
    // Sorted allows equal neighbours, so a report may repeat the last position but may never go
    // back.
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    QVERIFY(seen.last() > 0 && seen.last() <= text.size());
    // Keeps the bytes of the finished file, to compare with them after the cancelled attempt.
    const QByteArray finished = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(WavFile::read(path).valid);

    // Cancelled on the second report: the earlier file stays as it was and
    // nothing else is left in the folder.
    int calls = 0;
    // The first call gives 1 < 2 and goes on, the second 2 < 2 and cancels. The doubled text makes
    // any replacement differ from the finished file.
    QVERIFY(!engine->SpeakFile(path, text + text, 0, false,
                               [&](qint64, qint64) { return ++calls < 2; }));
    // Also shows that no further report comes once one has returned false.
    QCOMPARE(calls, 2);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == finished);
    // Hidden files are listed too, so that a leftover temporary file with a leading dot would be
    // noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"story.wav"_s});

    // Cancelled before anything was written: no file at all.
    const QString other = dir.filePath(u"other.wav"_s);
    QVERIFY(!engine->SpeakFile(other, text, 0, false, [](qint64, qint64) { return false; }));
    QVERIFY(!QFile::exists(other));
}

void TestSpeechEngine::oddText_data()
{
    QTest::addColumn<QString>("text");
    // The literal knows its own length, so the text keeps all seven characters, the NUL among
    // them.
    QTest::newRow("NUL") << QString(u"one\0two"_s);
    QTest::newRow("U+001A") << u"one\u001Atwo"_s;
    QTest::newRow("U+00FF") << u"\u00FF\u00FF\u00FF"_s;
    QTest::newRow("emoji") << u"Look \U0001F600 \U0001F43B!"_s;
    QTest::newRow("right to left") << u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627"_s;
    // The first half of a surrogate pair followed by an ordinary letter, which is not valid UTF-16
    // and has no proper UTF-8 form.
    QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + u"x"_s;
    QTest::newRow("markup") << u"<speak>a &amp; b</speak>"_s;
    QTest::newRow("only spaces") << u"   "_s;
    QTest::newRow("empty") << QString();
}

// Each text goes through both the file and the live path. Even with nothing to say, SpeakFile()
// must succeed with a valid file, and live speech must come to an end.
void TestSpeechEngine::oddText()
{
    QFETCH(QString, text);
    auto engine = silentEngine();
    const QString path = m_dir.filePath(u"odd.wav"_s);
    QVERIFY(engine->SpeakFile(path, text));
    QVERIFY(WavFile::read(path).valid);
    engine->Speak(text, false, true);
    QTRY_VERIFY_WITH_TIMEOUT(engine->IsDone(), 20000);
}

void TestSpeechEngine::hugeTextWithoutSpaces()
{
    // 1 << 20 is 1048576 letters in a single word, so the engine never meets a space at which to
    // divide it.
    const QString huge(1 << 20, u'a');
    auto engine = silentEngine();
    engine->Speak(huge);
    // Sound must begin within the wait, long before a word of this size could have been spoken to
    // its end.
    QTRY_VERIFY_WITH_TIMEOUT(engine->audioOutput()->playedSamples() > 0, 20000);
    engine.reset();

    // Rendering it is cancellable too.
    auto renderer = silentEngine();
    const QString path = m_dir.filePath(u"huge.wav"_s);
    int calls = 0;
    // The counter rises only if total and done are in order, since && stops at the first false.
    // Good reports count 1, 2, 3 and the third cancels; a bad one cancels earlier, and the check
    // for exactly 3 calls catches it.
    QVERIFY(!renderer->SpeakFile(path, huge, 0, false, [&](qint64 done, qint64 total) {
        return total == huge.size() && done <= total && ++calls < 3;
    }));
    QCOMPARE(calls, 3);
    QVERIFY(!QFile::exists(path));

    // And the engine is fine afterwards.
    auto after = silentEngine();
    after->Speak(u"Yes."_s);
    QTRY_VERIFY_WITH_TIMEOUT(after->IsDone(), 20000);
}

void TestSpeechEngine::phonemesAsAVoiceOfTheLanguageSaysIt_data()
{
    // A child's spelling by ear and the word meant sound the same.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("meant");
    QTest::newRow("French") << u"fr"_s << u"bato"_s << u"bateau"_s;
    QTest::newRow("US English") << u"en-us"_s << u"fone"_s << u"phone"_s;
    QTest::newRow("Spanish") << u"es"_s << u"baca"_s << u"vaca"_s;
    QTest::newRow("German") << u"de"_s << u"Fater"_s << u"Vater"_s;
    QTest::newRow("Icelandic") << u"is"_s << u"hesdur"_s << u"hestur"_s;
}

// The engine is made for the C locale, so the language passed to phonemes() must choose the voice.
// A misspelling passes when it yields the same phonemes as the word meant.
void TestSpeechEngine::phonemesAsAVoiceOfTheLanguageSaysIt()
{
    QFETCH(QString, language);
    QFETCH(QString, written);
    QFETCH(QString, meant);
    auto engine = silentEngine();
    const QString heard = engine->phonemes(written, language);
    // Needed before the comparison, because two empty results would also be equal.
    QVERIFY(!heard.isEmpty());
    QCOMPARE(heard, engine->phonemes(meant, language));
    // Another language's voice says it otherwise, and one no voice speaks
    // says nothing.
    QVERIFY(engine->phonemes(u"bateau"_s, u"en-us"_s) != engine->phonemes(u"bateau"_s, u"fr"_s));
    QCOMPARE(engine->phonemes(written, u"tlh"_s), QString());
}

void TestSpeechEngine::phonemesComeWhileAReadGoesOn()
{
    // A long read under way does not hold up a spelling suggestion.
    auto engine = silentEngine();
    // Forty sentences are 480 words, nearly three minutes at normal speed, so the read is still
    // going when the phonemes are asked for.
    engine->Speak(QString(Sentence + u' ').repeated(40));
    QVERIFY(!engine->phonemes(u"night"_s, u"en-us"_s).isEmpty());
    // Asking for phonemes must neither finish nor drop the read under way.
    QVERIFY(!engine->IsDone());
    engine->Pause();
}

// Runs the slots under a QCoreApplication, which gives the waits their event loop without needing
// a display.
QTEST_GUILESS_MAIN(TestSpeechEngine)
#include "test_speechengine.moc"
