// SPDX-License-Identifier: GPL-3.0-or-later
#include "common.h"

#include "mainwindow/windowmain.h"
#include "settings/switches.h"
#include "speech/readaloud.h"
#include "speechengine/installedspeechengine.h"

#include <QListWidget>
#include <QStringList>
#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace ReadingBench {

// Holds the state the reading benchmarks share and the helpers that drive the window and time its
// sound. The helpers that reach the window go through g_window without checking it, so it must be
// set before they are called. Waiting is done by running an event loop, while a separate thread
// polls the audio output and notes when its played count changes.
const QString Voice = u"gmw/en-US"_s;

const QString Paragraph =
    u"The little bear woke up early. He wanted honey for his breakfast, so he walked to "
    u"the old tree by the river. A busy bee was sitting on a yellow flower. Can I have "
    u"some honey, please? asked the bear. The bee smiled and said yes!"_s;

std::map<std::string, std::string> g_summary;
WindowMain *g_window = nullptr;
int g_enginesMade = 0;
bool g_pulse = false;
QTemporaryDir *g_dir = nullptr;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Takes its own copy, because sorting would otherwise reorder the caller's measurements.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An even count averages the middle two: 1, 2, 3, 10 gives 2.5.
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

std::string figure(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toStdString();
}

// A nested event loop keeps timers and window events going during the wait, which a plain sleep
// would block.
void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

OutputWatch::OutputWatch(const AudioOutput *output)
{
    // The thread reads the output through a bare pointer, so the output must outlive this watch.
    m_thread = std::thread([this, output] {
        // Starting from the current count keeps audio played before the watch began from being
        // noted as new.
        qint64 last = output->playedSamples();
        const auto end = Clock::now() + 10min;
        while (!m_stop.load() && Clock::now() < end) {
            const qint64 played = output->playedSamples();
            if (played != last) {
                std::lock_guard lock(m_mutex);
                m_handed.push_back(Clock::now());
                last = played;
            }
            std::this_thread::sleep_for(100us);
        }
    });
}

OutputWatch::~OutputWatch()
{
    // The flag has to be set before the join, or the join could wait until the ten-minute limit
    // ends the loop.
    m_stop.store(true);
    m_thread.join();
}

std::optional<Clock::time_point> OutputWatch::firstOutAfter(Clock::time_point t) const
{
    std::lock_guard lock(m_mutex);
    // The binary search relies on the moments being in order, which holds because one thread
    // appends steady clock times. A moment equal to t is passed over.
    const auto next = std::upper_bound(m_handed.begin(), m_handed.end(), t);
    return next == m_handed.end() ? std::nullopt : std::optional(*next);
}

const AudioOutput *currentOutput()
{
    const auto *engine = dynamic_cast<const InstalledSpeechEngine *>(g_window->w.get());
    return engine ? engine->audioOutput() : nullptr;
}

bool chooseVoice(const QString &identifier)
{
    for (qsizetype i = 1; i < g_window->Voices.size(); ++i) {
        if (g_window->Voices.at(i).identifier() == identifier) {
            // List rows run one behind the voices: index 1 is row 0, and index 0 is not searched.
            g_window->ListboxVoices->setCurrentRow(int(i - 1));
            return true;
        }
    }
    return false;
}

bool skipWithoutPulse(benchmark::State &state)
{
    // Marking the state as skipped doesn't leave the benchmark function, so the true result tells
    // the caller to return.
    if (!g_pulse)
        state.SkipWithError("no PulseAudio server");
    return !g_pulse;
}

bool reading()
{
    // Either sign is enough: the read may still be flagged while the engine is idle, or the engine
    // may still be busy after the flag clears.
    return g_window->reading().ComputerRead || !g_window->w->IsDone();
}

void setReadingAids(bool on)
{
    FeatureSwitches &aids = g_window->settings.switches();
    aids.spacing.set(int(on ? ReadingAids::Spacing::ExtraWide : ReadingAids::Spacing::Normal));
    aids.lineFocus.set(on ? 5 : 0);
}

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
    for (int i = 0; count < words; ++i) {
        const QString &sentence = sentences.at(i % sentences.size());
        text += sentence + (i % 4 == 3 ? u"\r"_s : u" "_s);
        // Words are counted as spaces plus one, and sentences are added whole, so the text can run
        // over: asking for 13 gives 12 + 15 = 27.
        count += int(sentence.count(u' ') + 1);
    }
    return text;
}

} // namespace ReadingBench
