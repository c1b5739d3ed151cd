// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling figures: word-test throughput against hunspell on the same texts,
// one suggestion search, and suggestion quality on lists of real misspellings.
#include "checktext.h"
#include "core/textencoding.h"
#include "spelling/dictionarybuilder.h"
#include "spelling/dictionarycontainer.h"
#include "spelling/magicspeller.h"
#include "spelling/spellinglanguages.h"
#include "spelling/wordlistnames.h"
#include "speechengine/espeakworker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString usDictionary =
    QStringLiteral(MERRIVOX_DICT_DIR) + u'/' + SpellingLanguages::usEnglish().dictionaryFile;
const QString misspellingsFolder = u"/work/shared/testdata/misspellings"_s;
constexpr int textWords = 100'000;

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// A user dictionary as users have it: written some time ago.
QString oldUserDictionary()
{
    const QString path = scratch().filePath(u"user dict"_s);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write("Merrivox\n");
        file.flush();
        file.setFileTime(QDateTime::currentDateTime().addDays(-1),
                         QFileDevice::FileModificationTime);
    }
    return path;
}

std::unique_ptr<MagicSpeller> openSpeller()
{
    auto speller = std::make_unique<MagicSpeller>(SpellingHost{
        [](const QString &message) { std::fprintf(stderr, "%s\n", qPrintable(message)); },
        {},
        {},
        {},
        {}});
    speller->setUserDictLoc(oldUserDictionary());
    speller->MagicSpeller_initialize(usDictionary);
    speller->MagicSpeller_maxSuggestions = 7;
    return speller;
}

// 100,000 words of correct English prose: the licence texts every Debian
// system has, cut to the words the dictionary knows, over and over. Lines are
// broken with CR, as in the text area.
const QString &englishText()
{
    static const QString text = [] {
        QString corpus;
        QSet<QString> seen;
        const QDir licences(u"/usr/share/common-licenses"_s);
        for (const QFileInfo &info : licences.entryInfoList(QDir::Files, QDir::Name)) {
            const QString canonical = info.canonicalFilePath();
            QFile file(canonical);
            if (seen.contains(canonical) || !file.open(QIODevice::ReadOnly))
                continue;
            seen.insert(canonical);
            corpus += QString::fromUtf8(file.readAll()) + u' ';
        }
        auto speller = openSpeller();
        const QRegularExpression letters(u"^[A-Za-z][A-Za-z'-]*[A-Za-z]$"_s);
        QStringList words;
        for (const QString &word : speller->stripNonWordChars(corpus).split(
                 QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts)) {
            if (letters.match(word).hasMatch() && !speller->wordSpelledWrong(word, false))
                words.append(word);
        }
        QString out;
        for (int i = 0; i < textWords && !words.isEmpty(); ++i) {
            out += words[i % words.size()];
            out += (i % 12 == 11) ? u'\r' : u' ';
        }
        return out;
    }();
    return text;
}

// 100,000 words drawn at random from the whole US word list, so that the
// check opens every list of the dictionary, not only those of common words.
const QString &randomVocabularyText()
{
    static const QString text = [] {
        QStringList vocabulary;
        const auto container = DictionaryContainer::open(usDictionary);
        const auto encoding = TextEncoding::macRoman();
        // Every word stands in one start list and one end list.
        for (qsizetype i = 0; container && i < WordListNames::all().size(); i += 2) {
            QByteArray bytes;
            container->readItem(WordListNames::all()[i], &bytes);
            vocabulary += encoding->decode(bytes).split(u'\n', Qt::SkipEmptyParts);
        }
        QRandomGenerator random(20240611);
        QString out;
        for (int i = 0; i < textWords && !vocabulary.isEmpty(); ++i) {
            out += vocabulary[random.bounded(vocabulary.size())];
            out += (i % 12 == 11) ? u'\r' : u' ';
        }
        return out;
    }();
    return text;
}

void BM_WordTest100kWords(benchmark::State &state, const QString &(*text)())
{
    auto speller = openSpeller();
    checkText(*speller, text());
    for (auto _ : state)
        benchmark::DoNotOptimize(checkText(*speller, text()));
    state.SetItemsProcessed(state.iterations() * textWords);
}
BENCHMARK_CAPTURE(BM_WordTest100kWords, english, englishText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WordTest100kWords, randomVocabulary, randomVocabularyText)
    ->Unit(benchmark::kMillisecond);

