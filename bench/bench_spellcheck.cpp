// SPDX-License-Identifier: GPL-3.0-or-later
// The spell-check walk as a child meets it: a 10,000-word story with 300
// misspellings, checked in the real dialog (offscreen) on the US dictionary,
// every word skipped. Prints each step's time from the press of Skip to the
// next word shown with its suggestions, and the whole walk's own work.
#include "platform/qtdialogs.h"
#include "platform/textarea.h"
#include "spellcheck/magicspellerinterfacewnd.h"
#include "spellcheck/spellcheckwalk.h"
#include "spelling/magicspeller.h"
#include "spelling/spellinglanguages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString usDictionary =
    QStringLiteral(MERRIVOX_DICT_DIR) + u'/' + SpellingLanguages::usEnglish().dictionaryFile;
constexpr int storyWords = 10'000;
constexpr int misspellings = 300;

// Correct words from the licence texts every Debian system has, with 300 of
// them misspelled by swapping two letters, spread evenly. Lines are broken
// with CR, as in the text area.
QString story(MagicSpeller &speller, int *wrong)
{
    QString corpus;
    const QDir licences(u"/usr/share/common-licenses"_s);
    for (const QFileInfo &info : licences.entryInfoList(QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            corpus += QString::fromUtf8(file.readAll()) + u' ';
    }
    const QRegularExpression letters(u"^[A-Za-z]{2,}$"_s);
    QStringList words;
    for (const QString &word :
         speller.stripNonWordChars(corpus).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts)) {
        if (letters.match(word).hasMatch() && !speller.wordSpelledWrong(word, false))
            words.append(word);
    }
    // Every 33rd word is misspelled: the next word of the corpus whose two
    // swapped letters make no word.
    QRandomGenerator random(2026);
    *wrong = 0;
    QString out;
    qsizetype next = 0;
    for (int i = 0; i < storyWords && !words.isEmpty(); ++i) {
        QString word = words[next++ % words.size()];
        if (i % (storyWords / misspellings) == 17 && *wrong < misspellings) {
            for (;;) {
                if (word.size() >= 4) {
                    QString swapped = word;
                    const int at = 1 + int(random.bounded(word.size() - 2));
                    std::swap(swapped[at], swapped[at + 1]);
                    if (speller.wordSpelledWrong(swapped, false)) {
                        word = swapped;
                        ++*wrong;
                        break;
                    }
                }
                word = words[next++ % words.size()];
            }
        }
        out += word;
        out += (i % 12 == 11) ? u'\r' : u' ';
    }
    return out;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir scratch;
    MagicSpeller speller(SpellingHost{
        [](const QString &message) { std::fprintf(stderr, "%s\n", qPrintable(message)); },
        [] { return QSize(1280, 900); }, {}, {}, {}});
    speller.setUserDictLoc(scratch.filePath(u"user dict"_s));
    speller.MagicSpeller_initialize(usDictionary);
    speller.MagicSpeller_maxSuggestions = 7;
    int wrong = 0;
    const QString text = story(speller, &wrong);

    TextArea memo;
    memo.resize(900, 700);
    memo.setText(text);
    memo.show();
    SpellCheckWalk walk(speller);
    walk.queue(&memo);
    QtDialogs dialogs;
    MagicSpellerInterfaceWnd dialog(speller, walk, dialogs, {[](const QString &) {}, [] {}});

    // A fresh dictionary, as at every Spell Check: its lists are read in this walk.
    speller.MagicSpeller_initialize(usDictionary);
    QElapsedTimer whole;
    whole.start();
    qint64 work = 0;
    QElapsedTimer step;
    step.start();
    dialog.show();
    while (dialog.theWordEF->text().isEmpty())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    std::vector<qint64> steps{step.nsecsElapsed()};
    work += steps.back();
    while (dialog.skipBtn->isEnabled()) {
        step.restart();
        dialog.skipBtn->click();
        // Shown: the dialog has painted the new word and its suggestions.
        dialog.repaint();
        steps.push_back(step.nsecsElapsed());
        work += steps.back();
    }
    const double total = double(whole.nsecsElapsed()) / 1e9;

    // The first step opened the dialog; the others are presses of Skip.
    std::vector<qint64> presses(steps.begin() + 1, steps.end());
    std::sort(presses.begin(), presses.end());
    std::printf("== Spell check of a %d-word story with %d misspellings, every word skipped ==\n",
                storyWords, wrong);
    std::printf("presses of Skip:             %zu (the last one shows \"spell check complete\")\n",
                presses.size());
    std::printf("press -> next word shown:    median %.2f ms, 99th percentile %.2f ms, worst %.2f ms\n",
                ms(presses[presses.size() / 2]), ms(presses[presses.size() * 99 / 100]),
                ms(presses.back()));
    std::printf("opening -> first word shown: %.2f ms (the dictionary freshly opened)\n",
                ms(steps.front()));
    std::printf("the walk's own work:         %.3f s (wall clock %.3f s)\n", double(work) / 1e9,
                total);
    return dialog.theWordEF->text() == u"spell check complete" ? 0 : 1;
}
