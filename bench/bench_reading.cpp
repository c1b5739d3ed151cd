// Reading figures, through the main window, the espeak-ng engine and the
// PulseAudio null sink, whose monitor is recorded: how soon "Read From Start"
// is heard, the silence that reading word by word adds between words, how
// long word mode lasts against the whole text read at once and whether its
// comma pauses stay, how close each highlight comes to its piece's first
// sound, and what reading a long text costs.

#include "mainwindow/windowmain.h"
#include "nullsink.h"
#include "speechengine/espeakspeechengine.h"
#include "platform/qtdialogs.h"
#include "speechengine/speechrate.h"
#include "speechengine/speechtext.h"
#include "platform/textarea.h"
#include "resident.h"
#include "speech/readaloud.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <espeak-ng/espeak_ng.h>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// The engine's output, the monitor's recording and the child's rendering share this rate, so a
// sample index from one converts to milliseconds by the same factor as in the others. The
// assertion below stops the build if the output and the monitor ever differ.
constexpr qint64 Rate = AudioOutput::SampleRate;
static_assert(Rate == MonitorRate);
// Silence is found on 5 ms frames whose RMS stays below this (-50 dBFS);
// espeak-ng's quietest fricatives stay above it.
constexpr qint64 FrameSamples = Rate * 5 / 1000;
// In 16-bit sample units: 20 * log10(100 / 32768) is about -50.3 dBFS.
constexpr double QuietRms = 100;
const QString Voice = u"gmw/en-US"_s;

// The values are rows of ListboxHighlightText and also index the modes array in BM_FirstSound, so
// a change of order has to be made in the list, here and there together.
enum Row { HighlightSentence = 0, HighlightWord = 1, NoHighlight = 2 };

const QString Paragraph =
    u"The little bear woke up early. He wanted honey for his breakfast, so he walked to "
    u"the old tree by the river. A busy bee was sitting on a yellow flower. Can I have "
    u"some honey, please? asked the bear. The bee smiled and said yes!"_s;

// Being a map, it prints in key order, so the digit that opens each key groups the figures
// whatever order the benchmarks ran in. Writing a key again replaces its earlier figure.
std::map<std::string, std::string> g_summary;
// Set by main() while its window lives and null otherwise. The benchmarks and helpers use it
// unchecked, so they may run only in between.
WindowMain *g_window = nullptr;
bool g_pulse = false;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Takes a copy because it sorts. For an even count it averages the two middle values: 4, 1, 3, 2
// sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double mean(const std::vector<double> &values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

double largest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double smallest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

std::string figure(double value, int decimals = 1)
{
    return QString::number(value, 'f', decimals).toStdString();
}

// Runs the window's event loop until done() holds, at most timeoutMs.
template<typename Condition> bool runUntil(Condition done, int timeoutMs)
{
    // The condition is asked from a timer inside a nested event loop, so the window's own timers
    // and signals go on working during the wait. A plain waiting loop would stall the reading it
    // waits for.
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // The loop is the context object, so a timeout still pending when the loop goes out of scope
    // is dropped with it.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // Asked once before the loop starts, so a condition that already holds costs no timer tick.
    if (!done()) {
        check.start(1);
        loop.exec();
    }
    // Asked again because the loop also ends on the timeout; false therefore means that time ran
    // out.
    return done();
}

void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Notes each moment the output hands more audio to the device, so that every
// piece's first sample out can be found afterwards.
class OutputWatch final
{
public:
    explicit OutputWatch(const AudioOutput *output)
    {
        // The thread starts in the constructor's body, when the other members already exist. It
        // polls the output's sample count and notes the time whenever that has changed, so output
        // must not be null and must outlive this object.
        m_thread = std::thread([this, output] {
            qint64 last = output->playedSamples();
            // A limit on the polling: moments later than ten minutes after the start are not
            // noted.
            const auto end = Clock::now() + 10min;
            while (!m_stop.load() && Clock::now() < end) {
                const qint64 played = output->playedSamples();
                if (played != last) {
                    std::lock_guard lock(m_mutex);
                    // One thread appends times from a steady clock, so the list stays in ascending
                    // order, which the binary search in firstOutAfter() needs.
                    m_handed.push_back(Clock::now());
                    last = played;
                }
                std::this_thread::sleep_for(100us);
            }
        });
    }
    ~OutputWatch()
    {
        // The flag has to be set before the join, or the join would wait for the ten-minute limit.
        // The thread sees it after its current short sleep.
        m_stop.store(true);
        m_thread.join();
    }
    Q_DISABLE_COPY_MOVE(OutputWatch)

    std::optional<Clock::time_point> firstOutAfter(Clock::time_point t) const
    {
        std::lock_guard lock(m_mutex);
        // Finds the first moment strictly later than t. With moments at 10, 20 and 30 ms, t = 20
        // gives 30, and t = 30 gives nothing.
        const auto next = std::upper_bound(m_handed.begin(), m_handed.end(), t);
        return next == m_handed.end() ? std::nullopt : std::optional(*next);
    }

private:
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<Clock::time_point> m_handed;
    std::thread m_thread;
};

