// SPDX-License-Identifier: GPL-3.0-or-later
// How much of each voice a speech recogniser understands: every voice reads
// twenty sentences a child might write into a WAV file, as Save to Sound does,
// and pocketsphinx (with its US English model) writes down what it hears. The
// word error rate ranks the voices: a rough stand-in for "sounds like a
// person". Needs pocketsphinx and pocketsphinx-en-us (bench/run installs them).

#include "speechengine/installedspeechengine.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Scores six voices by synthesising a fixed list of sentences and counting the words that come
// back wrong. For each voice an engine writes one sentence at a time to a WAV file, sox resamples
// it, pocketsphinx transcribes it, and an edit distance compares the two word lists. The errors of
// all the sentences are summed into one percentage, kept as a benchmark counter and as a row of
// g_table. main sorts and prints that table, which it can do only after the benchmarks have run.
const QStringList Sentences = {
    u"My dog likes to play in the park."_s,
    u"We had pizza for dinner last night."_s,
    u"The cat is sleeping on my bed."_s,
    u"I can ride my bike without help."_s,
    u"My sister has a red balloon."_s,
    u"We went to the beach on Sunday."_s,
    u"The bird sang a song in the tree."_s,
    u"I lost my tooth at school today."_s,
    u"Grandma made cookies for us."_s,
    u"The fish swims in a big blue tank."_s,
    u"I want to be a doctor when I grow up."_s,
    u"It was raining so we stayed inside."_s,
    u"My friend and I built a sand castle."_s,
    u"The little bear was very hungry."_s,
    u"Dad reads me a story every night."_s,
    u"We saw a rainbow after the storm."_s,
    u"My teacher is kind and funny."_s,
    u"The frog jumped into the pond."_s,
    u"I like apples more than bananas."_s,
    u"Please close the door when you go out."_s,
};

// Sentence and transcript both pass through here, so that capitals and punctuation do not count as
// errors. "We went to the beach on Sunday." becomes seven lower-case words; an empty transcript
// becomes an empty list.
QStringList wordsOf(const QString &text)
{
    QString lower = text.toLower();
    lower.replace(QRegularExpression(u"[^a-z' ]"_s), u" "_s);
    return lower.split(u' ', Qt::SkipEmptyParts);
}

// Substitutions, insertions and deletions between the two word lists.
qsizetype editDistance(const QStringList &said, const QStringList &heard)
{
    // One row of the Levenshtein table is enough: on entering pass i, row[j] is the distance
    // between the first i - 1 said words and the first j heard ones.
    std::vector<qsizetype> row(std::size_t(heard.size() + 1));
    for (qsizetype j = 0; j <= heard.size(); ++j)
        row[std::size_t(j)] = j;
    for (qsizetype i = 1; i <= said.size(); ++i) {
        // Keeps the upper left cell, which the writes to row would otherwise destroy before it is
        // used.
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= heard.size(); ++j) {
            const qsizetype above = row[std::size_t(j)];
            // The three choices are a said word dropped, a heard word added, and a match or
            // substitution. "a red balloon" heard as "a bed balloon" gives 1.
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1,
                                            diagonal + (said[i - 1] == heard[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[std::size_t(heard.size())];
}

QString recognise(const QString &wav, const QString &folder)
{
    const QString at16k = folder + u"/16k.wav"_s;
    // A failed conversion gives an empty transcript, which scores every word of the sentence as an
    // error.
    if (QProcess::execute(u"sox"_s, {wav, u"-r"_s, u"16000"_s, at16k}) != 0)
        return {};
    QProcess sphinx;
    sphinx.start(u"pocketsphinx_continuous"_s, {u"-infile"_s, at16k, u"-logfn"_s, u"/dev/null"_s});
    sphinx.waitForFinished(60000);
    return QString::fromUtf8(sphinx.readAllStandardOutput()).simplified();
}

struct Row
{
    // In percent. It can pass 100, since added words count as errors but only said words are in
    // the divisor.
    double rate;
    std::string voice;
};
std::vector<Row> g_table;

void BM_Recognition(benchmark::State &state)
{
    if (QStandardPaths::findExecutable(u"pocketsphinx_continuous"_s).isEmpty()) {
        state.SkipWithError("pocketsphinx is not installed");
        return;
    }
    // The benchmark argument indexes this list, so its length and the DenseRange below must change
    // together.
    static const char *const voices[] = {"gmw/en-US", "gmw/en", "flite/slt", "flite/rms",
                                         "flite/awb", "flite/kal16"};
    const QString id = QString::fromLatin1(voices[state.range(0)]);
    QTemporaryDir folder;
    qsizetype errors = 0;
    qsizetype total = 0;
    for (auto _ : state) {
        InstalledSpeechEngine::Options options;
        options.output = AudioOutputKind::Silent;
        options.locale = QLocale::c();
        options.flite = true;
        InstalledSpeechEngine engine(options);
        QString name;
        if (engine.ListVoices()) {
            while (const auto voice = engine.NextVoice()) {
                if (voice->identifier() == id) {
                    engine.Voice(*voice);
                    name = voice->Description();
                }
            }
        }
        // Still empty when the voices could not be listed or none had this exact identifier.
        if (name.isEmpty()) {
            state.SkipWithError("the voice is not listed");
            return;
        }
        for (const QString &sentence : Sentences) {
            const QString wav = folder.filePath(u"sentence.wav"_s);
            if (!engine.SpeakFile(wav, sentence)) {
                state.SkipWithError("a sentence was not spoken");
                return;
            }
            const QStringList said = wordsOf(sentence);
            errors += editDistance(said, wordsOf(recognise(wav, folder.path())));
            total += said.size();
        }
        // Pooled over the sentences, so longer ones weigh more: 6 errors in 120 said words give
        // 5.0.
        const double rate = total ? 100.0 * double(errors) / double(total) : 0;
        state.counters["word_error_rate_percent"] = rate;
        g_table.push_back({rate, QString(name + u" ("_s + id + u')').toStdString()});
    }
}
BENCHMARK(BM_Recognition)->ArgName("voice")->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nWord error rate of pocketsphinx (US English model) on %lld sentences, best first\n",
                static_cast<long long>(Sentences.size()));
    std::sort(g_table.begin(), g_table.end(),
              [](const Row &a, const Row &b) { return a.rate < b.rate; });
    for (const Row &row : g_table)
        std::printf("  %5.1f %%  %s\n", row.rate, row.voice.c_str());
    return 0;
}
