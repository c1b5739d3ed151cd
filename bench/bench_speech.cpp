// SPDX-License-Identifier: GPL-3.0-or-later
// Speech engine figures: how soon speech starts, how soon the end is noticed,
// how fast a text is rendered to a file, and how long each speed takes.

#include "nullsink.h"
#include "resident.h"
#include "speechengine/installedspeechengine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

// Measures a speech engine on a silent output and on a PulseAudio device, taking latencies from
// the output's own time stamps and durations from the size of the WAV files it writes. Most
// figures come from engines built afresh for each measurement, so that no state carries over. The
// results gather in g_summary, except that the file rendering times wait in g_ours and g_cli until
// main joins them. main has to set g_dir and g_pulse before anything is measured, takes the memory
// figure before the benchmarks run, and prints the summary last.
QTemporaryDir *g_dir = nullptr;
// Set once by main from the result of NullSink::start. When false, (a) and (b) skip their device
// runs and (e) falls back to the silent output.
bool g_pulse = false;
// The keys start with "(a)" to "(g)", so the map's sorting puts the figures in that order whatever
// order they were measured in. Writing a key again replaces its figure.
std::map<std::string, std::string> g_summary;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

std::unique_ptr<InstalledSpeechEngine> engine(AudioOutputKind output, bool flite = false)
{
    InstalledSpeechEngine::Options options;
    options.output = output;
    options.locale = QLocale::c();
    options.flite = flite;
    return std::make_unique<InstalledSpeechEngine>(options);
}

// espeak-ng's US English, then Flite's voices, as the benchmarks set them
// side by side.
const char *const Voices[] = {"gmw/en-US", "flite/slt", "flite/rms", "flite/awb", "flite/kal16"};

// Goes through the whole list and selects the voice whose identifier matches exactly. If none
// matches, the engine comes back with the voice it already had.
std::unique_ptr<InstalledSpeechEngine> engineWithVoice(AudioOutputKind output, const QString &id)
{
    auto speaker = engine(output, true);
    if (speaker->ListVoices()) {
        while (const auto voice = speaker->NextVoice()) {
            if (voice->identifier() == id)
                speaker->Voice(*voice);
        }
    }
    return speaker;
}