// Looked up from the window each time instead of being kept. It is null when the window's engine
// is not an EspeakSpeechEngine.
const AudioOutput *currentOutput()
{
    const auto *engine = dynamic_cast<const EspeakSpeechEngine *>(g_window->w.get());
    return engine ? engine->audioOutput() : nullptr;
}

void chooseVoice()
{
    // Entry 0 of Voices has no row in the list box, so entry i stands in row i - 1: a match at
    // entry 3 selects row 2. Without a match the selection stays as it was.
    for (qsizetype i = 1; i < g_window->Voices.size(); ++i) {
        if (g_window->Voices.at(i).identifier() == Voice)
            g_window->ListboxVoices->setCurrentRow(int(i - 1));
    }
}

bool skipWithoutPulse(benchmark::State &state)
{
    if (!g_pulse)
        state.SkipWithError("no PulseAudio server");
    return !g_pulse;
}

// The window's reading state and the engine can finish at different moments, so a read counts as
// over only when both say so.
bool reading()
{
    return g_window->reading().ComputerRead || !g_window->w->IsDone();
}

// --- 4. Read From Start -> first sound -----------------------------------------

void BM_FirstSound(benchmark::State &state)
{
    if (skipWithoutPulse(state))
        return;
    const Row row = Row(state.range(0));
    g_window->EditFieldMemo->setText(Paragraph);
    g_window->ListboxHighlightText->setCurrentRow(row);
    Monitor monitor;
    if (!monitor.started()) {
        state.SkipWithError("the monitor could not be recorded");
        return;
    }
    // Lets the monitor record for a while before the first click, so that the click falls within
    // the recording.
    runFor(200);
    std::vector<Clock::time_point> clicks;
    std::vector<double> toOut;
    for (auto _ : state) {
        // Taken before click(), which runs the button's handler before it returns, so the time
        // spent in the handler counts towards the delay.
        const auto clicked = Clock::now();
        g_window->PushButtonReadFromStart->click();
        const AudioOutput *output = currentOutput();
        // The wait relies on the click having cleared the previous try's firstSampleOut(). An old
        // value would end it at once and give a negative delay.
        if (!output || !runUntil([&] { return output->firstSampleOut().has_value(); }, 5000)) {
            state.SkipWithError("no audio");
            return;
        }
        clicks.push_back(clicked);
        toOut.push_back(ms(*output->firstSampleOut() - clicked));
        // The library wants seconds: a delay of 42 ms is passed as 0.042. With manual time, the
        // pauses around each try stay out of the reported time.
        state.SetIterationTime(toOut.back() / 1000);
        // Long enough for some sound to reach the monitor, where it is looked for after the last
        // try.
        runFor(150);
        g_window->PushButtonStop->click();
        // What the device still held plays out before the next try.
        runFor(350);
    }
    const Recording recording = monitor.stop();
    std::vector<double> toHeard;
    // The first loud sample after a click is taken as that try's sound. This holds only if the try
    // before has fallen silent by then, which is what the wait after Stop is for.
    for (const auto &clicked : clicks) {
        const auto heard = recording.firstLoudAfter(clicked);
        if (!heard) {
            state.SkipWithError("nothing heard on the monitor");
            return;
        }
        toHeard.push_back(ms(*heard - clicked));
    }

    static const char *const modes[] = {"Highlight Sentence", "Highlight Word", "No Highlight"};
    state.counters["out_worst_ms"] = largest(toOut);
    state.counters["heard_worst_ms"] = largest(toHeard);
    g_summary[std::string("4 Read From Start, ") + modes[row] + ": out / heard"] =
        "worst " + figure(largest(toOut)) + " / " + figure(largest(toHeard)) + " ms, median " +
        figure(median(toOut)) + " / " + figure(median(toHeard)) + " ms (target <= 50)";
    if (row == HighlightWord && !toOut.empty())
        g_summary["4 the very first read, the device not yet open: out / heard"] =
            figure(toOut.front()) + " / " + figure(toHeard.front()) + " ms";
}
// Word mode first: its first try is the very first read, with the device
// still closed. "Out": the first sample handed to the device; "heard": the
// first loud sample on the monitor.
BENCHMARK(BM_FirstSound)
    ->ArgName("row")
    ->Arg(HighlightWord)
    ->Arg(HighlightSentence)
    ->Arg(NoHighlight)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// --- 1 and 2. Word mode against the whole text read at once ------------------

// espeak-ng's own rendering of the whole text and where each word begins in
// it, as its word events tell. This program, started again with --render,
// works it out, since espeak-ng is one per process and ours is in use.
struct Rendering
{
    std::vector<qint16> samples;
    std::map<qint64, qint64> wordStarts; // text offset -> sample
};

