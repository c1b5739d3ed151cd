// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling figures: word-test throughput against hunspell on the same texts,
// one suggestion search, and suggestion quality on lists of real misspellings.
#include "checktext.h"
#include "core/textencoding.h"
#include "speechengine/espeakworker.h"
#include "spelling/dictionarybuilder.h"
#include "spelling/dictionarycontainer.h"
#include "spelling/magicspeller.h"
#include "spelling/spellinglanguages.h"
#include "spelling/wordlistnames.h"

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
#include <array>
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
// Also the divisor for every words-per-second figure, so the texts below are built to exactly this
// many words whenever their sources yield any.
constexpr int textWords = 100'000;

// Created on first use and removed at exit. The user dictionary, the built dictionaries and
// hunspell's input all live here, so their names must differ.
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
        // The flush has to come first: data still buffered would be written on closing and set the
        // time back to now.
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
    // The lambda runs on the first call only; later calls return the finished text at no cost,
    // which is why timed loops can call this.
    static const QString text = [] {
        QString corpus;
        QSet<QString> seen;
        const QDir licences(u"/usr/share/common-licenses"_s);
        for (const QFileInfo &info : licences.entryInfoList(QDir::Files, QDir::Name)) {
            // Some licence names are links to others. The canonical path makes them equal, so each
            // text is read once.
            const QString canonical = info.canonicalFilePath();
            QFile file(canonical);
            if (seen.contains(canonical) || !file.open(QIODevice::ReadOnly))
                continue;
            seen.insert(canonical);
            corpus += QString::fromUtf8(file.readAll()) + u' ';
        }
        auto speller = openSpeller();
        // At least two characters, with a letter at both ends; apostrophes and hyphens may stand
        // only in between. "don't" passes, "a" and "-x" do not.
        const QRegularExpression letters(u"^[A-Za-z][A-Za-z'-]*[A-Za-z]$"_s);
        QStringList words;
        for (const QString &word : speller->stripNonWordChars(corpus).split(
                 QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts)) {
            if (letters.match(word).hasMatch() && !speller->wordSpelledWrong(word, false))
                words.append(word);
        }
        QString out;
        for (int i = 0; i < textWords && !words.isEmpty(); ++i) {
            // Starts again from the first word when the list runs out: with 30,000 words, i =
            // 30,000 takes word 0.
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
        // A fixed seed, so that every run checks the same words. Words are drawn with replacement
        // and can repeat.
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

// Takes the function and not its text, so a text is built only when a benchmark that uses it runs.
void BM_WordTest100kWords(benchmark::State &state, const QString &(*text)())
{
    auto speller = openSpeller();
    // An untimed check first reads the lists this text needs; the loop then measures word tests on
    // an open dictionary.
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
    // Builds the text before the clock runs, or the first iteration would pay for it.
    text();
    for (auto _ : state) {
        // Built and destroyed in each iteration, so the time covers writing the user dictionary,
        // opening, checking and closing.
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
    // The first search reads the lists, so it is done before timing starts. The benchmark below
    // times that first search instead.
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
        // Only the opening is left out of the time; the speller's destruction at the end of the
        // iteration is counted.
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

// Needs both the program and its US word list, because the runs below name en_US.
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
    // With -l hunspell prints each misspelled word on a line of its own, so counting line ends
    // counts the flagged words.
    hunspell.start(u"hunspell"_s, {u"-l"_s, u"-i"_s, u"utf-8"_s, u"-d"_s, u"en_US"_s, file});
    hunspell.waitForFinished(-1);
    // Read before the output is counted. It includes starting the process, which
    // compareWithHunspell measures apart with an empty file.
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    *flagged = int(hunspell.readAllStandardOutput().count('\n'));
    return seconds;
}

// Both sides get the best of a few runs, so that one slow run on a busy
// machine does not decide the comparison.
constexpr int comparisonRuns = 3;

// Calls run three times and keeps the smallest result. Variables that run sets by reference hold
// the values of its last call.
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
    // The speller is opened inside the timed part. The time is taken before the speller is
    // destroyed, so closing is not counted.
    const double cold = bestOf([&] {
        QElapsedTimer timer;
        timer.start();
        auto speller = openSpeller();
        wrong = checkText(*speller, text);
        return double(timer.nsecsElapsed()) / 1e9;
    });
    auto speller = openSpeller();
    // Reads the lists once without timing, so that the runs below find them in memory.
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
    // hunspell reads lines that end in LF, so the CRs are replaced, in a copy because the caller's
    // text is const.
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(QString(text).replace(u'\r', u'\n').toUtf8());
    out.close();
    QFile empty(emptyFile);
    if (empty.open(QIODevice::WriteOnly))
        empty.close();
    int flagged = 0, none = 0;
    const double whole = bestOf([&] { return timeHunspell(textFile, &flagged); });
    // On an empty file hunspell only starts and loads its dictionary, which gives the part to take
    // away from the whole run.
    const double startup = bestOf([&] { return timeHunspell(emptyFile, &none); });
    std::printf("hunspell -l -d en_US, whole run:        %7.3f s  %10.0f words/s  (%d flagged)\n",
                whole, textWords / whole, flagged);
    // A whole run of 0.50 s with a start-up of 0.10 s leaves 0.40 s, or 250,000 words a second.
    std::printf("hunspell without its start-up (%.3f s): %7.3f s  %10.0f words/s\n", startup,
                whole - startup, textWords / (whole - startup));
    // Above 1 the speller is quicker: 0.6 s against 0.2 s prints 3.00. Both times include loading
    // a dictionary.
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
    double share(int n) const { return words ? 100.0 * n / words : 0.0; }
    void print(const char *who) const
    {
        std::printf("  %-9s first right %5.1f%%   right in top 7 %5.1f%%   accepted %4d\n", who,
                    share(first), share(top7), words - flagged);
    }
    // The same of the misspellings the dictionary does not accept: a real
    // word written for another («there» for «their») is never looked at.
    void printNonWords(const char *who) const
    {
        if (flagged == words || flagged == 0)
            return;
        std::printf("  %-9s of the %d not accepted: first right %5.1f%%   right in top 7 %5.1f%%\n",
                    who, flagged, 100.0 * first / flagged, 100.0 * top7 / flagged);
    }
    // "top-1 / top-7 (accepted)", for the summary table.
    QString cell() const
    {
        return u"%1 / %2 (%3)"_s.arg(share(first), 0, 'f', 1)
            .arg(share(top7), 0, 'f', 1)
            .arg(words - flagged);
    }
};

bool hunspellHas(const QString &dictionary)
{
    return hunspellAvailable() &&
           QFileInfo::exists(u"/usr/share/hunspell/"_s + dictionary + u".dic"_s);
}

// hunspell's flags and suggestions for each word, from one "hunspell -a" run.
std::map<QString, std::pair<bool, QStringList>> hunspellSuggestions(const QStringList &words,
                                                                    const QString &dictionary)
{
    std::map<QString, std::pair<bool, QStringList>> result;
    QProcess hunspell;
    hunspell.start(u"hunspell"_s, {u"-a"_s, u"-i"_s, u"utf-8"_s, u"-d"_s, dictionary});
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

// Each misspelling once, in the order first met, with every word it stands for.
struct MisspellingSet
{
    QStringList order;
    std::map<QString, QSet<QString>> targets;
};

MisspellingSet readMisspellings(const QString &path)
{
    MisspellingSet set;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return set;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(u'\t');
        if (fields.size() < 2 || fields[0].isEmpty())
            continue;
        if (!set.targets.count(fields[0]))
            set.order.append(fields[0]);
        set.targets[fields[0]].insert(fields[1]);
    }
    return set;
}

std::unique_ptr<MagicSpeller> openSpeller(const QString &languageCode)
{
    auto speller = std::make_unique<MagicSpeller>(SpellingHost{
        [](const QString &message) { std::fprintf(stderr, "%s\n", qPrintable(message)); },
        {},
        {},
        {},
        {}});
    speller->setUserDictLoc(oldUserDictionary());
    speller->MagicSpeller_initialize(QStringLiteral(MERRIVOX_DICT_DIR) + u'/' +
                                     SpellingLanguages::forCode(languageCode)->dictionaryFile);
    speller->MagicSpeller_maxSuggestions = 7;
    return speller;
}

// Where --lists sends every list, to see which words are missed and to
// check that a change leaves the lists as they were.
FILE *listsOut = nullptr;

// Ours without and with words that sound alike, and hunspell's, on one set
// with one language's dictionaries; times in ms a word.
struct SetFigures
{
    Quality off, sound, hunspell;
    bool hasSound = false, hasHunspell = false;
    double offMs = 0, soundMs = 0, soundMedianMs = 0, soundWorstMs = 0;
};

SetFigures measureSet(const QString &setName, const MisspellingSet &set,
                      const QString &languageCode, const QString &hunspellDictionary,
                      EspeakSynthesizer *espeak, bool withHunspell)
{
    SetFigures figures;
    auto run = [&](MagicSpeller &speller, Quality &quality, double &ms, double *medianMs,
                   double *worstMs) {
        const char *mode = speller.soundAlike() ? "sound" : "letters";
        std::vector<double> times;
        QElapsedTimer timer;
        timer.start();
        for (const QString &word : set.order) {
            QElapsedTimer one;
            one.start();
            const bool wrong = speller.wordSpelledWrong(word, true);
            // The first reads the sound index: not a search like the others.
            if (&word != &set.order.front())
                times.push_back(double(one.nsecsElapsed()) / 1e6);
            quality.add(wrong, speller.MagicSpeller_wordSuggestions, set.targets.at(word));
            if (listsOut) {
                QStringList targets(set.targets.at(word).cbegin(), set.targets.at(word).cend());
                targets.sort();
                std::fprintf(listsOut, "%s\t%s\t%s\t%s\t%s\t%s\n", qPrintable(setName),
                             qPrintable(languageCode), mode, qPrintable(word),
                             wrong ? qPrintable(speller.MagicSpeller_wordSuggestions.join(u' '))
                                   : "(accepted)",
                             qPrintable(targets.join(u' ')));
            }
        }
        ms = double(timer.nsecsElapsed()) / 1e6 / std::max<qsizetype>(1, set.order.size());
        if (medianMs && !times.empty()) {
            std::sort(times.begin(), times.end());
            *medianMs = times[times.size() / 2];
            *worstMs = times.back();
        }
    };
    run(*openSpeller(languageCode), figures.off, figures.offMs, nullptr, nullptr);
    if (espeak) {
        auto sounding = openSpeller(languageCode);
        sounding->setSoundAlike([espeak](const QString &word, const QString &language) {
            return espeak->phonemes(word, language);
        });
        run(*sounding, figures.sound, figures.soundMs, &figures.soundMedianMs,
            &figures.soundWorstMs);
        figures.hasSound = true;
    }
    if (withHunspell && hunspellHas(hunspellDictionary)) {
        const auto answers = hunspellSuggestions(set.order, hunspellDictionary);
        for (const QString &word : set.order) {
            const auto found = answers.find(word);
            if (found != answers.end())
                figures.hunspell.add(found->second.first, found->second.second,
                                     set.targets.at(word));
            else
                figures.hunspell.add(false, {}, set.targets.at(word));
        }
        figures.hasHunspell = true;
    }
    return figures;
}

void suggestionQuality(bool withHunspell)
{
    std::printf("\n== Suggestion quality on lists of real misspellings ==\n");
    // The public English sets on both English dictionaries, then our own set
    // of each language.
    struct Row
    {
        QString set, path, language, hunspell;
    };
    std::vector<Row> rows;
    const QDir folder(misspellingsFolder);
    if (folder.exists()) {
        for (const QString &name : folder.entryList({u"*.tsv"_s}, QDir::Files, QDir::Name)) {
            rows.push_back({name, folder.filePath(name), u"US"_s, u"en_US"_s});
            rows.push_back({name, folder.filePath(name), u"Br"_s, u"en_GB"_s});
        }
    } else {
        std::printf("%s is not there: the public English sets are skipped\n",
                    qPrintable(misspellingsFolder));
    }
    const QString ours = QStringLiteral(MERRIVOX_BENCH_DIR) + u"/misspellings/"_s;
    for (const auto &[file, language, hunspell] :
         std::initializer_list<std::array<QString, 3>>{{u"Br"_s, u"Br"_s, u"en_GB"_s},
                                                       {u"fr"_s, u"French"_s, u"fr_FR"_s},
                                                       {u"de"_s, u"German"_s, u"de_DE"_s},
                                                       {u"es"_s, u"Spanish"_s, u"es_ES"_s},
                                                       {u"it"_s, u"Italian"_s, u"it_IT"_s},
                                                       {u"is"_s, u"Icelandic"_s, u"is_IS"_s}})
        rows.push_back({file + u".tsv"_s, ours + file + u".tsv"_s, language, hunspell});

    const auto espeak = EspeakSynthesizer::create({});
    if (!espeak)
        std::printf("espeak-ng could not start: no figures with words that sound alike\n");
    withHunspell = withHunspell && hunspellAvailable();
    QStringList summary;
    for (const Row &row : rows) {
        const MisspellingSet set = readMisspellings(row.path);
        if (set.order.isEmpty()) {
            std::printf("%s: not there or empty, skipped\n", qPrintable(row.path));
            continue;
        }
        const SetFigures f =
            measureSet(row.set, set, row.language, row.hunspell, espeak.get(), withHunspell);
        std::printf("%s on %s: %lld misspellings (%.2f ms a word; sound alike %.2f ms, median "
                    "%.2f ms, worst %.1f ms)\n",
                    qPrintable(row.set), qPrintable(row.language), qlonglong(set.order.size()),
                    f.offMs, f.soundMs, f.soundMedianMs, f.soundWorstMs);
        f.off.print("Merrivox");
        if (f.hasSound)
            f.sound.print("+ sound");
        if (f.hasHunspell)
            f.hunspell.print("hunspell");
        f.off.printNonWords("Merrivox");
        if (f.hasSound)
            f.sound.printNonWords("+ sound");
        if (f.hasHunspell)
            f.hunspell.printNonWords("hunspell");
        else if (withHunspell)
            std::printf("  hunspell  (no %s dictionary: skipped)\n", qPrintable(row.hunspell));
        summary.append(u"| %1 | %2 | %3 | %4 | %5 | %6 / %7 |"_s.arg(
            row.set, row.language, f.off.cell(), f.hasSound ? f.sound.cell() : u"–"_s,
            f.hasHunspell ? f.hunspell.cell() : u"–"_s, QString::number(f.soundMedianMs, 'f', 2),
            QString::number(f.soundWorstMs, 'f', 1)));
    }
    std::printf(
        "\ntop-1 / top-7 in %% (misspellings accepted as correct)\n"
        "| set | dictionary | Merrivox | + sound | hunspell | + sound: median / worst ms |\n"
        "|---|---|---|---|---|---|\n");
    for (const QString &line : std::as_const(summary))
        std::printf("%s\n", qPrintable(line));
    std::printf("(a set's worst search leaves out its first, which reads the sound index)\n");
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
    //   --quality-only          just the suggestion quality
    //   --hunspell-quality      also hunspell's suggestions on the misspelling
    //                           lists (some minutes)
    //   --lists FILE            every suggestion list of the quality figures,
    //                           a line each: set, language, letters or sound,
    //                           misspelling, the list, the words meant
    bool comparisons = true;
    bool timings = true;
    bool hunspellQuality = false;
    for (int i = 1; i < argc;) {
        if (std::strcmp(argv[i], "--lists") == 0 && i + 1 < argc) {
            listsOut = std::fopen(argv[i + 1], "w");
            if (!listsOut) {
                std::fprintf(stderr, "%s cannot be written\n", argv[i + 1]);
                return 1;
            }
            std::copy(argv + i + 2, argv + argc, argv + i);
            argc -= 2;
            continue;
        }
        const bool timingsOnly = std::strcmp(argv[i], "--timings-only") == 0;
        const bool qualityOnly = std::strcmp(argv[i], "--quality-only") == 0;
        const bool quality = std::strcmp(argv[i], "--hunspell-quality") == 0;
        if (!timingsOnly && !qualityOnly && !quality) {
            ++i;
            continue;
        }
        comparisons = comparisons && !timingsOnly;
        timings = timings && !qualityOnly;
        hunspellQuality = hunspellQuality || quality;
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
    }
    if (timings) {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    if (comparisons) {
        if (timings) {
            compareWithHunspell("correct English text", englishText());
            compareWithHunspell("random vocabulary from the whole US word list",
                                randomVocabularyText());
            worstCaseSearch();
        }
        suggestionQuality(hunspellQuality);
    }
    if (listsOut)
        std::fclose(listsOut);
    return 0;
}
