// SPDX-License-Identifier: GPL-3.0-or-later
// Suggestions with words that sound alike, in each of the seven languages:
// the memory the sound index holds once read and the time reading it and
// checking every line takes (as merrivox-dict does after building it), the
// time a suggestion list takes (the first one, which reads the index and
// checks only the lines it meets, as the program does, and the ones after it, median and worst, beside the same lists by letters
// alone), and the time merrivox-dict takes to build each index.
// The misspellings are dictionary words spoilt the ways children spoil them
// (a letter dropped, doubled, two swapped, a vowel changed), the same words
// every run.
#include "spelling/dictionarycontainer.h"
#include "spelling/magicspeller.h"
#include "spelling/soundindex.h"
#include "spelling/spellinglanguages.h"
#include "spelling/wordlistnames.h"
#include "core/textencoding.h"
#include "speechengine/espeakworker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString dictFolder = QStringLiteral(MERRIVOX_DICT_DIR);
const QString dictTool = QStringLiteral(MERRIVOX_DICT_TOOL);
constexpr int misspellingsPerLanguage = 400;

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

std::unique_ptr<MagicSpeller> openSpeller(const QString &dictionary)
{
    auto speller = std::make_unique<MagicSpeller>(SpellingHost{
        [](const QString &message) { std::fprintf(stderr, "%s\n", qPrintable(message)); },
        {},
        {},
        {},
        {}});
    speller->setUserDictLoc(scratch().filePath(u"user dict"_s));
    speller->MagicSpeller_initialize(dictionary);
    speller->MagicSpeller_maxSuggestions = 7;
    return speller;
}

bool isVowel(QChar c)
{
    return QStringView(u"aeiouyàâäéèêëïîôöùûüáíóúý").contains(c.toLower());
}

// One way a child spoils a word, chosen by the word's number.
QString spoilt(const QString &word, int number, QRandomGenerator &random)
{
    QString out = word;
    const int at = 1 + int(random.bounded(int(word.size()) - 2));
    switch (number % 4) {
    case 0:
        out.remove(at, 1);
        break;
    case 1:
        out.insert(at, out[at]);
        break;
    case 2:
        std::swap(out[at], out[at + 1]);
        break;
    default:
        for (qsizetype i = at; i < out.size(); ++i) {
            if (isVowel(out[i])) {
                out[i] = out[i] == u'e' ? u'a' : u'e';
                break;
            }
        }
        break;
    }
    return out;
}

// Misspellings of words drawn from the whole dictionary, each one the
// dictionary rejects.
QStringList misspellings(MagicSpeller &speller, const QString &dictionary)
{
    QStringList vocabulary;
    const auto container = DictionaryContainer::open(dictionary);
    // Every word stands in one start list and one end list.
    for (qsizetype i = 0; container && i < WordListNames::all().size(); i += 2) {
        QByteArray bytes;
        container->readItem(WordListNames::all()[i], &bytes);
        for (const QString &word :
             speller.gDictEncoding().decode(bytes).split(u'\n', Qt::SkipEmptyParts)) {
            if (word.size() >= 4)
                vocabulary.append(word);
        }
    }
    QRandomGenerator random(20270102);
    QStringList out;
    for (int tries = 0; out.size() < misspellingsPerLanguage && !vocabulary.isEmpty() &&
                        tries < 20 * misspellingsPerLanguage;
         ++tries) {
        const QString word =
            spoilt(vocabulary[random.bounded(vocabulary.size())], int(out.size()), random);
        if (speller.wordSpelledWrong(word, false))
            out.append(word);
    }
    return out;
}

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void measure(const SpellingLanguage &language, EspeakSynthesizer &espeak)
{
    const QString dictionary = dictFolder + u'/' + language.dictionaryFile;
    if (!QFileInfo::exists(SoundIndex::pathFor(dictionary))) {
        std::printf("%-10s no sound index: skipped\n", qPrintable(language.code));
        return;
    }
    auto speller = openSpeller(dictionary);
    const QStringList words = misspellings(*speller, dictionary);
    if (words.isEmpty())
        return;

    // The lists the searches read, inflated first, so that what follows is
    // the index alone.
    for (const QString &word : words)
        speller->getSuggestions(word);
    std::vector<double> letters;
    QElapsedTimer timer;
    for (const QString &word : words) {
        timer.start();
        speller->getSuggestions(word);
        letters.push_back(milliseconds(timer));
    }

    // The index alone: read, every line checked, and held.
    timer.start();
    QString damage;
    const auto index = SoundIndex::open(SoundIndex::pathFor(dictionary), &damage);
    const double opening = milliseconds(timer);
    timer.start();
    const bool readAsUsed = bool(SoundIndex::open(SoundIndex::pathFor(dictionary), &damage,
                                                  SoundIndex::Checked::AsUsed));
    const double reading = milliseconds(timer);
    const double held = index ? double(index->bytes()) / (1024 * 1024) : 0;

    speller->setSoundAlike([&espeak](const QString &text, const QString &tag) {
        return espeak.phonemes(text, tag);
    });
    timer.start();
    speller->getSuggestions(words.front());
    const double cold = milliseconds(timer);

    std::vector<double> sound;
    for (const QString &word : words) {
        timer.start();
        speller->getSuggestions(word);
        sound.push_back(milliseconds(timer));
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    auto worst = [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); };
    std::printf("%-10s %8lld %5.1f MB %6.1f ms %6.1f ms %6.1f ms   %5.2f / %5.2f ms   %5.2f / %5.2f ms%s\n",
                qPrintable(language.code), qlonglong(index ? index->size() : 0), held, opening,
                readAsUsed ? reading : -1.0,
                cold, median(sound), worst(sound), median(letters), worst(letters),
                damage.isEmpty() ? "" : "  (damaged!)");
}

// merrivox-dict building each shipped dictionary's index afresh.
void buildTimes()
{
    std::printf("\n== Building the sound indexes (merrivox-dict sound-index) ==\n");
    double total = 0;
    for (const SpellingLanguage &language : SpellingLanguages::all()) {
        const QString dictionary = dictFolder + u'/' + language.dictionaryFile;
        const QString out = scratch().filePath(language.code + u".sound"_s);
        QProcess tool;
        QElapsedTimer timer;
        timer.start();
        tool.start(dictTool, {u"sound-index"_s, u"--language"_s,
                              QString::fromLatin1(language.voiceLanguage), dictionary, out});
        const bool done = tool.waitForFinished(-1) && tool.exitStatus() == QProcess::NormalExit &&
                          tool.exitCode() == 0;
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        total += seconds;
        std::printf("%-10s %6.1f s  %5.1f MB%s\n", qPrintable(language.code), seconds,
                    double(QFileInfo(out).size()) / (1024 * 1024), done ? "" : "  (failed!)");
    }
    std::printf("all seven  %6.1f s, one after another\n", total);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto espeak = EspeakSynthesizer::create({});
    if (!espeak) {
        std::fprintf(stderr, "espeak-ng cannot be started: nothing measured\n");
        return 1;
    }
    std::printf("== A suggestion list with words that sound alike (%d misspellings a language) ==\n"
                "           index:            read and  read     first    a list after it:\n"
                "           words    holds    checked   alone    list     sound alike       letters only\n"
                "                                                         median / worst    median / worst\n",
                misspellingsPerLanguage);
    for (const SpellingLanguage &language : SpellingLanguages::all())
        measure(language, *espeak);
    buildTimes();
    return 0;
}