// Reads UTF-8 text from standard input, writes the raw 16-bit samples to path and prints one line
// "text offset, space, sample" per word. The return value becomes the child's exit code, which
// render() checks before it uses either result.
int renderWithWordStarts(const char *voice, const char *path)
{
    QFile in;
    QFile out(QString::fromLocal8Bit(path));
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return 1;
    const QString text = QString::fromUtf8(in.readAll());
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK ||
        espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 20, nullptr) != ENS_OK ||
        espeak_ng_SetVoiceByName(voice) != ENS_OK || espeak_ng_GetSampleRate() != Rate)
        return 1;
    // Has to be the speed the window reads at. At another speed the words would drift away from
    // the recording by more than placeIn() searches.
    espeak_ng_SetParameter(espeakRATE, speechSpeed(0).wordsPerMinute, 0);

    // The callback is a plain function pointer, so its lambda cannot capture. A static pointer is
    // reachable without a capture.
    static QFile *file = &out;
    // Called repeatedly with a block of samples and the events that belong to it; returning 0 lets
    // the synthesis go on. text_position counts from 1 and audio_position is in milliseconds, so
    // position 5 at 1500 ms prints offset 4 and sample 1.5 * Rate.
    espeak_SetSynthCallback([](short *wav, int count, espeak_EVENT *events) {
        for (espeak_EVENT *e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
            if (e->type == espeakEVENT_WORD)
                std::printf("%d %lld\n", e->text_position - 1,
                            static_cast<long long>(qint64(e->audio_position) * Rate / 1000));
        }
        if (wav && count > 0)
            file->write(reinterpret_cast<const char *>(wav), qint64(count) * 2);
        return 0;
    });
    // The printed offsets are later matched with positions in the QString. That needs sanitized()
    // to keep each character in its place and each character to be one UTF-16 unit, as in
    // Paragraph.
    const QByteArray utf8 = SpeechText::sanitized(text).toUtf8();
    const unsigned flags = espeakCHARS_UTF8 | (SpeechText::endsSentence(text) ? espeakENDPAUSE : 0);
    // The size includes the terminating zero that QByteArray keeps behind its data.
    const bool ok = espeak_ng_Synthesize(utf8.constData(), std::size_t(utf8.size()) + 1, 0,
                                         POS_CHARACTER, 0, flags, nullptr, nullptr) == ENS_OK;
    espeak_ng_Terminate();
    // The flush brings a late write error into the exit code, so that a cut-off rendering is not
    // taken for a whole one.
    return ok && out.flush() ? 0 : 1;
}

// On failure of the child the result is empty; the caller tells this by the missing samples.
Rendering render(const QString &text, const QString &folder)
{
    Rendering rendering;
    const QString path = folder + u"/rendering.raw"_s;
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {u"--render"_s, Voice, path});
    child.write(text.toUtf8());
    // The child reads its input to the end before it starts, so without this it would wait until
    // the timeout.
    child.closeWriteChannel();
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return rendering;
    // A line such as "4 3300" puts the word at offset 4 at sample 3300. Lines without exactly two
    // fields, like the empty one after the last newline, are passed over, and emplace keeps the
    // first start if an offset comes twice.
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> numbers = line.split(' ');
        if (numbers.size() == 2)
            rendering.wordStarts.emplace(numbers[0].toLongLong(), numbers[1].toLongLong());
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray data = file.readAll();
        // Two bytes make a sample, and a stray last byte is dropped. The bytes can be copied as
        // they are because the same program on the same machine wrote them.
        rendering.samples.resize(std::size_t(data.size() / 2));
        std::memcpy(rendering.samples.data(), data.constData(), rendering.samples.size() * 2);
    }
    return rendering;
}

// Loudness per millisecond, compressed so that quiet sounds count as well.
std::vector<float> envelope(const std::vector<qint16> &samples)
{
    std::vector<float> frames;
    // Each frame's bounds are worked out from its number rather than by adding a fixed length, so
    // rounding does not build up when the rate is no multiple of 1000. An unfinished last
    // millisecond is left out.
    for (qint64 ms = 0; (ms + 1) * Rate / 1000 <= qint64(samples.size()); ++ms) {
        double energy = 0;
        const qint64 from = ms * Rate / 1000, to = (ms + 1) * Rate / 1000;
        for (qint64 i = from; i < to; ++i)
            energy += double(samples[std::size_t(i)]) * samples[std::size_t(i)];
        // The square root of the RMS: an RMS of 100 becomes 10 and one of 10000 becomes 100, so a
        // hundredfold difference shrinks to a tenfold one.
        frames.push_back(float(std::sqrt(std::sqrt(energy / double(to - from)))));
    }
    return frames;
}