// Polls like the program does, but tighter, so that the poll adds nothing.
template<typename Condition>
bool spinUntil(Condition condition, std::chrono::seconds timeout = std::chrono::seconds(30))
{
    const auto end = Clock::now() + timeout;
    // The condition is tested before the clock, so one that already holds returns true without a
    // sleep. False means the timeout passed first.
    while (!condition()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

QString words(int count)
{
    static const QStringList pool =
        QStringLiteral(
            "the little bear walked down to the river every morning to catch a fish for "
            "his breakfast and then he went home to sleep in the warm sun until dinner time "
            "when his mother called him with a loud voice from the edge of the dark forest")
            .split(u' ');
    QString text;
    for (int i = 0; i < count; ++i) {
        text += pool.at(i % pool.size());
        // Every twelfth word ends a sentence, so words(60) is five sentences of twelve and
        // words(20) has a single full stop.
        text += (i % 12 == 11) ? u". "_s : u" "_s;
    }
    return text;
}

AudioOutputKind kindOf(const benchmark::State &state)
{
    return state.range(0) ? AudioOutputKind::Device : AudioOutputKind::Silent;
}

// True tells the caller to return at once, the error being set already. Silent runs, with argument
// 0, are not skipped.
bool skipWithoutDevice(benchmark::State &state)
{
    if (state.range(0) && !g_pulse) {
        state.SkipWithError("no PulseAudio server");
        return true;
    }
    return false;
}

// (a) Speak of a short word until its first audio reaches the output.
void BM_FirstAudio(benchmark::State &state)
{
    if (skipWithoutDevice(state))
        return;
    auto speaker = engine(kindOf(state));
    // One utterance is played to its end before the loop, so that first-use costs of this output
    // stay out of the worst figure.
    speaker->Speak(u"warm up"_s);
    spinUntil([&] { return speaker->IsDone(); });
    double worst = 0;
    for (auto _ : state) {
        // The engine is built before the clock is read, which keeps its construction out of the
        // latency.
        auto fresh = engine(kindOf(state));
        const AudioOutput *output = fresh->audioOutput();
        const auto start = Clock::now();
        fresh->Speak(u"bear"_s);
        if (!spinUntil([&] { return output->firstSampleOut().has_value(); })) {
            state.SkipWithError("no audio");
            return;
        }
        // Uses the moment the output recorded, not the moment the poll noticed it, so the sleeps
        // in spinUntil do not lengthen the figure.
        const double latency = ms(*output->firstSampleOut() - start);
        worst = std::max(worst, latency);
        // Manual time is given in seconds: a latency of 15 ms is passed as 0.015.
        state.SetIterationTime(latency / 1000);
        // Lets the word end before this engine is destroyed and the next one starts.
        spinUntil([&] { return fresh->IsDone(); });
    }
    state.counters["worst_ms"] = worst;
    g_summary[std::string("(a) first audio, worst, ") + (state.range(0) ? "device" : "silent")] =
        QString::number(worst, 'f', 2).toStdString() + " ms (target <= 20)";
}
BENCHMARK(BM_FirstAudio)
    ->ArgName("device")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// (b) How late IsDone turns true after the last sample has played. On the
// silent clock that moment is exact. On the PulseAudio null sink it is read
// off the sink's monitor: when the piece's first loud sample was played there,
// plus the rest of the piece at the sample rate.

// Samples before the first loud one in the piece as espeak-ng renders it.
qint64 quietLead(const QString &piece)
{
    // Uses the same default voice as the engines timed below, so the quiet start found in the file
    // fits what they play.
    auto renderer = engine(AudioOutputKind::Silent);
    const QString path = g_dir->filePath(u"piece.wav"_s);
    if (!renderer->SpeakFile(path, piece))
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Drops the 44-byte WAV header, leaving 16-bit little-endian samples; i below counts samples,
    // not bytes.
    const QByteArray data = file.readAll().sliced(44);
    for (qint64 i = 0; i < data.size() / 2; ++i) {
        if (std::abs(qFromLittleEndian<qint16>(data.constData() + 2 * i)) > MonitorLoud)
            return i;
    }
    return -1;
}

void BM_IsDoneLateness(benchmark::State &state)
{
    if (skipWithoutDevice(state))
        return;
    const QString piece = u"river."_s;
    const qint64 lead = quietLead(piece);
    std::unique_ptr<Monitor> monitor;
    // Made before anything is spoken, and only for the device run. Whether it exists later decides
    // how the end of the piece is worked out.
    if (state.range(0))
        monitor = std::make_unique<Monitor>();
    auto speaker = engine(kindOf(state));
    speaker->Speak(u"warm up"_s);
    spinUntil([&] { return speaker->IsDone(); });
    // Starts far below zero because a lateness can be negative, when IsDone turns true before the
    // computed end.
    double worst = -1e9;
    for (auto _ : state) {
        auto fresh = engine(kindOf(state));
        const AudioOutput *output = fresh->audioOutput();
        const auto spoken = Clock::now();
        fresh->Speak(piece);
        if (!spinUntil([&] { return fresh->IsDone(); })) {
            state.SkipWithError("never done");
            return;
        }
        // Read after the poll returns, so unlike the time in (a) this one includes up to about one
        // poll sleep.
        const auto done = Clock::now();
        Clock::time_point played;
        if (monitor) {
            // The monitor hands on what was played a few milliseconds later.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // Searching from the time of Speak leaves out the warm-up and the pieces of earlier
            // iterations, which the same monitor also heard.
            const auto firstLoud = monitor->soFar().firstLoudAfter(spoken);
            if (!firstLoud || lead < 0) {
                state.SkipWithError("nothing heard on the monitor");
                return;
            }
            // The samples from the first loud one to the end, turned into time. At 22,050 samples
            // a second, 22,050 written with a lead of 2,205 put the end 0.9 s after the first loud
            // sample. Multiplying before dividing keeps the fraction of a second in integer
            // arithmetic.
            played = *firstLoud +
                     std::chrono::nanoseconds((output->writtenSamples() - lead) * 1000000000 /
                                              AudioOutput::SampleRate);
        } else {
            played = *output->lastPointReached();
        }
        const double late = ms(done - played);
        worst = std::max(worst, late);
        // The benchmark gets no negative time, while worst keeps the sign.
        state.SetIterationTime(std::max(late, 0.0) / 1000);
    }
    state.counters["worst_ms"] = worst;
    g_summary[std::string("(b) IsDone after last sample, worst, ") +
              (state.range(0) ? "PulseAudio null sink" : "silent")] =
        QString::number(worst, 'f', 2).toStdString() + " ms (target <= 30)";
}
BENCHMARK(BM_IsDoneLateness)
    ->ArgName("device")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// (c) SpeakFile against the espeak-ng command line on the same 5,000 words.
double g_ours = 0;
// Both times are in milliseconds. Zero means that the benchmark did not run to its end, and main
// then leaves out the comparison.
double g_cli = 0;

QString storyFile()
{
    const QString path = g_dir->filePath(u"story.txt"_s);
    // Written on first use and then reused, so that both sides of the comparison read the same
    // bytes.
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(words(5000).toUtf8());
    }
    return path;
}

void BM_SpeakFile5000Words(benchmark::State &state)
{
    QFile file(storyFile());
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no text");
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    auto renderer = engine(AudioOutputKind::Silent);
    // Names the American voice outright, to match the "-v en-us" given to the command line below.
    renderer->Voice(SpeechVoice(u"gmw/en-US"_s, u"English (America)"_s, u"en-us"_s));
    double best = 1e9;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!renderer->SpeakFile(g_dir->filePath(u"ours.wav"_s), text)) {
            state.SkipWithError("SpeakFile failed");
            return;
        }
        // The fastest run counts. The engine and the text were ready before the clock started, so
        // this is the time of SpeakFile alone.
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    g_ours = best;
    // 16-bit mono at 22,050 Hz takes 44,100 bytes a second. The header is left in here and adds
    // about 1 ms.
    state.counters["audio_s"] = QFileInfo(g_dir->filePath(u"ours.wav"_s)).size() / 44100.0;
}
BENCHMARK(BM_SpeakFile5000Words)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EspeakCommandLine5000Words(benchmark::State &state)
{
    double best = 1e9;
    for (auto _ : state) {
        QElapsedTimer clock;
        // Started before the process is, so program start-up and the reading of the story are part
        // of this time, unlike in the benchmark above.
        clock.start();
        QProcess espeak;
        espeak.start(u"espeak-ng"_s, {u"-v"_s, u"en-us"_s, u"-s"_s, u"175"_s, u"-w"_s,
                                      g_dir->filePath(u"cli.wav"_s), u"-f"_s, storyFile()});
        // Gives up after ten minutes; a run that fails to start or exits with an error ends the
        // benchmark without setting g_cli.
        if (!espeak.waitForFinished(600000) || espeak.exitCode() != 0) {
            state.SkipWithError("espeak-ng failed");
            return;
        }
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    g_cli = best;
    state.counters["audio_s"] = QFileInfo(g_dir->filePath(u"cli.wav"_s)).size() / 44100.0;
}
BENCHMARK(BM_EspeakCommandLine5000Words)->Iterations(3)->Unit(benchmark::kMillisecond);

// (d) One text at each end of the speed scale.
void BM_RateDurations(benchmark::State &state)
{
    const QString text = words(60);
    const int rates[] = {-10, -5, 0, 5, 10};
    double seconds[5] = {};
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            // A new engine for each rate, so that no earlier setting can influence the next.
            auto renderer = engine(AudioOutputKind::Silent);
            renderer->Rate(rates[i]);
            const QString path = g_dir->filePath(u"rate.wav"_s);
            renderer->SpeakFile(path, text);
            seconds[i] = (QFileInfo(path).size() - 44) / 44100.0;
        }
    }
    QString line;
    for (int i = 0; i < 5; ++i) {
        state.counters["rate" + std::to_string(rates[i]) + "_s"] = seconds[i];
        // seconds[2] belongs to rate 0 and is the divisor for each ratio: 30 s against 20 s at
        // rate 0 prints as x1.50.
        line += u"%1: %2 s (x%3)  "_s.arg(rates[i])
                    .arg(seconds[i], 0, 'f', 2)
                    .arg(seconds[i] / seconds[2], 0, 'f', 2);
    }
    g_summary["(d) 60 words by rate (duration, x rate 0)"] = line.trimmed().toStdString();
}
BENCHMARK(BM_RateDurations)->Iterations(1)->Unit(benchmark::kMillisecond);

