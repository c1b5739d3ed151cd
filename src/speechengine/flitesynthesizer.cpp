// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/flitesynthesizer.h"

#include "speechengine/audiooutput.h"
#include "speechengine/fliteglue.h"
#include "speechengine/flitetext.h"
#include "speechengine/speechtrial.h"
#include "speechengine/timestretch.h"

#include <QByteArrayView>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct KnownVoice
{
    const char *name;
    // Short enough to be read whole in the voice list at its design size in
    // the program's font, what a parent needs first: that it is Flite, which
    // voice, its accent and whether a woman or a man speaks. (awb's
    // "Scottish man" would not fit; its voice tells.)
    const char *description;
    // What the list called it before, as a preferences file may have saved it.
    const char *former;
    // The voice's own pace against espeak-ng's at the same speed: its words
    // per minute over espeak-ng's on the same text (bench_speech, (f)).
    double pace;
};

// kal (8 kHz) is left out: a telephone's bandwidth, plainly worse than these.
constexpr KnownVoice Known[] = {
    {"slt", "Flite slt, US woman", "Flite slt, female, US", 0.93},
    {"rms", "Flite rms, US man", "Flite rms, male, US", 0.79},
    {"awb", "Flite awb, Scottish", "Flite awb, male, Scottish", 0.96},
    {"kal16", "Flite kal16, US man", "Flite kal16, male, US", 1.07},
};

const QString Prefix = u"flite/"_s;

// One part's synthesis: its words' places, the leading pause dropped, and
// Flite's audio brought to our rate.
struct Part
{
    Part(const FliteText &converted, qsizetype at, QByteArray part, bool pauseAtEnd,
         const Synthesizer::Sink &out, const Synthesizer::WordSink &wordsOut,
         const std::atomic<bool> &stop, qint64 start)
        : text(converted)
        , begin(at)
        , ascii(std::move(part))
        , endPause(pauseAtEnd)
        , sink(out)
        , words(wordsOut)
        , cancelled(stop)
        , startSample(start)
        , silent(std::lower_bound(text.silentWords.begin(), text.silentWords.end(),
                                  text.codePointAt(begin)))
    {}

    const FliteText &text;
    qsizetype begin; // byte of text.ascii where the part starts
    QByteArray ascii;
    bool endPause;
    const Synthesizer::Sink &sink;
    const Synthesizer::WordSink &words;
    const std::atomic<bool> &cancelled;
    qint64 startSample; // ours, where the part begins in what the synthesis gave
    std::vector<qint64>::const_iterator silent; // the next word Flite does not say

    struct Token
    {
        qint64 codePoint;
        double start;
    };
    std::vector<Token> tokens;
    qsizetype cursor = 0;
    double lastEnd = 0;

    std::optional<TimeStretch> resample;
    int rate = 0;
    qint64 in = 0;   // Flite's samples seen
    qint64 from = 0; // the first of them kept
    qint64 until = 0; // kept up to here (exclusive)
    qint64 kept = 0;

    void token(const char *name, double start)
    {
        const QByteArray word(name);
        const qsizetype at = word.isEmpty() ? -1 : ascii.indexOf(word, cursor);
        if (at < 0)
            return;
        cursor = at + word.size();
        tokens.push_back({text.codePointAt(begin + at), start});
    }

    bool audio(const short *samples, int count, int sampleRate)
    {
        if (!resample) {
            rate = sampleRate;
            const double lead = tokens.empty() ? 0 : std::max(0.0, tokens.front().start - 0.01);
            from = std::llround(lead * rate);
            // A part with no word Flite says (signs, an emoji and a full stop)
            // would be silence alone.
            until = lastEnd <= 0 ? 0
                    : endPause   ? std::numeric_limits<qint64>::max()
                                 : std::llround((lastEnd + 0.01) * rate);
            resample.emplace(1.0, double(rate) / AudioOutput::SampleRate, rate, sink);
            if (words)
                tellWords();
        }
        if (cancelled.load())
            return false;
        const qint64 first = std::max(in, from);
        const qint64 last = std::min(in + count, until);
        in += count;
        if (last <= first)
            return true;
        kept += last - first;
        return resample->write(samples + (first - (in - count)), qsizetype(last - first));
    }

    // Each word's first sample in our count; a word Flite does not say at
    // all begins where the next one does, so that it takes no time.
    void tellWords()
    {
        const auto ours = [&](double seconds) {
            return startSample +
                   std::llround((seconds * rate - from) * AudioOutput::SampleRate / rate);
        };
        for (const Token &token : tokens) {
            tellSilent(token.codePoint, ours(token.start));
            words(token.codePoint, ours(token.start));
        }
    }

    // Those after the last word said begin where the part's audio ends:
    // the pause after a sentence belongs to its last spoken word.
    void tellSilentAtEnd()
    {
        if (words)
            tellSilent(text.codePointAt(begin + ascii.size()), startSample + ourSamples());
    }

    void tellSilent(qint64 before, qint64 sample)
    {
        for (; silent != text.silentWords.end() && *silent < before; ++silent)
            words(*silent, sample);
    }

    // Our samples this part gave.
    qint64 ourSamples() const
    {
        return rate ? std::llround(double(kept) * AudioOutput::SampleRate / rate) : 0;
    }
};

merrivox_flite_listener listenerFor(Part &part)
{
    merrivox_flite_listener listener{};
    listener.data = &part;
    listener.audio = [](void *data, const short *samples, int count, int rate) {
        return static_cast<Part *>(data)->audio(samples, count, rate) ? 1 : 0;
    };
    listener.token = [](void *data, const char *name, const char *, double start) {
        static_cast<Part *>(data)->token(name, start);
    };
    listener.end = [](void *data, double lastWordEnd) {
        static_cast<Part *>(data)->lastEnd = lastWordEnd;
    };
    return listener;
}