// Where a moment of the rendering lies in the recording, in milliseconds:
// the shift, near the one expected, at which the two sound most alike within
// 300 ms around it. Pauses differ by some milliseconds from one rendering to
// the next (espeak-ng carries state from one text to the next), so each word
// is placed on its own.
qint64 placeIn(const std::vector<float> &recording, const std::vector<float> &rendering,
               qint64 atMs, qint64 expectedShift)
{
    // Reach to either side of the moment, so up to 600 frames are compared for each of the 121
    // shifts tried.
    constexpr qint64 Window = 300;
    constexpr qint64 Search = 60;
    // Stays the answer when no shift has enough overlap to be judged.
    qint64 best = expectedShift;
    double bestCost = std::numeric_limits<double>::max();
    for (qint64 shift = expectedShift - Search; shift <= expectedShift + Search; ++shift) {
        double cost = 0;
        int count = 0;
        for (qint64 t = atMs - Window; t < atMs + Window; ++t) {
            if (t < 0 || t >= qint64(rendering.size()) || t + shift < 0 ||
                t + shift >= qint64(recording.size()))
                continue;
            cost += std::abs(rendering[std::size_t(t)] - recording[std::size_t(t + shift)]);
            ++count;
        }
        // More than half of the 600 frames must lie inside both envelopes; otherwise a handful of
        // frames at an edge could match by chance and win. The mean is compared, not the sum,
        // since shifts can differ in how many frames overlap.
        if (count > Window && cost / count < bestCost) {
            bestCost = cost / count;
            best = shift;
        }
    }
    return best;
}

// One highlighted stretch of the text. The first three fields are noted as the highlight appears;
// firstOut is filled in once the read is over.
struct Piece
{
    Clock::time_point selected;
    qint64 start;
    qint64 length;
    Clock::time_point firstOut;
};

bool readWordByWord(std::vector<Piece> &pieces, Recording &recording)
{
    TextArea &memo = *g_window->EditFieldMemo;
    memo.setText(Paragraph);
    g_window->ListboxHighlightText->setCurrentRow(HighlightWord);
    Monitor monitor;
    if (!monitor.started())
        return false;
    runFor(200);
    // An empty selection, as when a highlight is taken away, is no piece. The handler refers to
    // the caller's pieces, so it is disconnected below before the function returns.
    const auto connection = QObject::connect(&memo, &QPlainTextEdit::selectionChanged, [&] {
        if (memo.SelLength() > 0)
            pieces.push_back({Clock::now(), memo.SelStart(), memo.SelLength(), {}});
    });
    g_window->PushButtonReadFromStart->click();
    OutputWatch watch(currentOutput());
    const bool finished = runUntil([] { return !reading(); }, 60000);
    // The read ends before its last sound has reached the monitor, so the recording runs on a
    // little.
    runFor(300);
    QObject::disconnect(connection);
    recording = monitor.stop();
    // Every piece must have audio handed out after its highlight. One without any makes the whole
    // read count as failed, rather than leaving an unset time in the figures.
    for (Piece &piece : pieces) {
        const auto out = watch.firstOutAfter(piece.selected);
        if (!out)
            return false;
        piece.firstOut = *out;
    }
    return finished && !pieces.empty();
}

bool readWhole(Recording &recording, Clock::time_point &clicked)
{
    g_window->EditFieldMemo->setText(Paragraph);
    g_window->ListboxHighlightText->setCurrentRow(NoHighlight);
    Monitor monitor;
    if (!monitor.started())
        return false;
    runFor(200);
    // Handed back so that the caller can look for the first sound from the click on and ignore
    // what was recorded before it.
    clicked = Clock::now();
    g_window->PushButtonReadFromStart->click();
    const bool finished = runUntil([] { return !reading(); }, 60000);
    runFor(300);
    recording = monitor.stop();
    return finished;
}

// Quiet stretches between sounds, in samples: [begin, end).
struct Quiet
{
    qint64 begin;
    qint64 end;
    double ms() const { return (end - begin) * 1000.0 / Rate; }
};

std::vector<Quiet> quietStretches(const std::vector<qint16> &samples)
{
    std::vector<Quiet> stretches;
    // Where the current quiet stretch began, or -1 while there is sound.
    qint64 quietFrom = -1;
    bool heard = false;
    for (qint64 at = 0; at + FrameSamples <= qint64(samples.size()); at += FrameSamples) {
        double energy = 0;
        for (qint64 i = at; i < at + FrameSamples; ++i)
            energy += double(samples[std::size_t(i)]) * samples[std::size_t(i)];
        const bool quiet = std::sqrt(energy / FrameSamples) < QuietRms;
        if (quiet && quietFrom < 0)
            quietFrom = at;
        if (!quiet) {
            // A stretch is stored when sound follows it and sound came before it, so silence at
            // either end of the recording is left out. Frames quiet, loud, quiet, quiet, loud,
            // quiet give one stretch, frames 2 and 3, of 10 ms.
            if (quietFrom >= 0 && heard)
                stretches.push_back({quietFrom, at});
            quietFrom = -1;
            heard = true;
        }
    }
    return stretches;
}

// The longest quiet stretch within slack of a moment; 0 when there is none,
// as between words that run together.
double quietNear(const std::vector<Quiet> &stretches, qint64 at, qint64 slack)
{
    double longest = 0;
    for (const Quiet &quiet : stretches) {
        // Touching the range is enough, and the stretch then counts with its full length. In
        // milliseconds, with the moment at 1000 and slack 10, quiet from 1005 to 1100 counts as
        // 95.
        if (quiet.end >= at - slack && quiet.begin <= at + slack)
            longest = std::max(longest, quiet.ms());
    }
    return longest;
}

