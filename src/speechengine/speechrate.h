// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The program's speaking rate (-10 ... 10) in espeak-ng's terms.
struct SpeechSpeed
{
    // What espeak-ng is asked for, within its own range.
    int wordsPerMinute;
    // Time-stretch applied afterwards (1: none; below 1: slower, pitch kept).
    double stretch;
};

// 0 is the voice's normal 175 words per minute, every step about a factor of
// 3^(1/10) from the next, so -10 is a third and +10 three times as fast.
SpeechSpeed speechSpeed(int rate);

// About the longest a text of that many characters takes to speak at the
// rate, in seconds: an estimate that errs on the long side.
double longestSpokenSeconds(qint64 characters, int rate);