// English names of the signs a child types, for a voice that reads no signs.
QByteArray signName(char c)
{
    switch (c) {
    case '.': return "full stop";
    case ',': return "comma";
    case '?': return "question mark";
    case '!': return "exclamation mark";
    case '\'': return "apostrophe";
    case '"': return "quote";
    case '-': return "dash";
    case ':': return "colon";
    case ';': return "semicolon";
    case '(': return "open bracket";
    case ')': return "close bracket";
    case '/': return "slash";
    case '@': return "at";
    case '&': return "and";
    case '+': return "plus";
    case '=': return "equals";
    default: return {};
    }
}

} // namespace

std::unique_ptr<FliteSynthesizer> FliteSynthesizer::create()
{
    if (merrivox_flite_init() != 0)
        return {};
    std::unique_ptr<FliteSynthesizer> synthesizer(new FliteSynthesizer);
    for (const KnownVoice &known : Known) {
        cst_voice *voice = merrivox_flite_voice(known.name);
        if (!voice)
            continue;
        const QString identifier = Prefix + QLatin1StringView(known.name);
        synthesizer->m_voices.insert(identifier, {voice, known.pace});
        synthesizer->m_list.append(SpeechVoice(identifier, QString::fromUtf8(known.description),
                                               u"en-us"_s, {QString::fromUtf8(known.former)}));
    }
    if (synthesizer->m_list.isEmpty())
        return {};
    return synthesizer;
}

FliteSynthesizer::Voice FliteSynthesizer::voiceFor(const QString &identifier) const
{
    return m_voices.value(identifier, m_voices.value(m_list.first().identifier()));
}

double FliteSynthesizer::durationStretch(int rate, double pace)
{
    // The same steps as espeak-ng's words per minute: a third of the speed at
    // -10, three times at 10, with the same little extra above 0, from the
    // voice's own pace brought to espeak-ng's.
    rate = std::clamp(rate, -10, 10);
    const double faster = std::pow(3.0, rate / 10.0) * (rate > 0 ? 1.0 + 0.01 * rate : 1.0);
    return pace / faster;
}

bool FliteSynthesizer::synthesize(const QString &text, const SpeechSettings &settings,
                                  bool endPause, const Sink &sink,
                                  const std::atomic<bool> &cancelled,
                                  std::atomic<qint64> *position, const WordSink &words)
{
    const Voice voice = voiceFor(settings.voice);
    const double stretch = durationStretch(settings.rate, voice.pace);
    const FliteText converted = FliteText::from(text);
    const auto spans = converted.parts();
    qint64 ourSamples = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const auto [begin, end, pause] = spans[i];
        if (position)
            position->store(converted.codePointAt(begin));
        const bool last = i + 1 == spans.size();
        Part part(converted, begin, converted.ascii.mid(begin, end - begin),
                  last ? endPause : pause, sink, words, cancelled, ourSamples);
        if (!part.ascii.trimmed().isEmpty()) {
            const merrivox_flite_listener listener = listenerFor(part);
            const int status =
                merrivox_flite_speak(voice.voice, part.ascii.constData(), stretch, &listener);
            if (status != 0 || cancelled.load() || (part.resample && !part.resample->finish()))
                return false;
        }
        part.tellSilentAtEnd();
        ourSamples += part.ourSamples();
    }
    return true;
}

bool FliteSynthesizer::synthesizeCharacter(char32_t character, const SpeechSettings &settings,
                                           const Sink &sink, const std::atomic<bool> &cancelled)
{
    const QByteArray ascii = FliteText::from(QString::fromUcs4(&character, 1)).ascii.trimmed();
    if (ascii.isEmpty())
        return true;
    QByteArray said = ascii;
    if (ascii.size() == 1 && !QChar::isLetterOrNumber(char32_t(ascii.at(0))))
        said = signName(ascii.at(0));
    if (said.isEmpty())
        return true;
    return synthesize(QString::fromLatin1(said), settings, false, sink, cancelled, nullptr, {});
}

bool FliteSynthesizer::voicesSpeak()
{
    return passesSpeechTrial({u"flite"_s}, 60s);
}

bool FliteSynthesizer::voicesSpeakHere()
{
    const auto trial = create();
    if (!trial)
        return false;
    const std::atomic<bool> cancelled{false};
    const Sink discard = [](const qint16 *, qsizetype) {
        return true;
    };
    for (const SpeechVoice &voice : trial->voices()) {
        if (!trial->synthesize(u"a"_s, {voice.identifier(), 0}, true, discard, cancelled, nullptr,
                               {}))
            return false;
    }
    return true;
}

FliteWorker FliteWorker::acquire()
{
    static std::mutex mutex;
    static std::optional<FliteWorker> running;
    std::lock_guard lock(mutex);
    if (running)
        return *running;
    running.emplace();
    if (!FliteSynthesizer::voicesSpeak())
        return *running;
    QList<SpeechVoice> voices;
    // Made on the worker's thread; start() waits for it.
    running->worker = SpeechWorker::start([&voices]() -> std::unique_ptr<Synthesizer> {
        auto synthesizer = FliteSynthesizer::create();
        if (synthesizer)
            voices = synthesizer->voices();
        return synthesizer;
    });
    running->voices = running->worker ? voices : QList<SpeechVoice>();
    return *running;
}