std::optional<qint64> lastLoud(const std::vector<qint16> &samples)
{
    for (qint64 i = qint64(samples.size()) - 1; i >= 0; --i) {
        // std::abs works on int here, so even -32768 has a proper absolute value.
        if (std::abs(samples[std::size_t(i)]) > MonitorLoud)
            return i;
    }
    return std::nullopt;
}

// From the first sound heard to the last, in milliseconds.
double heardLength(const Recording &recording)
{
    const auto first = recording.firstLoudFrom(0);
    const auto last = lastLoud(recording.samples);
    // The 0 for a silent recording is what the caller tests before it divides by this length.
    return first && last ? double(*last - *first) * 1000 / Rate : 0;
}

bool endsSentence(const QString &word)
{
    // Trimming lets a piece that includes the space after its word count too: "early. " ends a
    // sentence. Only the last remaining character is looked at, so "asked," does not.
    const QString trimmed = word.trimmed();
    return trimmed.endsWith(u'.') || trimmed.endsWith(u'!') || trimmed.endsWith(u'?');
}

// Points to main()'s temporary folder, where render() puts the samples.
QTemporaryDir *g_dir = nullptr;

void BM_WordJoins(benchmark::State &state)
{
    if (skipWithoutPulse(state))
        return;
    std::vector<Piece> pieces;
    Recording words;
    Recording whole;
    Clock::time_point wholeClicked;
    Rendering rendering;
    for (auto _ : state) {
        if (!readWordByWord(pieces, words) || !readWhole(whole, wholeClicked)) {
            state.SkipWithError("a read did not finish or was not heard");
            return;
        }
        rendering = render(Paragraph, g_dir->path());
    }
    // The reads and the rendering are compared in three steps: each word's start in the rendering
    // is found again in the whole read's recording, the quiet around each join is measured in both
    // recordings, and the differences become the figures.
    if (rendering.samples.empty()) {
        state.SkipWithError("espeak-ng's rendering failed");
        return;
    }

    // Each word's start in the whole read's recording, from where it starts
    // in the rendering.
    const std::vector<float> wholeLoudness = envelope(whole.samples);
    const std::vector<float> renderedLoudness = envelope(rendering.samples);
    const auto heardFrom = whole.firstLoudFrom(whole.indexAt(wholeClicked));
    const auto renderedFrom = firstLoud(rendering.samples, 0);
    if (!heardFrom || !renderedFrom) {
        state.SkipWithError("the whole read could not be placed");
        return;
    }
    // A first guess in milliseconds from the first sound of each: heard at 500 ms and rendered at
    // 40 ms gives a shift of 460.
    qint64 shift = (*heardFrom - *renderedFrom) * 1000 / Rate;
    std::map<qint64, qint64> wordStartsHeard;
    for (const auto &[offset, sample] : rendering.wordStarts) {
        // The shift found for one word is the guess for the next. The map runs in text order, so
        // small differences can add up over the text to more than the 60 ms searched for a single
        // word.
        shift = placeIn(wholeLoudness, renderedLoudness, sample * 1000 / Rate, shift);
        wordStartsHeard[offset] = sample + shift * Rate / 1000;
    }

    const std::vector<Quiet> wordQuiet = quietStretches(words.samples);
    const std::vector<Quiet> wholeQuiet = quietStretches(whole.samples);
    std::vector<double> added, wordGaps, wholeGaps, wordEnds, wholeEnds, commaWord, commaWhole;
    int unplaced = 0;
    std::printf("\nJoins read word by word, against the whole text read at once\n"
                "(quiet: 5 ms frames below RMS %.0f)\n",
                QuietRms);
    std::printf("  %-24s %8s %9s %9s\n", "join", "word ms", "whole ms", "added ms");
    // Each pair of neighbouring pieces is one join. Adding 1 to k, instead of taking 1 from the
    // unsigned size, keeps the loop right for an empty list.
    for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
        const Piece &next = pieces[k + 1];
        const QString before = Paragraph.mid(pieces[k].start, pieces[k].length);
        const QString join = before + u"| "_s + Paragraph.mid(next.start, next.length);
        // Needs a word event at exactly the offset where the piece starts. Joins without one are
        // listed and counted but stay out of the averages.
        const auto start = wordStartsHeard.find(next.start);
        if (start == wordStartsHeard.end()) {
            std::printf("  %-24s (not placed)\n", qPrintable(join));
            ++unplaced;
            continue;
        }
        // The next piece was spoken once the one before had been played, and
        // was heard only after that; the moment lies in the quiet between them.
        const double wordGap = quietNear(wordQuiet, words.indexAt(next.selected), Rate * 15 / 1000);
        // Words that run together in the whole read give 0 here, so the whole gap of word mode
        // counts as added: 35 ms against 0 is 35 ms added.
        const double wholeGap = quietNear(wholeQuiet, start->second, Rate / 100);
        const bool sentenceEnd = endsSentence(before);
        std::printf("  %-24s %8.0f %9.0f %9.0f%s\n", qPrintable(join), wordGap, wholeGap,
                    wordGap - wholeGap, sentenceEnd ? "  sentence end" : "");
        // Sentence ends are reported apart, so that their long pauses do not blur the figure for
        // joins inside a sentence. Comma joins count in both the comma figures and the added
        // silence.
        if (sentenceEnd) {
            wordEnds.push_back(wordGap);
            wholeEnds.push_back(wholeGap);
        } else {
            if (before.trimmed().endsWith(u',')) {
                commaWord.push_back(wordGap);
                commaWhole.push_back(wholeGap);
            }
            added.push_back(wordGap - wholeGap);
            wordGaps.push_back(wordGap);
            wholeGaps.push_back(wholeGap);
        }
    }

    state.counters["added_mean_ms"] = mean(added);
    state.counters["added_median_ms"] = median(added);
    state.counters["added_max_ms"] = largest(added);
    g_summary["1 silence added between words of a sentence"] =
        "max " + figure(largest(added)) + " ms, mean " + figure(mean(added)) + ", median " +
        figure(median(added)) + " over " + std::to_string(added.size()) +
        " joins (target max <= 120)";
    g_summary["1 quiet between words of a sentence, mean: word mode / whole"] =
        figure(mean(wordGaps)) + " / " + figure(mean(wholeGaps)) + " ms";
    g_summary["1 sentence-end pause, mean (least): word mode / whole"] =
        figure(mean(wordEnds)) + " (" + figure(smallest(wordEnds)) + ") / " +
        figure(mean(wholeEnds)) + " (" + figure(smallest(wholeEnds)) + ") ms";
    if (unplaced)
        g_summary["1 joins that could not be placed"] = std::to_string(unplaced);

    const double wordLength = heardLength(words);
    const double wholeLength = heardLength(whole);
    state.counters["length_ratio"] = wholeLength > 0 ? wordLength / wholeLength : 0;
    g_summary["1 length, first sound to last: word mode / whole"] =
        figure(wordLength / 1000, 2) + " / " + figure(wholeLength / 1000, 2) +
        " s = " + figure(wholeLength > 0 ? wordLength / wholeLength : 0, 3) + " (target <= 1.1)";
    std::string commas;
    double commaWorst = 0;
    for (std::size_t k = 0; k < commaWord.size(); ++k) {
        commas += (commas.empty() ? "" : ", ") + figure(commaWord[k], 0) + " / " +
                  figure(commaWhole[k], 0);
        // The absolute difference, so that a pause cut short counts like one drawn out: 180 ms
        // against 220 ms is 40 ms off.
        commaWorst = std::max(commaWorst, std::abs(commaWord[k] - commaWhole[k]));
    }
    state.counters["comma_worst_ms"] = commaWorst;
    g_summary["1 comma pauses: word mode / whole"] =
        commas + " ms, worst difference " + figure(commaWorst, 0) + " ms (target <= 50)";

    std::vector<double> toOut, toHeard;
    for (const Piece &piece : pieces) {
        // A piece with no sound after it is left out of both lists, so the two medians cover the
        // same words.
        const auto heard = words.firstLoudAfter(piece.selected);
        if (!heard)
            continue;
        toOut.push_back(ms(piece.firstOut - piece.selected));
        toHeard.push_back(ms(*heard - piece.selected));
    }
    state.counters["highlight_to_heard_worst_ms"] = largest(toHeard);
    g_summary["2 highlight -> its word's first sound: out / heard"] =
        "worst " + figure(largest(toOut)) + " / " + figure(largest(toHeard)) + " ms, median " +
        figure(median(toOut)) + " / " + figure(median(toHeard)) + " ms over " +
        std::to_string(toOut.size()) + " words (target <= 100)";
}
// One iteration, because readWordByWord() adds to the same list of pieces, while the recordings
// hold the latest read alone.
BENCHMARK(BM_WordJoins)->Iterations(1)->Unit(benchmark::kSecond);

