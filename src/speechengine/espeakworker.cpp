// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/espeakworker.h"

#include "speechengine/audiooutput.h"
#include "speechengine/speechrate.h"
#include "speechengine/stderrcapture.h"
#include "speechengine/timestretch.h"

#include <QFile>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <espeak-ng/espeak_ng.h>
#include <optional>

namespace {

// espeak-ng's notes on the voices it finds ("Full dictionary is not
// installed for 'be'"): shown with QT_LOGGING_RULES="merrivox.espeak.info=true".
Q_LOGGING_CATEGORY(lcEspeak, "merrivox.espeak", QtWarningMsg)

// Short buffers, so that the first sound comes out within milliseconds.
constexpr int BufferMilliseconds = 20;
// Tried by applyVoice when the voice asked for is unknown or does not load; ESPEAKNG_DEFAULT_VOICE
// comes after it.
const char *const FallbackVoice = "gmw/en-US";

// The synthesis under way; only the worker thread touches it.
struct Synthesis
{
    std::function<bool(const qint16 *, qsizetype)> sink;
    // Points to the caller's flag, read again at each callback, so a cancel from another thread
    // takes effect at the next buffer.
    const std::atomic<bool> *cancelled = nullptr;
    std::atomic<qint64> *position = nullptr;
    std::function<void(qint64, qint64)> word;
    // Our samples per sample of espeak-ng's.
    double wordScale = 1;
    bool aborted = false;
};

// The link from synthesizeWith to the callback, which espeak-ng calls without a pointer of ours.
// It is set only while call() runs; at other times it is null and the callback does nothing.
Synthesis *s_synthesis = nullptr;

// Runs inside call(), on the same thread. Events are handled before the samples that came with
// them, so a word is told before its buffer reaches the sink.
int synthCallback(short *wav, int count, espeak_EVENT *events)
{
    Synthesis *synthesis = s_synthesis;
    if (!synthesis)
        return 0;
    if ((synthesis->position || synthesis->word) && events) {
        for (const espeak_EVENT *event = events; event->type != espeakEVENT_LIST_TERMINATED;
             ++event) {
            const bool word = event->type == espeakEVENT_WORD;
            // espeak-ng counts characters from 1 and ours start at 0: text_position 5 is stored as
            // 4, and 0 stays 0 instead of becoming -1.
            if (synthesis->position && (word || event->type == espeakEVENT_SENTENCE))
                synthesis->position->store(std::max<qint64>(0, event->text_position - 1));
            if (word && synthesis->word)
                synthesis->word(event->text_position - 1,
                                std::llround(event->sample * synthesis->wordScale));
        }
    }
    // Returning 1 makes espeak-ng abandon the text at once.
    if (synthesis->cancelled->load() || (wav && count > 0 && !synthesis->sink(wav, count))) {
        // Lets synthesizeWith report failure whatever status call() returns after being abandoned.
        synthesis->aborted = true;
        return 1;
    }
    return 0;
}

} // namespace

// The first call that succeeds decides the data for the whole process: later calls get a copy
// sharing the same worker, even with another dataPath. A failure is not remembered, so the next
// call tries again from the start.
EspeakWorker EspeakWorker::acquire(const QString &dataPath)
{
    static std::mutex mutex;
    static EspeakWorker running;
    if (!dataPath.isEmpty() && !EspeakVoices::hasData(dataPath))
        return {};
    std::lock_guard lock(mutex);
    if (running.worker)
        return running;
    // Done with the mutex held, so that two engines starting together run one trial: the second
    // waits, then finds the worker running.
    if (!EspeakSynthesizer::dataSpeaks(dataPath))
        return {};
    // Filled by the lambda on the worker's thread and read here only after start() has returned.
    QList<EspeakVoiceInfo> voices;
    // Made on the worker's thread; start() waits for it.
    auto worker = SpeechWorker::start([&]() -> std::unique_ptr<Synthesizer> {
        auto synthesizer = EspeakSynthesizer::create(dataPath);
        if (synthesizer)
            voices = synthesizer->voices();
        return synthesizer;
    });
    if (!worker)
        return {};
    running = {std::move(worker), std::move(voices)};
    return running;
}