// Opening the dictionary and checking one text, as the first check of a run does.
void BM_WordTest100kWordsFreshDictionary(benchmark::State &state, const QString &(*text)())
{
    text();
    for (auto _ : state) {
        auto speller = openSpeller();
        benchmark::DoNotOptimize(checkText(*speller, text()));
    }
    state.SetItemsProcessed(state.iterations() * textWords);
}
BENCHMARK_CAPTURE(BM_WordTest100kWordsFreshDictionary, english, englishText)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WordTest100kWordsFreshDictionary, randomVocabulary, randomVocabularyText)
    ->Unit(benchmark::kMillisecond);

void BM_SuggestionSearch8Letters(benchmark::State &state)
{
    auto speller = openSpeller();
    speller->getSuggestions(u"elefants"_s);
    for (auto _ : state) {
        speller->getSuggestions(u"elefants"_s);
        benchmark::DoNotOptimize(speller->MagicSpeller_wordSuggestions.size());
    }
}
BENCHMARK(BM_SuggestionSearch8Letters)->Unit(benchmark::kMicrosecond);

// The first search after the dictionary is opened reads its lists.
void BM_SuggestionSearch8LettersFreshDictionary(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto speller = openSpeller();
        state.ResumeTiming();
        speller->getSuggestions(u"elefants"_s);
        benchmark::DoNotOptimize(speller->MagicSpeller_wordSuggestions.size());
    }
}
BENCHMARK(BM_SuggestionSearch8LettersFreshDictionary)->Unit(benchmark::kMicrosecond);

// Splitting a million characters of text into words for a dictionary in the
// given encoding: every character is asked whether the encoding holds it.
void BM_StripMillionCharacters(benchmark::State &state, const char *encodingName)
{
    const auto encoding = TextEncoding::forName(QString::fromLatin1(encodingName));
    const QString dict = scratch().filePath(QString::fromLatin1(encodingName) + u" dict"_s);
    DictionaryBuilder builder(encoding, true);
    builder.addWord(u"cat");
    builder.write(dict);
    MagicSpeller speller(SpellingHost{{}, {}, {}, {}, {}});
    speller.setUserDictLoc(oldUserDictionary());
    speller.MagicSpeller_initialize(dict);
    const QString text = englishText().left(1'000'000);
    for (auto _ : state)
        benchmark::DoNotOptimize(speller.stripNonWordChars(text));
    state.SetItemsProcessed(state.iterations() * text.size());
}
BENCHMARK_CAPTURE(BM_StripMillionCharacters, macRoman, "macintosh")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StripMillionCharacters, shiftJis, "Shift_JIS")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StripMillionCharacters, gb18030, "GB18030")->Unit(benchmark::kMillisecond);

bool hunspellAvailable()
{
    return !QStandardPaths::findExecutable(u"hunspell"_s).isEmpty() &&
           QFileInfo::exists(u"/usr/share/hunspell/en_US.dic"_s);
}

// Seconds for one hunspell -l run over the file.
double timeHunspell(const QString &file, int *flagged)
{
    QProcess hunspell;
    QElapsedTimer timer;
    timer.start();
    hunspell.start(u"hunspell"_s, {u"-l"_s, u"-i"_s, u"utf-8"_s, u"-d"_s, u"en_US"_s, file});
    hunspell.waitForFinished(-1);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    *flagged = int(hunspell.readAllStandardOutput().count('\n'));
    return seconds;
}

// Both sides get the best of a few runs, so that one slow run on a busy
// machine does not decide the comparison.
constexpr int comparisonRuns = 3;

template<typename Run> double bestOf(Run run)
{
    double best = run();
    for (int i = 1; i < comparisonRuns; ++i)
        best = std::min(best, run());
    return best;
}