// --- 3. CPU while reading a long text ------------------------------------------

QString longText(int words)
{
    static const QStringList sentences = {
        u"The little bear woke up early and looked out of the window."_s,
        u"It was a sunny day, so he put on his red hat and ran outside."_s,
        u"His friend the rabbit was waiting by the gate with a basket of apples."_s,
        u"Can we go to the river today? asked the rabbit."_s,
        u"Yes, said the bear, but first we have to feed the ducks!"_s,
        u"They walked along the path and counted the yellow flowers."_s,
        u"At the river they sat on a big stone and ate their apples."_s,
        u"A fish jumped out of the water and splashed them both."_s,
    };
    QString text;
    int count = 0;
    // Adds whole sentences, going round the list, until the count is reached, so the text may run
    // over by part of a sentence. Every fourth sentence is followed by a carriage return in place
    // of a space.
    for (int i = 0; count < words; ++i) {
        const QString &sentence = sentences.at(i % sentences.size());
        text += sentence + (i % 4 == 3 ? u"\r"_s : u" "_s);
        count += int(sentence.count(u' ') + 1);
    }
    return text;
}

// CPU time (clock ticks) and wake-ups of each of the process's threads so far.
struct ThreadUse
{
    QString name;
    qint64 ticks = 0;
    qint64 wakeups = 0;
};