std::unique_ptr<EspeakSynthesizer> EspeakSynthesizer::create(const QString &dataPath)
{
    // The destructor ends espeak-ng only if m_initialised was set, so dropping this object after a
    // failed initialise() is harmless to the cleanup done there.
    std::unique_ptr<EspeakSynthesizer> synthesizer(new EspeakSynthesizer);
    if (!synthesizer->initialise(dataPath))
        return {};
    {
        // Listing the voices loads each, and espeak-ng prints a note for each
        // voice whose full dictionary is missing; anything else still prints.
        const StandardErrorCapture notes(&EspeakSynthesizer::passOn);
        // Must be filled before any synthesis, since applyVoice accepts only voices in this list.
        // speakable() leaves the voice unset, which agrees with m_currentVoice still being empty.
        synthesizer->m_voices = EspeakVoices::speakable();
    }
    return synthesizer;
}

void EspeakSynthesizer::passOn(const QByteArray &line)
{
    if (line.startsWith("Full dictionary is not installed for"))
        qCInfo(lcEspeak, "%s", line.constData());
    else
        std::fprintf(stderr, "%s\n", line.constData());
}

EspeakSynthesizer::~EspeakSynthesizer()
{
    if (m_initialised)
        espeak_ng_Terminate();
}

bool EspeakSynthesizer::initialise(const QString &dataPath)
{
    const QByteArray path = QFile::encodeName(dataPath);
    espeak_ng_InitializePath(path.isEmpty() ? nullptr : path.constData());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    if (status != ENS_OK) {
        espeak_ng_PrintStatusCodeMessage(status, stderr, context);
        espeak_ng_ClearErrorContext(&context);
        return false;
    }
    // Synchronous mode delivers the audio through the callback before the synthesis call returns;
    // s_synthesis, set only for that time, depends on it. At 22,050 Hz, 20 ms is 441 samples.
    status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, BufferMilliseconds, nullptr);
    if (status != ENS_OK) {
        // m_initialised is still false here, so the destructor would not end what
        // espeak_ng_Initialize started.
        espeak_ng_Terminate();
        return false;
    }
    espeak_SetSynthCallback(&synthCallback);
    m_initialised = true;
    return true;
}

// True when some voice is set, not necessarily the one asked for: a fallback counts as success.
bool EspeakSynthesizer::applyVoice(const QString &identifier)
{
    if (identifier == m_currentVoice)
        return true;
    // Only voices known to work: a broken one can crash espeak-ng, and one
    // that fails to load leaves espeak-ng with a broken one.
    const bool known = std::any_of(m_voices.cbegin(), m_voices.cend(), [&](const auto &voice) {
        return voice.identifier == identifier;
    });
    // The test of known comes first, so an unknown name never reaches espeak-ng.
    const bool loaded =
        known && espeak_ng_SetVoiceByName(identifier.toUtf8().constData()) == ENS_OK;
    if (!loaded && espeak_ng_SetVoiceByName(FallbackVoice) != ENS_OK &&
        espeak_ng_SetVoiceByName(ESPEAKNG_DEFAULT_VOICE) != ENS_OK) {
        // Forgets the voice, so that the next request does not take the early return with no
        // usable voice set.
        m_currentVoice.clear();
        return false;
    }
    // Holds the name asked for even when a fallback was loaded, so the pieces that follow with the
    // same name do not try the failing voice again.
    m_currentVoice = identifier;
    return true;
}