void compareWithHunspell(const char *title, const QString &text)
{
    std::printf("\n== Word test: %d words of %s in one run (best of %d) ==\n", textWords, title,
                comparisonRuns);

    int wrong = 0;
    const double cold = bestOf([&] {
        QElapsedTimer timer;
        timer.start();
        auto speller = openSpeller();
        wrong = checkText(*speller, text);
        return double(timer.nsecsElapsed()) / 1e9;
    });
    auto speller = openSpeller();
    checkText(*speller, text);
    const double warm = bestOf([&] {
        QElapsedTimer timer;
        timer.start();
        checkText(*speller, text);
        return double(timer.nsecsElapsed()) / 1e9;
    });
    std::printf("Merrivox, dictionary opened in the run: %7.3f s  %10.0f words/s  (%d flagged)\n",
                cold, textWords / cold, wrong);
    std::printf("Merrivox, dictionary already open:      %7.3f s  %10.0f words/s\n", warm,
                textWords / warm);

    if (!hunspellAvailable()) {
        std::printf("hunspell -l -d en_US: not installed, comparison skipped\n");
        return;
    }
    const QString textFile = scratch().filePath(u"text.txt"_s);
    const QString emptyFile = scratch().filePath(u"empty.txt"_s);
    QFile out(textFile);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(QString(text).replace(u'\r', u'\n').toUtf8());
    out.close();
    QFile empty(emptyFile);
    if (empty.open(QIODevice::WriteOnly))
        empty.close();
    int flagged = 0, none = 0;
    const double whole = bestOf([&] { return timeHunspell(textFile, &flagged); });
    const double startup = bestOf([&] { return timeHunspell(emptyFile, &none); });
    std::printf("hunspell -l -d en_US, whole run:        %7.3f s  %10.0f words/s  (%d flagged)\n",
                whole, textWords / whole, flagged);
    std::printf("hunspell without its start-up (%.3f s): %7.3f s  %10.0f words/s\n", startup,
                whole - startup, textWords / (whole - startup));
    std::printf("Merrivox opening the dictionary vs hunspell's whole run: %.2f times as fast\n",
                whole / cold);
}

struct Quality
{
    int words = 0, flagged = 0, first = 0, top7 = 0;
    void add(bool isFlagged, const QStringList &suggestions, const QSet<QString> &targets)
    {
        ++words;
        flagged += isFlagged;
        if (!isFlagged)
            return;
        first += !suggestions.isEmpty() && targets.contains(suggestions.front());
        for (qsizetype i = 0; i < std::min<qsizetype>(7, suggestions.size()); ++i) {
            if (targets.contains(suggestions[i])) {
                ++top7;
                break;
            }
        }
    }
    void print(const char *who) const
    {
        auto share = [this](int n) {
            return words ? 100.0 * n / words : 0.0;
        };
        std::printf("  %-9s flagged %5.1f%%   first right %5.1f%%   right in top 7 %5.1f%%\n", who,
                    share(flagged), share(first), share(top7));
    }
};

// hunspell's flags and suggestions for each word, from one "hunspell -a" run.
std::map<QString, std::pair<bool, QStringList>> hunspellSuggestions(const QStringList &words)
{
    std::map<QString, std::pair<bool, QStringList>> result;
    QProcess hunspell;
    hunspell.start(u"hunspell"_s, {u"-a"_s, u"-i"_s, u"utf-8"_s, u"-d"_s, u"en_US"_s});
    QByteArray input;
    for (const QString &word : words)
        input += "^" + word.toUtf8() + "\n";
    hunspell.write(input);
    hunspell.closeWriteChannel();
    hunspell.waitForFinished(-1);
    const QList<QByteArray> lines = hunspell.readAllStandardOutput().split('\n');
    qsizetype next = 0;
    for (const QByteArray &raw : lines.mid(1)) {
        const QString line = QString::fromUtf8(raw);
        if (next >= words.size())
            break;
        if (line.isEmpty()) {
            ++next; // the end of one word's answer
            continue;
        }
        const QString &word = words[next];
        if (line.startsWith(u'&')) {
            result[word] = {true, line.section(u": "_s, 1).split(u", "_s)};
        } else if (line.startsWith(u'#')) {
            result[word] = {true, {}};
        } else {
            result[word] = {false, {}};
        }
    }
    return result;
}

// A dictionary built to make the suggestion search slow while staying within
// what one dictionary may inflate to: millions of 9- to 11-letter words that
// all begin and end like «aaaaaaaaaa», so every one of them is a candidate.
void worstCaseSearch()
{
    std::printf("\n== A suggestion search on a dictionary built to be slow ==\n");
    QRandomGenerator random(7);
    DictionaryBuilder builder(TextEncoding::macRoman(), false);
    qint64 inflated = 0;
    QString word;
    while (inflated < 60LL * 1024 * 1024) {
        const int n = 9 + int(random.bounded(3));
        word = u"aaa"_s;
        for (int i = 0; i < n - 6; ++i)
            word += QChar(u'a' + random.bounded(26));
        word += u"aaa"_s;
        builder.addWord(word);
        inflated += 2 * (n + 1); // in its start list and its end list
    }
    const QString dict = scratch().filePath(u"slow dict"_s);
    builder.write(dict);
    MagicSpeller speller(SpellingHost{{}, {}, {}, {}, {}});
    speller.setUserDictLoc(oldUserDictionary());
    speller.MagicSpeller_initialize(dict);
    speller.MagicSpeller_maxSuggestions = 7;
    QElapsedTimer timer;
    timer.start();
    speller.getSuggestions(u"aaaaaaaaaa"_s);
    const double first = double(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    speller.getSuggestions(u"aaaaaaaaaa"_s);
    const double again = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%lld words, %.0f MB inflated: the first search %.3f s (lists inflated in it), "
                "again %.3f s%s\n",
                static_cast<long long>(builder.wordCount()), double(inflated) / (1024 * 1024),
                first, again, speller.dictionaryDamage().isEmpty() ? "" : " (damaged!)");
}

