// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/speechrate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double NormalWordsPerMinute = 175.0;
// espeak-ng's slowest rate; slower than this, we stretch its audio.
constexpr int SlowestWordsPerMinute = 80;
// At its slowest, espeak-ng really speaks about 4 % faster than it says
// (measured against 175); the stretch makes up for it so -10 lands on a third.
constexpr double SlowestTrueWordsPerMinute = 83.5;

} // namespace

double longestSpokenSeconds(qint64 characters, int rate)
{
    // espeak-ng speaks 0.103 to 0.111 characters of prose a second for each
    // word per minute (measured at 80, 175 and 525); counted as 0.08, for
    // the pauses of short lines and punctuation.
    constexpr double CharactersPerSecondPerWordPerMinute = 0.08;
    const double wordsPerMinute = NormalWordsPerMinute * std::pow(3.0, std::clamp(rate, -10, 10) / 10.0);
    return double(characters) / (CharactersPerSecondPerWordPerMinute * wordsPerMinute);
}

SpeechSpeed speechSpeed(int rate)
{
    rate = std::clamp(rate, -10, 10);
    double wordsPerMinute = NormalWordsPerMinute * std::pow(3.0, rate / 10.0);
    // espeak-ng shortens its pauses less than its words as it speeds up; a
    // little extra keeps +10 at about a third of the time of 0 (measured).
    if (rate > 0)
        wordsPerMinute *= 1.0 + 0.01 * rate;
    if (wordsPerMinute >= SlowestWordsPerMinute)
        return {int(std::lround(wordsPerMinute)), 1.0};
    return {SlowestWordsPerMinute, wordsPerMinute / SlowestTrueWordsPerMinute};
}
