// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class EditorSettings;

// Help for the eye besides large type: letters, words and lines set wider
// apart, and a line focus that dims all but a few lines. Both are off until
// chosen; the choices are FeatureSwitches::spacing and lineFocus.
namespace ReadingAids {

enum class Spacing { Normal, Wide, ExtraWide };

// How far apart a spacing sets the text: each letter's advance in percent of
// its own, the extra room after each blank in ems, and the distance from one
// line to the next as a multiple of the font's own.
struct Steps
{
    int letterPercent;
    qreal wordEms;
    qreal lineHeight;
};
Steps steps(Spacing spacing);

// The font with the spacing's letters and words; `pixelsPerEm` is the size
// the word spacing is reckoned from, in the pixels the font is drawn in.
QFont spaced(QFont font, Spacing spacing, qreal pixelsPerEm);

// The spacing the settings hold (FeatureSwitches::spacing); Normal when
// they hold none.
Spacing spacing(const EditorSettings &settings);

} // namespace ReadingAids