void suggestionQuality(bool withHunspell)
{
    std::printf("\n== Suggestion quality on lists of real misspellings ==\n");
    const QDir folder(misspellingsFolder);
    if (!folder.exists()) {
        std::printf("%s is not there: skipped\n", qPrintable(misspellingsFolder));
        return;
    }
    auto speller = openSpeller();
    // The same with words that sound alike, espeak-ng in this process.
    const auto espeak = EspeakSynthesizer::create({});
    auto sounding = openSpeller();
    if (espeak) {
        sounding->setSoundAlike([&espeak](const QString &word, const QString &language) {
            return espeak->phonemes(word, language);
        });
    }
    withHunspell = withHunspell && hunspellAvailable();
    for (const QString &name : folder.entryList({u"*.tsv"_s}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        std::map<QString, QSet<QString>> targets;
        QStringList order;
        while (!file.atEnd()) {
            const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(u'\t');
            if (fields.size() < 2)
                continue;
            if (!targets.count(fields[0]))
                order.append(fields[0]);
            targets[fields[0]].insert(fields[1]);
        }
        Quality ours, theirs;
        QElapsedTimer timer;
        timer.start();
        for (const QString &word : order) {
            const bool wrong = speller->wordSpelledWrong(word, true);
            ours.add(wrong, speller->MagicSpeller_wordSuggestions, targets[word]);
        }
        const double perWord =
            double(timer.nsecsElapsed()) / 1e6 / std::max<qsizetype>(1, order.size());
        std::printf("%s: %lld misspellings (%.2f ms a word)\n", qPrintable(name),
                    qlonglong(order.size()), perWord);
        ours.print("Merrivox");
        if (espeak) {
            Quality alike;
            timer.restart();
            for (const QString &word : order) {
                const bool wrong = sounding->wordSpelledWrong(word, true);
                alike.add(wrong, sounding->MagicSpeller_wordSuggestions, targets[word]);
            }
            std::printf("  (sound alike: %.2f ms a word)\n",
                        double(timer.nsecsElapsed()) / 1e6 / std::max<qsizetype>(1, order.size()));
            alike.print("+ sound");
        }
        if (withHunspell) {
            const auto answers = hunspellSuggestions(order);
            for (const QString &word : order) {
                const auto found = answers.find(word);
                if (found != answers.end())
                    theirs.add(found->second.first, found->second.second, targets[word]);
                else
                    theirs.add(false, {}, targets[word]);
            }
            theirs.print("hunspell");
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!QFileInfo::exists(usDictionary)) {
        std::fprintf(stderr, "%s is missing: build the target merrivox_dictionaries first\n",
                     qPrintable(usDictionary));
        return 1;
    }
    // Our own options; the rest are Google Benchmark's.
    //   --timings-only          just the timed benchmarks
    //   --hunspell-quality      also hunspell's suggestions on the misspelling
    //                           lists (some minutes)
    bool comparisons = true;
    bool hunspellQuality = false;
    for (int i = 1; i < argc;) {
        const bool timingsOnly = std::strcmp(argv[i], "--timings-only") == 0;
        const bool quality = std::strcmp(argv[i], "--hunspell-quality") == 0;
        if (!timingsOnly && !quality) {
            ++i;
            continue;
        }
        comparisons = comparisons && !timingsOnly;
        hunspellQuality = hunspellQuality || quality;
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (comparisons) {
        compareWithHunspell("correct English text", englishText());
        compareWithHunspell("random vocabulary from the whole US word list",
                            randomVocabularyText());
        worstCaseSearch();
        suggestionQuality(hunspellQuality);
    }
    return 0;
}