// (e) The first audio of a sentence, for each voice.
void BM_VoiceFirstAudio(benchmark::State &state)
{
    const QString voice = QString::fromLatin1(Voices[state.range(0)]);
    const QString sentence = u"The little bear walked down to the river to catch a fish."_s;
    // Without a PulseAudio server this benchmark still runs, on the silent output, and its summary
    // line says which was used.
    const AudioOutputKind kind = g_pulse ? AudioOutputKind::Device : AudioOutputKind::Silent;
    {
        // The inner block destroys the warm-up engine before the first timed one is built.
        auto warm = engineWithVoice(kind, voice);
        warm->Speak(u"warm up"_s);
        spinUntil([&] { return warm->IsDone(); });
    }
    std::vector<double> latencies;
    for (auto _ : state) {
        // Listing and choosing the voice happen here, before the clock is read, so they are not
        // part of the latency.
        auto fresh = engineWithVoice(kind, voice);
        const AudioOutput *output = fresh->audioOutput();
        const auto start = Clock::now();
        fresh->Speak(sentence);
        if (!spinUntil([&] { return output->firstSampleOut().has_value(); })) {
            state.SkipWithError("no audio");
            return;
        }
        latencies.push_back(ms(*output->firstSampleOut() - start));
        state.SetIterationTime(latencies.back() / 1000);
        // Does not wait for the rest of the sentence, as only its first audio matters; the engine
        // goes away at the end of the iteration.
        fresh->Pause();
    }
    // Sorting gives the median by index and the worst as the last element. With ten latencies,
    // index 5 is the sixth smallest, the upper of the middle two.
    std::sort(latencies.begin(), latencies.end());
    g_summary["(e) first audio of a sentence, " + voice.toStdString() +
              (g_pulse ? ", device" : ", silent")] =
        QString::number(latencies[latencies.size() / 2], 'f', 1).toStdString() + " ms median, " +
        QString::number(latencies.back(), 'f', 1).toStdString() + " ms worst (target <= 50)";
}
BENCHMARK(BM_VoiceFirstAudio)
    ->ArgName("voice")
    ->DenseRange(0, 4)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// (f) Words per minute at both ends of the speed scale and at 0, for each