QString EspeakSynthesizer::phonemes(const QString &text, const QString &language)
{
    // The whole tag must match, apart from case: "en" does not find a voice that has only "en-us".
    const auto voice = std::find_if(m_voices.cbegin(), m_voices.cend(), [&](const auto &each) {
        return std::any_of(each.languages.cbegin(), each.languages.cend(), [&](const auto &own) {
            return own.tag.compare(language, Qt::CaseInsensitive) == 0;
        });
    });
    if (voice == m_voices.cend() || !applyVoice(voice->identifier))
        return {};
    // Must outlive the loop, as rest points into its bytes.
    const QByteArray utf8 = text.toUtf8();
    const void *rest = utf8.constData();
    QByteArray said;
    // One clause a call; the last leaves rest null.
    while (rest) {
        const char *clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
        if (!clause)
            break;
        // An empty clause adds no space, so "a", "" and "b" give "a b".
        if (!said.isEmpty() && *clause)
            said += ' ';
        said += clause;
    }
    return QString::fromUtf8(said).trimmed();
}

bool EspeakSynthesizer::synthesize(const QString &text, const SpeechSettings &settings,
                                   bool endPause, const Sink &sink,
                                   const std::atomic<bool> &cancelled,
                                   std::atomic<qint64> *position, const WordSink &words)
{
    const QByteArray utf8 = text.toUtf8();
    const unsigned int flags = espeakCHARS_UTF8 | (endPause ? espeakENDPAUSE : 0);
    return synthesizeWith(settings, sink, cancelled, position, words, [&] {
        // The size counts the closing zero byte: "a" is passed as 2. Positions are in characters,
        // not UTF-8 bytes, which is what the callback's positions rely on.
        return int(espeak_ng_Synthesize(utf8.constData(), std::size_t(utf8.size()) + 1, 0,
                                        POS_CHARACTER, 0, flags, nullptr, nullptr));
    });
}

bool EspeakSynthesizer::synthesizeCharacter(char32_t character, const SpeechSettings &settings,
                                            const Sink &sink, const std::atomic<bool> &cancelled)
{
    // espeak-ng names the character as the voice's language names it.
    return synthesizeWith(settings, sink, cancelled, nullptr, {}, [character] {
        return int(espeak_ng_SpeakCharacter(wchar_t(character)));
    });
}

// Voice and speed go first, then the sink is chosen, and only then is call() run. The voice and
// speed stay set in espeak-ng afterwards, so each synthesis applies its own.
bool EspeakSynthesizer::synthesizeWith(const SpeechSettings &settings, const Sink &sink,
                                       const std::atomic<bool> &cancelled,
                                       std::atomic<qint64> *position, const WordSink &words,
                                       const std::function<int()> &call)
{
    if (!applyVoice(settings.voice))
        return false;
    const SpeechSpeed speed = speechSpeed(settings.rate);
    espeak_ng_SetParameter(espeakRATE, speed.wordsPerMinute, 0);

    Synthesis synthesis;
    synthesis.cancelled = &cancelled;
    synthesis.position = position;
    synthesis.word = words;
    std::optional<TimeStretch> stretch;
    const int sampleRate = espeak_ng_GetSampleRate();
    // At a stretch of 2 and 22,050 Hz the scale is 0.5, so a word at espeak-ng's sample 1000
    // begins at our 500. At 16,000 Hz without stretch it is about 1.378.
    synthesis.wordScale = double(AudioOutput::SampleRate) / (speed.stretch * sampleRate);
    // When neither speed nor sample rate needs changing, the samples go straight to the caller's
    // sink.
    if (speed.stretch != 1.0 || sampleRate != AudioOutput::SampleRate) {
        stretch.emplace(speed.stretch, double(sampleRate) / AudioOutput::SampleRate, sampleRate,
                        sink);
        synthesis.sink = [&stretch](const qint16 *samples, qsizetype count) {
            return stretch->write(samples, count);
        };
    } else {
        synthesis.sink = sink;
    }

    s_synthesis = &synthesis;
    const int status = call();
    // synthesis lives on this stack frame, so the pointer must not outlast the call.
    s_synthesis = nullptr;

    if (synthesis.aborted || status != ENS_OK)
        return false;
    // Reached only after a complete synthesis; an abandoned one returns above without finishing
    // the stretch.
    return !stretch || stretch->finish();
}