std::map<pid_t, ThreadUse> threadUse()
{
    std::map<pid_t, ThreadUse> threads;
    const QDir tasks(u"/proc/self/task"_s);
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + u"/stat"_s));
        QFile status(tasks.filePath(tid + u"/status"_s));
        // A thread may end between the listing of the folder and the opening of its files; it is
        // then left out.
        if (!stat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The thread's name stands in brackets and may itself contain spaces or brackets, so its
        // end is the last closing one, and the line is split only behind it.
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        // After the name come the fields from the third on; utime and stime are 14 and 15.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (open < 0 || close < open || fields.size() < 13)
            continue;
        ThreadUse &use = threads[pid_t(tid.toInt())];
        use.name = QString::fromUtf8(line.mid(open + 1, close - open - 1));
        // The list begins with field 3, so field 14 is at index 11 and field 15 at index 12; hence
        // the check above for at least 13 entries.
        use.ticks = fields[11].toLongLong() + fields[12].toLongLong();
        for (const QByteArray &entry : status.readAll().split('\n')) {
            // Counts how often the thread gave up the processor to wait, which stands here for how
            // often it was woken again.
            if (entry.startsWith("voluntary_ctxt_switches:"))
                use.wakeups = entry.mid(entry.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return threads;
}

// User and system time of the whole process, including threads that have already ended. Child
// processes are not part of it.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Share of one core over a stretch of the event loop, and per thread (named
// as the system names them; "main" is the window's): "name 1.23 % 456/s".
struct CpuUse
{
    double percent = 0;
    std::string threads;
};

// Takes the counters before start() and again after the stretch, so the work that start() itself
// does is included.
template<typename Start> CpuUse measureCpu(int milliseconds, Start start)
{
    const auto before = threadUse();
    const double cpuBefore = cpuSeconds();
    const auto began = Clock::now();
    start();
    runFor(milliseconds);
    const double wall = std::chrono::duration<double>(Clock::now() - began).count();
    CpuUse use;
    // CPU time over time passed: 1.5 s of CPU in 30 s is 5 %. Several busy threads can bring it
    // above 100.
    use.percent = 100 * (cpuSeconds() - cpuBefore) / wall;
    const double tick = double(sysconf(_SC_CLK_TCK));
    std::map<QString, std::pair<double, double>> byName;
    for (const auto &[tid, after] : threadUse()) {
        // A thread born during the stretch has no earlier reading and is counted from zero. One
        // that ended before the second reading is missing from the list per thread, though its
        // time is in the total.
        const auto earlier = before.find(tid);
        const ThreadUse zero;
        const ThreadUse &from = earlier == before.end() ? zero : earlier->second;
        // The main thread's id equals the process id. Other threads of the same name are added
        // together.
        auto &[percent, wakeups] = byName[tid == getpid() ? u"main"_s : after.name];
        // Ticks become seconds, then a share: at 100 ticks a second, 30 ticks in 10 s are 3 %.
        percent += 100 * double(after.ticks - from.ticks) / tick / wall;
        wakeups += double(after.wakeups - from.wakeups) / wall;
    }
    for (const auto &[name, figures] : byName) {
        if (figures.first >= 0.05 || figures.second >= 10)
            use.threads += (use.threads.empty() ? "" : ", ") + name.toStdString() + " " +
                           figure(figures.first, 2) + " % " + figure(figures.second, 0) + "/s";
    }
    return use;
}

void BM_ReadingCpu(benchmark::State &state)
{
    if (skipWithoutPulse(state))
        return;
    g_window->EditFieldMemo->setText(longText(1500));
    g_window->ListboxHighlightText->setCurrentRow(HighlightWord);
    CpuUse idle;
    CpuUse reading;
    for (auto _ : state) {
        // What the window's 1 ms timer costs by itself: ticking with nothing
        // to read, each tick returns at once.
        runFor(200);
        idle = measureCpu(10000, [] { g_window->TimerMain->start(); });
        g_window->TimerMain->stop();
        runFor(200);
        reading = measureCpu(30000, [] { g_window->PushButtonReadFromStart->click(); });
        // Asked before Stop is clicked, since Stop ends the read in any case. Had the text run out
        // early, part of the slice would have been idle and the share too low.
        const bool stillReading = g_window->reading().ComputerRead;
        g_window->PushButtonStop->click();
        if (!stillReading) {
            state.SkipWithError("the read ended before the slice did");
            return;
        }
    }
    state.counters["cpu_percent"] = reading.percent;
    state.counters["timer_alone_percent"] = idle.percent;
    g_summary["3 CPU reading 1,500 words word by word, 30 s (of one core)"] =
        figure(reading.percent, 2) + " % (target <= 5)";
    g_summary["3 CPU by thread, and wake-ups"] = reading.threads;
    g_summary["3 CPU of the 1 ms timer ticking alone, nothing to read"] =
        figure(idle.percent, 2) + " % (" + idle.threads + ")";
}
BENCHMARK(BM_ReadingCpu)->Iterations(1)->Unit(benchmark::kSecond);

// Memory over a long read: a long story read word by word for the given
// minutes, the resident memory noted each minute. The growth of the first
// and the second half tells whether it levels off.
void BM_LongRead(benchmark::State &state)
{
    if (skipWithoutPulse(state))
        return;
    // MERRIVOX_LONG_READ_MINUTES shortens it, to look into the memory with a tool.
    const int minutes = qEnvironmentVariableIntValue("MERRIVOX_LONG_READ_MINUTES") > 1
                            ? qEnvironmentVariableIntValue("MERRIVOX_LONG_READ_MINUTES")
                            : int(state.range(0));
    g_window->EditFieldMemo->setText(longText(25000));
    g_window->ListboxHighlightText->setCurrentRow(HighlightWord);
    // In kB, and the index is the minute: entry 0 is taken right after the click. A run of 60
    // minutes gives 61 entries.
    std::vector<long> resident;
    int restarts = 0;
    for (auto _ : state) {
        g_window->PushButtonReadFromStart->click();
        for (int minute = 0; minute <= minutes; ++minute) {
            if (minute > 0)
                runFor(60000);
            // If the story has run out by the end of a minute it is started again, and the summary
            // says how often, since a restart may affect the memory too.
            if (!g_window->reading().ComputerRead) {
                ++restarts;
                g_window->PushButtonReadFromStart->click();
            }
            resident.push_back(long(residentBytes() / 1024));
        }
        g_window->PushButtonStop->click();
    }
    // Growth is counted from minute 1, which leaves the start-up out. This needs at least two
    // entries, and the checks on the number of minutes above see to that.
    const long first = resident.at(1);
    // Rounds down: 5 minutes split at minute 2, and with 2 minutes the middle is the first entry
    // itself, so the first half shows no growth.
    const long middle = resident.at(size_t(minutes / 2));
    const long last = resident.back();
    state.counters["resident_MB_after_1_min"] = double(first) / 1024;
    state.counters["growth_first_half_kB"] = double(middle - first);
    state.counters["growth_second_half_kB"] = double(last - middle);
    g_summary["4 Memory over a read of " + std::to_string(minutes) + " minutes, word by word"] =
        "resident after 1 minute " + figure(double(first) / 1024, 1) + " MB; growth minutes 1-" +
        std::to_string(minutes / 2) + ": " + std::to_string(middle - first) + " kB, minutes " +
        std::to_string(minutes / 2) + "-" + std::to_string(minutes) + ": " +
        std::to_string(last - middle) + " kB" +
        (restarts ? " (the story was started again " + std::to_string(restarts) + " times)" : "");
}
BENCHMARK(BM_LongRead)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    // Handled before anything else, so the child started by render() makes no window, no sink and
    // no benchmarks of its own.
    if (argc == 4 && qstrcmp(argv[1], "--render") == 0)
        return renderWithWordStarts(argv[2], argv[3]);

    QTemporaryDir dir;
    g_dir = &dir;
    NullSink::isolate(dir.path());
    // Has to be set before the QApplication is made, which picks its platform then. A platform
    // chosen from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        g_pulse = NullSink::start();
        const auto newEngine = []() -> std::unique_ptr<SpeechEngine> {
            EspeakSpeechEngine::Options options;
            options.output = AudioOutputKind::Device;
            options.locale = QLocale::c();
            return std::make_unique<EspeakSpeechEngine>(options);
        };
        // A trial engine, gone at the end of this condition and so before the window makes its
        // own; espeak-ng's state is shared by the whole process.
        if (!newEngine()->Handle()) {
            std::fprintf(stderr, "espeak-ng could not start\n");
            if (g_pulse)
                NullSink::stop();
            return 1;
        }
        QtDialogs dialogs;
        // The user's own settings stay out of the measurement.
        QTemporaryDir prefsDir;
        // The dialogs and the settings folder are declared before the window, so they are
        // destroyed after it.
        WindowMain window(WindowMain::Services{dialogs, newEngine, 1, prefsDir.path(), {}, {}});
        window.Open();
        g_window = &window;
        chooseVoice();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // Reading is stopped while the window is still whole. At the end of this block the window
        // goes first and the application last, and only then is the sink stopped below.
        window.StopReading();
        g_window = nullptr;
    }

    std::printf("\nReading figures\n");
    for (const auto &[what, value] : g_summary)
        std::printf("  %-60s %s\n", what.c_str(), value.c_str());
    if (g_pulse)
        NullSink::stop();
    else
        std::printf("  (no PulseAudio server could be started: nothing measured)\n");
    return 0;
}