// voice, against espeak-ng's.
void BM_VoiceRates(benchmark::State &state)
{
    constexpr int Words = 60;
    const QString text = words(Words);
    const int rates[] = {-10, 0, 10};
    // Words per minute of the first voice at each rate, the divisor for the other voices. It works
    // only while espeak-ng's voice comes first in Voices.
    std::map<int, double> espeak;
    for (auto _ : state) {
        for (const char *id : Voices) {
            QString line;
            for (const int rate : rates) {
                auto renderer = engineWithVoice(AudioOutputKind::Silent, QString::fromLatin1(id));
                renderer->Rate(rate);
                const QString path = g_dir->filePath(u"voice-rate.wav"_s);
                renderer->SpeakFile(path, text);
                const double seconds = (QFileInfo(path).size() - 44) / 44100.0;
                // 60 words in 20 s give 180 words per minute. A file that is missing or holds only
                // a header gives 0 instead of a division by zero or a negative speed.
                const double perMinute = seconds > 0 ? Words * 60 / seconds : 0;
                // Comparing pointers is enough, because id is itself taken from Voices.
                if (id == Voices[0])
                    espeak[rate] = perMinute;
                line += u"%1: %2 wpm (x%3)  "_s.arg(rate)
                            .arg(perMinute, 0, 'f', 0)
                            .arg(espeak[rate] > 0 ? perMinute / espeak[rate] : 0, 0, 'f', 2);
            }
            g_summary[std::string("(f) words per minute, ") + id + " (x espeak-ng's)"] =
                line.trimmed().toStdString();
        }
    }
}
BENCHMARK(BM_VoiceRates)->Iterations(1)->Unit(benchmark::kMillisecond);

// (g) What a Flite voice adds to the memory the program holds with espeak-ng;
// measured first, before either has spoken in this process.
void measureVoiceMemory()
{
    // This engine stays alive until the function returns, so both readings include it and their
    // difference is what came with the second engine.
    auto espeakOnly = engine(AudioOutputKind::Silent);
    espeakOnly->Speak(words(20));
    spinUntil([&] { return espeakOnly->IsDone(); });
    const qint64 withEspeak = residentBytes();
    auto flite = engineWithVoice(AudioOutputKind::Silent, u"flite/slt"_s);
    flite->Speak(words(20));
    spinUntil([&] { return flite->IsDone(); });
    const qint64 withFlite = residentBytes();
    g_summary["(g) resident memory: espeak-ng / with a Flite voice speaking"] =
        QString::number(withEspeak / 1e6, 'f', 1).toStdString() + " / " +
        QString::number(withFlite / 1e6, 'f', 1).toStdString() + " MB: +" +
        QString::number((withFlite - withEspeak) / 1e6, 'f', 1).toStdString() +
        " MB (target <= 40)";
}

} // namespace

int main(int argc, char **argv)
{
    // Lives until main returns, since the benchmarks reach it through g_dir.
    QTemporaryDir dir;
    g_dir = &dir;
    NullSink::isolate(dir.path());

    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_pulse = NullSink::start();
    if (!engine(AudioOutputKind::Silent)->Handle()) {
        std::fprintf(stderr, "espeak-ng could not start\n");
        return 1;
    }
    measureVoiceMemory();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Put together here because it needs two benchmarks, and a filter may have left one out. 1,200
    // ms against 1,000 ms gives a ratio of 1.20.
    if (g_ours > 0 && g_cli > 0)
        g_summary["(c) SpeakFile 5,000 words vs espeak-ng -w"] =
            QStringLiteral("%1 ms vs %2 ms, ratio %3 (target <= 1.2)")
                .arg(g_ours, 0, 'f', 0)
                .arg(g_cli, 0, 'f', 0)
                .arg(g_ours / g_cli, 0, 'f', 2)
                .toStdString();
    std::printf("\nSpeech engine figures\n");
    for (const auto &[what, figure] : g_summary)
        std::printf("  %-58s %s\n", what.c_str(), figure.c_str());
    if (!g_pulse)
        std::printf("  (no PulseAudio server could be started: device figures skipped)\n");
    if (g_pulse)
        NullSink::stop();
    return 0;
}
